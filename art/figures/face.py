"""Face pictures: head, hair and expressions of each idol's looks.

Everything is drawn around the chin (the head's pivot), y down; the face is 29
points tall. Hair makes the outline (docs/idols.md): twin tails, a long curtain,
a high ponytail, a short tufty cut with an ahoge, a bob under a beret.
"""
from svg import Picture, blob, darker, ellipse, mirror, path, rect, star, stroke
from idols import IDOLS, LINE, SKIN, SKIN_LINE, SKIN_SHADE, BLUSH, WHITE

LW = 1.1
EYE_X, EYE_Y = 6.2, -11.5
HEAD_BOX = (-24, -48, 48, 56)


def idol(n):
    return IDOLS[n - 1]


# Hair styles by idol and look: fringe, side-lock length, back, tails, extras.
LOOKS = {
    (1, 1): dict(fringe="swept", lock=-8, back="short", tails="twin", extras=["bows", "cowlick"]),
    (1, 2): dict(fringe="swept", lock=-8, back="short", tails="bun", extras=["buns", "cowlick"]),
    (2, 1): dict(fringe="part", lock=3, back="long", tails=None, extras=["hairband"]),
    (2, 2): dict(fringe="part", lock=-6, back="short", tails="high", extras=["hairband", "tie_top"]),
    (3, 1): dict(fringe="sweptright", lock=-9, back="short", tails="pony", extras=["scrunchie"]),
    (3, 2): dict(fringe="back", lock=-9, back="short", tails="braid", extras=["headband", "scrunchie"]),
    (4, 1): dict(fringe="tufty", lock=-10, back="tufts", tails=None, extras=["ahoge"]),
    (4, 2): dict(fringe="pinned", lock=-5, back="tufts", tails=None, extras=["ahoge", "pins"]),
    (5, 1): dict(fringe="straight", lock=-3, back="bob", tails=None, extras=["beret"]),
    (5, 2): dict(fringe="straight", lock=-3, lock_r=-13, back="bob", tails=None, extras=["beret", "glasses"]),
}

FRINGES = {  # the fringe's lower edge, from the right temple to the left
    "straight": [(12.5, -15.5, "c"), (9, -17, "c"), (6, -16.4, "c"), (3, -17, "c"), (0, -16.5, "c"),
                 (-3, -17, "c"), (-6, -16.4, "c"), (-9, -17, "c"), (-12.5, -15.5, "c")],
    "swept": [(12.5, -17, "c"), (9, -20.5), (6.5, -16, "c"), (3.5, -21), (0.5, -15.6, "c"), (-2.5, -21),
              (-6, -15.2, "c"), (-8.5, -20), (-12.5, -15, "c")],
    "part": [(12.5, -12, "c"), (8, -19), (3, -24), (0.6, -27.5, "c"), (0, -25.5, "c"), (-0.6, -27.5, "c"),
             (-3, -24), (-8, -19), (-12.5, -12, "c")],
    "sweptright": [(12.5, -13, "c"), (10, -18), (7, -15.5, "c"), (3, -21), (-1, -18, "c"), (-5, -23),
                   (-9, -21, "c"), (-12.5, -19, "c")],
    "tufty": [(12.8, -15, "c"), (10, -19.5), (7.5, -15.5, "c"), (4.5, -20), (1.5, -16, "c"), (-1.5, -20.5),
              (-4.5, -16, "c"), (-7.5, -20), (-10, -15.5, "c"), (-12.8, -17, "c")],
    "pinned": [(12.5, -15, "c"), (8, -23), (2, -26.5), (-4, -26), (-9, -22), (-12.5, -15, "c")],
    "back": [(12.5, -15, "c"), (8, -24), (0, -27), (-8, -24), (-12.5, -15, "c")],
}


def neck(n, look):
    # ends at the collar, so it sits right over or under the body
    e = [path("M-2.9,-1.2 L-2.7,-6 L2.7,-6 L2.9,-1.2 Z", SKIN, SKIN_LINE, LW),
         path("M-2.7,-5.5 Q0,-3 2.7,-5.5 L2.7,-3 Q0,-1 -2.7,-3 Z", SKIN_SHADE)]
    return Picture((-12, -8, 24, 14), e)


