"""Fault lines and tables of short rows (the .tsv tables), shared by the table compiler
and the figure build, which numbers the costume pictures by png_name.tsv."""
import os
import re


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, path, line, message):
        self.lines.append(f"{os.path.relpath(path)}:{line}: {message}")


# ---------------------------------------------------------------- tables of rows

def read_rows(path, columns, faults):
    """The rows of a table of short rows: [(line, [cells])]. Cells are separated by tabs or
    spaces; the first row names the columns; a line starting with # is a comment."""
    rows, header = [], None
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f.read().split("\n"), 1):
            cells = text.split()
            if not cells or cells[0].startswith("#"):
                continue
            if header is None:
                header = cells
                if header != list(columns):
                    faults.add(path, number, f"the first row names the columns: {'  '.join(columns)}")
                    return []
            elif len(cells) != len(columns):
                faults.add(path, number, f"a row has {len(columns)} cells ({'  '.join(columns)}), "
                                         f"not {len(cells)}")
            else:
                rows.append((number, cells))
    if header is None:
        faults.add(path, 1, f"no rows: the first row names the columns {'  '.join(columns)}")
    return rows


def whole_number(text, least):
    return int(text) if re.fullmatch(r"[0-9]+", text) and int(text) >= least else None


def read_picture_numbers(path, faults):
    """png_name.tsv: picture file name → its number, in file order."""
    numbers, where = {}, {}
    for line, (picture, number) in read_rows(path, ("picture", "number"), faults):
        n = whole_number(number, 1)
        if not re.fullmatch(r"[^/]+\.png", picture):
            faults.add(path, line, f"'{picture}' is not a picture file name such as torso.png")
        elif picture in where:
            faults.add(path, line, f"{picture} is already numbered at line {where[picture]}")
        elif n is None:
            faults.add(path, line, f"{picture}'s number is a whole number from 1, not '{number}'")
        else:
            numbers[picture], where[picture] = n, line
    return numbers, where

