#!/usr/bin/env python3
"""Makes the game's sounds: the shell's into assets/Quorvane/sounds/ and level 1's into
assets/QGame1/sounds/, one <SoundClassName>.ogg each, mono Ogg Vorbis.

    tools/sound/make_sounds.py [--assets assets] [--check DIR]

Needs sox, fluidsynth with the General MIDI soundfont of fluid-soundfont-gm, and oggenc
(vorbis-tools): apt-get install sox fluidsynth fluid-soundfont-gm vorbis-tools. Effects are
synthesised with sox; music and the melodic effects are scores (scores.py) rendered by
fluidsynth. The two music loops are cut sample-exactly from the middle of three renderings,
so they loop without a seam. --check also writes a spectrogram PNG of every sound into DIR
and prints its length, peak and RMS, and for the loops the jump across the seam against the
sound's own sample-to-sample steps."""

import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scores  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
EFFECT_RATE = 44100
MUSIC_RATE = 32000  # music loops: 16 kHz of bandwidth is plenty and halves their size


def run(*args):
    subprocess.run([str(a) for a in args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox_effect(out, *parts, mix=None):
    """One sox synthesis `parts` (list of sox arguments after the output file) into `out`;
    with `mix`, several of them (each a list) summed."""
    if mix is None:
        run("sox", "-n", "-r", EFFECT_RATE, "-c", 1, "-b", 16, out, *parts)
        return
    with tempfile.TemporaryDirectory() as tmp:
        layers = []
        for i, layer in enumerate(mix):
            path = os.path.join(tmp, "layer%d.wav" % i)
            run("sox", "-n", "-r", EFFECT_RATE, "-c", 1, "-b", 16, path, *layer)
            layers.append(path)
        run("sox", "-m", *layers, out, *parts)


def render(score, beats, out, rate):
    """The score through fluidsynth, mono at `rate`."""
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "score.mid")
        raw = os.path.join(tmp, "score.wav")
        score.write(mid, beats)
        run("fluidsynth", "-ni", "-q", "-g", 0.6, "-r", 44100, "-F", raw, SOUNDFONT, mid)
        run("sox", raw, "-r", rate, "-c", 1, "-b", 16, out, "remix", "1-2", "rate", "-v", rate)


def music_loop(make, out):
    """Three copies rendered; the middle one cut to the sample, normalised."""
    score, beats = make(3)
    loop_samples = round(score.seconds(beats) * MUSIC_RATE)
    with tempfile.TemporaryDirectory() as tmp:
        full = os.path.join(tmp, "full.wav")
        render(score, beats * 3 + 8, full, MUSIC_RATE)
        run("sox", full, out, "trim", "%ds" % loop_samples, "%ds" % loop_samples, "gain", "-n", -3)


def melodic_effect(make, out, length):
    score, beats = make()
    with tempfile.TemporaryDirectory() as tmp:
        full = os.path.join(tmp, "full.wav")
        render(score, beats, full, EFFECT_RATE)
        run("sox", full, out, "trim", 0, length, "fade", "q", 0.005, length, length * 0.45, "gain", "-n", -2)


def click(out):
    # A soft wooden tick: a plucked high note, cut short, its thud filtered away.
    sox_effect(out, "synth", 0.07, "pluck", "E6", "fade", "q", 0.001, 0.07, 0.062, "highpass", 400,
               "lowpass", 6000, "gain", "-n", -3)


def arrow(out):
    # A light swish with a small rising tone under it: a page of the interface moving on.
    sox_effect(out, "fade", "h", 0.01, 0.22, 0.14, "gain", "-n", -3, mix=[
        ["synth", 0.22, "pinknoise", "sinc", "1200-6000", "fade", "h", 0.06, 0.22, 0.15, "gain", -14],
        ["synth", 0.16, "sine", "660-990", "fade", "q", 0.004, 0.16, 0.12, "gain", -16],
    ])


def page_turn(out):
    # arrowsnd_2, the level's arrows and panels: a paper-like flutter, warmer than the shell's.
    sox_effect(out, "fade", "h", 0.01, 0.3, 0.18, "gain", "-n", -4, mix=[
        ["synth", 0.3, "brownnoise", "sinc", "500-4000", "tremolo", 22, 70, "fade", "h", 0.05, 0.3, 0.2],
        ["synth", 0.12, "sine", "440-560", "fade", "q", 0.004, 0.12, 0.1, "gain", -18],
    ])


def slide(out):
    # slide_2, a piece sliding into its holder: stone on stone, then a soft knock.
    sox_effect(out, "fade", "h", 0.01, 0.75, 0.1, "gain", "-n", -3, mix=[
        ["synth", 0.62, "brownnoise", "lowpass", 900, "tremolo", 11, 45, "fade", "h", 0.12, 0.62, 0.25, "gain", -6],
        ["synth", 0.3, "sine", "120-70", "fade", "q", 0.002, 0.3, 0.28, "pad", 0.45, "gain", -4],
    ])


def encode(wav, ogg, quality):
    run("oggenc", "-Q", "-q", quality, "-o", ogg, wav)


SHELL = "Quorvane"
LEVEL1 = "QGame1"
# (package, class name, maker, Vorbis quality)
SOUNDS = [
    (SHELL, "click", click, 3),
    (SHELL, "arrowsnd", arrow, 3),
    (SHELL, "finish", lambda out: melodic_effect(scores.finish, out, 2.6), 3),
    (SHELL, "mainBgsound", lambda out: music_loop(scores.title_music, out), 1),
    (LEVEL1, "soundBg_2", lambda out: music_loop(scores.level_music, out), 1),
    (LEVEL1, "arrowsnd_2", page_turn, 3),
    (LEVEL1, "itemcollect_2", lambda out: melodic_effect(scores.item_collect, out, 1.2), 3),
    (LEVEL1, "slide_2", slide, 3),
]
LOOPS = {"mainBgsound", "soundBg_2"}


def samples_of(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "decoded.wav")
        run("sox", path, "-b", 16, "-c", 1, wav_path)
        with wave.open(wav_path) as w:
            rate = w.getframerate()
            data = w.readframes(w.getnframes())
    return rate, struct.unpack("<%dh" % (len(data) // 2), data)


def check(path, name, out_dir):
    rate, s = samples_of(path)
    peak = max(abs(v) for v in s) / 32768
    rms = math.sqrt(sum(v * v for v in s) / len(s)) / 32768
    line = "%-14s %6.2f s  %5d Hz  peak %.2f  rms %.3f  %6.1f kB" % (
        name, len(s) / rate, rate, peak, rms, os.path.getsize(path) / 1024)
    if name in LOOPS:
        steps = sorted(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
        typical = steps[len(steps) // 2] or 1
        largest = steps[int(len(steps) * 0.99)] or 1
        seam = abs(s[0] - s[-1])
        edge = rate // 20  # 50 ms either side of the seam
        tail = math.sqrt(sum(v * v for v in s[-edge:]) / edge) / 32768
        head = math.sqrt(sum(v * v for v in s[:edge]) / edge) / 32768
        line += "\n%14s seam jump %d (median step %d, 99th percentile %d); rms 50 ms before %.3f, after %.3f" % (
            "", seam, typical, largest, tail, head)
    print(line)
    run("sox", path, "-n", "spectrogram", "-x", 800, "-y", 257, "-t", name, "-o",
        os.path.join(out_dir, name + ".png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--check", metavar="DIR", help="spectrograms and numbers of every sound into DIR")
    args = ap.parse_args()
    for tool in ("sox", "fluidsynth", "oggenc"):
        if not shutil.which(tool):
            sys.exit("make_sounds: %s is missing (apt-get install sox fluidsynth fluid-soundfont-gm vorbis-tools)" % tool)
    if not os.path.exists(SOUNDFONT):
        sys.exit("make_sounds: %s is missing (apt-get install fluid-soundfont-gm)" % SOUNDFONT)
    if args.check:
        os.makedirs(args.check, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for package, name, make, quality in SOUNDS:
            folder = os.path.join(args.assets, package, "sounds")
            os.makedirs(folder, exist_ok=True)
            wav = os.path.join(tmp, name + ".wav")
            make(wav)
            ogg = os.path.join(folder, name + ".ogg")
            encode(wav, ogg, quality)
            if args.check:
                check(ogg, name, args.check)
    print("wrote " + ", ".join(name for _, name, _, _ in SOUNDS))


if __name__ == "__main__":
    main()