def headphones(n, look):
    """Yuzuha's headphones round her neck, between the collar and the jaw."""
    band = "#FFD866"
    e = [stroke([(-9.5, -4), (-6, -2.2), (0, -1.8), (6, -2.2), (9.5, -4)], darker(band), 2.4),
         stroke([(-9.5, -4), (-6, -2.2), (0, -1.8), (6, -2.2), (9.5, -4)], band, 1.4)]
    for s in (-1, 1):
        e.append(ellipse(s * 9.8, -4.6, 2.8, 3.4, band, darker(band), LW))
        e.append(ellipse(s * 9.8, -4.6, 1.4, 1.9, "#FFF0C2"))
    return Picture((-14, -10, 28, 12), e)


def head(n, look):
    e = [ellipse(-13.8, -12.5, 2.6, 3.4, SKIN, SKIN_LINE, LW), ellipse(13.8, -12.5, 2.6, 3.4, SKIN, SKIN_LINE, LW)]
    e.append(blob([(0, 0.4), (-7, -2.6), (-12.4, -8.5), (-14.2, -16), (-12.4, -24.5), (-6.5, -29), (6.5, -29),
                   (12.4, -24.5), (14.2, -16), (12.4, -8.5), (7, -2.6)], SKIN, SKIN_LINE, LW))
    e.append(ellipse(-8.6, -6.8, 2.6, 1.5, BLUSH, extra=' opacity="0.6"'))
    e.append(ellipse(8.6, -6.8, 2.6, 1.5, BLUSH, extra=' opacity="0.6"'))
    e.append(stroke([(0.4, -8.4), (0, -7.6)], SKIN_LINE, 0.7))
    return Picture(HEAD_BOX, e)


def cheeks(n, look):
    e = [ellipse(s * 8.6, -6.8, 3.4, 2, "#FF9AAE", extra=' opacity="0.7"') for s in (-1, 1)]
    for s in (-1, 1):
        for k in range(3):
            x = s * 8.6 - 1.8 + k * 1.6
            e.append(stroke([(x + 0.6, -7.8), (x - 0.4, -5.8)], "#F07890", 0.5))
    return Picture(HEAD_BOX, e)


def hair_back(n, look):
    d = idol(n)
    hair, deep = d["hair"], d["hair_deep"]
    back = LOOKS[(n, look)]["back"]
    if back == "long":
        # the curtain falls in two locks over the shoulders, and nothing lies
        # across the torso, so the hair reads right above or below the body
        pts = [(-17, -16), (-15.5, -29), (0, -35), (15.5, -29), (17, -16), (18.5, 8), (18, 33, "c"),
               (14.5, 31), (11.5, 33, "c"), (11.5, 8), (9, 1, "c"), (-9, 1, "c"), (-11.5, 8), (-11.5, 33, "c"),
               (-14.5, 31), (-18, 33, "c"), (-18.5, 8)]
    elif back == "bob":
        pts = [(-17, -16), (-15.5, -29), (0, -35), (15.5, -29), (17, -16), (18, -6), (16, -0.5, "c"),
               (10, -3), (-10, -3), (-16, -0.5, "c"), (-18, -6)]
    elif back == "tufts":
        pts = [(-16.5, -16), (-15.5, -29), (0, -35), (15.5, -29), (16.5, -16), (15.5, -7), (13, -4, "c"),
               (12, -8), (9, -3, "c"), (-9, -3, "c"), (-12, -8), (-13, -4, "c"), (-15.5, -7)]
    else:
        pts = [(-16.5, -16), (-15.5, -29), (0, -35), (15.5, -29), (16.5, -16), (15, -6), (-15, -6)]
    e = [blob(pts, deep, darker(deep, 0.8), LW)]
    if back == "long":
        e.append(stroke([(-15, 4), (-15, 28)], darker(deep, 0.85), 0.7))
        e.append(stroke([(15, 4), (15, 28)], darker(deep, 0.85), 0.7))
    return Picture((-24, -48, 48, 86), e)


