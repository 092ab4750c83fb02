#!/usr/bin/env python3
"""Makes the page's fonts: Liberation Sans and Serif 2 (regular and bold), subset to the
characters the page, its catalogues and the help documents use (and the Latin-1 range), as
WOFF2. The SIL Open Font Licence allows subsetting; the licence goes beside the files.

    fonts.py <liberation2 folder> <out folder> <folder or file to scan>...
"""
import os
import sys

from fontTools import subset

FACES = ["LiberationSans-Regular", "LiberationSans-Bold",
         "LiberationSerif-Regular", "LiberationSerif-Bold"]
SCANNED = (".ts", ".html", ".hlp", ".mjs", ".json", ".css")


def characters(paths):
    """Every character in the scanned files, with printable ASCII and Latin-1."""
    found = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    found |= {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2026, 0x2212}
    for path in paths:
        files = [path]
        if os.path.isdir(path):
            files = [os.path.join(d, f) for d, _, names in os.walk(path) for f in names]
        for name in files:
            if name.endswith(SCANNED):
                with open(name, encoding="utf-8", errors="ignore") as f:
                    found |= {ord(c) for c in f.read() if ord(c) >= 0x20}
    return sorted(found)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    source, out = sys.argv[1], sys.argv[2]
    unicodes = characters(sys.argv[3:])
    os.makedirs(out, exist_ok=True)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.hinting = False
    options.name_IDs = ["*"]  # the fonts' names and licence notice stay
    options.notdef_outline = True
    for face in FACES:
        font = subset.load_font(os.path.join(source, face + ".ttf"), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        subset.save_font(font, os.path.join(out, face + ".woff2"), options)


if __name__ == "__main__":
    main()
