#!/usr/bin/python3
"""What the Debian package holds, checked with Debian's own tools.

    check_contents.py DEB BUILD_DIR SOURCE_DIR

- lintian finds no error in the package;
- desktop-file-validate accepts the desktop entry and appstreamcli the
  metainfo; the entry starts the packaged program, names it in ru, en and
  es, is a utility, and its icon is in the hicolor theme at the usual sizes
  (PNG of that size, and the SVG);
- the metainfo launches that entry and claims the tracker's USB ids;
- the udev rule gives the seat's user the port of 0483:5740 and keeps
  ModemManager away, early enough for the seat's access rules;
- the Depends are run-time packages, none of them -dev;
- share/orvik7xx holds what the build folder ships beside the program,
  byte for byte.
"""

import configparser
import filecmp
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
TRACKER_IDS = ("0483", "5740")


def run(command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_lintian(deb):
    result = run(["lintian", "--tag-display-limit", "0", deb])
    errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
    if result.returncode not in (0, 1) or errors:
        return ["lintian found errors:\n" + result.stdout]
    return []


def check_desktop(root):
    failures = []
    entries = glob.glob(os.path.join(root, "usr/share/applications/*.desktop"))
    if len(entries) != 1:
        return ["one desktop entry expected, found %s" % entries], None
    entry = entries[0]
    result = run(["desktop-file-validate", entry])
    if result.returncode != 0 or result.stdout.strip():
        failures.append("desktop-file-validate:\n" + result.stdout)
    parser = configparser.RawConfigParser(strict=True)
    parser.optionxform = str
    parser.read(entry, encoding="utf-8")
    section = parser["Desktop Entry"]
    program = section.get("Exec", "").split()[0] if section.get("Exec") else ""
    if not os.access(os.path.join(root, "usr/bin", program), os.X_OK):
        failures.append("Exec=%s is not the packaged program" % section.get("Exec"))
    for key in ("Name", "Name[ru]", "Name[es]"):
        if not section.get(key):
            failures.append("the desktop entry has no %s" % key)
    if "Utility" not in section.get("Categories", "").split(";"):
        failures.append("the desktop entry is not in the Utility category")
    icon = section.get("Icon", "")
    for size in ICON_SIZES:
        png = os.path.join(root, "usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, icon))
        if not os.path.exists(png) or png_size(png) != (size, size):
            failures.append("no %dx%d PNG of the icon %r" % (size, size, icon))
    svg = os.path.join(root, "usr/share/icons/hicolor/scalable/apps/%s.svg" % icon)
    if not os.path.exists(svg) or ET.parse(svg).getroot().tag != "{http://www.w3.org/2000/svg}svg":
        failures.append("no scalable SVG of the icon %r" % icon)
    return failures, os.path.basename(entry)


def check_metainfo(root, entry_name):
    failures = []
    files = glob.glob(os.path.join(root, "usr/share/metainfo/*.metainfo.xml"))
    if len(files) != 1:
        return ["one metainfo file expected, found %s" % files]
    result = run(["appstreamcli", "validate", "--no-net", files[0]])
    if result.returncode != 0:
        failures.append("appstreamcli validate:\n" + result.stdout)
    component = ET.parse(files[0]).getroot()
    launchables = [l.text for l in component.iter("launchable") if l.get("type") == "desktop-id"]
    if launchables != [entry_name]:
        failures.append("the metainfo launches %s, not %s" % (launchables, entry_name))
    if component.findtext("id") + ".desktop" != entry_name:
        failures.append("the metainfo's id %s does not name the desktop entry" % component.findtext("id"))
    modaliases = [m.text for m in component.iter("modalias")]
    if "usb:v%sp%sd*" % TRACKER_IDS not in modaliases:
        failures.append("the metainfo does not claim the tracker's USB ids: %s" % modaliases)
    return failures


# KEY, KEY{attribute}, operator and quoted value of one udev rule item.
RULE_ITEM = re.compile(r'^\s*([A-Z_]+)(?:\{([^}]*)\})?\s*(==|!=|\+=|-=|:=|=)\s*"([^"]*)"\s*$')


def check_udev_rule(root):
    rules = glob.glob(os.path.join(root, "usr/lib/udev/rules.d/*.rules"))
    if len(rules) != 1:
        return ["one udev rule file expected in /usr/lib/udev/rules.d, found %s" % rules]
    failures = []
    name = os.path.basename(rules[0])
    # The seat's access rules (73-seat-late.rules) act on the uaccess tag.
    if name >= "73":
        failures.append("%s comes after 73-seat-late.rules" % name)
    with open(rules[0]) as f:
        lines = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    matching = []
    for line in lines:
        items = {}
        for part in line.split(","):
            item = RULE_ITEM.match(part)
            if not item:
                failures.append("%s: not a udev rule item: %r" % (name, part))
                continue
            items[(item.group(1), item.group(2), item.group(3))] = item.group(4)
        if (items.get(("ATTRS", "idVendor", "==")), items.get(("ATTRS", "idProduct", "=="))) == TRACKER_IDS:
            matching.append(items)
    if len(matching) != 1:
        return failures + ["%s: one rule for %s:%s expected, found %d" % ((name,) + TRACKER_IDS + (len(matching),))]
    rule = matching[0]
    expected = {("SUBSYSTEM", None, "=="): "tty", ("TAG", None, "+="): "uaccess",
                ("ENV", "ID_MM_DEVICE_IGNORE", "="): "1"}
    for key, value in expected.items():
        if rule.get(key) != value:
            failures.append("%s: the tracker's rule lacks %s%s%s\"%s\"" % (
                name, key[0], "{%s}" % key[1] if key[1] else "", key[2], value))
    return failures


def check_depends(deb):
    fields = run(["dpkg-deb", "-f", deb, "Depends"]).stdout
    names = [alt.strip().split(" ")[0] for item in fields.split(",") for alt in item.split("|") if alt.strip()]
    failures = []
    if not any(n.startswith("libqt5core5") for n in names) or not any(n.startswith("libc6") for n in names):
        failures.append("the Depends lack the libraries the program links: %s" % names)
    for name in names:
        if name.endswith("-dev"):
            failures.append("the package depends on the development package %s" % name)
        elif run(["apt-cache", "show", name]).returncode != 0:
            failures.append("the package depends on %s, which no archive has" % name)
    return failures


def check_shipped(root, build_dir, source_dir):
    """The files the build folder ships beside the program, in the package."""
    shipped = os.path.join(root, "usr/share/orvik7xx")
    expected = ["devices.db", "sharedbase.db", "changelog.txt"]
    expected += [os.path.relpath(p, build_dir) for p in glob.glob(os.path.join(build_dir, "translations/*.qm"))]
    expected += [os.path.relpath(p, build_dir) for p in glob.glob(os.path.join(build_dir, "help/*.pdf"))]
    failures = []
    if len(expected) < 5:
        failures.append("the build folder holds no translations or manuals: %s" % expected)
    for relative in expected:
        packaged = os.path.join(shipped, relative)
        if not os.path.exists(packaged):
            failures.append("%s is not in the package" % relative)
        elif not filecmp.cmp(packaged, os.path.join(build_dir, relative), shallow=False):
            failures.append("%s differs from the build's" % relative)
    themes = os.path.join(shipped, "styles/themes.json")
    if not os.path.exists(themes) or not filecmp.cmp(themes, os.path.join(source_dir, "scripts/shipped/themes.json"),
                                                      shallow=False):
        failures.append("styles/themes.json is not the editor's themes")
    for folder in ("pawn/bin", "pawn/doc", "pawn/include/702", "pawn/include/703", "pawn/include/704",
                   "pawn/include/71X"):
        if not os.path.isdir(os.path.join(shipped, folder)):
            failures.append("the folder %s is not in the package" % folder)
    return failures


def main():
    deb, build_dir, source_dir = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="orvik7xx-contents-", dir="/tmp")
    try:
        root = os.path.join(work, "root")
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        failures = check_lintian(deb)
        desktop_failures, entry_name = check_desktop(root)
        failures += desktop_failures
        if entry_name:
            failures += check_metainfo(root, entry_name)
        failures += check_udev_rule(root)
        failures += check_depends(deb)
        failures += check_shipped(root, build_dir, source_dir)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("The package holds what it should.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
