"""The sections: idle, singing, dances, instruments, gestures and story expressions.

A section is built once and written into both files of a figure, so a face and a
body always share every length and every move of the joints they both have.
Rotations of paired limbs are written "outward positive" (see rig.side_sign);
`hip_y`, `hip_x`, `hip_turn` (x scale) move the whole figure.
"""
import random

from rig import HIP, side_sign

REST = {"arm_l": 9, "arm_r": 9, "forearm_l": -6, "forearm_r": -6, "thigh_l": 2, "thigh_r": 2,
        "shin_l": -2, "shin_r": -2, "torso": 0, "neck": 0, "head": 0, "hip": 0, "hip_y": 0, "hip_x": 0}


class Section:
    def __init__(self, length):
        self.length = round(length, 4)
        self.tracks = {}  # (part, property) -> {time: (value, easing)}
        self.face = {"eyes": "open", "brows": "normal", "mouth": "smile"}

    def key(self, part, prop, t, value, ease="inout"):
        t = round(min(max(t, 0), self.length), 4)
        self.tracks.setdefault((part, prop), {})[t] = (value, ease)

    def pose(self, t, pose, ease="inout"):
        """Keys every joint of `pose` (unnamed joints keep their rest values)."""
        full = dict(REST)
        full.update(pose)
        for joint, v in full.items():
            if joint in ("hip_y", "hip_x"):
                continue
            self.key(joint, "rotation", t, round(v * side_sign(joint), 2), ease)
        self.key("hip", "position", t, [round(HIP[0] + full["hip_x"], 2), round(HIP[1] + full["hip_y"], 2)], ease)

    def poses(self, frames, ease="inout"):
        for t, p in frames:
            self.pose(t, p, ease)

    def turn(self, t0, t1):
        self.key("hip", "scale", t0, [1, 1])
        self.key("hip", "scale", (t0 + t1) / 2, [-1, 1], "in")
        self.key("hip", "scale", t1, [1, 1], "out")

    def show(self, part):
        self.key(part, "opacity", 0, 255, "linear")

    def set_face(self, t, eyes=None, brows=None, mouth=None):
        for part, value in (("eyes", eyes), ("brows", brows), ("mouth", mouth)):
            if value:
                self.key(part, "picture", t, f"{part}_{value}", "linear")

    def blink(self, t, eyes="open"):
        self.set_face(t, eyes="closed")
        self.set_face(t + 0.12, eyes=eyes)

    def swing(self, part, t0, t1, amp, period, base=0):
        """Hair swinging about its tie, starting and ending at `base`."""
        t, k = t0, 0
        while t + period / 2 <= t1 + 1e-6:
            self.key(part, "rotation", t, base + (amp if k % 2 else -amp) * (0 if k == 0 else 1))
            t += period / 2
            k += 1
        self.key(part, "rotation", t1, base)


def _face_start(s, eyes="open", brows="normal", mouth="smile"):
    s.set_face(0, eyes, brows, mouth)


def _tails(s, amp=6, period=1.0):
    for tail in ("tail_l", "tail_r"):
        s.swing(tail, 0, s.length, amp, period, 0)


# ---------------------------------------------------------------- waiting

