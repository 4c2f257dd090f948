#!/usr/bin/env python3
"""Draws the goods shop's pictures as SVG: every item of the six goods tables and
the shop floor (shelves, buttons, coins, the finished-goods box, the bubble).

Items are merchandise of one idol (or of the five): each is drawn in her signature
colour, light tint and deep tint (docs/idols.md), and the badges, photos and stands
carry her own portrait, drawn by the portrait generator from the same parts.

Usage: goods.py list           (prints the pictures it makes, one a line)
       goods.py OUT_DIR        (writes <picture>.svg for each, folders included)
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
sys.path.insert(0, os.path.join(HERE, "..", "chara"))
from svgpath import num, smooth  # noqa: E402
from idols import IDOLS, LINE, WHITE, CREAM  # noqa: E402
import chara  # noqa: E402

W, H = 64, 48  # an item picture, in points
GOLD, GOLD_DEEP, GOLD_LIGHT = "#FFD45C", "#E0A526", "#FFF1B8"
WOOD, WOOD_DEEP, WOOD_LIGHT = "#E8C59A", "#C99B6B", "#F6E2C4"
GROUP = {"no": 100, "colour": "#FFB877", "light": CREAM, "deep": "#E89A5A"}


def darker(colour, f=0.72):
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % tuple(max(40, int(v * f)) for v in (r, g, b))


class Pic(chara.Canvas):
    """SVG elements and the clip paths they need, at the goods picture's size."""

    def add(self, *elements):
        self.body.extend(elements)

    def svg(self, w=W, h=H):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
                f'viewBox="0 0 {num(w)} {num(h)}">\n<defs>{"".join(self.defs)}</defs>\n'
                + "\n".join(self.body) + "\n</svg>\n")


def attrs(fill, line, width, extra):
    s = f' fill="{fill}"'
    if line:
        s += f' stroke="{line}" stroke-width="{num(width)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra


def path(d, fill, line=None, width=1.0, extra=""):
    return f'<path d="{d}"{attrs(fill, line, width, extra)}/>'


def blob(pts, fill, line=None, width=1.0, extra=""):
    return path(smooth(pts), fill, line, width, extra)


def rect(x, y, w, h, fill, line=None, width=1.0, r=0, extra=""):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}"'
            f'{attrs(fill, line, width, extra)}/>')


def circle(cx, cy, r, fill, line=None, width=1.0, extra=""):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{attrs(fill, line, width, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, line=None, width=1.0, extra=""):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
            f'{attrs(fill, line, width, extra)}/>')


def line(pts, colour, width=1.0):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    return path(d, "none", colour, width)


def star(cx, cy, r, fill, stroke=None, width=0.6, turn=0):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5 + turn
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a), "c"))
    return path(smooth(pts), fill, stroke, width)


def heart(cx, cy, r, fill, stroke=None, width=0.6):
    d = (f"M{num(cx)},{num(cy + r * 0.9)} C{num(cx - r * 1.6)},{num(cy - r * 0.2)} "
         f"{num(cx - r * 0.7)},{num(cy - r * 1.3)} {num(cx)},{num(cy - r * 0.4)} "
         f"C{num(cx + r * 0.7)},{num(cy - r * 1.3)} {num(cx + r * 1.6)},{num(cy - r * 0.2)} "
         f"{num(cx)},{num(cy + r * 0.9)} Z")
    return path(d, fill, stroke, width)


def note(cx, cy, s, fill):
    return (ellipse(cx, cy, 2.2 * s, 1.6 * s, fill, extra=f' transform="rotate(-20 {num(cx)} {num(cy)})"')
            + line([(cx + 2 * s, cy - 0.5 * s), (cx + 2 * s, cy - 7 * s), (cx + 4.5 * s, cy - 5.5 * s)],
                   fill, 1.1 * s))


def shadow(cx, cy, rx, ry=2.2):
    return ellipse(cx, cy, rx, ry, "#7A4763", extra=' opacity="0.14"')


def motif(kind, cx, cy, r, fill, stroke=None):
    """The little sign each idol's goods carry: star, drop, leaf, lemon, flower."""
    if kind == "star":
        return star(cx, cy, r, fill, stroke)
    if kind == "heart":
        return heart(cx, cy, r * 0.8, fill, stroke)
    if kind == "drop":
        return path(f"M{num(cx)},{num(cy - r)} C{num(cx + r)},{num(cy - r * 0.1)} {num(cx + r * 0.8)},{num(cy + r)} "
                    f"{num(cx)},{num(cy + r)} C{num(cx - r * 0.8)},{num(cy + r)} {num(cx - r)},{num(cy - r * 0.1)} "
                    f"{num(cx)},{num(cy - r)} Z", fill, stroke, 0.6)
    if kind == "leaf":
        return path(f"M{num(cx - r)},{num(cy + r * 0.6)} C{num(cx - r)},{num(cy - r)} {num(cx + r * 0.4)},{num(cy - r)} "
                    f"{num(cx + r)},{num(cy - r)} C{num(cx + r)},{num(cy + r * 0.4)} {num(cx - r * 0.2)},{num(cy + r)} "
                    f"{num(cx - r)},{num(cy + r * 0.6)} Z", fill, stroke, 0.6)
    if kind == "lemon":
        return (ellipse(cx, cy, r, r * 0.72, fill, stroke, 0.6)
                + line([(cx - r * 0.55, cy), (cx + r * 0.55, cy)], WHITE, 0.6)
                + line([(cx, cy - r * 0.45), (cx, cy + r * 0.45)], WHITE, 0.6))
    # flower: five petals
    out = []
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        out.append(circle(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, r * 0.45, fill, stroke, 0.5))
    out.append(circle(cx, cy, r * 0.3, GOLD_LIGHT))
    return "".join(out)


