"""What stands around each stage: one function a place, drawn in the
backdrop's points (360 x 568, the stage's back edge at y = 224).

Each returns a dict with "behind" (drawn between the sky and the stage),
optionally "in_front" (drawn over the stage floor) and
"gradients" (extra definitions it fills with). Scattered things (clouds,
stars, stalks) sit at hand-picked places, listed here.
"""
from shapes import (GLOW, IDOL_COLOURS, PLUM, WARM_LIGHT, WHITE, bunting, cloud, el, group,
                    gradient, lantern_string, star)

PINK, BLUE, MINT, LEMON, LAVENDER = IDOL_COLOURS


def riverside():
    tree = [el("rect", x=-4, y=-10, width=8, height=40, fill="#B58A63"),
            el("circle", cx=0, cy=-28, r=26, fill="#7FDCB4"),
            el("circle", cx=-12, cy=-20, r=16, fill="#6FCFA4"),
            el("circle", cx=14, cy=-36, r=14, fill="#9FE8C8")]
    return {
        "behind": [cloud(x, y, s) for x, y, s in [(63, 181, 1.16), (102, 160, 0.97), (229, 177, 0.76),
                                                 (29, 180, 0.96)]]
        + [el("path", d="M0,194 Q90,164 180,189 T360,184 L360,244 L0,244 Z", fill="#9FE0B8"),
           el("path", d="M0,219 Q120,206 240,224 T360,218 L360,239 L0,239 Z", fill=BLUE, opacity=0.9),
           el("path", d="M0,224 Q120,212 240,228 T360,224", stroke=WHITE, stroke_width=2, fill="none",
              opacity=0.7)]
        + [group(tree, transform=f"translate({x},194)") for x in (40, 320)],
        "in_front": bunting(104, 32, 13),
    }


# Roof heights of the office towers behind the rooftop, left to right.
TOWER_TOPS = [117.08, 117.65, 180.04, 178.06, 125.52, 132.48, 137.12, 162.43, 141.58, 141.52]


def office_rooftop():
    behind = [cloud(x, y, s, "#FFF6EE") for x, y, s in [(326, 167, 0.73), (47, 162, 1.14), (234, 135, 1.06)]]
    for i, top in enumerate(TOWER_TOPS):
        x = -6 + 38 * i
        behind.append(el("rect", x=x, y=top, width=34, height=224 - top, fill="#C9B3E6", opacity=0.8))
        # Two columns of lit windows from 8 points under the roof down to the rooftop.
        for wy in range(int(top) + 8, 224 - 6 + 1, 14):
            behind += [el("rect", x=x + 6, y=wy, width=6, height=6, fill=WARM_LIGHT, opacity=0.7),
                       el("rect", x=x + 20, y=wy, width=6, height=6, fill=WARM_LIGHT, opacity=0.5)]
    behind.append(group([el("rect", x=-22, y=-30, width=44, height=34, rx=6, fill=BLUE),
                         el("rect", x=-22, y=-30, width=44, height=8, rx=4, fill="#CDEBFA"),
                         el("rect", x=-18, y=4, width=4, height=26, fill="#8B7A9E"),
                         el("rect", x=14, y=4, width=4, height=26, fill="#8B7A9E")],
                        transform="translate(300,189)"))  # the water tank
    behind += [el("rect", x=x, y=206, width=3, height=24, fill=WHITE, opacity=0.85) for x in range(0, 361, 18)]
    behind.append(el("rect", x=0, y=204, width=360, height=4, fill=WHITE, opacity=0.9))
    return {"behind": behind}


def park_bandstand():
    tree = [el("rect", x=-5, y=-10, width=10, height=40, fill="#A77D5A"),
            el("circle", cx=0, cy=-36, r=30, fill="#7FDCB4"),
            el("circle", cx=-16, cy=-24, r=18, fill="#5FC79C"),
            el("circle", cx=14, cy=-48, r=18, fill="#A6EACB")]
    # The roof's frill: six scallops across its 220-point eave.
    frill = " ".join(f"Q{round(-110 + 220 * (k + 0.5) / 6)},-108 {round(-110 + 220 * (k + 1) / 6)},-120"
                     for k in range(6))
    frill = f"M-110,-120 {frill} Z"
    bandstand = [el("path", d="M-110,-120 L0,-160 L110,-120 Z", fill=PINK), el("path", d=frill, fill=WHITE)]
    bandstand += [el("rect", x=x, y=-120, width=8, height=120, fill=WHITE) for x in (-104, -38, 30, 96)]
    bandstand.append(el("circle", cx=0, cy=-164, r=6, fill=LEMON))
    return {
        "behind": [cloud(x, y, s) for x, y, s in [(96, 142, 0.92), (213, 145, 0.74), (24, 153, 0.86)]]
        + [group(tree, transform=f"translate({x},209) scale({s})")
           for x, s in [(30, 1.2), (95, 0.9), (265, 1), (335, 1.3)]]
        + [group(bandstand, transform="translate(180,224)")],
    }


