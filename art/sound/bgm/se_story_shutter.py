"""Story: a camera shutter, three quick frames."""
from synth import RATE, buffer, decaying, highpass, lowpass, mix, noise

EFFECTS = ["reverb", "10", "50", "20"]


def frame(buf, t, seed):
    mix(buf, t, decaying(highpass(noise(int(0.03 * RATE), seed), 2500), 0.004), 0.6)
    mix(buf, t + 0.06, decaying(lowpass(noise(int(0.04 * RATE), seed + 1), 3000), 0.008), 0.45)


def render():
    buf = buffer(1.0)
    for k in range(3):
        frame(buf, 0.22 * k, 10 + 2 * k)
    return buf
