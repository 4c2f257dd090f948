#!/usr/bin/env python3
"""Draws the idols' portraits (full body and list icon per look, plus the group) as SVG.

Every figure is assembled from the same parts on one body rig, so the five share
proportions; what tells them apart is hair, eyes, pose and costume colours, all
taken from the character bible (docs/idols.md).

Usage: chara.py OUT_DIR   (writes chara_full_<n>_<k>.svg, chara_icon_<n>_<k>.svg and
                           chara_face_<n>.svg, the round face of the story archive's rows)
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from svgpath import num, smooth  # noqa: E402
from idols import IDOLS, LINE, SKIN, SKIN_SHADE, SKIN_LINE, BLUSH, WHITE, CREAM

FULL_W, FULL_H = 220, 400
CX = 110  # the figure's centre line


def mirror(pts):
    return [(2 * CX - q[0],) + tuple(q[1:]) for q in pts]


def tube(pts, widths, cap_start=True, cap_end=True):
    """Outline of a limb along a polyline, tapering through the given widths."""
    left, right = [], []
    n = len(pts)
    for i, (x, y) in enumerate(pts):
        a = pts[max(0, i - 1)]
        b = pts[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))

    def cap(p, q, w):
        # the rounded end: one point beyond p, away from q; the spline rounds it
        dx, dy = p[0] - q[0], p[1] - q[1]
        ln = math.hypot(dx, dy) or 1
        return [(p[0] + dx / ln * w * 0.9, p[1] + dy / ln * w * 0.9)]

    out = []
    if cap_start:
        out += cap(pts[0], pts[1], widths[0] / 2)
    out += left
    if cap_end:
        out += cap(pts[-1], pts[-2], widths[-1] / 2)
    out += list(reversed(right))
    return smooth(out)


class Canvas:
    """Collects SVG elements; ids are prefixed so several figures share one file."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.defs = []
        self.body = []
        self.count = 0

    def uid(self):
        self.count += 1
        return f"{self.prefix}{self.count}"

    def raw(self, s):
        self.body.append(s)

    def path(self, d, fill="none", stroke=None, width=1.5, extra=""):
        s = f'<path d="{d}" fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{num(width)}" stroke-linejoin="round" stroke-linecap="round"'
        self.body.append(s + f"{extra}/>")

    def piece(self, d, fill, shade=None, off=(3, 2.5), shadows=(), lights=(), lines=(),
              line=LINE, width=1.5):
        """A flat area with a cel shadow along its lower right rim and an outline."""
        cid = self.uid()
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        if shade:
            self.path(d, shade)
            self.body.append(f'<g clip-path="url(#{cid})">')
            self.path(d, fill, extra=f' transform="translate({num(-off[0])},{num(-off[1])})"')
        else:
            self.path(d, fill)
            self.body.append(f'<g clip-path="url(#{cid})">')
        for s in shadows:
            self.path(s, shade)
        for s, colour in lights:
            self.path(s, colour)
        for s, colour, w in lines:
            self.path(s, stroke=colour, width=w)
        self.body.append("</g>")
        if line:
            self.path(d, stroke=line, width=width)

    def svg(self, w, h, inner=None):
        content = inner if inner is not None else "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{"".join(self.defs)}</defs>\n{content}\n</svg>\n')


# --- the face -----------------------------------------------------------------

FACE = ("M77,62 C77,85 95,101 110,102 C125,101 143,85 143,62 "
        "C143,40 128,30 110,30 C92,30 77,40 77,62 Z")


def eye(c, x, y, idol, right):
    """One eye: white, iris in the idol's colour, pupil, two highlights, lash line."""
    s = 1 if right else -1  # towards the outer corner (the face's edge)
    kind = idol["eyes"]
    ry = {"round": 11, "calm": 9.5, "sharp": 10, "soft": 10}[kind]
    tilt = {"round": 0, "calm": 0, "sharp": -2.5, "soft": 2.5}[kind]
    lid = {"round": 0, "calm": 2.5, "sharp": 1, "soft": 1.5}[kind]
    ox = x + s * 9  # outer corner
    ix = x - s * 8  # inner corner
    top = y - ry + lid
    white = smooth([(ix, y + 1), (x - s * 4, top + 1), (x + s * 3, top), (ox, y - 3 + tilt),
                    (x + s * 6, y + ry - 3), (x, y + ry), (x - s * 5, y + ry - 2)])
    cid = c.uid()
    c.defs.append(f'<clipPath id="{cid}"><path d="{white}"/></clipPath>')
    c.path(white, WHITE)
    c.raw(f'<g clip-path="url(#{cid})">')
    iris_cy = y + 1.5
    c.raw(f'<ellipse cx="{num(x)}" cy="{num(iris_cy)}" rx="7.2" ry="{num(ry - 0.5)}" fill="{idol["eye"]}"/>')
    c.raw(f'<ellipse cx="{num(x)}" cy="{num(iris_cy - ry * 0.45)}" rx="7.2" ry="{num(ry * 0.5)}" '
          f'fill="{idol["eye_deep"]}" opacity="0.55"/>')
    c.raw(f'<ellipse cx="{num(x)}" cy="{num(iris_cy + 0.5)}" rx="3.4" ry="{num(ry * 0.45)}" fill="{idol["eye_deep"]}"/>')
    c.raw(f'<ellipse cx="{num(x)}" cy="{num(iris_cy + ry * 0.55)}" rx="4.5" ry="2.2" fill="{WHITE}" opacity="0.35"/>')
    c.raw(f'<ellipse cx="{num(x)}" cy="{num(iris_cy)}" rx="7.2" ry="{num(ry - 0.5)}" fill="none" '
          f'stroke="{idol["eye_deep"]}" stroke-width="1"/>')
    c.raw("</g>")
    c.raw(f'<circle cx="{num(x - 2.6)}" cy="{num(iris_cy - ry * 0.35)}" r="2.8" fill="{WHITE}"/>')
    c.raw(f'<circle cx="{num(x + 2.8)}" cy="{num(iris_cy + ry * 0.4)}" r="1.3" fill="{WHITE}"/>')
    # upper lash line, thicker towards the outer corner with a little flick
    lash = smooth([(ix - s * 0.5, y + 1.5, "c"), (x - s * 4, top), (x + s * 3, top - 1.2), (ox + s * 1.5, y - 4.5 + tilt, "c"),
                   (ox - s * 0.5, y - 1.5 + tilt, "c"), (x + s * 3, top + 1.6), (x - s * 4, top + 2.2)])
    c.path(lash, LINE)
    c.path(smooth([(x - s * 4, y + ry - 1.2), (x + s * 1, y + ry + 0.2), (x + s * 5, y + ry - 2)], closed=False),
           stroke=LINE, width=0.9)


