#!/usr/bin/python3
"""Checks that every text the code marks for translation is translated.

    check_code_translations.py SOURCE_DIR TRANSLATIONS_DIR LUPDATE [FOLDER...]

lupdate collects the texts of the code folders (their C++ files and the .ui
files of their dialogs; the main window form has its own check). Each text
must have a finished translation in every language, where a language is
translations/<lang>.ts plus translations/<lang>/*.ts, merged into one .qm
at build time; and files of one language must not translate a text two
ways. Every missing text is named with the file and line that use it.
"""

import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["en", "es"]
FOLDERS = ["core", "services", "shell", "link", "commands", "catalogue", "config", "monitor", "fuel", "can",
           "files", "scripts", "history", "online"]


def translated_text(translation):
    """The text of a finished translation element, or None."""
    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return None
    forms = translation.findall("numerusform")
    text = "\x1f".join(f.text or "" for f in forms) if forms else (translation.text or "")
    return text if text.strip() else None


def messages(ts_path):
    """Yields (context, source, translation element, locations) of a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            locations = ["%s:%s" % (loc.get("filename"), loc.get("line"))
                         for loc in message.iter("location")]
            yield name, message.findtext("source") or "", message.find("translation"), locations


def extract(source_dir, lupdate, folders, tmp):
    """Runs lupdate over the folders; returns the .ts path and its warnings."""
    present = [f for f in folders if os.path.isdir(os.path.join(source_dir, f))]
    extracted = os.path.join(tmp, "code.ts")
    # The include path lets lupdate see class declarations, so that texts of
    # classes translated under another context (Q_DECLARE_TR_FUNCTIONS) get it.
    run = subprocess.run([lupdate, "-I", source_dir, "-locations", "absolute", *present,
                          "-ts", extracted],
                         cwd=source_dir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True, check=True)
    warnings = [line for line in run.stdout.splitlines()
                if "cannot be called without context" in line]
    return extracted, warnings


def translations(translations_dir, lang):
    """{(context, source): {translation: [files]}} and unfinished entries of a language."""
    files = [os.path.join(translations_dir, lang + ".ts")]
    files += sorted(glob.glob(os.path.join(translations_dir, lang, "*.ts")))
    done, unfinished = {}, {}
    for path in files:
        if not os.path.exists(path):
            continue
        for context, source, translation, _ in messages(path):
            text = translated_text(translation)
            key = (context, source)
            if text is None:
                unfinished.setdefault(key, []).append(os.path.basename(path))
            else:
                done.setdefault(key, {}).setdefault(text, []).append(os.path.basename(path))
    return done, unfinished


def main(source_dir, translations_dir, lupdate, folders):
    source_dir = os.path.abspath(source_dir)
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        extracted, warnings = extract(source_dir, lupdate, folders, tmp)
        texts = {}
        for context, source, _, locations in messages(extracted):
            if source.strip():
                # lupdate names files relative to the .ts it writes.
                where = [os.path.relpath(os.path.join(tmp, loc), source_dir) for loc in locations]
                texts.setdefault((context, source), []).extend(where)

    for lang in LANGUAGES:
        done, unfinished = translations(translations_dir, lang)
        for (context, source), where in sorted(texts.items()):
            versions = done.get((context, source))
            label = "%s: %s %r (%s)" % (lang, context, source, ", ".join(where))
            if not versions:
                state = "unfinished in " + ", ".join(unfinished[(context, source)]) \
                    if (context, source) in unfinished else "no translation"
                problems.append("%s: %s" % (label, state))
            elif len(versions) > 1:
                problems.append("%s: translated differently: %s" % (label, "; ".join(
                    "%r in %s" % (text, ", ".join(files)) for text, files in sorted(versions.items()))))
            elif (context, source) in unfinished:
                problems.append("%s: unfinished in %s" % (label, ", ".join(unfinished[(context, source)])))

    for warning in warnings:
        print("warning (text lupdate cannot attribute to a context): " + warning)
    for problem in problems:
        print(problem)
    print("%d texts in the code, %d problems" % (len(texts), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:] or FOLDERS))
