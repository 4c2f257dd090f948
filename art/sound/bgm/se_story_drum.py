"""Story: drumming on upturned buckets and a kettle, a quick made-up fill."""
from synth import RATE, buffer, decaying, lowpass, mix, noise, tone

EFFECTS = ["reverb", "25", "50", "40"]


def bucket(buf, start, pitch, amp, seed):
    tone(buf, start, 0.12, pitch, "sine", amp, attack=0.001, release=0.08, decay=0.05, glide_to=pitch * 0.7)
    mix(buf, start, decaying(lowpass(noise(int(0.08 * RATE), seed), 1200), 0.02), amp * 0.5)


def kettle(buf, start, amp):
    tone(buf, start, 0.5, 1180.0, "fm", amp, attack=0.001, release=0.3, decay=0.25, ratio=2.7, index=2.0,
         index_decay=0.1)


def render():
    buf = buffer(1.8)
    hits = [(0.00, 160.0), (0.14, 160.0), (0.28, 120.0), (0.42, 200.0), (0.56, 160.0), (0.63, 160.0),
            (0.70, 120.0), (0.84, 200.0)]
    for k, (t, pitch) in enumerate(hits):
        bucket(buf, t, pitch, 0.6, 40 + k)
    kettle(buf, 0.98, 0.35)
    bucket(buf, 0.98, 120.0, 0.7, 60)
    return buf
