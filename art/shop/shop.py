#!/usr/bin/env python3
"""Draws the shops' pictures from the idols' portraits (art/chara), one group
"shop" in the generators' command line (art/common/generator.py):

  thumbnail/wallpaper/<file>         the wallpaper list's thumbnail
  scroll_wallpaper_thumb_<file>      the paid list's framed thumbnail
  thumbnail/icon/<file>              the icon list's thumbnail
  download/sns/sns_<file>            the icon the player saves
  scroll_coin_thumb_<n>              a coin pack

Wallpapers are <idol>_1 (a sunny day, the first look) and <idol>_2 (a starlit
stage, the second look), 100_1 and 100_2 for the group; icons are
<idol>_<look> and 100.

Usage: shop.py list shop | shop.py shop SVG_DIR HD_DIR
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "chara"))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import chara  # noqa: E402
from idols import CREAM, IDOLS, LINE, WHITE  # noqa: E402
from svgpath import num  # noqa: E402
import generator  # noqa: E402

GROUP = 100
# Wallpapers are drawn on a 180 × 320 phone screen and shown smaller.
WP_W, WP_H = 180, 320
WP_THUMB = (54, 96)
PAID_THUMB = (66, 104)
ICON_THUMB = 64
SNS_SIZE = 200
COIN_THUMB = 56
NIGHT_TOP, NIGHT_BOTTOM = "#3B3566", "#6C5A9C"

# Each idol's little motif, scattered over her wallpapers and icons.
MOTIF = {1: "heart", 2: "note", 3: "leaf", 4: "star", 5: "flower"}


def wallpapers():
    return [f"{i['no']}_{look}" for i in IDOLS for look in (1, 2)] + [f"{GROUP}_1", f"{GROUP}_2"]


def icons():
    return [f"{i['no']}_{look}" for i in IDOLS for look in (1, 2)] + [str(GROUP)]


COIN_PACKS = [1, 2, 3, 4, 5]


# --- small shapes --------------------------------------------------------------


def motif(kind, x, y, r, fill, opacity=1.0, turn=0):
    """One motif centred at (x, y), r its rough radius."""
    t = f'transform="translate({num(x)},{num(y)}) rotate({num(turn)}) scale({num(r / 10)})"'
    o = f' opacity="{num(opacity)}"' if opacity < 1 else ""
    if kind == "heart":
        d = "M0,8 C-12,0 -10,-9 -4.5,-9 C-2,-9 0,-7 0,-5 C0,-7 2,-9 4.5,-9 C10,-9 12,0 0,8 Z"
    elif kind == "note":
        return (f'<g {t}{o} fill="{fill}"><ellipse cx="-3" cy="6" rx="4.6" ry="3.4" transform="rotate(-20 -3 6)"/>'
                f'<rect x="0.6" y="-10" width="2" height="16"/><path d="M2.6,-10 Q9,-8 8,-1 Q6,-5 2.6,-5 Z"/></g>')
    elif kind == "leaf":
        d = "M0,-10 C8,-6 8,5 0,10 C-8,5 -8,-6 0,-10 Z"
        return (f'<g {t}{o}><path d="{d}" fill="{fill}"/>'
                f'<path d="M0,-7 L0,8" stroke="{WHITE}" stroke-width="1.2" opacity="0.7"/></g>')
    elif kind == "star":
        pts = []
        for k in range(10):
            a = math.pi / 2 + k * math.pi / 5
            rr = 10 if k % 2 == 0 else 4.4
            pts.append(f"{num(math.cos(a) * rr)},{num(-math.sin(a) * rr)}")
        d = "M" + " L".join(pts) + " Z"
    else:  # flower
        petals = "".join(
            f'<ellipse cx="0" cy="-5.5" rx="3.6" ry="5" transform="rotate({k * 72})"/>' for k in range(5))
        return f'<g {t}{o} fill="{fill}">{petals}<circle r="3" fill="{WHITE}"/></g>'
    return f'<path d="{d}" fill="{fill}" {t}{o}/>'


def sparkle(x, y, r, fill=WHITE, opacity=1.0):
    d = (f"M{num(x)},{num(y - r)} Q{num(x + r * 0.18)},{num(y - r * 0.18)} {num(x + r)},{num(y)} "
         f"Q{num(x + r * 0.18)},{num(y + r * 0.18)} {num(x)},{num(y + r)} "
         f"Q{num(x - r * 0.18)},{num(y + r * 0.18)} {num(x - r)},{num(y)} "
         f"Q{num(x - r * 0.18)},{num(y - r * 0.18)} {num(x)},{num(y - r)} Z")
    return f'<path d="{d}" fill="{fill}" opacity="{num(opacity)}"/>'


def scatter(kind, fill, count, w, h, seed, rmin, rmax, opacity, avoid=None):
    """Motifs spread over a w × h area, never twice on one spot."""
    rnd = random.Random(seed)
    out, spots = [], []
    tries = 0
    while len(spots) < count and tries < 2000:
        tries += 1
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(rmin, rmax)
        if avoid and avoid(x, y):
            continue
        if any(math.hypot(x - a, y - b) < (r + c) * 1.3 for a, b, c in spots):
            continue
        spots.append((x, y, r))
        out.append(motif(kind, x, y, r, fill, opacity, rnd.uniform(-25, 25)))
    return "".join(out)


def idol_of(no):
    return IDOLS[no - 1]


def figure_body(no, look, prefix):
    c = chara.draw_idol(prefix, idol_of(no), look)
    return "".join(c.defs), "\n".join(c.body)


def svg(w, h, vw, vh, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
            f'viewBox="0 0 {num(vw)} {num(vh)}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# --- wallpapers ------------------------------------------------------------------


def day_backdrop(idol, pid):
    """A sunny sky in the idol's light tint, soft light and her motif."""
    no = idol["no"]
    defs = (f'<linearGradient id="{pid}sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{WHITE}"/><stop offset="0.55" stop-color="{idol["light"]}"/>'
            f'<stop offset="1" stop-color="{idol["colour"]}"/></linearGradient>'
            f'<radialGradient id="{pid}sun" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{WHITE}" stop-opacity="0.95"/>'
            f'<stop offset="1" stop-color="{WHITE}" stop-opacity="0"/></radialGradient>')
    body = [f'<rect width="{WP_W}" height="{WP_H}" fill="url(#{pid}sky)"/>',
            f'<circle cx="140" cy="58" r="70" fill="url(#{pid}sun)"/>']
    # a band of light across the sky, and a low hill to stand on
    body.append(f'<path d="M-10,120 Q90,70 190,110 L190,150 Q90,112 -10,160 Z" fill="{WHITE}" opacity="0.35"/>')
    body.append(scatter(MOTIF[no], idol["colour"], 16, WP_W, 250, no * 7, 5, 10, 0.45))
    body.append(scatter(MOTIF[no], WHITE, 8, WP_W, 240, no * 11, 4, 7, 0.8))
    body.append(f'<ellipse cx="90" cy="318" rx="130" ry="46" fill="{idol["deep"]}" opacity="0.35"/>')
    body.append(f'<ellipse cx="90" cy="326" rx="120" ry="40" fill="{WHITE}" opacity="0.55"/>')
    return defs, "".join(body)


