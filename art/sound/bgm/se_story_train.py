"""Story: a local train rolling through — the rails clacking past, a short horn."""
from synth import RATE, buffer, decaying, envelope, highpass, lowpass, mix, noise, tone

EFFECTS = ["reverb", "40", "50", "70"]


def render():
    seconds = 4.0
    buf = buffer(seconds)
    n = int(seconds * RATE)
    rumble = lowpass(noise(n, 31), 220)
    mix(buf, 0.0, [r * e for r, e in zip(rumble, envelope(n, attack=1.2, release=1.8))], 1.2)
    # the clack of the wheels over the rail joints, two by two
    t = 0.5
    for k in range(10):
        for dt in (0.0, 0.11):
            mix(buf, t + dt, decaying(highpass(noise(int(0.05 * RATE), 40 + k), 600), 0.012), 0.35)
        t += 0.3
    for note in (659.25, 554.37):
        tone(buf, 0.2, 0.7, note, "saw", 0.08, attack=0.03, release=0.15)
    return buf
