#!/usr/bin/python3
"""CRC-8/MAXIM (Dallas 1-Wire) of hexadecimal frames, one per line of stdin.

Written from the algorithm's description, apart from the program's code:
polynomial x^8 + x^5 + x^4 + 1 fed least significant bit first, start 0,
no final XOR. Prints the checksum of each frame as two hex digits.
"""

import sys


def crc8_maxim(data):
    crc = 0
    for byte in data:
        for bit in range(8):
            mix = (crc ^ (byte >> bit)) & 1
            crc >>= 1
            if mix:
                crc ^= 0x8C
    return crc


assert crc8_maxim(b"123456789") == 0xA1
for line in sys.stdin:
    line = line.strip()
    if line:
        print("%02X" % crc8_maxim(bytes.fromhex(line)))
