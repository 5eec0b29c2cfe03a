#!/usr/bin/python3
"""Reads a calibration state file: hexadecimal text of the URL-safe Base64
of one JSON object. Prints the object as JSON on one line; exits with 1 when
a layer does not decode or the JSON is not an object."""

import base64
import binascii
import json
import sys

try:
    with open(sys.argv[1], "rb") as f:
        text = f.read().strip()
    obj = json.loads(base64.urlsafe_b64decode(binascii.unhexlify(text)).decode("utf-8"))
except (OSError, ValueError, binascii.Error) as error:
    print(error, file=sys.stderr)
    sys.exit(1)
if not isinstance(obj, dict):
    sys.exit(1)
print(json.dumps(obj, sort_keys=True, ensure_ascii=False))
