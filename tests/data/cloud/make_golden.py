#!/usr/bin/env python3
"""Writes the golden cloud bodies (*.json) and test-type calibration records (*.bin) of this folder.

Written from the cloud's contract and the record layout alone, without the reader's code: the bodies follow
the member rules and the writers' formats (JsonCpp's FastWriter: one line, members sorted by name, doubles
as "%.17g" with ".0" added to whole numbers, one line feed at the end; its StyledStreamWriter with a tab:
nested objects and arrays of objects open on their own line after '" : '), the records the byte table of
the cloud test types. The body cases are those of tests/network/cloudjson/tst_cloudjson.cpp, the records those
of tests/network/cloudtesttypes/tst_cloudtesttypes.cpp; change both sides together. Run from anywhere: python3 tests/data/cloud/make_golden.py
"""
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
READER_DATA = "TMNDSXK3IRVPIriUTcWVUFA5RdFPITZTgILODJDRKYXJ8ODTYSvhZS5=\n"
VERSION = "v1.5.979"


class Double(float):
    """A JSON number written as a double (the reader widens 32-bit floats)."""


def f32(x):
    return Double(struct.unpack("<f", struct.pack("<f", x))[0])


def number(x):
    if isinstance(x, Double):
        text = "%.17g" % x
        if "." not in text and "e" not in text:
            text += ".0"
        return text
    return str(x)


def scalar(v):
    if isinstance(v, str):
        return json.dumps(v, ensure_ascii=True)
    return number(v)


def compact(v):
    if isinstance(v, dict):
        return "{" + ",".join(json.dumps(k) + ":" + compact(v[k]) for k in sorted(v)) + "}"
    if isinstance(v, list):
        return "[" + ",".join(compact(x) for x in v) + "]"
    return scalar(v)


class Styled:
    """JsonCpp's StyledStreamWriter("\\t"), for the values these bodies hold."""

    def __init__(self):
        self.out = []
        self.indent = ""
        self.indented = True

    def with_indent(self, text):
        if not self.indented:
            self.out.append("\n" + self.indent)
        self.out.append(text)
        self.indented = False

    def value(self, v):
        if isinstance(v, dict):
            if not v:
                self.out.append("{}")
                return
            self.with_indent("{")
            self.indent += "\t"
            keys = sorted(v)
            for i, k in enumerate(keys):
                self.with_indent(json.dumps(k))
                self.out.append(" : ")
                self.value(v[k])
                if i + 1 < len(keys):
                    self.out.append(",")
            self.indent = self.indent[:-1]
            self.with_indent("}")
        elif isinstance(v, list):
            if not v:
                self.out.append("[]")
                return
            # Only arrays of objects occur here: one element per line.
            assert all(isinstance(x, dict) for x in v)
            self.with_indent("[")
            self.indent += "\t"
            for i, x in enumerate(v):
                self.out.append("\n" + self.indent)
                self.indented = True
                self.value(x)
                self.indented = False
                if i + 1 < len(v):
                    self.out.append(",")
            self.indent = self.indent[:-1]
            self.with_indent("]")
        else:
            self.out.append(scalar(v))

    @staticmethod
    def write(v):
        w = Styled()
        w.value(v)
        return "".join(w.out) + "\n"


# ---- test-record bodies -------------------------------------------------------------------------------

GROUPS = {5: 90817}  # GroupIDTable rows of the test
QC_GROUPS = {3: 4242}  # QCGroupIDTable rows
DEVICE_ID = "0123456789ABCDEF"
ORIGINAL = ["Originale", "Oryginalny", "Originálny", "Orijinal", "Originalus", "Originaal", "Оригинал", "Alkuperäinen"]


def annotation(role):
    if role == "1st confirmation":
        role = "Confirmation"
    elif role == "2nd confirmation":
        role = "SecondConfirmation"
    elif role in ORIGINAL:
        role = "Original"
    return role.replace(" ", "")


def test_date(t):
    import datetime
    try:
        d = datetime.datetime.strptime(t, "%Y-%m-%d %H:%M:%S")
    except ValueError:
        return ""
    return d.strftime("%Y-%m-%dT%H:%M:%S") + ".000"


