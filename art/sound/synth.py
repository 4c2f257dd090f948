"""A small additive/FM synthesiser and step sequencer for Glintvale's sounds.

Every sound under art/sound/se/ and art/sound/bgm/ is a script that imports
this module and defines render() returning a list of float samples at RATE.
Only the standard library is used, and all noise comes from seeded
generators, so a build always makes the same sounds.
"""

import math
import random
from operator import add

RATE = 22050
TAU = 2 * math.pi

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10), "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6),
    "add9": (0, 4, 7, 14), "6": (0, 4, 7, 9),
}


class Loop(list):
    """A buffer whose end joins its start: sound running past the end wraps."""


def buffer(seconds, loop=False):
    samples = [0.0] * int(round(seconds * RATE))
    return Loop(samples) if loop else samples


def midi(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def hz(note):
    if isinstance(note, str):
        note = midi(note)
    return 440.0 * 2 ** ((note - 69) / 12)


def chord(symbol, octave=4):
    """'Am' -> midi notes of A minor with the root in the given octave."""
    root_len = 2 if len(symbol) > 1 and symbol[1] in "#b" else 1
    root = midi(symbol[:root_len] + str(octave))
    return [root + step for step in CHORD_SHAPES[symbol[root_len:]]]


def mix(buf, start, signal, gain=1.0):
    """Adds a signal into the buffer from `start` seconds. What runs past the
    end is cut off, or wraps to the front of a Loop so music loops seamlessly."""
    at = int(round(start * RATE)) % len(buf)
    if gain != 1.0:
        signal = [v * gain for v in signal]
    if not isinstance(buf, Loop):
        signal = signal[: len(buf) - at]
    while signal:
        part = signal[: len(buf) - at]
        buf[at:at + len(part)] = map(add, buf[at:at + len(part)], part)
        signal = signal[len(part):]
        at = 0


def envelope(n, attack=0.005, release=0.05, decay=None, sustain=1.0):
    """Attack ramp, then either a held level or an exponential decay with time
    constant `decay` (seconds), then a release ramp down to silence."""
    na = max(1, min(n, int(attack * RATE)))
    nr = max(1, min(n - na, int(release * RATE)))
    nb = n - na - nr
    env = [i / na for i in range(na)]
    if decay:
        k = -1.0 / (decay * RATE)
        env += [sustain * math.exp(k * i) for i in range(nb)]
    else:
        env += [sustain] * nb
    last = env[-1] if env else 0.0
    env += [last * (1 - i / nr) for i in range(nr)]
    return env


def _phases(n, f0, f1=None, vibrato=0.0, vib_rate=5.5):
    """Phase per sample for a tone gliding linearly from f0 to f1, with an
    optional vibrato depth in semitone fractions."""
    f1 = f0 if f1 is None else f1
    length = n / RATE
    a = TAU * f0 / RATE
    b = TAU * (f1 - f0) / (2 * length * RATE * RATE) if length else 0.0
    ph = [a * i + b * i * i for i in range(n)]
    if vibrato:
        depth = vibrato * f0 * 0.06 / vib_rate
        w = TAU * vib_rate / RATE
        ph = [p + depth * math.sin(w * i) for i, p in enumerate(ph)]
    return ph


def osc(wave, n, f0, f1=None, vibrato=0.0, index=2.0, ratio=1.0, index_decay=0.3):
    """Raw oscillator samples in [-1, 1].
    sine, tri, soft (rounded square), saw (four harmonics), organ,
    fm (electric piano when ratio=1, bell when ratio is inharmonic)."""
    ph = _phases(n, f0, f1, vibrato)
    sin = math.sin
    if wave == "sine":
        return [sin(p) for p in ph]
    if wave == "tri":
        asin = math.asin
        return [0.6366 * asin(sin(p)) for p in ph]
    if wave == "soft":
        tanh = math.tanh
        return [0.8 * tanh(2.5 * sin(p)) for p in ph]
    if wave == "saw":
        return [0.55 * (sin(p) + sin(2 * p) / 2 + sin(3 * p) / 3 + sin(4 * p) / 4) for p in ph]
    if wave == "organ":
        return [0.6 * (sin(p) + 0.5 * sin(2 * p) + 0.25 * sin(3 * p)) for p in ph]
    if wave == "fm":
        k = -1.0 / (index_decay * RATE)
        exp = math.exp
        return [sin(p + index * exp(k * i) * sin(ratio * p)) for i, p in enumerate(ph)]
    raise ValueError("unknown wave " + wave)


def tone(buf, start, dur, note, wave="sine", amp=0.3, attack=0.005, release=0.08,
         decay=None, sustain=1.0, glide_to=None, **shape):
    """One note into the buffer. `note` is a name, a midi number or Hz via hz()."""
    f0 = note if isinstance(note, float) else hz(note)
    f1 = None if glide_to is None else (glide_to if isinstance(glide_to, float) else hz(glide_to))
    n = int((dur + release) * RATE)
    env = envelope(n, attack, release, decay, sustain)
    sig = osc(wave, n, f0, f1, **shape)
    mix(buf, start, [s * e * amp for s, e in zip(sig, env)])


def pluck(buf, start, dur, note, amp=0.3, brightness=0.5, seed=1):
    """A plucked string (Karplus-Strong): guitar, harp, music box."""
    rng = random.Random(seed)
    period = max(2, int(RATE / hz(note)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    n = int((dur + 0.1) * RATE)
    out = [0.0] * n
    keep = 0.5 + 0.499 * brightness
    prev = 0.0
    for i in range(n):
        v = line[i % period]
        out[i] = v
        mixed = keep * v + (1 - keep) * prev
        prev = v
        line[i % period] = 0.996 * mixed
    env = envelope(n, 0.002, 0.1)
    mix(buf, start, [s * e * amp for s, e in zip(out, env)])


def lowpass(signal, cutoff):
    """One-pole low-pass; `cutoff` in Hz, or a list of Hz per sample (sweeps)."""
    out = []
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = 1 - math.exp(-TAU * cutoff / RATE)
        for x in signal:
            y += a * (x - y)
            out.append(y)
        return out
    for x, c in zip(signal, cutoff):
        y += (1 - math.exp(-TAU * c / RATE)) * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - y for x, y in zip(signal, low)]


def noise(n, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(n)]


def decaying(signal, tau, attack=0.0005):
    return [s * e for s, e in zip(signal, envelope(len(signal), attack, 0.005, tau))]


# --- drums ---------------------------------------------------------------

def kick(buf, start, amp=0.8):
    n = int(0.35 * RATE)
    tau = 0.04
    ph = [TAU * (48 * t + (140 - 48) * tau * (1 - math.exp(-t / tau)))
          for t in (i / RATE for i in range(n))]
    body = [math.sin(p) * math.exp(-i / (0.14 * RATE)) for i, p in enumerate(ph)]
    click = decaying(lowpass(noise(int(0.01 * RATE), 7), 3000), 0.002)
    mix(buf, start, body, amp)
    mix(buf, start, click, amp * 0.12)


def snare(buf, start, amp=0.4, seed=11):
    n = int(0.22 * RATE)
    rattle = decaying(highpass(noise(n, seed), 1200), 0.05)
    body = [math.sin(TAU * 190 * i / RATE) * math.exp(-i / (0.04 * RATE)) for i in range(n)]
    mix(buf, start, rattle, amp)
    mix(buf, start, body, amp * 0.5)


def hat(buf, start, amp=0.12, open_=False, seed=21):
    n = int((0.25 if open_ else 0.06) * RATE)
    sig = decaying(highpass(noise(n, seed), 6000), 0.09 if open_ else 0.015)
    mix(buf, start, sig, amp)


def clap(buf, start, amp=0.3, seed=31):
    n = int(0.2 * RATE)
    raw = lowpass(highpass(noise(n, seed), 900), 4000)
    env = [0.0] * n
    for burst in (0.0, 0.011, 0.022):
        b = int(burst * RATE)
        for i in range(b, n):
            env[i] = max(env[i], math.exp(-(i - b) / ((0.05 if burst == 0.022 else 0.006) * RATE)))
    mix(buf, start, [s * e for s, e in zip(raw, env)], amp)


def shaker(buf, start, amp=0.06, seed=41):
    n = int(0.08 * RATE)
    sig = highpass(noise(n, seed), 4000)
    env = envelope(n, 0.02, 0.05, 0.02)
    mix(buf, start, [s * e for s, e in zip(sig, env)], amp)


DRUMS = {"k": kick, "s": snare, "h": hat, "c": clap, "x": shaker,
         "o": lambda buf, t, amp=0.12: hat(buf, t, amp, open_=True)}


# --- sequencing ----------------------------------------------------------

class Song:
    """A loop of `bars` bars of 4/4 at `bpm`, with helpers that lay out
    chords, bass, melody and drums on a step grid."""

    def __init__(self, bpm, bars, chords, chords_per_bar=1):
        self.beat = 60.0 / bpm
        self.bar = 4 * self.beat
        self.bars = bars
        self.length = bars * self.bar
        self.buf = buffer(self.length, loop=True)
        self.chords = chords.split()
        self.chord_len = self.bar / chords_per_bar

    def chord_at(self, t):
        return self.chords[int(t / self.chord_len + 1e-6) % len(self.chords)]

    def melody(self, notes, steps_per_bar=8, wave="soft", amp=0.2, octave_shift=0,
               legato=0.9, **shape):
        """Notes on a grid: a note name starts a note, '-' holds it, '.' rests."""
        step = self.bar / steps_per_bar
        tokens = notes.split()
        if len(tokens) != self.bars * steps_per_bar:
            raise ValueError("melody has %d steps, the song %d" % (len(tokens),
                                                                   self.bars * steps_per_bar))
        i = 0
        while i < len(tokens):
            tok = tokens[i]
            length = 1
            while i + length < len(tokens) and tokens[i + length] == "-":
                length += 1
            if tok not in ".-":
                self.note(i * step, length * step * legato, midi(tok) + 12 * octave_shift,
                          wave, amp, **shape)
            i += length

    def note(self, start, dur, note, wave, amp, **shape):
        if wave == "pluck":
            pluck(self.buf, start, dur, note, amp, seed=int(start * 1000) + note)
        else:
            tone(self.buf, start, dur, note, wave, amp, **shape)

    def pad(self, wave="organ", amp=0.05, octave=4, attack=0.3, release=0.6, **shape):
        """Each chord held for its whole length."""
        t = 0.0
        while t < self.length - 1e-6:
            for n in chord(self.chord_at(t), octave):
                tone(self.buf, t, self.chord_len * 0.95, n, wave, amp, attack=attack,
                     release=release, **shape)
            t += self.chord_len

    def comp(self, pattern, wave="fm", amp=0.06, octave=4, length=0.5, **shape):
        """Chord hits on a 16-step bar pattern ('x' hits, '.' rests); length in
        steps' fractions of a beat."""
        step = self.bar / 16
        for b in range(self.bars):
            for s, ch in enumerate(pattern):
                if ch == "x":
                    t = b * self.bar + s * step
                    for n in chord(self.chord_at(t), octave):
                        self.note(t, length * self.beat, n, wave, amp, **shape)

    def arp(self, order, steps_per_bar=16, wave="pluck", amp=0.05, octave=5, length=1.0,
            **shape):
        """Arpeggiates the current chord; `order` lists chord-tone indices per
        step (a number adds octaves past the chord's size, '.' rests)."""
        step = self.bar / steps_per_bar
        tokens = order.split()
        for k in range(self.bars * steps_per_bar):
            tok = tokens[k % len(tokens)]
            if tok == ".":
                continue
            t = k * step
            tones = chord(self.chord_at(t), octave)
            idx = int(tok)
            n = tones[idx % len(tones)] + 12 * (idx // len(tones))
            self.note(t, length * step, n, wave, amp, **shape)

    def bass(self, pattern, wave="tri", amp=0.22, octave=2, **shape):
        """A 16-step bar pattern: 'r' root, 'o' root an octave up, 'f' fifth,
        '-' holds, '.' rests."""
        step = self.bar / 16
        for b in range(self.bars):
            s = 0
            while s < 16:
                ch = pattern[s]
                length = 1
                while s + length < 16 and pattern[s + length] == "-":
                    length += 1
                if ch in "rof":
                    t = b * self.bar + s * step
                    root = chord(self.chord_at(t), octave)[0]
                    n = root + {"r": 0, "o": 12, "f": 7}[ch]
                    tone(self.buf, t, length * step * 0.85, n, wave, amp, attack=0.004,
                         release=0.04, **shape)
                s += length

    def drums(self, *patterns, amp=1.0, bars=None):
        """16-step bar patterns, one per line of drums (see DRUMS); `bars`
        limits them to some bars (a list of bar numbers)."""
        step = self.bar / 16
        for b in range(self.bars):
            if bars is not None and b not in bars:
                continue
            for pattern in patterns:
                for s, ch in enumerate(pattern):
                    if ch in DRUMS:
                        DRUMS[ch](self.buf, b * self.bar + s * step, amp=_drum_amp(ch) * amp)


def _drum_amp(ch):
    return {"k": 0.8, "s": 0.4, "h": 0.1, "c": 0.3, "x": 0.06, "o": 0.1}[ch]