def night_backdrop(colours, pid, seed):
    """A starlit stage: a night sky, stars, and a spotlight in the colours given."""
    main = colours[0]
    defs = (f'<linearGradient id="{pid}night" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{NIGHT_TOP}"/><stop offset="1" stop-color="{NIGHT_BOTTOM}"/></linearGradient>'
            f'<linearGradient id="{pid}beam" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{WHITE}" stop-opacity="0.75"/>'
            f'<stop offset="1" stop-color="{main}" stop-opacity="0.15"/></linearGradient>')
    rnd = random.Random(seed)
    body = [f'<rect width="{WP_W}" height="{WP_H}" fill="url(#{pid}night)"/>']
    for _ in range(60):
        x, y = rnd.uniform(0, WP_W), rnd.uniform(0, 200)
        body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rnd.uniform(0.5, 1.4))}" fill="{WHITE}" '
                    f'opacity="{num(rnd.uniform(0.4, 0.95))}"/>')
    for _ in range(6):
        body.append(sparkle(rnd.uniform(10, 170), rnd.uniform(10, 150), rnd.uniform(3, 6), WHITE, 0.9))
    body.append(f'<path d="M70,-5 L110,-5 L175,300 L5,300 Z" fill="url(#{pid}beam)"/>')
    # the stage floor, lit from above, with footlights in the colours
    body.append(f'<path d="M-10,270 Q90,250 190,270 L190,330 L-10,330 Z" fill="#2C2750"/>')
    body.append(f'<ellipse cx="90" cy="284" rx="88" ry="16" fill="{main}" opacity="0.55"/>')
    for i in range(9):
        colour = colours[i % len(colours)]
        x = 10 + i * 20
        body.append(f'<circle cx="{x}" cy="308" r="4" fill="{colour}"/><circle cx="{x}" cy="308" r="8" '
                    f'fill="{colour}" opacity="0.3"/>')
    return defs, "".join(body)


