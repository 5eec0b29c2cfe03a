#!/usr/bin/python3
"""Draws the pictograms of the CAN log flags window and writes
resources/canscan.qrc.

The window shows the security system, alarm controller and agricultural
machinery words of the CAN log as 103 pictograms. Those the CAN base flags
dialog already has come from draw_can.py; this script draws the other 82 in
the same style (a lit tile with a white glyph, a dim tile with a grey one,
40 x 40 PNG) into pict/canscan/ and lists them in canscan.qrc under the
shared names pict/can_log_pict/<name>_on.png and _off.png. Run it after
changing a glyph; the pictures and the .qrc are committed.
"""

import math
import os

from draw_can import CAUTION, LIGHTS, SIZE, STATE, WARNING, arc, car, glyphs as base_glyphs, lamp, painter, person
from draw_icons import png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "canscan")
QRC = os.path.join(HERE, "..", "canscan.qrc")

MACHINE = (121, 142, 38)

# Stroke characters in a 6 x 10 cell, as polylines.
FONT = {
    "A": [[(0, 10), (3, 0), (6, 10)], [(1.2, 6), (4.8, 6)]],
    "B": [[(0, 0), (0, 10), (4, 10), (6, 8.5), (6, 6.5), (4, 5), (0, 5)], [(0, 0), (3.5, 0), (5.5, 1.3), (5.5, 3.7), (3.5, 5)]],
    "C": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 2), (0, 8), (1.5, 10), (4.5, 10), (6, 8.5)]],
    "D": [[(0, 0), (0, 10), (3, 10), (6, 7.5), (6, 2.5), (3, 0), (0, 0)]],
    "E": [[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (4.5, 5)]],
    "F": [[(6, 0), (0, 0), (0, 10)], [(0, 5), (4.5, 5)]],
    "G": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 2), (0, 8), (1.5, 10), (4.5, 10), (6, 8.5), (6, 5.5), (3.5, 5.5)]],
    "H": [[(0, 0), (0, 10)], [(6, 0), (6, 10)], [(0, 5), (6, 5)]],
    "L": [[(0, 0), (0, 10), (6, 10)]],
    "M": [[(0, 10), (0, 0), (3, 5), (6, 0), (6, 10)]],
    "O": [[(1.5, 0), (4.5, 0), (6, 2), (6, 8), (4.5, 10), (1.5, 10), (0, 8), (0, 2), (1.5, 0)]],
    "P": [[(0, 10), (0, 0), (4, 0), (6, 1.5), (6, 3.5), (4, 5), (0, 5)]],
    "R": [[(0, 10), (0, 0), (4, 0), (6, 1.5), (6, 3.5), (4, 5), (0, 5)], [(3, 5), (6, 10)]],
    "S": [[(6, 1), (4.5, 0), (1.5, 0), (0, 1.5), (0, 3.5), (6, 6.5), (6, 8.5), (4.5, 10), (1.5, 10), (0, 9)]],
    "T": [[(0, 0), (6, 0)], [(3, 0), (3, 10)]],
    "V": [[(0, 0), (3, 10), (6, 0)]],
    "W": [[(0, 0), (1.5, 10), (3, 4), (4.5, 10), (6, 0)]],
    "Z": [[(0, 0), (6, 0), (0, 10), (6, 10)]],
    "1": [[(1, 2), (3.5, 0), (3.5, 10)], [(1, 10), (6, 10)]],
    "2": [[(0, 2), (1.5, 0), (4.5, 0), (6, 2), (6, 3.5), (0, 10), (6, 10)]],
    "3": [[(0, 1), (1.5, 0), (4.5, 0), (6, 1.5), (6, 3.5), (4.5, 5), (2, 5)], [(4.5, 5), (6, 6.5), (6, 8.5), (4.5, 10), (1.5, 10), (0, 9)]],
    "4": [[(4.5, 10), (4.5, 0), (0, 7), (6, 7)]],
    "7": [[(0, 0), (6, 0), (2, 10)]],
    "0": [[(1.5, 0), (4.5, 0), (6, 2), (6, 8), (4.5, 10), (1.5, 10), (0, 8), (0, 2), (1.5, 0)]],
    "%": [[(6, 0), (0, 10)]],
    "!": [[(3, 0), (3, 6.5)]],
}


