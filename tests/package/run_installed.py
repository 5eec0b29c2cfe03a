#!/usr/bin/python3
"""The program installed from the package reads a tracker, and takes nothing
from the build.

    run_installed.py DEB TRKSIM SOURCE_DIR BUILD_DIR

The package is unpacked into a temporary root; the simulated tracker
(trksim, a tool of the build, in a process of its own) serves a
pseudo-terminal; <root>/usr/bin/orvik7xx starts offscreen under strace in an
environment with nothing of the build, and must read the tracker to the
ready state. From the trace (every call with a file name, of every thread):
  - no path in the source or build folder was touched, nor a system-wide
    /usr/share/orvik7xx or /usr/bin/orvik7xx;
  - the catalogue, the CAN base and the translation were opened from
    <root>/usr/share/orvik7xx;
and afterwards the tree holds what the package put there, nothing more, and
the settings were written into the user's data folder. The update server
(tools/updateserver) offers a newer program: the installed program leaves
its update to the system's packages and offers nothing. What the program had
mapped from the system while it ran (libraries, plugins, QML modules,
translations) belongs to packages that the package's Depends bring in.
"""

import codecs
import glob
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import installedtree  # noqa: E402

SHIPPED_OPENED = ["devices.db", "sharedbase.db", "translations/en.qm"]


def tree_listing(root):
    listing = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            stat = os.lstat(path)
            listing[os.path.relpath(path, root)] = (stat.st_size, stat.st_mtime_ns)
    return listing


def start_update_server(source_dir, work):
    """tools/updateserver offering program version 99.0.0; its process and
    the settings that point the program at it."""
    root = os.path.join(work, "server")
    os.makedirs(root)
    answers = os.path.join(work, "answers.json")
    with open(answers, "w") as f:
        json.dump({"fw": {"type": "answerConfFwList", "devs": []},
                   "sw": {"type": "update", "params": {"sw": "99.0.0", "size": 1000, "fileName": "upd/conf.bin"}}}, f)
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(source_dir, "tools/updateserver/updateserver.py"),
                               "--root", root, "--answers", answers],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    ports = {}
    while len(ports) < 2:
        line = server.stdout.readline()
        if not line:
            raise RuntimeError("the update server did not start")
        kind, _, port = line.strip().partition(" ")
        if kind in ("JSON", "FTP"):
            ports[kind] = int(port)
    settings = "[UpdateServer]\nIP=127.0.0.1\nPort=%d\nFtpPort=%d\n" % (ports["JSON"], ports["FTP"])
    return server, settings


