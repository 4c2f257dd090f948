"""Story: small birds at dawn, a few quick chirps from near and far."""
from synth import buffer, tone

EFFECTS = ["reverb", "40", "50", "60"]

# (start, pitch from, pitch to, length, loudness) of each chirp
CHIRPS = [
    (0.00, 3400.0, 4600.0, 0.06, 0.35), (0.09, 3600.0, 4800.0, 0.05, 0.3),
    (0.18, 4200.0, 3000.0, 0.09, 0.35), (0.62, 2800.0, 3900.0, 0.07, 0.18),
    (0.72, 2900.0, 4000.0, 0.06, 0.16), (1.10, 3800.0, 5200.0, 0.05, 0.32),
    (1.17, 5000.0, 3600.0, 0.08, 0.3), (1.29, 3900.0, 5100.0, 0.05, 0.28),
    (1.80, 3000.0, 4200.0, 0.06, 0.15), (1.88, 4200.0, 3100.0, 0.1, 0.14),
]


def render():
    buf = buffer(2.6)
    for start, f0, f1, length, amp in CHIRPS:
        tone(buf, start, length, f0, "sine", amp, attack=0.004, release=0.03, glide_to=f1, vibrato=0.6)
    return buf
