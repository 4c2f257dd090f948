"""A heart flying home: one soft chime."""
from synth import buffer, tone

EFFECTS = ["reverb", "50", "50", "70"]


def render():
    buf = buffer(1.2)
    tone(buf, 0.0, 0.7, "B5", "fm", 0.25, attack=0.01, release=0.3, decay=0.35, ratio=3.5,
         index=0.8, index_decay=0.2)
    tone(buf, 0.0, 0.7, "B6", "sine", 0.08, attack=0.01, release=0.3, decay=0.25)
    tone(buf, 0.08, 0.6, "E6", "fm", 0.15, attack=0.01, release=0.3, decay=0.3, ratio=3.5,
         index=0.6, index_decay=0.2)
    return buf