MOTIF = {1: "star", 2: "drop", 3: "leaf", 4: "lemon", 5: "flower", 100: "heart"}


def palette(idol):
    return idol["colour"], idol["light"], idol["deep"]


# --- the idols' own pictures -------------------------------------------------------

def portrait(p, idol, cx, cy, scale, look=1):
    """An idol's head and shoulders (the portrait generator's figure), centred on
    her face at (cx, cy)."""
    fig = chara.draw_idol(p.uid() + "f", idol, look)
    p.defs.extend(fig.defs)
    inner = "\n".join(fig.body)
    return (f'<g transform="translate({num(cx)},{num(cy)}) scale({num(scale)}) translate(-110,-78)">'
            f"{inner}</g>")


def framed_portrait(p, idol, x, y, w, h, scale, bg, look=1, face_dy=0):
    cid = p.uid()
    p.defs.append(f'<clipPath id="{cid}"><rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="1.5"/></clipPath>')
    return (f'<g clip-path="url(#{cid})">{rect(x, y, w, h, bg)}'
            + portrait(p, idol, x + w / 2, y + h * 0.5 + face_dy, scale, look) + "</g>")


def round_portrait(p, idol, cx, cy, r, scale, bg):
    cid = p.uid()
    p.defs.append(f'<clipPath id="{cid}"><circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"/></clipPath>')
    return (f'<g clip-path="url(#{cid})">{circle(cx, cy, r, bg)}'
            + portrait(p, idol, cx, cy + r * 0.25, scale) + "</g>")


def standing(p, idol, cx, bottom, height, look=1):
    """The whole standing idol, feet at `bottom`, `height` points tall."""
    fig = chara.draw_idol(p.uid() + "s", idol, look)
    p.defs.extend(fig.defs)
    s = height / 400
    return (f'<g transform="translate({num(cx)},{num(bottom)}) scale({num(s)}) translate(-110,-400)">'
            + "\n".join(fig.body) + "</g>")


# --- the items ----------------------------------------------------------------------

def sticker_sheet(p, idol):
    c, l, d = palette(idol)
    out = [shadow(32, 44, 20), rect(13, 4, 38, 40, WHITE, darker(l, 0.8), 1.2, r=3),
           rect(15.5, 6.5, 33, 35, l, r=2)]
    kind = MOTIF[idol["no"]]
    for (x, y, r, col) in [(22, 14, 5, c), (36, 13, 4, d), (42, 24, 4.5, c), (23, 31, 4.5, d),
                           (33, 35, 3.2, c), (30, 23, 3.4, WHITE)]:
        out.append(motif(kind, x, y, r, col, WHITE))
    out.append(heart(42, 36, 3, "#FF8FB8", WHITE))
    out.append(star(16, 40, 2.2, GOLD, WHITE))
    p.add(*out)


def planner_stickers(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 44, 21), rect(12, 5, 40, 38, WHITE, darker(l, 0.8), 1.2, r=3))
    for i, y in enumerate((11, 19, 27, 35)):
        p.add(rect(16, y - 3, 24, 6, [l, c, l, "#FFD3E3"][i], r=3),
              circle(45, y, 2.8, [d, GOLD, c, "#7FDCB4"][i], WHITE, 0.6))
    p.add(star(19, 11, 2, WHITE), heart(19, 27, 1.8, WHITE))


def can_badge(p, idol, cx=32, cy=23, r=17, look=1):
    c, l, d = palette(idol)
    p.add(shadow(cx, cy + r + 3, r * 0.85), circle(cx, cy + 1.2, r, darker(d, 0.9)),
          circle(cx, cy, r, c, darker(d, 0.85), 1.1))
    p.add(circle(cx, cy, r - 2.6, l))
    if idol["no"] in range(1, 6):
        p.add(round_portrait(p, idol, cx, cy, r - 2.6, (r - 2.6) / 40, l))
    else:
        p.add(motif("heart", cx, cy, r * 0.6, c, WHITE))
    p.add(path(f"M{num(cx - r * 0.75)},{num(cy - r * 0.35)} A{num(r)},{num(r)} 0 0 1 {num(cx - r * 0.1)},{num(cy - r * 0.85)}",
               "none", WHITE, 1.6, ' opacity="0.8"'))


def strawberry_badge(p, idol):
    can_badge(p, idol)
    p.add(blob([(44, 31), (50, 30), (52, 36), (47, 42), (42, 36)], "#FF6F91", "#D9466C", 0.8),
          blob([(43, 30), (46, 28), (47, 29.5), (49, 28), (51, 30)], "#7FDCB4", "#4DB88C", 0.6))
    for x, y in ((45, 33), (48, 34), (46.5, 37), (49.5, 37.5)):
        p.add(circle(x, y, 0.5, GOLD_LIGHT))


