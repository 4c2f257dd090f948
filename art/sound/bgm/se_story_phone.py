"""Story: a mobile phone ringing, two bursts of a cheerful trill."""
from synth import buffer, tone

EFFECTS = ["reverb", "15", "50", "30"]


def render():
    buf = buffer(2.6)
    for burst in (0.0, 1.3):
        for k in range(14):
            note = ("E6", "C6")[k % 2]
            tone(buf, burst + k * 0.06, 0.05, note, "soft", 0.2, attack=0.002, release=0.01)
    return buf