def hair_front(n, look):
    d = idol(n)
    hair, deep = d["hair"], d["hair_deep"]
    style = LOOKS[(n, look)]
    lock_l = style["lock"]
    lock_r = style.get("lock_r", lock_l)
    cap_top = -35
    outer = [(-16.8, lock_l + 1, "c"), (-17.3, -14), (-16, -26), (-9.5, cap_top + 1.5), (0, cap_top),
             (9.5, cap_top + 1.5), (16, -26), (17.3, -14), (16.8, lock_r + 1, "c")]
    inner = [(13.2, lock_r, "c"), (13, -11)] + FRINGES[style["fringe"]] + [(-13, -11), (-13.2, lock_l, "c")]
    e = [blob(outer + inner, hair, deep, LW)]
    # one soft highlight across the crown
    e.append(path("M-9,-29.5 Q-4,-32.6 3,-32.2", "none", WHITE, 1.2, ' opacity="0.5"'))
    if style["fringe"] == "part":
        e.append(stroke([(0, -34.5), (0, -27)], deep, 0.7))
    extras = style["extras"]
    if "cowlick" in extras:
        e.append(blob([(-1, -34.5), (-3.5, -38.5), (0.5, -36.8), (1.5, -34.5)], hair, deep, 0.8))
    if "ahoge" in extras:
        e.append(path("M0.5,-34.5 C0,-39 3,-42 6.5,-44.5 C4,-41 2.5,-38 2.2,-34.5 Z", hair, deep, 0.8))
    if "bows" in extras:
        for s in (-1, 1):
            x, y = s * 15.5, -27.5
            e.append(blob([(x, y), (x + s * 6, y - 5), (x + s * 6.5, y + 2)], "#FF8FB8", "#E0648F", 0.8))
            e.append(blob([(x, y), (x - s * 4.5, y - 5.5), (x - s * 5.5, y + 1.5)], "#FF8FB8", "#E0648F", 0.8))
            e.append(ellipse(x, y, 1.8, 1.8, "#E0648F"))
            e.append(star(x - s * 2, y + 3.2, 1.9, "#FFD866", "#E8B53A", 0.4))
    if "buns" in extras:
        for s in (-1, 1):
            e.append(ellipse(s * 11.5, -33, 6.2, 5.8, hair, deep, LW))
            e.append(stroke([(s * 8.5, -35), (s * 12, -36.5), (s * 14.5, -33)], deep, 0.6))
        e.append(blob([(-11.5, -28), (-17, -30), (-16.5, -25.5)], "#FF8FB8", "#E0648F", 0.7))
        e.append(blob([(-11.5, -28), (-7, -31), (-6.5, -26)], "#FF8FB8", "#E0648F", 0.7))
    if "hairband" in extras:
        e.append(stroke([(-15.5, -20), (-11, -29.5), (0, -33.2), (11, -29.5), (15.5, -20)], "#4E9FD0", 2))
        e.append(stroke([(-15.5, -20), (-11, -29.5), (0, -33.2), (11, -29.5), (15.5, -20)], "#7EC8F0", 1.2))
    if "tie_top" in extras:
        e.append(ellipse(0, -35.5, 2.6, 1.6, "#7EC8F0", "#4E9FD0", 0.6))
    if "headband" in extras:
        e.append(stroke([(-16, -19), (-11, -27.5), (0, -30.5), (11, -27.5), (16, -19)], "#4DB88C", 2.8))
        e.append(stroke([(-16, -19), (-11, -27.5), (0, -30.5), (11, -27.5), (16, -19)], "#7FDCB4", 1.8))
    if "scrunchie" in extras:
        e.append(ellipse(5, -35, 3.6, 2.6, "#7FDCB4", "#4DB88C", 0.8))
        e.append(stroke([(3, -35.5), (5, -34), (7, -35.5)], "#CFF3E3", 0.6))
    if "pins" in extras:
        for a, b in (((-11, -27), (-6, -22.5)), ((-11, -22.5), (-6, -27))):
            e.append(stroke([a, b], "#E8B53A", 1.3))
            e.append(stroke([a, b], "#FFD866", 0.7))
    if "beret" in extras:
        e.append(f'<g transform="rotate(-14 -3 -33)">'
                 + ellipse(-3, -33, 16.5, 6.2, "#B9A0F0", "#8D72D6", LW)
                 + path("M-18,-32 Q-3,-28.5 12,-32", "none", "#8D72D6", 0.7)
                 + rect(-4, -41.5, 2.4, 3.2, "#8D72D6", None, 0, 1)
                 + ellipse(7, -31, 1.8, 1.8, "#8C6CCF", "#5C4196", 0.5) + "</g>")
    if "glasses" in extras:
        for s in (-1, 1):
            e.append(ellipse(s * EYE_X, EYE_Y + 0.3, 4.6, 4.6, "#FFFFFF", "#8D72D6", 0.9,
                             extra=' fill-opacity="0.18"'))
        e.append(stroke([(-1.6, EYE_Y - 0.4), (1.6, EYE_Y - 0.4)], "#8D72D6", 0.8))
    if look == 2 and n == 5:  # the right side tucked behind the ear
        e.append(stroke([(12, -18), (14.5, -14), (13.5, -9)], deep, 0.9))
    return Picture(HEAD_BOX, e)