def muffler_towel(p, idol, stripes=None):
    c, l, d = palette(idol)
    stripes = stripes or [c]
    p.add(shadow(32, 44, 26))
    # a long towel, folded in an S across the picture
    d_top = "M6,14 C18,6 46,6 58,14 L58,26 C46,18 18,18 6,26 Z"
    d_low = "M6,26 C18,18 46,18 58,26 L58,38 C46,30 18,30 6,38 Z"
    p.add(path(d_low, darker(c, 0.9), darker(d, 0.85), 1.0), path(d_top, c, darker(d, 0.85), 1.0))
    cid = p.uid()
    p.defs.append(f'<clipPath id="{cid}"><path d="{d_top}"/></clipPath>')
    band = [f'<g clip-path="url(#{cid})">']
    n = len(stripes)
    for i, col in enumerate(stripes):
        band.append(rect(6 + i * 52 / n, 4, 52 / n + 0.3, 24, col))
    band.append(path("M6,19 C18,11 46,11 58,19 L58,21 C46,13 18,13 6,21 Z", WHITE, extra=' opacity="0.85"'))
    band.append("</g>")
    p.add(*band)
    kind = MOTIF[idol["no"]]
    for x in (18, 32, 46):
        p.add(motif(kind, x, 12.5 if x != 32 else 10.5, 2.6, WHITE if n == 1 else d))
    # the fringe at both ends
    for x0 in (6, 58):
        for k in range(4):
            y = 28 + k * 2.6
            p.add(line([(x0, y), (x0 + (-2.5 if x0 == 6 else 2.5), y + 0.6)], darker(c, 0.8), 1.0))


def sports_towel(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 44, 24))
    p.add(rect(8, 8, 48, 32, WHITE, darker(l, 0.75), 1.1, r=4))
    for y in (13, 31):
        p.add(rect(8.5, y, 47, 4, c))
    p.add(rect(24, 18, 16, 12, l, r=2), motif("leaf", 32, 24, 4.5, d, WHITE))
    for x in range(11, 56, 4):
        p.add(line([(x, 40), (x, 43)], darker(l, 0.75), 0.9))


def hair_clips(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 43, 22))
    for cx, cy, turn in ((21, 24, -0.25), (43, 22, 0.2)):
        p.add(rect(cx - 11, cy + 3, 22, 4, "#D9DDE8", "#9BA3B8", 0.8, r=2,
                   extra=f' transform="rotate({num(math.degrees(turn))} {num(cx)} {num(cy)})"'))
        p.add(star(cx, cy, 10, GOLD, GOLD_DEEP, 1.0, turn), star(cx - 1, cy - 1, 4, GOLD_LIGHT, turn=turn))
    p.add(heart(32, 38, 4, c, WHITE))


def hairband(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 43, 22))
    p.add(path("M9,38 C9,10 55,10 55,38", "none", darker(d, 0.9), 6.5),
          path("M9,38 C9,10 55,10 55,38", "none", c, 4.6),
          path("M13,30 C16,17 26,13 32,13", "none", WHITE, 1.2, ' opacity="0.8"'))
    p.add(motif("drop", 46, 18, 4, l, darker(d, 0.9)))


def scrunchie(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 43, 20))
    n = 12
    for i in range(n):
        a = i * 2 * math.pi / n
        x, y = 32 + math.cos(a) * 13, 24 + math.sin(a) * 11
        p.add(circle(x, y, 6.2, c if i % 2 else darker(c, 0.9), darker(d, 0.85), 0.8))
    p.add(ellipse(32, 24, 7, 5.5, "#FFF6EA"), ellipse(32, 24, 7, 5.5, "none", darker(d, 0.85), 0.8))
    for i in range(0, n, 3):
        a = i * 2 * math.pi / n + 0.3
        p.add(circle(32 + math.cos(a) * 13, 24 + math.sin(a) * 11 - 1.5, 1.3, WHITE, extra=' opacity="0.8"'))


def wristband(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 43, 22))
    p.add(ellipse(32, 27, 22, 12, darker(c, 0.85), darker(d, 0.85), 1.0),
          ellipse(32, 23, 22, 12, c, darker(d, 0.85), 1.0), ellipse(32, 23, 15, 6.5, "#FFF6EA"),
          ellipse(32, 23, 15, 6.5, "none", darker(d, 0.85), 0.9))
    p.add(path("M12,29 C18,36 46,36 52,29", "none", WHITE, 1.6))
    p.add(motif("leaf", 32, 33, 3, WHITE))


def photo(p, idol, x, y, angle, look=1, scale=0.2):
    c, l, d = palette(idol)
    return (f'<g transform="rotate({num(angle)} {num(x + 11)} {num(y + 14)})">'
            + rect(x + 0.8, y + 1.2, 22, 28, "#7A4763", extra=' opacity="0.15"')
            + rect(x, y, 22, 28, WHITE, "#E5D5DD", 0.8, r=1)
            + framed_portrait(p, idol, x + 2, y + 2, 18, 19, scale, l, look, face_dy=2)
            + motif(MOTIF[idol["no"]], x + 17, y + 24.5, 2, c) + "</g>")


def photo_set(p, idol):
    p.add(shadow(32, 44, 24))
    p.add(photo(p, idol, 10, 10, -14, 2), photo(p, idol, 32, 9, 12, 2), photo(p, idol, 21, 8, -2, 1))


def acrylic_stand(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 45, 18, 2.5))
    p.add(ellipse(32, 41, 15, 4.2, "#E6F4FA", "#A8C8D8", 0.9), ellipse(32, 40, 13, 3, l))
    p.add(path("M20,40 C18,20 22,4 32,3 C42,4 46,20 44,40 Z", "#F2FBFF", "#B8D6E4", 0.9, ' opacity="0.75"'))
    p.add(standing(p, idol, 32, 41.5, 38))
    p.add(path("M23,10 C24,7 26,5 28,4", "none", WHITE, 1.2, ' opacity="0.9"'))


