"""Body pictures: the costume pieces every costume cuts anew and the shared pieces.

Costume pieces (torso, sleeves, legs, skirt, shoes, accessory) take their colours
from a costume entry of costumes.py; shared pieces (hands, instruments) are the
same for every idol and costume.
"""
from rig import SHIN, THIGH, UPPER_ARM, FOREARM
from svg import Picture, blob, darker, ellipse, heart, path, rect, star, stroke
from idols import SKIN, SKIN_SHADE, SKIN_LINE, WHITE

LW = 1.1  # outline width on figures


def _print(c, kind, cx, cy, r):
    colour = c.get("print_colour", WHITE)
    if kind == "stars":
        return star(cx, cy, r, colour)
    if kind == "hearts":
        return heart(cx, cy, r * 0.8, colour)
    if kind == "sakura":
        return "".join(ellipse(cx + dx * r * 0.5, cy + dy * r * 0.5, r * 0.42, r * 0.42, colour)
                       for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)))
    if kind == "clouds":
        return (ellipse(cx, cy, r * 1.2, r * 0.6, colour) + ellipse(cx - r * 0.6, cy + 0.2, r * 0.7, r * 0.5, colour)
                + ellipse(cx + r * 0.6, cy + 0.2, r * 0.7, r * 0.5, colour))
    if kind == "dots":
        return ellipse(cx, cy, r * 0.45, r * 0.45, colour)
    if kind == "flowers":
        return (_print(dict(c, print_colour=colour), "sakura", cx, cy, r)
                + ellipse(cx, cy, r * 0.3, r * 0.3, c["deep"]))
    if kind == "leaves":
        return blob([(cx, cy - r), (cx + r * 0.5, cy), (cx, cy + r), (cx - r * 0.5, cy)], colour)
    return ""


def _scatter(c, spots, r):
    kind = c.get("print")
    if not kind or kind == "stripes":
        return []
    return [_print(c, kind, x, y, r) for x, y in spots]


