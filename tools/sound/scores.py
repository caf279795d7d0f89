"""The game's scores: the title music, the level music and the two melodic effects, as
General MIDI parts (see midi.py). The two loops are eight bars each and are rendered three
times over, so that the middle copy carries the tails of the one before it."""

from midi import Score, pitches

# General MIDI programs (0-based).
STRINGS, SLOW_STRINGS, HARP, MUSIC_BOX, CELESTA, GLOCKENSPIEL = 48, 49, 46, 10, 8, 9
WARM_PAD, CELLO, VIBES = 89, 42, 11


def _repeat(copies, bar_beats, bars, part):
    for copy in range(copies):
        part(copy * bar_beats * bars)


def title_music(copies):
    """mainBgsound: D minor at 75 beats a minute, lamplit and a little mysterious: strings
    holding the chords, a harp turning under them, a music box singing the tune."""
    s = Score(75)
    s.program(0, STRINGS, volume=78, reverb=70)
    s.program(1, HARP, volume=72, reverb=60, pan=44)
    s.program(2, MUSIC_BOX, volume=92, reverb=80, pan=84)
    chords = ["D3 A3 F4", "Bb2 F3 D4", "G2 D3 Bb3", "A2 E3 C#4",
              "D3 A3 F4", "F2 C3 A3", "G2 D3 Bb3", "A2 E3 C#4"]
    # Harp: root, fifth, tenth, fifth in eighths, an octave above the strings.
    harp = ["D4 A4 F5 A4", "Bb3 F4 D5 F4", "G3 D4 Bb4 D4", "A3 E4 C#5 E4",
            "D4 A4 F5 A4", "F3 C4 A4 C4", "G3 D4 Bb4 D4", "A3 E4 C#5 E4"]
    tune = [[("A4", 1.5), ("G4", 0.5), ("F4", 1), ("A4", 1)],
            [("D5", 2), ("C5", 1), ("Bb4", 1)],
            [("Bb4", 1.5), ("A4", 0.5), ("G4", 1), ("Bb4", 1)],
            [("A4", 3), ("E4", 1)],
            [("F4", 1), ("A4", 1), ("D5", 1), ("E5", 1)],
            [("F5", 2), ("E5", 1), ("C5", 1)],
            [("D5", 1.5), ("Bb4", 0.5), ("G4", 1), ("Bb4", 1)],
            [("A4", 2), ("C#5", 1), ("E5", 1)]]

    def part(at):
        for bar in range(8):
            b = at + bar * 4
            s.chord(0, b, 4, pitches(chords[bar]), 52)
            arp = pitches(harp[bar])
            for i in range(8):
                s.note(1, b + i * 0.5, 0.9, arp[i % 4], 40 if i % 2 else 50)
            t = b
            for name, length in tune[bar]:
                s.note(2, t, length, pitches(name)[0], 74)
                t += length

    _repeat(copies, 4, 8, part)
    return s, 32


def level_music(copies):
    """soundBg_2: A minor at 64 beats a minute, calm and searching: a warm pad, a low cello
    and a few celesta notes, quiet enough to think over."""
    s = Score(64)
    s.program(0, WARM_PAD, volume=80, reverb=80)
    s.program(1, CELLO, volume=70, reverb=60)
    s.program(2, CELESTA, volume=84, reverb=90, pan=80)
    s.program(3, VIBES, volume=60, reverb=90, pan=48)
    chords = ["A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "G3 B3 D4",
              "A3 C4 E4", "D3 F3 A3", "F3 A3 C4", "E3 G#3 B3"]
    roots = ["A2", "F2", "C3", "G2", "A2", "D2", "F2", "E2"]
    motif = [[("E5", 0, 1.5), ("A5", 2, 1.5)], [("C6", 0.5, 1), ("A5", 2.5, 1)],
             [("G5", 0, 2), ("E5", 2, 1.5)], [("D5", 1, 2.5)],
             [("E5", 0, 1), ("C6", 1.5, 1), ("B5", 2.5, 1)], [("A5", 0, 2), ("F5", 2, 1.5)],
             [("C6", 0.5, 1.5), ("A5", 2.5, 1)], [("B5", 0, 1.5), ("G#5", 2, 1.5)]]

    def part(at):
        for bar in range(8):
            b = at + bar * 4
            s.chord(0, b, 4, pitches(chords[bar]), 50)
            s.note(1, b, 4, pitches(roots[bar])[0], 48)
            for name, offset, length in motif[bar]:
                s.note(2, b + offset, length, pitches(name)[0], 60)
            s.note(3, b + 3, 1, pitches(chords[bar])[2] + 12, 34)

    _repeat(copies, 4, 8, part)
    return s, 32


def finish():
    """finish: the level bonus claimed: a rising celesta and glockenspiel arpeggio landing on
    a bright chord."""
    s = Score(120)
    s.program(0, CELESTA, volume=100, reverb=70)
    s.program(1, GLOCKENSPIEL, volume=80, reverb=70)
    s.program(2, HARP, volume=90, reverb=70)
    s.program(3, SLOW_STRINGS, volume=70, reverb=70)
    for i, p in enumerate(pitches("C5 E5 G5 C6 E6")):
        s.note(0, i * 0.25, 1.2, p, 90)
        s.note(1, i * 0.25, 0.6, p + 12, 60)
    s.chord(2, 1.25, 2.5, pitches("C4 G4 C5 E5 G5"), 80)
    s.chord(3, 1.25, 2.5, pitches("C3 G3 E4"), 60)
    return s, 6


def item_collect():
    """itemcollect_2: an item picked up: three quick glockenspiel notes going up."""
    s = Score(150)
    s.program(0, GLOCKENSPIEL, volume=100, reverb=50)
    s.program(1, CELESTA, volume=70, reverb=50)
    for i, p in enumerate(pitches("E6 G6 B6")):
        s.note(0, i * 0.25, 0.8, p, 88)
    s.note(1, 0.5, 1.0, pitches("E5")[0], 60)
    return s, 4
