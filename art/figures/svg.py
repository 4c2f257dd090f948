"""Small SVG helpers for the figure parts: every picture is drawn around its pivot.

A part is drawn in its own coordinates with the joint it turns about at (0, 0),
x to the right and y down (SVG's way); its box says which area becomes the
picture, so the anchor that puts the pivot back on the joint follows from it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from svgpath import num, smooth  # noqa: E402,F401  (re-exported for the parts)


def mirror(pts):
    return [(-q[0],) + tuple(q[1:]) for q in pts]


def path(d, fill, line=None, width=1.1, extra=""):
    stroke = f' stroke="{line}" stroke-width="{num(width)}" stroke-linejoin="round" stroke-linecap="round"' if line else ""
    return f'<path d="{d}" fill="{fill}"{stroke}{extra}/>'


def blob(pts, fill, line=None, width=1.1, extra=""):
    return path(smooth(pts), fill, line, width, extra)


def stroke(pts, line, width=0.8, closed=False):
    return path(smooth(pts, closed), "none", line, width)


def ellipse(cx, cy, rx, ry, fill, line=None, width=1.1, extra=""):
    stroke_ = f' stroke="{line}" stroke-width="{num(width)}"' if line else ""
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'fill="{fill}"{stroke_}{extra}/>')


def rect(x, y, w, h, fill, line=None, width=1.1, r=0):
    stroke_ = f' stroke="{line}" stroke-width="{num(width)}"' if line else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" '
            f'fill="{fill}"{stroke_}/>')


def star(cx, cy, r, fill, line=None, width=0.6):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a), "c"))
    return path(smooth(pts), fill, line, width)


def heart(cx, cy, r, fill):
    d = (f"M{num(cx)},{num(cy + r * 0.9)} C{num(cx - r * 1.6)},{num(cy - r * 0.2)} "
         f"{num(cx - r * 0.7)},{num(cy - r * 1.3)} {num(cx)},{num(cy - r * 0.4)} "
         f"C{num(cx + r * 0.7)},{num(cy - r * 1.3)} {num(cx + r * 1.6)},{num(cy - r * 0.2)} "
         f"{num(cx)},{num(cy + r * 0.9)} Z")
    return path(d, fill)


def darker(colour, f=0.72):
    """The line colour of a fill: the same hue, darker, never black."""
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % tuple(max(40, int(v * f)) for v in (r, g, b))


class Picture:
    """One part picture: SVG elements in pivot coordinates and the box they fill."""

    def __init__(self, box, elements):
        self.box = box  # x0, y0, width, height (pivot coordinates, y down)
        self.elements = elements

    def anchor(self):
        x0, y0, w, h = self.box
        return [round(-x0 / w, 4), round((y0 + h) / h, 4)]

    def svg(self, scale=1.0):
        x0, y0, w, h = self.box
        body = "\n".join(self.elements)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w * scale)}" '
                f'height="{num(h * scale)}" viewBox="{num(x0)} {num(y0)} {num(w)} {num(h)}">\n'
                f"{body}\n</svg>\n")
