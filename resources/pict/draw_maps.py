#!/usr/bin/python3
"""Draws the pictures of the geofence map and the mounting verdict, and writes
resources/maps.qrc (with the map's QML files).

- pict/maps/geomarker.png, geomarker_red.png: the tracker's position on the
  map (28 x 43, a pin whose point is a quarter of the width from the left
  edge, on the bottom edge), green for a valid fix, red otherwise;
- pict/maps/<colour>_booble_large.svg: the 20 x 20 mounting verdict marks
  (green good, yellow undesirable, red bad).

The map's enlarge and reduce icons (big_map, small_map) are drawn with their
pages. Run it after changing a picture; the pictures and the .qrc are
committed.
"""

import math
import os
import struct
import zlib

from draw_icons import DARK, GREEN

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "maps")
RESOURCES = os.path.join(HERE, "..")
QRC = os.path.join(RESOURCES, "maps.qrc")
QML_DIR = os.path.join(RESOURCES, "qml", "map")

RED = "#e03c31"
YELLOW = "#f2b705"
MARKER_W, MARKER_H = 28, 43
TIP_X = MARKER_W / 4  # the point that stands on the coordinate


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def rgba_png(width, height, colour_at):
    """Encodes an RGBA PNG; colour_at(x, y) gives (r, g, b, a) or None (clear), supersampled 4 x 4."""
    samples = [(i + 0.5) / 4 for i in range(4)]
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            total, alpha = [0.0, 0.0, 0.0], 0.0
            for sy in samples:
                for sx in samples:
                    colour = colour_at(x + sx, y + sy)
                    if colour:
                        a = colour[3] / 255
                        alpha += a
                        for i in range(3):
                            total[i] += colour[i] * a
            pixel = [round(t / alpha) if alpha else 0 for t in total]
            row += bytes(pixel + [round(alpha / 16 * 255)])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def marker(fill):
    """A pin: a round head over a tail that narrows to the tip at (TIP_X, MARKER_H)."""
    head_x, head_y, radius = MARKER_W / 2, 13.0, 12.0
    body, edge, hole = rgb(fill) + (255,), rgb(DARK) + (255,), (255, 255, 255, 255)

    def inside_tail(x, y):
        if y < head_y or y > MARKER_H:
            return False
        t = (y - head_y) / (MARKER_H - head_y)
        left = (head_x - radius * 0.8) + (TIP_X - (head_x - radius * 0.8)) * t
        right = (head_x + radius * 0.8) + (TIP_X - (head_x + radius * 0.8)) * t
        return left <= x <= right

    def colour_at(x, y):
        distance = math.hypot(x - head_x, y - head_y)
        if distance <= 4.5:
            return hole
        if distance <= radius - 1.5 or (inside_tail(x, y) and distance > radius - 1.5 and y > head_y + 6):
            return body
        if distance <= radius or inside_tail(x, y):
            return edge
        return None

    return rgba_png(MARKER_W, MARKER_H, colour_at)


def large_bubble(colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">'
            '<circle cx="10" cy="10" r="8.5" fill="%s" stroke="%s" stroke-opacity="0.3"/>'
            '<circle cx="7.5" cy="7" r="2.2" fill="#ffffff" fill-opacity="0.45"/></svg>\n' % (colour, DARK))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    entries = []
    for name, colour in [("geomarker", GREEN), ("geomarker_red", RED)]:
        with open(os.path.join(OUT_DIR, name + ".png"), "wb") as out:
            out.write(marker(colour))
        entries.append(("pict/%s.png" % name, "pict/maps/%s.png" % name))
    for name, colour in [("green", GREEN), ("yellow", YELLOW), ("red", RED)]:
        file_name = "%s_booble_large.svg" % name
        with open(os.path.join(OUT_DIR, file_name), "w") as out:
            out.write(large_bubble(colour))
        entries.append(("pict/svg/" + file_name, "pict/maps/" + file_name))
    for qml in sorted(os.listdir(QML_DIR)):
        entries.append(("qml/map/" + qml, "qml/map/" + qml))
    with open(QRC, "w") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for alias, path in entries:
            qrc.write('    <file alias="%s">%s</file>\n' % (alias, path))
        qrc.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
