"""The Debian package unpacked into a folder of its own, and the program
started from there, as the package tests use them."""

import os
import subprocess
import tempfile
import threading


def unpack(deb, parent):
    """Unpacks the package's files under parent/root; returns that folder.
    Any user may enter it, as after an install."""
    root = os.path.join(parent, "root")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    os.chmod(parent, 0o755)
    return root


def scratch(prefix):
    """A temporary folder outside the source and build folders."""
    return tempfile.mkdtemp(prefix=prefix, dir="/tmp")


def clean_environment(home, extra_ports, language, settings=""):
    """The environment of a user's session: nothing of the build or of the
    test runner, the program's settings (the language, and settings: more
    INI text) in the user's data folder."""
    env = {
        "PATH": "/usr/bin:/bin",
        "HOME": home,
        "LC_ALL": "C.UTF-8",
        "QT_QPA_PLATFORM": "offscreen",
        "ORVIK7XX_AUTO_ANSWER": "1",
        "ORVIK7XX_EXTRA_PORTS": extra_ports,
    }
    settings_dir = os.path.join(home, ".local", "share", "orvik7xx")
    os.makedirs(settings_dir, exist_ok=True)
    with open(os.path.join(settings_dir, "settings.conf"), "w") as conf:
        conf.write("[Language]\nlang=%s\n%s" % (language, settings))
    return env


def port_entry(path):
    return path + ":0483:5740:AVL0012345:Simulated tracker"


class Program:
    """A process whose standard output and error are read line by line."""

    def __init__(self, command, env, cwd, **popen):
        self.process = subprocess.Popen(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        errors="replace", text=True, **popen)
        self.lines = []
        self.ended = False
        # Told of every line read and of the output's end.
        self.arrived = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            with self.arrived:
                self.lines.append(line.rstrip("\n"))
                self.arrived.notify_all()
        with self.arrived:
            self.ended = True
            self.arrived.notify_all()

    def wait_for(self, text, timeout, start=0):
        """Index of the first line from start that holds text, or -1 when it
        did not come in time or the program ended without it."""
        found = -1
        looked = start

        def arrived():
            nonlocal found, looked
            while found < 0 and looked < len(self.lines):
                if text in self.lines[looked]:
                    found = looked
                looked += 1
            return found >= 0 or self.ended

        with self.arrived:
            self.arrived.wait_for(arrived, timeout)
        return found

    def tail(self, count=40):
        return "\n".join(self.lines[-count:])

    def stop(self, timeout=20):
        """Asks the program to end as the session does; its exit code."""
        if self.process.poll() is None:
            self.process.terminate()
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return self.process.wait()
