#!/usr/bin/python3
"""A stand-in for the update server on 127.0.0.1: its JSON endpoint and its FTP
service, written from the protocol description.

    updateserver.py --root DIR [--answers FILE] [--cut-after N] [--first-chunk N] [--no-ftp]
                    [--fault MODE] [--no-size] [--firmware-account NAME] [--update-account NAME]

The JSON endpoint takes one request per connection, checks that it is the
exact indented form json.dumps(obj, indent=4, sort_keys=True) + "\\n", and
answers from the answers file: {"fw": ANSWER, "sw": ANSWER}, where ANSWER is
a JSON object (sent in one piece), {"$split": object} (sent in two pieces
200 ms apart), "silent" (never answers) or "close" (closes at once). The
firmware list request is "fw", the software request "sw".

The FTP service (pyftpdlib, one thread per session) serves DIR read-only to
both accounts, each logging in with one text as user name and password.
With --cut-after N every transfer stops after N bytes while SIZE still
tells the whole size; with --first-chunk N the first piece of every
transfer holds N bytes and the rest follows 200 ms later; with --no-size
SIZE is neither offered (HELP) nor understood, so a client learns no size
beforehand.

--fault MODE makes the FTP service misbehave (the JSON endpoint stays
normal):
  endless-retr     every RETR sends the file and then endless more bytes
  silent-greeting  a new session never gets its "220" greeting
  garbage-greeting a new session gets bytes that are no FTP reply
  stall            every RETR sends half the file (at least one byte) and
                   then nothing more, keeping the connection open
  size-mismatch    SIZE announces half the file's real size, RETR sends it
                   whole
  endless-list     every NLST sends the folder's names and then endless
                   more made-up ones
  stall-list       every NLST sends the folder's names and then nothing
                   more, keeping the connection open
  trickle-list     every NLST sends the folder's names and then one more
                   made-up name every 100 ms, for ever
Without --fault the service behaves normally.

Events go to standard output, one per line: "JSON <port>", "FTP <port>",
"REQUEST fw|sw", "BADREQUEST <reason>", "ANSWER fw|sw <kind>", "LOGIN
firmware|update", "RETR <path>", "SIZE <path>", "NLST <path>", "GREETING
silent|garbage", "SENT <path> <bytes>" (an endless transfer closed by the
client, or a stalled one stopping, after that many bytes). Account names and passwords are never
printed.
"""

import argparse
import json
import os
import socket
import socketserver
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer


