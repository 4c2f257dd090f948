#!/usr/bin/env python3
"""Draws the home stage's backdrops and writes their animations.

Every stage is the same stage floor (boards, front edge, footlights) under its
own sky and scenery (scenery.py). One group, "stages", writes:
  index/bg_<file>.svg                   the backdrop, 360 x 568 points
  index/bg_<file>_sub.svg               the overlay in front of the idols, for some
  index/bg_light_pink.svg, _blue.svg    the two stage lights
  index/bg_firework.svg                 one burst of the festival's fireworks
  index_bg/<file>/<file>.sam            sparks in "loop"; lights and sparks in "live"
  index_bg/<file>/<file>_sub.sam        the overlay swaying (and the fireworks)

Usage: backdrops.py list stages            (the outputs, one path under hd/ a line)
       backdrops.py stages SVG_DIR HD_DIR  (SVGs under SVG_DIR, .sam files under HD_DIR)
"""
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))

import generator  # noqa: E402
import scenery  # noqa: E402
from shapes import GLOW, IDOL_COLOURS, IDOLS, WARM_LIGHT, WHITE, el, gradient  # noqa: E402

WIDTH, HEIGHT = 360, 568

# Sky, stage floor and ground gradients (top to bottom), the colour of the
# stage's sides and front, and the scenery. Evening and night stages light
# their edges warmer ("shine") and their sparks bigger.
STAGES = {
    "c_1": {"sky": [(0, "#8FD3F5"), (0.7, "#CDEBFA"), (1, "#FFF1D6")], "floor": ("#F7D9B8", "#E3B48E"),
            "ground": ("#A9E8B8", "#7FCF98"), "edge": "#C99A72", "scenery": scenery.riverside},
    "c_2": {"sky": [(0, "#FFB8C8"), (0.6, "#FFD8C2"), (1, "#FFF0D8")], "floor": ("#D8D2E6", "#B9AFCF"),
            "ground": ("#CFC6DE", "#B5AACB"), "edge": "#9E93B8", "scenery": scenery.office_rooftop},
    "c_3": {"sky": [(0, "#9ED8F7"), (1, "#E0F6EC")], "floor": ("#FFE9D2", "#EBC9A8"),
            "ground": ("#A9E8B8", "#86D49E"), "edge": "#D4AA85", "scenery": scenery.park_bandstand},
    "c_4": {"sky": [(0, "#B9D9FF"), (1, "#FFE8F0")], "floor": ("#E6DCEF", "#CDBFE0"),
            "ground": ("#E8D8CC", "#D2BCAE"), "edge": "#AE9ECB", "scenery": scenery.station_square},
    "c_5": {"sky": [(0, "#FFD3E3"), (1, "#FFF6EA")], "floor": ("#E6C9A8", "#CFA882"),
            "ground": ("#BFE6B8", "#9ED49A"), "edge": "#B58B63", "scenery": scenery.tea_garden},
    "c_6": {"sky": [(0, "#A6DCF7"), (1, "#FFF1D6")], "floor": ("#F2C2A2", "#D99E7A"),
            "ground": ("#E7D6C6", "#D3BCA8"), "edge": "#BF8260", "scenery": scenery.shopping_street},
    "c_7": {"sky": [(0, "#7FD0F5"), (0.8, "#CFF0FF"), (1, "#FFF3D6")], "floor": ("#F7E0B8", "#E9C58E"),
            "ground": ("#FFEACB", "#F5D6A6"), "edge": "#C9A36E", "scenery": scenery.beach,
            "overlay": scenery.palm_fronds},
    "c_8": {"sky": [(0, "#6E5A9E"), (0.6, "#B58BC9"), (1, "#F2B6CF")], "floor": ("#C98A6E", "#A86A55"),
            "ground": ("#7E5C8E", "#5E4470"), "edge": "#8A5144", "scenery": scenery.concert_hall,
            "shine": "#FFE3C8", "spark": 0.7},
    "c_9": {"sky": [(0, "#5D5A9E"), (0.55, "#D88FB8"), (1, "#FFCBA6")], "floor": ("#E8B9A0", "#C98F7A"),
            "ground": ("#B58BC9", "#8E6AA8"), "edge": "#A87064", "scenery": scenery.festival_tower,
            "shine": "#FFE3C8", "spark": 0.7, "overlay": scenery.tower_lanterns},
    "c_10": {"sky": [(0, "#2E2D6E"), (0.7, "#6E5A9E"), (1, "#C98FB8")], "floor": ("#9E7AB8", "#7A5A98"),
             "ground": ("#5E4478", "#3E2E5A"), "edge": "#5E4478", "scenery": scenery.festival_main_stage,
             "shine": "#FFE3F0", "spark": 0.7, "overlay": scenery.festival_lanterns, "fireworks": True},
    "c_11": {"sky": [(0, "#FFF0F5"), (1, "#FFE3EE")], "floor": ("#F2D3AE", "#DDB187"),
             "ground": ("#F5E3D2", "#E6CDB8"), "edge": "#C49468", "scenery": scenery.lesson_studio},
    "c_12": {"sky": [(0, "#FFC6A8"), (1, "#FFE9E0")], "floor": ("#C9C3D8", "#AEA6C4"),
             "ground": ("#D8CFC8", "#BFB2AA"), "edge": "#8E86A8", "scenery": scenery.street_plaza},
}
# Stages whose backdrop is still a drawing of its own, art/svg/index/bg_<file>.svg
# (rendered like any picture): only their animation comes from here.
DRAWN = {"c_13": {"spark": 0.7}, "c_14": {"spark": 0.7}}


