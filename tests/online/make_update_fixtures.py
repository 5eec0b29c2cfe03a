#!/usr/bin/python3
"""Makes the update server's files for the tests, independently of the
program's code: tracker firmware files (CRC by crcmod), signed program update
archives (zipfile, Ed25519 by python3-cryptography) and a small CAN base.

    make_update_fixtures.py firmware OUT DEVICE_ID VERSION [IMAGE_BYTES]
    make_update_fixtures.py archive OUT SEED_HEX [--script TEXT] [--entry NAME=TEXT]...
                            [--symlink NAME=TARGET] [--tamper] [--no-sig]
    make_update_fixtures.py pubkey SEED_HEX
    make_update_fixtures.py canbase OUT VERSION

An archive file OUT is what the server serves: 16 bytes the program skips,
then the zip. OUT.sig is the detached signature of the zip alone.
"""

import base64
import io
import sqlite3
import struct
import sys
import zipfile

import crcmod
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey
from cryptography.hazmat.primitives import serialization

# Polynomial 0x04C11DB7, most significant bit first, no reflection, no final
# XOR, the register fed four 0xFF bytes before the data.
_crc = crcmod.mkCrcFun(0x104C11DB7, initCrc=0, rev=False, xorOut=0)


def crc_msb(data):
    return _crc(b"\xff\xff\xff\xff" + data)


def firmware(out, device_id, version, image_bytes=64):
    major, minor, patch = (int(p) for p in version.split("."))
    header = struct.pack("<H8sHBBB", 0xAA55, b"VERSION\0", device_id, major, minor, patch)
    body = header + bytes((i * 7 + device_id) & 0xFF for i in range(image_bytes))
    with open(out, "wb") as f:
        f.write(body + struct.pack("<I", crc_msb(body)))


def key(seed_hex):
    return Ed25519PrivateKey.from_private_bytes(bytes.fromhex(seed_hex))


def pubkey(seed_hex):
    raw = key(seed_hex).public_key().public_bytes(serialization.Encoding.Raw,
                                                  serialization.PublicFormat.Raw)
    print(base64.b64encode(raw).decode())


def archive(out, seed_hex, options):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        if options.get("script") is not None:
            info = zipfile.ZipInfo("startupd.sh")
            info.external_attr = 0o4777 << 16  # stored permissions must be ignored
            z.writestr(info, options["script"])
        for name, text in options["entries"]:
            z.writestr(name, text)
        for name, target in options["symlinks"]:
            info = zipfile.ZipInfo(name)
            info.create_system = 3
            info.external_attr = (0o120777 << 16)
            z.writestr(info, target)
    data = buffer.getvalue()
    signature = key(seed_hex).sign(data)
    if options["tamper"]:
        data = data[:-30] + bytes([data[-30] ^ 0x01]) + data[-29:]
    with open(out, "wb") as f:
        f.write(b"SKIP-THESE-16-B!" + data)
    if not options["no_sig"]:
        with open(out + ".sig", "wb") as f:
            f.write(signature)


def canbase(out, version):
    db = sqlite3.connect(out)
    db.execute("CREATE TABLE info (version TEXT)")
    db.execute("INSERT INTO info VALUES (?)", (version,))
    db.commit()
    db.close()


def main(argv):
    command = argv[1]
    if command == "firmware":
        firmware(argv[2], int(argv[3]), argv[4], int(argv[5]) if len(argv) > 5 else 64)
    elif command == "pubkey":
        pubkey(argv[2])
    elif command == "canbase":
        canbase(argv[2], argv[3])
    elif command == "archive":
        options = {"script": None, "entries": [], "symlinks": [], "tamper": False, "no_sig": False}
        rest = argv[4:]
        while rest:
            flag = rest.pop(0)
            if flag == "--script":
                options["script"] = rest.pop(0)
            elif flag == "--entry":
                options["entries"].append(tuple(rest.pop(0).split("=", 1)))
            elif flag == "--symlink":
                options["symlinks"].append(tuple(rest.pop(0).split("=", 1)))
            elif flag == "--tamper":
                options["tamper"] = True
            elif flag == "--no-sig":
                options["no_sig"] = True
        archive(argv[2], argv[3], options)
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