def torso(c):
    main, light, deep = c["main"], c["light"], c["deep"]
    line = darker(main)
    outline = [(-7.5, 3), (-7.6, -8), (-9.2, -21), (-8.6, -26.5), (-4, -28.5), (4, -28.5),
               (8.6, -26.5), (9.2, -21), (7.6, -8), (7.5, 3)]
    e = [blob(outline, main, line, LW)]
    cut = c["top"]
    if cut == "sailor":
        e.append(blob([(-8.5, -26.5), (-5, -29), (0, -17, "c"), (5, -29), (8.5, -26.5), (4, -19), (0, -15, "c"), (-4, -19)],
                      WHITE, darker(light), 0.8))
        e.append(stroke([(-6.5, -25), (0, -16.5), (6.5, -25)], c["trim"], 0.7))
    elif cut in ("jacket", "captain"):
        e.append(path("M-4,-28.5 L0,-18 L4,-28.5 Z", WHITE, darker(WHITE, 0.85), 0.7))
        e.append(stroke([(-4.5, -28), (-1, -14), (-3, 2)], WHITE, 0.8))
        e.append(stroke([(4.5, -28), (1, -14), (3, 2)], WHITE, 0.8))
        for y in (-12, -5):
            e.append(ellipse(2.6, y, 1, 1, "#F2C94C", "#C9A03A", 0.4))
    elif cut == "hoodie":
        e.append(blob([(-7, -27), (0, -31), (7, -27), (0, -25)], deep, darker(deep), 0.8))
        e.append(path("M-3.5,-28 L0,-22 L3.5,-28 Z", WHITE))
        e.append(stroke([(-1.8, -24), (-2.2, -16)], WHITE, 0.7))
        e.append(stroke([(1.8, -24), (2.2, -16)], WHITE, 0.7))
        e.append(stroke([(0, -21), (0, 2)], darker(main, 0.85), 0.6))
        e.append(rect(-7.5, -1, 15, 4, light, line, 0.7, 1))
    elif cut == "baseball":
        e.append(path("M-4.5,-28.5 L0,-20 L4.5,-28.5 Z", WHITE, darker(WHITE, 0.85), 0.6))
        e.append(stroke([(-4.5, -28), (0, -19.5), (4.5, -28)], c["trim"], 0.9))
        e.append(rect(-7.5, -1, 15, 4, c["trim"], line, 0.6, 1))
    elif cut == "blouse":
        for x in (-5, -2.5, 2.5, 5):
            e.append(ellipse(x, -26.6, 1.8, 1.5, WHITE, darker(light), 0.5))
        for y in (-22, -16, -10):
            e.append(ellipse(0, y, 0.8, 0.8, WHITE, darker(light), 0.4))
        e.append(rect(-7.6, -3, 15.2, 3.4, deep, darker(deep), 0.6, 1))
    elif cut == "dress":
        e.append(blob([(-4, -28.3), (0, -25), (4, -28.3), (0, -26.8)], light, darker(light), 0.6))
        e.append(rect(-7.6, -4, 15.2, 3.6, deep, darker(deep), 0.6, 1))
    elif cut == "yukata":
        e.append(path("M-4,-28.5 L4.5,-10 L6,-12 L-1,-28.5 Z", WHITE, darker(light), 0.6))
        e.append(path("M4,-28.5 L-3,-13 L-1,-12 L5.5,-27.5 Z", light, darker(light), 0.6))
    elif cut == "gown":
        e.append(blob([(-6, -27.5), (0, -24), (6, -27.5), (4, -29), (-4, -29)], light, darker(light), 0.6))
        e.append(rect(-7.6, -4, 15.2, 3.6, light, darker(light), 0.6, 1))
    elif cut == "cheer":
        e.append(path("M-8.8,-24 L0,-13 L8.8,-24 L8.6,-21 L0,-10 L-8.6,-21 Z", WHITE))
        e.append(rect(-7.5, -1, 15, 4, WHITE, line, 0.6, 1))
    elif cut == "idol":
        # The stage uniform: white lapels, gold buttons in two rows and
        # epaulettes, a belt in the deep colour.
        e.append(path("M-4.5,-28.5 L0,-19 L4.5,-28.5 Z", WHITE, darker(WHITE, 0.85), 0.6))
        e.append(stroke([(-4.6, -28.2), (-0.8, -18.5)], c["trim"], 0.8))
        e.append(stroke([(4.6, -28.2), (0.8, -18.5)], c["trim"], 0.8))
        for y in (-15.5, -10.5, -5.5):
            for x in (-2.8, 2.8):
                e.append(ellipse(x, y, 0.9, 0.9, "#F2C94C", "#C9A03A", 0.4))
        e.append(rect(-9.4, -27.4, 4.2, 2.2, "#F2C94C", "#C9A03A", 0.4, 0.8))
        e.append(rect(5.2, -27.4, 4.2, 2.2, "#F2C94C", "#C9A03A", 0.4, 0.8))
        e.append(rect(-7.6, -3, 15.2, 3.4, deep, darker(deep), 0.6, 1))
    elif cut == "knit":
        # A soft sweater: a turtleneck, cable stitches and a ribbed hem.
        e.append(rect(-4.4, -31, 8.8, 4.6, light, darker(light), 0.7, 1.8))
        for x in (-4.2, 0, 4.2):
            e.append(stroke([(x, -25), (x + 0.7, -19.5), (x, -14), (x + 0.7, -8.5), (x, -3)], darker(main, 0.86), 0.55))
        e.append(rect(-7.6, -1.5, 15.2, 4, light, darker(light), 0.6, 1))
        for x in (-5.5, -2.7, 0, 2.7, 5.5):
            e.append(stroke([(x, -1), (x, 2)], darker(light, 0.85), 0.4))
    elif cut == "bee":
        for y in (-20, -12, -4):
            e.append(rect(-8.8, y, 17.6, 3.4, c["print_colour"]))
        e.append(blob(outline, "none", line, LW))
    if c.get("print") == "stripes" and cut != "bee":
        for y in (-20, -12):
            e.append(rect(-8.8, y, 17.6, 1.5, c["print_colour"]))
    e += _scatter(c, [(-4.5, -12), (5, -6)], 1.6)
    return Picture((-11, -32, 22, 37), e)


def _limb(top, bottom, w0, w1):
    return [(-w0 / 2, top), (-w1 / 2, bottom), (0, bottom + w1 * 0.45), (w1 / 2, bottom), (w0 / 2, top), (0, top - w0 * 0.45)]