def face(c, idol, look):
    # ears sit behind the face edge
    # ears show only where the hair is tied up, short or tucked away
    style = idol["style"][look - 1]
    ears = {"ponytail": (77, 143), "braid": (77, 143), "short": (77, 143), "shortlong": (77, 143),
            "bobtuck": (77,)}.get(style, ())
    for ex in ears:
        c.raw(f'<ellipse cx="{ex}" cy="77" rx="4.5" ry="7" fill="{SKIN}" stroke="{LINE}" stroke-width="1.5"/>')
    c.piece(FACE, SKIN, SKIN_SHADE, off=(3, 2), line=LINE)
    for bx in (91, 129):
        c.raw(f'<ellipse cx="{bx}" cy="89" rx="7" ry="4" fill="{BLUSH}" opacity="0.6"/>')
        c.path(f"M{bx - 3},88 l-1.5,2.5 M{bx},88 l-1.5,2.5 M{bx + 3},88 l-1.5,2.5", stroke=WHITE, width=0.8)
    eye(c, 96, 77, idol, False)
    eye(c, 124, 77, idol, True)
    # brows: short soft strokes in the hair's shadow colour
    b = idol.get("brow", 0)  # > 0 lifts the outer ends (confident), < 0 drops them (gentle)
    c.path(f"M89,{num(62.5 - b)} Q95,{num(60 - b / 2)} 101,{num(62 + b / 2)}", stroke=idol["hair_deep"], width=1.6)
    c.path(f"M119,{num(62 + b / 2)} Q125,{num(60 - b / 2)} 131,{num(62.5 - b)}", stroke=idol["hair_deep"], width=1.6)
    c.path("M110.5,85.5 l-1,2", stroke=SKIN_LINE, width=1.2)
    mouth = idol["mouth"]
    if mouth == "grin":
        d = "M102,91.5 Q110,93 118,91.5 Q117,99.5 110,99.5 Q103,99.5 102,91.5 Z"
    elif mouth == "small":
        d = "M105,92.5 Q110,93.5 115,92.5 Q114,97 110,97 Q106,97 105,92.5 Z"
    else:
        d = "M103.5,92 Q110,93.2 116.5,92 Q115.5,98.5 110,98.5 Q104.5,98.5 103.5,92 Z"
    cid = c.uid()
    c.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    c.path(d, "#C9566F")
    c.raw(f'<g clip-path="url(#{cid})"><ellipse cx="110" cy="99.5" rx="5" ry="3.2" fill="#F48FA2"/>'
          f'<rect x="100" y="90" width="20" height="2.6" fill="{WHITE}"/></g>')
    c.path(d, stroke=LINE, width=1.2)
    if idol.get("fang"):
        c.path("M113.5,92.4 l1,2.3 l1,-2.5 Z", WHITE, stroke=LINE, width=0.6)
    if look == 2 and idol.get("glasses_look2"):
        for gx in (96, 124):
            c.raw(f'<ellipse cx="{gx}" cy="78" rx="12" ry="11" fill="{WHITE}" fill-opacity="0.12" '
                  f'stroke="{idol["deep"]}" stroke-width="2"/>')
            c.path(f"M{gx - 8},72 l3,-3", stroke=WHITE, width=1.3)
        c.path("M108,77 Q110,75.5 112,77", stroke=idol["deep"], width=1.8)
        c.path("M84,76 L78,74 M136,76 L142,74", stroke=idol["deep"], width=1.8)


# --- hair -------------------------------------------------------------------------

def hair_piece(c, pts, idol, gloss=None, strands=(), off=(3, 3)):
    d = smooth(pts)
    c.piece(d, idol["hair"], idol["hair_deep"], off=off,
            lights=[(gloss, WHITE)] if gloss else [],
            lines=[(s, idol["hair_deep"], 1) for s in strands], line=LINE)


def gloss_band(y=42, x0=84, x1=136, h=4):
    """The shine across the top of the hair: a row of soft ticks."""
    parts = []
    n = 5
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        yy = y + abs(i - (n - 1) / 2) * 2.2
        parts.append(f"M{num(x - 3)},{num(yy)} Q{num(x)},{num(yy - h)} {num(x + 3)},{num(yy)} "
                     f"Q{num(x)},{num(yy - h * 0.2)} {num(x - 3)},{num(yy)} Z")
    return " ".join(parts)


def fringe(kind):
    """Cap and fringe of the front hair, from the left side lock round to the right."""
    cap = [(70, 62), (74, 40), (90, 24), (110, 19), (130, 24), (146, 40), (150, 62)]
    if kind == "swept":  # side fringe sweeping to the viewer's right
        return ([(74, 100, "c"), (70, 80)] + cap + [(149, 84), (144, 100, "c"), (140, 80), (139, 60),
                (134, 68, "c"), (128, 46), (118, 64, "c"), (112, 44), (100, 60, "c"), (96, 42),
                (86, 58, "c"), (84, 44), (80, 62), (80, 82)])
    if kind == "straight":  # blunt fringe
        return ([(74, 104, "c"), (70, 80)] + cap + [(150, 84), (146, 104, "c"), (141, 84), (141, 62),
                (136, 62), (128, 64.5, "c"), (124, 58), (119, 65, "c"), (114, 58.5), (108, 65.5, "c"),
                (103, 58.5), (97, 65, "c"), (93, 58), (88, 64, "c"), (83, 61), (79, 84)])
    if kind == "part":  # centre part, curtains either side
        return ([(76, 108, "c"), (70, 82)] + cap + [(150, 82), (144, 108, "c"), (140, 86), (140, 64),
                (134, 62, "c"), (128, 44), (120, 58, "c"), (114, 38), (110, 34, "c"), (106, 38),
                (100, 58, "c"), (92, 44), (86, 62, "c"), (80, 64), (80, 86)])
    if kind == "tufty":  # short, spiky
        return ([(76, 94, "c"), (70, 78), (62, 66, "c"), (70, 58), (66, 42, "c"), (76, 38), (90, 24),
                 (110, 19), (130, 24), (144, 36), (156, 40, "c"), (150, 54), (158, 66, "c"), (150, 70),
                 (150, 78), (145, 94, "c"), (140, 76), (140, 60),
                (134, 62, "c"), (130, 48), (122, 61, "c"), (116, 46), (108, 60, "c"), (100, 46),
                (94, 60, "c"), (90, 48), (84, 62, "c"), (80, 76)])
    if kind == "pinned":  # fringe pinned back, forehead shows
        return ([(72, 100, "c"), (68, 80)] + cap + [(152, 80), (148, 100, "c"), (141, 82), (140, 58),
                (132, 46), (122, 44, "c"), (114, 40), (104, 44), (92, 42, "c"), (84, 48), (80, 60), (79, 80)])
    if kind == "back":  # fringe held back by a headband, short wisps
        return ([(76, 96, "c"), (70, 80)] + cap + [(150, 80), (145, 96, "c"), (141, 78), (140, 56),
                (134, 50, "c"), (126, 44), (110, 42), (94, 44), (86, 50, "c"), (80, 56), (80, 78)])
    raise ValueError(kind)