def waits():
    out = {}
    s = Section(2.4)
    s.poses([(0, {}), (1.2, {"torso": 2, "head": -3, "hip_y": -0.8, "arm_l": 11, "arm_r": 7}), (2.4, {})])
    _face_start(s)
    s.blink(1.5)
    _tails(s, 3, 2.4)
    out["wait_1_loop"] = s

    s = Section(3.0)
    s.poses([(0, {}), (0.7, {"head": 8, "torso": -2}), (1.5, {"head": 8, "torso": -2}),
             (2.2, {"head": -7, "torso": 2}), (3.0, {})])
    _face_start(s)
    s.blink(1.0)
    _tails(s, 4, 1.5)
    out["wait_2_loop"] = s

    s = Section(3.0)
    up = {"arm_l": 165, "arm_r": 165, "forearm_l": -20, "forearm_r": -20, "hip_y": 2, "head": 0}
    s.poses([(0, {}), (0.8, up), (1.8, dict(up, torso=4)), (2.4, up), (3.0, {})])
    _face_start(s)
    s.set_face(0.7, eyes="closed", mouth="o")
    s.set_face(2.5, eyes="open", mouth="smile")
    out["wait_3_loop"] = s

    s = Section(2.0)
    hop = {"hip_y": 7, "arm_l": 40, "arm_r": 40, "forearm_l": 20, "forearm_r": 20, "thigh_l": 6,
           "thigh_r": 6, "shin_l": -12, "shin_r": -12}
    dip = {"hip_y": -2.5, "thigh_l": 8, "thigh_r": 8, "shin_l": -9, "shin_r": -9, "arm_l": 15, "arm_r": 15}
    s.poses([(0, {}), (0.25, dip), (0.5, hop), (0.75, dip), (1.0, hop), (1.3, dip), (2.0, {})])
    _face_start(s, eyes="smile", mouth="grin")
    _tails(s, 10, 0.5)
    out["wait_4_loop"] = s

    s = Section(2.6)
    wave = {"arm_r": 150, "forearm_r": -20, "head": 5, "torso": -2}
    s.poses([(0, {}), (0.4, wave), (0.75, dict(wave, forearm_r=15)), (1.1, wave),
             (1.45, dict(wave, forearm_r=15)), (1.8, wave), (2.6, {})])
    _face_start(s)
    s.set_face(0.4, eyes="smile", mouth="grin")
    s.set_face(2.1, eyes="open", mouth="smile")
    out["wait_5_loop"] = s

    s = Section(2.6)
    clasp = {"arm_l": 18, "arm_r": 18, "forearm_l": -125, "forearm_r": -125, "head": 10, "torso": 2}
    s.poses([(0, {}), (0.5, clasp), (1.5, dict(clasp, head=12, hip_x=1)), (2.0, clasp), (2.6, {})])
    _face_start(s)
    s.set_face(0.5, eyes="smile")
    s.set_face(2.1, eyes="open")
    out["wait_6_loop"] = s

    s = Section(2.4)
    s.poses([(0, {}), (0.6, {"hip_x": -2.5, "torso": 3, "head": -4, "thigh_l": -1, "thigh_r": 6, "arm_r": 18}),
             (1.2, {}), (1.8, {"hip_x": 2.5, "torso": -3, "head": 4, "thigh_l": 6, "thigh_r": -1, "arm_l": 18}),
             (2.4, {})])
    _face_start(s)
    s.blink(1.2)
    _tails(s, 5, 1.2)
    out["wait_7_loop"] = s

    s = Section(2.0)
    giggle = {"arm_r": 25, "forearm_r": -150, "arm_l": 14, "forearm_l": -30, "head": -6}
    s.poses([(0, {}), (0.35, giggle), (0.6, dict(giggle, torso=2, hip_y=-0.6)), (0.85, giggle),
             (1.1, dict(giggle, torso=2, hip_y=-0.6)), (1.4, giggle), (2.0, {})])
    _face_start(s)
    s.set_face(0.35, eyes="smile", mouth="grin")
    s.set_face(1.6, eyes="open", mouth="smile")
    out["wait_8_loop"] = s

    s = Section(3.0)
    think = {"arm_r": 22, "forearm_r": -140, "arm_l": 20, "forearm_l": -70, "head": -8, "torso": -1}
    s.poses([(0, {}), (0.5, think), (2.2, dict(think, head=-10)), (3.0, {})])
    _face_start(s)
    s.set_face(0.5, brows="up", mouth="o")
    s.blink(1.6)
    s.set_face(2.4, brows="normal", mouth="smile")
    out["wait_9_loop"] = s
    return out


# ---------------------------------------------------------------- singing

MIC = {"arm_r": 18, "forearm_r": -158}


def mics():
    out = {}
    beat = 0.5
    left_moves = {
        1: [{"arm_l": 30, "forearm_l": 10}, {"arm_l": 12, "forearm_l": -10}],
        2: [{"arm_l": 160, "forearm_l": 0}, {"arm_l": 100, "forearm_l": 30}],
        3: [{"arm_l": 45, "forearm_l": -90, "hip_y": -1.5}, {"arm_l": 80, "forearm_l": -60, "hip_y": 1}],
        4: [{"arm_l": 70, "forearm_l": 15, "hip_x": -2, "torso": 3}, {"arm_l": 60, "forearm_l": 20, "hip_x": 2, "torso": -3}],
        5: [{"arm_l": 20, "forearm_l": -120, "head": 5}, {"arm_l": 22, "forearm_l": -118, "head": -4}],
    }
    for m, (a, b) in left_moves.items():
        slow = m == 5
        beats = 8
        s = Section(beats * beat * (1.5 if slow else 1))
        step = s.length / beats
        frames = [(0, dict(MIC))]
        for i in range(1, beats):
            frames.append((i * step, dict(MIC, **(a if i % 2 else b))))
        frames.append((s.length, dict(MIC)))
        s.poses(frames)
        s.show("mic")
        s.key("mic", "rotation", 0, 180, "linear")
        _face_start(s, eyes="closed" if slow else "open", mouth="open")
        mouths = ["open", "o", "open", "smile"]
        for i in range(beats):
            s.set_face(i * step, mouth=mouths[i % 4])
        s.set_face(s.length - 0.05, mouth="open")
        if not slow:
            s.blink(step * 3 + 0.1)
        _tails(s, 5, step * 2)
        out[f"live_mic_{m}"] = s
    return out


