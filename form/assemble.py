#!/usr/bin/python3
"""Assembles the main window form from the frame and one file per page.

    assemble.py FRAME_UI PAGES_DIR OUTPUT_UI

FRAME_UI holds the whole frame; the comment <!-- PAGES --> inside
`stackedWidget` marks where the pages go. PAGES_DIR holds NN_<page>.ui files,
NN being the page index. Each page file is a complete .ui file whose top
widget is the page. The page widgets are spliced into the stack in index
order; their <customwidgets>, <includes>, <tabstops>, <buttongroups> and
<connections> are merged into the form. A page without a file becomes an
empty QWidget page of the right name (with the dynamic property
placeholderPage), so the stack always has 51 pages.

Only the standard library is used: the build runs this with /usr/bin/python3.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

# Page object names by index; the page index is also the navigation row.
PAGE_NAMES = [
    "statusPage", "gnssMonitorPage", "historyPage", "gpsPage",
    "altNavigationPage", "IOpage", "simPage", "serverPage", "oneWirePage",
    "interfacesPage", "rs485Page", "bleScanPage", "bleFlsPage",
    "fuelFilterPage", "blankPage", "generalInfoPage", "tankAndFlsPage",
    "tankCalibrationPage", "calibrationReportPage", "canLogPage",
    "iQFreezePage", "canPage", "extCanBasePage", "canBasePage",
    "canFilterPage", "canPusherPage", "canScanPage", "rfidPage",
    "bleIdBeaconPage", "modbusPage", "tachoPage", "fotocamPage", "voicePage",
    "phonebookPage", "scriptPage", "ecoDrivePage", "geofencePage", "wifiPage",
    "servicesPage", "systemPage", "terminalPage", "servicePage",
    "newInstallPage", "checkObjectPage", "systemInfoPage",
    "checkCalibrationPage", "checkCalibrationFlsPage", "flsLevelSpillPage",
    "checkCalibrationSpillPage", "checkCalibrationReportPage", "fsPage",
]

PAGES_MARK = "PAGES"
PAGE_FILE = re.compile(r"^(\d\d)_(\w+)\.ui$")
# Top-level sections whose children are merged from the pages.
MERGED_SECTIONS = ["customwidgets", "includes", "tabstops", "buttongroups",
                   "connections"]
# Position of each top-level section in a .ui file, for inserting new ones.
SECTION_ORDER = ["author", "comment", "exportmacro", "class", "widget",
                 "layoutdefault", "layoutfunction", "pixmapfunction",
                 "customwidgets", "tabstops", "images", "includes",
                 "resources", "connections", "designerdata", "slots",
                 "buttongroups"]
NAMED_TAGS = ("widget", "layout", "spacer", "action", "actiongroup")


class AssemblyError(Exception):
    pass


def parse(path):
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    try:
        return ET.parse(path, parser)
    except ET.ParseError as err:
        raise AssemblyError("%s: not well-formed XML: %s" % (path, err))


def find_page_files(pages_dir):
    """Returns {index: path}, checking names against the page table."""
    files = {}
    if not os.path.isdir(pages_dir):
        return files
    for entry in sorted(os.listdir(pages_dir)):
        if not entry.endswith(".ui"):
            continue
        match = PAGE_FILE.match(entry)
        if not match:
            raise AssemblyError("%s: page files are named NN_<pageObjectName>.ui" % entry)
        index, name = int(match.group(1)), match.group(2)
        if index >= len(PAGE_NAMES) or PAGE_NAMES[index] != name:
            raise AssemblyError("%s: page %d is %s" % (
                entry, index, PAGE_NAMES[index] if index < len(PAGE_NAMES) else "out of range"))
        files[index] = os.path.join(pages_dir, entry)
    return files


def load_page(path, name):
    root = parse(path).getroot()
    widget = root.find("widget")
    if widget is None or widget.get("class") != "QWidget" or widget.get("name") != name:
        raise AssemblyError('%s: the top widget must be <widget class="QWidget" name="%s">' % (path, name))
    sections = {tag: root.find(tag) for tag in MERGED_SECTIONS}
    return widget, sections


def placeholder_page(name):
    """An empty page standing in for a page file not written yet; the
    dynamic property lets tests tell it from a page that is empty by design."""
    widget = ET.Element("widget", {"class": "QWidget", "name": name})
    prop = ET.SubElement(widget, "property", {"name": "placeholderPage", "stdset": "0"})
    ET.SubElement(prop, "bool").text = "true"
    return widget


def find_stack(root):
    for widget in root.iter("widget"):
        if widget.get("name") == "stackedWidget":
            return widget
    raise AssemblyError("the frame has no stackedWidget")


def splice_pages(stack, pages):
    mark = None
    for index, child in enumerate(list(stack)):
        if child.tag is ET.Comment and child.text.strip() == PAGES_MARK:
            mark = index
            break
    if mark is None:
        raise AssemblyError("the frame's stackedWidget has no <!-- %s --> mark" % PAGES_MARK)
    stack.remove(stack[mark])
    for offset, page in enumerate(pages):
        stack.insert(mark + offset, page)


def section(root, tag):
    """Returns the top-level section, creating it at its place if missing."""
    existing = root.find(tag)
    if existing is not None:
        return existing
    new = ET.Element(tag)
    rank = SECTION_ORDER.index(tag)
    position = len(root)
    for index, child in enumerate(root):
        if child.tag in SECTION_ORDER and SECTION_ORDER.index(child.tag) > rank:
            position = index
            break
    root.insert(position, new)
    return new


def merge_sections(root, page_sections):
    for tag in MERGED_SECTIONS:
        incoming = [child for sections in page_sections
                    if sections.get(tag) is not None for child in sections[tag]]
        if not incoming:
            continue
        target = section(root, tag)
        classes = {c.findtext("class") for c in target.findall("customwidget")}
        includes = {ET.tostring(c) for c in target.findall("include")}
        for child in incoming:
            if tag == "customwidgets":
                if child.findtext("class") in classes:
                    continue
                classes.add(child.findtext("class"))
            elif tag == "includes":
                if ET.tostring(child) in includes:
                    continue
                includes.add(ET.tostring(child))
            target.append(child)


def check_unique_names(root):
    seen = {}
    duplicates = []
    for element in root.iter():
        if element.tag in NAMED_TAGS and element.get("name"):
            name = element.get("name")
            if name in seen:
                duplicates.append(name)
            seen[name] = True
    if duplicates:
        raise AssemblyError("object names used more than once: " + ", ".join(sorted(set(duplicates))))


def assemble(frame_path, pages_dir, output_path):
    tree = parse(frame_path)
    root = tree.getroot()
    files = find_page_files(pages_dir)
    pages, page_sections = [], []
    for index, name in enumerate(PAGE_NAMES):
        if index in files:
            widget, sections = load_page(files[index], name)
        else:
            widget, sections = placeholder_page(name), {}
        pages.append(widget)
        page_sections.append(sections)
    splice_pages(find_stack(root), pages)
    merge_sections(root, page_sections)
    check_unique_names(root)
    ET.indent(tree, space=" ")
    text = ET.tostring(root, encoding="unicode")
    temporary = output_path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        out.write(text)
        out.write("\n")
    os.replace(temporary, output_path)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    try:
        assemble(argv[1], argv[2], argv[3])
    except (AssemblyError, OSError) as err:
        sys.stderr.write("assemble.py: error: %s\n" % err)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