def light_stick(p, idol, colours=None):
    c, l, d = palette(idol)
    colours = colours or [c]
    p.add(shadow(32, 44, 14))
    ang = -28
    g = [f'<g transform="rotate({ang} 32 24)">']
    g.append(ellipse(32, 13, 9, 14, colours[0], extra=' opacity="0.25"'))
    g.append(rect(28.5, 2, 7, 24, WHITE, darker(colours[0], 0.8), 1.0, r=3.5))
    n = len(colours)
    for i, col in enumerate(colours):
        g.append(rect(29.5, 3 + i * 22 / n, 5, 22 / n + 0.2, col, r=2 if n == 1 else 0.5))
    g.append(rect(30.2, 4, 1.4, 18, WHITE, extra=' opacity="0.7"'))
    g.append(rect(27.5, 25, 9, 17, "#8A93A8", "#5E667A", 1.0, r=2.5))
    g.append(rect(29, 30, 6, 4, darker(colours[0], 0.9), r=1))
    g.append("</g>")
    p.add(*g)
    for x, y, r in ((14, 12, 2.5), (50, 30, 2), (46, 9, 1.8)):
        p.add(star(x, y, r, GOLD, turn=0.2))


def drumsticks(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 44, 24))
    for ang in (-24, 20):
        p.add(f'<g transform="rotate({ang} 32 24)">' + rect(6, 21.5, 50, 5, WOOD, WOOD_DEEP, 0.9, r=2.5)
              + ellipse(56.5, 24, 3.2, 2.6, WOOD_LIGHT, WOOD_DEEP, 0.9) + rect(7, 21.5, 12, 5, c, r=2) + "</g>")
    p.add(star(32, 16, 5, GOLD, GOLD_DEEP, 0.8), path("M26,34 C29,30 33,36 37,31", "none", d, 1.2))


def guitar_picks(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 44, 22))
    for (x, y, col, rot) in ((20, 25, l, -18), (44, 25, d, 16), (32, 21, c, 0)):
        pick = f"M{x - 9},{y - 9} C{x - 3},{y - 12} {x + 3},{y - 12} {x + 9},{y - 9} C{x + 9},{y} {x + 3},{y + 9} {x},{y + 12} C{x - 3},{y + 9} {x - 9},{y} {x - 9},{y - 9} Z"
        p.add(path(pick, col, darker(col, 0.75), 1.0, f' transform="rotate({rot} {x} {y})"'))
        p.add(motif("drop", x, y - 1, 3.4, WHITE))


def t_shirt(p, idol, stripes=None):
    c, l, d = palette(idol)
    p.add(shadow(32, 45, 20))
    body = "M20,6 L27,4 C28,8 36,8 37,4 L44,6 L54,14 L48,21 L44,18 L44,42 L20,42 L20,18 L16,21 L10,14 Z"
    p.add(path(body, c if not stripes else WHITE, darker(d if not stripes else "#D8C8B8", 0.85), 1.1))
    if stripes:
        n = len(stripes)
        for i, col in enumerate(stripes):
            p.add(rect(22 + i * 20 / n, 26, 20 / n + 0.2, 4, col))
        p.add(motif("heart", 32, 18, 4.5, stripes[0], WHITE))
    else:
        p.add(path("M27,4 C28,8 36,8 37,4", "none", WHITE, 1.4), rect(20, 36, 24, 3, l))
        p.add(motif(MOTIF[idol["no"]], 32, 20, 6, WHITE, darker(c, 0.8)))


def sneaker(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(30, 43, 22))
    sole = "M8,34 L52,34 C57,34 58,40 52,40 L10,40 C6,40 5,34 8,34 Z"
    upper = "M10,34 C9,24 14,16 22,15 L30,15 C34,22 42,24 50,26 C56,27 56,34 52,34 Z"
    p.add(path(upper, WHITE, darker(l, 0.7), 1.0), path(sole, c, darker(d, 0.85), 1.0))
    p.add(path("M24,16 C27,22 30,26 36,27", "none", c, 2.2))
    for x in (26, 30, 34):
        p.add(line([(x - 2, 20 + (x - 26) * 0.4), (x + 2, 18 + (x - 26) * 0.4)], d, 1.0))
    p.add(motif("leaf", 16, 27, 3, c))
    p.add(path("M52,18 C56,10 60,12 58,6", "none", "#B8C0D0", 1.0), circle(58, 6, 2, GOLD, GOLD_DEEP, 0.6))


def cheer_fan(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 45, 14))
    p.add(rect(29.5, 30, 5, 15, WOOD, WOOD_DEEP, 0.8, r=2))
    p.add(circle(32, 20, 17, WHITE, darker(d, 0.85), 1.1), circle(32, 20, 14.5, l))
    for i in range(12):
        a = i * math.pi / 6
        p.add(line([(32 + math.cos(a) * 4, 20 + math.sin(a) * 4), (32 + math.cos(a) * 14, 20 + math.sin(a) * 14)],
                   WHITE, 0.8))
    p.add(heart(32, 20, 9, c, WHITE, 1.2), motif("lemon", 32, 20, 4, GOLD_LIGHT))
    for x, y in ((18, 8), (46, 8)):
        p.add(star(x, y, 2.6, d))


def headphones(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 44, 22))
    p.add(path("M14,30 C12,8 52,8 50,30", "none", "#8A93A8", 4.5), path("M14,30 C12,8 52,8 50,30", "none", c, 2.6))
    for x in (14, 50):
        p.add(ellipse(x, 31, 7, 9, c, darker(d, 0.85), 1.1), ellipse(x, 31, 4, 5.5, WHITE, extra=' opacity="0.85"'),
              motif("lemon", x, 31, 2.8, d))
    p.add(path("M32,12 L32,6", "none", "#B8C0D0", 1.0), circle(32, 5, 2.3, GOLD, GOLD_DEEP, 0.6))