# the back of the head when the hair is tied up: tucked inside the front hair's outline
TIED_CAP = [(72, 66), (74, 40), (92, 24), (110, 21), (128, 24), (146, 40), (148, 66), (144, 80), (76, 80)]


def draw_back_hair(c, idol, look):
    style = idol["style"][look - 1]
    h, deep = idol["hair"], idol["hair_deep"]
    back_cap = [(68, 70), (73, 40), (92, 24), (110, 21), (128, 24), (147, 40), (152, 70)]
    if style == "twintails":
        for s in (1, -1):
            pts = [(80, 36), (62, 34), (42, 52), (32, 90), (36, 134), (30, 172, "c"), (48, 146),
                   (54, 108), (56, 74), (70, 52)]
            if s < 0:
                pts = mirror(pts)
            hair_piece(c, pts, idol, strands=[smooth(
                [(q[0], q[1]) for q in ([(56, 48), (44, 90), (42, 140)] if s > 0 else mirror([(56, 48), (44, 90), (42, 140)]))],
                closed=False)])
        hair_piece(c, TIED_CAP, idol)
    elif style == "buns":
        for s in (1, -1):
            tail = [(78, 30), (62, 36), (52, 64), (52, 100), (44, 130, "c"), (62, 108), (66, 74), (78, 46)]
            hair_piece(c, tail if s > 0 else mirror(tail), idol)
        hair_piece(c, TIED_CAP, idol)
    elif style == "long":
        pts = [(70, 60), (74, 34), (92, 18), (110, 14), (128, 18), (146, 34), (150, 60), (154, 110),
               (158, 160), (157, 196, "c"), (146, 200, "c"), (136, 196, "c"), (122, 190), (98, 190),
               (84, 196, "c"), (74, 200, "c"), (63, 196, "c"), (62, 160), (66, 110)]
        hair_piece(c, pts, idol, strands=[smooth([(80, 110), (76, 150), (74, 190)], closed=False),
                                          smooth([(140, 110), (144, 150), (146, 190)], closed=False)])
    elif style == "ponytail_high":
        tail = [(112, 24), (136, 14), (160, 30), (168, 70), (164, 120), (170, 150, "c"), (152, 128),
                (150, 84), (140, 52), (126, 40)]
        hair_piece(c, tail, idol, strands=[smooth([(150, 40), (158, 80), (160, 120)], closed=False)])
        # the tie sits at the back of the crown, half hidden by the front hair
        c.piece(smooth([(124, 22), (134, 12), (146, 14), (148, 24), (138, 32)]), idol["colour"], idol["deep"],
                off=(2, 2))
        hair_piece(c, TIED_CAP, idol)
    elif style == "ponytail":
        tail = [(128, 24), (146, 8), (168, 18), (178, 52), (174, 96), (180, 136, "c"), (162, 112),
                (160, 76), (154, 46), (140, 36)]
        hair_piece(c, tail, idol, strands=[smooth([(158, 28), (168, 60), (168, 100)], closed=False)])
        hair_piece(c, TIED_CAP, idol)
    elif style == "braid":
        # segments of a braid swinging from the tie
        c.piece(smooth([(130, 26), (150, 14), (164, 26), (160, 40), (146, 36)]), h, deep, off=(2, 2))
        x, y = 160, 34
        for i in range(7):
            r = 9 - i * 0.6
            nx, ny = x + 2.2 - i * 0.3, y + 15
            seg = smooth([(x, y - 2), (x + r, y + 6), (nx + 1, ny + 2, "c"), (x - r + 3, y + 8)])
            c.piece(seg, h, deep, off=(2, 2))
            x, y = nx, ny
        c.piece(smooth([(x - 4, y - 2), (x + 5, y - 2), (x + 7, y + 14, "c"), (x, y + 8), (x - 6, y + 14, "c")]),
                h, deep, off=(2, 2))
        hair_piece(c, TIED_CAP, idol)
    elif style in ("short", "shortlong"):
        drop = 100 if style == "short" else 112
        pts = back_cap + [(152, 88), (150, drop, "c"), (142, drop - 8), (136, drop + 2, "c"), (126, drop - 6),
                          (94, drop - 6), (84, drop + 2, "c"), (78, drop - 8), (70, drop, "c"), (68, 88)]
        hair_piece(c, pts, idol)
    elif style in ("bob", "bobtuck"):
        pts = [(64, 70), (70, 36), (90, 18), (110, 14), (130, 18), (150, 36), (156, 70), (158, 96),
               (148, 110), (132, 108), (88, 108), (72, 110), (62, 96)]
        if style == "bobtuck":  # tucked behind the ear on her right: that side stops above it
            pts = pts[:-3] + [(92, 104), (80, 86), (70, 74)]
        hair_piece(c, pts, idol)
    else:
        raise ValueError(style)