def svg(width, height, body, defs=()):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{"".join(defs)}</defs>\n{"".join(body)}\n</svg>\n')


def stage_floor(edge, shine):
    """The boards from the back edge (y 224) to the front (352), the front
    edge with its footlights, seen a little from above."""
    return [el("rect", x=0, y=224, width=360, height=128, fill=edge),
            el("rect", x=0, y=224, width=360, height=128, fill="#000000", opacity=0.08),
            el("path", d="M30,224 L330,224 L352,352 L8,352 Z", fill="url(#fl)"),
            el("path", d="M30,224 L8,352 M330,224 L352,352", stroke=shine, stroke_width=1.5, opacity=0.45),
            el("path", d="M30,224 L330,224", stroke=shine, stroke_width=2, opacity=0.5),
            el("ellipse", cx=180, cy=274, rx=120, ry=30, fill=shine, opacity=0.18),
            el("rect", x=0, y=352, width=360, height=20, fill=edge),
            el("rect", x=0, y=352, width=360, height=3, fill=shine, opacity=0.5)] + [
        el("circle", cx=8 + 43 * i, cy=362, r=2.6, fill=WARM_LIGHT) for i in range(9)]


def backdrop(stage):
    place = stage["scenery"]()
    defs = [gradient("sky", stage["sky"])] + place.get("gradients", []) + [
        gradient("fl", [(0, stage["floor"][0]), (1, stage["floor"][1])]),
        gradient("gr", [(0, stage["ground"][0]), (1, stage["ground"][1])])]
    body = ([el("rect", width=WIDTH, height=274, fill="url(#sky)")] + place["behind"]
            + stage_floor(stage["edge"], stage.get("shine", WHITE)) + place.get("in_front", [])
            + [el("rect", x=0, y=372, width=WIDTH, height=HEIGHT, fill="url(#gr)")])
    return svg(WIDTH, HEIGHT, body, defs)


def stage_light(colour):
    """A beam 120 x 300 points, narrow at its lamp (the top) and fading out downwards."""
    beam = gradient("l", [(0, colour, 0.9), (1, colour, 0)])
    return svg(120, 300, [el("path", d="M50,0 L70,0 L120,300 L0,300 Z", fill="url(#l)")], [beam])


def firework():
    """Twelve rays in the idols' colours with a white spark between each two."""
    body = []
    for k in range(12):
        body += [el("path", transform=f"rotate({30 * k} 40 40)", d="M40,6 L42,24 L38,24 Z", fill=IDOL_COLOURS[k % 5]),
                 el("circle", transform=f"rotate({30 * k + 15} 40 40)", cx=40, cy=12, r=2.5, fill=WHITE)]
    body.append(el("circle", cx=40, cy=40, r=5, fill=GLOW))
    return svg(80, 80, body)


# --- animations ----------------------------------------------------------------

SPARKS = [(-120, 150), (110, 130), (-40, 170), (70, 160), (140, 90), (-140, 100)]
FIREWORKS = [(-96, 110), (104, 126), (8, 140)]


def keys(frames):
    """Key frames from (time, pose, easing) in time order; a key that repeats
    the one before it (same time, same pose) changes nothing and is left out."""
    out = []
    for time, pose, easing in frames:
        key = {"time": round(time, 3), **pose}
        if out and {k: v for k, v in out[-1].items() if k != "easing"} == key:
            continue
        if easing:
            key["easing"] = easing
        out.append(key)
    return out


