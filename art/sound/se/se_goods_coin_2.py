"""Coins landing in the purse: a few small clinks that settle."""
from synth import buffer, tone

EFFECTS = ["reverb", "15", "50", "30"]


def render():
    buf = buffer(0.6)
    for start, pitch, amp in ((0.0, 2637.0, 0.3), (0.06, 3136.0, 0.22), (0.11, 2794.0, 0.18),
                              (0.19, 3520.0, 0.12), (0.27, 2960.0, 0.08)):
        tone(buf, start, 0.12, pitch, "fm", amp, attack=0.001, release=0.08, decay=0.05,
             ratio=1.41, index=2.5, index_decay=0.03)
    tone(buf, 0.0, 0.05, 180.0, "sine", 0.25, attack=0.001, release=0.03, decay=0.02)
    return buf
