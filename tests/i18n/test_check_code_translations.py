#!/usr/bin/python3
"""Runs check_code_translations.py on a small tree: a class with tr() texts and
a dialog .ui, against translation files with one fault each."""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LUPDATE = sys.argv[1] if len(sys.argv) > 1 else "/usr/lib/qt5/bin/lupdate"

CODE = '''#include <QObject>
class Probe : public QObject
{
    Q_OBJECT
public:
    QString title() const { return tr("Заголовок"); }
    QString text() const
    {
        return tr("Текст");
    }
};
'''

UI = '''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>ProbeForm</class>
 <widget class="QDialog" name="ProbeForm">
  <widget class="QLabel" name="label">
   <property name="text"><string>Метка</string></property>
  </widget>
 </widget>
</ui>
'''


def ts(messages):
    body = "".join(
        "<context><name>%s</name><message><source>%s</source>%s</message></context>" % (
            context, source,
            '<translation type="unfinished"></translation>' if text is None
            else "<translation>%s</translation>" % text)
        for context, source, text in messages)
    return '<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1">%s</TS>' % body


FULL = [("Probe", "Заголовок", "Title"), ("Probe", "Текст", "Text"), ("ProbeForm", "Метка", "Label")]

# name, {relative .ts path: messages}, expected exit code, texts the output must name
CASES = [
    ("everything translated",
     {"en/code.ts": FULL, "es/code.ts": FULL}, 0, ["3 texts in the code, 0 problems"]),
    ("text missing in one language",
     {"en/code.ts": FULL, "es/code.ts": FULL[1:]}, 1,
     ["es: Probe 'Заголовок' (probe/probe.h:6): no translation"]),
    ("dialog text unfinished",
     {"en/code.ts": FULL[:2] + [("ProbeForm", "Метка", None)], "es/code.ts": FULL}, 1,
     ["en: ProbeForm 'Метка' (probe/probeform.ui:", "unfinished in code.ts"]),
    ("right text under another context",
     {"en/code.ts": [("Other", "Текст", "Text")] + FULL[:1] + FULL[2:], "es/code.ts": FULL}, 1,
     ["en: Probe 'Текст' (probe/probe.h:9): no translation"]),
    ("two files translate one text two ways",
     {"en/code.ts": FULL, "en/page.ts": [("Probe", "Текст", "Body")], "es/code.ts": FULL}, 1,
     ["en: Probe 'Текст'", "translated differently: 'Body' in page.ts; 'Text' in code.ts"]),
]


def run_case(name, files, expected_code, expected_lines):
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "probe"))
        with open(os.path.join(tmp, "probe", "probe.h"), "w", encoding="utf-8") as f:
            f.write(CODE)
        with open(os.path.join(tmp, "probe", "probeform.ui"), "w", encoding="utf-8") as f:
            f.write(UI)
        translations = os.path.join(tmp, "translations")
        for path, content in files.items():
            os.makedirs(os.path.dirname(os.path.join(translations, path)), exist_ok=True)
            with open(os.path.join(translations, path), "w", encoding="utf-8") as f:
                f.write(ts(content))
        run = subprocess.run([sys.executable, os.path.join(HERE, "check_code_translations.py"),
                              tmp, translations, LUPDATE, "probe"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    failures = []
    if run.returncode != expected_code:
        failures.append("exit code %d, expected %d" % (run.returncode, expected_code))
    failures += ["output lacks %r" % line for line in expected_lines if line not in run.stdout]
    if failures:
        print("FAIL %s: %s\n%s" % (name, "; ".join(failures), run.stdout))
    return not failures


if __name__ == "__main__":
    results = [run_case(*case) for case in CASES]
    print("%d of %d cases passed" % (sum(results), len(results)))
    sys.exit(0 if all(results) else 1)
