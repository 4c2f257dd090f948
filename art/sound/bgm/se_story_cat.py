"""Story: a cat's meow — a nasal rise and fall, a little bored."""
from synth import RATE, buffer, envelope, lowpass, mix, osc

EFFECTS = ["reverb", "20", "50", "30"]


def render():
    buf = buffer(1.2)
    n = int(0.55 * RATE)
    rise = osc("saw", n // 2, 520.0, 760.0, vibrato=0.4)
    fall = osc("saw", n - n // 2, 760.0, 430.0, vibrato=0.4)
    voice = lowpass(rise + fall, 2400)
    # the "m" opens into "eow": the tone gets brighter, then fades
    bright = [min(1.0, 0.3 + 2.0 * i / n) for i in range(n)]
    env = envelope(n, attack=0.05, release=0.2)
    mix(buf, 0.05, [v * b * e for v, b, e in zip(voice, bright, env)], 0.5)
    return buf
