"""Story, festival days and shows: a bouncy, bright loop in C major at 128 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "25", "50", "60"]
BITRATE = 56


def render():
    song = Song(128, 8, "C G Am F  C G F G")
    song.melody("""
        G5 - E5 G5 C6 - B5 A5   G5 - E5 - D5 - C5 -   E5 - E5 F5 G5 - A5 -   G5 - - - . . . .
        G5 - E5 G5 C6 - D6 C6   B5 - G5 - A5 - B5 -   C6 - A5 - G5 - E5 -    D5 - - - G5 - - .
        """, wave="soft", amp=0.16, attack=0.01, release=0.08)
    song.comp("..x...x...x...x.", wave="fm", amp=0.05, octave=4, length=0.3)
    song.bass("r.o.r.o.r.o.f.o.", wave="tri", amp=0.26)
    song.drums("k...k...k...k...", "....s.......s...", "..h...h...h...hh", amp=0.9)
    return song.buf