def upper_arm(c, side):
    main, light = c["main"], c["light"]
    line = darker(main)
    e = [blob(_limb(0, UPPER_ARM, 5.6, 5), SKIN, SKIN_LINE, LW)]
    sleeve = c["sleeve"]
    if sleeve == "puff":
        e.append(blob([(-4.6, -1), (-4, 6), (0, 7.5), (4, 6), (4.6, -1), (0, -4)], main, line, LW))
        e.append(stroke([(-3.8, 5.8), (0, 7), (3.8, 5.8)], WHITE, 0.8))
    elif sleeve == "short":
        e.append(blob([(-3.6, -2), (-3.8, 7.5, "c"), (3.8, 7.5, "c"), (3.6, -2), (0, -4)], main, line, LW))
        e.append(stroke([(-3.6, 7), (3.6, 7)], c.get("trim", WHITE), 0.9))
    elif sleeve in ("long", "wide"):
        e.append(blob(_limb(0, UPPER_ARM, 6, 5.6), c.get("sleeve_colour", main), darker(c.get("sleeve_colour", main)), LW))
    return Picture((-6, -6, 12, 24), e)


def forearm(c, side):
    main = c.get("sleeve_colour", c["main"])
    e = [blob(_limb(0, FOREARM, 4.8, 4), SKIN, SKIN_LINE, LW)]
    if c["sleeve"] == "long":
        e.append(blob(_limb(-0.5, FOREARM - 1.5, 5.6, 5), main, darker(main), LW))
        e.append(rect(-2.8, FOREARM - 3, 5.6, 2.2, c.get("cuff", WHITE), darker(c.get("cuff", WHITE)), 0.6, 1))
    elif c["sleeve"] == "wide":
        e.append(blob([(-3, -0.5), (-3.5, 8), (-1, 12.5), (3.5, 11), (3.2, -0.5)], main, darker(main), LW))
        e += _scatter(c, [(0.5, 6)], 1.3)
    band = c.get("band_" + side)
    if band:
        e.append(rect(-2.6, FOREARM - 3.2, 5.2, 2.6, band[0], darker(band[0]), 0.6, 1))
        if band[1] == "star":
            e.append(star(0, FOREARM - 1.9, 1.6, WHITE))
    return Picture((-6, -4, 12, 21), e)


def thigh(c, side):
    e = [blob(_limb(0, THIGH, 8, 6.6), SKIN, SKIN_LINE, LW)]
    if c["bottom"] == "culottes":
        col = c.get("bottom_colour", WHITE)
        x_out = -1 if side == "l" else 1
        e.append(blob([(-4.6, -2), (-5.6, 12, "c"), (5.6, 12, "c"), (4.6, -2)], col, darker(col, 0.8), LW))
        e.append(stroke([(x_out * 4.8, -1), (x_out * 5.4, 11)], c["main"], 1.2))
    return Picture((-7, -5, 14, 32), e)


def shin(c, side):
    e = [blob(_limb(0, SHIN, 6.6, 5), SKIN, SKIN_LINE, LW)]
    top = {"knee": 1.5, "calf": 9, "ankle": 15.5}.get(c.get("socks"))
    if top is not None:
        col = c.get("sock_colour", WHITE)
        e.append(blob([(-3.2, top), (-2.6, SHIN, "c"), (2.6, SHIN, "c"), (3.2, top)], col, darker(col, 0.82), 0.8))
        if c.get("sock_trim"):
            e.append(rect(-3.2, top, 6.4, 1.6, c["sock_trim"], None, 0, 0.8))
    return Picture((-5, -4, 10, 28), e)


def shoe(c, side):
    col, trim = c["shoe"], c.get("shoe_trim", c["deep"])
    line = darker(col, 0.7)
    kind = c["shoes"]
    pts = [(-3.2, -1.5), (-5.8, 2), (-5.4, 5.2, "c"), (3.6, 5.2, "c"), (3.6, 1), (3, -1.5)]
    e = []
    if kind == "boot":
        e.append(blob([(-3.4, -5), (-3.4, 1), (-6, 2.6), (-5.6, 5.2, "c"), (3.6, 5.2, "c"), (3.6, -5)], col, line, LW))
        e.append(heart(1, -1, 1.4, trim))
    elif kind == "geta":
        e.append(rect(-5.8, 3.4, 9.6, 2.2, "#E8C89A", "#B89464", 0.6, 0.8))
        e.append(stroke([(-2.5, 3.2), (-0.6, -0.5), (1.5, 3.2)], trim, 1.2))
        e.append(blob([(-2.8, -1), (-3.2, 3.4, "c"), (2.6, 3.4, "c"), (2.4, -1)], SKIN, SKIN_LINE, 0.7))
    else:
        e.append(blob(pts, col, line, LW))
        if kind == "sneaker":
            e.append(rect(-5.6, 3.6, 9.2, 1.6, WHITE, line, 0.5, 0.8))
            e.append(stroke([(-2.5, 0.5), (1.5, 0.5)], c.get("laces_" + side, WHITE), 0.7))
        elif kind == "maryjane":
            e.append(stroke([(-3, 0.2), (3, 0.2)], trim, 0.9))
        elif kind == "loafer":
            e.append(stroke([(-3.8, 1.4), (1.8, 1.4)], trim, 0.8))
        elif kind == "heel":
            e.append(star(-1, 1.8, 1.5, trim))
    if side == "r":
        e = [f'<g transform="scale(-1,1)">{"".join(e)}</g>']
    return Picture((-7, -6, 14, 12.5), e)


