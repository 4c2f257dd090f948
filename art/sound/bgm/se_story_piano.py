"""Story: one soft chord on an old upright piano, left to ring."""
from synth import buffer, tone

EFFECTS = ["reverb", "50", "50", "90"]


def render():
    buf = buffer(3.5)
    for k, note in enumerate(("F3", "C4", "A4", "C5", "F5")):
        tone(buf, 0.02 * k, 3.0, note, "fm", 0.14, attack=0.003, release=0.8, decay=1.2, ratio=1.0,
             index=1.5, index_decay=0.2)
    return buf
