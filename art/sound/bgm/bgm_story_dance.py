"""Story, dance practice: a crisp street-dance groove in D minor at 100 bpm."""
from synth import Song

LOOP = True
EFFECTS = ["reverb", "15", "50", "40"]
BITRATE = 56


def render():
    song = Song(100, 8, "Dm7 Bbmaj7 C Am7  Dm7 Bbmaj7 Gm7 A7")
    song.melody("""
        D5 . F5 . A5 - G5 F5   D5 - . . C5 D5 F5 .   E5 . G5 . C6 - A5 G5   E5 - - - . . . .
        D5 . F5 . A5 - C6 A5   G5 - F5 - D5 . F5 .   G5 . Bb5 . A5 - G5 F5  E5 - - - C#5 - - .
        """, wave="saw", amp=0.07, attack=0.005, release=0.05)
    song.comp("x..x..x...x..x..", wave="fm", amp=0.05, octave=4, length=0.2)
    song.bass("r..r..o.r..f..o.", wave="tri", amp=0.3)
    song.drums("k.....k...k.....", "....c.......c...", "h.h.h.h.h.h.h.hh", amp=1.0)
    return song.buf
