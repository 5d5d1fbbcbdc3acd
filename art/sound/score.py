"""Notes for General MIDI instruments, played by FluidSynth. Positions and lengths are in sixteenth notes."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE, key

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_STEP = 120
TAIL_STEPS = 24

# Programs, from 0.
PIANO, GLOCKENSPIEL, MARIMBA, ORGAN, CLEAN_GUITAR, FINGER_BASS, SYNTH_BASS = 1, 9, 12, 17, 27, 33, 38
PIZZICATO, HARP, TIMPANI, STRINGS, TRUMPET, BRASS, SQUARE_LEAD, SAW_LEAD, STEEL_DRUM = (
    45,
    46,
    47,
    48,
    56,
    61,
    80,
    81,
    114,
)
DRUMS = None
# Keys of the drum kit.
KICK, SNARE, CLAP, HAT, LOW_TOM, OPEN_HAT, MID_TOM, CRASH, HIGH_TOM, TAMBOURINE = 36, 38, 39, 42, 45, 46, 47, 49, 50, 54
HIGH_BONGO, LOW_BONGO, SHAKER = 60, 61, 70


def _variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


class Track:
    """What one instrument plays. `swing` delays every second sixteenth by that share of one."""

    def __init__(self, program, tempo, swing=0.0):
        self.program, self.tempo, self.swing = program, tempo, swing
        self.notes = []

    def note(self, start, pitch, length=1, velocity=100):
        self.notes.append((start + (self.swing if start % 2 == 1 else 0), length, pitch, round(velocity)))
        return self

    def tune(self, start, text, shift=0, velocity=100, hold=0.85):
        """ "C5:2 r:1 E5+G5:4": notes, rests and chords, each with its length. Bar lines are for the reader."""
        for word in text.replace("|", " ").split():
            names, length = word.split(":")
            for name in names.split("+") if names != "r" else []:
                accent = 8 if start % 4 == 0 or int(length) > 2 else 0
                self.note(start, key(name) + shift, int(length) * hold, velocity + accent)
            start += int(length)
        return self

    def beat(self, start, pitches, pattern, velocity=100, length=1):
        """One character a step: "X" is accented, "x" plain, "o" soft and "." silent."""
        for step, mark in enumerate(pattern):
            for pitch in np.atleast_1d(pitches) if mark != "." else []:
                self.note(start + step, int(pitch), length, velocity * {"X": 1.12, "x": 1, "o": 0.68}[mark])
        return self

    def midi(self):
        channel = 9 if self.program is DRUMS else 0
        events = [
            (0, b"\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big")),
            (0, bytes([0xC0 | channel, self.program or 0])),
        ]
        timed = []
        for start, length, pitch, velocity in self.notes:
            timed.append((round(start * TICKS_PER_STEP), bytes([0x90 | channel, pitch, min(velocity, 127)])))
            timed.append((round((start + length) * TICKS_PER_STEP), bytes([0x80 | channel, pitch, 0])))
        events += sorted(timed)
        events.append((events[-1][0] + TAIL_STEPS * TICKS_PER_STEP, b"\xff\x2f\x00"))
        ticks = [0] + [tick for tick, _ in events]
        body = b"".join(_variable_length(tick - before) + data for before, (tick, data) in zip(ticks, events))
        return (
            b"MThd" + struct.pack(">IHHH", 6, 0, 1, 4 * TICKS_PER_STEP) + b"MTrk" + struct.pack(">I", len(body)) + body
        )

    def render(self):
        """Dry, in stereo."""
        with tempfile.TemporaryDirectory() as folder:
            notes, samples = Path(folder, "notes.mid"), Path(folder, "samples.raw")
            notes.write_bytes(self.midi())
            subprocess.run(
                [
                    "fluidsynth",
                    "-niq",
                    "-R0",
                    "-C0",
                    "-o",
                    "synth.dynamic-sample-loading=1",
                    "-r",
                    str(RATE),
                    "-T",
                    "raw",
                    "-O",
                    "float",
                    "-F",
                    samples,
                    SOUND_FONT,
                    notes,
                ],
                check=True,
            )
            return np.fromfile(samples, dtype=np.float32).reshape(-1, 2).astype(float)
