#!/usr/bin/python3
"""Draws the two 16 x 16 pictures of the server presets and writes
resources/presets.qrc.

"velaris" marks the maker's own server (a white drop in a blue disc, after
the program's logo); "blank" is the plain picture of the preset "Другой".
The files land in pict/presets/ and are named in the resources as
pict/<name>.png. Run it after changing a picture; the PNG files and the .qrc
are committed.
"""

import math
import os

from draw_icons import png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "presets")
QRC = os.path.join(HERE, "..", "presets.qrc")
SIZE = 16
BLUE, WHITE, GREY = (40, 110, 170), (255, 255, 255), (236, 236, 236)


def velaris(x, y):
    r = math.hypot(x - 8, y - 8)
    if r > 7.5:
        return WHITE
    # A drop: a circle below, narrowing to a point above it.
    dx, dy = x - 8, y - 9.5
    if math.hypot(dx, dy) < 2.8 or (4.0 < y < 9.5 and abs(dx) < (y - 4.0) * 0.5):
        return WHITE
    return BLUE


def blank(x, y):
    return GREY


PICTURES = {"velaris": velaris, "blank": blank}


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, colour_at in sorted(PICTURES.items()):
        with open(os.path.join(OUT_DIR, name + ".png"), "wb") as out:
            out.write(png(SIZE, SIZE, colour_at))
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for name in sorted(PICTURES):
            qrc.write('    <file alias="pict/%s.png">pict/presets/%s.png</file>\n' % (name, name))
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
