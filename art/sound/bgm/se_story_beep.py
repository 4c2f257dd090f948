"""Story: a machine refusing — three flat electronic error beeps."""
from synth import buffer, tone

EFFECTS = ["reverb", "10", "50", "20"]


def render():
    buf = buffer(1.2)
    for k in range(3):
        tone(buf, 0.28 * k, 0.16, 988.0, "soft", 0.3, attack=0.004, release=0.02)
        tone(buf, 0.28 * k, 0.16, 1976.0, "sine", 0.05, attack=0.004, release=0.02)
    return buf
