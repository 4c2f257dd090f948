"""Story, rainy days indoors: a slow, slightly blue electric-piano loop in A minor at 76 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "60", "50", "90"]
BITRATE = 48


def render():
    song = Song(76, 8, "Am7 Fmaj7 C G  Am7 Fmaj7 Dm7 E7")
    song.melody("""
        E5 - - - C5 - D5 -    E5 - - - - - A4 -    G5 - - - E5 - D5 -    D5 - - - - - . .
        E5 - - - C5 - D5 -    E5 - - - A5 - G5 -   F5 - - - E5 - D5 -    B4 - - - - - . .
        """, wave="sine", amp=0.13, vibrato=0.15, attack=0.04, release=0.3)
    song.comp("x.......x.......", wave="fm", amp=0.035, octave=4, length=1.5, index=0.8)
    song.arp(". . . 2 . . 1 .", steps_per_bar=8, wave="pluck", amp=0.05, octave=5)
    song.bass("r-------r---f---", wave="sine", amp=0.26)
    song.drums("....x.......x...", amp=0.4)
    return song.buf