def twinkle(start, rise, fall, peak, length):
    """A spark hidden until `start`, growing to `peak` and shrinking away;
    one that would still shine at the section's end is cut short there."""
    return keys([(0, {"scale": 0}, None), (start, {"scale": 0}, None), (start + rise, {"scale": peak}, "out"),
                 (min(start + rise + fall, length), {"scale": 0}, "in"), (length, {"scale": 0}, None)])


def sweep(rotation, to):
    """A stage light swinging over and back during the live's two seconds."""
    return keys([(0, {"rotation": rotation, "opacity": 150}, None), (1, {"rotation": to, "opacity": 200}, "inout"),
                 (2, {"rotation": rotation, "opacity": 150}, "inout")])


def sway(angle, length):
    return keys([(0, {"rotation": -angle}, None), (length / 2, {"rotation": angle}, "inout"),
                 (length, {"rotation": -angle}, "inout")])


def burst(start, length):
    return keys([(0, {"scale": 0, "opacity": 0}, None), (start, {"scale": 0.2, "opacity": 255}, None),
                 (start + 0.8, {"scale": 1.3, "opacity": 200}, "out"),
                 (min(start + 1.3, length), {"scale": 1.5, "opacity": 0}, None),
                 (length, {"scale": 0, "opacity": 0}, None)])


def stage_animation(file, spark):
    pictures = {"bg": f"index/bg_{file}.png", "pink": "index/bg_light_pink.png", "blue": "index/bg_light_blue.png",
                "spark": "index/index_sparkle.png"}
    parts = [{"name": "bg", "picture": "bg"},
             {"name": "lightL", "picture": "pink", "anchor": [0.5, 1], "position": [-100, 176], "opacity": 0, "z": 1},
             {"name": "lightR", "picture": "blue", "anchor": [0.5, 1], "position": [100, 176], "opacity": 0, "z": 1}]
    parts += [{"name": f"spark{i}", "picture": "spark", "position": list(p), "scale": 0, "z": 2}
              for i, p in enumerate(SPARKS)]
    loop = {f"spark{i}": twinkle(0.67 * i, 0.5, 0.5, spark, 4) for i in range(len(SPARKS))}
    live = {"lightL": sweep(-18, 12), "lightR": sweep(18, -12)}
    live.update({f"spark{i}": twinkle(0.33 * i, 0.3, 0.4, 1.0, 2) for i in range(len(SPARKS))})
    return {"frameRate": 30, "pictures": pictures, "parts": parts,
            "sections": {"loop": {"length": 4, "keys": loop}, "live": {"length": 2, "keys": live}}}


def overlay_animation(file, fireworks):
    pictures = {"front": f"index/bg_{file}_sub.png"}
    parts = [{"name": "front", "picture": "front"}]
    loop, live = {"front": sway(1.2, 4)}, {"front": sway(1.5, 2)}
    if fireworks:
        pictures["fw"] = "index/bg_firework.png"
        for i, (x, y) in enumerate(FIREWORKS):
            parts.append({"name": f"fw{i}", "picture": "fw", "position": [x, y], "scale": 0, "opacity": 0})
            live[f"fw{i}"] = burst(0.6 * i, 2)
    return {"frameRate": 30, "pictures": pictures, "parts": parts,
            "sections": {"loop": {"length": 4, "keys": loop}, "live": {"length": 2, "keys": live}}}


def stages():
    svgs = {"index/bg_light_pink": stage_light(IDOLS[0]["light"]),
            "index/bg_light_blue": stage_light(IDOLS[1]["light"]), "index/bg_firework": firework()}
    sams = {}
    for file, stage in STAGES.items():
        svgs[f"index/bg_{file}"] = backdrop(stage)
        sams[f"index_bg/{file}/{file}.sam"] = stage_animation(file, stage.get("spark", 0.5))
        if "overlay" in stage:
            svgs[f"index/bg_{file}_sub"] = svg(WIDTH, HEIGHT, stage["overlay"]())
            sams[f"index_bg/{file}/{file}_sub.sam"] = overlay_animation(file, stage.get("fireworks", False))
    for file, stage in DRAWN.items():
        sams[f"index_bg/{file}/{file}.sam"] = stage_animation(file, stage["spark"])
    return svgs, sams


if __name__ == "__main__":
    sys.exit(generator.run(sys.argv, {"stages": stages}, __doc__))
