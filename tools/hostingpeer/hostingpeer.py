#!/usr/bin/python3
"""A stand-in for the hosting (monitoring) service's REST API on 127.0.0.1,
over HTTPS with a certificate made at start, written from the API
description.

    hostingpeer.py --dir DIR [--user NAME] [--password TEXT] [--fixtures DIR] [--plain]

At start it makes a CA and a server certificate for 127.0.0.1
(python3-cryptography), writes the CA to DIR/ca.pem and prints
"CA <path>" and "PORT <port>".

Routes (all under /api/):
    POST auth/login                                 {"AuthId": token} for the right account
    GET  Vehicles/guidbyimei?imei=I                 "dev-<I>" as a JSON string
    GET  Vehicles/<id>/sensors                      fixtures/sensors.json
    GET  configurator/orvik7xx/installers           fixtures/installers.json
    POST configurator/orvik7xx/create               {"Status": "ok"}
    POST configurator/orvik7xx/status/tesmora       {"Status": "ok"}
    GET  v2.0/monitoringVehicles/devicestateByImei?imei=I&timezone=3
                                                    fixtures/vehiclestate.json
Every request must carry "Content-Type: application/json"; every request
but the login the token in "X-Auth" (401 otherwise). The login's "password"
must be the Base64 of the account's password.

Each request is printed as "REQUEST <method> <raw path> xauth=<length>
body=<body>", with the password and the token replaced by "<secret:N>".
Lines on standard input set what a route answers next:
    SCENARIO <route> <json>
where route is login, lookup, sensors, installers, create, status or state,
and json is {"status": 404, "body": <any JSON or "$raw:text">, "delayMs": N,
"times": N}; "times" defaults to 1, a status of 204 sends no body.
A scenario with "sizeBytes": N answers a JSON object of exactly N bytes
({"pad":"xxx..."}), streamed, with its Content-Length unless "announce" is
false (then the end of the connection ends it); with "stallAfterBytes": M
it stops after M bytes and holds the connection for "stallMs" (60000); with
"trickleMs": T it sends the body one byte every T milliseconds. A scenario
with "location": URL sends that Location header with its status (a
redirect); "$self" in it stands for the request's own https URL, "$port"
for the port.

With --plain it also serves the same routes in plain HTTP, without TLS, on
a port of its own, printed as "PLAIN <port>": a client that speaks TLS to
it meets a server that answers in clear.
"""

import argparse
import base64
import datetime
import ipaddress
import json
import os
import secrets
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import NameOID

LOCK = threading.Lock()
SCENARIOS = {}
STATE = {"token": "tok-" + secrets.token_hex(16), "user": "", "password": ""}


def event(text):
    with LOCK:
        sys.stdout.write(text + "\n")
        sys.stdout.flush()


