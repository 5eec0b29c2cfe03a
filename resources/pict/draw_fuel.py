#!/usr/bin/python3
"""Draws the pictures of the fuel sensor and calibration pages and writes
resources/fuel.qrc.

The step dialog of the calibration shows the state of the sensor readings
as a large bubble: blue while readings are collected, green when the level
has settled, red while it moves. The green and red ones are the mounting
verdict's (draw_maps.py); the blue one is drawn here in their shape. Run it
after changing a picture; the SVG files and the .qrc are committed.
"""

import os

from draw_maps import large_bubble

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "fuel")
QRC = os.path.join(HERE, "..", "fuel.qrc")

BUBBLES = {"blue": "#2f7fd0"}


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    names = []
    for name, colour in sorted(BUBBLES.items()):
        file_name = "%s_booble_large.svg" % name
        with open(os.path.join(OUT_DIR, file_name), "w", encoding="utf-8") as out:
            out.write(large_bubble(colour))
        names.append(file_name)
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n')
        qrc.write('  <!-- Pictures of the fuel sensor and calibration pages (pict/draw_fuel.py). -->\n')
        qrc.write('  <qresource prefix="/">\n')
        for name in names:
            qrc.write('    <file alias="pict/svg/%s">pict/fuel/%s</file>\n' % (name, name))
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
