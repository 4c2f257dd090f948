"""Story: a door opens (latch click, a short creak) and closes softly."""
from synth import RATE, buffer, tone, mix, noise, lowpass, decaying, envelope, osc

EFFECTS = ["reverb", "30", "50", "50"]


def thud(buf, start, amp, seed):
    mix(buf, start, decaying(lowpass(noise(int(0.25 * RATE), seed), 300), 0.06), amp)
    tone(buf, start, 0.08, 70.0, "sine", amp * 0.8, attack=0.002, release=0.1, decay=0.05)


def render():
    buf = buffer(2.0)
    mix(buf, 0.0, decaying(lowpass(noise(int(0.03 * RATE), 3), 5000), 0.004), 0.6)
    mix(buf, 0.06, decaying(lowpass(noise(int(0.03 * RATE), 4), 4000), 0.005), 0.4)
    n = int(0.7 * RATE)
    creak = osc("saw", n, 330.0, 470.0, vibrato=1.5)
    grain = [0.5 + 0.5 * abs(v) for v in noise(n, 5)]
    creak = lowpass([c * g for c, g in zip(creak, grain)], 1800)
    mix(buf, 0.2, [c * e for c, e in zip(creak, envelope(n, 0.1, 0.2))], 0.25)
    thud(buf, 1.25, 0.9, 6)
    mix(buf, 1.27, decaying(lowpass(noise(int(0.03 * RATE), 8), 5000), 0.004), 0.3)
    return buf
