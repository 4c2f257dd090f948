"""Story: footsteps coming closer on a wooden floor."""
from synth import RATE, buffer, tone, mix, noise, lowpass, decaying

EFFECTS = ["reverb", "30", "50", "40"]


def render():
    buf = buffer(3.0)
    for k in range(6):
        t = 0.1 + 0.45 * k
        amp = 0.3 + 0.1 * k  # closer and closer
        mix(buf, t, decaying(lowpass(noise(int(0.08 * RATE), 50 + k), 900), 0.02), amp)
        tone(buf, t, 0.03, 110.0, "sine", amp * 0.6, attack=0.002, release=0.05, decay=0.02)
        mix(buf, t + 0.07, decaying(lowpass(noise(int(0.05 * RATE), 60 + k), 2500), 0.01),
            amp * 0.4)
    return buf
