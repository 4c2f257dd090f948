"""Story, early mornings: a fresh, unhurried loop in D major at 84 bpm, a music-box tune over plucked strings."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "45", "50", "80"]
BITRATE = 48


def render():
    song = Song(84, 8, "D A Bm G  D A G A")
    song.melody("""
        F#5 - A5 - D6 - C#6 -   B5 - A5 - E5 - - .    F#5 - G5 - A5 - B5 -    A5 - - - - - . .
        D6 - C#6 - B5 - A5 -    G5 - A5 - B5 - D6 -   E6 - D6 - B5 - G5 -     A5 - - - - - . .
        """, wave="fm", amp=0.12, ratio=3.5, index=1.2, index_decay=0.3, attack=0.003,
                release=0.4, decay=0.5)
    song.arp("0 1 2 1 0 1 2 1", steps_per_bar=8, wave="pluck", amp=0.08, octave=4)
    song.pad(wave="sine", amp=0.035, octave=4, attack=0.4, release=0.8)
    song.bass("r-------f-------", wave="sine", amp=0.26)
    song.drums("..x...x...x...x.", amp=0.5)
    return song.buf
