#!/usr/bin/python3
"""Checks that no test stands in for the user by emitting a widget's signal.

usage: check_user_input.py <tests dir>

A window test acts as the user does: keys and clicks through QTest on the
focused widget (tests/support/window/userinput.h), so that focus changes,
validators and double-click timing take part. A test that emits a widget's
own signal by hand (`emit button->clicked()`, `emit edit->editingFinished()`,
`emit combo->activated(2)`, `emit shortcut->activated()`, or the same through
QMetaObject::invokeMethod with the signal's name) skips all of that, and a
fault the user meets passes unseen. The signals checked are the ones Qt's
widgets, actions and shortcuts raise for the user's input; an object's own
signals of other names (a link's answers, a model's records) stay free to
emit.

A programmatic click or trigger stands in for the user the same way:
`button->click()`, `box.click()`, `->animateClick()`, `->toggle()`,
`action->trigger()`, the same handed on as `&QAbstractButton::click` (to a
timer, say) or called through QMetaObject::invokeMethod. They press a button
on a page not shown, a disabled entry of a menu, an action no menu, tool bar
or shortcut offers; the user clicks the button (UserInput::click), chooses
the entry of its menu (UserInput::chooseFromContextMenu, UserInput::trigger)
or presses its keys.

The one exception is a line that says why it is none of the user's, in a
comment on the line: // not the user's: <why>
"""
import os
import re
import sys

USER_SIGNALS = (
    "clicked|pressed|released|toggled|triggered|activated|textEdited|textChanged|editingFinished|returnPressed|"
    "currentIndexChanged|currentTextChanged|valueChanged|sliderMoved|sliderPressed|sliderReleased|stateChanged|"
    "dateChanged|timeChanged|dateTimeChanged|itemClicked|itemDoubleClicked|itemActivated|itemChanged|"
    "itemPressed|itemSelectionChanged|cellClicked|cellDoubleClicked|cellActivated|cellChanged|cellPressed|"
    "doubleClicked|entered|currentRowChanged|currentItemChanged|currentCellChanged|linkActivated|tabBarClicked|"
    "currentChanged|accepted|rejected|selectionChanged|cursorPositionChanged"
)
# What a button or an action does when the user clicks or chooses it.
USER_SLOTS = "click|animateClick|trigger|toggle"
EMIT = re.compile(r"\bemit\s+[^;]*?(?:->|\.)\s*(%s)\s*\(" % USER_SIGNALS)
INVOKE = re.compile(r'\bQMetaObject::invokeMethod\s*\([^;]*?"(%s|%s)"' % (USER_SIGNALS, USER_SLOTS))
# Called on an object (no arguments, or animateClick's time), or handed on
# as a member of a Qt class.
CALLED = re.compile(r"(?:->|\.)\s*(click|trigger|toggle)\s*\(\s*\)|(?:->|\.)\s*(animateClick)\s*\(")
HANDED_ON = re.compile(r"&\s*Q\w+\s*::\s*(%s)\b" % USER_SLOTS)
EXCUSED = re.compile(r"//\s*not the user's:\s*\S")
SOURCES = (".cpp", ".h")


def strip_strings_and_comments(line):
    """The line without its comment and with its string literals emptied
    (their quotes kept), so that a signal named in a text is no emit."""
    out = []
    i = 0
    while i < len(line):
        if line.startswith("//", i):
            break
        if line[i] == '"':
            out.append('"')
            i += 1
            while i < len(line) and line[i] != '"':
                i += 2 if line[i] == "\\" else 1
            out.append('"')
            i += 1
            continue
        out.append(line[i])
        i += 1
    return "".join(out)


def check_file(path):
    problems = []
    with open(path, encoding="utf-8") as source:
        lines = source.read().split("\n")
    in_block_comment = False
    for number, line in enumerate(lines, 1):
        text = line
        if in_block_comment:
            end = text.find("*/")
            if end < 0:
                continue
            text = text[end + 2:]
            in_block_comment = False
        while "/*" in text:
            start = text.find("/*")
            end = text.find("*/", start + 2)
            if end < 0:
                text = text[:start]
                in_block_comment = True
                break
            text = text[:start] + text[end + 2:]
        code = strip_strings_and_comments(text)
        match = EMIT.search(code)
        invoked = INVOKE.search(text)
        called = CALLED.search(code) or HANDED_ON.search(code)
        if not match and not invoked and not called:
            continue
        if EXCUSED.search(line):
            continue
        if match or invoked:
            what = "%s emitted by hand" % (match.group(1) if match else invoked.group(1))
        else:
            what = "%s() called by hand" % (called.group(1) or called.group(2))
        problems.append("%s:%d: %s; act as the user does (tests/support/window/userinput.h)" % (path, number, what))
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    root = sys.argv[1]
    problems = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if name.endswith(SOURCES):
                problems.extend(check_file(os.path.join(folder, name)))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
