"""Story: the school chime, four bell notes."""
from synth import buffer, tone

EFFECTS = ["reverb", "60", "50", "80"]


def render():
    buf = buffer(4.2)
    for k, note in enumerate(("E5", "C5", "D5", "G4")):
        tone(buf, 0.7 * k, 1.4, note, "fm", 0.3, attack=0.003, release=0.6, decay=0.9,
             ratio=3.5, index=1.4, index_decay=0.4)
        tone(buf, 0.7 * k, 1.4, note, "sine", 0.15, attack=0.003, release=0.6, decay=1.2)
    return buf