def idol_wallpaper(no, look):
    idol = idol_of(no)
    pid = f"wp{no}{look}_"
    if look == 1:
        bdefs, back = day_backdrop(idol, pid)
    else:
        bdefs, back = night_backdrop([idol["colour"], idol["light"], WHITE], pid, no * 13)
        back += scatter(MOTIF[no], idol["light"], 7, WP_W, 170, no * 17, 4, 7, 0.7)
    fdefs, figure = figure_body(no, look, f"{pid}f")
    # the idol fills most of the screen, her feet just above the bottom
    s = 0.74
    placed = f'<g transform="translate({num(90 - 110 * s)},{num(314 - 400 * s)}) scale({s})">{figure}</g>'
    return bdefs + fdefs, back + placed


def group_wallpaper(look):
    pid = f"wpg{look}_"
    colours = [i["colour"] for i in IDOLS]
    if look == 1:
        defs = (f'<linearGradient id="{pid}sky" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{WHITE}"/><stop offset="1" stop-color="{CREAM}"/></linearGradient>')
        back = [f'<rect width="{WP_W}" height="{WP_H}" fill="url(#{pid}sky)"/>']
        # the palette's five colours as a rainbow over the five
        for i, colour in enumerate(colours):
            r = 150 - i * 11
            back.append(f'<path d="M{num(90 - r)},190 A{r},{r} 0 0 1 {num(90 + r)},190" fill="none" '
                        f'stroke="{colour}" stroke-width="11" opacity="0.8"/>')
        for i, idol in enumerate(IDOLS):
            back.append(scatter(MOTIF[idol["no"]], idol["colour"], 3, WP_W, 120, 40 + i, 4, 7, 0.7))
        back.append(f'<rect y="262" width="{WP_W}" height="58" fill="{WHITE}" opacity="0.7"/>')
        for i, colour in enumerate(colours):
            back.append(f'<rect x="{i * 36}" y="300" width="36" height="20" fill="{colour}"/>')
        back = "".join(back)
    else:
        defs, back = night_backdrop(colours, pid, 97)
        # fireworks in the five colours
        for i, colour in enumerate(colours):
            cx, cy = 22 + i * 34, 50 + (i % 2) * 40
            rays = "".join(
                f'<path d="M{num(cx + math.cos(a) * 5)},{num(cy + math.sin(a) * 5)} '
                f'L{num(cx + math.cos(a) * 17)},{num(cy + math.sin(a) * 17)}" stroke="{colour}" '
                f'stroke-width="2" stroke-linecap="round"/>'
                for a in (k * math.pi / 6 for k in range(12)))
            back += f'<g opacity="0.9">{rays}<circle cx="{cx}" cy="{cy}" r="2.5" fill="{WHITE}"/></g>'
    gdefs, bodies = chara.group_parts()
    figures = []
    # the five in a row, the two ends behind: 320 × 300 shrunk to the screen
    xs = [42, 101, 160, 219, 278]
    for i in [0, 4, 1, 3, 2]:
        idol, body = bodies[i]
        s = 0.76 * idol["height"] / 165
        figures.append(f'<g transform="translate({xs[i]},{num(296 - 386 * s)}) scale({s:.3f}) '
                       f'translate(-110,0)">{body}</g>')
    s = WP_W / 320
    group = f'<g transform="translate(0,{num(318 - 300 * s)}) scale({num(s)})">{"".join(figures)}</g>'
    return defs + "".join(gdefs), back + group


