"""Pictures of the calendar for the window host's tests: X window dumps
(xwd) and PNG files as PIL images, and the cells where the day names go."""

import struct
from dataclasses import dataclass

from PIL import Image, ImageChops


def read_xwd(path):
    """A 24-bit TrueColor ZPixmap window dump, as xwd writes one, as RGB."""
    with open(path, "rb") as dump:
        data = dump.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, depth, width, height = fields[0], fields[3], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, colour_entries = fields[14], fields[19]
    if depth != 24 or bits_per_pixel != 32 or red_mask != 0xFF0000:
        raise ValueError(f"{path}: a dump of depth {depth}, {bits_per_pixel} bits a pixel, not 24 in 32")
    pixels = data[header_size + 12 * colour_entries:]
    raw = "BGRX" if byte_order == 0 else "XRGB"  # LSBFirst or MSBFirst
    return Image.frombytes("RGB", (width, height), pixels, "raw", raw, bytes_per_line)


def read_png(path):
    with Image.open(path) as picture:
        return picture.convert("RGB")


def differing_pixels(first, second, box=None):
    """How many pixels of the two pictures (or of their box x, y, w, h) differ."""
    if box is not None:
        x, y, w, h = box
        first, second = first.crop((x, y, x + w, y + h)), second.crop((x, y, x + w, y + h))
    if first.size != second.size:
        return first.size[0] * first.size[1]
    difference = ImageChops.difference(first, second).convert("L").point(lambda v: 255 if v else 0)
    return difference.histogram()[255]


@dataclass
class NameCell:
    box: tuple  # x, y, width, height of where the name goes
    in_month: bool
    label: str  # the expected label, "" for none


def read_name_cells(path):
    """The cells that name-references.exe lists for a month."""
    cells = []
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            x, y, w, h, in_month, label = line.rstrip("\n").split("\t")
            cells.append(NameCell((int(x), int(y), int(w), int(h)), in_month == "1", "" if label == "-" else label))
    return cells


def wrong_names(picture, reference, cells):
    """The cells whose name area differs from the reference's, by index."""
    return [i for i, cell in enumerate(cells) if differing_pixels(picture, reference, cell.box)]
