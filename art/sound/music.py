"""The main theme: 48 bars in C major that lead back into their own start. The chorus's hook sings the game's name."""

from typing import NamedTuple

import numpy as np

import score as gm
from score import Track
from synth import band, decay, key, levelled, limited, looped, mix, pan, reverb, shaped, thump

TEMPO = 140
STEP = 15 / TEMPO  # Seconds.
BAR = 16  # Steps.
SWING = 0.12

INTRO = """G5:2 E5:2 G5:2 E5:1 C6:5 r:4 | r:8 E5:1 G5:1 A5:1 G5:1 E5:2 C5:2 |
           A5:2 G5:2 A5:2 G5:1 C6:5 r:4 | B5:2 r:1 B5:2 r:1 A5:2 G5:4 r:4"""
VERSE = """E5:2 G5:2 r:1 G5:1 A5:2 G5:3 E5:3 C5:2 | E5:2 A5:2 r:1 A5:1 B5:2 A5:3 E5:3 r:2 |
           F5:2 A5:2 r:1 A5:1 C6:2 A5:3 G5:3 F5:2 | G5:3 D5:3 E5:2 D5:4 r:4 |
           E5:2 G5:2 r:1 G5:1 A5:2 G5:3 E5:3 C5:2 | E5:2 A5:2 r:1 A5:1 B5:2 C6:3 B5:3 A5:2 |
           F5:3 A5:3 F5:2 D5:3 G5:3 B4:2          | C5:3 E5:3 D5:2 C5:4 r:4"""
VERSE_ANSWER = "r:60 G4+B4:1 r:1 B4+D5:2 | r:60 E4+G4:1 r:1 G4+C5:2"
CLIMB = """D5:3 F5:3 A5:6 G5:2 F5:2 | E5:3 G5:3 B5:6 A5:2 G5:2 |
           F5:3 A5:3 C6:6 B5:2 A5:2 | B5:2 r:1 B5:2 r:1 C6:2 D6:4 r:4"""
HOOK = """A5:2 G5:2 A5:2 G5:1 C6:5 r:2 A5:2 | B5:3 A5:3 G5:2 D5:4 E5:2 F5:2 |
          G5:2 E5:2 G5:2 E5:1 B5:5 r:2 G5:2 | A5:3 G5:3 E5:2 C5:4 D5:2 E5:2 |
          A5:2 G5:2 A5:2 G5:1 C6:5 r:2 C6:2 | D6:3 C6:3 B5:2 G5:4 A5:2 B5:2 |"""
OPEN_ENDING = "C6:3 G5:3 E5:2 G5:3 A5:3 G5:2 | G5:6 r:4 E5:2 F5:2 G5:2"
BIG_ENDING = "C6:3 Ab5:3 C6:2 D6:3 Bb5:3 D6:2 | E6:3 D6:3 C6:6 r:4"
CALL = "A4:2 C5:1 E5:2 E5:1 D5:2 E5:2 r:22 | G4:2 C5:1 E5:2 E5:1 D5:2 G5:2 r:22 |"
RESPONSE = "r:18 A5:1 G5:1 A5:2 F5:2 C5:2 r:6 | r:18 B5:1 A5:1 G5:2 D5:2 B4:2 r:6 |"


class Section(NamedTuple):
    groove: str
    chords: str  # One word a bar; "Dm,G" splits one in two.
    tunes: list  # (part, notes, semitones up)