def word(text, cx, y, scale=1.0):
    """A word centred on cx, its top at y; strokes and dots."""
    width = (len(text) * 8 - 2) * scale
    left = cx - width / 2
    strokes, dots = [], []
    for i, letter in enumerate(text):
        x0 = left + i * 8 * scale
        for line in FONT[letter]:
            strokes.append([(x0 + px * scale, y + py * scale) for px, py in line])
        if letter == "!":
            dots.append((x0 + 3 * scale, y + 9.3 * scale, 1.2 * scale))
        if letter == "%":
            dots += [(x0 + 1 * scale, y + 1.5 * scale, 1.1 * scale), (x0 + 5 * scale, y + 8.5 * scale, 1.1 * scale)]
    return strokes, dots


def arrow(direction, cx=20, cy=31, length=8):
    """A small arrow pointing up, down, left or right."""
    dx, dy = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}[direction]
    tip = (cx + dx * length / 2, cy + dy * length / 2)
    tail = (cx - dx * length / 2, cy - dy * length / 2)
    side = (-dy, dx)
    head = [(tip[0] - dx * 3 + side[0] * 3, tip[1] - dy * 3 + side[1] * 3), tip,
            (tip[0] - dx * 3 - side[0] * 3, tip[1] - dy * 3 - side[1] * 3)]
    return [[tail, tip], head]


def labelled(text, direction=None, scale=1.0, frame=True):
    """A text code in a frame, with an arrow below for front (up) or rear (down)."""
    top = 9 if direction else 15
    strokes, dots = word(text, 20, top, scale)
    if frame:
        strokes.append([(7, 6), (33, 6), (33, 34), (7, 34), (7, 6)])
    if direction:
        strokes += arrow(direction, cy=27)
    return strokes, dots


def joystick(side, direction):
    strokes, dots = word(side, 12, 8)
    strokes += [[(26, 10), (26, 22)], [(20, 22), (32, 22), (32, 26), (20, 26), (20, 22)]]
    dots.append((26, 9, 3))
    strokes += arrow(direction, cx=20, cy=32, length=9)
    return strokes, dots


def drum(extra=()):
    strokes = [arc(20, 20, 10, 0, 360, 32)]
    for k in range(6):
        a = math.radians(k * 60)
        strokes.append([(20, 20), (20 + 10 * math.cos(a), 20 + 10 * math.sin(a))])
    return strokes + list(extra), []


def bunker(fill=0.0, open_lid=False, out_arrow=False):
    strokes = [[(9, 12), (31, 12), (26, 32), (14, 32), (9, 12)]]
    if open_lid:
        strokes.append([(9, 12), (16, 5)])
    else:
        strokes.append([(8, 10), (32, 10)])
    if fill > 0:
        y = 32 - 20 * fill
        for k in range(3):
            yy = y + k * 4
            if yy < 31:
                inset = (yy - 12) * 5 / 20
                strokes.append([(9 + inset + 1, yy), (31 - inset - 1, yy)])
    if out_arrow:
        strokes += arrow("down", cx=20, cy=35, length=6)
    return strokes, []


def filter_glyph(letter):
    strokes = [[(12, 7), (28, 7), (22, 18), (22, 28), (18, 31), (18, 18), (12, 7)]]
    more, dots = word(letter, 30, 22, 0.7)
    return strokes + more, dots


def thermometer(letter):
    strokes = [[(15, 7), (15, 24)], [(15, 11), (19, 11)], [(15, 16), (19, 16)]]
    more, dots = word(letter, 28, 12, 0.9)
    return strokes + more, dots + [(15, 27, 3.5)]


def gauge(letter):
    strokes = [arc(20, 24, 11, 180, 360), [(20, 24), (13, 17)], [(9, 24), (31, 24)]]
    more, dots = word(letter, 20, 27, 0.6)
    return strokes + more, dots + [(20, 24, 1.6)]


def level(letter):
    strokes = [[(10, 8), (10, 32), (30, 32), (30, 8)], [(12, 27), (28, 27)], [(12, 29.5), (28, 29.5)]]
    more, dots = word(letter, 20, 11, 0.9)
    return strokes + more, dots


def drop(cx, cy, r):
    return arc(cx, cy, r, -30, 210) + [(cx, cy - 2.4 * r), (cx + r * math.cos(math.radians(-30)), cy + r * math.sin(math.radians(-30)))]


