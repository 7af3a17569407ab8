#!/usr/bin/env python3
"""Writes the program's bitmaps and icons: the dialog skin, the 24 button faces and the
application icon. Everything is drawn from integer arithmetic and our own pixel lettering
(no system fonts), so every machine writes the same bytes.

    generate_resources.py --out DIR     write the files under DIR (bitmaps/, icons/)
    generate_resources.py --check DIR   regenerate into a temporary folder and compare
                                        byte for byte with DIR; exit 1 on any difference
"""
import argparse
import filecmp
import os
import struct
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import bmp  # noqa: E402  (tools/bmp.py)

# ---------------------------------------------------------------------------------------------
# Pictures: rows of (r, g, b) tuples, row 0 at the top.


class Picture:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        """Fills the half-open rectangle [left, right) x [top, bottom)."""
        for y in range(max(top, 0), min(bottom, self.height)):
            row = self.pixels[y]
            for x in range(max(left, 0), min(right, self.width)):
                row[x] = colour

    def frame(self, left, top, right, bottom, colour):
        self.fill(left, top, right, top + 1, colour)
        self.fill(left, bottom - 1, right, bottom, colour)
        self.fill(left, top, left + 1, bottom, colour)
        self.fill(right - 1, top, right, bottom, colour)

    def vertical_gradient(self, left, top, right, bottom, top_colour, bottom_colour):
        span = max(bottom - top - 1, 1)
        for y in range(top, bottom):
            t = y - top
            colour = tuple((a * (span - t) + b * t) // span for a, b in zip(top_colour, bottom_colour))
            self.fill(left, y, right, y + 1, colour)


def bmp_bytes(picture):
    """The picture as a 24-bit BMP at 72 dots per inch."""
    return bmp.bmp_bytes(picture.width, picture.height, lambda x, y: picture.pixels[y][x],
                         pixels_per_metre=2835)


def ico_bytes(images):
    """An icon file of 32-bit images; `images` are (picture, alpha rows) pairs."""
    entries = bytearray()
    blobs = bytearray()
    offset = 6 + 16 * len(images)
    for picture, alpha in images:
        w, h = picture.width, picture.height
        xor = bytearray()
        for y in reversed(range(h)):
            for x in range(w):
                r, g, b = picture.pixels[y][x]
                xor += bytes((b, g, r, alpha[y][x]))
        mask_stride = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in reversed(range(h)):
            line = bytearray(mask_stride)
            for x in range(w):
                if alpha[y][x] == 0:
                    line[x // 8] |= 0x80 >> (x % 8)
            mask += line
        info = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        blob = info + xor + mask
        entries += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return struct.pack('<HHH', 0, 1, len(images)) + bytes(entries) + bytes(blobs)


# ---------------------------------------------------------------------------------------------
# Our own lettering: 5 x 7 capitals, '#' = ink.

GLYPHS = {
    'A': [' ### ', '#   #', '#   #', '#####', '#   #', '#   #', '#   #'],
    'C': [' ### ', '#   #', '#    ', '#    ', '#    ', '#   #', ' ### '],
    'D': ['#### ', '#   #', '#   #', '#   #', '#   #', '#   #', '#### '],
    'E': ['#####', '#    ', '#    ', '#### ', '#    ', '#    ', '#####'],
    'H': ['#   #', '#   #', '#   #', '#####', '#   #', '#   #', '#   #'],
    'I': ['###', ' # ', ' # ', ' # ', ' # ', ' # ', '###'],
    'L': ['#    ', '#    ', '#    ', '#    ', '#    ', '#    ', '#####'],
    'N': ['#   #', '##  #', '# # #', '#  ##', '#   #', '#   #', '#   #'],
    'O': [' ### ', '#   #', '#   #', '#   #', '#   #', '#   #', ' ### '],
    'P': ['#### ', '#   #', '#   #', '#### ', '#    ', '#    ', '#    '],
    'R': ['#### ', '#   #', '#   #', '#### ', '# #  ', '#  # ', '#   #'],
    'S': [' ####', '#    ', '#    ', ' ### ', '    #', '    #', '#### '],
    'T': ['#####', '  #  ', '  #  ', '  #  ', '  #  ', '  #  ', '  #  '],
    'U': ['#   #', '#   #', '#   #', '#   #', '#   #', '#   #', ' ### '],
    'W': ['#   #', '#   #', '#   #', '# # #', '# # #', '## ##', '#   #'],
    'X': ['#   #', '#   #', ' # # ', '  #  ', ' # # ', '#   #', '#   #'],
    'Y': ['#   #', '#   #', ' # # ', '  #  ', '  #  ', '  #  ', '  #  '],
}
GLYPH_HEIGHT = 7
LETTER_GAP = 1
SPACE_WIDTH = 3


def text_width(text, scale):
    width = 0
    for i, ch in enumerate(text):
        width += SPACE_WIDTH * scale if ch == ' ' else len(GLYPHS[ch][0]) * scale
        if i + 1 < len(text):
            width += LETTER_GAP * scale
    return width


def draw_text(picture, text, left, top, scale, colour):
    x = left
    for ch in text:
        if ch == ' ':
            x += (SPACE_WIDTH + LETTER_GAP) * scale
            continue
        rows = GLYPHS[ch]
        for gy, row in enumerate(rows):
            for gx, cell in enumerate(row):
                if cell == '#':
                    picture.fill(x + gx * scale, top + gy * scale, x + (gx + 1) * scale,
                                 top + (gy + 1) * scale, colour)
        x += (len(rows[0]) + LETTER_GAP) * scale


# ---------------------------------------------------------------------------------------------
# Button faces: the caption on a coloured bar, 106 x 32.

FACE_WIDTH, FACE_HEIGHT = 106, 32
CAPTION_SCALE = 2

# face name, caption, bar colour, then the resource ids (normal, hover, down, disabled)
FACES = [
    ('autoplay', 'AUTOPLAY', (46, 160, 67), (150, 151, 152, 164)),
    ('stop', 'STOP', (200, 55, 50), (153, 154, 155, 159)),
    ('play_hint', 'PLAY HINT', (40, 110, 200), (144, 145, 146, 162)),
    ('show_hint', 'SHOW HINT', (225, 140, 20), (147, 148, 149, 163)),
    ('collapse', 'COLLAPSE', (105, 80, 170), (138, 139, 140, 160)),
    ('expand', 'EXPAND', (105, 80, 170), (141, 142, 143, 161)),
]
STATES = ('normal', 'hover', 'down', 'disabled')
DISABLED_BAR = (124, 128, 134)  # one grey for every disabled face


def shade(colour, amount):
    """Mixes towards white (amount > 0) or black (amount < 0); amount in 1/100."""
    if amount >= 0:
        return tuple(c + (255 - c) * amount // 100 for c in colour)
    return tuple(c * (100 + amount) // 100 for c in colour)


def face(caption, bar, state):
    pic = Picture(FACE_WIDTH, FACE_HEIGHT, (24, 28, 36))
    if state == 'disabled':
        bar = DISABLED_BAR
    if state == 'normal' or state == 'disabled':
        top, bottom, border = shade(bar, 25), shade(bar, -15), shade(bar, -45)
    elif state == 'hover':
        top, bottom, border = shade(bar, 50), shade(bar, 5), (255, 230, 120)
    else:  # down: the light comes from below, the caption sinks by one pixel
        top, bottom, border = shade(bar, -35), shade(bar, -5), shade(bar, -60)
    pic.vertical_gradient(1, 1, FACE_WIDTH - 1, FACE_HEIGHT - 1, top, bottom)
    pic.frame(0, 0, FACE_WIDTH, FACE_HEIGHT, border)
    if state == 'hover':
        pic.frame(1, 1, FACE_WIDTH - 1, FACE_HEIGHT - 1, border)
    width = text_width(caption, CAPTION_SCALE)
    assert width <= FACE_WIDTH - 6, caption
    left = (FACE_WIDTH - width) // 2
    top_y = (FACE_HEIGHT - GLYPH_HEIGHT * CAPTION_SCALE) // 2
    if state == 'down':
        left, top_y = left + 1, top_y + 1
    if state == 'disabled':
        draw_text(pic, caption, left, top_y, CAPTION_SCALE, (200, 202, 206))
    else:
        draw_text(pic, caption, left + 1, top_y + 1, CAPTION_SCALE, shade(bar, -70))
        draw_text(pic, caption, left, top_y, CAPTION_SCALE, (255, 255, 255))
    return pic


# ---------------------------------------------------------------------------------------------
# The skin, 227 x 328: preview frame, info panel (black texts), button bay, status bar
# (white texts). Collapsing shows it from row 232 on, so the button bay starts there.

SKIN_WIDTH, SKIN_HEIGHT = 227, 328


def skin():
    w, h = SKIN_WIDTH, SKIN_HEIGHT
    pic = Picture(w, h)
    pic.vertical_gradient(0, 0, w, h, (44, 54, 76), (22, 26, 38))
    pic.frame(0, 0, w, h, (90, 106, 140))
    # Preview frame: a dark inset where the board picture is drawn.
    pic.fill(6, 8, w - 6, 186, (14, 16, 24))
    pic.frame(5, 7, w - 5, 187, (96, 112, 150))
    draw_text(pic, 'TESSARO', (w - text_width('TESSARO', 3)) // 2, 86, 3, (40, 48, 68))
    # Info panel: light, so the black counters read well (rows h-138 .. h-110).
    pic.vertical_gradient(6, h - 140, w - 6, h - 108, (226, 232, 242), (196, 204, 220))
    pic.frame(5, h - 141, w - 5, h - 107, (96, 112, 150))
    # Button bay behind the four faces.
    pic.fill(2, 232, w - 2, 305, (30, 36, 52))
    # Status bar: dark, so the white status and clock texts read well.
    pic.vertical_gradient(1, h - 21, w - 1, h - 1, (12, 14, 20), (4, 5, 8))
    pic.fill(1, h - 22, w - 1, h - 21, (90, 106, 140))
    pic.fill(w - 66, h - 19, w - 65, h - 2, (70, 80, 104))
    return pic


# ---------------------------------------------------------------------------------------------
# Icon 128: a 3 x 3 board of coloured gems.

GEM_COLOURS = [(220, 60, 60), (60, 170, 80), (60, 110, 220), (240, 190, 40), (170, 80, 200),
               (240, 130, 40), (60, 110, 220), (220, 60, 60), (60, 170, 80)]


def icon_image(size):
    pic = Picture(size, size, (0, 0, 0))
    alpha = [[0] * size for _ in range(size)]
    cell = size // 3
    for i, colour in enumerate(GEM_COLOURS):
        cx, cy = (i % 3) * cell, (i // 3) * cell
        inset = max(size // 32, 1)
        for y in range(cy + inset, cy + cell - inset):
            for x in range(cx + inset, cx + cell - inset):
                pic.put(x, y, shade(colour, 30) if y < cy + cell // 2 else colour)
                alpha[y][x] = 255
    return pic, alpha


# Icons 133 and 134, 16 x 16: the options dialog's sound buttons, "play" (a triangle) and
# "browse" (an open folder).

def small_icon(colour_at):
    """A 16 x 16 icon image; colour_at(x, y) gives a pixel's colour, None where it is clear."""
    size = 16
    pic = Picture(size, size, (0, 0, 0))
    alpha = [[0] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            colour = colour_at(x, y)
            if colour is not None:
                pic.put(x, y, colour)
                alpha[y][x] = 255
    return pic, alpha


def play_icon_colour(x, y):
    if not 2 <= y < 14:
        return None
    reach = 2 * min(y - 2, 13 - y)  # widest in the middle rows
    if not 4 <= x < 5 + reach:
        return None
    return (40, 150, 60) if x > 4 else (20, 90, 30)


def browse_icon_colour(x, y):
    body, tab, edge = (240, 200, 80), (210, 160, 50), (120, 80, 20)
    # The body is drawn over the tab, so it comes first.
    for left, top, right, bottom, colour in [(1, 5, 15, 14, body), (1, 3, 7, 5, tab)]:
        if left <= x < right and top <= y < bottom:
            on_edge = x in (left, right - 1) or y in (top, bottom - 1)
            return edge if on_edge else colour
    return None


def sound_button_icons(files):
    files['icons/play.ico'] = ico_bytes([small_icon(play_icon_colour)])
    files['icons/browse.ico'] = ico_bytes([small_icon(browse_icon_colour)])


# ---------------------------------------------------------------------------------------------
# Preview markers: coloured shapes on white, which the preview draws as transparent. The hint
# marker (23 x 23) rings the cells of the recommended swap; the three 20 x 20 markers show
# the cells that would make a colour blast, a line blast or a square blast.

MARKER_WHITE = (255, 255, 255)


def ring_marker(size, colour, inner, outer):
    """A ring between radii `inner` and `outer` (in half pixels from the centre)."""
    pic = Picture(size, size, MARKER_WHITE)
    centre = size - 1  # doubled coordinates keep the centre on the pixel grid for odd sizes
    for y in range(size):
        for x in range(size):
            d2 = (2 * x - centre) ** 2 + (2 * y - centre) ** 2
            if inner * inner <= d2 <= outer * outer:
                pic.put(x, y, colour)
    return pic


def line_marker(size, colour):
    """A bar across the middle with arrow ends."""
    pic = Picture(size, size, MARKER_WHITE)
    mid = size // 2
    pic.fill(2, mid - 2, size - 2, mid + 2, colour)
    for i in range(4):
        pic.fill(2 + i, mid - 2 - (3 - i), 3 + i, mid + 2 + (3 - i), colour)
        pic.fill(size - 3 - i, mid - 2 - (3 - i), size - 2 - i, mid + 2 + (3 - i), colour)
    return pic


def square_marker(size, colour):
    """A square frame three pixels thick."""
    pic = Picture(size, size, MARKER_WHITE)
    for inset in range(2, 5):
        pic.frame(inset, inset, size - inset, size - inset, colour)
    return pic


def marker_outputs():
    return {
        'bitmaps/marker_hint.bmp': bmp_bytes(ring_marker(23, (230, 30, 30), 14, 22)),
        'bitmaps/marker_colour_blast.bmp': bmp_bytes(ring_marker(20, (160, 40, 210), 8, 18)),
        'bitmaps/marker_line_blast.bmp': bmp_bytes(line_marker(20, (240, 180, 0))),
        'bitmaps/marker_square_blast.bmp': bmp_bytes(square_marker(20, (0, 170, 200))),
    }

# ---------------------------------------------------------------------------------------------


def outputs():
    """Every generated file: relative path -> bytes."""
    files = {'bitmaps/skin.bmp': bmp_bytes(skin())}
    for name, caption, bar, _ in FACES:
        for state in STATES:
            files['bitmaps/face_%s_%s.bmp' % (name, state)] = bmp_bytes(face(caption, bar, state))
    files['icons/tessaro.ico'] = ico_bytes([icon_image(32), icon_image(16)])
    sound_button_icons(files)
    files.update(marker_outputs())
    return files


def write(folder):
    for relative, data in outputs().items():
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)


def check(folder):
    with tempfile.TemporaryDirectory() as scratch:
        write(scratch)
        different = []
        for relative in sorted(outputs()):
            committed = os.path.join(folder, relative)
            fresh = os.path.join(scratch, relative)
            if not os.path.exists(committed) or not filecmp.cmp(committed, fresh, shallow=False):
                different.append(relative)
    for relative in different:
        print('differs from a fresh generation: %s' % relative)
    return 1 if different else 0


def main():
    parser = argparse.ArgumentParser()
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument('--out')
    group.add_argument('--check')
    args = parser.parse_args()
    if args.out:
        write(args.out)
        return 0
    return check(args.check)


if __name__ == '__main__':
    sys.exit(main())