def wallpaper(file):
    no, look = (int(p) for p in file.split("_"))
    return group_wallpaper(look) if no == GROUP else idol_wallpaper(no, look)


def wallpaper_thumb(file):
    defs, body = wallpaper(file)
    w, h = WP_THUMB
    sx = w / WP_W
    clip = f'<clipPath id="wpt"><rect width="{w}" height="{h}" rx="4"/></clipPath>'
    inner = (f'<g clip-path="url(#wpt)"><g transform="scale({num(sx)})">{body}</g></g>'
             f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="4" fill="none" stroke="{WHITE}" '
             f'stroke-width="1" opacity="0.8"/>')
    return svg(w, h, w, h, defs + clip, inner)


def paid_thumb(file):
    """The same wallpaper in a gilded frame with a gem at its corner."""
    defs, body = wallpaper(file)
    w, h = PAID_THUMB
    m = 6
    iw, ih = w - 2 * m, h - 2 * m
    sx = iw / WP_W
    frame = (f'<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFE9A8"/>'
             f'<stop offset="0.5" stop-color="#F2C65A"/><stop offset="1" stop-color="#FFF1C4"/></linearGradient>'
             f'<clipPath id="pt"><rect x="{m}" y="{m}" width="{num(iw)}" height="{num(ih)}" rx="3"/></clipPath>')
    inner = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="7" fill="url(#gold)" stroke="#D6A43A" '
             f'stroke-width="1.2"/>'
             f'<g clip-path="url(#pt)"><g transform="translate({m},{m}) scale({num(sx)})">{body}</g></g>'
             f'<rect x="{m}" y="{m}" width="{num(iw)}" height="{num(ih)}" rx="3" fill="none" stroke="#C8952E" '
             f'stroke-width="0.8"/>'
             f'<g transform="translate({w - 9},9)"><circle r="7.5" fill="{WHITE}" stroke="#D6A43A" stroke-width="1"/>'
             f'<path d="M-3.6,-1.6 L-1.8,-4 L1.8,-4 L3.6,-1.6 L0,4 Z" fill="#B9A0F0" stroke="#8468D6" '
             f'stroke-width="0.7"/></g>' + sparkle(8, h - 9, 4, WHITE, 0.95))
    return svg(w, h, w, h, defs + frame, inner)


# --- icons ------------------------------------------------------------------------


def idol_icon(no, look):
    """A round profile picture: head and shoulders on her colour and motif."""
    idol = idol_of(no)
    pid = f"ic{no}{look}_"
    fdefs, figure = figure_body(no, look, f"{pid}f")
    back_top, back_bottom = (idol["light"], idol["colour"]) if look == 1 else (NIGHT_TOP, idol["deep"])
    defs = (f'<clipPath id="{pid}round"><circle cx="40" cy="40" r="37"/></clipPath>'
            f'<linearGradient id="{pid}bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{back_top}"/>'
            f'<stop offset="1" stop-color="{back_bottom}"/></linearGradient>')
    pattern = scatter(MOTIF[no], WHITE, 9, 80, 80, no * 5 + look, 3, 5.5, 0.55,
                      avoid=lambda x, y: abs(x - 40) < 22 and y > 14)
    body = (f'<circle cx="40" cy="40" r="39" fill="{WHITE}"/>'
            f'<g clip-path="url(#{pid}round)"><rect width="80" height="80" fill="url(#{pid}bg)"/>{pattern}'
            f'<g transform="translate(40,47) scale(0.5) translate(-110,-86)">{figure}</g></g>'
            f'<circle cx="40" cy="40" r="37" fill="none" stroke="{idol["colour"]}" stroke-width="2.5"/>'
            f'<circle cx="40" cy="40" r="39" fill="none" stroke="{LINE}" stroke-width="0.6" opacity="0.25"/>')
    return fdefs + defs, body


