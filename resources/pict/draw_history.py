#!/usr/bin/python3
"""Draws the verdict pictures of the system check list and writes
resources/history.qrc.

ok (green disc with a tick), warning (amber triangle with "!") and failure
(red disc with a cross), 16 x 16 RGBA PNG with four-by-four supersampling,
served as ":/pict/ok.png", ":/pict/warning.png" and ":/pict/failure.png".
The report prints them as well. Run it after changing a picture; the PNG
files and the .qrc are committed.
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from draw_icons import GREEN  # noqa: E402  (the frame's green)

OUT_DIR = os.path.join(HERE, "history")
QRC = os.path.join(HERE, "..", "history.qrc")
SIZE = 16
AMBER = (242, 183, 5)
RED = (224, 60, 49)
WHITE = (255, 255, 255)


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def near_strokes(x, y, strokes, width):
    return any(segment_distance(x, y, *s) <= width / 2 for s in strokes)


def disc_with(strokes, fill):
    def colour_at(x, y):
        if math.hypot(x - 8, y - 8) > 7.4:
            return None
        return WHITE if near_strokes(x, y, strokes, 2.0) else fill
    return colour_at


def inside_triangle(x, y):
    # Apex at the top, base at the bottom, corners slightly inside the square.
    if y < 1.2 or y > 14.8:
        return False
    half = (y - 1.2) / 13.6 * 7.2
    return abs(x - 8) <= half


def warning_at(x, y):
    if not inside_triangle(x, y):
        return None
    mark = near_strokes(x, y, [(8, 6.0, 8, 10.0)], 1.9) or math.hypot(x - 8, y - 12.6) <= 1.05
    return (40, 34, 20) if mark else AMBER


PICTURES = {
    "ok": disc_with([(4.6, 8.3, 7.0, 10.8), (7.0, 10.8, 11.6, 5.6)], rgb(GREEN)),
    "warning": warning_at,
    "failure": disc_with([(5.2, 5.2, 10.8, 10.8), (10.8, 5.2, 5.2, 10.8)], RED),
}


def rgba_png(colour_at):
    samples = [(i + 0.5) / 4 for i in range(4)]
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            total, covered = [0, 0, 0], 0
            for sy in samples:
                for sx in samples:
                    colour = colour_at(x + sx, y + sy)
                    if colour is None:
                        continue
                    covered += 1
                    for i in range(3):
                        total[i] += colour[i]
            if covered:
                row += bytes([round(t / covered) for t in total] + [round(255 * covered / 16)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, colour_at in sorted(PICTURES.items()):
        with open(os.path.join(OUT_DIR, name + ".png"), "wb") as out:
            out.write(rgba_png(colour_at))
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n'
                  '  <!-- Verdict pictures of the system check list and report. -->\n'
                  '  <qresource prefix="/">\n')
        for name in sorted(PICTURES):
            qrc.write('    <file alias="pict/%s.png">pict/history/%s.png</file>\n' % (name, name))
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