SKIRT = {
    # bottom kind: half width at the hem, length, hem wave
    "flare": (16, 17), "pleated": (14.5, 17), "aline": (14.5, 16), "culottes": (9.5, 5),
    "long": (17, 33), "yukata": (12, 41), "gown": (21, 43), "cheer": (15, 14),
}


def _skirt_outline(kind, grow=0):
    hw, ln = SKIRT[kind]
    hw += grow
    pts = [(-8 - grow * 0.3, -3), (-hw, ln, "c")]
    waves = 5
    for i in range(1, waves):
        x = -hw + 2 * hw * i / waves
        pts.append((x, ln + (1.2 if i % 2 else 0)))
    pts += [(hw, ln, "c"), (8 + grow * 0.3, -3)]
    return pts


def skirt_front(c):
    kind = c["bottom"]
    col = c.get("bottom_colour", c["main"])
    line = darker(col)
    hw, ln = SKIRT[kind]
    e = []
    if kind == "flare":
        e.append(blob([(-9, 8), (-17.5, 20, "c"), (17.5, 20, "c"), (9, 8)],
                      c.get("frill", WHITE), darker(c.get("frill", WHITE), 0.8), LW))
    e.append(blob(_skirt_outline(kind), col, line, LW))
    if kind in ("pleated", "cheer"):
        for x in (-8, -3, 3, 8):
            e.append(stroke([(x * 0.55, 0), (x, ln - 0.5)], line, 0.6))
    if kind in ("aline", "long", "gown", "flare"):
        e.append(stroke([(-hw + 1, ln - 1.6), (hw - 1, ln - 1.6)], c.get("trim", WHITE), 0.9))
    if kind == "culottes":
        e.append(stroke([(0, 1), (0, ln)], line, 0.7))
    if kind == "yukata":
        e.append(stroke([(4, -2), (6, ln - 1)], darker(col, 0.85), 0.8))
    if c.get("print") == "stripes":
        for y in range(3, int(ln), 5):
            f = y / ln
            w = 8 + (hw - 8) * f
            e.append(rect(-w, y, 2 * w, 1.6, c["print_colour"]))
    spots = {"long": [(-9, 10), (5, 16), (-3, 25), (10, 27)], "gown": [(-10, 12), (6, 18), (-4, 30), (13, 34), (-15, 36)],
             "yukata": [(-6, 8), (5, 16), (-4, 27), (7, 34)]}.get(kind, [(-8, 9), (0, 5), (8, 11)])
    e += _scatter(c, spots, 1.8)
    return Picture((-24, -5, 48, 51), e)


def skirt_back(c):
    kind = c["bottom"]
    col = darker(c.get("bottom_colour", c["main"]), 0.86)
    return Picture((-24, -5, 48, 51), [blob(_skirt_outline(kind, 0.8), col, darker(col), LW)])


