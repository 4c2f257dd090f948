"""Story, happy moments: a bouncy marimba loop in D major at 112 bpm (12 bars)."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "30", "50", "60"]
BITRATE = 48


def render():
    song = Song(112, 12, "D A Bm G  D A G A  Em A D D")
    song.melody("""
        F#5 - A5 - D6 - A5 F#5   E5 - A5 - C#6 - E6 -   D6 - B5 - F#5 - B5 -   G5 - B5 - D6 - B5 G5
        F#5 - A5 - D6 - E6 F#6   E6 - C#6 - A5 - B5 C#6 D6 - B5 - G5 - A5 B5  A5 - - - E5 - A5 -
        G5 - B5 - E6 - D6 B5     A5 - C#6 - E6 - G6 -   F#6 - D6 - A5 - F#5 -  D5 - - - A5 - . .
        """, wave="fm", amp=0.2, ratio=4.0, index=1.2, index_decay=0.08, decay=0.25,
        release=0.1)
    song.comp("..x...x...x...x.", wave="pluck", amp=0.05, octave=4, length=0.3)
    song.bass("r..r..f.r..r..o.", wave="tri", amp=0.26)
    song.drums("k.......k.......", "....c.......c...", "..x...x...x...x.", amp=0.8)
    return song.buf