def megaphone(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 44, 24))
    p.add(path("M14,20 L46,8 C52,14 52,34 46,40 L14,28 Z", c, darker(d, 0.85), 1.1))
    p.add(ellipse(46, 24, 5, 16, l, darker(d, 0.85), 1.1), ellipse(46, 24, 2.6, 11, darker(c, 0.9)))
    p.add(rect(8, 19, 8, 10, WHITE, darker(l, 0.7), 1.0, r=2), path("M22,28 L22,37 L28,37 L28,30", "none", "#8A93A8", 2.4))
    p.add(path("M20,21 L42,13", "none", WHITE, 1.5, ' opacity="0.8"'))
    for a in (-0.5, 0, 0.5):
        p.add(line([(54 + math.cos(a) * 2, 24 + math.sin(a) * 8), (58 + math.cos(a) * 4, 24 + math.sin(a) * 12)], d, 1.3))


def tea_bags(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 44, 22))
    p.add(rect(8, 14, 30, 28, l, darker(d, 0.85), 1.1, r=3), rect(8, 14, 30, 7, c, r=3),
          motif("flower", 23, 31, 6, c, WHITE))
    for x, rot in ((44, 8), (52, -6)):
        p.add(f'<g transform="rotate({rot} {x} 28)">'
              + line([(x, 8), (x, 18)], "#B8A890", 0.8) + rect(x - 3, 4, 6, 5, c, r=1)
              + path(f"M{x - 6},18 L{x + 6},18 L{x + 5},36 L{x - 5},36 Z", "#F6EEDD", "#D8C8A8", 0.9)
              + circle(x, 28, 2, d) + "</g>")


def bookmark(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 45, 12))
    p.add(f'<g transform="rotate(-12 32 24)">' + rect(24, 2, 16, 42, CREAM, darker(l, 0.7), 1.1, r=2)
          + rect(26, 4, 12, 38, l, r=1.5) + motif("flower", 32, 16, 5, c, WHITE)
          + motif("flower", 30, 28, 3.2, d, WHITE) + path("M32,19 C31,24 34,28 32,36", "none", "#7FBF8E", 1.0)
          + circle(32, 6, 1.6, WHITE, darker(l, 0.7), 0.6) + "</g>")
    p.add(path("M31,6 C26,12 22,8 20,16", "none", c, 1.4), path("M31,6 C36,12 40,8 42,16", "none", d, 1.4))


def beret_pin(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 43, 20))
    p.add(path("M10,30 C8,14 24,8 34,9 C48,10 56,18 54,28 C48,32 16,34 10,30 Z", c, darker(d, 0.85), 1.1))
    p.add(path("M12,29 C24,33 44,32 53,27 L53,31 C44,36 22,37 12,33 Z", darker(c, 0.85), darker(d, 0.85), 0.9))
    p.add(line([(34, 9), (35, 5)], darker(d, 0.8), 2), path("M18,18 C22,13 28,12 32,12", "none", WHITE, 1.3, ' opacity="0.7"'))
    p.add(circle(40, 21, 4.2, GOLD, GOLD_DEEP, 0.8), circle(40, 21, 2.2, "#8C6CCF"))


def teacup(p, idol):
    c, l, d = palette(idol)
    p.add(ellipse(30, 41, 22, 5, WHITE, darker(l, 0.7), 1.0), ellipse(30, 40, 14, 2.6, l))
    p.add(path("M44,20 C54,18 54,32 42,32", "none", darker(l, 0.6), 3.6), path("M44,20 C52,19 52,31 42,31", "none", WHITE, 1.8))
    p.add(path("M14,17 L46,17 C46,30 40,38 30,38 C20,38 14,30 14,17 Z", WHITE, darker(l, 0.7), 1.1))
    p.add(path("M15,22 L45,22 C44,26 43,28 42,30 L18,30 C17,28 16,26 15,22 Z", l))
    p.add(motif("flower", 30, 26, 4.2, c, WHITE), ellipse(30, 17, 16, 3, "#C9A27A", darker(l, 0.7), 0.9))
    for x in (24, 32, 38):
        p.add(path(f"M{x},12 C{x - 3},8 {x + 3},6 {x},1", "none", "#C8B8D8", 1.1, ' opacity="0.8"'))


def sheet_music(p, idol):
    c, l, d = palette(idol)
    p.add(shadow(32, 45, 24))
    p.add(rect(8, 8, 30, 36, c, darker(d, 0.85), 1.1, r=2), rect(26, 6, 30, 36, WHITE, "#D8CCE0", 1.0, r=1.5))
    for i in range(5):
        y = 13 + i * 2.4
        p.add(line([(29, y), (53, y)], "#B8A8D0", 0.6))
        p.add(line([(29, y + 14), (53, y + 14)], "#B8A8D0", 0.6))
    for x, y in ((33, 18), (39, 15), (45, 20), (50, 31), (36, 32)):
        p.add(note(x, y, 0.75, d))
    p.add(motif("flower", 15, 16, 4, WHITE), path("M40,38 C44,36 48,40 52,37", "none", c, 1.1))