# ---------------------------------------------------------------- dancing

MOVES = {
    "clap": [{"arm_l": 20, "arm_r": 20, "forearm_l": -132, "forearm_r": -132, "hip_y": -1}, {"arm_l": 38, "arm_r": 38, "forearm_l": -95, "forearm_r": -95, "hip_y": 0.5}],
    "armsup": [{"arm_l": 160, "arm_r": 160, "forearm_l": 5, "forearm_r": 5, "hip_y": 2}, {"arm_l": 140, "arm_r": 140, "forearm_l": 25, "forearm_r": 25}],
    "pointl": [{"arm_l": 130, "forearm_l": 0, "arm_r": 20, "forearm_r": -90, "torso": 5, "head": 6, "hip_x": -2}, {"arm_l": 100, "forearm_l": 0, "torso": 3, "hip_x": -1}],
    "pointr": [{"arm_r": 130, "forearm_r": 0, "arm_l": 20, "forearm_l": -90, "torso": -5, "head": -6, "hip_x": 2}, {"arm_r": 100, "forearm_r": 0, "torso": -3, "hip_x": 1}],
    "hop": [{"hip_y": -3, "thigh_l": 8, "thigh_r": 8, "shin_l": -9, "shin_r": -9, "arm_l": 20, "arm_r": 20}, {"hip_y": 9, "arm_l": 120, "arm_r": 120, "forearm_l": 30, "forearm_r": 30, "thigh_l": 10, "thigh_r": 10, "shin_l": -22, "shin_r": -22}],
    "swayl": [{"hip_x": -3, "torso": 6, "head": -4, "arm_l": 60, "arm_r": 30, "forearm_l": 30, "thigh_r": 8}, {"hip_x": -1, "torso": 3, "arm_l": 40}],
    "swayr": [{"hip_x": 3, "torso": -6, "head": 4, "arm_r": 60, "arm_l": 30, "forearm_r": 30, "thigh_l": 8}, {"hip_x": 1, "torso": -3, "arm_r": 40}],
    "kickl": [{"thigh_l": 40, "shin_l": -12, "arm_r": 110, "arm_l": 30, "torso": -4, "hip_y": 1}, {"thigh_l": 8, "arm_r": 60}],
    "kickr": [{"thigh_r": 40, "shin_r": -12, "arm_l": 110, "arm_r": 30, "torso": 4, "hip_y": 1}, {"thigh_r": 8, "arm_l": 60}],
    "heart": [{"arm_l": 150, "arm_r": 150, "forearm_l": -105, "forearm_r": -105, "head": 5}, {"arm_l": 145, "arm_r": 145, "forearm_l": -100, "forearm_r": -100, "head": -5}],
    "punch": [{"arm_r": 165, "forearm_r": 0, "arm_l": 30, "forearm_l": -100, "hip_y": 1}, {"arm_r": 60, "forearm_r": -90, "arm_l": 30, "forearm_l": -100, "hip_y": -2}],
    "wave": [{"arm_l": 140, "arm_r": 140, "forearm_l": 25, "forearm_r": -20, "torso": 4}, {"arm_l": 140, "arm_r": 140, "forearm_l": -20, "forearm_r": 25, "torso": -4}],
    "step": [{"hip_x": -2, "thigh_l": 12, "shin_l": -8, "arm_l": 35, "arm_r": 15, "forearm_l": -40}, {"hip_x": 2, "thigh_r": 12, "shin_r": -8, "arm_r": 35, "arm_l": 15, "forearm_r": -40}],
    "turn": [{"arm_l": 70, "arm_r": 70, "hip_y": 2}, {"arm_l": 50, "arm_r": 50}],
    "bounce": [{"hip_y": -2.5, "thigh_l": 8, "thigh_r": 8, "shin_l": -9, "shin_r": -9, "forearm_l": -60, "forearm_r": -60, "arm_l": 30, "arm_r": 30}, {"hip_y": 1, "forearm_l": -90, "forearm_r": -90, "arm_l": 20, "arm_r": 20}],
}
DANCE_1 = ["clap", "clap", "swayl", "swayr", "pointl", "pointr", "hop", "armsup", "step", "step", "turn", "heart"]


