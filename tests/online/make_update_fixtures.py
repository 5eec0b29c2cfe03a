#!/usr/bin/python3
"""Makes the update server's files for the tests, independently of the
program's code: tracker firmware files (CRC by crcmod), signed program update
archives (zipfile, Ed25519 by python3-cryptography) and a small CAN base.

    make_update_fixtures.py firmware OUT DEVICE_ID VERSION [IMAGE_BYTES]
    make_update_fixtures.py archive OUT SEED_HEX [--script TEXT] [--entry NAME=TEXT]...
                            [--symlink NAME=TARGET] [--fifo NAME] [--zip64 NAME=TEXT]
                            [--zeros NAME=BYTES] [--zip64-zeros NAME=BYTES] [--stored NAME=TEXT]
                            [--many FOLDER=COUNT] [--size-less NAME] [--bad-crc NAME]
                            [--append TEXT] [--cut BYTES] [--tamper] [--no-sig]
    make_update_fixtures.py pubkey SEED_HEX
    make_update_fixtures.py canbase OUT VERSION

An archive file OUT is what the server serves: 16 bytes the program skips,
then the zip. OUT.sig is the detached signature of the zip alone, made after
every change below, so that only the program's own checks can refuse it.
--zip64 stores an entry in ZIP64 form (zipfile's force_zip64), --zeros adds
an entry of BYTES zero bytes (deflated, so it packs small; --zip64-zeros
the same in ZIP64 form), --stored an uncompressed entry; --size-less
records an entry's size one byte short and --bad-crc records a wrong CRC-32
(in the directory and the local header).
--many adds COUNT small files FOLDER/00001.txt ... (an update of many files),
--fifo adds a named pipe (Unix file type in the external attributes),
--append adds TEXT after the end record, --cut drops the last BYTES.
"""

import base64
import io
import sqlite3
import struct
import sys
import zipfile
import zlib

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


def patch_entry(data, name, local_at, central_at, change):
    """Changes one 32-bit field of name's local and central headers."""
    data = bytearray(data)
    encoded = name.encode("utf-8")
    for signature, field_at, name_at in ((b"PK\x03\x04", local_at, 30), (b"PK\x01\x02", central_at, 46)):
        at = data.find(signature)
        while at >= 0:
            if data[at + name_at:at + name_at + len(encoded)] == encoded:
                value = struct.unpack_from("<I", data, at + field_at)[0]
                struct.pack_into("<I", data, at + field_at, change(value) & 0xFFFFFFFF)
                break
            at = data.find(signature, at + 4)
    return bytes(data)


def archive(out, seed_hex, options):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        if options.get("script") is not None:
            info = zipfile.ZipInfo("startupd.sh")
            info.external_attr = 0o4777 << 16  # stored permissions must be ignored
            z.writestr(info, options["script"])
        for name, text in options["entries"]:
            z.writestr(name, text)
        for name, text in options["stored"]:
            z.writestr(name, text, compress_type=zipfile.ZIP_STORED)
        for folder, count in options["many"]:
            for n in range(1, int(count) + 1):
                z.writestr("%s/%05d.txt" % (folder, n), "file %d of the update\n" % n)
        for name, target in options["symlinks"]:
            info = zipfile.ZipInfo(name)
            info.create_system = 3
            info.external_attr = (0o120777 << 16)
            z.writestr(info, target)
        for name in options["fifos"]:
            info = zipfile.ZipInfo(name)
            info.create_system = 3
            info.external_attr = (0o010644 << 16)
            z.writestr(info, "")
        for name, text in options["zip64"]:
            info = zipfile.ZipInfo(name)
            info.compress_type = zipfile.ZIP_DEFLATED
            with z.open(info, "w", force_zip64=True) as f:
                f.write(text.encode("utf-8"))
        for name, count, zip64 in options["zeros"]:
            info = zipfile.ZipInfo(name)
            info.compress_type = zipfile.ZIP_DEFLATED
            with z.open(info, "w", force_zip64=zip64 or int(count) >= 0xFFFFFFFF) as f:
                block = bytes(1 << 20)
                left = int(count)
                while left > 0:
                    f.write(block[:min(left, len(block))])
                    left -= len(block)
    data = buffer.getvalue()
    for name in options["size_less"]:
        data = patch_entry(data, name, 22, 24, lambda v: v - 1)
    for name in options["bad_crc"]:
        data = patch_entry(data, name, 14, 16, lambda v: v ^ 0x5A5A5A5A)
    data += options["append"].encode("utf-8")
    data = data[:len(data) - options["cut"]]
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
        options = {"script": None, "entries": [], "symlinks": [], "fifos": [], "stored": [], "zip64": [],
                   "zeros": [], "many": [], "size_less": [], "bad_crc": [], "append": "", "cut": 0, "tamper": False,
                   "no_sig": False}
        rest = argv[4:]
        while rest:
            flag = rest.pop(0)
            if flag == "--script":
                options["script"] = rest.pop(0)
            elif flag == "--entry":
                options["entries"].append(tuple(rest.pop(0).split("=", 1)))
            elif flag in ("--symlink", "--stored", "--zip64"):
                key_name = "symlinks" if flag == "--symlink" else flag[2:]
                options[key_name].append(tuple(rest.pop(0).split("=", 1)))
            elif flag in ("--zeros", "--zip64-zeros"):
                options["zeros"].append(tuple(rest.pop(0).split("=", 1)) + (flag == "--zip64-zeros",))
            elif flag == "--many":
                options["many"].append(tuple(rest.pop(0).split("=", 1)))
            elif flag == "--fifo":
                options["fifos"].append(rest.pop(0))
            elif flag == "--append":
                options["append"] = rest.pop(0)
            elif flag == "--cut":
                options["cut"] = int(rest.pop(0))
            elif flag in ("--size-less", "--bad-crc"):
                options[flag[2:].replace("-", "_")].append(rest.pop(0))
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
