"""A small synthesiser. A sound is a numpy array of samples at RATE: (n,) for mono, (n, 2) for stereo.

Times are in seconds and pitches in hertz. Filters work on the spectrum and so treat a sound as a loop, which is what
keeps looping clips seamless.
"""

import re

import numpy as np

RATE = 44100
TAU = 2 * np.pi
_random = np.random.default_rng(0)


def reseed(name):
    """Gives each clip its own noise, so that changing one leaves the others' bytes alone."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def uniform(least, most):
    return _random.uniform(least, most)


def key(name):
    """The MIDI number of "C4", "F#5" or "Bb3"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def hz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def times(length):
    return np.arange(round(length * RATE)) / RATE


def curve(length, *points):
    """Straight lines through points spread evenly over the length."""
    return np.interp(times(length), np.linspace(0, length, len(points)), points)


def glide(length, *pitches):
    """As curve(), but even to the ear."""
    return np.exp(curve(length, *np.log(pitches)))


def decay(length, attack=0.002):
    """The envelope of something struck: it has died away by its end."""
    t = times(length)
    return np.minimum(t / attack, 1) * np.exp(-5 * t / length) * np.minimum((length - t) / (0.15 * length), 1)


def swell(length, peak=0.5):
    """Rises smoothly until that share of the length, and falls again."""
    return np.sin(np.interp(times(length), [0, peak * length, length], [0, np.pi / 2, np.pi])) ** 2


def wobble(length, rate, depth):
    return 1 + depth * np.sin(TAU * rate * times(length))


SINE = [1]
MELLOW = [1, 0.3, 0.12]
REED = [1, 0, 0.33, 0, 0.2, 0, 0.1]
BUZZ = [1 / n for n in range(1, 13)]


def tone(pitches, harmonics=SINE):
    """`pitches` has a frequency for every sample."""
    phase = TAU * np.cumsum(pitches) / RATE
    return sum(level * np.sin(n * phase) * (n * pitches < 0.4 * RATE) for n, level in enumerate(harmonics, 1))


def noise(length):
    return _random.standard_normal(len(times(length)))


def shaped(sound, response):
    """Multiplies the spectrum by response(frequencies)."""
    weights = response(np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3))
    return np.fft.irfft((np.fft.rfft(sound, axis=0).T * weights).T, len(sound), axis=0)


def band(sound, low, high):
    return shaped(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def hiss(length, low, high):
    """Noise within a band, about as strong as a tone."""
    sound = band(noise(length), low, high)
    return 0.4 * sound / sound.std()


def swept(sound, centres, sharpness=2.0):
    """Through a resonant band-pass whose centre has a frequency for every sample."""
    out, first, second = np.empty(len(sound)), 0.0, 0.0
    for i, (sample, g) in enumerate(zip(sound.tolist(), np.tan(np.pi * centres / RATE).tolist())):
        passed = (first + g * (sample - second)) / (1 + g * (g + 1 / sharpness))
        first, second = 2 * passed - first, second + 2 * g * passed
        out[i] = passed
    return 0.4 * out / out.std()


def mix(*parts):
    """Each part is a sound, or (start, sound)."""
    placed = [(round(p[0] * RATE), p[1]) if isinstance(p, tuple) else (0, p) for p in parts]
    if any(sound.ndim == 2 for _, sound in placed):
        placed = [(start, pan(sound, 0)) for start, sound in placed]
    out = np.zeros((max(start + len(sound) for start, sound in placed), *placed[0][1].shape[1:]))
    for start, sound in placed:
        out[start : start + len(sound)] += sound
    return out


def pan(sound, side):
    """From -1 (left) to 1 (right); `side` may have a value for every sample."""
    angle = (np.asarray(side) + 1) * np.pi / 4
    both = sound if sound.ndim == 2 else sound[:, None]
    return both * np.stack([np.cos(angle), np.sin(angle)], axis=-1) * np.sqrt(2)


def looped(sound, length):
    """Folds whatever rings on past the length back onto the start."""
    count = len(times(length))
    padded = np.concatenate([sound, np.zeros((-len(sound) % count, *sound.shape[1:]))])
    return padded.reshape(-1, count, *sound.shape[1:]).sum(axis=0)


def reverb(sound, length=0.6, wet=0.15):
    """The result is longer by the room's tail."""
    if sound.ndim == 2:
        return np.stack([reverb(side, length, wet) for side in sound.T], axis=1)
    room = hiss(length, 300, 5000) * decay(length, attack=0.02) * np.exp(-2 * times(length) / length)
    count = len(sound) + len(room)
    size = 1 << count.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:count]
    return mix(sound, wet * tail)


