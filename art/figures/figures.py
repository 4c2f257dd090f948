#!/usr/bin/env python3
"""Writes the idols' puppet animations: part pictures as SVG and the .sam files.

Groups (one build step each):
  faces     hd/index_chara_face/<n>_<look>/<n>_<look>.sam and its pictures
  bodies    hd/index_chara_body/character_<n>/body_<n>.sam, the shared pictures
            (index_chara_body/common/<k>.png) and every costume's pieces
            (index_chara_body/<costume>/<costume>_<k>.png), numbered by
            tables/png_name.tsv
  story     hd/story/character/<name>/<name>.sam and its pictures (look 1 "momoka",
            look 2 "momoka2", in the default costume)
  visitors  hd/index_sheet_chara.png (the visitor sheet)
  thumbnails hd/thumbnail/costume/<costume>.png: each costume on its idol, for
            the costume list

Usage: figures.py list GROUP            (the outputs, one path under hd/ a line)
       figures.py GROUP SVG_DIR HD_DIR  (SVGs under SVG_DIR, .sam files under HD_DIR)
"""
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "chara"))  # idols.py: the bible's colours
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "tablec"))  # rows.py: png_name.tsv
sys.path.insert(0, os.path.join(HERE, "..", "common"))

import body  # noqa: E402
import generator  # noqa: E402
import face  # noqa: E402
import motion  # noqa: E402
import rows  # noqa: E402
import thumbnail  # noqa: E402
import visitors  # noqa: E402
from costumes import COSTUMES  # noqa: E402
from rig import JOINTS, PROPS, side_sign  # noqa: E402

PNG_NAME = os.path.join(HERE, "..", "..", "tables", "png_name.tsv")
STORY_NAMES = {1: "momoka", 2: "mio", 3: "rin", 4: "yuzuha", 5: "sumire"}
STORY_SCALE = 2.6
STORY_CENTRE = 74  # rig height (points) that sits on the story slot's position
LOOKS = [(n, look) for n in range(1, 6) for look in (1, 2)]

# Which picture each joint shows in a body; joints not named show nothing.
BODY_PICTURES = {j: j for j in body.COSTUME_PIECES}
BODY_PICTURES.update({"hand_l": "hand", "hand_r": "hand", "stick_l": "stick", "stick_r": "stick",
                      "guitar_a": "guitar_a", "guitar_e": "guitar_e", "bass": "bass",
                      "keyboard": "keyboard", "drums": "drums"})
# The face file repeats the joints from the waist to the head (and the arm
# that holds the microphone), so it moves exactly with the body under it. The
# microphone lives in the face file: it then shows in front of the mouth
# whichever of the two files the stage draws on top.
CHAIN = ["hip", "torso", "neck", "head", "arm_r", "forearm_r", "hand_r", "mic"]
# Face parts hung from the head: name, z, rest picture, rest opacity.
FACE_PARTS = [("hair_back", -2, "hair_back", 255), ("head_skin", 0, "head", 255), ("eyes", 1, "eyes_open", 255),
              ("mouth", 1, "mouth_smile", 255), ("cheeks", 1, "cheeks", 0), ("hair_front", 2, "hair_front", 255),
              ("brows", 3, "brows_normal", 255)]


def picture_numbers():
    faults = rows.Faults()
    numbers, _ = rows.read_picture_numbers(PNG_NAME, faults)
    if faults.lines:
        sys.exit("\n".join(faults.lines))
    table = {k[:-4]: n for k, n in numbers.items()}
    for piece in body.SHARED_PIECES:
        assert table[piece] <= 23, f"png_name.tsv: {piece} must be a common number"
    for piece in body.COSTUME_PIECES:
        assert table[piece] >= 24, f"png_name.tsv: {piece} must be a costume number"
    return table


def _num(v):
    return round(v, 3) if isinstance(v, float) else v


