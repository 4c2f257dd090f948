"""Story: the little bell over a shop door, rung as the door opens."""
from synth import buffer, tone

EFFECTS = ["reverb", "40", "50", "60"]


def render():
    buf = buffer(1.8)
    for k, t in enumerate((0.0, 0.09, 0.2, 0.34)):
        amp = 0.35 - 0.06 * k
        tone(buf, t, 1.0, 1760.0, "fm", amp, attack=0.001, release=0.6, decay=0.5, ratio=2.76, index=1.6,
             index_decay=0.2)
        tone(buf, t, 1.0, 2637.0, "sine", amp * 0.4, attack=0.001, release=0.5, decay=0.3)
    return buf
