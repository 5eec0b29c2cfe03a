#!/usr/bin/python3
"""Checks that every exchange a feature starts goes through the action table.

usage: check_exchanges.py <source dir>

The link carries one exchange at a time, and the window's table of actions
(shell/linkactions.cpp) says what each does while another runs: the user's
actions, the status poll's cycle and the window's own steps. In the window
(shell/), the feature folders, services/ and app/, a call that sends to the
tracker must therefore stand either

- inside a claim of the link, `claimLink(LinkAction::..., owner, go, ...)`,
  whose `go` runs when the row lets it (or a feature's own call around it
  that names the action, `controls.request(state, LinkAction::..., ...)`), or
- in a function that is a step of an exchange already running (driven by its
  answers or link states), marked so by a comment above the function that
  names the row: // Step of "file browser": ...

It also fails on the window's old waits (waitEndReadStatus,
waitDevNoWaitAnswerState), the claim that answered at once
(claimLink(LinkAction::X) with no continuation), a step naming a row the
table lacks, a nested event loop that decides what goes next (a wait for a
signal, a dialog run with exec(); the modal box of Prompt and the file
dialogs aside), and a state of "ready" declared outside the link: only
link/ and commands/ report DEV_READY, the others tell the link their
exchange has ended (exchangeEnded()). Functions are found the way this code base writes them: the
signature, then "{" and "}" alone at the start of their lines.

In all of the program's code (the folders above and core/, catalogue/,
link/, commands/, form/) it fails on a wait for work handed to another
thread: runOffWindowThread, waitForFinished() on a QFuture or a
QFutureWatcher (a name declared as one anywhere in that code, or a future
returned by a call), QThreadPool's waitForDone, QFutureSynchronizer and the
blocking QtConcurrent calls. Such work goes on from the watcher's finished().
"""
import os
import re
import sys

CHECKED_FOLDERS = ["shell", "config", "monitor", "fuel", "can", "files", "scripts", "history", "online", "services",
                   "app"]
# The rest of the program's code, checked for waits on other threads' work only.
OTHER_PRODUCT_FOLDERS = ["core", "catalogue", "link", "commands", "form"]

# The request operations of the link's facade and of the parts it hands out
# (commands/deviceinterface.h, flsrequests.h, livecansettings.h,
# filetransfer.h) and the file-system door (services/fsrequestrouter.h).
LINK_OPERATIONS = (
    "request|sendRequest|requestRead|repeatRequest|writeCommand|writeSecretCommand|writeMaskedCommand|"
    "readConfiguration|writeConfiguration|setupRemoteConfig|sendTerminalCmd|activateDebugMode|runScript|setPin|"
    "viewAuthPhones|startRemoteUpdate|readMultiStatus|getStatus|getRemConfig|changeOutputState|changePass|"
    "clearTamperState|desablePin|eraseMemory|getHostIp|getOutput|getAnalogInputLimitIn|"
    "getBounceIn|getIoFuelLim|getOutScenairo|getWiFiSta|getBleScanRecord|getCanBaseMaskParams|getCanScanRecord|"
    "getDddFile|getSnapShot|getHistoryRecord|getDirectoryList|switchDebugOutputOff"
)
FILE_OPERATIONS = (
    "login|logout|readDirectory|checkExistFile|removeFile|getFileProperties|readFileFromDevice|writeFileToDevice|"
    "delFileBeforeWrite|makeFileBeforeWrite|appendDevFile|continueFirmware|makeFile|makeDirectory|delFile|"
    "moveFile|renameFile|checkFile"
)
SENDS = [
    # The link as the controllers name it, and as the window does.
    re.compile(r"\b(?:link|deviceInterface)\s*(?:->|\.)\s*(?:%s)\s*\(" % LINK_OPERATIONS),
    # Everything the fuel sensor and live CAN parts do sends, but for their
    # state and the addresses or guards they only keep.
    re.compile(r"\b(?:fuelSensors|liveCan)\(\)\s*\.\s*(?!isPausing\b|isGuardingCanLog\b|newProtocol\b|"
               r"setCalibrationFls\b|startCanLogGuard\b|endCanLogGuard\b)\w+\s*\("),
    re.compile(r"(?:FileTransfer::of\([^()]*\)|\bfiles\(\))\s*\.\s*(?:%s)\s*\(" % FILE_OPERATIONS),
    re.compile(r"\b(?:fileSystem|fsRouter)\s*(?:->|\.)\s*(?:authDevFs|loginWithCode|logout)\s*\("),
]
OLD_WAITS = re.compile(r"\b(waitEndReadStatus|waitDevNoWaitAnswerState)\s*\(|\bclaimLink\s*\(\s*LinkAction::\w+\s*\)")
# A wait in an event loop of its own: for a signal, or a dialog run to its end.
NESTED_LOOPS = re.compile(r"\bwaitForSignal\s*\(|\bQEventLoop\b|(?:\.|->)\s*exec\s*\(\s*\)")
# The program's own loop, the modal box behind Prompt and the file dialogs
# run loops of their own.
NESTED_LOOPS_ALLOWED = {os.path.join("app", "main.cpp"), os.path.join("shell", "promptbox.cpp"),
                        os.path.join("shell", "filedialogs.cpp")}
