"""Picking up a coin: two bright steps up, with a metallic ring."""
from synth import buffer, tone

EFFECTS = ["reverb", "20", "50", "40"]


def render():
    buf = buffer(0.6)
    tone(buf, 0.0, 0.06, "B5", "soft", 0.35, attack=0.002, release=0.01)
    tone(buf, 0.065, 0.35, "E6", "soft", 0.35, attack=0.002, release=0.1, decay=0.12)
    tone(buf, 0.065, 0.35, "E6", "fm", 0.2, attack=0.002, release=0.1, decay=0.15, ratio=3.5,
         index=1.5, index_decay=0.1)
    return buf
