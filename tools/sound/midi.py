"""A tiny Standard MIDI File writer: enough for the game's scores (one tempo, a few channels,
program changes, notes with velocities, a sustain of chords)."""

import struct


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Score:
    """Notes in beats; written as a type-0 file at 480 ticks a beat."""

    TICKS = 480

    def __init__(self, bpm):
        self.bpm = bpm
        self.events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick

    def program(self, channel, program, volume=100, reverb=60, chorus=0, pan=64):
        for control, value in ((7, volume), (91, reverb), (93, chorus), (10, pan)):
            self.events.append((0, 0, bytes([0xB0 | channel, control, value])))
        self.events.append((0, 0, bytes([0xC0 | channel, program])))

    def note(self, channel, start, length, pitch, velocity=80):
        on = round(start * self.TICKS)
        off = round((start + length) * self.TICKS)
        self.events.append((on, 2, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((off, 1, bytes([0x80 | channel, pitch, 0])))

    def chord(self, channel, start, length, pitches, velocity=70):
        for p in pitches:
            self.note(channel, start, length, p, velocity)

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def write(self, path, end_beats):
        track = bytearray()
        tempo = round(60_000_000 / self.bpm)
        track += _varlen(0) + bytes([0xFF, 0x51, 0x03]) + tempo.to_bytes(3, "big")
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            track += _varlen(tick - last) + data
            last = tick
        end = round(end_beats * self.TICKS)
        track += _varlen(max(0, end - last)) + bytes([0xFF, 0x2F, 0x00])
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, self.TICKS))
            f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def name_to_pitch(name):
    """'D4' -> 62, 'F#3' -> 54, 'Bb2' -> 46."""
    steps = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    pitch = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def pitches(names):
    return [name_to_pitch(n) for n in names.split()]
