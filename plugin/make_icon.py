"""Writes the plug-in's icon: one 32 x 32 image at 4 bits per pixel, a
calendar page with a red header and a crescent moon, drawn here pixel by
pixel in the 16-colour Windows palette.

    make_icon.py OUTPUT.ico
"""

import struct
import sys

SIZE = 32
PALETTE = [  # (red, green, blue) of the 16 standard colours
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, SILVER, GRAY, RED, WHITE = 0, 4, 7, 8, 9, 15
TRANSPARENT = None


def pixel(x, y):
    """Colour index at column x, row y (row 0 at the top), or TRANSPARENT."""
    if 8 <= x <= 10 and 2 <= y <= 7 or 21 <= x <= 23 and 2 <= y <= 7:
        return GRAY  # binder rings
    if not (3 <= x <= 28 and 4 <= y <= 29):
        return TRANSPARENT
    if x in (3, 28) or y in (4, 29):
        return BLACK  # page border
    if y <= 10:
        return RED  # header band
    inside_moon = (x - 15.5) ** 2 + (y - 20) ** 2 <= 36
    inside_shadow = (x - 18.5) ** 2 + (y - 18.5) ** 2 <= 30
    if inside_moon and not inside_shadow:
        return NAVY
    if y in (15, 25) and 6 <= x <= 25:
        return SILVER  # faint week lines
    return WHITE


def icon_bytes():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    colour_rows = b""
    mask_rows = b""
    for row in reversed(rows):  # bitmaps are stored bottom-up
        indices = [BLACK if c is TRANSPARENT else c for c in row]
        colour_rows += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, SIZE, 2))
        bits = 0
        for c in row:
            bits = (bits << 1) | (1 if c is TRANSPARENT else 0)
        mask_rows += bits.to_bytes(SIZE // 8, "big")

    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(colour_rows) + len(mask_rows), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    image = header + palette + colour_rows + mask_rows

    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(icon_bytes())