# Tails hang from their tie; each tuple is (part, position in head space (y up), outline).
def tails(n, look):
    d = idol(n)
    hair, deep = d["hair"], d["hair_deep"]
    kind = LOOKS[(n, look)]["tails"]
    out = {}
    if kind == "twin":
        pts = [(1.5, -1.5), (-4, -1.5), (-9.5, 6), (-11, 18), (-9, 30), (-4.5, 39, "c"), (-5, 29), (-2.5, 17), (1, 6)]
        out["tail_l"] = ((-15, 27.5), Picture((-16, -5, 20, 48), [blob(pts, hair, deep, LW),
                                                                  stroke([(-3, 3), (-6.5, 17), (-5.5, 30)], deep, 0.6)]))
        out["tail_r"] = ((15, 27.5), Picture((-4, -5, 20, 48), [blob(mirror(pts), hair, deep, LW),
                                                                stroke(mirror([(-3, 3), (-6.5, 17), (-5.5, 30)]), deep, 0.6)]))
    elif kind == "bun":
        pts = [(1, -1), (-3, -1), (-6, 6), (-6.5, 14), (-3.5, 19, "c"), (-2.5, 12), (0.5, 5)]
        out["tail_l"] = ((-14, 29), Picture((-10, -4, 14, 26), [blob(pts, hair, deep, LW)]))
        out["tail_r"] = ((14, 29), Picture((-4, -4, 14, 26), [blob(mirror(pts), hair, deep, LW)]))
    elif kind in ("high", "pony", "braid"):
        length = {"high": 44, "pony": 36, "braid": 38}[kind]
        pts = [(-3, 0), (3, -3), (10, 0), (15, 10), (16, length * 0.55), (13, length, "c"), (10, length * 0.6),
               (7, 12), (2, 4)]
        e = [blob(pts, hair, deep, LW)]
        if kind == "braid":
            for k in range(5):
                y = 8 + k * 6
                e.append(stroke([(9, y), (12.5, y + 2.5), (15, y)], deep, 0.7))
        else:
            e.append(stroke([(6, 4), (12, 14), (13, length * 0.7)], deep, 0.6))
        pos = (0, 35.5) if kind == "high" else (5, 35)
        out["tail_r"] = (pos, Picture((-6, -6, 26, length + 10), e))
    return out


def _eye(d, cx, kind):
    eye, eye_deep = d["eye"], d["eye_deep"]
    style = d["eyes"]
    lid = darker(d["hair_deep"], 0.6) if d["no"] != 1 else LINE
    s = 1 if cx > 0 else -1  # outer corner direction
    e = []
    if kind in ("closed", "smile"):
        bend = 1.3 if kind == "closed" else -1.8
        e.append(stroke([(cx - 3.2, 0.2), (cx, bend), (cx + 3.2, 0.2)], lid, 1.2))
        if kind == "closed":
            e.append(stroke([(cx + s * 3.2, 0.2), (cx + s * 4.2, -0.6)], lid, 0.8))
        return e
    ry = {"round": 4.4, "calm": 3.7, "sharp": 3.9, "soft": 4.1}[style]
    if kind == "wide":
        ry += 0.6
    e.append(ellipse(cx, 0, 3.3, ry, WHITE))
    ir = 0.62 if kind == "wide" else 1.0
    e.append(ellipse(cx, 0.5, 2.7 * ir, (ry - 0.5) * ir, eye))
    e.append(ellipse(cx, 0.9, 1.4 * ir, 2 * ir, eye_deep))
    e.append(ellipse(cx - 1, -1.3, 1.05, 1.05, WHITE))
    e.append(ellipse(cx + 1, 1.9, 0.5, 0.5, WHITE))
    top = -ry + 0.4
    if style == "calm":
        top += 1.2
        e.append(path(f"M{cx - 3.6},{-ry - 1} L{cx + 3.6},{-ry - 1} L{cx + 3.6},{top} L{cx - 3.6},{top} Z", SKIN))
    # the outer corner sits a little lower than the inner one: a gentle look;
    # Rin's sharp eyes lift it, Sumire's soft ones let it droop
    outer_y = {"sharp": top - 0.5, "soft": top + 2.0}.get(style, top + 1.0)
    if kind == "sad":
        e.append(path(f"M{cx - 3.6},{top - 0.5} L{cx + 3.6},{top - 0.5} L{cx + 3.6},{top + 1.6} L{cx - 3.6},{top + 2.4} Z", SKIN))
        top += 1.8
        outer_y = top + (1.6 if s > 0 else 0.8)
    e.append(stroke([(cx - s * 3.4, top + 0.4), (cx, top - 0.4), (cx + s * 3.6, outer_y)], lid, 1.3))
    e.append(stroke([(cx + s * 3.6, outer_y), (cx + s * 4.4, outer_y - 0.8)], lid, 0.8))
    if kind == "teary":
        e.append(ellipse(cx + s * 2.3, ry - 0.6, 1, 1.4, "#CDEBFA", "#7EC8F0", 0.4))
    return e


