#!/usr/bin/env python3
"""Writes the Showcase package's chime: a short two-partial bell tone as 16-bit mono WAV.

Usage: make_showcase_chime.py OUT.wav   (assets/Showcase/sounds/chime.wav is its output)
"""
import math
import struct
import sys
import wave

RATE = 22050
SECONDS = 0.6
# E6 and B6 with a soft octave above: a bright, friendly "ding".
PARTIALS = [(1318.5, 0.55, 6.0), (1975.5, 0.30, 8.0), (2637.0, 0.15, 11.0)]


def sample(t):
    attack = min(1.0, t / 0.005)  # 5 ms fade-in: no click
    value = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * t) for f, a, d in PARTIALS)
    return attack * value


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    frames = bytearray()
    for i in range(int(RATE * SECONDS)):
        v = max(-1.0, min(1.0, 0.8 * sample(i / RATE)))
        frames += struct.pack("<h", int(round(v * 32767)))
    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
