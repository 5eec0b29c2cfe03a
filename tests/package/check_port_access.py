#!/usr/bin/python3
"""What the installed program says when the system refuses it the tracker's
port, for the two causes Linux has.

    check_port_access.py DEB

The port is a real pseudo-terminal, offered to the program as a tracker
(ORVIK7XX_EXTRA_PORTS), as /dev/ttyACM0 is on a desktop:
  - no permission: the device file has mode 0000, and the program runs
    without the power to override that: as the user "nobody" (setpriv)
    when the test runs as root, as the test's own user otherwise;
  - held by another program: the device file is the program's user's, and
    another process holds it open in exclusive mode (TIOCEXCL), as a
    terminal program does.
Boxes are printed on standard output (ORVIK7XX_AUTO_ANSWER); the interface
is Russian. Each box must name the port and say the cause; the permission
box must name the fix (the package's udev rule, or the group dialout and a
new login) and must not send the user looking for another program.
"""

import fcntl
import os
import pwd
import shutil
import sys
import termios

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import installedtree  # noqa: E402

BUSY = "Терминал занят другой программой."


def as_user():
    """The command prefix and ids the program runs with."""
    if os.geteuid() != 0:
        return [], os.geteuid(), os.getegid()
    nobody = pwd.getpwnam("nobody")
    return (["setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid, "--clear-groups", "--"],
            nobody.pw_uid, nobody.pw_gid)


def first_box(program, start, timeout):
    """The text of the first box printed from line start on: the lines after
    its "Prompt: <title>" line up to the next log line or box (log lines
    begin with "LOG ", see QT_MESSAGE_PATTERN below)."""
    at = program.wait_for("Prompt: ", timeout, start)
    if at < 0:
        return None
    end = at + 1
    while end < len(program.lines) and not program.lines[end].startswith(("LOG ", "Prompt: ")):
        end += 1
    return "\n".join(program.lines[at + 1:end])


def run_case(deb, name, prepare):
    work = installedtree.scratch("orvik7xx-port-")
    master, slave = os.openpty()
    holder = None
    try:
        root = installedtree.unpack(deb, work)
        device = os.ttyname(slave)
        prefix, uid, gid = as_user()
        holder = prepare(device, uid, gid)
        home = os.path.join(work, "home")
        env = installedtree.clean_environment(home, installedtree.port_entry(device), "ru")
        env["QT_MESSAGE_PATTERN"] = "LOG %{message}"
        for folder, _, _ in os.walk(home):
            os.chown(folder, uid, gid)
        os.chown(os.path.join(home, ".local/share/orvik7xx/settings.conf"), uid, gid)
        program = installedtree.Program(prefix + [os.path.join(root, "usr/bin/orvik7xx"), "-no3d"], env, home)
        try:
            log = program.wait_for("Port error: PermissionError", 60)
            text = first_box(program, log, 10) if log >= 0 else None
        finally:
            program.stop()
        if log < 0:
            return ["%s: no PermissionError from the port; the program's last lines:\n%s" % (name, program.tail())]
        if text is None:
            return ["%s: no box after the error; the program's last lines:\n%s" % (name, program.tail())]
        return [failure % (name, text) for failure in check(name, text, device)]
    finally:
        if holder is not None:
            os.close(holder)
        os.close(slave)
        os.close(master)
        shutil.rmtree(work, ignore_errors=True)


def check(name, text, device):
    failures = []
    if device not in text:
        failures.append("%s: the box does not name the port:\n%s")
    if name == "no permission":
        if "dialout" not in text or "udev" not in text:
            failures.append("%s: the box does not name the package's rule and the group dialout:\n%s")
        if BUSY in text:
            failures.append("%s: the box blames another program:\n%s")
    else:
        if not text.startswith(BUSY):
            failures.append("%s: the box does not keep its wording:\n%s")
        if "dialout" in text:
            failures.append("%s: the box blames the permissions:\n%s")
    return failures


def no_permission(device, uid, gid):
    os.chmod(device, 0)
    return None


def held_elsewhere(device, uid, gid):
    os.chown(device, uid, gid)
    os.chmod(device, 0o600)
    holder = os.open(device, os.O_RDWR | os.O_NOCTTY)
    fcntl.ioctl(holder, termios.TIOCEXCL)
    return holder


def main():
    deb = sys.argv[1]
    failures = run_case(deb, "no permission", no_permission)
    failures += run_case(deb, "held by another program", held_elsewhere)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("Both refusals of the port are told with their cause.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