def accessory(c):
    kind = c.get("accessory")
    col = c.get("acc_colour", c["deep"])
    line = darker(col)
    e = []
    if kind == "bow":
        e.append(blob([(0, -23), (-5.5, -26.5), (-6, -21.5)], col, line, 0.8))
        e.append(blob([(0, -23), (5.5, -26.5), (6, -21.5)], col, line, 0.8))
        e.append(ellipse(0, -23, 1.6, 1.5, col, line, 0.7))
        e.append(blob([(-1, -22), (-2.8, -17.5), (-0.6, -18.5)], col, line, 0.6))
        e.append(blob([(1, -22), (2.8, -17.5), (0.6, -18.5)], col, line, 0.6))
    elif kind == "pendant":
        e.append(stroke([(-3, -28), (0, -23.5), (3, -28)], "#D8DCE6", 0.6))
        e.append(ellipse(0, -22.5, 1.5, 1.9, "#A8E6E0", "#6FB8B0", 0.5))
    elif kind == "tie":
        e.append(blob([(0, -22), (-3, -24.5), (-3, -20.5)], col, line, 0.6))
        e.append(blob([(0, -22), (3, -24.5), (3, -20.5)], col, line, 0.6))
        e.append(path("M-0.6,-22 L-1.6,-16 L0,-15 L1.6,-16 L0.6,-22 Z", col))
    elif kind == "dogtag":
        e.append(stroke([(-3.2, -28), (0, -21.5), (3.2, -28)], "#C8CCD6", 0.5))
        e.append(rect(-1.5, -21.8, 3, 3.8, "#E4E8EE", "#9AA0AC", 0.5, 0.8))
    elif kind == "patch":
        e.append(ellipse(-4.2, -17, 2.4, 2.4, "#FFF6A8", "#E8B53A", 0.6))
        e.append(stroke([(-6, -17), (-2.4, -17)], "#E8B53A", 0.4))
        e.append(stroke([(-4.2, -19), (-4.2, -15)], "#E8B53A", 0.4))
    elif kind == "brooch":
        e.append(ellipse(0, -25.5, 1.8, 1.5, col, line, 0.6))
        e.append(ellipse(-0.5, -26, 0.5, 0.4, WHITE))
    elif kind == "obi":
        e.append(rect(-8, -8, 16, 6, col, line, 0.8, 1))
        e.append(blob([(3, -5), (8, -9), (9, -2)], c.get("obi_knot", c["light"]), line, 0.6))
        e.append(stroke([(-8, -5), (8, -5)], c.get("obi_cord", WHITE), 0.7))
    elif kind == "sash":
        for i, colour in enumerate(("#FF8FB8", "#7EC8F0", "#7FDCB4", "#FFD866", "#B9A0F0")):
            o = i * 1.5
            e.append(path(f"M{8.5 - o},-26 L{9.7 - o},-26 L{-6.3 - o},-1 L{-7.5 - o},-1 Z", colour))
    elif kind == "star":
        e.append(star(0, -20, 3.2, col, line, 0.5))
    elif kind == "pompom":
        e.append(heart(0, -19, 2.4, col))
    return Picture((-11, -32, 22, 37), e)


# Shared pieces: the same files for every costume.

def hand():
    return Picture((-4.5, -2, 9, 9), [ellipse(0, 3, 3.1, 3.2, SKIN, SKIN_LINE, LW),
                                      stroke([(-1.5, 4.5), (1.2, 4.8)], SKIN_SHADE, 0.6)])


def mic():
    return Picture((-4, -15, 8, 19), [rect(-1.2, -9, 2.4, 11, "#8C8FA0", "#5E6070", 0.6, 1),
                                      ellipse(0, -11, 3, 3.2, "#D8DCE6", "#8C8FA0", 0.7),
                                      stroke([(-2.2, -11.5), (2.2, -11.5)], "#8C8FA0", 0.4),
                                      rect(-1.3, -6, 2.6, 1.2, "#FF8FB8")])


def stick():
    return Picture((-2, -19, 4, 22), [stroke([(0, 1), (0, -17)], "#C89A64", 1.5),
                                      ellipse(0, -17, 0.9, 1.1, "#E8C89A")])


def guitar(kind):
    body, deep = {"acoustic": ("#E8B878", "#B9844A"), "electric": ("#7EC8F0", "#4E9FD0"),
                  "bass": ("#7FDCB4", "#4DB88C")}[kind]
    neck_end = (-26, -16) if kind != "bass" else (-30, -19)
    e = [path(f"M2,0 L{neck_end[0]},{neck_end[1]} L{neck_end[0] + 1.2},{neck_end[1] + 2} L3,2.4 Z", "#9A6A44", "#6E4A2E", 0.6)]
    e.append(rect(neck_end[0] - 3, neck_end[1] - 1.5, 4.5, 3.2, "#6E4A2E", None, 0, 1))
    if kind == "acoustic":
        e.append(blob([(-2, -3), (4, -5), (9, -2), (11, 5), (6, 10), (-1, 8), (-4, 3)], body, deep, LW))
        e.append(ellipse(3, 2, 2.2, 2.2, "#6E4A2E"))
    else:
        e.append(blob([(-3, -2), (2, -6), (5, -3), (10, -5), (11, 3), (5, 9), (-2, 7)], body, deep, LW))
        e.append(blob([(0, 0), (4, -2), (6, 3), (2, 5)], WHITE, darker(WHITE, 0.85), 0.5))
    e.append(rect(4.5, 2.5, 3.5, 1.4, "#5E4A3E"))
    for k in range(3 if kind == "bass" else 4):
        y = -0.6 + k * 0.6
        e.append(stroke([(6, 3.2 + y * 0.5), (neck_end[0], neck_end[1] + 1 + y)], "#F4F0E8", 0.25))
    k = 1.3  # a chibi holds a big guitar
    return Picture((-33 * k, -23 * k, 47 * k, 36 * k), [f'<g transform="scale({k})">{"".join(e)}</g>'])