SONG = [
    Section("verse", "C C F G", [("brass", INTRO, -12), ("marimba", INTRO, 0)]),
    Section("verse", "C Am F G C Am Dm,G C", [("marimba", VERSE, 0), ("steel", VERSE, 0)]),
    Section("busy", "C Am F G C Am Dm,G C", [("marimba", VERSE, 0), ("square", VERSE, 0), ("brass", VERSE_ANSWER, 0)]),
    Section("climb", "Dm Em F G", [("square", CLIMB, 0), ("brass", CLIMB, -12)]),
    Section("chorus", "F G Em Am F G C C7", [("brass", HOOK + OPEN_ENDING, -12), ("square", HOOK + OPEN_ENDING, 0)]),
    Section(
        "finale",
        "F G Em Am F G Ab,Bb C",
        [(part, HOOK + BIG_ENDING, shift) for part, shift in [("brass", -12), ("square", 0), ("glockenspiel", 0)]],
    ),
    Section("break", "Am F C G Am F C G", [("steel", CALL * 2, 0), ("marimba", RESPONSE * 2, 0)]),
]


class Part(NamedTuple):
    program: int
    lufs: float  # At its loudest, before the mix as a whole is levelled.
    side: float = 0
    room: float = 0.2
    low: float = 180  # The band that it keeps, in hertz.
    high: float = 12000
    pumps: bool = False  # Ducks under the kick drum.


PARTS = {
    "kick": Part(gm.DRUMS, -25, room=0, low=40),
    "snare": Part(gm.DRUMS, -24.5, room=0.22, low=110),
    "hats": Part(gm.DRUMS, -30, 0.15, room=0.1, low=600),
    "bongos": Part(gm.DRUMS, -30, -0.3),
    "bass": Part(gm.FINGER_BASS, -24, room=0, low=38, high=4000),
    "synth bass": Part(gm.SYNTH_BASS, -29, room=0, low=90, high=2500, pumps=True),
    "guitar": Part(gm.CLEAN_GUITAR, -28, -0.5, low=280),
    "piano": Part(gm.PIANO, -26.5, 0.35),
    "strings": Part(gm.STRINGS, -29, room=0.4, low=300, pumps=True),
    "arpeggio": Part(gm.SAW_LEAD, -33, 0.55, room=0.35, high=4000, pumps=True),
    "marimba": Part(gm.MARIMBA, -23, 0.12, room=0.25),
    "steel": Part(gm.STEEL_DRUM, -23.5, -0.15, room=0.25),
    "square": Part(gm.SQUARE_LEAD, -23.5, 0.1, room=0.3, high=4200),
    "brass": Part(gm.BRASS, -21, -0.12, room=0.28),
    "glockenspiel": Part(gm.GLOCKENSPIEL, -30, 0.4, room=0.35),
}


def chord_keys(name, lowest):
    """The chord's root, and its notes as close above `lowest` as they go, so that neighbouring chords join smoothly."""
    root = key(name.rstrip("m7") + "1")
    root += 12 * (root < key("F1"))
    intervals = [0, 3 if name.endswith("m") else 4, 7] + [10] * name.endswith("7")
    return root, sorted(key(lowest) + (root + interval - key(lowest)) % 12 for interval in intervals)


def play_half_bar(tracks, groove, start, chord):
    root, notes = chord_keys(chord, "G3")
    high = chord_keys(chord, "E4")[1]
    half = start // 8 % 2
    full = groove in ("chorus", "finale")

    if full or groove == "climb":
        line = [(step, 12 * (full and step % 4 == 2), 1.6) for step in range(0, 8, 2)]
    else:
        line = [
            [(0, 0, 2.4), (3, 0, 0.9), (4, 12, 1), (6, 7, 1.6)],
            [(0, 0, 1.5), (2, 0, 0.8), (3, 12, 1.5), (6, 7, 0.9), (7, 12, 0.8)],
        ][half]
    for step, interval, length in line:
        for part in ("bass", "synth bass"):
            tracks[part].note(start + step, root + interval, length, 108 if step == 0 else 96)

    tracks["guitar"].beat(start, high, "..X...Xo" if groove != "break" else "..X..oX.", 88, length=0.7)
    if groove not in ("verse", "break"):
        tracks["piano"].beat(start, notes + [notes[0] + 12], ["X..x..x.", "..x.X.o."][half], 90, length=1.6)
    if full or groove == "climb":
        tracks["strings"].beat(start, high, "x", 90, length=7.9)
    if groove == "finale":
        for step in range(8):
            tracks["arpeggio"].note(start + step, (high + [high[0] + 12])[[0, 1, 2, 3, 2, 1, 3, 2][step]], 0.6, 90)


