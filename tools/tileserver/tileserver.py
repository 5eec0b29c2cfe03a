#!/usr/bin/python3
"""A map tile server for tests, on 127.0.0.1 only.

    tileserver.py [--port N] [--log FILE] [--colour RRGGBB]

It serves one generated 256 x 256 PNG (a single colour) for every tile path
"/<z>/<x>/<y>.png" and answers everything else with 404. It also takes
requests meant for other hosts, as an HTTP proxy does ("GET http://host/..."
and "CONNECT host:443"), and refuses them: a test that makes it the
program's proxy sees every request the program makes, local or not, and
none of them leaves the machine.

Once listening it prints "TILESERVER 127.0.0.1:<port>" on standard output.
Every request is written to the log as one line: the method, the host the
request is meant for, and the path.
"""

import argparse
import http.server
import re
import struct
import sys
import threading
import zlib
from urllib.parse import urlsplit

TILE = re.compile(r"^/(\d+)/(\d+)/(\d+)(@2x)?\.png$")
LOCAL_HOSTS = ("127.0.0.1", "localhost")


def png(size, colour):
    row = b"\x00" + bytes(colour) * size
    raw = row * size

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class TileHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def record(self, host, path):
        with self.server.log_lock:
            with open(self.server.log_path, "a") as log:
                log.write("%s %s %s\n" % (self.command, host, path))

    def target(self):
        """The host and path a request is meant for (a proxy request names its host)."""
        if self.path.startswith("http://") or self.path.startswith("https://"):
            parts = urlsplit(self.path)
            return parts.hostname or "", parts.path
        return (self.headers.get("Host") or "").split(":")[0], self.path.split("?")[0]

    def reply(self, code, body=b"", content_type="text/plain"):
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def do_GET(self):
        host, path = self.target()
        self.record(host, path)
        if host in LOCAL_HOSTS and TILE.match(path):
            self.reply(200, self.server.tile, "image/png")
        else:
            self.reply(404, b"not here\n")

    do_HEAD = do_GET

    def do_CONNECT(self):
        self.record(self.path.split(":")[0], "")
        self.reply(403, b"no tunnels\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log", default="/dev/null")
    parser.add_argument("--colour", default="f0f0f0")
    args = parser.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), TileHandler)
    server.daemon_threads = True
    server.log_path = args.log
    server.log_lock = threading.Lock()
    server.tile = png(256, [int(args.colour[i:i + 2], 16) for i in (0, 2, 4)])
    print("TILESERVER 127.0.0.1:%d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