def group_icon():
    defs, bodies = chara.group_parts()
    out = [f'<circle cx="40" cy="40" r="39" fill="{WHITE}"/>', '<g clip-path="url(#ground)">',
           f'<rect width="80" height="80" fill="{CREAM}"/>']
    for i, idol in enumerate(IDOLS):
        out.append(f'<rect x="{num(i * 16)}" y="58" width="16.2" height="22" fill="{idol["colour"]}"/>')
    spots = {2: (25, 30, 0.27), 4: (55, 30, 0.27), 3: (16, 52, 0.27), 1: (40, 50, 0.29), 5: (64, 52, 0.27)}
    for no in (2, 4, 3, 5, 1):
        idol, body = bodies[chara.LINEUP.index(no)]
        x, y, s = spots[no]
        out.append(f'<g transform="translate({x},{y}) scale({s}) translate(-110,-76)">{body}</g>')
    out.append("</g>")
    ring = 2 * math.pi * 37
    for i, idol in enumerate(IDOLS):
        out.append(f'<circle cx="40" cy="40" r="37" fill="none" stroke="{idol["colour"]}" stroke-width="2.5" '
                   f'stroke-dasharray="{ring / 5:.2f} {ring * 4 / 5:.2f}" stroke-dashoffset="{-i * ring / 5:.2f}" '
                   f'transform="rotate(-90 40 40)"/>')
    return "".join(defs) + '<clipPath id="ground"><circle cx="40" cy="40" r="37"/></clipPath>', "".join(out)


def icon(file, size):
    defs, body = group_icon() if file == str(GROUP) else idol_icon(*(int(p) for p in file.split("_")))
    return svg(size, size, 80, 80, defs, body)


# --- coin packs -----------------------------------------------------------------------

COIN_FACE, COIN_EDGE, COIN_RIM = "#FFD966", "#E0A520", "#FFF3C0"


def coin_stack(x, base, count, r=7.5):
    out = []
    for k in range(count):
        y = base - k * 3.2
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y + 1.6)}" rx="{r}" ry="{num(r * 0.42)}" fill="{COIN_EDGE}"/>'
                   f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{r}" ry="{num(r * 0.42)}" fill="{COIN_FACE}" '
                   f'stroke="{COIN_EDGE}" stroke-width="0.7"/>')
    top = base - (count - 1) * 3.2
    out.append(f'<ellipse cx="{num(x)}" cy="{num(top)}" rx="{num(r * 0.6)}" ry="{num(r * 0.24)}" fill="none" '
               f'stroke="{COIN_RIM}" stroke-width="0.8"/>')
    return "".join(out)


def flat_coin(x, y, r=8):
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="{r}" fill="{COIN_FACE}" stroke="{COIN_EDGE}" stroke-width="1.2"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r * 0.62)}" fill="none" stroke="{COIN_RIM}" '
            f'stroke-width="1"/>')


def pouch(x, y, s, colour, deep):
    return (f'<g transform="translate({num(x)},{num(y)}) scale({num(s)})">'
            f'<path d="M-4.5,-8 C-17,-3 -18,13 0,14 C18,13 17,-3 4.5,-8 Z" fill="{colour}" stroke="{deep}" '
            f'stroke-width="1.2"/>'
            f'<path d="M-4.5,-8 L-9,-14 Q-4,-11.5 0,-13.5 Q4,-11.5 9,-14 L4.5,-8 Z" fill="{colour}" stroke="{deep}" '
            f'stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="M-5.5,-8 Q0,-6.5 5.5,-8" fill="none" stroke="{deep}" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M-9,0 Q-9,-4 -6,-5" fill="none" stroke="{WHITE}" stroke-width="1.4" opacity="0.6" '
            f'stroke-linecap="round"/>'
            f'{flat_coin(0, 4, 5.5)}</g>')


