#!/usr/bin/python3
"""Checks that the protocol side stays apart from the window side.

usage: check_layering.py <source dir> <file listing the protocol library's link libraries>

Fails when a file under core/ includes a header of any other folder (core/ is
the bottom: settings, paths, logging, the Prompt seam), when a file under
link/, commands/ or catalogue/ includes a header of shell/, form/, a feature
folder or app/ (or a uic header), when a file under link/ includes a header of
commands/ (the link knows the command side only through its own small types
and the LinkClient interface it declares), when a file of a feature folder
includes a header of another feature folder or of app/ (a feature stands on
its own folder, services/, shell/, form/ and the protocol side; what features
ask of each other goes through interfaces in shell/ that app/ hands in), when a
file under shell/ or form/ includes a header of a feature folder or of app/,
when a file under form/ includes a header of services/, when a file under
services/ includes a header of shell/, form/, a feature folder or app/ (or a
uic header: the services shared by the window and the features stand on the
protocol side alone), when a file of a feature folder, shell/ or app/ other
than the window's own unit includes the whole form (form/mainwindowform.h or
ui_mainwindow.h: a feature holds a view of its own pages, form/pageview.h),
and when the protocol library is linked with Qt widgets or Qt GUI.
"""
import os
import re
import sys

PROTOCOL_FOLDERS = ["core", "link", "commands", "catalogue"]
FEATURE_FOLDERS = ["config", "monitor", "fuel", "can", "files", "scripts", "history", "online"]
# The services that shell/ and the features share: below shell/, above the
# protocol side.
SERVICE_FOLDERS = ["services"]
WINDOW_FOLDERS = SERVICE_FOLDERS + ["shell", "form"] + FEATURE_FOLDERS
# app/ wires every feature: it may include everything, and nothing includes it.
WIRING_FOLDERS = ["app"]
# Protocol folders kept apart from others of the protocol side: a file under
# the key folder includes no header of the folders listed. core/ stands below
# everything, and the tests and tools build on it.
KEPT_APART = {
    "core": ["link", "commands", "catalogue", "tests", "tools"],
    "link": ["commands"],
}
# The whole form is built by the window's own unit; every other unit of the
# window side reaches the widgets of its pages through the page structs.
WHOLE_FORM_UNITS = ["shell/mainwindow.cpp"]
WHOLE_FORM_FOLDERS = FEATURE_FOLDERS + ["shell"] + WIRING_FOLDERS
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
WINDOW_LIBRARIES = re.compile(r"Qt5?::(Widgets|Gui)\b|libQt5(Widgets|Gui)\b|Qt5(Widgets|Gui)\b")


def include_parts(path):
    parts = os.path.normpath(path).split(os.sep)
    while parts and parts[0] == "..":
        parts.pop(0)
    return parts


def window_header(path):
    """True when an include path names a header of the window side."""
    parts = include_parts(path)
    return bool(parts) and (parts[0] in WINDOW_FOLDERS + WIRING_FOLDERS or parts[-1].startswith("ui_"))


def apart_header(folder, path):
    """True when a file of the protocol folder may not include the header."""
    parts = include_parts(path)
    return len(parts) > 1 and parts[0] in KEPT_APART.get(folder, [])


def window_folder_header(folder, path):
    """True when a file of shell/, form/ or a feature folder may not include
    the header: one of another feature folder or of app/, or for form/ one of
    services/."""
    parts = include_parts(path)
    above = FEATURE_FOLDERS + WIRING_FOLDERS + (SERVICE_FOLDERS if folder == "form" else [])
    return len(parts) > 1 and parts[0] != folder and parts[0] in above


def service_header(folder, path):
    """True when a file of services/ may not include the header: one of the
    window side outside its own folder, of app/, or a uic header."""
    parts = include_parts(path)
    if not parts:
        return False
    return (parts[0] != folder and parts[0] in WINDOW_FOLDERS + WIRING_FOLDERS) or parts[-1].startswith("ui_")


def whole_form_header(unit, folder, path):
    """True when the unit may not include the header: the whole form, in a
    feature folder, shell/ or app/, from any unit but the window's own."""
    parts = include_parts(path)
    whole = parts[-1:] == ["ui_mainwindow.h"] or parts[-2:] == ["form", "mainwindowform.h"]
    return whole and folder in WHOLE_FORM_FOLDERS and unit not in WHOLE_FORM_UNITS


def forbidden(folder, path):
    if folder in WIRING_FOLDERS:
        return False
    if folder in PROTOCOL_FOLDERS:
        return window_header(path) or apart_header(folder, path)
    if folder in SERVICE_FOLDERS:
        return service_header(folder, path)
    return window_folder_header(folder, path)


def include_problems(source_dir):
    problems = []
    for folder in PROTOCOL_FOLDERS + SERVICE_FOLDERS + FEATURE_FOLDERS + ["shell", "form"] + WIRING_FOLDERS:
        for root, _, files in os.walk(os.path.join(source_dir, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(root, name)
                unit = os.path.relpath(path, source_dir).replace(os.sep, "/")
                with open(path, encoding="utf-8") as source:
                    text = source.read()
                for match in INCLUDE.finditer(text):
                    if forbidden(folder, match.group(1)) or whole_form_header(unit, folder, match.group(1)):
                        line = text.count("\n", 0, match.start()) + 1
                        problems.append("%s:%d includes %s" % (os.path.relpath(path, source_dir), line,
                                                               match.group(1)))
    return problems


def link_problems(libraries_file):
    with open(libraries_file, encoding="utf-8") as listing:
        libraries = [line.strip() for line in listing if line.strip()]
    if not libraries:
        return ["%s lists no libraries" % libraries_file]
    return ["the protocol library links %s" % library for library in libraries
            if WINDOW_LIBRARIES.search(library)]


def main(source_dir, libraries_file):
    problems = include_problems(source_dir) + link_problems(libraries_file)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
