"""Story, sad scenes: a slow piano-like loop in A minor at 66 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "70", "50", "100"]
BITRATE = 48


def render():
    song = Song(66, 7, "Am F C G  Am Dm E")
    song.melody("""
        E5 - - - C5 - D5 E5   F5 - - - E5 - C5 -   E5 - - - G5 - - -   D5 - - - - - . .
        C5 - - - B4 - A4 B4   A4 - - - D5 - F5 -   E5 - - - G#4 - B4 -
        """, wave="fm", amp=0.16, decay=0.9, release=0.5, index=1.2, index_decay=0.4)
    song.arp("0 1 2 3 2 1 0 1", steps_per_bar=8, wave="fm", amp=0.035, octave=4, index=0.8,
             decay=0.6)
    song.pad(wave="sine", amp=0.035, octave=3, attack=0.8, release=1.0)
    song.bass("r---------------", wave="sine", amp=0.25)
    return song.buf