def draw_front_hair(c, idol, look):
    style = idol["style"][look - 1]
    h, deep = idol["hair"], idol["hair_deep"]
    kind = idol["fringe"][look - 1]
    if style in ("bob", "bobtuck"):
        # the bob's rounded sides curl in towards the chin
        left = [(66, 66), (70, 96), (78, 108, "c"), (86, 100), (82, 76), (84, 56)]
        right = mirror(left)
        sides = (right,) if style == "bobtuck" else (left, right)  # tucked behind her right ear
        for side in sides:
            c.piece(smooth(side), h, deep, off=(2, 2))
    pts = fringe(kind)
    if style == "bobtuck":  # the side lock on her right is tucked away, so the ear shows
        pts = [(79, 66, "c"), (73, 60)] + pts[3:]
    # the fringe casts its shadow on the forehead
    cid = c.uid()
    c.defs.append(f'<clipPath id="{cid}"><path d="{FACE}"/></clipPath>')
    c.raw(f'<g clip-path="url(#{cid})">')
    c.path(smooth(pts), SKIN_SHADE, extra=' transform="translate(1,3.5)"')
    c.raw("</g>")
    if idol.get("cowlick"):
        c.piece(smooth([(100, 22, "c"), (94, 10), (102, 4, "c"), (98, 12), (106, 21, "c")]), h, deep, off=(1, 1))
    gloss = gloss_band()
    hair_piece(c, pts, idol, gloss=gloss, strands=[
        smooth([(110, 20), (106, 34), (102, 48)], closed=False),
        smooth([(124, 24), (126, 36), (128, 48)], closed=False)])
    if style == "tufty" or idol.get("ahoge"):
        top = 2 if look == 2 else 6
        c.piece(smooth([(106, 21, "c"), (104, top + 6), (116, top, "c"), (110, top + 8), (114, 21, "c")]),
                h, deep, off=(1.5, 1.5))
    if style in ("short", "shortlong"):
        for s in (1, -1):
            tuft = [(72, 86), (66, 102, "c"), (78, 96), (80, 108, "c"), (84, 92)]
            c.piece(smooth(tuft if s > 0 else mirror(tuft)), h, deep, off=(1.5, 1.5))


def accessories(c, idol, look):
    """Head pieces that stay with the idol in every costume."""
    main, light, deep = idol["colour"], idol["light"], idol["deep"]
    style = idol["style"][look - 1]
    if style == "twintails":
        for x, y, s in ((74, 40, 1), (146, 40, -1)):
            bow(c, x, y, main, deep, s)
            star(c, x + 6 * s, y - 10, 4.5, "#FFE38A")
    if style == "buns":
        for x in (82, 138):
            c.piece(smooth([(x - 14, 30), (x - 10, 14), (x, 8), (x + 10, 14), (x + 14, 30), (x, 38)]),
                    idol["hair"], idol["hair_deep"], off=(2.5, 2.5),
                    lines=[(f"M{x - 8},22 Q{x},16 {x + 8},22", idol["hair_deep"], 1)])
        bow(c, 150, 30, main, deep, -1, scale=0.8)
        star(c, 72, 22, 4, "#FFE38A")
    if style in ("long", "ponytail_high"):
        c.path("M72,52 C78,22 142,22 148,52", stroke=LINE, width=6.5)
        c.path("M72,52 C78,22 142,22 148,52", stroke=main, width=3.8)
        c.path("M80,38 C90,28 100,26 108,25.5", stroke=WHITE, width=1.1)
    if style == "ponytail":
        c.piece(smooth([(128, 24), (136, 16), (146, 18), (148, 28), (140, 36), (130, 34)]), main, deep,
                off=(2, 2), lines=[("M134,22 L137,33 M140,19 L143,31", deep, 1)])
    if style == "braid":
        c.path("M70,58 C74,24 146,24 150,58", stroke=LINE, width=8.5)
        c.path("M70,58 C74,24 146,24 150,58", stroke=main, width=5.8)
        c.path("M80,42 C88,32 98,28 106,28", stroke=WHITE, width=1.2)
        c.piece(smooth([(150, 20), (158, 14), (166, 20), (166, 30), (156, 34)]), main, deep, off=(2, 2))
    if style in ("bob", "bobtuck"):
        c.piece(smooth([(66, 40), (74, 20), (100, 8), (130, 8), (152, 18), (158, 34), (150, 40),
                        (110, 38)]), main, deep, off=(2, 3),
                lines=[("M84,22 C100,14 120,12 140,14", light, 1.5)])
        c.raw(f'<circle cx="128" cy="9" r="3" fill="{deep}" stroke="{LINE}" stroke-width="1.2"/>')
        c.raw(f'<circle cx="76" cy="33" r="4.2" fill="{light}" stroke="{LINE}" stroke-width="1.2"/>')
        c.raw(f'<circle cx="76" cy="33" r="2" fill="{deep}"/>')
    if style == "shortlong":
        for x in (88, 132):
            c.path(f"M{x - 5},33 L{x + 5},45 M{x + 5},33 L{x - 5},45", stroke=LINE, width=4)
            c.path(f"M{x - 5},33 L{x + 5},45 M{x + 5},33 L{x - 5},45", stroke=main, width=2.2)


def bow(c, x, y, main, deep, s, scale=1.0):
    k = scale
    wing = [(x, y), (x - 16 * k, y - 12 * k), (x - 18 * k, y + 4 * k), (x - 6 * k, y + 5 * k)]
    for w in (wing, [(2 * x - q[0], q[1]) for q in wing]):
        c.piece(smooth(w), main, deep, off=(2, 2))
    for t in ([(x - 2 * k, y + 3 * k), (x - 8 * k, y + 18 * k, "c"), (x - 1 * k, y + 15 * k), (x + 2 * k, y + 4 * k)],
              [(x + 2 * k, y + 3 * k), (x + 9 * k, y + 17 * k, "c"), (x + 2 * k, y + 15 * k), (x - 1 * k, y + 4 * k)]):
        c.piece(smooth(t), main, deep, off=(1.5, 1.5))
    c.raw(f'<circle cx="{num(x)}" cy="{num(y + 1)}" r="{num(4 * k)}" fill="{deep}" stroke="{LINE}" stroke-width="1.3"/>')


def star(c, x, y, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a), "c"))
    c.path(smooth(pts), fill, stroke=LINE, width=1)


# --- the body -------------------------------------------------------------------

ARM_W = [10, 9, 8]
POSES = {
    # (shoulder, elbow, wrist) per arm, viewer's left then viewer's right
    "wave": [((86, 122), (62, 130), (58, 96)), ((134, 122), (146, 160), (142, 194))],
    "hip": [((86, 122), (74, 158), (80, 192)), ((134, 122), (156, 150), (134, 174))],
    "cheer": [((86, 122), (64, 112), (56, 76)), ((134, 122), (156, 112), (164, 76))],
    "peace": [((86, 122), (68, 156), (90, 176)), ((134, 122), (162, 134), (168, 100))],
    "shy": [((86, 122), (80, 158), (98, 180)), ((134, 122), (154, 150), (170, 128))],
    # compact poses for the group picture, where the five stand close
    "down": [((86, 122), (80, 158), (86, 192)), ((134, 122), (140, 158), (134, 192))],
    "yay": [((86, 122), (68, 150), (80, 116)), ((134, 122), (152, 150), (140, 116))],
}
GROUP_POSES = {1: ("yay", ("open", "open")), 2: ("down", ("fist", "fist")), 3: ("down", ("fist", "fist")),
               4: ("down", ("fist", "fist")), 5: ("down", ("fist", "fist"))}