# A wait for work on another thread. The names of futures and watchers are
# gathered from every file first: a member is declared in the header and
# waited for in the source.
FUTURE_TYPE = r"Q(?:Future|FutureWatcher|FutureSynchronizer)(?:Base)?"
FUTURES_DECLARED = [
    re.compile(r"\b%s\b\s*(?:<[^;{}()]*>)?\s*[*&]?\s*(\w+)\s*[;=({,)\[]" % FUTURE_TYPE),
    re.compile(r"\b(\w+)\s*=\s*(?:new\s+%s\b|QtConcurrent::)" % FUTURE_TYPE),
]
WORK_WAITS = re.compile(r"\brunOffWindowThread\s*\(|\bwaitForDone\s*\(|\bQFutureSynchronizer\b|"
                        r"\bQtConcurrent::blocking\w*\s*\(|\)\s*(?:\.|->)\s*waitForFinished\s*\(")
FUTURE_WAIT = r"\b(?:%s)\s*(?:\.|->)\s*waitForFinished\s*\("
# "Ready" declared: a state shown, stored or reported outside the link.
READY_DECLARED = re.compile(r"\b(?:setGlobalState|storeState|report|changeDeviceStatus)\s*\([^;]*\bDEV_READY\b")
CLAIM = re.compile(r"\bclaimLink\s*\(")
ACTION = re.compile(r"\bLinkAction::\w+")
STEP_MARK = re.compile(r'//.*\b[Ss]tep of "([^"]+)"')
ROW = re.compile(r'\{\s*LinkAction::\w+\s*,\s*"([^"]+)"')



def row_names(source_dir):
    with open(os.path.join(source_dir, "shell", "linkactions.cpp"), encoding="utf-8") as table:
        return set(ROW.findall(table.read()))