def logo_sticker(p, idol):
    p.add(shadow(32, 44, 22))
    p.add(rect(8, 6, 48, 34, WHITE, "#E0D0C0", 1.2, r=10))
    for i, one in enumerate(IDOLS):
        a = math.pi + i * math.pi / 4
        p.add(circle(32 + math.cos(a) * 16, 30 + math.sin(a) * 16, 5, one["colour"], WHITE, 1.0))
    p.add(path("M20,30 C20,22 44,22 44,30 Z", GOLD_LIGHT, GOLD_DEEP, 0.9), heart(32, 30, 4, "#FF8FB8", WHITE))
    for x in (14, 50):
        p.add(star(x, 34, 2.2, GOLD))


def badge_set(p, idol):
    p.add(shadow(32, 45, 26))
    spots = [(13, 17), (32, 15), (51, 17), (22, 33), (42, 33)]
    for one, (x, y) in zip(IDOLS, spots):
        c, l, d = palette(one)
        p.add(circle(x, y + 0.9, 10, darker(d, 0.9)), circle(x, y, 10, c, darker(d, 0.85), 0.9),
              circle(x, y, 8.3, l), round_portrait(p, one, x, y, 8.3, 8.3 / 40, l))


def photo_book(p, idol):
    p.add(shadow(32, 45, 24))
    p.add(rect(10, 6, 44, 37, "#FFF6EA", "#D8C4AE", 1.2, r=2), rect(10, 6, 6, 37, "#F0DCC4", r=1.5))
    p.add(rect(19, 10, 31, 22, "#FFE9D6", "#E8CDB4", 0.8, r=1.5))
    cid = p.uid()
    p.defs.append(f'<clipPath id="{cid}"><rect x="19.5" y="10.5" width="30" height="21" rx="1.2"/></clipPath>')
    g = [f'<g clip-path="url(#{cid})">', rect(19, 10, 31, 22, "#FFD3A8")]
    for i, no in enumerate([2, 3, 1, 4, 5]):
        g.append(portrait(p, IDOLS[no - 1], 22.5 + i * 6, 22 + (1.5 if i in (1, 3) else 0), 0.07))
    g.append("</g>")
    p.add(*g)
    for i, one in enumerate(IDOLS):
        p.add(rect(19 + i * 6.2, 35, 6.2, 3, one["colour"]))
    p.add(star(48, 10, 2.4, GOLD, GOLD_DEEP, 0.5))


def stand_set(p, idol):
    p.add(shadow(32, 45, 28, 2.5))
    p.add(rect(4, 38, 56, 6, "#E6F4FA", "#A8C8D8", 0.9, r=3))
    xs = [10, 21, 32, 43, 54]
    for x, no in zip(xs, [2, 3, 1, 4, 5]):
        one = IDOLS[no - 1]
        p.add(path(f"M{x - 6},40 C{x - 7},24 {x - 4},12 {x},11 C{x + 4},12 {x + 7},24 {x + 6},40 Z",
                   "#F2FBFF", "#B8D6E4", 0.7, ' opacity="0.7"'))
        p.add(standing(p, one, x, 40.5, 30 * one["height"] / 165))


ITEMS = {
    1: [sticker_sheet, strawberry_badge, muffler_towel, hair_clips, photo_set, acrylic_stand, light_stick, drumsticks],
    2: [planner_stickers, can_badge, muffler_towel, hairband, photo_set, acrylic_stand, light_stick, guitar_picks],
    3: [can_badge, sports_towel, scrunchie, wristband, t_shirt, acrylic_stand, light_stick, sneaker],
    4: [can_badge, cheer_fan, muffler_towel, headphones, photo_set, acrylic_stand, light_stick, megaphone],
    5: [tea_bags, bookmark, beret_pin, teacup, photo_set, acrylic_stand, light_stick, sheet_music],
    100: [logo_sticker, badge_set, "towel5", "tee5", "photos5", stand_set, "stick5", photo_book],
}


def group_photos(p, idol):
    p.add(shadow(32, 44, 26))
    for i, (no, x, rot) in enumerate(((2, 5, -14), (5, 37, 12), (3, 12, -6), (4, 30, 6), (1, 21, 0))):
        p.add(photo(p, IDOLS[no - 1], x, 8 + (i % 2), rot))


def item_svg(table, key):
    idol = GROUP if table == 100 else IDOLS[table - 1]
    draw = ITEMS[table][key - 1]
    p = Pic(f"g{table}_{key}_")
    colours = [one["colour"] for one in IDOLS]
    if draw == "towel5":
        muffler_towel(p, GROUP, colours)
    elif draw == "tee5":
        t_shirt(p, GROUP, colours)
    elif draw == "photos5":
        group_photos(p, GROUP)
    elif draw == "stick5":
        light_stick(p, GROUP, colours)
    else:
        draw(p, idol)
    return p.svg()


# --- the shop floor ------------------------------------------------------------------

def shelf_svg():
    """One compartment of the wall shelf, 80 × 80: the goods stand on its board."""
    p = Pic("shelf")
    p.add(rect(1, 1, 78, 78, WOOD_DEEP, "#A67C52", 1.2, r=5), rect(5, 5, 70, 62, "#FBEFDD", r=3),
          rect(5, 5, 70, 9, "#F3E0C4", r=3))
    p.add(rect(3, 62, 74, 7, WOOD, "#B58A5C", 1.0, r=2), rect(3, 62, 74, 2.2, WOOD_LIGHT, r=1),
          rect(5, 69, 70, 3, "#7A4763", extra=' opacity="0.12"'))
    for x in (10, 70):
        p.add(circle(x, 9, 1.4, "#C99B6B"))
    return p.svg(80, 80)


