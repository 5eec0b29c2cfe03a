#!/usr/bin/env python3
"""Writes the tracker models of the GNSS monitor's 3D view.

    python3 resources/models/make_models.py

Each model is a Wavefront OBJ file with its material file beside it
(700.obj + 700.mtl, ...), built from boxes: the housing, a darker lid with the
label plate, the cable connector(s), the status LEDs and, where the tracker
has them, mounting ears. Units are millimetres of the drawing; the window
scales each model (710: 1.2, 715: 1.1, 704: 1.6, others 1), so that every
tracker appears 60 to 72 units wide (connector included) to the camera at
z = 150. The front
(label side) faces +Z, the connector end is -X.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

MATERIALS = {
    "housing": (0.40, 0.42, 0.46),
    "lid": (0.25, 0.27, 0.31),
    "label": (0.16, 0.45, 0.78),
    "connector": (0.12, 0.12, 0.13),
    "pins": (0.80, 0.70, 0.35),
    "led_green": (0.10, 0.90, 0.25),
    "led_red": (0.95, 0.15, 0.10),
    "ears": (0.50, 0.52, 0.55),
}
# The view's lights stand beside the tracker, so the face turned to the
# camera lives mostly on ambient light.
AMBIENT = 0.6

# Six faces of a box: normal, then the corner indices (0..7 of the corners
# below) in counter-clockwise order seen from outside.
FACES = [
    ((1, 0, 0), (1, 3, 7, 5)),
    ((-1, 0, 0), (0, 4, 6, 2)),
    ((0, 1, 0), (2, 6, 7, 3)),
    ((0, -1, 0), (0, 1, 5, 4)),
    ((0, 0, 1), (4, 5, 7, 6)),
    ((0, 0, -1), (0, 2, 3, 1)),
]
NORMALS = [normal for normal, _ in FACES]


def corners(center, size):
    (cx, cy, cz), (sx, sy, sz) = center, size
    return [(cx + (sx / 2 if i & 1 else -sx / 2),
             cy + (sy / 2 if i & 2 else -sy / 2),
             cz + (sz / 2 if i & 4 else -sz / 2)) for i in range(8)]


def tracker(width, height, depth, connectors=1, ears=False, leds=2):
    """The boxes (material, center, size) of one tracker body."""
    boxes = [
        ("housing", (0, 0, 0), (width, height, depth)),
        ("lid", (0, 0, depth / 2 + 0.6), (width - 4, height - 4, 1.2)),
        ("label", (width * 0.08, -height * 0.12, depth / 2 + 1.4),
         (width * 0.5, height * 0.32, 0.4)),
    ]
    pitch = height / (connectors + 1)
    for n in range(connectors):
        y = -height / 2 + pitch * (n + 1)
        boxes.append(("connector", (-width / 2 - 3, y, 0), (6, height * 0.28, depth * 0.6)))
        boxes.append(("pins", (-width / 2 - 6.3, y, 0), (0.6, height * 0.2, depth * 0.4)))
    for n, colour in enumerate(["led_green", "led_red", "led_green"][:leds]):
        boxes.append((colour, (width / 2 - 6 - 4 * n, height / 2 - 5, depth / 2 + 1.6),
                      (2.4, 2.4, 0.8)))
    if ears:
        # Mounting flanges on the long sides, flush with the back.
        for side in (-1, 1):
            boxes.append(("ears", (width * 0.1, side * (height / 2 + 4), -depth / 2 + 1),
                          (width * 0.4, 8, 2)))
    return boxes


MODELS = {
    "700": tracker(60, 40, 16),
    "703": tracker(54, 36, 15, leds=3),
    "704": tracker(38, 25, 10),
    "710": tracker(50, 34, 14, ears=True),
    "715": tracker(54, 36, 15, connectors=2, ears=True, leds=3),
}


def write_model(name, boxes):
    lines = ["# Orvik%s tracker body, drawn by make_models.py" % name,
             "mtllib %s.mtl" % name, "o tracker%s" % name]
    lines += ["vn %g %g %g" % n for n in NORMALS]
    for index, (material, center, size) in enumerate(boxes):
        base = index * 8
        lines.append("g part%d" % index)
        lines.append("usemtl %s" % material)
        lines += ["v %.3f %.3f %.3f" % c for c in corners(center, size)]
        for normal_index, (_, quad) in enumerate(FACES):
            lines.append("f " + " ".join("%d//%d" % (base + i + 1, normal_index + 1)
                                         for i in quad))
    with open(os.path.join(HERE, name + ".obj"), "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")

    used = sorted({material for material, _, _ in boxes})
    mtl = ["# Materials of the Orvik%s tracker body" % name]
    for material in used:
        r, g, b = MATERIALS[material]
        mtl += ["", "newmtl " + material,
                "Ka %.3f %.3f %.3f" % (r * AMBIENT, g * AMBIENT, b * AMBIENT),
                "Kd %.3f %.3f %.3f" % (r, g, b),
                "Ks 0.120 0.120 0.120", "Ns 60", "d 1", "illum 2"]
    with open(os.path.join(HERE, name + ".mtl"), "w", encoding="ascii") as f:
        f.write("\n".join(mtl) + "\n")


def write_qrc():
    files = ["%s.%s" % (name, ext) for name in sorted(MODELS) for ext in ("obj", "mtl")]
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '  <qresource prefix="/pict/3d">']
    lines += ['    <file alias="%s">models/%s</file>' % (f, f) for f in files]
    lines += ["  </qresource>", "</RCC>"]
    with open(os.path.join(HERE, os.pardir, "models.qrc"), "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    for model_name, model_boxes in MODELS.items():
        write_model(model_name, model_boxes)
    write_qrc()
