"""Story, the opening: a hopeful loop in C major at 100 bpm (10 bars)."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "50", "50", "80"]
BITRATE = 48


def render():
    song = Song(100, 10, "C Am F G  C Am F G  F G")
    song.melody("""
        G5 - E5 - C6 - - -   B5 - A5 - E5 - - -   F5 - A5 - C6 - D6 -   B5 - - - G5 - - -
        G5 - E5 - C6 - D6 E6 D6 - C6 - A5 - - -   C6 - A5 - F5 - A5 -   B5 - D6 - G6 - - -
        F6 - E6 - D6 - C6 A5 B5 - - - D6 - - -
        """, wave="fm", amp=0.16, ratio=3.5, index=0.9, index_decay=0.3, decay=0.5,
        release=0.3)
    song.pad(wave="organ", amp=0.03, octave=4, attack=0.5, release=0.8)
    song.arp("0 1 2 1 3 1 2 1", steps_per_bar=8, wave="pluck", amp=0.06, octave=4)
    song.bass("r-------r---f---", wave="tri", amp=0.24)
    song.drums("k.......k.......", "....s.......s...", "..x...x...x...x.", amp=0.55,
               bars=list(range(4, 10)))
    return song.buf
