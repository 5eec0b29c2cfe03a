#!/usr/bin/python3
"""Reads a Wialon WLN track line by line, as the format is described, and
checks every line:

    REG;<seconds>;<lon>;<lat>;<speed>;<course>;<name>:<value>,...;;WLNTMNS:<ns>;; CR LF

with integer speed and course, every parameter followed by a comma, ALT,
hdop and SATS among the parameters, and the stamp equal to the seconds in
nanoseconds.

    wln_lines.py FILE   prints "<n> lines"; exits 1 naming the first bad line
"""

import re
import sys

LINE = re.compile(r"REG;(-?\d+);([^;]*);([^;]*);(-?\d+);(-?\d+);([^;]*);;WLNTMNS:(-?\d+);;")


def check_line(text):
    match = LINE.fullmatch(text)
    if not match:
        return "not a REG line"
    seconds, _lon, _lat, _speed, _course, parameters, stamp = match.groups()
    if int(stamp) != int(seconds) * 1000000000:
        return "stamp %s is not %s seconds" % (stamp, seconds)
    if not parameters.endswith(","):
        return "the parameter list does not end with a comma"
    names = []
    for item in parameters[:-1].split(","):
        name, colon, _value = item.partition(":")
        if not colon or not name:
            return "parameter %r has no name" % item
        names.append(name)
    for required in ("ALT", "hdop", "SATS"):
        if required not in names:
            return "no %s" % required
    return None


def main(path):
    data = open(path, "rb").read()
    if data and not data.endswith(b"\r\n"):
        return fail(0, "the last line has no CR LF")
    lines = data.split(b"\r\n")[:-1] if data else []
    for number, raw in enumerate(lines, 1):
        if b"\r" in raw or b"\n" in raw:
            return fail(number, "a line end other than CR LF")
        problem = check_line(raw.decode("utf-8"))
        if problem:
            return fail(number, problem)
    print("%d lines" % len(lines))
    return 0


def fail(number, problem):
    print("line %d: %s" % (number, problem))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
