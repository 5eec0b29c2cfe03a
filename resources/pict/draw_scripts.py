#!/usr/bin/python3
"""Draws the pictures of the script editor and the scripts page, and writes
resources/scripts.qrc.

The glyphs follow draw_icons.py (24 x 24 grid, round strokes, dark ink for the
plain names, white for the "_light" names shown under the mouse). The files
land in pict/scripts/ and are named in the resources as pict/svg/<name>.svg,
beside the frame's pictures. Run it after changing a glyph; the SVG files and
the .qrc are committed.
"""

import os

from draw_icons import DARK, LIGHT, icon

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "scripts")
QRC = os.path.join(HERE, "..", "scripts.qrc")

GLYPHS = {
    # A page with a folded corner and a plus.
    "new_file": '<path d="M6 3 H14 L19 8 V21 H6 Z"/><path d="M14 3 V8 H19"/><path d="M12.5 11.5 V18.5 M9 15 H16"/>',
    # A hammer.
    "build": '<path d="M5 8.5 L10 3.5 L14.5 8 L9.5 13 Z"/><path d="M12 10.5 L20.5 19 A1.4 1.4 0 0 1 18.5 21 L10 12.5"/>',
    # Play.
    "run": '<path d="M8 5 L19 12 L8 19 Z"/>',
    # Stop.
    "stop": '<rect x="6.5" y="6.5" width="11" height="11" rx="1.5"/>',
    # Maximise: a window with its title band.
    "window": '<rect x="5" y="5" width="14" height="14" rx="1"/><path d="M5 8.5 H19"/>',
    # Add and delete beside the script list.
    "new": '<path d="M12 5 V19 M5 12 H19"/>',
    "del": '<path d="M5 7 H19 M10 7 V4.5 H14 V7"/><path d="M7 7 L8 20 H16 L17 7"/><path d="M10.5 10.5 V16.5 M13.5 10.5 V16.5"/>',
}

VARIANTS = {}
for glyph in ["new_file", "build", "run", "stop"]:
    VARIANTS[glyph] = (glyph, DARK)
    VARIANTS[glyph + "_light"] = (glyph, LIGHT)
for glyph in ["window", "new", "del"]:
    VARIANTS[glyph] = (glyph, DARK)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    names = sorted(VARIANTS)
    for name in names:
        glyph, colour = VARIANTS[name]
        with open(os.path.join(OUT_DIR, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(icon(GLYPHS[glyph], colour))
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for name in names:
            qrc.write('    <file alias="pict/svg/%s.svg">pict/scripts/%s.svg</file>\n' % (name, name))
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
