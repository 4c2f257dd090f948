"""Story: a thunderclap close by, then a long rumble rolling away."""
from synth import RATE, buffer, decaying, envelope, lowpass, mix, noise

EFFECTS = ["reverb", "70", "50", "100"]


def render():
    buf = buffer(4.0)
    crack = decaying(lowpass(noise(int(0.4 * RATE), 7), 3500), 0.08)
    mix(buf, 0.0, crack, 0.9)
    n = int(3.6 * RATE)
    rumble = lowpass(lowpass(noise(n, 8), 160), 120)
    env = envelope(n, attack=0.15, release=1.6, decay=1.2)
    # the rumble swells twice as it rolls over the valley
    swell = [1.0 + 0.6 * (1 if 0.25 < i / RATE < 0.6 else 0) for i in range(n)]
    mix(buf, 0.05, [r * e * s for r, e, s in zip(rumble, env, swell)], 3.0)
    return buf
