"""Fever starts: a rising whoosh with a climbing tone and a bright hit on top."""
from synth import RATE, buffer, tone, mix, noise, lowpass, highpass, envelope

EFFECTS = ["reverb", "40", "50", "60"]


def render():
    buf = buffer(1.9)
    n = int(1.3 * RATE)
    sweep = [200.0 * (30.0 ** (i / n)) for i in range(n)]  # 200 Hz -> 6 kHz
    air = highpass(lowpass(noise(n, 13), sweep), 150)
    env = [min(1.0, i / (0.9 * n)) ** 2 for i in range(n)]
    mix(buf, 0.0, [s * e for s, e in zip(air, env)], 0.9)
    tone(buf, 0.0, 1.25, "C4", "saw", 0.12, attack=0.8, release=0.05, glide_to="C6")
    tone(buf, 0.0, 1.25, "G4", "saw", 0.08, attack=0.8, release=0.05, glide_to="G6")
    hit = 1.3
    for note in ("C5", "E5", "G5", "C6"):
        tone(buf, hit, 0.3, note, "fm", 0.12, attack=0.002, release=0.25, decay=0.2, ratio=2.0)
    m = int(0.5 * RATE)
    mix(buf, hit, [s * e for s, e in zip(highpass(noise(m, 17), 5000),
                                         envelope(m, 0.002, 0.2, 0.1))], 0.25)
    return buf