def keyboard():
    e = [stroke([(-16, 6), (-12, 44)], "#6E5A7E", 1.6), stroke([(16, 6), (12, 44)], "#6E5A7E", 1.6),
         stroke([(-16, 44), (-8, 44)], "#6E5A7E", 1.4), stroke([(8, 44), (16, 44)], "#6E5A7E", 1.4),
         rect(-23, -3, 46, 10, "#8D72D6", "#5C4196", LW, 2), rect(-21, 1, 42, 5, WHITE, "#B8A8D8", 0.5, 0.5)]
    for i in range(14):
        x = -21 + i * 3
        e.append(stroke([(x, 1.2), (x, 5.8)], "#B8A8D8", 0.3))
        if i % 7 not in (2, 6):
            e.append(rect(x + 2, 1, 1.6, 2.8, "#5C4196"))
    e.append(ellipse(-17, -0.3, 1, 1, "#FFD866"))
    e.append(ellipse(-14, -0.3, 1, 1, "#7FDCB4"))
    return Picture((-25, -5, 50, 51), e)


def drums():
    e = [stroke([(17, -8), (16, 46)], "#9AA0AC", 1), ellipse(17, -9, 8, 1.8, "#F2C94C", "#C9A03A", 0.6),
         stroke([(-18, 2), (-17, 46)], "#9AA0AC", 1), ellipse(-18, 1, 7, 1.5, "#F2C94C", "#C9A03A", 0.6),
         ellipse(0, 26, 17, 17, "#FF8FB8", "#E0648F", LW), ellipse(0, 26, 13.5, 13.5, "#FFF6EA", "#E8DCCB", 0.6),
         ellipse(-12, 9, 7, 3, "#FFF6EA", "#E0648F", LW), rect(-19, 9, 14, 5, "#FF8FB8", "#E0648F", 0.8, 1),
         ellipse(10, 8, 6, 2.6, "#FFF6EA", "#E0648F", LW), rect(4, 8, 12, 5, "#FF8FB8", "#E0648F", 0.8, 1)]
    for x in range(-4, 5, 2):
        e.append(ellipse(x * 1.8, 26, 0.9, 0.9, ("#FF8FB8", "#7EC8F0", "#7FDCB4", "#FFD866", "#B9A0F0")[x // 2 + 2]))
    return Picture((-27, -13, 54, 61), e)


COSTUME_PIECES = ["torso", "arm_l", "arm_r", "forearm_l", "forearm_r", "thigh_l", "thigh_r",
                  "shin_l", "shin_r", "shoe_l", "shoe_r", "skirt_front", "skirt_back", "accessory"]
SHARED_PIECES = ["hand", "mic", "stick", "guitar_a", "guitar_e", "bass", "keyboard", "drums"]


def costume_pictures(c):
    """Picture of every costume piece, by piece name."""
    return {"torso": torso(c), "arm_l": upper_arm(c, "l"), "arm_r": upper_arm(c, "r"),
            "forearm_l": forearm(c, "l"), "forearm_r": forearm(c, "r"),
            "thigh_l": thigh(c, "l"), "thigh_r": thigh(c, "r"), "shin_l": shin(c, "l"), "shin_r": shin(c, "r"),
            "shoe_l": shoe(c, "l"), "shoe_r": shoe(c, "r"),
            "skirt_front": skirt_front(c), "skirt_back": skirt_back(c), "accessory": accessory(c)}


def shared_pictures():
    return {"hand": hand(), "mic": mic(), "stick": stick(), "guitar_a": guitar("acoustic"),
            "guitar_e": guitar("electric"), "bass": guitar("bass"), "keyboard": keyboard(), "drums": drums()}