def play_drums(tracks, groove, start, bars_left):
    full = groove in ("chorus", "finale")
    is_fill = bars_left == 1
    tracks["kick"].beat(
        start, gm.KICK, "x.....x...x....." if groove == "break" and bars_left > 2 else "x...x...x...x...", 110
    )
    tracks["hats"].beat(start, gm.HAT, "xo.oxo.oxo.oxo.o" if full else "o.X.o.Xoo.X.o.Xo", 85)
    if full:
        tracks["hats"].beat(start, gm.OPEN_HAT, "..x...x...x...x.", 72).beat(
            start, gm.TAMBOURINE, "....x.......x...", 85
        )
    if groove != "verse":
        tracks["hats"].beat(start, gm.SHAKER, "xoxoxoxoxoxoxoxo", 62)
    if groove in ("busy", "break"):
        tracks["bongos"].beat(start, gm.HIGH_BONGO, "..xo...x..x..o..").beat(start, gm.LOW_BONGO, "......x....x..xo")

    snare = tracks["snare"]
    snare.beat(start, gm.CLAP, "....x.......x...", 100)
    if groove == "climb" and is_fill:
        for step in range(BAR):
            snare.note(start + step, gm.SNARE, 1, 60 + 3.4 * step)
    elif is_fill:
        snare.beat(start, gm.SNARE, "....x.....xo....").beat(start + 12, gm.HIGH_TOM, "xx")
        snare.beat(start + 14, gm.MID_TOM, "x").beat(start + 15, gm.LOW_TOM, "X")
    elif groove != "break":
        snare.beat(start, gm.SNARE, "....x.......x..o" if bars_left % 2 else "....x.......x...")


def arrange():
    """The tracks by part, and the song's length in steps."""
    tracks = {name: Track(part.program, TEMPO, SWING) for name, part in PARTS.items()}
    start = 0
    for section in SONG:
        tracks["hats"].note(start, gm.CRASH, 8, 100)
        for part, notes, shift in section.tunes:
            tracks[part].tune(start, notes, shift)
        bars = section.chords.split()
        for index, bar in enumerate(bars):
            play_drums(tracks, section.groove, start, len(bars) - index)
            for half, chord in enumerate((bar.split(",") * 2)[:2]):
                play_half_bar(tracks, section.groove, start + 8 * half, chord)
            start += BAR
    return tracks, start


def stems():
    """Each part as it sounds in the mix, folded into a loop."""
    tracks, steps = arrange()
    length = steps * STEP
    kicks = [note[0] * STEP for note in tracks["kick"].notes]
    ducking = 1 - 0.6 * looped(mix(*((at, decay(0.5, attack=0.008)) for at in kicks)), length)

    for name, part in PARTS.items():
        sound = tracks[name].render()
        if name == "kick":
            sound = mix(sound, *((at, thump(0.16, 150, 48) * np.abs(sound).max() * 0.6) for at in kicks))
        if name == "square":
            sound = mix(sound, (3 * STEP, 0.22 * pan(sound, -0.8)), (6 * STEP, 0.1 * pan(sound, 0.8)))
        sound = looped(reverb(pan(sound, part.side), 1.3, part.room), length)
        sound = band(sound * ducking[:, None] if part.pumps else sound, part.low, part.high)
        yield name, levelled(sound, part.lufs, window=3)


def main_theme():
    together = sum(sound for _, sound in stems())
    brighter = shaped(together, lambda f: 1 + 0.3 * f**2 / (f**2 + 5000**2))
    return limited(levelled(brighter, -16), -3.5)
