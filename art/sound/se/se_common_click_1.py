"""A soft, short pop for every button."""
from synth import buffer, tone, mix, noise, lowpass, decaying

BITRATE = 64


def render():
    buf = buffer(0.12)
    tone(buf, 0.0, 0.03, 880.0, "sine", 0.8, attack=0.001, release=0.04, decay=0.02, glide_to=420.0)
    tone(buf, 0.0, 0.02, 1760.0, "sine", 0.15, attack=0.001, release=0.02, decay=0.01)
    mix(buf, 0.0, decaying(lowpass(noise(300, 3), 2500), 0.003), 0.2)
    return buf
