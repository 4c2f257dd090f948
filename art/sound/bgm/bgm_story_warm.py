"""Story, heartfelt moments: a slow, warm loop in F major at 66 bpm, piano over soft strings."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "70", "50", "100"]
BITRATE = 48


def render():
    song = Song(66, 8, "F C Dm Bb  F C Bb C")
    song.melody("""
        A4 - - - C5 - F5 -    E5 - - - - - D5 -    D5 - - - F5 - A5 -    G5 - - - - - . .
        A5 - - - G5 - F5 -    E5 - - - C5 - D5 -   D5 - F5 - Bb5 - A5 -  G5 - - - F5 - - .
        """, wave="fm", amp=0.12, ratio=1.0, index=1.2, index_decay=0.5, attack=0.005, release=0.6,
                decay=1.0)
    song.pad(wave="organ", amp=0.03, octave=4, attack=0.8, release=1.2)
    song.arp("0 . 1 . 2 . 1 .", steps_per_bar=8, wave="fm", amp=0.025, octave=5, index=0.5)
    song.bass("r---------------", wave="sine", amp=0.26)
    return song.buf
