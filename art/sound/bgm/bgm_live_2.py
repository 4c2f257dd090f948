"""Live stage, fever: a faster, driving loop in C major at 150 bpm (16 bars)."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "25", "50", "60"]
BITRATE = 48

HOOK = """
    A5 - C6 - A5 G5 F5 G5   B5 - D6 - B5 A5 G5 A5   G5 - B5 - E6 - D6 B5   C6 - - - A5 - C6 D6
    E6 - C6 - A5 - C6 -     D6 - B5 - G5 - A5 B5    C6 - G5 E5 G5 C6 E6 -  C6 - - - . . E5 G5
"""


def render():
    song = Song(150, 16, "F G Em Am F G C C")
    song.melody(HOOK * 2, wave="saw", amp=0.1, vibrato=0.12)
    song.melody(HOOK * 2, wave="soft", amp=0.08, octave_shift=-1)
    song.arp("0 1 2 1 0 1 2 3", steps_per_bar=16, wave="fm", amp=0.04, octave=5, ratio=3.0,
             index=1.0, release=0.03)
    song.comp("x..x..x...x..x..", wave="saw", amp=0.03, octave=4, length=0.3)
    song.bass("rororororororoor", wave="soft", amp=0.18)
    song.drums("k...k...k...k...", "....s.......s...", "hhhhhhhhhhhhhhhh")
    song.drums("....c.......c...", bars=list(range(8, 16)))
    song.drums("............ssss", bars=[7, 15])
    return song.buf
