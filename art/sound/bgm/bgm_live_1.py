"""Live stage, normal: a bright pop loop in C major at 120 bpm (12 bars)."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "30", "50", "70"]
BITRATE = 48


def render():
    song = Song(120, 12, "C G Am F  C G F G  Am F C G")
    song.melody("""
        E5 - G5 - C6 - B5 A5   G5 - D5 - B4 - . G4   A4 - C5 - E5 - D5 C5   D5 - C5 - A4 - - .
        E5 - G5 - C6 - D6 E6   D6 - B5 - G5 - A5 B5  C6 - A5 - F5 - G5 A5   G5 - - - . . G5 A5
        C6 - B5 A5 E5 - A5 B5  C6 - B5 A5 F5 - E5 F5 G5 - E5 C5 E5 - G5 -   D5 - - - B4 - D5 -
        """, wave="soft", amp=0.16, vibrato=0.1)
    song.melody("""
        E5 - G5 - C6 - B5 A5   G5 - D5 - B4 - . G4   A4 - C5 - E5 - D5 C5   D5 - C5 - A4 - - .
        E5 - G5 - C6 - D6 E6   D6 - B5 - G5 - A5 B5  C6 - A5 - F5 - G5 A5   G5 - - - . . G5 A5
        C6 - B5 A5 E5 - A5 B5  C6 - B5 A5 F5 - E5 F5 G5 - E5 C5 E5 - G5 -   D5 - - - B4 - D5 -
        """, wave="fm", amp=0.07, octave_shift=1, ratio=3.0, index=0.8)
    song.comp("..x...x...x...x.", wave="fm", amp=0.045, octave=4, length=0.4, index=1.5)
    song.pad(wave="organ", amp=0.025, octave=4)
    song.arp("0 1 2 3 2 1 0 1 2 3 4 3 2 1 2 3", wave="pluck", amp=0.06, octave=5)
    song.bass("r-.or-.or-.or-.o", wave="tri", amp=0.26)
    song.drums("k...k...k...k...", "....s.......s...", "..h...h...h...hh")
    song.drums("c...............", bars=[0, 4, 8])
    return song.buf
