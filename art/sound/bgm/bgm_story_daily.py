"""Story, everyday scenes: a light, easy-going loop in G major at 92 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "35", "50", "70"]
BITRATE = 48


def render():
    song = Song(92, 8, "G Em C D  G Em Am D")
    song.melody("""
        B4 - D5 - G5 - F#5 E5   D5 - B4 - G4 - - .    E5 - D5 C5 E5 - G5 -    F#5 - - - A5 - - .
        B5 - A5 G5 D5 - G5 A5   B5 - G5 - E5 - D5 E5  C5 - E5 - A5 - G5 F#5   G5 - - - D5 - - .
        """, wave="sine", amp=0.18, vibrato=0.25, attack=0.03, release=0.12)
    song.arp("0 . 1 2 0 . 1 2", steps_per_bar=8, wave="pluck", amp=0.09, octave=4)
    song.bass("r-------f---r---", wave="sine", amp=0.3)
    song.drums("x.x.x.x.x.x.x.x.", "....c.......c...", amp=0.7)
    return song.buf
