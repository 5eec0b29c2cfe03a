#!/usr/bin/python3
"""A configuration server for tests, written from the protocol description.

The configurator connects over TCP and greets with a JSON object (IMEI, proof
value, origin, type, version); every byte in both directions is enciphered
with ChaCha20 (RFC 8439, block counter from 0, one fixed 12-byte nonce per
direction, one key stream per direction for the whole connection). When the
greeting and its proof are right the server sends a notice ("PING" by
default), then relays the program's lines to a tracker served by trksim over
TCP, or answers them from a fixture file, or only records them.

It reports what happens on standard output, one event per line:

    LISTEN 127.0.0.1:<port>
    CONNECTED
    GREETING <the deciphered greeting as a JSON string>
    GREETING-FORMAT OK|DIFFERS   (against json.dumps(obj, indent=4, sort_keys=True) + "\\n")
    PROOF OK|BAD
    NOTICE <word>
    SILENT                      (--silent: no notice, nothing answered)
    STREAMED <bytes>            (--stream: the bytes without a line end are out)
    RECV <a deciphered message from the program, as a JSON string>
    SOCCLOSE
    CLOSED

Lines on standard input act on the open connection: "NOTICE <word>" sends a
notice, "CLOSE" closes the connection from the server's side.

    confserver.py [--port 0] [--notice PING] [--tracker 127.0.0.1:PORT | --fixture FILE]
                  [--silent] [--stream BYTES]

--silent makes a server that takes the connection and the greeting and then
never answers; --stream sends BYTES of text without a line end right after
the notice, as a broken relay might.
    confserver.py --keystream LENGTH --nonce HEX      (prints the key stream in hex)

Run with Debian's /usr/bin/python3 and python3-cryptography.
"""

import argparse
import base64
import hashlib
import json
import os
import select
import socket
import sys

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms

# Values shared with the configurator (its settings RemConf/CipherKey,
# TxNonce, RxNonce and ProofKey). The nonces are named from the program's
# side: it sends with the transmit nonce and receives with the receive nonce.
DEFAULT_KEY = "Vq8LmT2wXe5RbN0cKz7HdJ4sPf1YgU6aQo9MiE3tWr8="
DEFAULT_TX_NONCE = "3a9d5e71c2b8046f1d7e92a5"
DEFAULT_RX_NONCE = "c47b1e09a3f6528d6e0b3f71"
DEFAULT_PROOF_KEY = "w4Rt9sKz"

NOTICES = ("PING", "notRegistred", "registredBusy", "terminalNotAnswer")
GREETING_KEYS = {"imei", "magickKey", "origin", "type", "ver"}


def emit(*words):
    print(*words, flush=True)


def chacha20(key, nonce):
    """One direction's key stream. cryptography takes a 16-byte nonce: the
    32-bit block counter (little-endian) followed by the 96-bit nonce."""
    return Cipher(algorithms.ChaCha20(key, b"\0\0\0\0" + nonce), mode=None).encryptor()


def proof_value(imei, proof_key):
    """The IMEI reversed, each character XOR the proof key character at the
    same position modulo 8, MD5 of the UTF-8 of the result in lower-case hex."""
    mixed = "".join(chr(ord(c) ^ ord(proof_key[i % 8])) for i, c in enumerate(reversed(imei)))
    return hashlib.md5(mixed.encode("utf-8")).hexdigest()


def check_greeting(obj, proof_key):
    return (isinstance(obj, dict) and set(obj) == GREETING_KEYS
            and all(isinstance(v, str) for v in obj.values())
            and obj["origin"] == "configurator" and obj["type"] == "config"
            and obj["magickKey"] == proof_value(obj["imei"], proof_key))


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"r": "\r", "n": "\n", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def load_fixture(path):
    """`request => answer` lines, as the simulated tracker's fixtures; blank
    lines, comments (#) and directives (@) are skipped. Nothing after `=>`
    means the request is never answered."""
    answers = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith(("#", "@")) or "=>" not in line:
                continue
            request, answer = line.split("=>", 1)
            answers[request.strip()] = unescape(answer.strip())
    return answers


def fixture_answer(answers, command):
    if command in answers:
        return answers[command]
    keyword = command.split(" ", 1)[0]
    if " " not in command and keyword in answers:
        return answers[keyword]
    return "Not supported!"


