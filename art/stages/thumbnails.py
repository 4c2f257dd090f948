#!/usr/bin/env python3
"""Cuts a stage's thumbnail for the stage list out of its backdrop.

The backdrop (art/svg/index/bg_<stage>.svg, 360 x 568 points) and, when the
stage has one, its front overlay (bg_<stage>_sub.svg) are nested into one
80 x 60 picture showing the stage floor and what stands behind it, with
rounded corners so the row's underlay frames it.

Usage: thumbnails.py BACKDROP_DIR STAGE OUT.svg
"""
import os
import re
import sys

SIZE = (80, 60)
# The part of the backdrop shown: its whole width, from above the scenery to
# the stage's front edge (4:3, as the thumbnail).
CROP = (20, 64, 320, 240)
CORNER = 5


def inner(path, prefix):
    """The backdrop's drawing without its <svg> element, ids prefixed so two
    nested drawings never share one."""
    text = open(path).read()
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body)
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)


def thumbnail(backdrop_dir, stage):
    w, h = SIZE
    layers = [os.path.join(backdrop_dir, f"bg_{stage}.svg")]
    overlay = os.path.join(backdrop_dir, f"bg_{stage}_sub.svg")
    if os.path.exists(overlay):
        layers.append(overlay)
    nested = "".join(f'<svg x="0" y="0" width="{w}" height="{h}" viewBox="{" ".join(map(str, CROP))}" '
                     f'preserveAspectRatio="xMidYMid slice">{inner(path, f"l{i}_")}</svg>'
                     for i, path in enumerate(layers))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs><clipPath id="corners"><rect width="{w}" height="{h}" rx="{CORNER}"/></clipPath></defs>\n'
            f'<g clip-path="url(#corners)">{nested}</g>\n'
            f'<rect x="0.6" y="0.6" width="{w - 1.2}" height="{h - 1.2}" rx="{CORNER - 0.5}" fill="none" '
            f'stroke="#FFFFFF" stroke-width="1.2" opacity="0.8"/>\n</svg>\n')


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    backdrop_dir, stage, out = argv[1:]
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with open(out, "w") as f:
        f.write(thumbnail(backdrop_dir, stage))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
