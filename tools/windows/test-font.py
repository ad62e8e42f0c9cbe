#!/usr/bin/env python3
"""Writes a copy of a font file under another family name.

The Windows check draws with fonts folders of its own making. The families the window asks for
are Microsoft's, which the project never copies, so Debian's fonts stand in for them under their
names: only the name table changes; outlines, character map, style and class stay the source's.

usage: test-font.py SOURCE FAMILY OUTPUT
"""
import sys

from fontTools.ttLib import TTFont

source, family, output = sys.argv[1:4]
font = TTFont(source)
names = font["name"]
style = names.getDebugName(17) or names.getDebugName(2) or "Regular"
full = family if style in ("Regular", "Book") else f"{family} {style}"
postscript = f"{family}-{style}".replace(" ", "")

# Family (1 and the typographic 16), full name (4), PostScript name (6) and unique id (3), in
# every platform and language the source names them in.
replacements = {1: family, 16: family, 4: full, 6: postscript, 3: postscript}
for record in names.names:
    if record.nameID in replacements:
        record.string = replacements[record.nameID]

font.save(output)