def strip_comments_and_strings(text):
    """The text with comments and string contents blanked, line breaks kept."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def functions(lines):
    """(first line of the comment above, signature line, body start, body end) of each function."""
    found = []
    i = 0
    while i < len(lines):
        if lines[i].rstrip() == "{" and i > 0:
            start = i
            end = start + 1
            while end < len(lines) and lines[end].rstrip() != "}":
                end += 1
            signature = start - 1
            while signature > 0 and lines[signature - 1].strip() and not lines[signature - 1].lstrip().startswith("//") \
                    and not lines[signature - 1].rstrip().endswith((";", "}")):
                signature -= 1
            comment = signature
            while comment > 0 and lines[comment - 1].lstrip().startswith("//"):
                comment -= 1
            found.append((comment, signature, start, end))
            i = end + 1
        else:
            i += 1
    return found


def argument_span(code, open_paren, end):
    """From after the parenthesis at open_paren to its match."""
    depth = 1
    j = open_paren + 1
    while j < end and depth:
        if code[j] == "(":
            depth += 1
        elif code[j] == ")":
            depth -= 1
        j += 1
    return open_paren + 1, j


def claim_spans(code, start, end):
    """The character spans of the arguments of each call in code[start:end]
    that claims the link: claimLink(...), or a feature's call that names an
    action of the table (a wrapper of claimLink)."""
    spans = []
    for match in CLAIM.finditer(code, start, end):
        spans.append(argument_span(code, match.end() - 1, end))
    for match in ACTION.finditer(code, start, end):
        # The innermost call whose arguments hold the action.
        depth = 0
        i = match.start() - 1
        while i >= start:
            if code[i] == ")":
                depth += 1
            elif code[i] == "(":
                if depth == 0:
                    break
                depth -= 1
            i -= 1
        if i >= start:
            spans.append(argument_span(code, i, end))
    return spans


def read_code(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    return text, strip_comments_and_strings(text)


def future_names(code):
    return {name for pattern in FUTURES_DECLARED for name in pattern.findall(code)}


def check_file(path, rows, relative, futures, exchanges=True):
    problems = []
    text, code = read_code(path)
    lines = text.split("\n")
    offsets = [0]
    for line in lines:
        offsets.append(offsets[-1] + len(line) + 1)

    def line_of(position):
        low, high = 0, len(offsets) - 1
        while low < high - 1:
            middle = (low + high) // 2
            if offsets[middle] <= position:
                low = middle
            else:
                high = middle
        return low

    waits = list(WORK_WAITS.finditer(code))
    if futures:
        waits += re.finditer(FUTURE_WAIT % "|".join(sorted(futures)), code)
    for match in sorted(waits, key=lambda match: match.start()):
        problems.append("%s:%d: %s: a wait for work on another thread; go on from the watcher's finished()"
                        % (path, line_of(match.start()) + 1, match.group(0).strip()))
    if not exchanges:
        return problems

    for match in OLD_WAITS.finditer(code):
        problems.append("%s:%d: %s: the window's old wait; claim the link through the action table"
                        % (path, line_of(match.start()) + 1, match.group(0).strip()))
    if relative not in NESTED_LOOPS_ALLOWED:
        for match in NESTED_LOOPS.finditer(code):
            problems.append("%s:%d: %s: an event loop of its own; go on from the signal or the dialog's end"
                            % (path, line_of(match.start()) + 1, match.group(0).strip()))
    for match in READY_DECLARED.finditer(code):
        problems.append("%s:%d: %s: ready declared outside the link; tell the link the exchange has ended"
                        % (path, line_of(match.start()) + 1, match.group(0).strip()))

    for comment, signature, start, end in functions(lines):
        marks = [STEP_MARK.search(line) for line in lines[comment:signature]]
        marks = [mark.group(1) for mark in marks if mark]
        for mark in marks:
            if mark not in rows:
                problems.append('%s:%d: step of "%s": the action table has no such row'
                                % (path, signature + 1, mark))
        if marks:
            continue
        body_start, body_end = offsets[start], offsets[end]
        spans = claim_spans(code, body_start, body_end)
        for pattern in SENDS:
            for match in pattern.finditer(code, body_start, body_end):
                if any(low <= match.start() < high for low, high in spans):
                    continue
                problems.append("%s:%d: %s: sent outside a claim of the link and not a marked step of a "
                                "running exchange" % (path, line_of(match.start()) + 1, match.group(0).strip()))
    return problems


def main():
    source_dir = sys.argv[1]
    rows = row_names(source_dir)
    sources = []
    for folder in CHECKED_FOLDERS + OTHER_PRODUCT_FOLDERS:
        for root, _, files in os.walk(os.path.join(source_dir, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    sources.append((os.path.join(root, name), folder in CHECKED_FOLDERS))
    futures = set()
    for path, _ in sources:
        futures |= future_names(read_code(path)[1])
    problems = []
    for path, exchanges in sources:
        problems += check_file(path, rows, os.path.relpath(path, source_dir), futures, exchanges)
    for problem in problems:
        print(os.path.relpath(problem, source_dir) if os.path.isabs(problem) else problem)
    if problems:
        print("%d problem(s) with the exchanges on the link" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
