#!/usr/bin/python3
"""The package's maintainer scripts reload the udev rules when udev runs,
and leave a machine without udev alone.

    check_maintainer_scripts.py DEB

The scripts run as dpkg runs them, with a stand-in udevadm first on PATH
that records its arguments. Whether udev runs is what the scripts look at
(its control socket, /run/udev/control): each case runs in a mount
namespace of its own (unshare) with a fresh /run that has the socket or
not, so both cases are tried on any machine. Without namespaces (a
container that forbids them) the test is skipped (exit code 77).
"""

import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77

FAKE_UDEVADM = """#!/bin/sh
echo "$*" >> "%s"
exit %d
"""

MAKE_RUN = """set -e
mount -t tmpfs none /run
if [ "$UDEV_RUNS" = yes ]; then
    mkdir -p /run/udev
    /usr/bin/python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("/run/udev/control")'
fi
exec /bin/sh "$@"
"""


def unshare_prefix():
    """The command that runs a shell in a mount namespace of its own."""
    candidates = [["unshare", "--mount", "--fork"]] if os.geteuid() == 0 else []
    candidates.append(["unshare", "--user", "--map-root-user", "--mount", "--fork"])
    for prefix in candidates:
        probe = subprocess.run(prefix + ["/bin/sh", "-c", "mount -t tmpfs none /run"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if probe.returncode == 0:
            return prefix
    return None


def run_script(prefix, work, script, argument, udev_runs, udevadm_status):
    calls = os.path.join(work, "calls")
    if os.path.exists(calls):
        os.remove(calls)
    fake_dir = os.path.join(work, "bin")
    os.makedirs(fake_dir, exist_ok=True)
    udevadm = os.path.join(fake_dir, "udevadm")
    with open(udevadm, "w") as f:
        f.write(FAKE_UDEVADM % (calls, udevadm_status))
    os.chmod(udevadm, 0o755)
    env = {"PATH": fake_dir + ":/usr/sbin:/usr/bin:/sbin:/bin", "UDEV_RUNS": "yes" if udev_runs else "no"}
    result = subprocess.run(prefix + ["/bin/sh", "-c", MAKE_RUN, "sh", script, argument], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    recorded = open(calls).read().splitlines() if os.path.exists(calls) else []
    return result.returncode, recorded, result.stdout


RELOAD = "control --reload-rules"
# script, argument, udev runs, udevadm's exit status, what udevadm is asked
CASES = [
    ("postinst", "configure", True, 0, [RELOAD, "trigger"]),
    ("postinst", "configure", False, 0, []),
    ("postinst", "configure", True, 1, [RELOAD, "trigger"]),
    ("postinst", "abort-upgrade", True, 0, []),
    ("postrm", "remove", True, 0, [RELOAD]),
    ("postrm", "remove", False, 0, []),
    ("postrm", "upgrade", True, 0, []),
]


def check_scripts(prefix, control, work):
    failures = []
    for script in ("postinst", "postrm"):
        path = os.path.join(control, script)
        if not os.path.exists(path) or os.stat(path).st_mode & 0o777 != 0o755:
            failures.append("%s missing or not mode 0755" % script)
    if failures:
        return failures
    for script, argument, udev_runs, status, wanted in CASES:
        name = "%s %s (udev %s%s)" % (script, argument, "runs" if udev_runs else "absent",
                                      ", udevadm fails" if status else "")
        code, calls, output = run_script(prefix, work, os.path.join(control, script), argument, udev_runs, status)
        if code != 0:
            failures.append("%s: ended with %d:\n%s" % (name, code, output))
        if [c.split(" ")[0] if c.startswith("trigger") else c for c in calls] != wanted:
            failures.append("%s: udevadm was asked %s" % (name, calls))
        for call in calls:
            if call.startswith("trigger") and ("--subsystem-match=tty" not in call or "0483" not in call):
                failures.append("%s: the trigger is not for the tracker's tty: %s" % (name, call))
    return failures


def main():
    deb = sys.argv[1]
    prefix = unshare_prefix()
    if prefix is None:
        print("SKIP: this machine gives no mount namespace; the scripts cannot be run against both cases")
        return SKIPPED
    work = tempfile.mkdtemp(prefix="orvik7xx-scripts-", dir="/tmp")
    try:
        control = os.path.join(work, "control")
        subprocess.run(["dpkg-deb", "-e", deb, control], check=True)
        failures = check_scripts(prefix, control, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("The maintainer scripts reload udev's rules when udev runs, and only then.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
