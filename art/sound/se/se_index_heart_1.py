"""A heart collected: a quick bright sparkle running upwards."""
from synth import buffer, tone, mix, noise, highpass, envelope

EFFECTS = ["reverb", "40", "40", "60"]


def render():
    buf = buffer(0.9)
    for k, note in enumerate(("E6", "G#6", "B6", "E7")):
        tone(buf, 0.045 * k, 0.2, note, "fm", 0.22, attack=0.002, release=0.12, decay=0.12,
             ratio=3.0, index=1.2, index_decay=0.05)
    n = 9000
    shimmer = highpass(noise(n, 5), 7000)
    env = envelope(n, 0.03, 0.2, 0.12)
    mix(buf, 0.03, [s * e for s, e in zip(shimmer, env)], 0.12)
    return buf
