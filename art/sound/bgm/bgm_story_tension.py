"""Story, uneasy moments: a low pulsing loop in D minor at 90 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "50", "50", "80"]
BITRATE = 48


def render():
    song = Song(90, 8, "Dm Dm Bb A  Dm Dm Gm A")
    song.bass("r.r.r.r.r.r.r.r.", wave="soft", amp=0.16, octave=2)
    song.pad(wave="saw", amp=0.02, octave=3, attack=1.0, release=1.0)
    song.melody("""
        . . . . D5 - Eb5 -   D5 - - - - - . .   . . . . F5 - E5 -   C#5 - - - - - . .
        . . . . D5 - Eb5 -   D5 - - - A4 - - -  Bb4 - - - G4 - - -  C#5 - - - E5 - - -
        """, wave="tri", amp=0.13, attack=0.08, release=0.3, vibrato=0.1)
    song.drums("h.h.h.h.h.h.h.h.", amp=0.5)
    song.drums("k.......k.......", amp=0.5)
    return song.buf
