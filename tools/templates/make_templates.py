#!/usr/bin/env python3
"""Draws the screen and button templates that the screen reader searches for (deterministic).

Usage: make_templates.py [--check] OUTPUT_DIR

Writes one 24-bit BMP per template, template_<id>.bmp, into OUTPUT_DIR, and templates.txt, a
list of "id width height" lines. The game's own pixels are not ours, so every template is
drawn here from simple shapes in the colours that the game's screens show. The same drawing
functions serve a practice game that paints these screens: TEMPLATES maps each id to its size
and painter, a painter taking (x, y) and returning (red, green, blue).

With --check it writes nothing and fails when a committed file differs from what it would write.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from bmp import bmp_bytes  # noqa: E402  (tools/bmp.py)

# --- colours (red, green, blue) -------------------------------------------------------------
DARK_BLUE = (20, 40, 110)
WHITE = (255, 255, 255)
YELLOW = (255, 214, 0)
DEEP_YELLOW = (230, 180, 0)
ORANGE = (255, 140, 0)
PINK = (255, 150, 200)
CREAM = (255, 240, 200)
LILAC = (200, 160, 230)
BLUE = (40, 60, 200)
CROSS_PINK = (240, 80, 150)
CROSS_PINK_DARK = (215, 50, 125)
GREEN = (60, 180, 60)
LIGHT_GREEN = (110, 225, 110)
PINK_RED = (230, 60, 90)
PINK_RED_DARK = (205, 40, 75)
RED = (220, 30, 30)
DARK_RED = (150, 10, 10)
STRIPE_BLUE = (40, 90, 220)
STRIPE_LIGHT = (110, 170, 255)
WOOD = (125, 72, 30)
WOOD_GRAIN = (160, 100, 48)
WOOD_SHADE = (70, 40, 15)
SYMBOL_RED = (225, 20, 40)
MAGENTA = (220, 0, 200)
MAGENTA_GLOSS = (255, 170, 250)
BUTTON_GREEN = (50, 170, 80)
BUTTON_PURPLE = (150, 60, 200)
BUTTON_TEAL = (0, 160, 170)


def house(x, y):
    roof = 3 <= y <= 10 and abs(x - 11) <= y - 2
    body = 10 <= y <= 19 and 5 <= x <= 17
    door = 14 <= y <= 19 and 10 <= x <= 12
    return WHITE if (roof or body) and not door else DARK_BLUE


def marker_bar(width, height):
    def paint(x, y):
        if x == 0:
            return ORANGE
        if y in (0, height - 1):
            return DEEP_YELLOW
        return YELLOW
    return paint


def cream_shapes(x, y):
    centre = (x - 9) ** 2 + (y - 9) ** 2 <= 16
    corner = min(x, 18 - x) <= 2 and min(y, 18 - y) <= 2
    return CREAM if centre or corner else PINK


def blue_edged(x, y):
    return BLUE if min(x, y, 18 - x, 18 - y) <= 1 else LILAC


def close_mark(thickness, background):
    def paint(x, y):
        on_cross = abs(x - y) <= thickness or abs(x + y - 16) <= thickness
        inside = 2 <= x <= 14 and 2 <= y <= 14
        return WHITE if on_cross and inside else background
    return paint


def curved_surface(x, y):
    d = ((x - 8) ** 2 + (y + 12) ** 2) // 12
    shade = max(0, 60 - d)
    return (140 + shade // 2, 130 + shade // 2, 175 + shade // 3)


def green_gloss(x, y):
    return LIGHT_GREEN if y < 6 and 2 <= x <= 14 else GREEN


def cream_topped(colour):
    def paint(x, y):
        return CREAM if y == 0 else colour
    return paint


def red_bar(shade):
    def paint(x, y):
        return DARK_RED if x in (0, 7) or y in (0, 20) else shade
    return paint


def stripes(phase):
    def paint(x, y):
        return STRIPE_BLUE if (x + phase) // 2 % 2 == 0 else STRIPE_LIGHT
    return paint


def wooden_corner(x, y):
    if x >= 5 and y >= 5:
        return WOOD_SHADE
    return WOOD_GRAIN if (x + y) % 4 == 0 else WOOD


def circular_symbol(x, y):
    d = (x - 8) ** 2 + (y - 8) ** 2
    return SYMBOL_RED if 30 <= d <= 64 or d <= 5 else CREAM


def halves(x, y):
    return LILAC if x < 8 else PINK


def glossy(highlight_radius):
    def paint(x, y):
        return MAGENTA_GLOSS if (x - 4) ** 2 + (y - 4) ** 2 <= highlight_radius else MAGENTA
    return paint


def ended_bar(end_rows):
    def paint(x, y):
        return ORANGE if y < end_rows or y >= 27 - end_rows else YELLOW
    return paint


def button(colour, highlight):
    def paint(x, y):
        return highlight(x, y) or colour
    return paint


def bar_highlight(width, height):
    return lambda x, y: WHITE if height // 2 - 1 <= y <= height // 2 and 4 <= x < width - 4 else None


def close_button(background):
    def paint(x, y):
        if (x - 7) ** 2 + (y - 7) ** 2 > 49:
            return DARK_BLUE
        return WHITE if abs(x - y) <= 1 or abs(x + y - 14) <= 1 else background
    return paint


def arrow(x, y):
    return WHITE if 5 <= x <= 14 and abs(y - 7) <= (14 - x) // 2 else None


# id: (width, height, painter)
TEMPLATES = {
    988: (23, 23, house),
    998: (7, 23, marker_bar(7, 23)),
    997: (6, 25, marker_bar(6, 25)),
    996: (7, 25, marker_bar(7, 25)),
    198: (19, 19, cream_shapes),
    195: (19, 19, blue_edged),
    189: (17, 17, close_mark(1, CROSS_PINK)),
    190: (17, 17, close_mark(0, CROSS_PINK_DARK)),
    187: (17, 17, curved_surface),
    186: (17, 17, green_gloss),
    184: (18, 8, cream_topped(PINK_RED)),
    185: (18, 8, cream_topped(PINK_RED_DARK)),
    182: (8, 21, red_bar(RED)),
    183: (8, 21, red_bar((200, 20, 20))),
    180: (17, 17, stripes(0)),
    181: (17, 17, stripes(1)),
    176: (15, 15, wooden_corner),
    157: (17, 17, circular_symbol),
    191: (17, 17, halves),
    171: (15, 15, glossy(9)),
    179: (15, 15, glossy(4)),
    173: (12, 27, ended_bar(4)),
    174: (12, 27, ended_bar(3)),
    # buttons of the pop-up screens
    199: (24, 12, button(BUTTON_GREEN, bar_highlight(24, 12))),
    196: (15, 15, close_button(RED)),
    197: (15, 15, close_button(DARK_RED)),
    188: (20, 12, button(BUTTON_PURPLE, bar_highlight(20, 12))),
    177: (20, 14, button(BUTTON_TEAL, arrow)),
    178: (20, 14, button((0, 130, 140), arrow)),
}


def outputs():
    files = {}
    listing = ""
    for tid, (w, h, paint) in sorted(TEMPLATES.items()):
        files[f"template_{tid}.bmp"] = bmp_bytes(w, h, paint)
        listing += f"{tid} {w} {h}\n"
    files["templates.txt"] = listing.encode()
    return files


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check_only = "--check" in sys.argv[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    out = args[0]
    stale = []
    for name, data in outputs().items():
        path = os.path.join(out, name)
        if check_only:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        sys.exit("templates differ from what make_templates.py draws: " + ", ".join(stale))


if __name__ == "__main__":
    main()
