"""Story: an audience applauding, swelling and dying away."""
import random

from synth import RATE, buffer, mix, noise, highpass, lowpass, decaying

EFFECTS = ["reverb", "50", "50", "70"]


def render():
    length = 3.5
    buf = buffer(length)
    rng = random.Random(2024)
    claps = [decaying(lowpass(highpass(noise(int(0.05 * RATE), 100 + k), 800), 5000), 0.008)
             for k in range(12)]
    t = 0.0
    while t < length - 0.1:
        # denser in the middle, thinning at both ends
        level = min(1.0, t / 0.6, (length - 0.2 - t) / 1.4)
        mix(buf, t, rng.choice(claps), 0.25 * max(0.1, level) * rng.uniform(0.5, 1.0))
        t += rng.uniform(0.002, 0.012) / max(0.15, level)
    return buf