def test_body(r):
    two = r["card"] == 2
    b = {
        "testDate": test_date(r["time"]),
        "readerData": READER_DATA,
        "readerSerialNumber": r["sn"] or DEVICE_ID,
        "route": r["route"],
        "location": {"latitude": 0, "longitude": 0},
        "testTypeId": 20 if two else r["item"],
        "operatorId": r["operator"],
        "rawQR": r["qr"],
        "cassetteId": "Cassette" if r["card"] == 0 else "Strip",
        "groupedTestRecordId": GROUPS.get(r["group"], -1),
        "appVersion": VERSION,
    }
    lines = r["lines"][: r["retnum"]]
    if two:
        density = f32(r["density"])
        verdict = "Positive" if density >= 50.0 else "Negative"
        level = Double(0.0) if 0 in r["ct"] else f32(r["level"])
        b["substances"] = [
            {"substanceId": 11, "level": level, "result": verdict},
            {"substanceId": 10, "level": density, "result": verdict},
        ]
        b["result"] = verdict
        b["annotation"] = ""
        b["manifactoringDate"] = ""
        b["batchNumber"] = r["batch"]
    else:
        b["substances"] = [{"substanceId": i, "level": f32(v), "result": j} for (i, v, j) in lines]
        summary = {0: "Negative", 1: "Positive", 2: "WeakPositive"}
        if r["summary"] in summary:
            b["result"] = summary[r["summary"]]
        else:
            b["result"] = next((j for (_, _, j) in lines if j in ("Positive", "WeakPositive")), "Negative")
        b["annotation"] = annotation(r["role"])
        q = r["qr"]
        if r["card"] == 0 and q:
            if q.startswith("B"):
                q = q[1:]
            b["manifactoringDate"] = q[4:6] + "/" + q[6:8] + "/" + q[2:4]
            b["batchNumber"] = q[2:12]
        else:
            b["manifactoringDate"] = ""
            b["batchNumber"] = ""
    return b


BASE = dict(time="2025-06-15 09:41:07", item=7, route="R-12", operator="OP-3", sn="SN-0042", group=5, role="",
            qr="", summary=0, retnum=0, lines=[], card=0, density=0.0, level=0.0, ct=(1200, 800), batch="")

RECORDS = {
    "invalid_weakpositive": dict(summary=3, retnum=3, role="2nd confirmation", qr="B0125061512345",
                                 lines=[(1, 0.1, "Negative"), (2, 1.5, "WeakPositive"), (3, 3.75, "Positive")]),
    "retnum0_single_b": dict(summary=3, retnum=0, role="Originale", qr="B", sn="", group=6,
                             time="2025-13-01 00:00:00"),
    "strip_positive": dict(card=1, summary=1, retnum=2, role="1st  confirmation", qr="B0125061512345",
                           lines=[(4, 0.25, "Negative"), (5, 0.5, "Negative")]),
    "twosubstance_4999": dict(card=2, item=9, density=49.99, level=0.8, role="2nd confirmation",
                              qr="B0125061512345", batch="2506151234"),
    "twosubstance_50": dict(card=2, item=9, density=50.0, level=0.8, batch="2506151234"),
    "twosubstance_ct2zero": dict(card=2, item=9, density=62.5, level=0.8, ct=(1200, 0), batch="2506151234"),
}


def verification_body(v):
    return {
        "testDate": test_date(v["time"]),
        "readerData": READER_DATA,
        "readerSerialNumber": "SN-0042",
        "route": "",
        "location": {"latitude": 0, "longitude": 0},
        "testTypeId": 22,
        "substances": [{"substanceId": 13 + i, "level": f32(t), "result": "Negative", "intensity": v["signal"]}
                       for i, t in enumerate(v["ratios"])],
        "result": {0: "Negative", 1: "Positive"}.get(v["result"], ""),
        "operatorId": "",
        "annotation": "Verification",
        "manifactoringDate": "",
        "batchNumber": "",
        "rawQR": "",
        "cassetteId": "Cassette",
        "groupedTestRecordId": QC_GROUPS.get(v["id"], -1),
        "temperature": {"deviceTemperature": f32(v["target"]), "measuredTemperature": f32(v["measured"])},
        "appVersion": VERSION,
    }


