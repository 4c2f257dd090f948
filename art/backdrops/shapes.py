"""SVG elements and the small shapes the stage backdrops share (in points)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "chara"))
from idols import IDOLS  # noqa: E402
from svgpath import num  # noqa: E402

IDOL_COLOURS = [idol["colour"] for idol in IDOLS]  # pink, sky blue, mint, lemon, lavender
WHITE = "#FFFFFF"
PLUM = "#7A4763"
WARM_LIGHT = "#FFF3B0"  # bulbs, lit windows, footlights
GLOW = "#FFF6C8"
STAR = "M0,-5 L1.3,-1.3 L5,0 L1.3,1.3 L0,5 L-1.3,1.3 L-5,0 L-1.3,-1.3 Z"


def el(tag, children="", **attrs):
    """One element; attribute names take '-' for '_', numbers are written short."""
    text = "".join(f' {k.replace("_", "-")}="{num(v) if isinstance(v, (int, float)) else v}"'
                   for k, v in attrs.items())
    return f"<{tag}{text}>{children}</{tag}>" if children else f"<{tag}{text}/>"


def group(children, **attrs):
    return el("g", "".join(children), **attrs)


def gradient(gid, stops, **direction):
    """A linear gradient through (offset, colour[, opacity]) stops, top to
    bottom unless `direction` gives other x1, y1, x2, y2 (and units)."""
    direction = direction or {"x1": 0, "y1": 0, "x2": 0, "y2": 1}
    return el("linearGradient", "".join(el("stop", offset=s[0], stop_color=s[1], **(
        {"stop_opacity": s[2]} if len(s) > 2 else {})) for s in stops), id=gid, **direction)


def cloud(x, y, scale, fill=WHITE):
    return group([el("ellipse", cx=0, cy=0, rx=26, ry=11), el("ellipse", cx=-12, cy=-6, rx=13, ry=10),
                  el("ellipse", cx=9, cy=-9, rx=15, ry=12)],
                 transform=f"translate({x},{y}) scale({num(scale)})", fill=fill, opacity=0.9)


def star(x, y, scale, fill, opacity):
    return el("path", transform=f"translate({x},{y}) scale({num(scale)})", d=STAR, fill=fill,
              opacity=opacity)


def string_curve(y, sag, t):
    """Height of a string hung across the picture from (0, y) to (360, y)
    through a quadratic whose control point is `sag` lower, at t = x / 360."""
    return y + 2 * sag * t * (1 - t)


def bunting(y, sag, flags):
    """A string of pennants in the idols' colours, evenly spaced."""
    out = [el("path", d=f"M0,{y} Q180,{y + sag} 360,{y}", stroke=WHITE, stroke_width=1.5, fill="none",
              opacity=0.9)]
    for i in range(flags):
        x = (i + 0.5) * 360 / flags
        top = string_curve(y, sag, x / 360)
        out.append(el("path", d=f"M{x - 8:.1f},{top:.1f} L{x + 8:.1f},{top:.1f} L{x:.1f},{top + 14:.1f} Z",
                      fill=IDOL_COLOURS[i % 5]))
    return out


def lantern_string(y, sag, lanterns):
    """Paper lanterns in the idols' colours hanging 10 points below a string."""
    out = [el("path", d=f"M0,{y} Q180,{y + sag} 360,{y}", stroke=PLUM, stroke_width=1.2, fill="none",
              opacity=0.6)]
    for i in range(lanterns):
        x = (i + 0.5) * 360 / lanterns
        centre = string_curve(y, sag, x / 360) + 10
        out.append(group([
            el("ellipse", rx=9, ry=11, fill=IDOL_COLOURS[i % 5]),
            el("ellipse", rx=4, ry=11, fill=WHITE, opacity=0.25),
            el("rect", x=-4, y=-13, width=8, height=3, fill=PLUM),
            el("rect", x=-4, y=10, width=8, height=3, fill=PLUM),
            el("circle", r=14, fill=WARM_LIGHT, opacity=0.2)], transform=f"translate({round(x)},{round(centre)})"))
    return out