def _part(name, parent, position, z, picture=None, anchor=None, opacity=255, scale=1.0):
    p = {"name": name, "position": [_num(position[0] * scale), _num(position[1] * scale)]}
    if parent:
        p["parent"] = parent
    if z:
        p["z"] = z
    if picture:
        p["picture"] = picture
        p["anchor"] = anchor
    if opacity != 255:
        p["opacity"] = opacity
    return p


# How each idol's face plays the shared expressions: Mio keeps her grin for
# rare moments, Sumire smiles softly, Yuzuha and Rin show their teeth.
FACE_MOODS = {
    2: {"mouth_grin": "mouth_smile", "eyes_wink": "eyes_smile"},
    3: {"mouth_smile": "mouth_grin"},
    4: {"mouth_smile": "mouth_grin", "mouth_small": "mouth_smile"},
    5: {"mouth_grin": "mouth_open"},
}


def _sections(sections, parts, scale=1.0, mood=None):
    mood = mood or {}
    names = {p["name"] for p in parts}
    out = {}
    for name, s in sections.items():
        keys = {}
        for (part, prop), frames in sorted(s.tracks.items()):
            if part not in names:
                continue
            for t, (value, ease) in sorted(frames.items()):
                if prop == "position":
                    value = [_num(value[0] * scale), _num(value[1] * scale)]
                elif prop == "picture":
                    value = mood.get(value, value)
                key = {"time": t, prop: value}
                if ease != "linear" and prop != "picture":
                    key["easing"] = ease
                keys.setdefault(part, []).append(key)
        out[name] = {"length": s.length, "keys": keys}
    return out


def _document(pictures, parts, sections, scale=1.0, mood=None):
    return {"frameRate": 30, "pictures": pictures, "parts": parts,
            "sections": _sections(sections, parts, scale, mood)}


def _face_parts(pics, tails, scale=1.0, prefix_parent="head"):
    parts = []
    for name, z, pic, opacity in FACE_PARTS:
        parts.append(_part(name, prefix_parent, (0, 0), z, pic, pics[pic].anchor(), opacity))
    for name, pos in tails.items():
        parts.append(_part(name, prefix_parent, pos, -1, name, pics[name].anchor(), scale=scale))
    if "headphones" in pics:
        parts.append(_part("headphones", "neck", (0, 0), 1, "headphones", pics["headphones"].anchor()))
    return parts


def faces():
    numbers = picture_numbers()
    sections = motion.home_sections()
    svgs, sams = {}, {}
    for n, look in LOOKS:
        folder = f"index_chara_face/{n}_{look}"
        pics, tails = face.face_pictures(n, look)
        for name, pic in pics.items():
            svgs[f"{folder}/{name}"] = pic.svg()
        pictures = {name: f"{folder}/{name}.png" for name in pics}
        pictures["mic"] = f"index_chara_body/common/{numbers['mic']}.png"
        pics["mic"] = body.mic()
        parts = []
        for name, parent, pos, z in JOINTS:
            if name in CHAIN:
                pic = {"neck": "neck", "mic": "mic"}.get(name)
                parts.append(_part(name, parent, pos, z, pic, pics[pic].anchor() if pic else None,
                                   0 if name in PROPS else 255))
        parts += _face_parts(pics, tails)
        sams[f"{folder}/{n}_{look}.sam"] = _document(pictures, parts, sections, mood=FACE_MOODS.get(n))
    return svgs, sams


def bodies():
    numbers = picture_numbers()
    shared = body.shared_pictures()
    svgs, sams = {}, {}
    for piece, pic in shared.items():
        svgs[f"index_chara_body/common/{numbers[piece]}"] = pic.svg()
    anchors = {piece: pic.anchor() for piece, pic in shared.items()}
    for costume, entry in COSTUMES.items():
        for piece, pic in body.costume_pictures(entry).items():
            svgs[f"index_chara_body/{costume}/{costume}_{numbers[piece]}"] = pic.svg()
            anchors[piece] = pic.anchor()  # the same box in every costume
    sections = motion.home_sections()
    for n in range(1, 6):
        folder = f"index_chara_body/character_{n}"
        parts = []
        for name, parent, pos, z in JOINTS:
            if name == "mic":
                continue
            pic = BODY_PICTURES.get(name)
            parts.append(_part(name, parent, pos, z, pic, anchors[pic] if pic else None,
                               0 if name in PROPS else 255))
        pictures = {piece: f"{folder}/{piece}.png" for piece in sorted(set(BODY_PICTURES.values()))}
        sams[f"{folder}/body_{n}.sam"] = _document(pictures, parts, sections)
    return svgs, sams