VERIFICATIONS = {
    "verification": dict(id=3, result=1, time="2025-06-15 10:00:00", ratios=(0.12, 0.5, 1.0, 2.25), signal=1534,
                         target=37.0, measured=36.8),
    "verification_result2": dict(id=4, result=2, time="2025-06-15 10:05:00", ratios=(0.0, 0.0, 0.0, 0.0),
                                 signal=0, target=50.0, measured=49.5),
}
STYLED = ["invalid_weakpositive", "verification"]

# ---- test-type calibration records ----------------------------------------------------------------------

NOW_PLUS_TEN = (2036, 12, 12, 10, 20, 30)  # the test saves at 2026-12-12 10:20:30
FACTORY = 229
CT = [[147, 254], [116, 269, 192], [96, 279, 218, 157], [47, 288, 227, 166, 105], [47, 275, 230, 185, 139, 94]]


def packed(y, mo, d, h, mi, s):
    return s | mi << 6 | h << 12 | d << 17 | mo << 22 | (y - 2010) << 26


def utf8_cut(text, size):
    return text.encode()[: size - 1].decode(errors="ignore").encode()


def record(t):
    blk = bytearray(4096)

    def put(off, data):
        blk[off:off + len(data)] = data

    def f(off, x):
        put(off, struct.pack("<f", x))

    put(0, b"QZ")
    blk[2], blk[3] = 8, 5
    for r in range(1, 5):
        blk[160 * r + 86] = r
    blk[1933] = 1
    put(1952, struct.pack("<I", packed(*NOW_PLUS_TEN)))
    for k, c in enumerate([1, 3, 6, 11, 13]):
        blk[2176 + 152 * k + 147] = c
    blk[4080], blk[4083] = 255, 1
    put(4084, struct.pack("<i", FACTORY))

    cassette = t["category"] == "Cassette"
    name = utf8_cut(t["name"], 30).ljust(30, b"\0")
    reverse = t.get("judgingDirection") == "ReverseJudgement"
    low, high = (t["positiveValue"], t["negativeValue"]) if reverse else (t["negativeValue"], t["positiveValue"])
    subs = [(0, b"\0" * 30)] * 5
    for s in t["substances"]:
        subs[s["readerIndex"]] = (s["substance"]["id"], utf8_cut(s["substance"]["name"], 30).ljust(30, b"\0"))
    count = len(t["substances"])

    blk[1886] = 0
    put(3995, name)
    blk[4024] = 0
    put(1604, name[:20])
    blk[1623] = 0
    blk[1932] = t["id"] & 0xFF
    blk[1885] = 0 if cassette else 1
    put(1900, struct.pack("<H", (t.get("incubationTime") or 0) if cassette else 0))
    put(3975, utf8_cut(t.get("qrIdString", ""), 20).ljust(20, b"\0") if cassette else b"\0" * 20)
    f(4052, (t.get("temperature") or 0.0) if cassette else 50.0)
    if name.rstrip(b"\0").endswith(b"AA"):
        blk[1933] = 0
    blk[1892] = count
    if count:
        blk[1887] = count - 1
        for i, p in enumerate(CT[count - 1]):
            put(3696 + 2 * i, struct.pack("<H", p))
    texts = ["Positive", "Positive", "Negative"] if reverse else ["Negative", "Positive", "Positive"]
    for j, x in enumerate(texts):
        put(1624 + 15 * j, x.encode().ljust(15, b"\0"))
    ref = (">%g" % f32(high)) if reverse else ("<%g" % f32(low))
    for r in range(5):
        put(160 * r + 66, ref.encode().ljust(20, b"\0"))
    for k in range(count):
        sid, sname = subs[k]
        f(160 * k + 4, 0.0)
        f(160 * k + 8, 100000000.0)
        f(160 * k + 12, low)
        f(160 * k + 16, high)
        put(160 * k + 36, sname[:15])
        blk[160 * k + 91] = 2
        blk[160 * k + 140] = blk[160 * k + 141] = 255
        put(3821 + 15 * k, sname[15:30])
        blk[3971 + k] = sid & 0xFF
        f(1956 + 4 * k, 1.0)
        for s in range(9):
            f(1996 + 4 * s, 1.0)
        c = 2176 + 152 * k
        f(c + 20, 1.0)
        f(c + 84, 1.0)
        blk[c + 144] = 2
    put(4092, struct.pack("<i", sum(blk[4:4080])))
    return bytes(blk)


