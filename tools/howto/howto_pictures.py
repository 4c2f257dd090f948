#!/usr/bin/env python3
"""Makes the pictures of one how-to topic in one language.

It plays the topic's play script headless with the game just built, which
leaves a screenshot ("shot NAME.png") and the boxes of the named nodes on it
("boxes NAME.json") for each page, then draws each page's marks over its
screenshot (a spotlight, rings, arrows, a tapping hand, a swipe) as an SVG and
renders it with rsvg-convert to howto_img_<topic>_<page>_ja.png.

The marks file (art/howto/howto_<topic>.json) lists the pages in order:

  {"pages": [
    {"shot": "start", "marks": [{"ring": "btnStart"}, {"tap": "btnStart"}]},
    {"shot": "hearts", "marks": [{"swipe": [[20, 150], [300, 150]]}]}
  ]}

Marks name nodes by their layout names ("index": N takes the N-th match,
topmost first), or take a box [x, y, w, h] of the 320 x 480 layout (origin
bottom left) where no node is named, such as a list's row; "swipe" takes points of the 320 x 480 layout (origin bottom
left). A name missing from the boxes stops the build with its page and name,
so the pictures never point at something the game no longer shows.
"""
import argparse
import base64
import json
import math
import os
import shutil
import subprocess
import sys

# The picture on the page, in points (the frame in the layout holds it).
PICTURE_W, PICTURE_H = 176, 264
CORNER = 15  # rounded corners, in frame pixels

RING = "#FFE14D"
RING_EDGE = "#E0457A"
ARROW = "#FF5E8E"
TRAIL = "#FFFFFF"


class MarkError(Exception):
    pass


def fail(message):
    print("howto_pictures: " + message, file=sys.stderr)
    sys.exit(1)


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


class Shot:
    """One screenshot and the boxes of its named nodes, in frame pixels."""

    def __init__(self, work, name):
        self.name = name
        self.png = os.path.join(work, name + ".png")
        boxes_file = os.path.join(work, name + ".json")
        for path in (self.png, boxes_file):
            if not os.path.isfile(path):
                raise MarkError("the play script made no " + os.path.basename(path))
        with open(boxes_file) as f:
            boxes = json.load(f)
        self.width, self.height = boxes["frame"]
        self.scale_x, self.scale_y, self.origin_x, self.origin_y = boxes["layoutToFrame"]
        self.nodes = boxes["nodes"]

    def box(self, mark, key):
        name = mark[key]
        if isinstance(name, list):  # [x, y, w, h] of the layout, y at the bottom
            x, y, w, h = name
            left, bottom = self.point((x, y))
            right, top = self.point((x + w, y + h))
            return [min(left, right), min(top, bottom), abs(right - left), abs(bottom - top)]
        index = mark.get("index", 1)
        found = self.nodes.get(name, [])
        if len(found) < index:
            raise MarkError("no visible node \"%s\" (match %d) on %s" % (name, index, self.name))
        return found[index - 1]

    def point(self, layout_point):
        x, y = layout_point
        return (x * self.scale_x + self.origin_x, y * self.scale_y + self.origin_y)


def padded(box, pad):
    x, y, w, h = box
    return (x - pad, y - pad, w + 2 * pad, h + 2 * pad)


def ring_shape(box, mark):
    """A rounded rectangle around the box, or a circle with "round"."""
    x, y, w, h = padded(box, mark.get("pad", 10))
    if mark.get("round"):
        r = min(w, h) / 2
        cx, cy = x + w / 2, y + h / 2
        return '<circle cx="%.1f" cy="%.1f" r="%.1f"' % (cx, cy, r)
    radius = min(24, w / 2, h / 2)
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"' % (x, y, w, h, radius)


DIRECTIONS = {
    "left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1),
    "upleft": (-1, -1), "upright": (1, -1), "downleft": (-1, 1), "downright": (1, 1),
}


def arrow(box, mark):
    """A fat arrow coming from one side and pointing at the box."""
    if mark.get("from") not in DIRECTIONS:
        raise MarkError("arrow \"from\" is one of " + ", ".join(DIRECTIONS))
    ux, uy = DIRECTIONS[mark["from"]]
    length = math.hypot(ux, uy)
    ux, uy = ux / length, uy / length
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    # From the centre to the box's edge along the arrow, then a little gap.
    reach = min((w / 2) / abs(ux) if ux else math.inf, (h / 2) / abs(uy) if uy else math.inf)
    tip_x, tip_y = cx + ux * (reach + 14), cy + uy * (reach + 14)
    size = mark.get("length", 120)
    head, head_half, shaft_half = 48, 34, 14
    # The outline in arrow space: along -u from the tail to the tip.
    along, across = (-ux, -uy), (-uy, ux)
    outline = [(-size, -shaft_half), (-head, -shaft_half), (-head, -head_half), (0, 0),
               (-head, head_half), (-head, shaft_half), (-size, shaft_half)]
    points = " ".join("%.1f,%.1f" % (tip_x + a * along[0] + b * across[0],
                                     tip_y + a * along[1] + b * across[1]) for a, b in outline)
    return ('<polygon points="%s" fill="%s" stroke="#FFFFFF" stroke-width="7" '
            'stroke-linejoin="round" paint-order="stroke"/>' % (points, ARROW))


