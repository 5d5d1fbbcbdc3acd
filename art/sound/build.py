"""Writes resources/Sounds/: every clip, and the catalogue that hands them to the game.

    build.py              everything
    build.py Jumps Star   only these fields

It prints what it measures in each encoded file, and fails on a peak or a loop's seam that would be heard.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "kit"))

from files import RESOURCES, Element, write_if_changed, write_xml

from effects import CLIPS, Clip
from music import main_theme
from synth import RATE, gain, levelled, limited, loudness, pan, reseed

# Low enough that a loud effect on top of the music still fits.
MUSIC_LUFS = -20
CEILING_DB = -5.5
HIGHEST_PEAK_DB = -1
EFFECT_WINDOW = 0.2  # Seconds over which an effect's loudness is judged.
VARIANT_PITCHES = [1, 1.12, 0.9]


def trimmed(sound):
    """Without the silence at its end, and faded so that it cannot click."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    end = np.flatnonzero(level > level.max() * gain(-50))[-1] + 1
    frames = np.arange(end)
    return (sound[:end].T * np.minimum(1, np.minimum(frames / 24, frames[::-1] / (0.1 * end)))).T


def mastered(sound, clip):
    if clip.loops:
        return limited(levelled(sound - sound.mean(axis=0), clip.lufs), CEILING_DB)
    # The limiter wraps around, so it gets silence to wrap into.
    sound = levelled(trimmed(sound), clip.lufs, EFFECT_WINDOW)
    return limited(np.concatenate([sound, np.zeros_like(sound[:1024])]), CEILING_DB)[: len(sound)]


def encoded(sound):
    """Always in stereo: the game's mixer would pan a mono clip, which costs it almost 5 dB against the others."""
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=2", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-"]
    return subprocess.run(
        command, input=np.round(pan(sound, 0) * 32767).astype("<i2").tobytes(), capture_output=True, check=True
    ).stdout


def decoded(path):
    samples = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(samples, dtype=np.float32).reshape(-1, 2).astype(float)


def check(path, clip):
    sound = decoded(path)
    peak = 20 * np.log10(np.abs(sound).max())
    # The jump from a loop's last sample to its first, against the larger jumps between neighbours inside it.
    seam = np.abs(sound[0] - sound[-1]).max() / np.percentile(np.abs(np.diff(sound, axis=0)), 99.9) if clip.loops else 0
    lufs = loudness(sound, None if clip.loops else EFFECT_WINDOW)
    print(
        f"{path.stem:26}{len(sound) / RATE:6.2f} s{lufs:7.1f} LUFS  peak{peak:6.1f} dB"
        + f"  seam {seam:.2f}" * clip.loops
    )
    if peak > HIGHEST_PEAK_DB or seam > 1:
        sys.exit(f"{path.name} would clip or click")


def files_of(field, clip):
    """(path among the resources, arguments of clip.make) for each of the field's files."""
    if not clip.variants:
        return [(f"Sounds/{field}.ogg", ())]
    return [(f"Sounds/{field}{index + 1}.ogg", (VARIANT_PITCHES[index],)) for index in range(clip.variants)]


def main(wanted):
    clips = {**CLIPS, "MainMusic": Clip(main_theme, MUSIC_LUFS, loops=True)}
    for field in wanted or clips:
        for path, arguments in files_of(field, clips[field]):
            reseed(path)
            write_if_changed(RESOURCES / path, encoded(mastered(clips[field].make(*arguments), clips[field])))
            check(RESOURCES / path, clips[field])

    fields = [
        Element(field, [Element("item", value=path) for path, _ in files_of(field, clip)])
        for field, clip in clips.items()
        if clip.variants
    ]
    singles = {field: f"Sounds/{field}.ogg" for field, clip in clips.items() if not clip.variants}
    catalogue = Element("GameAudioController", fields, order=-1000, **singles)
    write_xml(RESOURCES / "Sounds/Catalogue.xml", Element("object", catalogue, name="Sounds"), "art/sound")


if __name__ == "__main__":
    main(sys.argv[1:])
