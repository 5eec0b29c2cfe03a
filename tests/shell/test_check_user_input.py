#!/usr/bin/python3
"""Plants hand-emitted widget signals and programmatic clicks in a small tree and sees
check_user_input.py find them."""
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
    # Programmatic clicks and triggers.
    ("a menu entry chosen as the user does",
     "QVERIFY(UserInput::chooseFromContextMenu(table, menu->actions().first()));\n", True),
    ("an action reached as the user does", "QVERIFY(UserInput::trigger(action));\n", True),
    ("a test's own click helper", "click(rig.ui()->readConfigButton);\n", True),
    ("a helper of the rig with arguments", "rig.click(QStringLiteral(\"okButton\"));\n", True),
    ("a click named in a text", "QCOMPARE(name, QStringLiteral(\"button->click()\"));\n", True),
    ("a click in a comment", "// once: ui->writeConfigButton->click();\n", True),
    ("a click said to be none of the user's",
     "box->button(QMessageBox::Yes)->click(); // not the user's: the box of the other program\n", True),
    ("a button clicked by hand", "ui->writeConfigButton->click();\n", False),
    ("a button clicked by hand through a dot", "rig.window.form()->readButton.click();\n", False),
    ("a box of a dialog clicked by hand",
     "dialog->findChild<QPushButton *>(QStringLiteral(\"okButton\"))->click();\n", False),
    ("an animated click", "button->animateClick();\n", False),
    ("an animated click with its time", "button->animateClick(50);\n", False),
    ("a box toggled by hand", "box->toggle();\n", False),
    ("an action triggered by hand", "console->action(ConsoleController::Clear)->trigger();\n", False),
    ("a menu entry triggered by hand", "menu->actions().first()->trigger();\n", False),
    ("a click handed to a timer", "QTimer::singleShot(0, button, &QAbstractButton::click);\n", False),
    ("a trigger handed to a connection", "connect(timer, &QTimer::timeout, action, &QAction::trigger);\n", False),
    ("a click through the meta-object system", "QMetaObject::invokeMethod(button, \"click\");\n", False),
    ("a click excused without a reason", "button->click(); // not the user's:\n", False),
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
