#!/usr/bin/env python3
"""Writes a face that has none of the calculator's signs (no Greek, no arrows, no root):
DejaVu Sans cut down to printable ASCII under a name of its own, for the test of the worded
key texts. Usage: plain_face.py SOURCE.ttf TARGET.ttf"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Numora Plain Test"


def main(source, target):
    font = TTFont(source)
    if "FFTM" in font:  # a timestamp table that subsetting cannot keep
        del font["FFTM"]
    options = subset.Options()
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(0x20, 0x7F))
    subsetter.subset(font)
    names = {1: FAMILY, 4: FAMILY, 6: FAMILY.replace(" ", ""), 16: FAMILY}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:3])