def eyes(n, look, kind):
    d = idol(n)
    e = []
    for cx in (-EYE_X, EYE_X):
        k = kind
        if kind == "wink":
            k = "smile" if cx > 0 else "open"
        e += _eye(d, cx, k)
    return _on_head(e, EYE_Y)


def _on_head(elements, y):
    return Picture(HEAD_BOX, [f'<g transform="translate(0 {y})">{"".join(elements)}</g>'])


def brows(n, look, kind):
    d = idol(n)
    col = d["hair_deep"]
    e = []
    for s in (-1, 1):
        inner, outer = {"normal": (-0.2, 0.5), "up": (-1.6, -1.2), "sad": (-1.4, 1.0), "angry": (1.4, -0.8)}[kind]
        x0, x1 = s * 3.6, s * 8.8
        e.append(stroke([(x0, inner), (s * 6.2, min(inner, outer) - 0.7), (x1, outer)], col, 0.9))
    return _on_head(e, -20.6)


def mouth(n, look, kind):
    d = idol(n)
    line = "#B8566E"
    e = []
    if kind == "smile":
        e.append(stroke([(-2.4, -0.4), (0, 1), (2.4, -0.4)], line, 0.9))
    elif kind == "small":
        e.append(stroke([(-1.2, 0.2), (1.2, 0.2)], line, 0.8))
    elif kind == "grin":
        e.append(path("M-3.4,-0.8 Q0,-0.2 3.4,-0.8 Q2.6,3.6 0,3.8 Q-2.6,3.6 -3.4,-0.8 Z", "#C2506C", line, 0.7))
        e.append(path("M-2,2.4 Q0,1.4 2,2.4 Q1,3.6 0,3.6 Q-1,3.6 -2,2.4 Z", "#FF9AAE"))
        if d.get("fang"):
            e.append(path("M1.2,-0.5 L2.2,-0.6 L1.7,0.8 Z", WHITE))
    elif kind == "open":
        e.append(ellipse(0, 1.2, 2.2, 2.6, "#C2506C", line, 0.7))
        e.append(ellipse(0, 2.5, 1.4, 1, "#FF9AAE"))
    elif kind == "o":
        e.append(ellipse(0, 1, 1.3, 1.5, "#C2506C", line, 0.7))
    elif kind == "sad":
        e.append(stroke([(-2.2, 1), (0, -0.2), (2.2, 1)], line, 0.9))
    elif kind == "flat":
        e.append(stroke([(-2.2, 0.4), (-1, -0.2), (0.4, 0.5), (2, 0)], line, 0.8))
    return _on_head(e, -4.8)


EYES = ["open", "closed", "smile", "wide", "sad", "teary", "wink"]
BROWS = ["normal", "up", "sad", "angry"]
MOUTHS = ["smile", "small", "grin", "open", "o", "sad", "flat"]


def face_pictures(n, look):
    """Every face picture of a look, by name, and the tail parts with their ties."""
    pics = {"neck": neck(n, look), "head": head(n, look), "cheeks": cheeks(n, look),
            "hair_back": hair_back(n, look), "hair_front": hair_front(n, look)}
    for k in EYES:
        pics["eyes_" + k] = eyes(n, look, k)
    for k in BROWS:
        pics["brows_" + k] = brows(n, look, k)
    for k in MOUTHS:
        pics["mouth_" + k] = mouth(n, look, k)
    if n == 4:
        pics["headphones"] = headphones(n, look)
    tail_parts = tails(n, look)
    for name, (_, pic) in tail_parts.items():
        pics[name] = pic
    return pics, {name: pos for name, (pos, _) in tail_parts.items()}