def plus(cx, cy, size, fill):
    t = size * 0.26
    return (rect(cx - size / 2, cy - t / 2, size, t, fill, r=t / 2)
            + rect(cx - t / 2, cy - size / 2, t, size, fill, r=t / 2))


def make_button_svg(lang):
    p = Pic("make")
    p.add(rect(8, 6, 48, 36, WHITE, "#F6B5CD", 1.6, r=10, extra=' stroke-dasharray="4 3"'))
    p.add(circle(32, 19, 8, "#FF8FB8", "#E0648F", 1.0), plus(32, 19, 9.5, WHITE))
    text = "つくる" if lang == "ja" else "MAKE"
    p.add(f'<text x="32" y="36.5" font-family="IPAPGothic" font-weight="bold" font-size="{8.5 if lang == "ja" else 8}" '
          f'text-anchor="middle" fill="#7A4763" stroke="{WHITE}" stroke-width="2" paint-order="stroke">{text}</text>')
    return p.svg()


def add_button_svg():
    p = Pic("add")
    p.add(rect(8, 6, 48, 36, "#FFFBF3", "#C0E2DF", 1.6, r=10))
    p.add(circle(25, 22, 9, "#7FDCB4", "#4DB88C", 1.0), plus(25, 22, 10.5, WHITE))
    # the price: five stones
    p.add(path("M40,14 L46,14 L50,19 L43,29 L36,19 Z", "#B9E7FF", "#5BA9D8", 1.0), path("M36,19 L50,19 L43,29 Z", "#8FD0F4"),
          path("M40,14 L43,19 L46,14", "none", WHITE, 0.8))
    p.add(f'<text x="43" y="38" font-family="IPAGothic" font-weight="bold" font-size="8" text-anchor="middle" '
          f'fill="#4E7FA8" stroke="{WHITE}" stroke-width="2" paint-order="stroke">×5</text>')
    return p.svg()


def number_bg_svg():
    p = Pic("num")
    p.add(circle(9, 9, 8, "#FF8FB8", WHITE, 1.6))
    return p.svg(18, 18)


def dummy_svg():
    p = Pic("dummy")
    p.add(rect(12, 8, 40, 32, "#FFFBF3", "#E8D8C8", 1.2, r=4), star(32, 24, 7, "#F0E2D0"))
    return p.svg()


def blue_line_svg():
    p = Pic("line")
    p.add(rect(0, 0, 8, 8, "#7EC8F0", r=2))
    return p.svg(8, 8)


def coin_sheet_svg():
    """Big coin (worth 10) at (0, 0), small coin (worth 1) at (24, 0), 24 points each."""
    p = Pic("coin")
    p.add(ellipse(12, 13.2, 10.5, 10.5, GOLD_DEEP), circle(12, 12, 10.5, GOLD, "#C98E1E", 1.1),
          circle(12, 12, 7.6, "none", "#F3B93C", 1.1), star(12, 12, 4.6, "#F7C43E", "#D99A22", 0.6),
          path("M5.5,8.5 A8,8 0 0 1 11,3.6", "none", WHITE, 1.5, ' opacity="0.85"'))
    p.add(ellipse(36, 13, 7, 7, "#C98E1E"), circle(36, 12, 7, "#FFE08A", "#D9A23A", 1.0),
          circle(36, 12, 4.4, "none", "#F3C659", 0.9), path("M31.8,9.6 A5,5 0 0 1 35.2,6.6", "none", WHITE, 1.2, ' opacity="0.85"'))
    return p.svg(48, 24)


def bubble_svg():
    p = Pic("bubble")
    p.add(path("M6,4 L38,4 C42,4 44,6 44,10 L44,22 C44,26 42,28 38,28 L24,28 L18,34 L18,28 L6,28 C2,28 0,26 0,22 "
               "L0,10 C0,6 2,4 6,4 Z", WHITE, "#F6B5CD", 1.4, ' transform="translate(1,0)"'))
    p.add(heart(17, 16, 5.5, "#FF8FB8"), circle(30, 16, 5.4, GOLD, "#C98E1E", 0.8), star(30, 16, 2.8, "#F7C43E"))
    return p.svg(46, 36)


def done_svg():
    """The finished-goods box: wrapped, with a ribbon and a check star."""
    p = Pic("done")
    p.add(shadow(32, 44, 18))
    p.add(rect(14, 20, 36, 22, "#FFD3E3", "#E0648F", 1.2, r=3), rect(12, 14, 40, 9, "#FF8FB8", "#E0648F", 1.2, r=3),
          rect(29, 14, 6, 28, GOLD, "#E0A526", 0.9))
    p.add(path("M32,14 C24,4 16,10 24,14 Z", GOLD, "#E0A526", 0.9), path("M32,14 C40,4 48,10 40,14 Z", GOLD, "#E0A526", 0.9))
    p.add(circle(50, 12, 7, "#7FDCB4", WHITE, 1.4), path("M46.5,12 L49,14.5 L53.5,9.5", "none", WHITE, 1.8))
    return p.svg()


def sparkle_svg():
    p = Pic("spark")
    p.add(star(8, 8, 7.5, "#FFF6C2", None, turn=0), circle(8, 8, 2, WHITE))
    return p.svg(16, 16)


def clock_icon_svg():
    p = Pic("clock")
    p.add(circle(8, 8, 6.6, WHITE, "#7FBFB0", 1.5), line([(8, 4.2), (8, 8), (10.8, 9.8)], "#5FA393", 1.4))
    return p.svg(16, 16)


