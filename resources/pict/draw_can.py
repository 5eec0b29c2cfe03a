#!/usr/bin/python3
"""Draws the CAN flag pictograms and writes resources/can.qrc.

Every flag of the CAN base flags dialog gets two 40 x 40 PNG pictures under
pict/can_log_pict/: "<name>_on.png" (lit: a coloured tile with a white
glyph) and "<name>_off.png" (dim: a pale tile with a grey glyph). A glyph is
a few strokes and dots on the 40 x 40 grid, drawn with the supersampling PNG
writer of draw_icons.py. Run it after changing a glyph; the pictures and the
.qrc are committed.
"""

import math
import os

from draw_icons import png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "can_log_pict")
QRC = os.path.join(HERE, "..", "can.qrc")

SIZE = 40
WARNING, CAUTION, LIGHTS, STATE = (224, 60, 49), (232, 160, 0), (47, 168, 79), (61, 108, 138)
DIM_TILE, DIM_INK = (230, 233, 238), (157, 165, 178)
WHITE = (255, 255, 255)


def arc(cx, cy, r, start, end, steps=16):
    """Points of a circular arc, angles in degrees (0 = right, 90 = down)."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


# Stroke letters in a 6 x 10 cell, as polylines.
LETTERS = {
    "A": [[(0, 10), (3, 0), (6, 10)], [(1.2, 6), (4.8, 6)]],
    "B": [[(0, 0), (0, 10), (4, 10), (6, 8.5), (6, 6.5), (4, 5), (0, 5)], [(0, 0), (3.5, 0), (5.5, 1.3), (5.5, 3.7), (3.5, 5)]],
    "S": [[(6, 1), (4.5, 0), (1.5, 0), (0, 1.5), (0, 3.5), (6, 6.5), (6, 8.5), (4.5, 10), (1.5, 10), (0, 9)]],
    "E": [[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (4.5, 5)]],
    "P": [[(0, 10), (0, 0), (4, 0), (6, 1.5), (6, 3.5), (4, 5), (0, 5)]],
    "N": [[(0, 10), (0, 0), (6, 10), (6, 0)]],
    "D": [[(0, 0), (0, 10), (3, 10), (6, 7.5), (6, 2.5), (3, 0), (0, 0)]],
    "!": [[(3, 0), (3, 6.5)]],
}


def text(word, x, y, scale=1.0):
    strokes, dots = [], []
    for i, letter in enumerate(word):
        left = x + i * 8 * scale
        for line in LETTERS[letter]:
            strokes.append([(left + px * scale, y + py * scale) for px, py in line])
        if letter == "!":
            dots.append((left + 3 * scale, y + 9.3 * scale, 1.3 * scale))
    return strokes, dots


def car(part=None):
    """A car seen from above; `part` (a door, boot or bonnet) is drawn bold."""
    body = [[(14, 8), (26, 8), (28, 12), (28, 30), (26, 33), (14, 33), (12, 30), (12, 12), (14, 8)],
            [(14, 14), (26, 14)], [(14, 27), (26, 27)]]
    parts = {
        "driver": [(10.5, 15), (10.5, 21)], "passenger": [(29.5, 15), (29.5, 21)],
        "rear_left": [(10.5, 22.5), (10.5, 28)], "rear_right": [(29.5, 22.5), (29.5, 28)],
        "boot": [(15, 35.5), (25, 35.5)], "bonnet": [(15, 5.5), (25, 5.5)],
    }
    bold = [parts[part]] if part else []
    return body, bold


def person(belt_from_left):
    strokes = [[(20, 16), (20, 27)], [(20, 27), (16, 34)], [(20, 27), (24, 34)], [(14, 20), (26, 20)]]
    strokes.append([(13, 16), (27, 30)] if belt_from_left else [(27, 16), (13, 30)])
    return strokes, [(20, 10.5, 3.2)]


def in_ring(word):
    strokes, dots = text(word, 20 - 4 * len(word) + 1, 15)
    return strokes + [arc(20, 20, 10, 0, 360, 32)], dots


def bracketed(word):
    strokes, dots = text(word, 17, 15)
    return strokes + [arc(20, 20, 8, 0, 360, 32), arc(20, 20, 13, 130, 230), arc(20, 20, 13, -50, 50)], dots


def lamp(beams_down, beams_right=True, wavy=False):
    head = arc(15, 20, 7, -90, 90) + [(15, 13)]
    x0, x1 = (24, 33) if beams_right else (6, 15)
    rays = [[(x0, y), (x1, y + (4 if beams_down else 0))] for y in (13, 18, 23, 28)]
    if not beams_right:
        head = arc(25, 20, 7, 90, 270) + [(25, 13)]
    strokes = [head] + rays
    if wavy:
        strokes.append([(x0 + 4.5 + 1.8 * math.sin(k * 0.9), 11 + k) for k in range(20)])
    return strokes, []


# name: (lit colour, strokes, dots, bold strokes)
def glyphs():
    table = {}

    def add(name, colour, strokes, dots=(), bold=()):
        table[name] = (colour, strokes, list(dots), list(bold))

    for name, part in [("can6_8", "driver"), ("can6_5", "passenger"), ("can6_17", "rear_left"),
                       ("can6_18", "rear_right"), ("can6_10", "boot"), ("can6_11", "bonnet")]:
        body, bold = car(part)
        add(name, CAUTION, body, bold=bold)
    body, _ = car()
    add("can6_2", WARNING, [[(p[0] * 0.7 + 6, p[1] * 0.7 + 9) for p in line] for line in body]
        + [arc(20, 10, 6, 200, 340), [(9, 6), (12, 8)], [(31, 6), (28, 8)]])
    add("can7_5", WARNING, [arc(20, 26, 9, 180, 360)], dots=[(20, 13, 4), (12, 28, 1.5), (28, 28, 1.5)])
    for name, from_left in [("can7_31", True), ("can7_30", False)]:
        strokes, dots = person(from_left)
        add(name, WARNING, strokes, dots)
    for name, word, colour in [("can6_12", "P", WARNING), ("can6_13", "!", WARNING)]:
        strokes, dots = bracketed(word)
        add(name, colour, strokes, dots)
    add("can6_20", CAUTION, [[(14, 8), (20, 26)], [(11, 26), (29, 26), (29, 31), (11, 31), (11, 26)]],
        dots=[(14, 8, 2.5)])
    for name, word in [("can6_19", "N"), ("can6_24", "D")]:
        strokes, dots = text(word, 17, 15)
        add(name, STATE, strokes + [[(9, 9), (31, 9), (31, 31), (9, 31), (9, 9)]], dots)
    add("can7_8", CAUTION, [[(10, 15), (14, 15), (14, 12), (24, 12), (24, 15), (28, 15), (28, 19), (31, 19),
                             (31, 25), (28, 25), (28, 29), (14, 29), (10, 25), (10, 15)], [(6, 20), (10, 20)]])
    add("can7_1", WARNING, [[(6, 24), (12, 20), (26, 20), (33, 15)], [(12, 20), (12, 29), (28, 29), (28, 20)]],
        dots=[(34, 24, 1.8)])
    add("can7_2", WARNING, [[(20, 7), (20, 25)], [(20, 13), (25, 13)], [(20, 18), (25, 18)],
                            [(8 + k, 32 + 1.5 * math.sin(k)) for k in range(25)]], dots=[(20, 27, 3.5)])
    add("can7_17", CAUTION, [[(10 + k, 20 + 5 * math.sin(k * 0.8)) for k in range(21)], [(8, 30), (32, 30)]])
    for name, word in [("can7_13", "ABS"), ("can7_16", "ESP")]:
        strokes, dots = text(word, 9, 15)
        add(name, CAUTION, strokes + [arc(20, 20, 14, 130, 230), arc(20, 20, 14, -50, 50)], dots)
    add("can7_12", WARNING, [[(20, 7), (33, 31), (7, 31), (20, 7)], [(20, 14), (27, 27), (13, 27), (20, 14)]])
    add("can7_9", CAUTION, [arc(20, 16, 8, 135, 405), [(15, 22), (15, 28), (25, 28), (25, 22)], [(16, 32), (24, 32)]]
        + text("!", 17, 10, 0.8)[0], dots=text("!", 17, 10, 0.8)[1])
    add("can6_23", WARNING, [[(20, 7), (20, 22)], [(20, 11), (25, 11)], [(20, 15), (25, 15)],
                             [(8 + k, 29 + 1.5 * math.sin(k)) for k in range(25)], [(8, 34), (32, 34)]],
        dots=[(20, 23, 3)])
    strokes, dots = lamp(True, wavy=True)
    add("can6_21", LIGHTS, strokes, dots)
    add("can7_20", LIGHTS, [arc(12, 20, 5, -90, 90) + [(12, 15)], arc(28, 20, 5, 90, 270) + [(28, 15)],
                            [(19, 14), (21, 14)], [(19, 20), (21, 20)], [(19, 26), (21, 26)]])
    strokes, dots = lamp(True)
    add("can7_21", LIGHTS, strokes, dots)
    strokes, dots = lamp(False)
    add("can7_22", (0, 110, 200), strokes, dots)
    strokes, dots = lamp(False, beams_right=False, wavy=True)
    add("can6_22", CAUTION, strokes, dots)
    return table


def distance_to_segment(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside_tile(x, y):
    r, lo, hi = 6, 1, SIZE - 1
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and lo <= x <= hi and lo <= y <= hi


def painter(glyph, lit):
    colour, strokes, dots, bold = glyph
    tile, ink = (colour, WHITE) if lit else (DIM_TILE, DIM_INK)
    segments = [(a, b, 1.1) for line in strokes for a, b in zip(line, line[1:])]
    segments += [(a, b, 1.9) for line in bold for a, b in zip(line, line[1:])]

    def colour_at(x, y):
        if not inside_tile(x, y):
            return WHITE
        for a, b, half in segments:
            if distance_to_segment(x, y, a, b) <= half:
                return ink
        for cx, cy, r in dots:
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                return ink
        return tile

    return colour_at


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    written = []
    for name, glyph in sorted(glyphs().items()):
        for state, lit in (("on", True), ("off", False)):
            path = "can_log_pict/%s_%s.png" % (name, state)
            with open(os.path.join(HERE, path), "wb") as out:
                out.write(png(SIZE, SIZE, painter(glyph, lit)))
            written.append(path)
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for path in written:
            qrc.write('    <file>pict/%s</file>\n' % path)
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