def dance_moves(n):
    """The move list of dance n: the same for every idol, so the group dances together."""
    if n == 1:
        return DANCE_1
    rng = random.Random(1000 + n)
    count = (8, 10, 12)[n % 3]
    names = sorted(MOVES)
    moves = []
    while len(moves) < count:
        m = rng.choice(names)
        pair = {"swayl": "swayr", "swayr": "swayl", "pointl": "pointr", "pointr": "pointl", "kickl": "kickr", "kickr": "kickl"}
        moves.append(m)
        if m in pair and len(moves) < count:
            moves.append(pair[m])
    return moves


def dance(n):
    moves = dance_moves(n)
    beat = 0.5
    s = Section(beat * len(moves) + 0.3)
    frames = [(0, {})]
    for i, m in enumerate(moves):
        a, b = MOVES[m]
        t = i * beat
        frames.append((t + beat * 0.45, a))
        frames.append((t + beat * 0.9, b))
        if m == "turn":
            s.turn(t + 0.05, t + beat * 0.95)
    frames.append((s.length, {}))
    s.poses(frames)
    _face_start(s, mouth="grin")
    faces = {"hop": ("smile", "grin"), "heart": ("wink", "grin"), "armsup": ("smile", "open"),
             "turn": ("closed", "open"), "kickl": ("open", "open"), "kickr": ("open", "open")}
    for i, m in enumerate(moves):
        e, mo = faces.get(m, ("open", "grin" if i % 2 else "smile"))
        s.set_face(i * beat + 0.1, eyes=e, mouth=mo)
    s.set_face(s.length - 0.2, eyes="smile", mouth="grin")
    _tails(s, 12, beat)
    return s


def dances():
    return {f"live_dance_{n}": dance(n) for n in range(1, 20)}


# ---------------------------------------------------------------- instruments

def _play(length, base, a, b, beat, prop, eyes="open", mouth="smile"):
    s = Section(length)
    frames = [(0, base)]
    t, k = beat, 0
    while t < length - 1e-6:
        frames.append((t, dict(base, **(a if k % 2 == 0 else b))))
        t += beat
        k += 1
    frames.append((length, base))
    s.poses(frames)
    for p in prop:
        s.show(p)
    _face_start(s, eyes=eyes, mouth=mouth)
    s.blink(length * 0.6)
    _tails(s, 4, beat * 4)
    return s


GUITAR = {"arm_l": 35, "forearm_l": 100, "arm_r": 10, "forearm_r": -63, "head": 5}
BASS = {"arm_l": 42, "forearm_l": 92, "arm_r": 10, "forearm_r": -60, "head": 4}
KEYS = {"arm_l": 16, "arm_r": 16, "forearm_l": -36, "forearm_r": -36, "head": 6}
DRUMS = {"arm_l": 22, "arm_r": 22, "forearm_l": -45, "forearm_r": -45, "hip_y": -4,
         "thigh_l": 14, "thigh_r": 14, "shin_l": -16, "shin_r": -16}


def instruments():
    out = {}
    out["live_gakki_1_1"] = _play(3.0, KEYS, {"forearm_l": -30, "forearm_r": -42, "head": 9},
                                  {"forearm_l": -42, "forearm_r": -30, "head": 3}, 0.25, ["keyboard"])
    out["live_gakki_2_1"] = _play(3.0, GUITAR, {"forearm_r": -50, "torso": 2, "head": 8},
                                  {"forearm_r": -76, "torso": -1, "head": 2}, 0.25, ["guitar_e"], mouth="grin")
    out["live_gakki_3_1"] = _play(4.0, dict(GUITAR, hip_y=-0.5), {"forearm_r": -54, "head": 7},
                                  {"forearm_r": -72, "head": 3}, 0.5, ["guitar_a"], mouth="open")
    out["live_gakki_4_1"] = _play(3.0, BASS, {"forearm_r": -52, "hip_y": -1, "head": 7},
                                  {"forearm_r": -66, "hip_y": 0.5, "head": 1}, 0.25, ["bass"], mouth="grin")
    s = _play(2.0, DRUMS, {"forearm_l": -20, "forearm_r": -60, "head": 6}, {"forearm_l": -60, "forearm_r": -20, "head": 0},
              0.25, ["drums", "stick_l", "stick_r"], mouth="grin")
    for stick in ("stick_l", "stick_r"):
        s.key(stick, "rotation", 0, 150 * side_sign(stick), "linear")
    out["live_gakki_5_1"] = s
    return out