def station_square():
    station = [el("rect", x=-150, y=-110, width=300, height=110, fill="#F6E3D0"),
               el("path", d="M-160,-110 L0,-150 L160,-110 Z", fill="#E0648F")]
    for x in range(-130, 131, 52):  # arched windows
        station.append(el("path", d=f"M{x},0 L{x},-60 Q{x + 18},-80 {x + 36},-60 L{x + 36},0 Z", fill="#CDEBFA",
                          stroke=WHITE, stroke_width=3))
    station += [el("circle", cx=0, cy=-128, r=16, fill=WHITE, stroke=LAVENDER, stroke_width=3),
                el("path", d="M0,-128 L0,-138 M0,-128 L7,-124", stroke=PLUM, stroke_width=2)]
    behind = [cloud(x, y, s) for x, y, s in [(96, 114, 0.94), (70, 113, 0.94), (314, 142, 1.16)]]
    behind.append(group(station, transform="translate(180,224)"))
    for x in (20, 336):  # street lamps
        behind += [el("rect", x=x, y=164, width=4, height=60, fill="#7A6A80"),
                   el("circle", cx=x + 2, cy=160, r=8, fill=WARM_LIGHT)]
    return {"behind": behind}


# Bamboo stalks behind the tea garden: left edge and top.
BAMBOO = [
    (224, 82), (286, 68), (266, 69), (10, 101), (340, 89), (324, 126), (169, 117), (196, 94), (5, 119),
    (101, 70), (276, 123), (287, 124), (222, 125), (1, 73), (75, 119), (354, 73)
]
# Five petals a flower, one every 72 degrees, 9 points out.
PETALS = [(9.0, 0.0), (2.8, 8.6), (-7.3, 5.3), (-7.3, -5.3), (2.8, -8.6)]


def tea_garden():
    flower = [el("circle", cx=x, cy=y, r=7, fill="#FFB3CF") for x, y in PETALS] + [el("circle", r=4, fill=LEMON)]
    house = [el("path", d="M-120,-92 Q0,-130 120,-92 L100,-80 L-100,-80 Z", fill="#8D72D6"),
             el("rect", x=-96, y=-80, width=192, height=80, fill="#FFF6EA")]
    house += [el("rect", x=x, y=-64, width=36, height=48, fill="#FFE3EE", stroke="#C9A27E", stroke_width=2)
              for x in (-82, -40, 4, 46)]
    return {
        "behind": [el("rect", x=x, y=y, width=7, height=200, fill="#9FD9A0", opacity=0.8) for x, y in BAMBOO]
        + [group(flower, transform=f"translate({x},{y})") for x, y in [(40, 180), (320, 170), (80, 150), (290, 140)]]
        + [group(house, transform="translate(180,224)")]
        + lantern_string(104, 32, 7),
    }


def shopping_street():
    behind = [cloud(274, 135, 0.99), cloud(104, 110, 1.1)]
    awnings = [PINK, BLUE, LEMON, MINT, LAVENDER, "#FFB38A"]
    for i, (top, colour) in enumerate(zip([104, 124, 94, 114, 99, 119], awnings)):
        x = 60 * i
        behind += [el("rect", x=x, y=top, width=60, height=224 - top, fill="#FFF6EA", stroke="#EAD6C4", stroke_width=2),
                   el("rect", x=x + 12, y=top + 14, width=36, height=24, fill="#CDEBFA")]
        behind += [el("rect", x=x + 10 * j, y=174, width=10, height=16, fill=colour if j % 2 == 0 else WHITE)
                   for j in range(6)]
        scallops = " ".join(f"Q{x + 10 * j + 5},198 {x + 10 * j + 10},190" for j in range(6))
        behind.append(el("path", d=f"M{x},190 {scallops}", fill=colour))
    return {"behind": behind + bunting(124, 36, 15)}


