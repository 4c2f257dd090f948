"""The command line of the generators that draw pictures and write data files
(see gv_generated_art in art/GvAssets.cmake).

A generator has named groups, each a function returning (svgs, documents):
{path under hd/ without extension: SVG text} and {path under hd/: JSON-ready
document}. The SVGs are rendered like any picture, to hd/<path>.png.
"""
import json
import os
import sys


def run(argv, groups, usage):
    """`SCRIPT list GROUP` prints the group's outputs, one path under hd/ a
    line; `SCRIPT GROUP SVG_DIR HD_DIR` writes its SVGs under SVG_DIR and its
    documents under HD_DIR. Anything else prints `usage`."""
    if len(argv) == 3 and argv[1] == "list" and argv[2] in groups:
        svgs, documents = groups[argv[2]]()
        for path in sorted(svgs):
            print(path + ".svg")
        for path in sorted(documents):
            print(path)
        return 0
    if len(argv) != 4 or argv[1] not in groups:
        print(usage, file=sys.stderr)
        return 2
    svg_dir, hd_dir = argv[2], argv[3]
    svgs, documents = groups[argv[1]]()
    for path, text in svgs.items():
        _write(os.path.join(svg_dir, path + ".svg"), text)
    for path, doc in documents.items():
        _write(os.path.join(hd_dir, path), json.dumps(doc, separators=(",", ":")))
    return 0


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
