#!/usr/bin/env python3
"""Draws one moment of a figure for a look at the poses (a tool for artists, not the build).

Usage: preview.py SVG_DIR HD_DIR OUT.svg SECTION TIME FILE[:COSTUME] [FILE[:COSTUME] ...]
  FILE is a .sam path under HD_DIR; files are drawn in the order given (the
  home stage draws the body, then the face over it). COSTUME applies the
  costume rule to a body's pictures. Render OUT.svg with rsvg-convert.
"""
import json
import os
import plistlib
import re
import sys

EASE = {"linear": lambda x: x, "in": lambda x: x * x, "out": lambda x: 1 - (1 - x) ** 2,
        "inout": lambda x: 2 * x * x if x < 0.5 else 1 - 2 * (1 - x) ** 2}


def sample(keys, prop, t, rest):
    ks = sorted((k for k in keys if prop in k), key=lambda k: k["time"])
    if not ks:
        return rest
    if t <= ks[0]["time"]:
        return ks[0][prop]
    for a, b in zip(ks, ks[1:]):
        if a["time"] <= t <= b["time"]:
            if prop == "picture":
                return b[prop] if t >= b["time"] else a[prop]
            f = EASE[b.get("easing", "linear")]((t - a["time"]) / ((b["time"] - a["time"]) or 1))
            va, vb = a[prop], b[prop]
            if isinstance(va, list) or isinstance(vb, list):
                va = va if isinstance(va, list) else [va, va]
                vb = vb if isinstance(vb, list) else [vb, vb]
                return [x + (y - x) * f for x, y in zip(va, vb)]
            return va + (vb - va) * f
    return ks[-1][prop]


def picture_svg(svg_dir, path):
    text = open(os.path.join(svg_dir, path[:-4] + ".svg")).read()
    w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    return w, h, text


def draw_file(svg_dir, hd_dir, file, costume, section, t):
    doc = json.load(open(os.path.join(hd_dir, file)))
    numbers = {}
    if costume:
        with open(os.path.join(hd_dir, "plist", "png_name.plist"), "rb") as f:
            numbers = {k: int(v) for k, v in plistlib.load(f).items()}
    sec = doc["sections"][section]
    t = min(t, sec["length"])
    parts = doc["parts"]
    children = {}
    for p in parts:
        children.setdefault(p.get("parent"), []).append(p)

    def resolve(name):
        path = doc["pictures"][name]
        if not costume:
            return path
        n = numbers[path.split("/")[2]]
        return f"index_chara_body/common/{n}.png" if n <= 23 else f"index_chara_body/{costume}/{costume}_{n}.png"

    def node(p):
        keys = sec["keys"].get(p["name"], [])
        x, y = sample(keys, "position", t, p.get("position", [0, 0]))
        rot = sample(keys, "rotation", t, p.get("rotation", 0))
        sc = sample(keys, "scale", t, p.get("scale", 1))
        sx, sy = sc if isinstance(sc, list) else (sc, sc)
        op = sample(keys, "opacity", t, p.get("opacity", 255))
        pic = sample(keys, "picture", t, p.get("picture"))
        kids = sorted(children.get(p["name"], []), key=lambda c: c.get("z", 0))
        out = [f'<g transform="translate({x} {y}) rotate({-rot}) scale({sx} {sy})" opacity="{op / 255}">']
        out += [node(c) for c in kids if c.get("z", 0) < 0]
        if pic:
            w, h, text = picture_svg(svg_dir, resolve(pic))
            ax, ay = p.get("anchor", [0.5, 0.5])
            inner = re.sub(r"<svg ", f'<svg x="0" y="0" ', text, count=1)
            out.append(f'<g transform="translate({-ax * w} {(1 - ay) * h}) scale(1 -1)">{inner}</g>')
        out += [node(c) for c in kids if c.get("z", 0) >= 0]
        out.append("</g>")
        return "".join(out)

    return "".join(node(p) for p in sorted(children.get(None, []), key=lambda c: c.get("z", 0)))


def main(argv):
    svg_dir, hd_dir, out, section, t = argv[1:6]
    items = argv[6:]
    body = []
    for item in items:
        file, _, costume = item.partition(":")
        body.append(draw_file(svg_dir, hd_dir, file, costume, section, float(t)))
    # home-stage files stand on the floor; story files are centred on their slot
    story = items[0].startswith("story/")
    w, h = (320, 400) if story else (120, 150)
    origin = h / 2 if story else h - 8
    with open(out, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * 2}" height="{h * 2}" viewBox="0 0 {w} {h}">'
                f'<rect width="{w}" height="{h}" fill="#FFF6EA"/>'
                f'<g transform="translate({w / 2} {origin}) scale(1 -1)">{"".join(body)}</g></svg>')
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