def one(i, n):
    return {"readerIndex": i, "substance": {"id": n[0], "name": n[1]}}


TEST_TYPES = {
    "tt_normal": {"id": 12, "name": "Aflatoxin M1", "judgingDirection": "NormalJudgement", "positiveValue": 1.0,
                  "negativeValue": 0.5, "substances": [one(0, (41, "Aflatoxin M1"))], "category": "Cassette",
                  "qrIdString": "AFM1", "temperature": 40, "incubationTime": 600},
    "tt_reverse": {"id": 13, "name": "Aflatoxin M1 R", "judgingDirection": "ReverseJudgement", "positiveValue": 1.0,
                   "negativeValue": 0.5, "substances": [one(0, (41, "Aflatoxin M1"))], "category": "Cassette",
                   "qrIdString": "AFM1R", "temperature": 40.5, "incubationTime": 600},
    "tt_strip": {"id": 14, "name": "Melamine strip", "judgingDirection": "NormalJudgement", "positiveValue": 100,
                 "negativeValue": 0.25, "substances": [one(0, (42, "Melamine"))], "category": "Strip",
                 "qrIdString": "IGNORED", "temperature": 30, "incubationTime": 100},
    "tt_nulltemp": {"id": 15, "name": "Beta cassette", "judgingDirection": "NormalJudgement", "positiveValue": 2.5,
                    "negativeValue": 1.5, "substances": [one(0, (43, "Beta-lactams"))], "category": "Cassette",
                    "qrIdString": "BETA", "temperature": None, "incubationTime": 300},
    "tt_indices_0_2": {"id": 16, "name": "Beta-Tetra AA", "judgingDirection": "NormalJudgement",
                       "positiveValue": 1.0, "negativeValue": 0.5,
                       "substances": [one(0, (51, "Beta-lactams")), one(2, (53, "Tetracyclines"))],
                       "category": "Strip"},
    "tt_name29": {"id": 17, "name": "Sulfonamides-Tetracyclines-AB",
                  "judgingDirection": "NormalJudgement", "positiveValue": 1.0, "negativeValue": 0.5,
                  "substances": [one(0, (61, "Chloramphenicol-Florfenicol-X"))], "category": "Cassette",
                  "qrIdString": "SUTE", "temperature": 45.0, "incubationTime": 480},
}


def main():
    for name, over in RECORDS.items():
        r = dict(BASE)
        r.update(over)
        with open(os.path.join(HERE, name + ".json"), "w", newline="") as out:
            out.write(compact(test_body(r)) + "\n")
        if name in STYLED:
            with open(os.path.join(HERE, name + ".styled.json"), "w", newline="") as out:
                out.write(Styled.write(test_body(r)))
    for name, v in VERIFICATIONS.items():
        with open(os.path.join(HERE, name + ".json"), "w", newline="") as out:
            out.write(compact(verification_body(v)) + "\n")
        if name in STYLED:
            with open(os.path.join(HERE, name + ".styled.json"), "w", newline="") as out:
                out.write(Styled.write(verification_body(v)))
    with open(os.path.join(HERE, "testtypes.json"), "w") as out:
        json.dump({"data": list(TEST_TYPES.values())}, out, indent=1)
        out.write("\n")
    for name, t in TEST_TYPES.items():
        with open(os.path.join(HERE, name + ".bin"), "wb") as out:
            out.write(record(t))


if __name__ == "__main__":
    main()