def engine(extra=()):
    body = [[(10, 15), (14, 15), (14, 12), (24, 12), (24, 15), (28, 15), (28, 19), (31, 19),
             (31, 25), (28, 25), (28, 29), (14, 29), (10, 25), (10, 15)], [(6, 20), (10, 20)]]
    return body + list(extra), []


def padlock(closed):
    strokes = [[(12, 19), (28, 19), (28, 32), (12, 32), (12, 19)]]
    strokes.append(arc(20, 14, 6, 180, 360) + ([(26, 19)] if closed else [(26, 16)]))
    strokes.append([(14, 14), (14, 19)])
    return strokes, [(20, 25, 1.8)]


def glyphs():
    table = {}

    def add(name, colour, shape, bold=()):
        strokes, dots = shape
        table[name] = (colour, strokes, list(dots), list(bold))

    # Security system word.
    add("can6_0", STATE, ([arc(20, 13, 6, 0, 360, 24), [(20, 19), (20, 33)], [(20, 27), (24, 27)], [(20, 31), (24, 31)]],
                          [(20, 13, 2)]))
    body, _ = car()
    small = [[(p[0] * 0.7 + 6, p[1] * 0.7 + 11) for p in line] for line in body]
    add("can6_1", WARNING, (small + [arc(20, 10, 5, 200, 340), arc(20, 10, 9, 210, 330)], []))
    add("can6_3", STATE, ([arc(13, 20, 6, 0, 360, 24), [(19, 20), (33, 20)], [(28, 20), (28, 25)], [(32, 20), (32, 24)]],
                          []))
    add("can6_4", STATE, ([arc(12, 15, 5, 0, 360, 24), [(17, 15), (29, 15)], [(25, 15), (25, 19)]] + arrow("right", 20, 29, 16),
                          []))
    for name, parts in [("can6_6", ("rear_left", "rear_right")), ("can6_9", ("passenger", "rear_right"))]:
        body, _ = car()
        bold = []
        for part in parts:
            bold += car(part)[1]
        add(name, CAUTION, (body, []), bold=bold)
    add("can6_14", STATE, engine([[(31, 12), (34, 9)], [(34, 14), (37, 12)]]))
    flame = [[(20, 31), (14, 25), (16, 17), (19, 21), (20, 9), (25, 18), (27, 15), (28, 25), (20, 31)]]
    add("can6_15", CAUTION, (flame, []))
    # Security events.
    add("can6_16_1", STATE, padlock(True))
    add("can6_16_2", STATE, padlock(False))
    body, bold = car("boot")
    add("can6_16_3", CAUTION, ([[(p[0] * 0.8 + 4, p[1] * 0.8 + 2) for p in line] for line in body]
                               + [[(28, 30), (34, 30), (34, 38), (28, 38), (28, 30)]], [(31, 33, 1.2)]),
        bold=[[(p[0] * 0.8 + 4, p[1] * 0.8 + 2) for p in line] for line in bold])
    add("can6_16_4", STATE, ([[(20, 6), (31, 10), (30, 22), (20, 33), (10, 22), (9, 10), (20, 6)],
                              arc(20, 19, 5, -60, 240)] + arrow("right", 23, 14, 5), []))
    zs, _ = word("Z", 14, 18)
    zs2, _ = word("Z", 25, 9, 0.7)
    add("can6_16_7", STATE, (zs + zs2, []))

    # Alarm controllers word.
    octagon = [(20 + 14 * math.cos(math.radians(22.5 + 45 * k)), 20 + 14 * math.sin(math.radians(22.5 + 45 * k)))
               for k in range(9)]
    stop, dots = word("STOP", 20, 16, 0.8)
    add("can7_0", WARNING, (stop + [octagon], dots))
    mark, dots = word("!", 20, 15)
    add("can7_3", WARNING, (mark + [arc(20, 20, 8, 0, 360, 32), arc(20, 20, 13, 130, 230), arc(20, 20, 13, -50, 50)]
                            + word("P", 20, 3, 0.5)[0], dots))
    add("can7_4", WARNING, ([[(8, 13), (32, 13), (32, 31), (8, 31), (8, 13)], [(12, 13), (12, 10), (16, 10), (16, 13)],
                             [(24, 13), (24, 10), (28, 10), (28, 13)], [(11, 21), (16, 21)], [(24, 21), (29, 21)],
                             [(26.5, 18.5), (26.5, 23.5)]], []))
    add("can7_10", CAUTION, ([arc(20, 21, 12, 120, 420), [(10, 31), (30, 31)]] + word("!", 20, 15)[0],
                             word("!", 20, 15)[1]))
    add("can7_11", CAUTION, ([arc(20, 20, 8, 0, 360, 32), arc(20, 20, 13, 130, 230), arc(20, 20, 13, -50, 50),
                              [(13, 7), (15, 10)], [(27, 7), (25, 10)], [(13, 33), (15, 30)], [(27, 33), (25, 30)]], []))
    add("can7_14", CAUTION, ([[(10, 33), (10, 9), (22, 9), (22, 33)], [(8, 33), (24, 33)], [(12, 12), (20, 12), (20, 18),
                              (12, 18), (12, 12)], [(22, 16), (27, 16), (27, 28), (30, 28), (30, 12), (27, 9)]], []))
    add("can7_15", CAUTION, ([[(11, 29), (24, 16)], arc(27, 13, 5, 100, 350)], [(10, 30, 2.5)]))
    add("can7_18", CAUTION, labelled("FAP", scale=0.9))
    add("can7_19", STATE, gauge("E"))
    add("can7_24", LIGHTS, labelled("GO", "right"))
    add("can7_25", LIGHTS, ([arc(20, 22, 12, 150, 390), [(20, 22), (28, 14)]] + word("C", 20, 27, 0.6)[0], [(20, 22, 2)]))
    add("can7_26", STATE, labelled("RA"))
    add("can7_27", STATE, labelled("RM"))
    flake = []
    for k in range(3):
        a = math.radians(90 + 60 * k)
        flake.append([(20 + 13 * math.cos(a), 20 + 13 * math.sin(a)), (20 - 13 * math.cos(a), 20 - 13 * math.sin(a))])
    add("can7_28", (0, 110, 200), (flake, []))

    # Agricultural machinery word.
    add("can17_0", MACHINE, drum())
    add("can17_1", MACHINE, ([[(8, 32), (8, 20), (26, 10), (32, 10)], [(12, 32), (12, 22), (28, 13), (32, 13)]], []))
    add("can17_8", WARNING, drum(word("!", 20, 29, 0.6)[0]))
    add("can17_9", MACHINE, bunker(open_lid=True))
    add("can17_10", MACHINE, bunker(fill=1.0))
    add("can17_11", MACHINE, bunker(fill=0.7))
    for name, letter in [("can17_12", "H"), ("can17_15", "B"), ("can17_16", "E"), ("can17_17", "F"), ("can17_18", "A")]:
        add(name, CAUTION, filter_glyph(letter))
    add("can17_13", WARNING, gauge("H"))
    add("can17_14", WARNING, level("H"))
    add("can17_19", WARNING, thermometer("D"))
    add("can17_20", WARNING, thermometer("C"))
    add("can17_21", WARNING, ([[(6, 24), (12, 20), (26, 20), (33, 15)], [(12, 20), (12, 29), (28, 29), (28, 20)]]
                              + word("!", 20, 8, 0.8)[0], [(34, 24, 1.8)] + word("!", 20, 8, 0.8)[1]))
    add("can17_22", WARNING, level("C"))
    add("can17_23", CAUTION, labelled("OV"))
    add("can17_24", MACHINE, ([[(6, 20), (34, 20)]] + [arc(10 + 6 * k, 20, 4, 270, 450) for k in range(4)], []))
    strokes, dots = person(True)
    add("can17_25", WARNING, (strokes[:-1] + word("!", 31, 8, 0.8)[0], dots + word("!", 31, 8, 0.8)[1]))
    add("can17_26", CAUTION, labelled("ST"))
    add("can17_27", CAUTION, ([drop(20, 22, 8)], []))
    fan = [arc(20, 20, 3, 0, 360, 16)]
    for k in range(4):
        a = math.radians(90 * k)
        fan.append(arc(20 + 7 * math.cos(a), 20 + 7 * math.sin(a), 5, 90 * k + 90, 90 * k + 270))
    add("can17_28", MACHINE, (fan, []))
    add("can17_29", MACHINE, drum([arc(20, 20, 14, 200, 330), [(31, 12), (33, 8)]]))
    add("can17_33", CAUTION, ([[(9, 10), (9, 32), (31, 32), (31, 10)], drop(20, 22, 5), [(12, 29), (28, 29)]], []))
    add("can17_35", MACHINE, engine([[(31, 12), (34, 9)]]))
    for direction_name, direction in [("36", "right"), ("37", "left"), ("38", "up"), ("39", "down")]:
        add("can17_" + direction_name, STATE, joystick("R", direction))
    for direction_name, direction in [("56", "right"), ("57", "left"), ("58", "up"), ("59", "down")]:
        add("can17_" + direction_name, STATE, joystick("L", direction))
    add("can17_40", MACHINE, ([[(10, 12), (30, 12)], [(20, 6), (20, 12)]] + [[(12 + 4 * k, 12), (11 + 4 * k, 30)]
                                                                             for k in range(5)], []))
    add("can17_41", (0, 110, 200), ([drop(13, 22, 5), drop(27, 22, 5), drop(20, 30, 4)], []))
    add("can17_42", MACHINE, labelled("VAC", scale=0.8))
    add("can17_43", MACHINE, bunker(fill=0.4, out_arrow=True))
    add("can17_44", (0, 110, 200), labelled("HP"))
    spray = [(11 + 5 * (k % 4) + (k // 4) % 2 * 2, 12 + 5 * (k // 4), 1.3) for k in range(16)]
    add("can17_45", MACHINE, ([[(8, 8), (32, 8)]], spray))
    add("can17_46", CAUTION, ([[(9, 10), (9, 32), (31, 32), (31, 10)], [(12, 29), (28, 29)]],
                              [(14, 26, 1.2), (20, 26, 1.2), (26, 26, 1.2)]))
    for bit, text, direction in [(2, "H1", "up"), (48, "H2", "up"), (49, "H3", "up"), (50, "H4", "up"),
                                 (34, "H1", "down"), (51, "H2", "down"), (52, "H3", "down"), (53, "H4", "down"),
                                 (54, "3P", "up"), (55, "3P", "down"), (3, "PTO", "down"), (60, "PTO", "up")]:
        add("can17_%d" % bit, MACHINE, labelled(text, direction, scale=0.9 if len(text) > 2 else 1.0))
    add("can17_61", MACHINE, ([arc(20, 20, 10, 0, 360, 32), [(16, 13), (16, 27)], [(16, 13), (22, 13), (24, 16),
                                                                                   (22, 19), (16, 19)]], []))
    strokes, dots = lamp(False)
    add("can17_62", CAUTION, ([[(13, 30), (13, 18), (27, 18), (27, 30)], [(10, 30), (30, 30)], arc(20, 18, 7, 180, 360),
                               [(7, 10), (11, 13)], [(33, 10), (29, 13)], [(20, 4), (20, 8)]], []))
    return table


# The labels of the CAN log flags window: S flags and events, P, WA.
LOG_LABELS = (["can6_%d" % b for b in list(range(0, 7)) + list(range(8, 16))]
              + ["can6_16_%d" % c for c in (1, 2, 3, 4, 7)]
              + ["can7_%d" % b for b in list(range(0, 6)) + list(range(8, 23)) + list(range(24, 29)) + [30, 31]]
              + ["can17_%d" % b for b in list(range(0, 4)) + list(range(8, 30)) + list(range(33, 47))
                 + list(range(48, 63))])


def main():
    drawn_elsewhere = set(base_glyphs())
    table = glyphs()
    missing = [name for name in LOG_LABELS if name not in drawn_elsewhere and name not in table]
    if missing or len(LOG_LABELS) != 103:
        raise SystemExit("labels without a glyph: %s" % ", ".join(missing))
    os.makedirs(OUT_DIR, exist_ok=True)
    entries = []
    for name in sorted(n for n in LOG_LABELS if n not in drawn_elsewhere):
        for state, lit in (("on", True), ("off", False)):
            file_name = "%s_%s.png" % (name, state)
            with open(os.path.join(OUT_DIR, file_name), "wb") as out:
                out.write(png(SIZE, SIZE, painter(table[name], lit)))
            entries.append(file_name)
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for file_name in entries:
            qrc.write('    <file alias="pict/can_log_pict/%s">pict/canscan/%s</file>\n' % (file_name, file_name))
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
