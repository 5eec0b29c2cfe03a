#!/usr/bin/python3
"""Checks the translations of the main window form.

    check_translations.py MAINWINDOW_UI TRANSLATIONS_DIR LUPDATE

lupdate must find only the "MainWindow" context in the form; every
translation file must be finished; each language (translations/<lang>.ts
plus translations/<lang>/*.ts) must translate every text of the form; and
files of one language must agree: with one context, a text has one
translation in the program, so two different ones mean one page would show
the other's. The MainWindow texts of the code (translations/<lang>/code.ts)
take part in that agreement; its other contexts are left to tests/i18n.
"""

import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["en", "es"]
CONTEXT = "MainWindow"


def messages(ts_path):
    """Yields (context, source, translation element) of a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation")


def main(ui_path, translations_dir, lupdate):
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        extracted = os.path.join(tmp, "form.ts")
        subprocess.run([lupdate, "-silent", ui_path, "-ts", extracted], check=True)
        sources = set()
        for context, source, _ in messages(extracted):
            if context != CONTEXT:
                problems.append("the form has texts in context %r" % context)
            sources.add(source)

    for lang in LANGUAGES:
        files = [os.path.join(translations_dir, lang + ".ts")]
        files += sorted(glob.glob(os.path.join(translations_dir, lang, "*.ts")))
        translated = {}
        for path in files:
            for context, source, translation in messages(path):
                kind = translation.get("type") if translation is not None else "missing"
                if context != CONTEXT:
                    # The code's other contexts live in code.ts and code_<folder>.ts
                    # (tests/i18n checks them).
                    name = os.path.basename(path)
                    if name != "code.ts" and not name.startswith("code_"):
                        problems.append("%s: context %r" % (path, context))
                elif kind in ("unfinished", "missing") or not (translation.text or "").strip():
                    if source.strip():
                        problems.append("%s: unfinished %r" % (os.path.basename(path), source))
                elif kind not in ("obsolete", "vanished"):
                    translated.setdefault(source, {}).setdefault(translation.text, []).append(os.path.basename(path))
        for source in sorted(sources - set(translated)):
            if source.strip():
                problems.append("%s: no translation of %r" % (lang, source))
        for source, versions in sorted(translated.items()):
            if len(versions) > 1:
                problems.append("%s: %r translated differently: %s" % (lang, source, "; ".join(
                    "%r in %s" % (text, ", ".join(files)) for text, files in sorted(versions.items()))))

    for problem in problems:
        print(problem)
    print("%d texts in the form, %d problems" % (len(sources), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
