#!/usr/bin/python3
"""What the two commands of the project's root do, with every tool they call
replaced by a recorder: ./run.sh builds what the program needs and starts
it with the arguments given; ./test.sh builds everything and runs the whole
suite.

    test_topscripts.py SOURCE_DIR

Each script runs from a copy of itself in a scratch folder, beside a
recording deps/install, with cmake, ctest and nproc on PATH recording their
arguments; "cmake --build" leaves a recording build/orvik7xx.
"""

import os
import stat
import subprocess
import sys
import tempfile

RECORDER = """#!/bin/sh
if [ "$(basename "$0")" = nproc ]; then
    echo 4
    exit 0
fi
echo "$(basename "$0")${*:+ $*}" >> "%(log)s"
if [ "$(basename "$0")" = cmake ] && [ "$1" = --build ]; then
    mkdir -p build
    cp "%(dir)s/recorder" build/orvik7xx
fi
"""

# script, arguments, the calls it must make in order
CASES = [
    ("run.sh", ["-fs", "-log"], [
        "install",
        "cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo",
        "cmake --build build -j4 --target orvik7xx",
        "orvik7xx -fs -log",
    ]),
    ("test.sh", [], [
        "install",
        "cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo",
        "cmake --build build -j4",
        "ctest --output-on-failure -j4 --timeout 600",
    ]),
]


def executable(path, text):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def run_case(source, script, arguments):
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "calls")
        tools = os.path.join(scratch, "tools")
        os.makedirs(tools)
        os.makedirs(os.path.join(scratch, "deps"))
        recorder = RECORDER % {"log": log, "dir": tools}
        executable(os.path.join(tools, "recorder"), recorder)
        for name in ("cmake", "ctest", "nproc"):
            executable(os.path.join(tools, name), recorder)
        executable(os.path.join(scratch, "deps", "install"), recorder)
        with open(os.path.join(source, script)) as f:
            executable(os.path.join(scratch, script), f.read())
        env = dict(os.environ, PATH=tools + os.pathsep + os.environ.get("PATH", ""))
        done = subprocess.run([os.path.join(scratch, script)] + arguments, cwd="/", env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        calls = open(log).read().splitlines() if os.path.exists(log) else []
        return done.returncode, done.stdout, calls


def main(source):
    failures = []
    for script, arguments, expected in CASES:
        code, output, calls = run_case(source, script, arguments)
        if code != 0 or calls != expected:
            failures.append("%s %s: exit %d\n  called: %s\n  wanted: %s\n%s"
                            % (script, " ".join(arguments), code, calls, expected, output))
    for failure in failures:
        print(failure)
    print("%d of %d scripts as expected" % (len(CASES) - len(failures), len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