OPEN_HAND = [(-5, -2), (-5.8, 6), (-5.4, 12.8), (-4.1, 14.8), (-2.8, 12.5), (-2.7, 11, "c"), (-2.5, 14.8),
             (-1.2, 16), (0.1, 14.8), (0.1, 11, "c"), (0.4, 15), (1.7, 15.8), (2.8, 14.6), (2.9, 11, "c"),
             (3.3, 13.6), (4.5, 14), (5.3, 12), (5.4, 8), (8.6, 6), (9.4, 3.6), (7.6, 2.4), (5, 2.6), (5, -2)]


def hand(c, x, y, ang, kind, flip=1):
    """A simple hand, turned to the arm's direction; flip puts the thumb on the other side."""
    g = f'<g transform="translate({num(x)},{num(y)}) rotate({num(ang)}) scale({flip},1)">'
    c.raw(g)
    if kind == "open":
        c.path(smooth(OPEN_HAND), SKIN, stroke=LINE, width=1.2)
    elif kind == "peace":
        c.path(smooth([(-5, -2), (-5.5, 6), (0, 9), (5.5, 6), (5, -2)]), SKIN, stroke=LINE, width=1.3)
        for fx, ft in ((-2.6, 21), (2.8, 20)):
            c.path(smooth([(fx - 2, 6), (fx - 2.2, ft - 1), (fx, ft + 1), (fx + 2.2, ft - 1), (fx + 2, 6)]), SKIN,
                   stroke=LINE, width=1.2)
    else:  # fist / relaxed
        c.path(smooth([(-5, -2), (-6, 5), (-3, 10), (3, 10), (6, 5), (5, -2)]), SKIN, stroke=LINE, width=1.3)
        c.path("M-3,5 Q0,7 3,5", stroke=SKIN_LINE, width=0.8)
    c.raw("</g>")


def arm(c, idol, costume, sh, el, wr, kind):
    pts = [sh, el, wr]
    d = tube(pts, ARM_W)
    c.piece(d, SKIN, SKIN_SHADE, off=(2, 2))
    # sleeve over the upper arm, ending at the elbow side of the upper arm
    frac = costume["sleeve"]
    if frac > 0:
        colour = costume["sleeve_colour"]
        if frac > 1:  # long sleeve down the forearm, ending short of the wrist
            f = frac - 1
            ex = (el[0] + (wr[0] - el[0]) * f, el[1] + (wr[1] - el[1]) * f)
            c.piece(tube([sh, el, ex], [16, 13, 12]), colour[0], colour[1], off=(2, 2))
            base = el
        else:
            ex = (sh[0] + (el[0] - sh[0]) * frac, sh[1] + (el[1] - sh[1]) * frac)
            c.piece(tube([sh, ex], [17, 14 + costume["puff"]]), colour[0], colour[1], off=(2, 2))
            base = sh
        if costume.get("cuff"):
            sh = base
            ux, uy = ex[0] - sh[0], ex[1] - sh[1]
            ln = math.hypot(ux, uy) or 1
            a = (ex[0] - ux / ln * 2.5, ex[1] - uy / ln * 2.5)
            cw = 12.5 if frac > 1 else 14 + costume["puff"]
            c.piece(tube([a, ex], [cw, cw]), costume["cuff"], None, width=1.2)


def legs(c, idol, costume):
    sock_top = costume["sock"]  # y where the socks start
    for s, (hip, knee, ank) in ((1, ((101, 200), (99, 290), (97, 360))), (-1, ((119, 200), (121, 290), (123, 360)))):
        calf = (knee[0] + (ank[0] - knee[0]) * 0.3, knee[1] + (ank[1] - knee[1]) * 0.3)
        pts = [hip, knee, calf, ank]
        c.piece(tube(pts, [24, 14, 14.5, 10], cap_start=False), SKIN, SKIN_SHADE, off=(2, 2))
        if sock_top < 360:
            t = (sock_top - knee[1]) / (ank[1] - knee[1])
            top = (knee[0] + (ank[0] - knee[0]) * t, sock_top)
            w = 13 + (10 - 13) * t
            c.piece(tube([top, ank], [w + 1, 11], cap_start=False), costume["socks"], "#E9E1EE", off=(1.5, 1))
            if costume.get("sock_trim"):
                c.path(f"M{num(top[0] - w / 2 - 0.5)},{num(sock_top + 2)} L{num(top[0] + w / 2 + 0.5)},{num(sock_top + 2)}",
                       stroke=costume["sock_trim"], width=2)
        shoe(c, costume, ank[0], ank[1], s)


def shoe(c, costume, x, y, s):
    """Drawn as the left foot around x = 0; the right foot is its mirror image."""
    main, trim = costume["shoe_colour"]
    lace = costume.get("laces", (trim, trim))[0 if s > 0 else 1]  # Yuzuha's laces do not match
    c.raw(f'<g transform="translate({num(x)},0) scale({s},1)">')
    _shoe(c, costume, 0, y, 1, lace)
    c.raw("</g>")


def _shoe(c, costume, x, y, s, lace):
    kind = costume["shoes"]
    main, trim = costume["shoe_colour"]
    toe = x - s * 11
    if kind == "boot":
        d = smooth([(x - 7, y - 14), (x + 7, y - 14), (x + 8, y + 5), (x + s * 5, y + 13, "c"),
                    (toe, y + 13, "c"), (toe - s * 1, y + 6), (x - s * 7, y + 1)])
    elif kind == "sneaker":
        d = smooth([(x - 8, y - 10), (x + 8, y - 10), (x + 9, y + 6), (x + s * 6, y + 14, "c"),
                    (toe - s * 1, y + 14, "c"), (toe - s * 2, y + 6), (x - s * 8, y + 2)])
    else:  # loafer / mary jane
        d = smooth([(x - 6, y - 2), (x + 6, y - 2), (x + 7, y + 6), (x + s * 5, y + 12, "c"),
                    (toe, y + 12, "c"), (toe - s * 1, y + 6), (x - s * 6, y + 2)])
    # the sole band is clipped to the shoe, so it follows its outline
    sole = [(f"M{num(toe - 4)},{y + 12} L{num(x + 10)},{y + 12}", trim, 4)] if kind == "sneaker" else []
    c.piece(d, main, costume["shoe_shade"], off=(2, 2), lines=sole)
    if kind == "sneaker":
        c.path(f"M{num(x - 4)},{y - 4} l5,2 M{num(x - 4)},{y} l5,2", stroke=lace, width=1.4)
    elif kind == "boot":
        heart(c, x + 1, y - 2, 3, trim)
    elif kind == "maryjane":
        c.path(f"M{x - 6},{y + 1} L{x + 6},{y + 1}", stroke=trim, width=2)
    else:
        c.path(f"M{num(toe)},{y + 4} l{num(s * 8)},0", stroke=trim, width=1.5)


