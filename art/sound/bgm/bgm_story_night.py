"""Story, late nights and quiet talks: a hushed music-box loop in E minor at 64 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "70", "50", "100"]
BITRATE = 48


def render():
    song = Song(64, 8, "Em7 Cmaj7 G D  Em7 Cmaj7 Am7 B7")
    song.melody("""
        B5 - - - G5 - - -   E5 - - - G5 - A5 -   B5 - - - D6 - - -   A5 - - - - - . .
        B5 - - - G5 - - -   E5 - - - C6 - B5 -   A5 - - - G5 - E5 -  F#5 - - - - - . .
        """, wave="fm", amp=0.1, ratio=3.5, index=1.0, index_decay=0.35, attack=0.003, release=0.6,
                decay=0.8)
    song.pad(wave="sine", amp=0.04, octave=3, attack=1.0, release=1.2)
    song.bass("r---------------", wave="sine", amp=0.22)
    return song.buf