# ---------------------------------------------------------------- gestures

def gestures():
    out = {}
    s = Section(2.0)
    w = {"arm_r": 155, "forearm_r": -15, "head": 6, "torso": -2}
    s.poses([(0, {}), (0.3, w), (0.6, dict(w, forearm_r=20)), (0.9, w), (1.2, dict(w, forearm_r=20)), (1.5, w), (2.0, {})])
    _face_start(s, eyes="smile", mouth="grin")
    out["wave"] = s

    s = Section(1.6)
    s.poses([(0, {}), (0.3, MOVES["hop"][0]), (0.65, dict(MOVES["hop"][1], hip_y=14)), (1.0, MOVES["hop"][0]), (1.6, {})])
    _face_start(s, eyes="smile", mouth="grin")
    _tails(s, 14, 0.5)
    out["jump"] = s

    s = Section(2.0)
    laugh = {"arm_l": 20, "arm_r": 20, "forearm_l": -100, "forearm_r": -100, "head": -5, "torso": 0}
    frames = [(0, {})]
    for i in range(1, 7):
        frames.append((i * 0.25, dict(laugh, hip_y=-1 if i % 2 else 0.5, torso=2 if i % 2 else -1)))
    frames.append((2.0, {}))
    s.poses(frames)
    _face_start(s, eyes="smile", mouth="grin")
    out["laugh"] = s

    s = Section(1.6)
    s.poses([(0, {}), (0.4, {"hip_y": -1.5, "torso": 0}), (0.8, {}), (1.2, {"hip_y": -1.5}), (1.6, {})])
    for t, v in ((0, 1), (0.4, 0.9), (0.8, 1), (1.2, 0.9), (1.6, 1)):
        s.key("head", "scale", t, [1, v])
    _face_start(s, eyes="smile")
    out["nod"] = s

    s = Section(2.4)
    shy = {"arm_l": 14, "arm_r": 14, "forearm_l": -40, "forearm_r": -40, "head": 12, "torso": 3,
           "thigh_l": -3, "thigh_r": -3}
    s.poses([(0, {}), (0.4, shy), (1.6, dict(shy, head=14, hip_x=-0.8)), (2.0, shy), (2.4, {})])
    _face_start(s, eyes="smile", mouth="small")
    s.show("cheeks")
    out["shy"] = s

    s = Section(1.6)
    sur = {"arm_l": 40, "arm_r": 40, "forearm_l": 40, "forearm_r": 40, "hip_y": 4, "head": -3}
    s.poses([(0, {}), (0.15, sur), (0.9, dict(sur, hip_y=0)), (1.6, {})])
    _face_start(s, eyes="wide", brows="up", mouth="o")
    out["surprise"] = s

    s = Section(2.0)
    ch = {"arm_l": 170, "arm_r": 170, "forearm_l": 0, "forearm_r": 0}
    s.poses([(0, {}), (0.3, {"hip_y": -3, "thigh_l": 8, "thigh_r": 8, "shin_l": -9, "shin_r": -9}),
             (0.6, dict(ch, hip_y=10)), (1.0, dict(ch, hip_y=0)), (1.4, dict(ch, arm_l=150, arm_r=150)), (2.0, {})])
    _face_start(s, eyes="smile", mouth="open")
    _tails(s, 12, 0.6)
    out["cheer"] = s

    s = Section(2.4)
    th = {"arm_r": 22, "forearm_r": -140, "arm_l": 20, "forearm_l": -70, "head": -9}
    s.poses([(0, {}), (0.5, th), (1.9, th), (2.4, {})])
    _face_start(s, brows="up", mouth="flat")
    s.blink(1.2)
    out["think"] = s

    s = Section(2.0)
    bow = {"torso": 0, "head": 0, "hip_y": -3, "arm_l": 4, "arm_r": 4, "forearm_l": -25, "forearm_r": -25}
    s.poses([(0, {}), (0.5, bow), (1.3, bow), (2.0, {})])
    for t, v in ((0, 1), (0.5, 0.8), (1.3, 0.8), (2.0, 1)):
        s.key("torso", "scale", t, [1, v])
    _face_start(s, eyes="closed", mouth="smile")
    s.set_face(1.5, eyes="smile")
    out["bow"] = s

    s = Section(2.0)
    pout = {"arm_l": 30, "arm_r": 30, "forearm_l": -80, "forearm_r": -80, "head": -6}
    s.poses([(0, {}), (0.3, pout), (0.9, dict(pout, hip_y=1.5)), (1.2, pout), (1.5, dict(pout, hip_y=1.5)), (2.0, {})])
    _face_start(s, brows="angry", mouth="sad")
    s.show("cheeks")
    out["pout"] = s

    s = Section(2.4)
    sad = {"head": 10, "torso": 2, "arm_l": 4, "arm_r": 4, "forearm_l": -12, "forearm_r": -12, "hip_y": -1}
    s.poses([(0, {}), (0.6, sad), (1.8, sad), (2.4, {})])
    _face_start(s, eyes="sad", brows="sad", mouth="sad")
    out["sad"] = s
    return out


