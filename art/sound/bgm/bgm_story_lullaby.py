"""Story, lullabies and soft singing: a slow music-box and piano loop in G major at 60 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "70", "50", "100"]
BITRATE = 48


def render():
    song = Song(60, 8, "G Em C D  G Em Am D")
    song.melody("""
        D5 - B4 - G4 - B4 -   E5 - - - B4 - - -   C5 - E5 - G5 - E5 -   D5 - - - - - - .
        D5 - B4 - G4 - B4 -   E5 - D5 - B4 - G4 -  A4 - C5 - E5 - D5 -   G4 - - - - - - .
        """, wave="fm", amp=0.1, ratio=3.5, index=0.9, index_decay=0.4, attack=0.003, release=0.8,
                decay=1.0)
    song.arp("0 . 1 . 2 . 1 .", steps_per_bar=8, wave="fm", amp=0.03, octave=4, index=0.4)
    song.bass("r-------f-------", wave="sine", amp=0.2)
    return song.buf