def heart(c, x, y, r, fill):
    c.path(f"M{num(x)},{num(y + r)} C{num(x - r * 2)},{num(y - r * 0.2)} {num(x - r * 0.8)},{num(y - r * 1.6)} "
           f"{num(x)},{num(y - r * 0.5)} C{num(x + r * 0.8)},{num(y - r * 1.6)} {num(x + r * 2)},{num(y - r * 0.2)} "
           f"{num(x)},{num(y + r)} Z", fill, stroke=LINE, width=0.8)


def torso(bottom=184):
    return smooth([(98, 112), (86, 120, "c"), (84, 132), (91, 150), (95, 168), (93, bottom, "c"),
                   (127, bottom, "c"), (125, 168), (129, 150), (136, 132), (134, 120, "c"), (122, 112)])
NECK = "M103,96 L103,116 Q110,121 117,116 L117,96 Z"


def skirt(c, costume):
    kind = costume["skirt"]
    main, shade = costume["skirt_colour"]
    if kind == "tiered":
        under = smooth([(94, 196), (126, 196), (146, 246), (136, 250), (124, 246), (110, 251), (96, 246), (84, 250), (74, 246)])
        c.piece(under, costume["frill"], "#EEE4EE", off=(2, 2))
        top = smooth([(95, 178), (125, 178), (142, 234), (126, 238), (110, 234), (94, 238), (78, 234)])
        c.piece(top, main, shade, off=(3, 3), lines=[("M104,186 L98,232 M116,186 L122,232", shade, 1)])
    elif kind == "pleated":
        d = smooth([(95, 178, "c"), (125, 178, "c"), (146, 262, "c"), (74, 262, "c")])
        lines = [(f"M{x},{186} L{x + (x - 110) * 0.6},{260}", shade, 1) for x in (98, 104, 110, 116, 122)]
        c.piece(d, main, shade, off=(4, 3), lines=lines)
    elif kind == "aline":
        d = smooth([(95, 178, "c"), (125, 178, "c"), (144, 250, "c"), (76, 250, "c")])
        c.piece(d, main, shade, off=(4, 3), lines=[("M78,244 L142,244", costume["trim"], 3)])
    elif kind == "long":
        d = smooth([(95, 176, "c"), (125, 176, "c"), (140, 240), (150, 318, "c"), (128, 322), (110, 318),
                    (92, 322), (70, 318, "c"), (80, 240)])
        c.piece(d, main, shade, off=(4, 3), lines=[("M84,292 Q110,300 136,292", shade, 1),
                                                    ("M100,190 L94,316 M120,190 L126,316", shade, 1)])
        c.piece(smooth([(94, 172), (126, 172), (127, 182), (93, 182)]), costume["trim"], None)
        c.piece(smooth([(110, 177), (100, 186, "c"), (98, 172, "c")]), costume["trim"], None, width=1.2)
        c.piece(smooth([(110, 177), (120, 186, "c"), (122, 172, "c")]), costume["trim"], None, width=1.2)
    elif kind == "culottes":
        legs_d = smooth([(94, 178, "c"), (126, 178, "c"), (131, 212), (139, 282, "c"), (113, 282, "c"),
                         (110, 222, "c"), (107, 282, "c"), (81, 282, "c"), (89, 212)])
        c.piece(legs_d, main, shade, off=(3, 2), lines=[
            ("M90,190 L83,280 M130,190 L137,280", costume["trim"], 3.5),
            ("M100,190 Q104,200 110,204", shade, 1)])
        c.piece(smooth([(94, 176, "c"), (126, 176, "c"), (127, 186, "c"), (93, 186, "c")]), main, shade)