def hand(x, y, uri):
    """The tutorial hand with its fingertip at (x, y)."""
    size = 128
    # The fingertip sits near the picture's top left corner.
    return '<image href="%s" x="%.1f" y="%.1f" width="%d" height="%d"/>' % (
        uri, x - size * 0.2, y - size * 0.12, size, size)


def swipe(points):
    """A dashed trail along the points, with an arrowhead at its end."""
    path = "M" + " L".join("%.1f,%.1f" % p for p in points)
    (x0, y0), (x1, y1) = points[-2], points[-1]
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round" '
            'stroke-linejoin="round" opacity="0.85"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" '
            'stroke-linejoin="round" stroke-dasharray="2 22"/>'
            '<polygon points="0,-30 42,0 0,30" fill="%s" stroke="#FFFFFF" stroke-width="6" '
            'stroke-linejoin="round" paint-order="stroke" transform="translate(%.1f,%.1f) rotate(%.1f)"/>'
            % (path, ARROW, path, TRAIL, ARROW, x1, y1, angle))


def page_svg(shot, marks, hand_uri):
    w, h = shot.width, shot.height
    rings, over = [], []
    for mark in marks:
        if "ring" in mark:
            rings.append(ring_shape(shot.box(mark, "ring"), mark))
        elif "arrow" in mark:
            over.append(arrow(shot.box(mark, "arrow"), mark))
        elif "tap" in mark:
            x, y, bw, bh = shot.box(mark, "tap")
            over.append(hand(x + bw * 0.55, y + bh * 0.6, hand_uri))
        elif "swipe" in mark:
            points = [shot.point(p) for p in mark["swipe"]]
            if len(points) < 2:
                raise MarkError("a swipe needs two points or more")
            over.append(swipe(points))
            over.append(hand(points[-1][0], points[-1][1], hand_uri))
        else:
            raise MarkError("unknown mark " + json.dumps(mark))
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %g %g">'
             % (PICTURE_W, PICTURE_H, w, h),
             '<defs><clipPath id="card"><rect width="%g" height="%g" rx="%d"/></clipPath>' % (w, h, CORNER)]
    if rings:
        holes = "".join(r + ' fill="#000000"/>' for r in rings)
        parts.append('<mask id="spot"><rect width="%g" height="%g" fill="#FFFFFF"/>%s</mask>' % (w, h, holes))
    parts.append('</defs><g clip-path="url(#card)">')
    parts.append('<image href="%s" width="%g" height="%g"/>' % (data_uri(shot.png), w, h))
    if rings:
        parts.append('<rect width="%g" height="%g" fill="#2A1422" opacity="0.5" mask="url(#spot)"/>' % (w, h))
        for r in rings:
            parts.append(r + ' fill="none" stroke="%s" stroke-width="16"/>' % RING_EDGE)
            parts.append(r + ' fill="none" stroke="%s" stroke-width="8"/>' % RING)
    parts.extend(over)
    parts.append("</g></svg>")
    return "\n".join(parts)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--resources", required=True)
    ap.add_argument("--rsvg", required=True)
    ap.add_argument("--lang", required=True, choices=["ja", "en"])
    ap.add_argument("--topic", required=True, type=int)
    ap.add_argument("--script", required=True)
    ap.add_argument("--marks", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--out", required=True, help="folder the pictures go to")
    args = ap.parse_args()

    with open(args.marks) as f:
        pages = json.load(f)["pages"]
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    os.makedirs(args.out, exist_ok=True)
    run = subprocess.run(
        [os.path.abspath(args.game), "--headless", "--script", os.path.abspath(args.script),
         "--data-dir", os.path.join(os.path.abspath(args.work), "data"), "--fresh-data",
         "--resources", os.path.abspath(args.resources), "--lang", args.lang],
        cwd=args.work, env=dict(os.environ, TZ="UTC"), capture_output=True, text=True)
    if run.returncode != 0:
        fail("%s (%s) failed:\n%s" % (args.script, args.lang, run.stderr))

    hand_uri = data_uri(os.path.join(args.resources, "hd", "common_hand.png"))
    for number, page in enumerate(pages, start=1):
        where = "%s page %d" % (args.marks, number)
        try:
            svg = page_svg(Shot(args.work, page["shot"]), page.get("marks", []), hand_uri)
        except MarkError as error:
            fail("%s (%s): %s" % (where, args.lang, error))
        svg_path = os.path.join(args.work, "page_%d.svg" % number)
        with open(svg_path, "w") as f:
            f.write(svg)
        out = os.path.join(args.out, "howto_img_%d_%d_ja.png" % (args.topic, number))
        subprocess.run([args.rsvg, "--zoom=2", "--format=png", "--output=" + out, svg_path], check=True)


if __name__ == "__main__":
    main()