def beach():
    behind = [cloud(x, y, s) for x, y, s in [(124, 116, 1.09), (43, 131, 0.92), (39, 130, 0.72)]]
    behind += [el("circle", cx=290, cy=150, r=28, fill="#FFE59A"),
               el("circle", cx=290, cy=150, r=40, fill="#FFE59A", opacity=0.3),
               el("rect", x=0, y=184, width=360, height=60, fill="url(#sea)")]
    behind += [el("path", d=f"M{x},199 q16,-5 32,0", stroke=WHITE, stroke_width=2, fill="none", opacity=0.8)
               for x in range(0, 360, 64)]
    behind.append(el("path", d="M0,224 Q180,212 360,224 L360,244 L0,244 Z", fill="#FFE9C2"))
    return {"gradients": [gradient("sea", [(0, "#6FC6EC"), (1, "#A9E4F5")])], "behind": behind}


# The hall's painted stars: x, y, scale.
HALL_STARS = [
    (87, 216, 0.36), (250, 119, 0.42), (350, 133, 0.62), (166, 160, 0.55), (75, 201, 0.34), (90, 112, 0.43),
    (149, 209, 0.49), (49, 138, 0.8), (31, 178, 0.49), (235, 147, 0.65), (179, 181, 0.75), (208, 126, 0.33),
    (332, 164, 0.4), (332, 174, 0.66), (310, 141, 0.48), (309, 125, 0.68), (43, 186, 0.65), (333, 203, 0.55)
]