def loudness(sound, window=None):
    """In LUFS as heard on two speakers: of the whole, or of the loudest stretch of `window` seconds."""
    weighted = shaped(
        pan(sound, 0), lambda f: f**2 / (f**2 + 38**2) * gain(4 * f**2.4 / (f**2.4 + 1600**2.4))
    )
    energy = np.cumsum(np.concatenate([[0], (weighted**2).sum(axis=1), np.zeros(RATE if window else 0)]))
    count = round(window * RATE) if window else len(sound)
    return -0.691 + 10 * np.log10((energy[count:] - energy[:-count]).max() / count + 1e-12)


def levelled(sound, lufs, window=None):
    return sound * gain(lufs - loudness(sound, window))


def limited(sound, ceiling_db, reach=0.006):
    """Turns the level down smoothly around each peak that would pass the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = np.minimum(1, gain(ceiling_db) / np.maximum(peaks, 1e-9))
    steps = [1 << n for n in range(int(np.log2(reach * RATE)))]
    for step in steps:
        allowed = np.minimum(allowed, np.minimum(np.roll(allowed, step), np.roll(allowed, -step)))
    for step in steps:
        allowed = (np.roll(allowed, step) + np.roll(allowed, -step)) / 2
    return (sound.T * allowed).T


# Things to strike, pluck and swing.


def ring(pitch, length, partials):
    """Partials are (ratio, level); the higher ones die sooner."""
    return mix(
        *(
            level * tone(curve(length / ratio**0.6, pitch * ratio)) * decay(length / ratio**0.6)
            for ratio, level in partials
        )
    )


def bell(note, length=0.5):
    return ring(hz(note), length, [(1, 1), (2, 0.3), (3, 0.1), (4.2, 0.07)])


def marimba(note, length=0.22):
    return ring(hz(note), length, [(1, 1), (3.95, 0.3), (9.2, 0.04)])


def knock(pitch, length=0.1):
    return mix(ring(pitch, length, [(1, 1), (1.58, 0.6), (2.7, 0.45), (4.3, 0.25)]), 0.5 * burst(0.015, 1200, 5000))


def clang(pitch, length):
    return ring(pitch, length, [(1, 1), (1.012, 0.6), (1.51, 0.7), (2.32, 0.6), (3.07, 0.45), (4.41, 0.3), (5.9, 0.2)])


def blip(length, *pitches, harmonics=MELLOW):
    return tone(glide(length, *pitches), harmonics) * decay(length)


def thump(length=0.2, top=170, bottom=50):
    """Overdriven a little, so that a small speaker can still suggest it."""
    return np.tanh(2.5 * blip(length, top, 1.3 * bottom, bottom, harmonics=SINE))


def burst(length, low, high):
    return hiss(length, low, high) * decay(length, attack=0.001)


def whoosh(length, *centres, peak=0.4, sharpness=2.5):
    return swept(hiss(length, 100, 7000), glide(length, *centres), sharpness) * swell(length, peak)


def run(instrument, notes, step, last=None):
    """The notes one after another; the final one rings for `last`."""
    names = notes.split()
    sounds = [instrument(name) for name in names[:-1]] + [
        instrument(names[-1], last) if last else instrument(names[-1])
    ]
    return mix(*((index * step, sound) for index, sound in enumerate(sounds)))


def scatter(count, length, make):
    """Calls make() that often, for sounds that thin out and fade over the length."""
    shares = [uniform(0, 1) ** 1.5 for _ in range(count)]
    return mix(*((share * length, make() * (1 - 0.8 * share)) for share in shares))


def sparkle(length, count=10):
    notes = "C7 D7 E7 G7 A7 C8".split()
    return 0.25 * scatter(count, length, lambda: bell(notes[int(uniform(0, len(notes)))], 0.18))
