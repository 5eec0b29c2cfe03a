#!/usr/bin/python3
"""Reads a report CSV file as an accounting import would and prints JSON:
whether the first field is zlib's CRC-32 of the rest, whether every line ends
with CR LF, and the fields of each line after the check line (a header line
ends with ";", so its last split part is empty and dropped)."""

import json
import sys
import zlib

data = open(sys.argv[1], "rb").read()
check, _, body = data.partition(b"\r\n")
lines = body.split(b"\r\n")
ends_crlf = data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b"")
lines = lines[:-1] if lines and lines[-1] == b"" else lines
print(json.dumps({
    "crc_ok": check.endswith(b";") and int(check[:-1]) == zlib.crc32(body),
    "crlf": ends_crlf,
    "lines": [{"header": l.endswith(b";"),
               "fields": (l[:-1] if l.endswith(b";") else l).decode("utf-8").split(";")} for l in lines],
}, ensure_ascii=False))
