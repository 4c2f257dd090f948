"""Story: small waves breaking on a beach and drawing back over the pebbles."""
from synth import RATE, buffer, envelope, highpass, lowpass, mix, noise

EFFECTS = ["reverb", "50", "50", "80"]


def render():
    seconds = 5.0
    buf = buffer(seconds)
    for k, start in enumerate((0.0, 2.3)):
        n = int(2.6 * RATE)
        surge = lowpass(noise(n, 50 + k), 1400)
        mix(buf, start, [s * e for s, e in zip(surge, envelope(n, attack=0.9, release=1.5))], 0.9)
        fizz = highpass(noise(n, 60 + k), 3000)
        mix(buf, start + 0.8, [s * e for s, e in zip(fizz, envelope(n, attack=0.2, release=1.6))], 0.15)
    return buf