def chest(x, y):
    return (f'<g transform="translate({num(x)},{num(y)})">'
            f'<rect x="-17" y="-4" width="34" height="18" rx="2.5" fill="#C98A58" stroke="#8E5A3C" stroke-width="1.2"/>'
            f'<path d="M-17,-4 Q-17,-14 0,-14 Q17,-14 17,-4 Z" fill="#D99A66" stroke="#8E5A3C" stroke-width="1.2"/>'
            f'<rect x="-19" y="-5" width="38" height="3.5" rx="1.5" fill="#F2C65A" stroke="#C8952E" stroke-width="0.8"/>'
            f'<rect x="-3.5" y="-2" width="7" height="8" rx="1.5" fill="#F2C65A" stroke="#C8952E" stroke-width="0.8"/>'
            f'</g>')


def gem(x, y, s):
    return (f'<g transform="translate({num(x)},{num(y)}) scale({num(s)})">'
            f'<path d="M-5,-2.5 L-2.5,-5.5 L2.5,-5.5 L5,-2.5 L0,5.5 Z" fill="#B9A0F0" stroke="#8468D6" stroke-width="0.8"/>'
            f'<path d="M-5,-2.5 L5,-2.5 M-2.5,-5.5 L0,5.5 L2.5,-5.5" fill="none" stroke="{WHITE}" stroke-width="0.6" '
            f'opacity="0.7"/></g>')


def coin_pack(n):
    """More coins from pack to pack: a stack, a pouch, a sack, a chest, a treasure heap."""
    c = COIN_THUMB / 2
    parts = [f'<circle cx="{c}" cy="{c}" r="{c - 1}" fill="#FFF6DC" stroke="#F5D98A" stroke-width="1.5"/>']
    if n == 1:
        parts += [coin_stack(22, 38, 3), coin_stack(35, 40, 2)]
    elif n == 2:
        parts += [coin_stack(16, 42, 3), pouch(32, 30, 0.95, "#FFB3CF", "#D9608F"), coin_stack(43, 44, 2)]
    elif n == 3:
        parts += [coin_stack(13, 44, 4), pouch(30, 28, 1.25, "#9FD8F5", "#4E9FD0"), coin_stack(44, 45, 3)]
    elif n == 4:
        parts += [coin_stack(13, 46, 3), chest(30, 30), flat_coin(24, 16, 5), flat_coin(34, 14, 5),
                  coin_stack(45, 46, 4)]
    else:
        heap = "M7,46 Q12,26 28,20 Q44,26 49,46 Q28,50 7,46 Z"
        parts += [f'<path d="{heap}" fill="{COIN_FACE}" stroke="{COIN_EDGE}" stroke-width="1.2"/>']
        for x, y in [(18, 39), (28, 33), (38, 39), (23, 27), (33, 27), (28, 43)]:
            parts.append(flat_coin(x, y, 5))
        parts += [gem(28, 17, 1.3), gem(13, 33, 1.0), gem(43, 33, 1.0), coin_stack(10, 48, 2, 6),
                  coin_stack(46, 48, 3, 6)]
    parts.append(sparkle(45, 12, 5, WHITE, 0.95))
    parts.append(sparkle(10, 14, 3.5, "#FFE38A", 0.9))
    return svg(COIN_THUMB, COIN_THUMB, COIN_THUMB, COIN_THUMB, "", "".join(parts))


def shop():
    """Every picture, by its path under hd/ without the extension."""
    svgs = {}
    for f in wallpapers():
        svgs[f"thumbnail/wallpaper/{f}"] = wallpaper_thumb(f)
        svgs[f"scroll_wallpaper_thumb_{f}"] = paid_thumb(f)
    for f in icons():
        svgs[f"thumbnail/icon/{f}"] = icon(f, ICON_THUMB)
        svgs[f"download/sns/sns_{f}"] = icon(f, SNS_SIZE)
    for n in COIN_PACKS:
        svgs[f"scroll_coin_thumb_{n}"] = coin_pack(n)
    return svgs, {}


if __name__ == "__main__":
    sys.exit(generator.run(sys.argv, {"shop": shop}, __doc__))