def start_tracker(trksim):
    tracker = subprocess.Popen([trksim, "--pty", "--answers", "plain"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = tracker.stdout.readline().strip()
    if not line.startswith("PTY "):
        tracker.kill()
        raise RuntimeError("trksim did not start: %r" % line)
    return tracker, line[4:]


QUOTED = re.compile(r'(?:(\d+)<([^>]*)>, )?"((?:[^"\\]|\\.)*)"')
CALL = re.compile(r'^(\w+)\((.*)\)\s+=\s+(-?\d+)')


def decode(text):
    return os.fsdecode(codecs.escape_decode(text.encode("latin-1"))[0])


def trace_calls(trace_dir, cwd):
    """(syscall, absolute path, result) of every file call in the traces."""
    calls = []
    for name in glob.glob(os.path.join(trace_dir, "trace.*")):
        with open(name, errors="replace") as trace:
            for line in trace:
                match = CALL.match(line.strip())
                if not match:
                    continue
                syscall, arguments, result = match.group(1), match.group(2), int(match.group(3))
                for quoted in QUOTED.finditer(arguments):
                    path = decode(quoted.group(3))
                    if not path.startswith("/"):
                        base = decode(quoted.group(2)) if quoted.group(2) else cwd
                        path = os.path.join(base, path)
                    calls.append((syscall, os.path.normpath(path), result))
    return calls


def under(path, folder):
    return path == folder or path.startswith(folder.rstrip("/") + "/")


def package_name(field):
    return field.strip().split(" ")[0].split(":")[0]


# Packages whose files Qt maps without the program needing them: to find
# the plugin that reads a picture it loads every image format plugin there
# is (the window icon is an SVG under a .ico name).
PROBED_ONLY = ["qt5-image-formats-plugins"]


def installed_packages():
    """Installed package -> (what it depends on, essential), and who provides what."""
    query = subprocess.run(["dpkg-query", "-W", "-f", "${Package}\t${db:Status-Abbrev}\t${Essential}\t"
                            "${Depends}, ${Pre-Depends}\t${Provides}\n"],
                           check=True, stdout=subprocess.PIPE, text=True).stdout
    packages, providers = {}, {}
    for row in query.splitlines():
        name, status, essential, deps, provides = row.split("\t")
        if not status.startswith("ii"):
            continue
        packages[name] = ([alt for item in deps.split(",") if item.strip() for alt in item.split("|")],
                          essential == "yes")
        for virtual in provides.split(","):
            if virtual.strip():
                providers.setdefault(package_name(virtual), []).append(name)
    return packages, providers


def closure(seeds, packages, providers):
    """The installed packages that seeds bring in."""
    found, todo = set(), list(seeds)
    while todo:
        name = package_name(todo.pop())
        for real in [name] + providers.get(name, []):
            if real in packages and real not in found:
                found.add(real)
                todo.extend(packages[real][0])
    return found


def allowed_packages(deb):
    """What the package's Depends and Recommends bring in, with the
    essential packages every system has, and the plugins Qt only probes."""
    fields = subprocess.run(["dpkg-deb", "-f", deb, "Depends", "Pre-Depends", "Recommends"], check=True,
                            stdout=subprocess.PIPE, text=True).stdout
    seeds = [alternative for line in fields.splitlines() for entry in line.split(":", 1)[1:]
             for item in entry.split(",") if item.strip() for alternative in item.split("|")]
    packages, providers = installed_packages()
    seeds += [name for name, (_, essential) in packages.items() if essential]
    return closure(seeds, packages, providers) | closure(PROBED_ONLY, packages, providers)


def owners(paths):
    """The packages of each file that dpkg knows; with merged /usr a file may
    be registered as /lib/... or as /usr/lib/..."""
    def query(candidates):
        run = subprocess.run(["dpkg-query", "-S"] + candidates, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
        found = {}
        for line in run.stdout.splitlines():
            if line.startswith("diversion ") or ": " not in line:
                continue
            packages, path = line.split(": ", 1)
            found[path] = [package_name(p) for p in packages.split(",")]
        return found

    found = query(paths) if paths else {}
    owned = {path: found[path] for path in paths if path in found}
    aliases = {}
    for path in paths:
        if path not in owned and path.startswith("/usr/lib/"):
            aliases[path[len("/usr"):]] = path
        elif path not in owned and path.startswith("/lib/"):
            aliases["/usr" + path] = path
    found = query(list(aliases)) if aliases else {}
    for alias, path in aliases.items():
        if alias in found:
            owned[path] = found[alias]
    return owned


def mapped_files(pid):
    files = set()
    with open("/proc/%d/maps" % pid) as maps:
        for line in maps:
            parts = line.split(None, 5)
            if len(parts) == 6 and parts[5].startswith("/") and not parts[5].endswith("(deleted)"):
                files.add(parts[5].strip())
    return files


def traced_program_pid(strace_pid):
    children = []
    for task in glob.glob("/proc/%d/task/*/children" % strace_pid):
        with open(task) as f:
            children += [int(c) for c in f.read().split()]
    return children[0] if children else None


def main():
    deb, trksim, source_dir, build_dir = sys.argv[1:5]
    source_dir, build_dir = os.path.realpath(source_dir), os.path.realpath(build_dir)
    failures = []
    work = installedtree.scratch("orvik7xx-installed-")
    tracker = server = None
    try:
        root = installedtree.unpack(deb, work)
        shipped = os.path.join(root, "usr/share/orvik7xx")
        before = tree_listing(root)
        tracker, pty = start_tracker(trksim)
        server, server_settings = start_update_server(source_dir, work)
        home = os.path.join(work, "home")
        env = installedtree.clean_environment(home, installedtree.port_entry(pty), "en", server_settings)
        trace_dir = os.path.join(work, "trace")
        os.mkdir(trace_dir)
        command = ["strace", "-f", "-ff", "-qq", "-y", "-s", "4096", "-e", "trace=%file",
                   "-o", os.path.join(trace_dir, "trace"), os.path.join(root, "usr/bin/orvik7xx"), "-no3d"]
        program = installedtree.Program(command, env, home)
        # The read's end: the configuration was asked (the tracker's name
        # among it), then the ready state.
        named = program.wait_for("Answer: NAME=", 180)
        ready = program.wait_for("DEVICE STATUS: ready", 180, max(named, 0)) if named >= 0 else -1
        mapped = set()
        if ready < 0:
            failures.append("the installed program did not read the tracker; its last lines:\n" + program.tail())
        else:
            # The first update check comes some seconds after the start.
            if program.wait_for("this installation is updated by the system's packages", 60) < 0:
                failures.append("the installed program did not leave its update to the packages:\n"
                                + program.tail())
            pid = traced_program_pid(program.process.pid)
            if pid:
                mapped = mapped_files(pid)
                os.kill(pid, 15)
        code = program.stop(30)
        if ready >= 0 and code != 0:
            failures.append("the program ended with %d after SIGTERM:\n%s" % (code, program.tail()))

        calls = trace_calls(trace_dir, home)
        if not calls:
            failures.append("strace recorded nothing")
        for folder, what in [(source_dir, "the source folder"), (build_dir, "the build folder"),
                             ("/usr/share/orvik7xx", "a system-wide installation"),
                             ("/usr/bin/orvik7xx", "a system-wide installation")]:
            touched = sorted({path for _, path, _ in calls if under(path, folder)})
            if touched:
                failures.append("paths of %s touched:\n  %s" % (what, "\n  ".join(touched[:20])))
        opened = {path for syscall, path, result in calls if syscall in ("open", "openat") and result >= 0}
        for relative in SHIPPED_OPENED:
            if os.path.join(shipped, relative) not in opened:
                failures.append("%s was not opened from the installed tree" % relative)

        after = tree_listing(root)
        changed = sorted(set(after.items()) ^ set(before.items()))
        if changed:
            failures.append("the program wrote into the installed tree: %s" % sorted({c[0] for c in changed}))
        settings = os.path.join(home, ".local/share/orvik7xx/settings.conf")
        with open(settings) as conf:
            if "[Proxy]" not in conf.read():
                failures.append("the settings' defaults were not written into %s" % settings)

        outside = sorted(path for path in mapped if not under(path, work))
        known = owners(outside)
        allowed = allowed_packages(deb)
        missing = sorted("%s (%s)" % (", ".join(packages), path) for path, packages in known.items()
                         if not allowed.intersection(packages))
        if ready >= 0 and not known:
            failures.append("no mapped file of the program was found in dpkg's database")
        if missing:
            failures.append("files mapped from packages the package does not bring in:\n  " + "\n  ".join(missing))
    finally:
        for peer in (tracker, server):
            if peer:
                peer.terminate()
                peer.wait(5)
        shutil.rmtree(work, ignore_errors=True)

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("The installed program read the tracker from its own tree.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
