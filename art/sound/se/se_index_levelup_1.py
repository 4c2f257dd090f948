"""Level up: a cheerful arpeggio into a held major chord with a sparkle."""
from synth import buffer, tone, mix, noise, highpass, envelope

EFFECTS = ["reverb", "35", "50", "60"]


def render():
    buf = buffer(1.8)
    for k, note in enumerate(("C5", "E5", "G5", "C6", "E6")):
        tone(buf, 0.07 * k, 0.09, note, "soft", 0.2, attack=0.003, release=0.03)
        tone(buf, 0.07 * k, 0.09, note, "fm", 0.1, attack=0.003, release=0.05, ratio=2.0)
    start = 0.36
    for note in ("C5", "E5", "G5", "C6"):
        tone(buf, start, 0.9, note, "saw", 0.09, attack=0.02, release=0.35, decay=0.6,
             vibrato=0.15)
    tone(buf, start, 0.9, "C3", "tri", 0.3, attack=0.01, release=0.3, decay=0.5)
    n = 16000
    env = envelope(n, 0.05, 0.3, 0.25)
    mix(buf, start, [s * e for s, e in zip(highpass(noise(n, 9), 6500), env)], 0.08)
    for k, note in enumerate(("C7", "G6", "E7")):
        tone(buf, start + 0.12 + 0.1 * k, 0.15, note, "fm", 0.08, attack=0.002, release=0.1,
             decay=0.08, ratio=3.0, index=1.0)
    return buf