def concert_hall():
    fold = gradient("fold", [(0, "#E0568A"), (1, "#FF9CC2")], x1=0, y1=0, x2=18, y2=0,
                             gradientUnits="userSpaceOnUse", spreadMethod="reflect")
    valance = " ".join(f"Q{x - 30},140 {x - 60},126" for x in range(360, 0, -60))
    chandelier = [el("path", d="M0,-40 L0,-8", stroke="#FFE59A", stroke_width=1.5)]
    chandelier += [el("circle", cx=x, cy=abs(x) // 3, r=3, fill=GLOW) for x in range(-18, 19, 6)]
    chandelier.append(el("circle", r=16, fill=GLOW, opacity=0.25))
    return {
        "gradients": [fold],
        "behind": [star(x, y, s, WARM_LIGHT, 0.7) for x, y, s in HALL_STARS]
        + [el("path", d="M0,100 L0,234 Q40,224 70,234 Q50,240 60,100 Z", fill="url(#fold)"),
           el("path", d="M360,100 L360,234 Q320,224 290,234 Q310,240 300,100 Z", fill="url(#fold)"),
           el("path", d=f"M0,100 L360,100 L360,126 {valance} Z", fill="url(#fold)"),
           el("rect", y=96, width=360, height=8, fill=LEMON)]
        + [group(chandelier, transform=f"translate({x},150)") for x in (110, 250)],
    }


# The evening sky's first stars over the festival tower: x, y, scale.
TOWER_STARS = [
    (167, 132, 0.37), (305, 110, 0.55), (315, 115, 0.58), (220, 112, 0.49), (249, 137, 0.66), (63, 124, 0.36),
    (182, 165, 0.6), (273, 133, 0.67), (45, 127, 0.64), (257, 135, 0.34), (101, 123, 0.44), (285, 122, 0.74),
    (309, 113, 0.49), (177, 111, 0.51)
]


def festival_tower():
    tower = [el("path", d="M-34,0 L-10,-190 L10,-190 L34,0 Z", fill="#8D72D6"),
             el("path", d="M-26,-40 L26,-40 M-21,-80 L21,-80 M-16,-120 L16,-120 M-12,-160 L12,-160",
                stroke="#E3D9FA", stroke_width=3),
             el("path", d="M-16,-190 L0,-214 L16,-190 Z", fill=PINK),
             el("circle", cy=-220, r=5, fill=LEMON)]
    return {
        "behind": [star(x, y, s, WHITE, 0.8) for x, y, s in TOWER_STARS]
        + [group(tower, transform="translate(180,224)")]
        + [el("path", d=f"M{x},224 q15,-30 30,0", fill="#E9A5C8", opacity=0.6) for x in range(0, 361, 30)],
    }


# The night sky over the festival's main stage: x, y, scale.
NIGHT_STARS = [
    (204, 154, 0.59), (80, 199, 0.71), (232, 123, 0.56), (121, 134, 0.78), (349, 110, 0.73), (215, 149, 0.44),
    (239, 158, 0.64), (235, 120, 0.68), (344, 216, 0.61), (25, 105, 0.37), (330, 140, 0.48), (315, 141, 0.57),
    (158, 112, 0.59), (297, 123, 0.41), (150, 109, 0.55), (288, 181, 0.57), (301, 122, 0.58), (137, 174, 0.36),
    (274, 116, 0.38), (285, 214, 0.52), (151, 133, 0.44), (220, 126, 0.36), (165, 124, 0.62), (289, 194, 0.54),
    (128, 155, 0.3), (252, 143, 0.46)
]


def festival_main_stage():
    behind = [star(x, y, s, WHITE, 0.8) for x, y, s in NIGHT_STARS]
    behind += [el("circle", cx=60, cy=140, r=14, fill=GLOW),  # the moon
               el("rect", x=24, y=74, width=12, height=150, fill="#4B4680"),
               el("rect", x=324, y=74, width=12, height=150, fill="#4B4680"),
               el("rect", x=24, y=68, width=312, height=16, fill="#4B4680")]
    for x in range(40, 329, 24):  # the lighting rig's lamps
        behind += [el("circle", cx=x, cy=84, r=4, fill=WARM_LIGHT),
                   el("circle", cx=x, cy=84, r=9, fill=WARM_LIGHT, opacity=0.25)]
    return {"behind": behind}


def lesson_studio():
    behind = []
    for x in range(10, 269, 86):
        behind += [el("rect", x=x, y=120, width=80, height=94, fill="url(#mir)", stroke=WHITE, stroke_width=4),
                   el("path", d=f"M{x + 14},134 L{x + 40},170", stroke=WHITE, stroke_width=5, opacity=0.6)]
    behind.append(el("rect", x=0, y=180, width=360, height=5, rx=2.5, fill="#D8B08A"))  # the barre
    behind += [el("rect", x=x, y=180, width=4, height=44, fill="#C99A72") for x in (38, 178, 318)]
    # Floorboards: lines fanning out from the back edge to the front.
    planks = [el("path", d=f"M{30 + 40 * i},224 L{8 + 49 * i},352", stroke="#C99A72", stroke_width=1, opacity=0.5)
              for i in range(8)]
    return {"gradients": [gradient("mir", [(0, "#DFF3FC"), (1, "#BFE3F5")], x1=0, y1=0, x2=1, y2=1)],
            "behind": behind, "in_front": planks}


def street_plaza():
    behind = [el("rect", x=0, y=110, width=360, height=114, fill="#E8A08A")]
    for row in range(9):  # bricks, every other row shifted by half a brick
        first, count = (1, 9) if row % 2 == 0 else (-19, 10)
        behind += [el("rect", x=first + 40 * k, y=111 + 14 * row, width=38, height=12, fill="#F2B49E")
                   for k in range(count)]
    behind.append(group([el("text", "♪ ♥ ★", x=0, y=0, font_family="IPAPGothic", font_weight="bold", font_size=38,
                            text_anchor="middle", fill=MINT, stroke=WHITE, stroke_width=5, paint_order="stroke")],
                        transform="translate(180,144) rotate(-6)"))
    for x in (30, 330):  # lamps
        behind += [el("rect", x=x - 2, y=104, width=4, height=120, fill="#5E4470"),
                   el("path", d=f"M{x - 10},104 L{x + 10},104 L{x + 6},90 L{x - 6},90 Z", fill="#5E4470"),
                   el("circle", cx=x, cy=110, r=9, fill=WARM_LIGHT, opacity=0.6)]
    return {"behind": behind}


# Overlays: drawn in front of the idols, swaying a little.

FROND = "M0,0 Q40,-18 86,6 Q40,-4 0,0 Z"


def palm_fronds():
    left = [el("path", transform=f"translate(0,150) rotate({a})", d=FROND) for a in (10, 30, 52, 75)]
    right = [el("path", transform=f"translate(360,156) scale(-1,1) rotate({a})", d=FROND) for a in (8, 28, 50, 72)]
    return [group(left + right, fill="#6FCFA4")]


def tower_lanterns():
    return lantern_string(132, 40, 9)


def festival_lanterns():
    return lantern_string(146, 32, 11) + bunting(122, 20, 17)
