"""Writes 24-bit BMP files the way our generators need them (deterministic, byte for byte).

Shared by the resource, template and test-fixture generators, which import it from here.
"""
import struct


def bmp_bytes(width, height, pixel, pixels_per_metre=3780):
    """A bottom-up 24-bit BMP (BGR, rows padded to 4 bytes), as LoadBitmap reads it.

    pixel(x, y) returns (red, green, blue); the resolution only fills the header.
    """
    stride = (width * 3 + 3) // 4 * 4
    rows = bytearray()
    for y in reversed(range(height)):  # BMP rows run bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        rows += row + bytes(stride - len(row))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(rows), pixels_per_metre,
                       pixels_per_metre, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return header + info + bytes(rows)
