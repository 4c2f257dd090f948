"""Story, quiet talks: a slow electric-piano loop in F major at 72 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "60", "50", "90"]
BITRATE = 48


def render():
    song = Song(72, 8, "Fmaj7 C Dm7 Bb  F C Bb C")
    song.melody("""
        A5 - - - G5 - F5 -   E5 - - - - - G5 -   F5 - - - A5 - C6 -   D6 - - - - - C6 Bb5
        A5 - - - C6 - A5 -   G5 - - - E5 - C5 -  D5 - - - F5 - Bb5 -  G5 - - - - - . .
        """, wave="sine", amp=0.14, vibrato=0.2, attack=0.05, release=0.3)
    song.pad(wave="fm", amp=0.04, octave=4, attack=0.05, release=0.8, index=1.0,
             index_decay=0.6)
    song.arp(". . 0 . 1 . 2 .", steps_per_bar=8, wave="fm", amp=0.03, octave=5, index=0.6)
    song.bass("r-------r---f---", wave="sine", amp=0.28)
    return song.buf
