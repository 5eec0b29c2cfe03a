#!/usr/bin/python3
"""Draws the pictures of the tracker files page and writes resources/files.qrc:
dir_up.png, the "[..]" row of the tracker pane, a 16 x 16 folder with an
arrow up, with four-by-four supersampling and a transparent background, in
the colours of the frame's glyphs (draw_icons.py). The delete button of the
file selection dialog uses svg/del.svg of draw_scripts.py.

Run it after changing a picture; the pictures and the .qrc are committed.
"""

import os
import struct
import zlib

from draw_icons import ACCENT, DARK

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "files")
QRC = os.path.join(HERE, "..", "files.qrc")

FOLDER = (0xd7, 0xe6, 0xf0)
EDGE = tuple(int(ACCENT[i:i + 2], 16) for i in (1, 3, 5))
ARROW = tuple(int(DARK[i:i + 2], 16) for i in (1, 3, 5))


def dir_up(x, y):
    """Colour and coverage (0 or 1) at a point of the 16 x 16 picture."""
    arrow = (7.2 <= x <= 8.8 and 6.5 <= y <= 12.5) or (abs(x - 8) + (y - 5.2) <= 3.2 and y >= 5.2 and abs(x - 8) <= y - 3.5)
    if arrow:
        return ARROW, 1
    in_tab = 1 <= x <= 7 and 2 <= y <= 4
    in_body = 1 <= x <= 15 and 3.5 <= y <= 14
    if in_tab or in_body:
        border = x < 2 or x > 14 or y > 13 or (in_tab and y < 3) or (in_body and not in_tab and y < 4.5)
        return (EDGE if border else FOLDER), 1
    return (0, 0, 0), 0


def rgba_png(width, height, sample):
    """An RGBA PNG; sample(x, y) gives ((r, g, b), coverage) at a point."""
    offsets = [(i + 0.5) / 4 for i in range(4)]
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            total, cover = [0, 0, 0], 0
            for sy in offsets:
                for sx in offsets:
                    colour, alpha = sample(x + sx, y + sy)
                    cover += alpha
                    for i in range(3):
                        total[i] += colour[i] * alpha
            pixel = [round(t / cover) if cover else 0 for t in total]
            row += bytes(pixel + [round(255 * cover / 16)])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "dir_up.png"), "wb") as out:
        out.write(rgba_png(16, 16, dir_up))
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n'
                  '  <!-- Pictures of the tracker files page (pict/draw_files.py). -->\n'
                  '  <qresource prefix="/">\n'
                  '    <file alias="pict/dir_up.png">pict/files/dir_up.png</file>\n'
                  '  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
