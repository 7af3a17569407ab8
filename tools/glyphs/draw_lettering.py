#!/usr/bin/env python3
"""Draws our lettering for the glyph table as plain PBM pictures, deterministically.

Each letter is a small skeleton on a nine-row canvas (rows 0-1 ascenders, 2-6 the x-height,
7-8 descenders). An entry is one letter, or several touching letters, scaled by nearest
neighbour to the entry's exact ink size, with one background column added at each side.
Writes resources/glyphs/<section>-<nn>.pbm and resources/glyphs/glyphs.txt (the manifest that
make_glyph_table reads). Run from the repository root:  python3 tools/glyphs/draw_lettering.py
With --check it writes nothing and fails when a committed file differs from what it would write.
"""
import os
import sys

# name: (top row on the canvas, rows of the skeleton)
SKELETONS = {
    "a1": (2, ["###.", "...#", "####", "#..#", "####"]),
    "a2": (2, [".####", "#...#", "#...#", "#..##", ".##.#"]),
    "a3": (2, ["####", "...#", ".###", "#.##", "##.#"]),
    "c": (2, [".###", "#...", "#...", "#...", ".###"]),
    "d": (0, ["...#", "...#", ".###", "#..#", "#..#", "#..#", ".###"]),
    "e1": (2, [".##.", "#..#", "####", "#...", ".###"]),
    "e2": (2, [".###", "#..#", "####", "#...", ".##."]),
    "g": (2, [".###", "#..#", "#..#", "#..#", ".###", "...#", "###."]),
    "i1": (0, ["#", ".", "#", "#", "#", "#", "#"]),
    "i2": (0, ["#.", "..", "##", ".#", ".#", ".#", ".#"]),
    "k": (0, ["#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"]),
    "l": (0, ["#", "#", "#", "#", "#", "#", "#"]),
    "m": (2, ["##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"]),
    "n": (2, ["###.", "#..#", "#..#", "#..#", "#..#"]),
    "o": (2, [".##.", "#..#", "#..#", "#..#", ".##."]),
    "p": (2, ["###.", "#..#", "#..#", "#..#", "###.", "#...", "#..."]),
    "r": (2, ["#.##", "##..", "#...", "#...", "#..."]),
    "s": (2, [".###", "#...", ".##.", "...#", "###."]),
    "t1": (1, [".#..", "####", ".#..", ".#..", ".#..", "..##"]),
    "t2": (1, ["#..", "###", "#..", "#..", "#..", ".##"]),
    "t3": (1, [".#.", ".#.", "###", ".#.", ".#.", ".##"]),
    "u": (2, ["#..#", "#..#", "#..#", "#..#", ".###"]),
    "v": (2, ["#...#", "#...#", ".#.#.", ".#.#.", "..#.."]),
    "w": (2, ["#...#", "#...#", "#.#.#", "#.#.#", ".#.#."]),
    "x1": (2, ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"]),
    "x2": (2, ["##.##", ".###.", "..#..", ".###.", "##.##"]),
    "y": (2, ["#...#", "#...#", ".#.#.", ".#.#.", "..#..", ".#...", "#...."]),
    "C": (0, [".####", "#....", "#....", "#....", "#....", "#....", ".####"]),
    "E": (0, ["#####", "#....", "#....", "####.", "#....", "#....", "#####"]),
    "G": (0, [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."]),
    "N": (0, ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"]),
    "P1": (0, ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."]),
    "P2": (0, ["###..", "#..#.", "#...#", "#..#.", "###..", "#....", "#...."]),
    "S": (0, [".####", "#....", "#....", ".###.", "....#", "....#", "####."]),
    "!1": (0, ["#"] * 9 + [".", "#", "#"]),
    "!2": (0, [".#.", "###", "###", ".#.", ".#.", "...", ".#."]),
    ">": (0, ["##...", ".##..", "..##.", "...##", "..##.", ".##..", "##..."]),
    "0": (0, [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."]),
    "1": (0, [".##", "###", ".##", ".##", ".##", ".##", "###"]),
    "2": (0, [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"]),
    "3": (0, ["####.", "....#", "....#", ".###.", "....#", "....#", "####."]),
    "4": (0, ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."]),
    "5": (0, ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."]),
    "6": (0, [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."]),
    "7": (0, ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."]),
    "8": (0, [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."]),
    "9": (0, [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."]),
}

# section, threshold, entries: (character, rows, columns with both border columns, letters drawn)
SECTIONS = [
    (2004, 75, [
        ("p", 29, 39, "P1 l"), ("a", 11, 17, "a1"), ("y", 18, 16, "y"), ("p", 28, 40, "P2 l"),
        ("a", 18, 32, "a2 g"), ("s", 24, 48, "S t1 a1"), ("t", 15, 11, "t1"), ("a", 12, 17, "a1"),
        ("m", 12, 25, "m"), ("r", 12, 27, "r e1"), ("w", 12, 21, "w"), ("a", 12, 17, "a2"),
        ("d", 19, 30, "r d"), ("t", 27, 54, "G e1 t1"), ("g", 18, 32, "g a1"), ("a", 12, 17, "a3"),
        ("i", 18, 10, "i1"), ("n", 12, 17, "n"), ("t", 15, 11, "t2"), ("i", 18, 10, "i2"),
        ("u", 12, 17, "u"), ("e", 12, 14, "e1"), ("t", 15, 11, "t3"), ("e", 12, 14, "e2"),
        ("g", 18, 17, "g"), ("o", 12, 14, "o"), ("l", 19, 9, "l"), ("d", 19, 17, "d"),
    ]),
    (2005, 70, [
        ("n", 17, 30, "N e1"), ("x", 7, 11, "x1"), ("t", 9, 7, "t1"), ("n", 17, 30, "N e2"),
        ("x", 7, 11, "x2"), ("t", 10, 7, "t2"),
    ]),
    (2006, 75, [
        ("e", 17, 30, "E n"), ("d", 14, 12, "d"), ("g", 20, 22, "G"), ("a", 8, 12, "a1"),
        ("m", 8, 17, "m"), ("e", 8, 10, "e1"),
    ]),
    (2007, 75, [
        ("s", 8, 14, "s"), ("i", 8, 6, "i1"), ("p", 8, 7, "p"), (">", 10, 12, ">"), ("s", 5, 6, "s"),
        ("k", 9, 11, "k"), ("i", 9, 6, "i2"), ("p", 9, 8, "p"),
    ]),
    (2008, 75, [
        ("c", 17, 31, "C o"), ("n", 8, 12, "n"), ("t", 11, 8, "t1"), ("i", 13, 6, "i1"),
        ("n", 8, 13, "n"), ("u", 8, 12, "u"), ("e", 8, 10, "e1"), ("c", 16, 30, "C c"),
        ("n", 9, 12, "n"), ("t", 11, 7, "t2"), ("i", 13, 7, "i2"), ("n", 8, 11, "n"),
        ("u", 8, 11, "u"), ("e", 8, 10, "e2"),
    ]),
    (2009, 75, [
        ("v", 17, 18, "v"), ("i", 26, 12, "i1"), ("t", 22, 14, "t1"), ("e", 17, 19, "e1"),
        ("y", 26, 22, "y"), ("o", 17, 19, "o"), ("u", 17, 23, "u"), ("r", 17, 21, "r"),
        ("e", 17, 19, "e2"), ("n", 17, 23, "n"), ("!", 24, 13, "!2"),
    ]),
    (2010, 75, [
        ("9", 18, 15, "9"), ("8", 18, 15, "8"), ("7", 18, 14, "7"), ("6", 18, 16, "6"),
        ("5", 17, 15, "5"), ("4", 17, 16, "4"), ("3", 18, 16, "3"), ("2", 18, 16, "2"),
        ("1", 18, 10, "1"), ("0", 18, 17, "0"),
    ]),
    (2011, 75, [
        ("w", 8, 13, "w"), ("o", 8, 10, "o"), ("r", 8, 6, "r"), ("l", 12, 4, "l"), ("d", 12, 9, "d"),
        ("a", 8, 9, "a1"), ("i", 11, 4, "i1"), ("v", 8, 9, "v"), ("e", 8, 10, "e1"), ("!", 12, 4, "!1"),
    ]),
    (2012, 75, [
        ("c", 12, 14, "c"), ("o", 11, 14, "o"), ("l", 19, 10, "l"), ("e", 12, 14, "e1"),
        ("t", 15, 11, "t1"), ("e", 12, 14, "e2"), ("d", 19, 17, "d"), ("!", 17, 10, "!2"),
    ]),
]


def compose(letters):
    """Places the letters side by side, touching, on the canvas rows they share."""
    parts = [SKELETONS[name] for name in letters.split()]
    top = min(t for t, rows in parts)
    bottom = max(t + len(rows) for t, rows in parts)
    out = []
    for r in range(top, bottom):
        line = ""
        for t, rows in parts:
            width = len(rows[0])
            line += rows[r - t] if t <= r < t + len(rows) else "." * width
        out.append(line)
    return out


def scale(rows, height, width):
    """Nearest neighbour with the end rows and columns kept, so every skeleton row and column
    survives an enlargement."""
    h, w = len(rows), len(rows[0])
    if height < h or width < w:
        raise ValueError("entries are only ever enlarged")

    def pick(i, n, size):
        return 0 if size == 1 else (i * (n - 1) * 2 + (size - 1)) // ((size - 1) * 2)

    return ["".join(rows[pick(y, h, height)][pick(x, w, width)] for x in range(width)) for y in range(height)]


def check(picture, where):
    ink_columns = [any(row[x] == "#" for row in picture) for x in range(len(picture[0]))]
    if not all(ink_columns[1:-1]) or ink_columns[0] or ink_columns[-1]:
        raise ValueError(f"{where}: every inner column needs ink, the borders none")
    if "#" not in picture[0] or "#" not in picture[-1]:
        raise ValueError(f"{where}: the first and last rows need ink")


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check_only = "--check" in sys.argv[1:]
    root = args[0] if args else "resources/glyphs"
    files = {}
    manifest = [
        "# Our lettering for the glyph table, made by tools/glyphs/draw_lettering.py.",
        "# 'section <id> <threshold>' starts a section; '<character> <picture>' adds an entry.",
    ]
    for section, threshold, entries in SECTIONS:
        manifest.append(f"section {section} {threshold}")
        seen = set()
        for n, (char, rows, columns, letters) in enumerate(entries, 1):
            inner = scale(compose(letters), rows, columns - 2)
            picture = ["." + row + "." for row in inner]
            check(picture, f"{section} {n}")
            if tuple(picture) in seen:
                raise ValueError(f"{section} {n}: same picture as an earlier entry")
            seen.add(tuple(picture))
            name = f"{section}-{n:02d}.pbm"
            pixels = [" ".join("1" if c == "#" else "0" for c in row) for row in picture]
            files[name] = f"P1\n# {char}: {letters}\n{columns} {rows}\n" + "\n".join(pixels) + "\n"
            manifest.append(f"{char} {name}")
    files["glyphs.txt"] = "\n".join(manifest) + "\n"

    stale = []
    for name, text in files.items():
        path = os.path.join(root, name)
        if check_only:
            try:
                with open(path, newline="") as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "w", newline="\n") as f:
                f.write(text)
    if stale:
        sys.exit("out of date, rerun tools/glyphs/draw_lettering.py: " + " ".join(stale))


if __name__ == "__main__":
    main()
