#!/usr/bin/python3
"""Independent reader and writer of .xls files for the workbook tests (Debian's python3-xlrd and python3-xlwt).

  xlstool.py dump FILE         prints the workbook as JSON: each sheet's name and its non-empty cells as
                               [row, column, kind, value], kind "text", "number", "bool", "error" or "other"
  xlstool.py make KIND FILE    writes a test workbook with xlwt (KIND: values, continued)
  xlstool.py cells FILE JSON   writes one sheet with xlwt from [[row, column, value], ...]; a value is a
                               number, a text, or {"formula": "A1+1"}; "@PATH" reads the JSON from PATH
"""
import json
import sys


def dump(path):
    import xlrd

    book = xlrd.open_workbook(path)
    kinds = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_BOOLEAN: "bool",
             xlrd.XL_CELL_ERROR: "error"}
    sheets = []
    for sheet in book.sheets():
        cells = []
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    continue
                cells.append([r, c, kinds.get(cell.ctype, "other"), cell.value])
        sheets.append({"name": sheet.name, "cells": cells})
    json.dump({"sheets": sheets}, sys.stdout)


def continued_text(i):
    # Distinct texts whose table outgrows one record, so the writer splits it with CONTINUE records.
    return "text %04d " % i + "abcdefghij" * (i % 7 + 1)


def make(kind, path):
    import xlwt

    book = xlwt.Workbook(encoding="utf-8")
    if kind == "values":
        sheet = book.add_sheet("数据")
        for c, v in enumerate([1, -7, 536870911, 536870912, -2147483648, 2147483647]):
            sheet.write(0, c, v)
        for c, v in enumerate([0.5, 12.34, -1e-300, 3.141592653589793, 1e20, 5.0]):
            sheet.write(1, c, v)
        for c, v in enumerate(["abc", "Grüße", "样本一", "A\u20acB"]):
            sheet.write(2, c, v)
        sheet.write(3, 0, xlwt.Formula("A1+B1"))
        sheet.write(3, 1, True)
        sheet.write(3, 2, False)
        sheet.write(3, 3, "", xlwt.easyxf("font: bold on"))  # a formatted blank cell
        sheet.write(3, 5, 9)
        sheet.write(5, 0, "after a gap")
        book.add_sheet("second").write(0, 0, "only on the second sheet")
    elif kind == "continued":
        sheet = book.add_sheet("long")
        for i in range(600):
            sheet.write(i, 0, continued_text(i))
            sheet.write(i, 1, i)
        sheet.write(0, 2, "x" * 9000)  # one narrow text over two records
        sheet.write(1, 2, "长" * 5000)  # one wide text over two records
        sheet.write(2, 2, "y" * 8000 + "长" * 300)  # wide for its last characters
    else:
        raise SystemExit("unknown kind " + kind)
    book.save(path)


def cells(path, spec):
    import xlwt

    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Sheet1")
    if spec.startswith("@"):
        with open(spec[1:], encoding="utf-8") as f:
            spec = f.read()
    for row, column, value in json.loads(spec):
        if isinstance(value, dict):
            value = xlwt.Formula(value["formula"])
        sheet.write(row, column, value)
    book.save(path)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "dump":
        dump(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "cells":
        cells(sys.argv[2], sys.argv[3])
    else:
        raise SystemExit(__doc__)
