#!/usr/bin/python3
"""Draws the pictures of the main window frame and writes resources/form.qrc.

The language flags are small PNG pictures (the language list names .png
files); they are drawn here too, with four-by-four supersampling.

Every glyph is drawn once on a 24 x 24 grid with round strokes and written
in the colour variants its resource names ask for: the plain and "_dark"
names in the dark ink of the light panels, "_light" (and "_lite") names in
white for the highlighted rows and hovered buttons. Run it after changing a
glyph; the SVG files and the .qrc are committed.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "svg")
QRC = os.path.join(HERE, "..", "form.qrc")

DARK = "#1b2228"
LIGHT = "#ffffff"
ACCENT = "#3d6c8a"
GREEN = "#2fa84f"


def gear(cx, cy, outer, inner, teeth):
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4) - math.pi / (teeth * 4)
        radius = outer if i % 4 in (1, 2) else inner
        points.append("%.2f %.2f" % (cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return "M" + " L".join(points) + " Z"


BT = "M7 7.5 L16.5 16.5 L11.75 21 V3 L16.5 7.5 L7 16.5"
GLYPHS = {
    "information": '<circle cx="12" cy="12" r="9"/><path d="M12 11 V17"/><circle cx="12" cy="7.6" r="1.2" fill="{c}" stroke="none"/>',
    "gnss_monitor": '<rect x="3" y="4" width="18" height="12.5" rx="1.5"/><path d="M12 16.5 V20 M8 20 H16"/>'
                    '<circle cx="12" cy="10.2" r="3.2"/><path d="M12 5.8 V7 M12 13.4 V14.6 M7.6 10.2 H8.8 M15.2 10.2 H16.4"/>',
    "history": '<path d="M4.6 9 A8 8 0 1 1 4 13"/><path d="M2.6 6.4 L4.6 9.2 L7.6 7.6"/><path d="M12 7.5 V12 L15 14"/>',
    "satellite": '<g transform="rotate(-45 12 12)"><rect x="9" y="7.5" width="6" height="9" rx="1"/>'
                 '<rect x="1" y="9" width="6" height="6"/><rect x="17" y="9" width="6" height="6"/>'
                 '<path d="M4 9 V15 M20 9 V15 M7 12 H9 M15 12 H17 M12 16.5 V19.5"/>'
                 '<path d="M9.2 21.5 Q12 19.8 14.8 21.5"/></g>',
    "alternative_navigation": '<circle cx="12" cy="12" r="9"/><path d="M12 5.5 L14.3 12 L12 18.5 L9.7 12 Z"/>'
                              '<path d="M12 5.5 L14.3 12 H9.7 Z" fill="{c}"/>',
    "connectors": '<rect x="6.5" y="8.5" width="11" height="8" rx="1.5"/><path d="M9.5 8.5 V4 M14.5 8.5 V4 M12 16.5 V21"/>',
    "sim": '<path d="M7 3 H14.5 L19 7.5 V21 H7 Z"/><rect x="9.5" y="11" width="7" height="7" rx="1"/><path d="M13 11 V18 M9.5 14.5 H16.5"/>',
    "server": '<rect x="4" y="4" width="16" height="7" rx="1.5"/><rect x="4" y="13" width="16" height="7" rx="1.5"/>'
              '<circle cx="7.5" cy="7.5" r="1" fill="{c}" stroke="none"/><circle cx="7.5" cy="16.5" r="1" fill="{c}" stroke="none"/>'
              '<path d="M11 7.5 H16.5 M11 16.5 H16.5"/>',
    "interface": '<path d="M3 8 H21 L19 16 H5 Z"/>' + "".join(
        '<circle cx="%.1f" cy="%.1f" r="0.9" fill="{c}" stroke="none"/>' % (x, y)
        for x, y in [(7, 10.6), (9.5, 10.6), (12, 10.6), (14.5, 10.6), (17, 10.6),
                     (8.3, 13.4), (10.8, 13.4), (13.2, 13.4), (15.7, 13.4)]),
    "dut": '<path d="M12 3 C12 3 5.5 10.5 5.5 14.5 A6.5 6.5 0 0 0 18.5 14.5 C18.5 10.5 12 3 12 3 Z"/>'
           '<path d="M7.5 15 H16.5"/><path d="M8 17.5 A5 5 0 0 0 16 17.5" stroke-width="1.2"/>',
    "ble_scaner": '<path d="M4.5 7.5 L13 15.5 L8.75 19.5 V4.5 L13 8.5 L4.5 16.5"/>'
                  '<path d="M16.2 9 Q18.2 12 16.2 15"/><path d="M19 6.5 Q22.8 12 19 17.5"/>',
    "ble_fls": '<path d="M2.5 8.2 L9.5 14.6 L6 17.8 V5.4 L9.5 8.6 L2.5 15"/>'
               '<path d="M17 8 C17 8 12.5 13 12.5 15.8 A4.5 4.5 0 0 0 21.5 15.8 C21.5 13 17 8 17 8 Z"/>',
    "flsFilter": '<path d="M3.5 4 H20.5 L14 12 V19 L10 21 V12 Z"/>',
    "tarirovka": '<rect x="5" y="3" width="14" height="18" rx="2"/><path d="M5 7.5 H9 M5 11.5 H11 M5 15.5 H9"/>'
                 '<path d="M13 13.5 Q14.5 12.3 16 13.5 T19 13.5" stroke-width="1.2"/>',
    "iq_freeze": '<path d="M12 3 V21 M4.2 7.5 L19.8 16.5 M4.2 16.5 L19.8 7.5"/>'
                 '<path d="M9.5 4.5 L12 6.5 L14.5 4.5 M9.5 19.5 L12 17.5 L14.5 19.5"/>'
                 '<path d="M4.3 10.3 L7.3 9.2 L6.8 6.1 M19.7 13.7 L16.7 14.8 L17.2 17.9"/>'
                 '<path d="M6.8 17.9 L7.3 14.8 L4.3 13.7 M17.2 6.1 L16.7 9.2 L19.7 10.3"/>',
    "can_base": '<ellipse cx="12" cy="6" rx="7" ry="3"/><path d="M5 6 V18 A7 3 0 0 0 19 18 V6"/><path d="M5 12 A7 3 0 0 0 19 12"/>',
    "can_filter": '<path d="M3 3.5 H21 M3 6.5 H21"/><path d="M6 10 H18 L13.5 15 V20 L10.5 21.5 V15 Z"/>',
    "can_pusher": '<path d="M3 17.5 H21 M3 20.5 H21"/><path d="M12 14 V3.5 M8 7.5 L12 3.5 L16 7.5"/>',
    "can_scaner": '<circle cx="10.5" cy="10.5" r="6.5"/><path d="M15.3 15.3 L20.5 20.5"/>'
                  '<path d="M6.5 11.5 H8.5 V8.5 H12 V12.5 H14.5" stroke-width="1.3"/>',
    "rfid": '<rect x="3" y="7" width="11" height="11" rx="1.5"/><path d="M6 15 H11"/>'
            '<path d="M16.5 9.5 Q18.5 12.5 16.5 15.5"/><path d="M19.3 7 Q23.3 12.5 19.3 18"/>',
    "bleIdBeacon": '<rect x="3" y="5" width="18" height="14" rx="2"/><circle cx="8.5" cy="10.5" r="2"/>'
                   '<path d="M5.5 16 Q8.5 12.8 11.5 16"/><path d="M14 9.5 H18 M14 12.5 H18 M14 15.5 H16.5"/>',
    "modbus": '<rect x="9" y="3" width="6" height="5" rx="1"/><rect x="2" y="16" width="5" height="5" rx="1"/>'
              '<rect x="9.5" y="16" width="5" height="5" rx="1"/><rect x="17" y="16" width="5" height="5" rx="1"/>'
              '<path d="M12 8 V16 M4.5 16 V12 H19.5 V16"/>',
    "tacho": '<path d="M4.2 17.5 A9 9 0 1 1 19.8 17.5"/><path d="M12 14.5 L16 9"/>'
             '<circle cx="12" cy="14.5" r="1.4" fill="{c}" stroke="none"/><path d="M6.5 12.5 H7.8 M12 6.5 V7.8 M16.2 12.5 H17.5"/>',
    "fotocam": '<path d="M3 8 H7 L9 5 H15 L17 8 H21 V19 H3 Z"/><circle cx="12" cy="13" r="3.5"/>',
    "voice": '<path d="M6.5 3.5 H9.5 L11 7.8 L8.8 9.3 C9.8 11.6 12.4 14.2 14.7 15.2 L16.2 13 L20.5 14.5 V17.5 '
             'C20.5 19.2 19.2 20.5 17.5 20.5 C10 20 4 14 3.5 6.5 C3.5 4.8 4.8 3.5 6.5 3.5 Z"/>',
    "phonebook": '<rect x="5" y="3" width="14" height="18" rx="1.5"/><path d="M8.5 3 V21"/>'
                 '<circle cx="13.8" cy="9.5" r="2"/><path d="M10.8 16 Q13.8 12.6 16.8 16"/>',
    "script": '<path d="M6 3 H14 L19 8 V21 H6 Z"/><path d="M14 3 V8 H19"/>'
              '<path d="M10.5 11.5 L8.5 14.5 L10.5 17.5 M14.5 11.5 L16.5 14.5 L14.5 17.5"/>',
    "ecodrive": '<path d="M5 19.5 C4.5 10.5 10 4.5 20 4 C20 14 14.5 19.5 5 19.5 Z"/><path d="M5 19.5 L14.5 10"/>',
    "geofence": '<path d="M3 8 L9 4 L20 6.5 L21 17 L10 20.5 L3.5 16 Z" stroke-dasharray="2.4 2"/>'
                '<path d="M12 16 C12 16 8.5 12.6 8.5 10.6 A3.5 3.5 0 0 1 15.5 10.6 C15.5 12.6 12 16 12 16 Z"/>'
                '<circle cx="12" cy="10.6" r="1" fill="{c}" stroke="none"/>',
    "wifi": '<path d="M2.5 9 A14 14 0 0 1 21.5 9"/><path d="M5.5 12.5 A9.5 9.5 0 0 1 18.5 12.5"/>'
            '<path d="M8.5 16 A5 5 0 0 1 15.5 16"/><circle cx="12" cy="19.3" r="1.3" fill="{c}" stroke="none"/>',
    "services": '<path d="M7 18.5 H17.5 A4 4 0 0 0 17.5 10.5 A5.5 5.5 0 0 0 6.8 10 A4.3 4.3 0 0 0 7 18.5 Z"/>',
    "settings": '<path d="%s"/><circle cx="12" cy="12" r="3"/>' % gear(12, 12, 9.3, 6.8, 8),
    "console": '<rect x="3" y="4" width="18" height="16" rx="2"/><path d="M7 9 L10 12 L7 15 M12 15.5 H17"/>',
    "service": '<path d="M14.2 5.2 A4.6 4.6 0 0 1 19.6 3.6 L16.6 6.6 L17.4 8.6 L19.4 9.4 L22.4 6.4 '
               'A4.6 4.6 0 0 1 17 12.2 L8.2 21 A2.1 2.1 0 0 1 5 17.8 L13.8 9 A4.6 4.6 0 0 1 14.2 5.2 Z"/>',
    "filesistem": '<path d="M3 6 A1 1 0 0 1 4 5 H9.5 L11.5 7 H20 A1 1 0 0 1 21 8 V18 A1 1 0 0 1 20 19 H4 A1 1 0 0 1 3 18 Z"/>',
    "open": '<path d="M3.5 19 V5 H9 L11 7 H18 V10"/><path d="M3.5 19 L6.8 11 H21.5 L18.2 19 Z"/>',
    "save": '<path d="M4 4 H16.5 L20 7.5 V20 H4 Z"/><path d="M7.5 4 V8.5 H14.5 V4"/><rect x="7" y="13" width="10" height="7"/>',
    "terminal_read": '<rect x="3" y="7" width="10" height="14" rx="2"/><path d="M10 7 V3"/><path d="M6 11 H10"/>'
                     '<path d="M18 8 V19.5 M15 16.5 L18 19.5 L21 16.5"/>',
    "terminal_write": '<rect x="3" y="7" width="10" height="14" rx="2"/><path d="M10 7 V3"/><path d="M6 11 H10"/>'
                      '<path d="M18 19.5 V8 M15 11 L18 8 L21 11"/>',
    "refresh": '<path d="M4 12 A8 8 0 0 1 17.66 6.34"/><path d="M18 2.6 L17.66 6.34 L13.9 6"/>'
               '<path d="M20 12 A8 8 0 0 1 6.34 17.66"/><path d="M6 21.4 L6.34 17.66 L10.1 18"/>',
    "help": '<circle cx="12" cy="12" r="9"/><path d="M9.4 9.6 A2.6 2.6 0 1 1 13.2 11.9 C12.4 12.3 12 12.8 12 13.8 V14.3"/>'
            '<circle cx="12" cy="17" r="1.1" fill="{c}" stroke="none"/>',
    "updates": '<path d="M12 3.5 V15 M7.5 10.5 L12 15 L16.5 10.5"/><path d="M4 15 V20 H20 V15"/>',
    "calculator": '<rect x="5" y="2.5" width="14" height="19" rx="2"/><rect x="8" y="5.5" width="8" height="4" rx="0.5"/>' + "".join(
        '<circle cx="%.1f" cy="%.1f" r="1" fill="{c}" stroke="none"/>' % (x, y)
        for y in (13, 15.9, 18.7) for x in (8.6, 12, 15.4)),
    "remoteconfig": '<circle cx="12" cy="12" r="9"/><ellipse cx="12" cy="12" rx="4" ry="9"/><path d="M3 12 H21 M4.5 7.5 H19.5 M4.5 16.5 H19.5"/>',
    "bluetooth": '<path d="%s"/>' % BT,
    "bluetooth_connected": '<path d="%s"/><circle cx="4" cy="12" r="1.3" fill="{c}" stroke="none"/>'
                           '<circle cx="20" cy="12" r="1.3" fill="{c}" stroke="none"/>' % BT,
    "script_editor": '<path d="M11 21 H5 V3 H13 L17 7 V10"/><path d="M13 3 V7 H17"/>'
                     '<path d="M19.5 12.5 L21.5 14.5 L14.5 21.5 H12.5 V19.5 Z"/>',
    "restart": '<path d="M7.5 6.2 A7.8 7.8 0 1 0 16.5 6.2"/><path d="M12 3 V12"/>',
    "clean_memory": '<path d="M4 7 H20 M9 7 V4 H15 V7 M6 7 L7 21 H17 L18 7"/><path d="M10 11 V17 M14 11 V17"/>',
    "update_firmware": '<rect x="6" y="6" width="12" height="12" rx="1.5"/>'
                       '<path d="M9 3 V6 M12 3 V6 M15 3 V6 M9 18 V21 M12 18 V21 M15 18 V21 M3 9 H6 M3 12 H6 M3 15 H6 M18 9 H21 M18 12 H21 M18 15 H21"/>'
                       '<path d="M12 15.2 V9 M9.6 11.3 L12 9 L14.4 11.3"/>',
    "extra_send": '<path d="M21 3 L3 10.5 L10 13.8 L13.5 21 Z"/><path d="M21 3 L10 13.8"/>',
    "close": '<path d="M7 7 L17 17 M17 7 L7 17"/>',
    "uncollapse": '<path d="M6.5 16.5 H17.5"/>',
}

# name -> (glyph, colour); the frame asks for these resource names.
VARIANTS = {}
for glyph in ["information", "gnss_monitor", "history", "satellite", "alternative_navigation", "connectors",
              "sim", "server", "interface", "dut", "ble_scaner", "ble_fls", "flsFilter", "iq_freeze", "can_filter",
              "can_pusher", "can_scaner", "rfid", "bleIdBeacon", "modbus", "tacho", "fotocam", "voice",
              "phonebook", "script", "ecodrive", "geofence", "wifi", "services", "settings", "console", "service",
              "filesistem", "open", "save", "terminal_read", "terminal_write", "refresh", "help", "updates",
              "calculator", "remoteconfig", "bluetooth", "bluetooth_connected", "script_editor"]:
    VARIANTS[glyph] = (glyph, DARK)
    VARIANTS[glyph + "_light"] = (glyph, LIGHT)
VARIANTS["tarirovka"] = ("tarirovka", DARK)
VARIANTS["can_base"] = ("can_base", DARK)
VARIANTS["can_base_lite"] = ("can_base", LIGHT)
VARIANTS["open_dark"] = ("open", DARK)
VARIANTS["save_dark"] = ("save", DARK)
VARIANTS["remoteconfig_connected"] = ("remoteconfig", GREEN)
for glyph in ["restart", "clean_memory", "update_firmware", "extra_send"]:
    VARIANTS[glyph + "_dark"] = (glyph, DARK)
    VARIANTS[glyph + "_light"] = (glyph, LIGHT)
VARIANTS["close"] = ("close", DARK)
VARIANTS["uncollapse"] = ("uncollapse", DARK)


def icon(body, colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" '
            'stroke="%s" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round">%s</svg>\n'
            % (colour, body.replace("{c}", colour)))


def check_box(fill, stroke, mark=None):
    body = '<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="%s" stroke="%s" stroke-width="1.2"/>' % (fill, stroke)
    if mark:
        body += ('<path d="M4.4 8.3 L7 10.9 L11.8 5.6" fill="none" stroke="%s" stroke-width="1.8" '
                 'stroke-linecap="round" stroke-linejoin="round"/>' % mark)
    return '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">%s</svg>\n' % body


EDITED = "#ff5400"
OTHERS = {
    "chekbox_light": check_box("#ffffff", "#9da5b2"),
    "chekbox_light_check": check_box(ACCENT, ACCENT, "#ffffff"),
    "chekbox_light_noactive": check_box("#d5dbe4", "#b3b9c3"),
    "chekbox_light_edit": check_box("#ffa980", EDITED),
    "chekbox_light_check_edit": check_box(EDITED, EDITED, "#ffffff"),
    "drop_arrow": '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">'
                  '<path d="M1.5 3.2 L5 6.8 L8.5 3.2" fill="none" stroke="%s" stroke-width="1.6" '
                  'stroke-linecap="round" stroke-linejoin="round"/></svg>\n' % DARK,
}
# State pictures of the state line: grey, green, yellow, red.
for name, colour in [("gray", "#9da5b2"), ("green", GREEN), ("yellow", "#f2b705"), ("red", "#e03c31")]:
    OTHERS[name] = ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="8" viewBox="0 0 24 8">'
                    '<rect x="0.5" y="0.5" width="23" height="7" rx="3.5" fill="%s" stroke="#1b2228" '
                    'stroke-opacity="0.25"/></svg>\n' % colour)

# Round markers: wizard steps (current black, others grey) and ok/error results.
for name, colour in [("black", "#1b2228"), ("grey", "#9da5b2"), ("green", GREEN), ("red", "#e03c31")]:
    OTHERS[name + "_booble"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
                                '<circle cx="8" cy="8" r="6" fill="%s"/></svg>\n' % colour)

# Lettering "ORVIK" drawn as strokes, so it needs no font; "7XX" beside it.
LETTERS = ('<ellipse cx="24" cy="20" rx="7" ry="8"/>'
           '<path d="M37 28 V12 H43 A4.2 4.2 0 0 1 43 20.4 H37 M42.5 20.4 L47.5 28"/>'
           '<path d="M52 12 L58 28 L64 12"/>'
           '<path d="M70 12 V28"/>'
           '<path d="M77 12 V28 M88 12 L77 21.5 M80.6 18.4 L88.5 28"/>')
SMALL = ('<path d="M97 20.5 H103.5 L99.5 28"/>'
         '<path d="M106 20.5 L111.5 28 M111.5 20.5 L106 28"/>'
         '<path d="M114 20.5 L119.5 28 M119.5 20.5 L114 28"/>')
OTHERS["logo_text"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="40" viewBox="0 0 200 40" fill="none" '
                       'stroke-linecap="round" stroke-linejoin="round">'
                       '<g stroke="#ffffff" stroke-width="3">%s</g><g stroke="#7fb2d4" stroke-width="2">%s</g>'
                       '</svg>\n' % (LETTERS, SMALL))
OTHERS["logo_lable"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="40" viewBox="0 0 48 40" fill="none">'
                        '<circle cx="24" cy="20" r="11" stroke="#ffffff" stroke-width="3.2"/>'
                        '<path d="M24 13.5 C24 13.5 19.8 17.9 19.8 20.6 A4.2 4.2 0 0 0 28.2 20.6 C28.2 17.9 24 13.5 24 13.5 Z" fill="#ffffff"/>'
                        '</svg>\n')


def png(width, height, colour_at):
    """Encodes an RGBA PNG; colour_at(x, y) gives (r, g, b) at a point of the picture."""
    rows = []
    samples = [(i + 0.5) / 4 for i in range(4)]
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            total = [0, 0, 0]
            for sy in samples:
                for sx in samples:
                    colour = colour_at(x + sx, y + sy)
                    for i in range(3):
                        total[i] += colour[i]
            edge = x in (0, width - 1) or y in (0, height - 1)
            pixel = [round(t / 16 * (0.8 if edge else 1.0)) for t in total]
            row += bytes(pixel + [255])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


FLAG_W, FLAG_H = 48, 32
WHITE, RED_RU, BLUE_RU = (255, 255, 255), (213, 43, 30), (0, 57, 166)
RED_ES, YELLOW_ES = (170, 21, 27), (241, 191, 0)
RED_US, BLUE_US = (178, 34, 52), (60, 59, 110)


def russia(x, y):
    return (WHITE, BLUE_RU, RED_RU)[min(2, int(y * 3 / FLAG_H))]


def spain(x, y):
    return YELLOW_ES if FLAG_H / 4 <= y < FLAG_H * 3 / 4 else RED_ES


def united_states(x, y):
    canton_w, canton_h = FLAG_W * 0.4, FLAG_H * 7 / 13
    if x < canton_w and y < canton_h:
        # Stars as dots: nine rows alternating six and five.
        for row in range(9):
            count = 6 if row % 2 == 0 else 5
            cy = (row + 1) * canton_h / 10
            for i in range(count):
                cx = (2 * i + (1 if row % 2 == 0 else 2)) * canton_w / 12
                if (x - cx) ** 2 + (y - cy) ** 2 < 0.45:
                    return WHITE
        return BLUE_US
    return RED_US if int(y * 13 / FLAG_H) % 2 == 0 else WHITE


FLAGS = {"Russia": russia, "Spain": spain, "United-States": united_states}


def main():
    os.makedirs(SVG_DIR, exist_ok=True)
    written = []
    for name, (glyph, colour) in sorted(VARIANTS.items()):
        written.append(("svg/%s.svg" % name, icon(GLYPHS[glyph], colour)))
    for name, text in sorted(OTHERS.items()):
        written.append(("svg/%s.svg" % name, text))
    for path, text in written:
        with open(os.path.join(HERE, path), "w", encoding="utf-8") as out:
            out.write(text)
    os.makedirs(os.path.join(HERE, "flags"), exist_ok=True)
    for name, colour_at in sorted(FLAGS.items()):
        path = "flags/%s.png" % name
        with open(os.path.join(HERE, path), "wb") as out:
            out.write(png(FLAG_W, FLAG_H, colour_at))
        written.append((path, None))
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        qrc.write('    <file alias="form/mainwindow.qss">../form/mainwindow.qss</file>\n')
        for path, _ in sorted(written):
            qrc.write('    <file>pict/%s</file>\n' % path)
        qrc.write('  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
