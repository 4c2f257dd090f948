"""Story: steady rain on the street and the window, a few heavier drops."""
from synth import RATE, buffer, decaying, envelope, highpass, lowpass, mix, noise, tone

EFFECTS = ["reverb", "30", "50", "60"]


def render():
    seconds = 4.0
    buf = buffer(seconds)
    n = int(seconds * RATE)
    hiss = lowpass(highpass(noise(n, 21), 900), 6000)
    mix(buf, 0.0, [h * e for h, e in zip(hiss, envelope(n, attack=0.5, release=1.0))], 0.35)
    for k in range(28):
        t = (k * 0.137 + (k * k % 7) * 0.021) % (seconds - 0.2)
        tone(buf, t, 0.02, 2200.0 + (k * 379) % 1400, "sine", 0.12, attack=0.001, release=0.02, decay=0.01)
        mix(buf, t, decaying(highpass(noise(int(0.03 * RATE), 100 + k), 2000), 0.006), 0.15)
    return buf
