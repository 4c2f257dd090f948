"""Story: a crowd cheering, rising and falling, with claps and a whistle."""
from synth import RATE, buffer, clap, envelope, highpass, lowpass, mix, noise, tone

EFFECTS = ["reverb", "50", "50", "80"]


def render():
    seconds = 3.5
    buf = buffer(seconds)
    n = int(seconds * RATE)
    env = envelope(n, attack=0.3, release=1.4)
    # many voices: bands of noise that waver, so it sounds like people, not wind
    for band, (lo, hi, amp) in enumerate(((300, 900, 0.5), (600, 1800, 0.4), (1200, 3000, 0.2))):
        voices = lowpass(highpass(noise(n, 70 + band), lo), hi)
        wobble = [0.7 + 0.3 * (((i // 900) * 7919 + band) % 11) / 10 for i in range(n)]
        mix(buf, 0.0, [v * e * w for v, e, w in zip(voices, env, wobble)], amp)
    for k in range(40):
        clap(buf, 0.15 + k * 0.073 + (k % 3) * 0.011, amp=0.12)
    tone(buf, 0.6, 0.5, 2600.0, "sine", 0.12, attack=0.02, release=0.1, glide_to=3200.0)
    tone(buf, 1.3, 0.35, 3000.0, "sine", 0.1, attack=0.02, release=0.1, glide_to=2400.0)
    return buf