def top(c, idol, costume):
    main, shade = costume["top_colour"]
    kind = costume["top"]
    if kind == "hoodie":  # cropped jacket: the tank top shows down to the waist
        c.piece(torso(), WHITE, "#E4EEEA", off=(4, 2))
    c.piece(torso(166 if kind == "hoodie" else 184), main, shade, off=(4, 2))
    light, deep = costume["light"], costume["deep"]
    if kind == "sailor":
        collar = smooth([(98, 112, "c"), (84, 122), (88, 136, "c"), (110, 140, "c"), (132, 136, "c"), (136, 122), (122, 112, "c"), (110, 130, "c")])
        c.piece(collar, WHITE, "#EEE4EE", off=(2, 2), lines=[("M89,131 L110,135 L131,131", main, 1.5)])
        bow(c, 110, 132, deep, darker(deep, 0.8), 1, scale=0.75)
    elif kind == "jacket":
        shirt = smooth([(100, 112, "c"), (120, 112, "c"), (110, 156, "c")])
        c.piece(shirt, WHITE, "#EEE4EE", off=(2, 2))
        # white piping along the lapels, the closure and the hem
        c.path("M99,113 L110,157 L121,113 M110,157 L110,183 M93,181 L127,181", stroke=WHITE, width=1.6)
        c.path("M110,157 L110,183", stroke=LINE, width=0.8)
        for y in (164, 174):
            c.raw(f'<circle cx="110" cy="{y}" r="2.2" fill="#F2D27A" stroke="{LINE}" stroke-width="0.8"/>')
        navy = costume["tie"]
        c.path("M110,119 L104,116 L104,122 Z M110,119 L116,116 L116,122 Z", navy, stroke=LINE, width=0.8)
        c.path("M109,120 L106,132 M111,120 L114,131", stroke=navy, width=1.6)
    elif kind == "hoodie":
        tank = smooth([(101, 112, "c"), (119, 112, "c"), (117, 164, "c"), (103, 164, "c")])
        c.piece(tank, WHITE, "#EEE4EE", off=(2, 2))
        c.piece(smooth([(92, 114), (110, 124), (128, 114), (132, 120), (110, 132), (88, 120)]), main, shade, off=(1.5, 1.5))
        c.path("M104,126 L102,148 M116,126 L118,148", stroke=WHITE, width=1.6)
        c.raw(f'<circle cx="102" cy="149" r="1.5" fill="{WHITE}"/><circle cx="118" cy="149" r="1.5" fill="{WHITE}"/>')
        c.path("M93,163 L127,163", stroke=shade, width=3)
    elif kind == "baseball":
        c.path("M103,113 L110,124 L117,113", WHITE, stroke=LINE, width=1)
        c.path("M110,124 L110,176", stroke=shade, width=1.2)
        c.raw(f'<circle cx="124" cy="140" r="6" fill="{WHITE}" stroke="{LINE}" stroke-width="1"/>'
              f'<circle cx="124" cy="140" r="4.5" fill="{costume["accent"]}"/>')
        c.path("M124,135.5 L124,144.5 M119.5,140 L128.5,140 M121,137 L127,143 M127,137 L121,143", stroke=WHITE, width=0.7)
        c.path("M92,174 L128,174", stroke=WHITE, width=3)
    elif kind == "blouse":
        c.piece(smooth([(98, 112, "c"), (88, 120), (96, 130), (110, 126), (124, 130), (132, 120), (122, 112, "c"), (110, 120)]),
                WHITE, "#EEE4EE", off=(1.5, 1.5),
                lines=[("M90,122 Q93,127 97,128 M123,128 Q127,127 130,122", "#E3D9EE", 1)])
        for y in (134, 146, 158):
            c.raw(f'<circle cx="110" cy="{y}" r="1.8" fill="{WHITE}" stroke="{LINE}" stroke-width="0.7"/>')
    if costume.get("sash"):
        stripes = costume["sash"]
        for i, col in enumerate(stripes):
            o = (i - 2) * 3
            c.path(f"M{num(86 - o)},{num(116 + o * 0.3)} L{num(126 - o)},{num(180 + o * 0.3)}", stroke=col, width=3.2)
        c.path("M80,118 L120,183 M99,112 L134,168", stroke=LINE, width=1)


def darker(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def headphones(c, idol):
    """Resting round the neck, under the chin."""
    col = idol["colour"]
    c.path("M94,116 C96,130 124,130 126,116", stroke=LINE, width=6)
    c.path("M94,116 C96,130 124,130 126,116", stroke=idol["deep"], width=3.6)
    for x in (93, 127):
        c.raw(f'<rect x="{x - 7}" y="105" width="14" height="17" rx="6" fill="{col}" stroke="{LINE}" stroke-width="1.5"/>')
        c.raw(f'<rect x="{x - 4}" y="108" width="8" height="11" rx="3.5" fill="{idol["light"]}" stroke="{idol["deep"]}" stroke-width="1"/>')


def neck_accessory(c, idol, look, costume):
    if costume.get("pendant"):
        c.path("M103,113 Q104,132 110,136 Q116,132 117,113", stroke="#C9CEDC", width=1.1)
        c.path("M110,135 l3,4 l-3,4.5 l-3,-4.5 Z", "#9FE3E0", stroke=LINE, width=0.9)
    if costume.get("dogtag"):
        c.path("M103,113 Q110,128 117,113", stroke="#C9CEDC", width=1.2)
        c.raw(f'<rect x="107" y="125" width="6" height="8" rx="1.5" fill="#DDE2EC" stroke="{LINE}" stroke-width="0.9"/>')
        c.path("M111,127 L111,131 M111,127 L112.5,128", stroke=LINE, width=0.8)


HEAD = "translate(110,104) scale(1.1) translate(-110,-104)"


def figure(c, idol, look, costume, group=False):
    """The whole standing idol, back to front."""
    c.raw('<g transform="translate(0,12)">')
    c.raw(f'<g transform="{HEAD}">')
    draw_back_hair(c, idol, look)
    c.raw("</g>")
    legs(c, idol, costume)
    c.piece(NECK, SKIN, SKIN_SHADE, off=(0, -4))
    if costume["top_over_skirt"]:
        skirt(c, costume)
        top(c, idol, costume)
    else:
        top(c, idol, costume)
        skirt(c, costume)
    neck_accessory(c, idol, look, costume)
    pose_name, hands = GROUP_POSES[idol["no"]] if group else (idol["pose"], idol["hands"])
    for i, (sh, el, wr) in enumerate(POSES[pose_name]):
        kind = hands[i]
        arm(c, idol, costume, sh, el, wr, kind)
        wrist = costume.get("wrist")
        if wrist and wrist[0] == i:
            ux, uy = wr[0] - el[0], wr[1] - el[1]
            ln = math.hypot(ux, uy)
            a = (wr[0] - ux / ln * 7, wr[1] - uy / ln * 7)
            b = (wr[0] - ux / ln * 2, wr[1] - uy / ln * 2)
            c.piece(tube([a, b], [11, 11]), wrist[1], None, width=1.2)
            if wrist[2] == "star":
                star(c, (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 4, "#FFE38A")
            if wrist[2] == "cup":
                c.raw(f'<circle cx="{num(b[0])}" cy="{num(b[1] + 3)}" r="2.5" fill="{WHITE}" stroke="{LINE}" stroke-width="0.8"/>')
        ang = math.degrees(math.atan2(wr[1] - el[1], wr[0] - el[0])) - 90
        hand(c, wr[0], wr[1], ang, kind, -1 if i == 0 else 1)
    c.raw(f'<g transform="{HEAD}">')
    face(c, idol, look)
    draw_front_hair(c, idol, look)
    accessories(c, idol, look)
    c.raw("</g>")
    if idol.get("neckwear") == "headphones":
        headphones(c, idol)
    c.raw("</g>")


def costume_of(idol, group=False):
    cos = dict(idol["costume"])
    if group:
        # same cut in cream, trimmed with her colour, and the five-colour sash
        swap = {idol["colour"]: CREAM, idol["light"]: CREAM, idol["deep"]: idol["colour"]}
        for key, value in list(cos.items()):
            if isinstance(value, str) and value in swap:
                cos[key] = swap[value]
            elif isinstance(value, (list, tuple)) and value and isinstance(value[0], str) and value[0] in swap:
                cos[key] = (swap[value[0]], "#EADCCB") + tuple(value[2:])
        cos["light"], cos["deep"] = CREAM, idol["colour"]
        cos["sash"] = [i["colour"] for i in IDOLS]
    else:
        cos["light"], cos["deep"] = idol["light"], idol["deep"]
    return cos


def draw_idol(prefix, idol, look, group=False):
    c = Canvas(prefix)
    figure(c, idol, look, costume_of(idol, group), group)
    return c


def full_svg(idol, look):
    c = draw_idol(f"i{idol['no']}l{look}_", idol, look)
    return c.svg(FULL_W, FULL_H)


def icon_svg(idol, look):
    c = draw_idol(f"i{idol['no']}l{look}_", idol, look)
    inner = "\n".join(c.body)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">\n'
            f'<defs>{"".join(c.defs)}<clipPath id="frame"><rect x="2" y="2" width="76" height="76" rx="16"/></clipPath></defs>\n'
            f'<rect x="2" y="2" width="76" height="76" rx="16" fill="{idol["light"]}"/>\n'
            f'<g clip-path="url(#frame)">'
            f'<circle cx="40" cy="86" r="44" fill="{idol["colour"]}" opacity="0.55"/>'
            f'<g transform="translate(40,47) scale(0.52) translate(-110,-86)">{inner}</g></g>\n'
            f'<rect x="2" y="2" width="76" height="76" rx="16" fill="none" stroke="{idol["colour"]}" stroke-width="3"/>\n'
            f'<rect x="3.5" y="3.5" width="73" height="73" rx="14.5" fill="none" stroke="{WHITE}" stroke-width="1" opacity="0.8"/>\n'
            f"</svg>\n")


FACE_ICON = 44  # the archive row's face, in points


def face_icon_svg(idol):
    c = draw_idol(f"f{idol['no']}_", idol, 1)
    inner = "\n".join(c.body)
    r = FACE_ICON / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{FACE_ICON}" height="{FACE_ICON}" viewBox="0 0 {FACE_ICON} {FACE_ICON}">\n'
            f'<defs>{"".join(c.defs)}<clipPath id="round"><circle cx="{r}" cy="{r}" r="{r - 2}"/></clipPath></defs>\n'
            f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="{idol["light"]}"/>\n'
            f'<g clip-path="url(#round)"><g transform="translate({r},{r + 2}) scale(0.34) translate(-110,-64)">{inner}</g></g>\n'
            f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="none" stroke="{idol["colour"]}" stroke-width="2.5"/>\n'
            f"</svg>\n")


