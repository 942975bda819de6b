#!/usr/bin/env python3
"""Writes the golden kit QR calibration records (*.bin) of this folder.

Written from the kit QR text format and the record's byte table alone, without the reader's code. The
cases are those of tests/customerscreens/itemselection/tst_itemselection.cpp; change both sides together.
Run from anywhere: python3 tests/data/kitqr/make_golden.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FACTORY = 229  # the accepted kit factory identifier (no setting overrides it in the tests)
IMPORTED = (2025, 3, 5, 8, 30, 15)  # the tests' fixed clock
CT = {0: [147, 254], 1: [116, 269, 192], 2: [96, 279, 218, 157], 3: [47, 288, 227, 166, 105]}

CASES = {
    "normal": "131;VellumixTM Strep A Rapid;NormalJudgement;2;Strep A antigen;Control region;;;7;9;;;1.5;0.8;"
              "SA01;37.5;600;Strip;",
    "reversed": "45;Milk Kit VellumixTM BT;ReverseJudgement;4;Beta-lactams;Tetracyclines;Sulfonamides group B;"
                "Quinolones;1;2;3;4;5;10;MK-BT;45;480;Cassette;",
}


def packed(y, mo, d, h, mi, s):
    return s | mi << 6 | h << 12 | d << 17 | mo << 22 | (y - 2010) << 26


def cut(text, size):
    """UTF-8 bytes of text, whole characters only, at most size - 1 bytes, zero-filled to size."""
    return text.encode()[: size - 1].decode(errors="ignore").encode().ljust(size, b"\0")


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def record(text):
    fields = text.replace("VellumixTM", "Vellumix\u2122").split(";")[:18]
    blk = bytearray(4096)

    def put(off, data):
        blk[off:off + len(data)] = data

    def f(off, x):
        put(off, struct.pack("<f", x))

    item, name, direction, n = int(fields[0]), fields[1], fields[2], int(fields[3]) & 0xFF
    names = [cut(x, 30) for x in fields[4:8]]
    ids = [(int(x) if x else 0) & 0xFF for x in fields[8:12]]
    positive, negative = float(fields[12]), float(fields[13])
    reverse = direction == "ReverseJudgement"
    first, second = (positive, negative) if reverse else (negative, positive)

    put(0, b"QZ")
    blk[2], blk[3] = 8, 5
    for r in range(5):
        blk[160 * r + 86] = r
        put(160 * r + 66, cut((">%g" if reverse else "<%g") % f32(negative), 20))
    for k, code in enumerate([1, 3, 6, 11, 13]):
        blk[2323 + 152 * k] = code
    blk[1933] = 0 if name.endswith("AA") else 1
    blk[4080], blk[4083] = 255, 1
    put(4084, struct.pack("<i", FACTORY))
    y, mo, d, h, mi, s = IMPORTED
    put(1952, struct.pack("<I", packed(y + 10, mo, d, h, mi, s)))
    put(3995, cut(name, 30))
    put(1604, cut(name, 20))
    blk[1932] = item & 0xFF
    blk[1885] = {"Cassette": 0, "Strip": 1}[fields[17]]
    put(3975, cut(fields[14], 20))
    put(1900, struct.pack("<H", int(fields[16])))
    f(4052, float(fields[15]))
    blk[1892] = n
    blk[1887] = n - 1 if n else 0
    for j, pos in enumerate(CT[blk[1887]]):
        put(3696 + 2 * j, struct.pack("<H", pos))
    verdicts = ["Positive", "Positive", "Negative"] if reverse else ["Negative", "Positive", "Positive"]
    for j, v in enumerate(verdicts):
        put(1624 + 15 * j, v.encode().ljust(15, b"\0"))
    for i in range(n):
        f(160 * i + 4, 0.0)
        f(160 * i + 8, 100000000.0)
        f(160 * i + 12, first)
        f(160 * i + 16, second)
        put(160 * i + 36, names[i][:15])
        blk[160 * i + 91] = 2
        blk[160 * i + 140] = blk[160 * i + 141] = 255
        put(3821 + 15 * i, names[i][15:30])
        blk[3971 + i] = ids[i]
        f(1956 + 4 * i, 1.0)
        for k in range(9):
            f(1996 + 4 * k, 1.0)
        f(2196 + 152 * i, 1.0)
        f(2260 + 152 * i, 1.0)
        blk[2320 + 152 * i] = 2
    put(4092, struct.pack("<i", sum(blk[4:4080])))
    return bytes(blk)


def main():
    for case, text in CASES.items():
        with open(os.path.join(HERE, case + ".bin"), "wb") as out:
            out.write(record(text))


if __name__ == "__main__":
    main()
