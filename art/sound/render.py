"""Turns one sound script into an MP3.

    render.py --sox SOX --lame LAME --work PREFIX script.py out.mp3

The script defines render() -> list of float samples at synth.RATE, and may set
    LOOP = True        the sound is a music loop: effects run over two copies
                       and the second is kept, so reverb tails wrap seamlessly
    EFFECTS = [...]    sox effects applied before encoding (default: none)
    BITRATE = 48       MP3 bitrate in kbit/s (default 64)
sox normalises every sound to -1 dBFS; lame encodes mono.
"""

import argparse
import array
import os
import runpy
import subprocess
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth  # noqa: E402


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 * 32767 / peak
    data = array.array("h", (int(s * scale) for s in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(data.tobytes())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sox", required=True)
    parser.add_argument("--lame", required=True)
    parser.add_argument("--work", required=True, help="prefix for intermediate files")
    parser.add_argument("script")
    parser.add_argument("out")
    args = parser.parse_args()

    sound = runpy.run_path(args.script)
    samples = sound["render"]()
    loop = sound.get("LOOP", False)
    effects = list(sound.get("EFFECTS", []))
    bitrate = str(sound.get("BITRATE", 64))

    raw = args.work + ".raw.wav"
    mastered = args.work + ".wav"
    write_wav(raw, samples + samples if loop else samples)
    chain = ["gain", "-6"] + effects + ["norm", "-1"]
    if loop:
        n = len(samples)
        chain += ["trim", "%ds" % n]
    subprocess.run([args.sox, "-D", raw, mastered] + chain, check=True)
    subprocess.run([args.lame, "--quiet", "-m", "m", "-b", bitrate, "--noreplaygain",
                    mastered, args.out], check=True)
    os.remove(raw)
    os.remove(mastered)


if __name__ == "__main__":
    main()