def group_face_icon_svg():
    # the group's list icon, made round and small
    inner = group_icon_svg().split("\n", 1)[1].rsplit("</svg>", 1)[0]
    r = FACE_ICON / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{FACE_ICON}" height="{FACE_ICON}" viewBox="0 0 {FACE_ICON} {FACE_ICON}">\n'
            f'<defs><clipPath id="round"><circle cx="{r}" cy="{r}" r="{r - 2}"/></clipPath></defs>\n'
            f'<g clip-path="url(#round)"><g transform="translate({r},{r}) scale(0.62) translate(-40,-40)">{inner}</g></g>\n'
            f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="none" stroke="{CREAM}" stroke-width="1"/>\n'
            f"</svg>\n")


# the line-up, left to right, with each idol's height (cm) setting her scale
LINEUP = [2, 3, 1, 4, 5]


def group_parts():
    defs, bodies = [], []
    for no in LINEUP:
        idol = IDOLS[no - 1]
        c = draw_idol(f"g{no}_", idol, 1, group=True)
        defs += c.defs
        bodies.append((idol, "\n".join(c.body)))
    return defs, bodies


def group_svg():
    defs, bodies = group_parts()
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="320" height="300" viewBox="0 0 320 300">',
           f'<defs>{"".join(defs)}</defs>']
    xs = [42, 101, 160, 219, 278]
    # draw the two ends first so the centre stands in front
    order = [0, 4, 1, 3, 2]
    for i in order:
        idol, body = bodies[i]
        s = 0.76 * idol["height"] / 165
        out.append(f'<g transform="translate({xs[i]},{num(296 - 386 * s)}) scale({s:.3f}) translate(-110,0)">{body}</g>')
    out.append("</svg>\n")
    return "\n".join(out)


def group_icon_svg():
    defs, bodies = group_parts()
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">',
           f'<defs>{"".join(defs)}<clipPath id="frame"><rect x="2" y="2" width="76" height="76" rx="16"/></clipPath></defs>',
           f'<rect x="2" y="2" width="76" height="76" rx="16" fill="{CREAM}"/>',
           '<g clip-path="url(#frame)">']
    for i, idol in enumerate(IDOLS):
        out.append(f'<rect x="{2 + i * 15.2:.1f}" y="60" width="15.3" height="20" fill="{idol["colour"]}"/>')
    # back row: Mio, Yuzuha; front row: Rin, Momoka, Sumire
    spots = {2: (24, 27, 0.28), 4: (56, 27, 0.28), 3: (14, 52, 0.28), 1: (40, 50, 0.3), 5: (66, 52, 0.28)}
    for no in (2, 4, 3, 5, 1):
        idol, body = bodies[LINEUP.index(no)]
        x, y, s = spots[no]
        out.append(f'<g transform="translate({x},{y}) scale({s}) translate(-110,-76)">{body}</g>')
    out.append("</g>")
    # a ring in the five colours, one fifth each, in the idols' order
    perimeter = 4 * (76 - 32) + 2 * math.pi * 16
    part = perimeter / 5
    for i, idol in enumerate(IDOLS):
        out.append(f'<rect x="2" y="2" width="76" height="76" rx="16" fill="none" stroke="{idol["colour"]}" '
                   f'stroke-width="3" stroke-dasharray="{part:.2f} {perimeter - part:.2f}" '
                   f'stroke-dashoffset="{-i * part:.2f}"/>')
    out.append("</svg>\n")
    return "\n".join(out)


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    files = {}
    for idol in IDOLS:
        for look in (1, 2):
            files[f"chara_full_{idol['no']}_{look}.svg"] = full_svg(idol, look)
            files[f"chara_icon_{idol['no']}_{look}.svg"] = icon_svg(idol, look)
        files[f"chara_face_{idol['no']}.svg"] = face_icon_svg(idol)
    files["chara_full_100_1.svg"] = group_svg()
    files["chara_icon_100_1.svg"] = group_icon_svg()
    files["chara_face_100.svg"] = group_face_icon_svg()
    for name, text in files.items():
        path = os.path.join(out_dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
