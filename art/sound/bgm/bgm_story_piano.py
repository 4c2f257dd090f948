"""Story, a piano played slowly and with care: a solo loop in D-flat major at 58 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "70", "50", "100"]
BITRATE = 48


def render():
    song = Song(58, 8, "Dbmaj7 Bbm7 Gbmaj7 Ab  Dbmaj7 Fm7 Gbmaj7 Ab7")
    song.melody("""
        F5 - - - Ab5 - Db6 -   C6 - - - Bb5 - F5 -   Gb5 - - - Bb5 - Db6 -   Eb6 - - - - - . .
        F5 - - - Ab5 - Db6 -   C6 - Ab5 - F5 - Eb5 -  Db5 - F5 - Bb5 - Ab5 -   Ab5 - - - - - . .
        """, wave="fm", amp=0.12, ratio=1.0, index=1.3, index_decay=0.4, attack=0.004, release=0.7,
                decay=1.1)
    song.arp("0 2 1 3 0 2 1 3", steps_per_bar=8, wave="fm", amp=0.035, octave=4, index=0.7)
    song.bass("r-------f-------", wave="sine", amp=0.22)
    return song.buf
