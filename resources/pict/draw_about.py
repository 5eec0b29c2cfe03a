#!/usr/bin/python3
"""Draws the picture the about box hides (pict/orvik.png) and writes
resources/about.qrc.

The picture is the frame's logo mark (a ring around a drop, as in
draw_icons.py) large, white on the accent blue, above a small tracker. Run it
after changing the drawing; the PNG and the .qrc are committed.
"""

import math
import os

from draw_icons import png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "about")
QRC = os.path.join(HERE, "..", "about.qrc")

SIZE = 400
ACCENT = (61, 108, 138)
DEEP = (27, 34, 40)
WHITE = (255, 255, 255)
PANEL = (213, 219, 228)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def in_drop(x, y, cx, cy, r):
    """A drop: a circle of radius r with a point above it."""
    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
        return True
    top = cy - 2.1 * r
    if top <= y <= cy:
        half = r * (y - top) / (cy - top)
        return abs(x - cx) <= half * 0.95
    return False


def in_rounded_box(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius and left <= x <= right and top <= y <= bottom


def colour_at(x, y):
    centre = SIZE / 2
    # A soft vertical gradient from the accent blue to the dark ink.
    base = mix(ACCENT, DEEP, y / SIZE)
    # The ring and the drop of the logo.
    distance = math.hypot(x - centre, y - 150)
    if 88 <= distance <= 108:
        return WHITE
    if in_drop(x, y, centre, 168, 34):
        return WHITE
    # A tracker: a light box with three dark lamps.
    if in_rounded_box(x, y, 120, 290, 280, 350, 12):
        for lamp in (160, 200, 240):
            if (x - lamp) ** 2 + (y - 320) ** 2 <= 64:
                return DEEP
        return PANEL
    return base


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    with open(os.path.join(OUT_DIR, "orvik.png"), "wb") as out:
        out.write(png(SIZE, SIZE, colour_at))
    with open(QRC, "w") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n'
                  '    <file alias="pict/orvik.png">pict/about/orvik.png</file>\n'
                  '  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
