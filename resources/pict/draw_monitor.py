#!/usr/bin/python3
"""Draws the pictures of the live status displays (the status bar's icons,
the GSM level) and writes resources/monitor.qrc.

The glyphs follow draw_icons.py (24 x 24 grid, round strokes, dark ink);
states are told apart by a coloured part: green for normal, yellow and blue
for a growing queue, red for an error, grey for what is not set. The files
land in pict/monitor/ and are named in the resources as pict/svg/<name>.svg,
beside the frame's pictures. Run it after changing a glyph; the SVG files
and the .qrc are committed.
"""

import os

from draw_icons import DARK, GREEN, icon

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "monitor")
QRC = os.path.join(HERE, "..", "monitor.qrc")

RED = "#e03c31"
YELLOW = "#f2b705"
BLUE = "#2f6fd6"
GREY = "#9da5b2"


def dot(colour, cx=18.5, cy=18.5, r=3.5):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="#ffffff" stroke-width="1"/>' % (cx, cy, r, colour)


def cross(cx=18.5, cy=18.5):
    return dot(RED, cx, cy) + ('<path d="M%s %s L%s %s M%s %s L%s %s" stroke="#ffffff" stroke-width="1.2"/>'
                               % (cx - 1.6, cy - 1.6, cx + 1.6, cy + 1.6, cx + 1.6, cy - 1.6, cx - 1.6, cy + 1.6))


# A plug, and the supply state beside it.
PLUG = '<path d="M8 3 V7 M14 3 V7"/><path d="M5.5 7 H16.5 V11 A5.5 5.5 0 0 1 5.5 11 Z"/><path d="M11 16.5 V21"/>'
# A battery lying down with a level of 0 to 4 bars.
def battery(bars, colour):
    body = '<rect x="2.5" y="7" width="17" height="10" rx="1.5"/><path d="M21.5 10.5 V13.5"/>'
    for i in range(bars):
        body += '<rect x="%s" y="9" width="2.6" height="6" fill="%s" stroke="none"/>' % (4.5 + i * 3.6, colour)
    return body
# A SIM card with its number.
def sim(number):
    digit = ('<path d="M12 11 V17"/>' if number == 1 else '<ellipse cx="12" cy="14" rx="2" ry="3"/>')
    return '<path d="M6 3 H14.5 L18.5 7 V21 H6 Z"/>' + digit
# A mast and the network: home (a house) or guest (an arrow away).
MAST = '<path d="M7 21 L10 6 L13 21 M8 15 H12"/><path d="M5 5 A6 6 0 0 1 5 1.5" transform="translate(0 2)"/>'
HOUSE = '<path d="M14 14 L18 10.5 L22 14 V20 H14 Z"/>'
AWAY = '<path d="M14.5 15 H21.5 M18.5 12 L21.5 15 L18.5 18"/>'
# A server cabinet.
SERVER = '<rect x="3.5" y="3" width="13" height="7" rx="1"/><rect x="3.5" y="12" width="13" height="7" rx="1"/><path d="M6.5 6.5 H9 M6.5 15.5 H9"/>'
def server(mark):
    letters = {"main": "M12 5 V8", "alt": "M11 5 V8 M13 5 V8", "third": "M10.5 5 V8 M12.5 5 V8 M14.5 5 V8"}
    return SERVER + '<path d="%s"/>' % letters[mark]
# A gear for the configuration server, a cloud arrow for updates.
CONFIG = SERVER + '<circle cx="18" cy="18" r="3.2"/>'
UPDATE = '<path d="M6 17 A4 4 0 0 1 6.5 9 A5.5 5.5 0 0 1 17 8 A4 4 0 0 1 18 17"/><path d="M12 12 V21 M9 18 L12 21 L15 18"/>'
# A satellite and jamming waves.
SATELLITE = '<path d="M9 9 L13 13 M6.5 6.5 L9.5 3.5 L12 6 L9 9 Z M13 13 L16 10 L18.5 12.5 L15.5 15.5 Z"/><path d="M4 20 A5 5 0 0 1 9 15"/>'
# A box with a lid for the tamper switch.
def tamper(open_lid):
    lid = '<path d="M4 9 L16 4"/>' if open_lid else '<path d="M4 9 H20"/>'
    return '<rect x="4" y="9" width="16" height="11" rx="1"/>' + lid
# A route: a path between two points.
ROUTE = '<circle cx="6" cy="18" r="2.2"/><circle cx="18" cy="6" r="2.2"/><path d="M8 17 C14 15 10 9 16 7"/>'
# GSM bars: how many of four are drawn solid.
def bars(solid, dead=False):
    body = ""
    for i in range(4):
        x = 4 + i * 4.5
        h = 4 + i * 4
        fill = DARK if i < solid else "none"
        body += '<rect x="%s" y="%s" width="3" height="%s" fill="%s"/>' % (x, 20 - h, h, fill)
    if dead:
        body += '<path d="M3 4 L21 20" stroke="%s"/>' % RED
    return body


PICTURES = {
    "power_norma": PLUG + dot(GREEN),
    "power_low": PLUG + dot(YELLOW) + '<path d="M18.5 17 V20" stroke="#ffffff" stroke-width="1"/>',
    "power_high": PLUG + dot(RED) + '<path d="M18.5 17 V20" stroke="#ffffff" stroke-width="1"/>',
    "battery_empty": battery(0, RED) + '<path d="M11 9.5 V14.5" stroke="%s"/>' % RED,
    "battery_low": battery(1, RED),
    "battery_weak": battery(2, YELLOW),
    "battery_normal": battery(3, GREEN),
    "battery_full": battery(4, GREEN),
    "sim0": sim(0),
    "sim1": sim(1),
    "network_home": MAST + HOUSE,
    "network_guest": MAST + AWAY,
    "server_update": UPDATE + dot(GREEN, 19.5, 5.5, 3),
    "server_update_noactive": UPDATE.replace('<path', '<path stroke="%s"' % GREY, 1) + dot(GREY, 19.5, 5.5, 3),
    "jam_sat_on": SATELLITE + cross(),
    "jam_sat_off": SATELLITE + dot(GREEN),
    "tamper_on": tamper(True) + cross(),
    "tamper_off": tamper(False) + dot(GREEN),
    "server_config": CONFIG,
    "server_config_active": CONFIG + dot(GREEN, 18, 18, 2.2),
    "server_config_noactive": CONFIG + dot(GREY, 18, 18, 2.2),
    "route valid": ROUTE + dot(GREEN),
    "route static": ROUTE + dot(YELLOW),
    "route no valid": ROUTE + cross(),
    "network_dead": bars(0, dead=True),
    "network_0": bars(0),
    "network_1": bars(1),
    "network_2": bars(2),
    "network_3": bars(3),
    "network": bars(4),
}
for mark in ["main", "alt", "third"]:
    PICTURES["server_%s_green" % mark] = server(mark) + dot(GREEN)
    PICTURES["server_%s_yellow" % mark] = server(mark) + dot(YELLOW)
    PICTURES["server_%s_blue" % mark] = server(mark) + dot(BLUE)
    PICTURES["server_%s_error" % mark] = server(mark) + cross()
    PICTURES["server_%s_noactive" % mark] = server(mark) + dot(GREY)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    names = sorted(PICTURES)
    for name in names:
        with open(os.path.join(OUT_DIR, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(icon(PICTURES[name], DARK))
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for name in names:
            qrc.write('    <file alias="pict/svg/%s.svg">pict/monitor/%s.svg</file>\n' % (name, name))
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