def make_certificates(folder):
    now = datetime.datetime.utcnow()
    ca_key = ec.generate_private_key(ec.SECP256R1())
    ca_name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "hosting peer test CA")])
    ca = (x509.CertificateBuilder().subject_name(ca_name).issuer_name(ca_name)
          .public_key(ca_key.public_key()).serial_number(x509.random_serial_number())
          .not_valid_before(now - datetime.timedelta(days=1))
          .not_valid_after(now + datetime.timedelta(days=2))
          .add_extension(x509.BasicConstraints(ca=True, path_length=0), critical=True)
          .add_extension(x509.KeyUsage(digital_signature=True, key_cert_sign=True, crl_sign=True,
                                       content_commitment=False, key_encipherment=False,
                                       data_encipherment=False, key_agreement=False,
                                       encipher_only=False, decipher_only=False), critical=True)
          .sign(ca_key, hashes.SHA256()))
    key = ec.generate_private_key(ec.SECP256R1())
    cert = (x509.CertificateBuilder()
            .subject_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")]))
            .issuer_name(ca_name).public_key(key.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=2))
            .add_extension(x509.SubjectAlternativeName([
                x509.IPAddress(ipaddress.ip_address("127.0.0.1")), x509.DNSName("localhost")]),
                critical=False)
            .sign(ca_key, hashes.SHA256()))
    ca_path = os.path.join(folder, "ca.pem")
    cert_path = os.path.join(folder, "server.pem")
    key_path = os.path.join(folder, "server.key")
    with open(ca_path, "wb") as f:
        f.write(ca.public_bytes(serialization.Encoding.PEM))
    with open(cert_path, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(key_path, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    return ca_path, cert_path, key_path


def masked(text):
    for secret in (STATE["token"], STATE["password"],
                   base64.b64encode(STATE["password"].encode()).decode()):
        if secret:
            text = text.replace(secret, "<secret:%d>" % len(secret))
    return text


def route_of(method, path):
    parts = path.split("/")
    if method == "POST" and path == "auth/login":
        return "login"
    if method == "GET" and path == "Vehicles/guidbyimei":
        return "lookup"
    if method == "GET" and len(parts) == 3 and parts[0] == "Vehicles" and parts[2] == "sensors":
        return "sensors"
    if method == "GET" and path == "configurator/orvik7xx/installers":
        return "installers"
    if method == "POST" and path == "configurator/orvik7xx/create":
        return "create"
    if method == "POST" and path == "configurator/orvik7xx/status/tesmora":
        return "status"
    if method == "GET" and path == "v2.0/monitoringVehicles/devicestateByImei":
        return "state"
    return None


class Handler(BaseHTTPRequestHandler):
    fixtures = "."

    def log_message(self, *args):
        pass

    def fixture(self, name):
        with open(os.path.join(self.fixtures, name), encoding="utf-8") as f:
            return json.load(f)

    def send(self, status, body, location=None):
        if status == 204:
            self.send_response(204)
            self.end_headers()
            return
        data = body[5:].encode() if isinstance(body, str) and body.startswith("$raw:") \
            else json.dumps(body, ensure_ascii=False, separators=(",", ":")).encode()
        self.send_response(status)
        if location is not None:
            self.send_header("Location", location)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def send_sized(self, scenario):
        size = scenario["sizeBytes"]
        stall = scenario.get("stallAfterBytes", size)
        self.send_response(scenario.get("status", 200))
        self.send_header("Content-Type", "application/json; charset=utf-8")
        if scenario.get("announce", True):
            self.send_header("Content-Length", str(size))
        self.end_headers()
        head, tail = b'{"pad":"', b'"}'
        body_end = size - len(tail)
        sent = 0
        try:
            self.wfile.write(head)
            sent = len(head)
            chunk = b"x" * (1 if "trickleMs" in scenario else 65536)
            while sent < min(body_end, stall):
                count = min(len(chunk), body_end - sent, stall - sent)
                self.wfile.write(chunk[:count])
                sent += count
                if "trickleMs" in scenario:
                    self.wfile.flush()
                    time.sleep(scenario["trickleMs"] / 1000.0)
            if sent >= stall and stall < size:
                self.wfile.flush()
                time.sleep(scenario.get("stallMs", 60000) / 1000.0)
                return
            self.wfile.write(tail)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass  # the client gave up: that is what is tried
        finally:
            event("SENT %d" % sent)
        self.close_connection = True

    def handle_any(self, method):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8") if length else ""
        raw = self.path
        xauth = self.headers.get("X-Auth") or ""
        event("REQUEST %s %s xauth=%d body=%s" % (method, masked(raw), len(xauth),
                                                  masked(body).replace("\n", " ")))
        split = urllib.parse.urlsplit(raw)
        if not split.path.startswith("/api/"):
            return self.send(404, {"ExceptionMessage": "No route"})
        path = split.path[len("/api/"):]
        query = urllib.parse.parse_qs(split.query, keep_blank_values=True)
        route = route_of(method, path)
        if route is None:
            return self.send(404, {"ExceptionMessage": "No route"})
        if not (self.headers.get("Content-Type") or "").startswith("application/json"):
            event("BAD content-type")
            return self.send(400, {"Error": "Content-Type"})

        with LOCK:
            scenario = SCENARIOS.get(route)
            if scenario:
                scenario["times"] -= 1
                if scenario["times"] <= 0:
                    del SCENARIOS[route]
        if scenario:
            time.sleep(scenario.get("delayMs", 0) / 1000.0)
            if "sizeBytes" in scenario:
                return self.send_sized(scenario)
            if "status" in scenario:
                location = scenario.get("location")
                if location is not None:
                    port = self.server.server_address[1]
                    location = (location.replace("$self", "https://127.0.0.1:%d%s" % (port, raw))
                                .replace("$port", str(port)))
                return self.send(scenario["status"], scenario.get("body", {}), location)

        if route == "login":
            try:
                login = json.loads(body)
                password = base64.b64decode(login.get("password", ""), validate=True).decode()
            except (ValueError, UnicodeDecodeError):
                event("BAD login body")
                return self.send(400, {"Error": "Bad login"})
            if login.get("username") != STATE["user"] or password != STATE["password"]:
                event("LOGIN refused")
                return self.send(401, {"Error": "Неверный логин или пароль"})
            event("LOGIN ok")
            return self.send(200, {"AuthId": STATE["token"]})

        if xauth != STATE["token"]:
            event("BAD x-auth")
            return self.send(401, {"Error": "Not authorised"})
        if route == "lookup":
            imei = query.get("imei", [""])[0]
            event("IMEI %s" % imei)
            return self.send(200, "dev-" + imei)
        if route == "sensors":
            event("DEVICE %s" % urllib.parse.unquote(path.split("/")[1]))
            return self.send(200, self.fixture("sensors.json"))
        if route == "installers":
            return self.send(200, self.fixture("installers.json"))
        if route in ("create", "status"):
            return self.send(200, {"Status": "ok"})
        if route == "state":
            event("IMEI %s timezone=%s" % (query.get("imei", [""])[0], query.get("timezone", [""])[0]))
            return self.send(200, self.fixture("vehiclestate.json"))

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")


def read_commands():
    for line in sys.stdin:
        words = line.strip().split(" ", 2)
        if len(words) == 3 and words[0] == "SCENARIO":
            scenario = json.loads(words[2])
            scenario.setdefault("times", 1)
            with LOCK:
                SCENARIOS[words[1]] = scenario
            event("SCENARIO %s" % words[1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", default="installer@example.test")
    parser.add_argument("--password", default="Пароль&1")
    parser.add_argument("--fixtures", default=os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--plain", action="store_true")
    args = parser.parse_args()
    STATE["user"], STATE["password"] = args.user, args.password
    Handler.fixtures = args.fixtures

    ca_path, cert_path, key_path = make_certificates(args.dir)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert_path, key_path)
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    # The handshake runs in each connection's own thread, at its first read:
    # a client that connects and hangs up (the program's internet probe) or
    # one slow to greet never holds the accepting loop.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    event("CA %s" % ca_path)
    event("PORT %d" % server.server_address[1])
    if args.plain:
        plain = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        plain.daemon_threads = True
        threading.Thread(target=plain.serve_forever, daemon=True).start()
        event("PLAIN %d" % plain.server_address[1])
    threading.Thread(target=read_commands, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
