#!/usr/bin/python3
"""linkload: the real configurator against a misbehaving simulated tracker.

Starts tools/trksim on a pseudo-terminal and the built program (offscreen,
boxes answered by default, the tracker found through ORVIK7XX_EXTRA_PORTS),
and measures from outside, through /proc:

  read      the configuration read (from "WHO" sent to the ready state) with
            a well-behaved tracker, with a flood of log lines and with log
            lines glued to answers; the ratio of each to the clean read
  idle      after the read, with the status poll off, the tracker sends
            bytes without a line end for ever: the program's CPU (share of
            one core) and resident memory while that lasts

It prints numbers and ratios; --short runs every scenario briefly, for
CTest, and fails when a run cannot be made or a figure runs far past what
the program should cost (BOUNDS: generous, so that a busy machine does not
trip them while a real slowdown does).

    linkload.py --program build/orvik7xx --trksim build/trksim
                [--seconds 20] [--stream-rate BYTES] [--flood N] [--short]
"""

import argparse
import os
import subprocess
import sys
import tempfile
import threading
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")

# --short fails past these: a misbehaving tracker's read against the clean
# read, the program's share of one core while the endless stream comes, and
# how far its memory grows meanwhile.
BOUNDS = {"read ratio to clean": 5.0, "idle cpu cores": 0.5, "idle rss growth": 1.5}


class Tracker:
    def __init__(self, trksim, link, options):
        self.process = subprocess.Popen([trksim, "--pty"] + options, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline().strip()
        if not line.startswith("PTY "):
            raise RuntimeError("trksim did not start: %r" % line)
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(line[4:], link)

    def stop(self):
        self.process.terminate()
        self.process.wait(5)


class Program:
    """The configurator; its log (standard error) is read line by line."""

    def __init__(self, program, home, link, settings):
        os.makedirs(home, exist_ok=True)
        with open(os.path.join(home, "settings.conf"), "w") as conf:
            conf.write(settings)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ORVIK7XX_HOME=home, ORVIK7XX_AUTO_ANSWER="1",
                   ORVIK7XX_EXTRA_PORTS=link + ":0483:5740:AVL0012345:Simulated tracker")
        self.process = subprocess.Popen([program, "-no3d"], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, errors="replace")
        self.lines = []
        self.times = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            self.lines.append(line.rstrip("\n"))
            self.times.append(time.monotonic())

    def wait_for(self, text, timeout, start=0):
        """Index of the first log line from start that holds text, or -1."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.process.poll() is None:
            for i in range(start, len(self.lines)):
                if text in self.lines[i]:
                    return i
            time.sleep(0.05)
        return -1

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.process.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def rss_mb(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
        return 0.0

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def run(args, workdir, name, tracker_options, settings, measure):
    link = os.path.join(workdir, name + ".tracker")
    tracker = Tracker(args.trksim, link, tracker_options)
    program = Program(args.program, os.path.join(workdir, name), link, settings)
    try:
        sent = program.wait_for("Command send: WHO", 30)
        ready = program.wait_for("DEVICE STATUS: ready", args.read_timeout, max(sent, 0))
        if sent < 0 or ready < 0:
            raise RuntimeError("%s: the read did not end; last lines:\n%s"
                               % (name, "\n".join(program.lines[-20:])))
        read_ms = (program.times[ready] - program.times[sent]) * 1000.0
        timeouts = sum("Data IO Error" in line for line in program.lines[sent:ready])
        return read_ms, timeouts, measure(program) if measure else None
    finally:
        program.stop()
        tracker.stop()


def measure_idle(seconds):
    def measure(program):
        time.sleep(1.0)  # the last answers of the read, and the stream begins
        cpu_start, wall_start = program.cpu_seconds(), time.monotonic()
        rss_start = rss_max = program.rss_mb()
        while time.monotonic() - wall_start < seconds:
            time.sleep(0.25)
            rss_max = max(rss_max, program.rss_mb())
        cores = (program.cpu_seconds() - cpu_start) / (time.monotonic() - wall_start)
        # The stream reached the program: it dropped the endless line, once.
        dropped = sum("longer than" in line for line in program.lines)
        return cores, rss_start, rss_max, dropped, program.process.poll() is None
    return measure


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--trksim", required=True)
    parser.add_argument("--seconds", type=float, default=20.0, help="length of the idle measurement")
    parser.add_argument("--stream-rate", type=int, default=1024 * 1024, help="bytes a second while idle")
    parser.add_argument("--flood", type=int, default=100, help="log lines a second during the read")
    parser.add_argument("--short", action="store_true", help="brief runs, for CTest")
    args = parser.parse_args()
    if args.short:
        args.seconds = 2.0
    args.read_timeout = 120

    quiet_poll = "[Survey]\nStatus=false\n"
    with tempfile.TemporaryDirectory() as workdir:
        clean_ms, clean_timeouts, _ = run(args, workdir, "clean", [], "", None)
        flood_ms, flood_timeouts, _ = run(args, workdir, "flood", ["--flood", str(args.flood)], "", None)
        glued_ms, glued_timeouts, _ = run(args, workdir, "glued",
                                          ["--log-before", "20", "--log-after", "40"], "", None)
        _, _, idle = run(args, workdir, "idle",
                         ["--stream-idle", "500", "--stream-rate", str(args.stream_rate)], quiet_poll,
                         measure_idle(args.seconds))

    cores, rss_start, rss_max, dropped, alive = idle
    print("scenario          read_ms  time_outs  ratio_to_clean")
    for name, ms, timeouts in (("clean", clean_ms, clean_timeouts),
                               ("flood %d/s" % args.flood, flood_ms, flood_timeouts),
                               ("glued at 20, 40", glued_ms, glued_timeouts)):
        print("%-16s %8.0f  %9d  %14.2f" % (name, ms, timeouts, ms / clean_ms))
    print()
    print("idle with %d bytes/s without a line end, %.0f s:" % (args.stream_rate, args.seconds))
    print("cpu_cores  %.3f  (share of one core)" % cores)
    print("rss_mb     %.1f at the start, %.1f at most, growth ratio %.2f" % (rss_start, rss_max, rss_max / rss_start))
    print("dropped    %d line(s) longer than the bound logged" % dropped)
    print("program    %s" % ("still running" if alive else "ENDED"))
    if not alive:
        return 1
    if args.short:
        figures = {"read ratio to clean": max(flood_ms, glued_ms) / clean_ms, "idle cpu cores": cores,
                   "idle rss growth": rss_max / rss_start}
        past = ["%s %.2f (bound %.2f)" % (name, value, BOUNDS[name])
                for name, value in figures.items() if value > BOUNDS[name]]
        if past:
            print("linkload: past its bound: " + ", ".join(past), file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except RuntimeError as error:
        print("linkload:", error, file=sys.stderr)
        sys.exit(1)
