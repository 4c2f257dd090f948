"""Story: a wall clock ticking in a silent room, eight ticks."""
from synth import RATE, buffer, decaying, highpass, mix, noise, tone

EFFECTS = ["reverb", "30", "50", "60"]


def render():
    buf = buffer(4.2)
    for k in range(8):
        t = 0.5 * k
        pitch = 2400.0 if k % 2 == 0 else 2000.0
        tone(buf, t, 0.01, pitch, "sine", 0.25, attack=0.0005, release=0.02, decay=0.005)
        mix(buf, t, decaying(highpass(noise(int(0.02 * RATE), 90 + k), 3000), 0.003), 0.2)
    return buf