def home_sections():
    out = {}
    for group in (waits(), mics(), dances(), instruments(), gestures()):
        out.update(group)
    return out


# ---------------------------------------------------------------- story

def story_sections():
    """Expressions for the story: the face tells it, the body moves a little; no "_" in names."""
    out = {}

    def still(name, eyes, brows, mouth, pose=None, length=3.0, blink=True, cheeks=False):
        s = Section(length)
        p = pose or {}
        s.poses([(0, p), (length / 2, dict(p, torso=p.get("torso", 0) + 1.2, head=p.get("head", 0) - 1.5,
                                             hip_y=p.get("hip_y", 0) - 0.4)), (length, p)])
        _face_start(s, eyes, brows, mouth)
        if blink and eyes == "open":
            s.blink(length * 0.7)
        if cheeks:
            s.show("cheeks")
        _tails(s, 2, length)
        out[name] = s
        return s

    still("normal", "open", "normal", "small")
    still("smile", "open", "normal", "smile")
    still("happy", "smile", "normal", "grin", {"head": 4})
    still("surprised", "wide", "up", "o", {"arm_l": 30, "arm_r": 30, "forearm_l": 30, "forearm_r": 30}, 2.0, False)
    still("sad", "sad", "sad", "sad", {"head": 8}, 3.0, False)
    still("teary", "teary", "sad", "flat", {"head": 6, "arm_l": 14, "arm_r": 14, "forearm_l": -110, "forearm_r": -110}, 3.0, False)
    still("worried", "open", "sad", "flat", {"arm_l": 16, "arm_r": 16, "forearm_l": -120, "forearm_r": -120})
    still("angry", "open", "angry", "sad", {"arm_l": 30, "arm_r": 30, "forearm_l": -80, "forearm_r": -80, "head": -4}, 2.0)
    still("shy", "smile", "sad", "small", {"head": 10, "arm_l": 14, "arm_r": 14, "forearm_l": -40, "forearm_r": -40}, 3.0, False, True)
    still("determined", "open", "angry", "smile", {"arm_r": 28, "forearm_r": -120, "head": -2})
    # the elbow lifts so the hand reaches the chin
    still("think", "open", "up", "flat", {"arm_r": 140, "forearm_r": -203, "arm_l": 20, "forearm_l": -70, "head": -8})

    s = Section(2.0)
    s.poses([(0, {}), (0.25, {"hip_y": -0.6, "torso": 1}), (0.5, {"hip_y": 0.4, "torso": -1}), (0.75, {"hip_y": -0.6, "torso": 1}),
             (1.0, {"hip_y": 0.4}), (1.25, {"hip_y": -0.6, "torso": 1}), (2.0, {})])
    _face_start(s, "smile", "normal", "grin")
    s.set_face(1.6, eyes="smile", mouth="open")
    out["laugh"] = s

    s = Section(2.0)
    w = {"arm_r": 150, "forearm_r": -15, "head": 5}
    s.poses([(0, {}), (0.3, w), (0.6, dict(w, forearm_r=20)), (0.9, w), (1.2, dict(w, forearm_r=20)), (1.5, w), (2.0, {})])
    _face_start(s, "smile", "normal", "grin")
    out["wave"] = s

    s = Section(1.6)
    s.poses([(0, {}), (0.4, {"hip_y": -1}), (0.8, {}), (1.2, {"hip_y": -1}), (1.6, {})])
    for t, v in ((0, 1), (0.4, 0.92), (0.8, 1), (1.2, 0.92), (1.6, 1)):
        s.key("head", "scale", t, [1, v])
    _face_start(s, "smile", "normal", "smile")
    out["nod"] = s
    return out