def story_figures():
    """(idol, look) -> the story's figure name: "momoka" for her first look, "momoka2" for the
    second (the girl at the end of her story)."""
    return {(n, look): name + ("" if look == 1 else str(look))
            for n, name in STORY_NAMES.items() for look in (1, 2)}


def story():
    sections = motion.story_sections()
    svgs, sams = {}, {}
    k = STORY_SCALE
    skip = {"shin_l", "shin_r", "shoe_l", "shoe_r"} | PROPS
    for (n, look), name in story_figures().items():
        folder = f"story/character/{name}"
        costume = body.costume_pictures(COSTUMES[f"costume_{n}_1"])
        pics, tails = face.face_pictures(n, look)
        pics = dict(pics, hand=body.hand(), **{p: costume[p] for p in body.COSTUME_PIECES if p not in skip})
        parts = [_part("root", None, (0, -STORY_CENTRE), 0, scale=k)]
        for joint, parent, pos, z in JOINTS:
            if joint in skip:
                continue
            pic = "neck" if joint == "neck" else BODY_PICTURES.get(joint)
            parts.append(_part(joint, parent or "root", pos, z, pic, pics[pic].anchor() if pic else None, scale=k))
        parts += _face_parts(pics, tails, k)
        for pic_name, pic in pics.items():
            svgs[f"{folder}/{pic_name}"] = pic.svg(k)
        pictures = {p: f"{folder}/{p}.png" for p in pics}
        sams[f"{folder}/{name}.sam"] = _document(pictures, parts, sections, k, FACE_MOODS.get(n))
    return svgs, sams


def audience():
    return {"index_sheet_chara": visitors.sheet()}, {}


# The costume thumbnails: 70 x 100 points, the idol standing at rest with her
# arms a little away from the costume.
THUMB_SIZE = (70, 100)
THUMB_SCALE = 0.74
THUMB_FLOOR = 5
THUMB_POSE = dict(motion.REST, arm_l=16, arm_r=16, forearm_l=-4, forearm_r=-4)


def costume_thumbnail(n, entry):
    pieces = body.costume_pictures(entry)
    pictures = dict(pieces, **body.shared_pictures())
    body_parts = []
    for name, parent, pos, z in JOINTS:
        pic = BODY_PICTURES.get(name)
        body_parts.append(_part(name, parent, pos, z, pic, None, 0 if name in PROPS else 255))
    pics, tails = face.face_pictures(n, 1)
    face_parts = []
    for name, parent, pos, z in JOINTS:
        if name in CHAIN and name != "mic":
            face_parts.append(_part(name, parent, pos, z, "neck" if name == "neck" else None, None))
    face_parts += _face_parts(pics, tails)
    pose = {joint: v * side_sign(joint) for joint, v in THUMB_POSE.items()}
    w, h = THUMB_SIZE
    return thumbnail.figure([(body_parts, pictures), (face_parts, pics)], pose, w, h, THUMB_SCALE,
                            THUMB_FLOOR)


def thumbnails():
    svgs = {}
    for costume, entry in COSTUMES.items():
        n = int(costume.split("_")[1])
        svgs[f"thumbnail/costume/{costume}"] = costume_thumbnail(n, entry)
    return svgs, {}


GROUPS = {"faces": faces, "bodies": bodies, "story": story, "visitors": audience, "thumbnails": thumbnails}


if __name__ == "__main__":
    sys.exit(generator.run(sys.argv, GROUPS, __doc__))