class Session:
    def __init__(self, conn, args):
        self.conn = conn
        self.args = args
        key = base64.b64decode(args.key, validate=True)
        # What the program sends is deciphered with its transmit nonce.
        self.rx = chacha20(key, bytes.fromhex(args.tx_nonce))
        self.tx = chacha20(key, bytes.fromhex(args.rx_nonce))
        self.tracker = None
        self.answers = load_fixture(args.fixture) if args.fixture else None
        self.pending = b""
        self.greeted = False
        self.open = True

    def send(self, text):
        self.conn.sendall(self.tx.update(text.encode("utf-8")))

    def notice(self, word):
        emit("NOTICE", word)
        self.send(word + "\r\n")
        if word == "PING" and self.args.tracker and self.tracker is None:
            host, port = self.args.tracker.rsplit(":", 1)
            self.tracker = socket.create_connection((host, int(port)))

    def from_program(self, data):
        self.pending += self.rx.update(data)
        if not self.greeted:
            self.read_greeting()
            return
        plain, self.pending = self.pending, b""
        # The program's last word on a connection; nothing follows it.
        closing = plain.endswith(b"socClose")
        if closing:
            plain = plain[:-len(b"socClose")]
        if plain:
            self.relay(plain)
        if closing:
            emit("SOCCLOSE")
            self.close()

    def relay(self, plain):
        """Lines come without a line end (each write is one line); the
        tracker gets them with CR LF."""
        text = plain.decode("utf-8", errors="replace")
        emit("RECV", json.dumps(text))
        if self.tracker is not None:
            self.tracker.sendall(plain if plain.endswith(b"\n") else plain + b"\r\n")
        elif self.args.silent:
            return
        elif self.answers is not None:
            for command in filter(None, text.replace("\r", "\n").split("\n")):
                answer = fixture_answer(self.answers, command)
                if answer:  # an empty answer: the tracker stays silent
                    self.send(answer + "\r\n")

    def read_greeting(self):
        text = self.pending.decode("utf-8", errors="replace")
        try:
            obj, _ = json.JSONDecoder().raw_decode(text.lstrip())
        except ValueError:
            return  # not complete yet
        if not text.endswith("\n"):
            return
        self.pending = b""
        self.greeted = True
        emit("GREETING", json.dumps(text))
        canonical = json.dumps(obj, indent=4, sort_keys=True) + "\n"
        emit("GREETING-FORMAT", "OK" if text == canonical else "DIFFERS")
        if not check_greeting(obj, self.args.proof_key):
            emit("PROOF", "BAD")
            self.close()
            return
        emit("PROOF", "OK")
        if self.args.silent:
            emit("SILENT")
            return
        if self.args.garbage:
            self.send_garbage(self.args.garbage)
            return
        self.notice(self.args.notice)
        if self.args.stream:
            self.stream(self.args.stream)

    def stream(self, total):
        chunk = b"0123456789ABCDEF" * 4096
        sent = 0
        while sent < total:
            part = chunk[:min(len(chunk), total - sent)]
            self.conn.sendall(self.tx.update(part))
            sent += len(part)
        emit("STREAMED", sent)

    def send_garbage(self, total):
        """Random bytes instead of the notice, from the first byte on; the
        program may close the connection before all of them are taken."""
        sent = 0
        try:
            while sent < total:
                part = os.urandom(min(65536, total - sent))
                self.conn.sendall(self.tx.update(part))
                sent += len(part)
        except OSError:
            pass
        emit("GARBAGE", sent)

    def close(self):
        if not self.open:
            return
        self.open = False
        for s in (self.conn, self.tracker):
            if s is not None:
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                s.close()
        emit("CLOSED")

    def run(self, control):
        while self.open:
            sources = [self.conn] + ([self.tracker] if self.tracker else []) + control.sources()
            ready, _, _ = select.select(sources, [], [])
            if control.fd in ready:
                for line in control.read_lines():
                    self.command(line)
            if self.open and self.conn in ready:
                data = self.conn.recv(65536)
                if not data:
                    self.close()
                    break
                self.from_program(data)
            if self.open and self.tracker is not None and self.tracker in ready:
                data = self.tracker.recv(65536)
                if not data:
                    self.close()
                    break
                self.conn.sendall(self.tx.update(data))

    def command(self, line):
        if line.startswith("NOTICE "):
            self.notice(line.split(" ", 1)[1])
        elif line == "CLOSE":
            self.close()


class Control:
    """Commands on standard input, read without blocking the relay."""

    def __init__(self):
        self.fd = sys.stdin.fileno()
        self.buffer = b""
        self.open = True

    def sources(self):
        return [self.fd] if self.open else []

    def read_lines(self):
        data = os.read(self.fd, 4096)
        if not data:
            self.open = False  # the controlling side has gone; keep serving
            return []
        self.buffer += data
        *lines, self.buffer = self.buffer.split(b"\n")
        return [line.decode("utf-8").strip() for line in lines]


def serve(args):
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", args.port))
    listener.listen(4)
    emit("LISTEN", "127.0.0.1:%d" % listener.getsockname()[1])
    control = Control()
    while True:
        ready, _, _ = select.select([listener] + control.sources(), [], [])
        if control.fd in ready:
            control.read_lines()  # nothing to act on between connections
        if listener in ready:
            conn, _ = listener.accept()
            emit("CONNECTED")
            Session(conn, args).run(control)
            if args.once:
                return


def main():
    parser = argparse.ArgumentParser(description="Configuration server for tests")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--key", default=DEFAULT_KEY, help="Base64 of the 32-byte key")
    parser.add_argument("--tx-nonce", default=DEFAULT_TX_NONCE, help="the program's transmit nonce (hex)")
    parser.add_argument("--rx-nonce", default=DEFAULT_RX_NONCE, help="the program's receive nonce (hex)")
    parser.add_argument("--proof-key", default=DEFAULT_PROOF_KEY)
    parser.add_argument("--notice", default="PING", choices=NOTICES, help="sent after a good greeting")
    parser.add_argument("--tracker", help="HOST:PORT of a tracker served by trksim --tcp")
    parser.add_argument("--fixture", help="answers file (request => answer)")
    parser.add_argument("--once", action="store_true", help="serve one connection, then end")
    parser.add_argument("--silent", action="store_true",
                        help="after the greeting send nothing: no notice, no answer")
    parser.add_argument("--stream", type=int, default=0, metavar="BYTES",
                        help="after the notice send BYTES of text without a line end")
    parser.add_argument("--garbage", type=int, default=0, metavar="BYTES",
                        help="after the greeting, send this many random bytes instead of the notice")
    parser.add_argument("--keystream", type=int, metavar="LENGTH",
                        help="print LENGTH bytes of the key stream for --nonce in hex and end")
    parser.add_argument("--nonce", help="nonce (hex) for --keystream")
    args = parser.parse_args()

    if len(args.proof_key) != 8:
        parser.error("the proof key has 8 characters")
    if args.keystream is not None:
        stream = chacha20(base64.b64decode(args.key, validate=True), bytes.fromhex(args.nonce))
        print(stream.update(bytes(args.keystream)).hex(), flush=True)
        return
    try:
        serve(args)
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