def count_button_svg(sign, pressed):
    """The catalogue's − and + buttons beside the count."""
    p = Pic("count")
    face, rim = ("#FFB3CC", "#E0648F") if pressed else ("#FF8FB8", "#E0648F")
    p.add(circle(14, 15, 12, darker(rim, 0.9)), circle(14, 14, 12, face, rim, 1.2),
          path("M6,10 A9,9 0 0 1 14,5", "none", WHITE, 1.6, ' opacity="0.7"'))
    p.add(rect(8, 12.6, 12, 2.8, WHITE, r=1.4))
    if sign == "plus":
        p.add(rect(12.6, 8, 2.8, 12, WHITE, r=1.4))
    return p.svg(28, 29)


def count_bg_svg():
    p = Pic("countbg")
    p.add(rect(1, 1, 54, 26, WHITE, "#F6B5CD", 1.5, r=13))
    return p.svg(56, 28)


def floor_svg():
    """The shop behind the shelves, 360 × 568 points, top edge level with the top of
    the header: a striped wall, a wooden shelf frame, the counter band and the floor."""
    p = Pic("floor")
    w, h = 360, 568
    out = [rect(0, 0, w, h, "#FFF6EA")]
    # wallpaper stripes, the idols' colours very light
    tints = ["#FFE7EF", "#E6F4FB", "#E4F7EE", "#FFF6D9", "#EFE8FB"]
    for i in range(0, 19):
        out.append(rect(i * 20, 0, 10, 288, tints[i % 5]))
    # the shelf frame behind the eight compartments (x 20 … 340, local y 200 … 360
    # of the goods holder, that is 120 … 280 from the top)
    out.append(rect(14, 114, 332, 172, "#C99B6B", "#A67C52", 1.5, r=8))
    out.append(rect(10, 106, 340, 12, "#E8C59A", "#B58A5C", 1.2, r=4))
    out.append(rect(12, 106, 336, 3, "#F6E2C4", r=2))
    # a garland of little flags above the shelves
    for i in range(17):
        x = 12 + i * 20
        col = ["#FF8FB8", "#7EC8F0", "#7FDCB4", "#FFD866", "#B9A0F0"][i % 5]
        out.append(path(f"M{x},86 L{x + 16},86 L{x + 8},98 Z", col, darker(col, 0.85), 0.8))
    out.append(path("M0,84 C90,90 270,90 360,84", "none", "#C99B6B", 1.4))
    # skirting and the floor
    out.append(rect(0, 286, w, 10, "#E8C59A"))
    out.append(rect(0, 292, w, 4, "#C99B6B"))
    for y0 in range(296, h, 22):
        out.append(rect(0, y0, w, 22, "#F3DDBE" if (y0 // 22) % 2 else "#EFD5B2"))
        out.append(rect(0, y0 + 21, w, 1.2, "#D9B68C"))
        off = 0 if (y0 // 22) % 2 else 45
        for x in range(off, w, 90):
            out.append(rect(x, y0, 1.2, 22, "#D9B68C"))
    # a soft rug in the middle of the floor
    out.append(ellipse(180, 372, 150, 56, "#FFD3E3", extra=' opacity="0.55"'))
    out.append(ellipse(180, 372, 138, 48, "none", WHITE, 2.5, ' stroke-dasharray="6 5" opacity="0.8"'))
    # two lamps hanging over the shelves
    for x in (70, 290):
        out.append(line([(x, 0), (x, 40)], "#A67C52", 1.2))
        out.append(path(f"M{x - 16},56 C{x - 14},40 {x + 14},40 {x + 16},56 Z", "#FFE9A8", "#E0A526", 1.1))
        out.append(ellipse(x, 58, 9, 3, "#FFF6C2", extra=' opacity="0.9"'))
    p.add(*out)
    return p.svg(w, h)


def pictures():
    """Every picture this script draws, by its name under hd/ (without .png)."""
    out = {}
    for table in (1, 2, 3, 4, 5, 100):
        for key in range(1, 9):
            out[f"thumbnail/goods/{table}/{key}"] = lambda t=table, k=key: item_svg(t, k)
    out.update({
        "goods_img_shelf": shelf_svg,
        "goods_btn_make_off_ja": lambda: make_button_svg("ja"),
        "goods_btn_make_off_en": lambda: make_button_svg("en"),
        "goods_btn_add_off": add_button_svg,
        "goods_img_number_bg": number_bg_svg,
        "goods_thumb_dummy": dummy_svg,
        "common_line_8_blue": blue_line_svg,
        "goods_coin": coin_sheet_svg,
        "goods_chara_fukidashi": bubble_svg,
        "goods/goods_img_done": done_svg,
        "goods/goods_img_sparkle": sparkle_svg,
        "goods/goods_bg": floor_svg,
        "goods/goods_icon_clock": clock_icon_svg,
        "goods/goods_btn_plus": lambda: count_button_svg("plus", False),
        "goods/goods_btn_plus_on": lambda: count_button_svg("plus", True),
        "goods/goods_btn_minus": lambda: count_button_svg("minus", False),
        "goods/goods_btn_minus_on": lambda: count_button_svg("minus", True),
        "goods/goods_count_bg": count_bg_svg,
    })
    return out


def main():
    if sys.argv[1:] == ["list"]:
        print("\n".join(pictures()))
        return
    out_dir = sys.argv[1]
    for name, draw in pictures().items():
        path_ = os.path.join(out_dir, name + ".svg")
        os.makedirs(os.path.dirname(path_), exist_ok=True)
        with open(path_, "w", encoding="utf-8") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