def event(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


def canonical(obj):
    return json.dumps(obj, indent=4, sort_keys=True, ensure_ascii=False) + "\n"


class JsonHandler(socketserver.BaseRequestHandler):
    answers = {}

    def handle(self):
        data = b""
        request = None
        self.request.settimeout(10)
        while request is None:
            try:
                chunk = self.request.recv(65536)
            except socket.timeout:
                event("BADREQUEST timeout")
                return
            if not chunk:
                event("BADREQUEST incomplete")
                return
            data += chunk
            try:
                request = json.loads(data.decode("utf-8"))
            except ValueError:
                continue
        if data.decode("utf-8") != canonical(request):
            event("BADREQUEST format")
            return
        kind = "fw" if request.get("subType") == "getConfFwList" else "sw"
        event("REQUEST " + kind)
        answer = self.answers.get(kind, "silent")
        if answer == "silent":
            event("ANSWER %s silent" % kind)
            # Keep the connection open until the client gives up.
            try:
                while self.request.recv(65536):
                    pass
            except OSError:
                pass
            return
        if answer == "close":
            event("ANSWER %s close" % kind)
            return
        if isinstance(answer, dict) and "$split" in answer:
            text = json.dumps(answer["$split"]).encode("utf-8")
            half = len(text) // 2
            event("ANSWER %s split" % kind)
            self.request.sendall(text[:half])
            time.sleep(0.2)
            self.request.sendall(text[half:])
        else:
            event("ANSWER %s object" % kind)
            self.request.sendall(json.dumps(answer).encode("utf-8"))
        # The client closes after its answer; wait for that.
        try:
            while self.request.recv(65536):
                pass
        except OSError:
            pass


LIST_FAULTS = ("endless-list", "stall-list", "trickle-list")
FAULTS = ("endless-retr", "silent-greeting", "garbage-greeting", "stall", "size-mismatch") + LIST_FAULTS


class ShapedFile:
    """A file whose reads may end early (--cut-after), start with a short
    piece (--first-chunk), go on for ever (endless-retr) or stop without an
    end (stall)."""

    def __init__(self, fd, path, limit, first_chunk, fault, stop):
        self._fd = fd
        self._path = path
        self._left = limit if limit is not None else float("inf")
        self._first_chunk = first_chunk
        self._fault = fault
        self._stop = stop
        self._reads = 0
        self._sent = 0
        size = os.fstat(fd.fileno()).st_size
        self._stall_at = max(1, size // 2) if fault == "stall" else None

    def read(self, size=-1):
        self._reads += 1
        if self._reads == 2 and self._first_chunk:
            time.sleep(0.2)  # let the short piece arrive on its own
        if size < 0:
            size = 65536
        if self._reads == 1 and self._first_chunk:
            size = self._first_chunk
        size = int(min(size, self._left))
        if self._stall_at is not None:
            if self._sent >= self._stall_at:
                event("SENT %s %d" % (self._path, self._sent))
                # Nothing more, and no end: only this session's thread waits.
                self._stop.wait(600)
                return b""
            size = min(size, self._stall_at - self._sent)
        data = self._fd.read(size) if size > 0 else b""
        if not data and self._fault == "endless-retr" and self._left > 0:
            data = bytes((self._sent + i) & 0xFF for i in range(256)) * (max(size, 256) // 256)
        self._left -= len(data)
        self._sent += len(data)
        return data

    def close(self):
        if self._fault == "endless-retr":
            event("SENT %s %d" % (self._path, self._sent))
        self._fd.close()

    def __getattr__(self, name):
        return getattr(self._fd, name)


class ListingProducer:
    """A folder listing (NLST) that, by its fault, goes on for ever, stops
    without an end or trickles; it runs in its session's own thread."""

    def __init__(self, names, path, fault, stop):
        self._pending = names
        self._path = path
        self._fault = fault
        self._stop = stop
        self._made_up = 0
        self._sent = 0

    def _made_up_names(self, count):
        names = b"".join(b"made_up_%08d.pdf\r\n" % (self._made_up + i) for i in range(count))
        self._made_up += count
        return names

    def more(self):
        data, self._pending = self._pending, b""
        if not data:
            if self._fault == "endless-list":
                data = self._made_up_names(2048)
            elif self._fault == "trickle-list":
                if self._stop.wait(0.1):
                    return b""
                data = self._made_up_names(1)
            else:
                event("SENT %s %d" % (self._path, self._sent))
                self._stop.wait(600)
                return b""
        self._sent += len(data)
        return data


def make_handler(accounts, cut_after, first_chunk, fault, no_size, stop):
    shaped = cut_after is not None or first_chunk is not None or fault is not None

    class Filesystem(AbstractedFS):
        def open(self, filename, mode):
            fd = super().open(filename, mode)
            if not shaped:
                return fd
            path = "/" + os.path.relpath(self.fs2ftp(filename), "/").replace(os.sep, "/")
            return ShapedFile(fd, path, cut_after, first_chunk, fault, stop)

    class Handler(FTPHandler):
        abstracted_fs = Filesystem
        # sendfile() would bypass the shaping.
        use_sendfile = not shaped
        if no_size:
            # Not offered in HELP, so a client does not ask for it.
            proto_cmds = {name: spec for name, spec in FTPHandler.proto_cmds.items() if name != "SIZE"}

        def handle(self):
            if fault == "silent-greeting":
                event("GREETING silent")
                self.on_connect()
                return
            if fault == "garbage-greeting":
                event("GREETING garbage")
                self.on_connect()
                self.push("\x00\xffSSH-2.0-nonsense \x1b[0m no ftp here" * 40 + "\r\n")
                return
            super().handle()

        def on_login(self, username):
            event("LOGIN " + accounts.get(username, "?"))

        def ftp_RETR(self, file):
            event("RETR /" + os.path.relpath(self.fs.fs2ftp(file), "/").replace(os.sep, "/"))
            return super().ftp_RETR(file)

        def ftp_NLST(self, path):
            shown = "/" + os.path.relpath(self.fs.fs2ftp(path), "/").replace(os.sep, "/")
            event("NLST " + shown)
            if fault not in LIST_FAULTS or not os.path.isdir(path):
                return super().ftp_NLST(path)
            names = sorted(self.run_as_current_user(self.fs.listdir, path))
            listing = "".join(name + "\r\n" for name in names).encode("utf-8")
            self.push_dtp_data(ListingProducer(listing, shown, fault, stop), isproducer=True, cmd="NLST")
            return path

        def ftp_SIZE(self, path):
            event("SIZE /" + os.path.relpath(self.fs.fs2ftp(path), "/").replace(os.sep, "/"))
            if fault == "size-mismatch" and os.path.isfile(path):
                self.respond("213 %d" % (os.path.getsize(path) // 2))
                return
            return super().ftp_SIZE(path)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--answers")
    parser.add_argument("--cut-after", type=int)
    parser.add_argument("--first-chunk", type=int)
    parser.add_argument("--no-ftp", action="store_true")
    parser.add_argument("--fault", choices=FAULTS)
    parser.add_argument("--no-size", action="store_true")
    parser.add_argument("--firmware-account", default="orvikfw")
    parser.add_argument("--update-account", default="orvikupd")
    args = parser.parse_args()

    if args.answers:
        with open(args.answers, encoding="utf-8") as f:
            JsonHandler.answers = json.load(f)

    socketserver.ThreadingTCPServer.daemon_threads = True
    socketserver.ThreadingTCPServer.allow_reuse_address = True
    json_server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), JsonHandler)
    event("JSON %d" % json_server.server_address[1])
    threading.Thread(target=json_server.serve_forever, daemon=True).start()

    if args.no_ftp:
        # A port that refuses: bound and closed again.
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        event("FTP %d" % probe.getsockname()[1])
        probe.close()
        threading.Event().wait()
        return

    authorizer = DummyAuthorizer()
    root = os.path.abspath(args.root)
    accounts = {}
    for role, name in (("firmware", args.firmware_account), ("update", args.update_account)):
        authorizer.add_user(name, name, root, perm="elr")
        accounts[name] = role
    stop = threading.Event()
    handler = make_handler(accounts, args.cut_after, args.first_chunk, args.fault, args.no_size, stop)
    handler.authorizer = authorizer
    handler.banner = "update server ready"
    # One thread per session: a stalled transfer holds up only its own.
    server = ThreadedFTPServer(("127.0.0.1", 0), handler)
    event("FTP %d" % server.address[1])
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
