#!/usr/bin/python3
"""Plants hand-emitted widget signals in a small tree and sees check_user_input.py find them."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_user_input.py")

CASES = [
    # (name, test source, the check passes)
    ("a real click", "UserInput::click(ui->writeConfigButton);\n", True),
    ("keys on the focused field", "UserInput::retype(edit, QStringLiteral(\"5\"));\n", True),
    ("a link's own answer", "emit rig.link()->fuelParams({{\"0\", \"500\", \"20\"}}, {}, {}, {}, {});\n", True),
    ("a signal named in a text", "QCOMPARE(name, QStringLiteral(\"emit box->clicked()\"));\n", True),
    ("a signal in a comment", "// emit ui->writeConfigButton->pressed(); stands for nothing here\n", True),
    ("a signal in a block comment", "/* once:\n   emit ui->writeConfigButton->pressed();\n*/\n", True),
    ("said to be none of the user's",
     "emit timer->activated(); // not the user's: the tracker's own notice\n", True),
    ("a button pressed by hand", "emit ui->writeConfigButton->pressed();\n", False),
    ("a click by hand through a dot", "emit rig.window.form()->readConfigButton.clicked();\n", False),
    ("leaving a field by hand", "    emit line(name)->editingFinished();\n", False),
    ("a choice by hand", "emit ui->flsComboBox->activated(1);\n", False),
    ("a shortcut by hand", "emit shortcut->activated();\n", False),
    ("a box toggled by hand", "emit box->toggled(true);\n", False),
    ("a typed text by hand", "emit ui->passLine->textEdited(kNewPassword);\n", False),
    ("a double click by hand", "emit table->doubleClicked(index);\n", False),
    ("a link by hand", "emit label->linkActivated(QStringLiteral(\"canbase\"));\n", False),
    ("through the meta-object system",
     "QMetaObject::invokeMethod(button, \"clicked\", Qt::DirectConnection);\n", False),
    ("an excuse without a reason", "emit box->toggled(true); // not the user's:\n", False),
]


def run_case(source):
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "feature")
        os.makedirs(folder)
        with open(os.path.join(folder, "tst_feature.cpp"), "w", encoding="utf-8") as out:
            out.write("void TestFeature::run()\n{\n" + source + "}\n")
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout


def main():
    failures = []
    for name, source, passes in CASES:
        code, output = run_case(source)
        if (code == 0) != passes:
            failures.append("%s: the check %s (%s)" % (name, "passed" if code == 0 else "failed", output.strip()))
        elif not passes and "tst_feature.cpp:" not in output:
            failures.append("%s: the check does not name the place" % name)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
