"""Every sound effect, under the name of its field in GameAudioController. Jingles are in the music's key, C major."""

from typing import Callable, NamedTuple

import numpy as np

import score as gm
from score import Track
from synth import (
    BUZZ,
    MELLOW,
    REED,
    SINE,
    band,
    bell,
    blip,
    burst,
    clang,
    curve,
    decay,
    glide,
    hiss,
    hz,
    knock,
    levelled,
    looped,
    marimba,
    mix,
    pan,
    reverb,
    ring,
    run,
    scatter,
    sparkle,
    swell,
    swept,
    thump,
    times,
    tone,
    uniform,
    whoosh,
    wobble,
)

# Loudness in LUFS. What happens every second sits level with the music, and what happens once a run above it.
BED, SOFT, PLAIN, CLEAR, BIG = -32, -21, -18, -15.5, -13.5


class Clip(NamedTuple):
    make: Callable
    lufs: float
    variants: int = 0  # The field is a list of this many; `make` then takes a factor for its pitch.
    loops: bool = False


CLIPS = {}


def clip(lufs, **options):
    def register(make):
        CLIPS[make.__name__] = Clip(make, lufs, **options)
        return make

    return register


def chip(note, length=0.12):
    return blip(length, hz(note), harmonics=REED)


def boing(pitch, length):
    shiver = 1 + 0.22 * np.sin(2 * np.pi * np.cumsum(glide(length, 26, 14)) / len(times(1))) * decay(length) ** 0.4
    return tone(glide(length, pitch, 2.1 * pitch, 2.5 * pitch) * shiver, MELLOW + [0.1, 0.05]) * decay(length) ** 0.6


def debris(count, length, low, high):
    return scatter(count, length, lambda: knock(uniform(low, high), 0.06))


def explosion(length):
    return mix(
        thump(0.6 * length, 130, 36),
        1.3 * swept(hiss(length, 60, 6000), glide(length, 1800, 300, 110), 0.7) * decay(length),
        0.7 * burst(0.06, 800, 7000),
    )


def fanfare(tune, harmony, final_step):
    """Brass and bells over a drum roll, with a cymbal on the last chord."""
    tempo = 150
    drums = Track(gm.DRUMS, tempo).beat(final_step, [gm.CRASH, gm.KICK], "x", length=8)
    for half_step in range(2 * final_step):
        drums.note(half_step / 2, gm.SNARE, 0.5, 45 + 20 * half_step / final_step)
    parts = [
        (Track(gm.TRUMPET, tempo).tune(0, tune), -20),
        (Track(gm.BRASS, tempo).tune(0, harmony), -20),
        (Track(gm.GLOCKENSPIEL, tempo).tune(0, tune, 12), -28),
        (drums, -26),
    ]
    return reverb(mix(*(levelled(track.render(), lufs, 0.4) for track, lufs in parts)), 1.0, 0.25)


# Menus


@clip(SOFT)
def MenuForward():
    return mix(0.6 * blip(0.05, 420, 900, harmonics=SINE), (0.01, run(marimba, "G5 C6", 0.055)))


@clip(SOFT)
def MenuBack():
    return mix(0.6 * blip(0.05, 700, 330, harmonics=SINE), (0.01, run(marimba, "E5 C5", 0.055)))


@clip(SOFT)
def StandardUIClick():
    return knock(hz("C6"), 0.07)


@clip(SOFT)
def BackUIClick():
    return knock(hz("G5"), 0.07)


@clip(CLEAR)
def MenuBongoTry():
    bongos = Track(gm.DRUMS, 170).beat(0, gm.LOW_BONGO, "xx..").beat(0, gm.HIGH_BONGO, "..xxX")
    whistle = tone(glide(0.3, 700, 900, 1570) * wobble(0.3, 9, 0.012), MELLOW) * swell(0.3, 0.75)
    return mix(levelled(bongos.render(), -6, 0.2), (0.1, 0.22 * whistle), (0.36, 0.5 * bell("C6")))


@clip(CLEAR)
def ShopUpgrade():
    drawer = mix(knock(320), (0.05, 0.8 * burst(0.09, 2000, 7000)))
    return reverb(mix(0.7 * drawer, (0.11, bell("G6", 0.6)), (0.17, bell("C7", 0.9)), (0.2, sparkle(0.3, 6))))


@clip(PLAIN)
def Countdown():
    return reverb(mix(0.6 * chip("G5", 0.3), marimba("G4")), 0.3)


@clip(CLEAR)
def CountdownGo():
    return reverb(mix(0.6 * chip("C6", 0.7), 0.35 * chip("G5", 0.7), 0.35 * chip("E6", 0.7), marimba("C5")))


@clip(SOFT)
def ScoreTally():
    return mix(
        *((0.05 * tick, blip(0.05, 800 * 2 ** min(tick / 30, 1)) * (1 if tick % 2 else 0.7)) for tick in range(50))
    )


@clip(PLAIN)
def ScoreTallyEnd():
    return reverb(mix(0.5 * thump(0.12, 240, 90), bell("C6", 0.7), 0.6 * bell("G6", 0.7)))


@clip(CLEAR)
def UIUnlock():
    return reverb(mix(run(marimba, "C5 E5 G5 C6", 0.07), (0.21, 0.7 * run(bell, "C6 G6 E6 C7", 0.09, 0.9))), 0.8, 0.2)


@clip(BIG)
def HighScore():
    return fanfare("G4:1 C5:1 E5:1 G5:6", "r:3 C4+G4+C5+E5:6", 3)


@clip(BIG)
def HighScoreSting():
    return fanfare(
        "E5:1 D5:1 E5:1 D5:1 G5:3 r:1 Ab5:2 Bb5:2 C6:10",
        "C4+G4:1 r:1 C4+G4:1 r:1 C4+E4+C5:3 r:1 Ab3+Eb4+C5:2 Bb3+F4+D5:2 C3+C4+G4+E5:10",
        12,
    )


@clip(PLAIN)
def Star():
    return reverb(
        mix(0.4 * whoosh(0.16, 1500, 5000, peak=0.8), (0.06, run(bell, "G6 C7 E7", 0.05, 0.7)), (0.15, sparkle(0.35)))
    )


@clip(-26, loops=True)
def GameOverTimer():
    return looped(mix(knock(1050), 0.5 * thump(0.16, 110, 55), (0.2, 0.3 * thump(0.16, 100, 55)), (0.5, knock(780))), 1)


@clip(BIG)
def ChestOpening():
    """The lid bursts open this long after the sound starts, as in the chests' animation."""
    opens = 5.4
    steps = round(opens * 10)
    roll, climb = Track(gm.DRUMS, 150), Track(gm.PIZZICATO, 150)
    for half_step in range(2 * steps - 3):
        roll.note(half_step / 2, gm.SNARE, 0.5, 34 + 30 * half_step / steps)
    for step in range(0, steps - 2, 2):
        climb.note(step, 55 + step // 4 + 7 * (step % 4 == 2), 1, 70 + step)
    rattles = [
        (opens * share**0.7, (0.03 + 0.09 * share) * debris(4, 0.16, 170, 420)) for share in np.arange(0, 0.95, 0.085)
    ]
    coins = scatter(26, 1.3, lambda: clang(uniform(2300, 3600), 0.12))
    return mix(
        levelled(roll.render(), -25, 0.4),
        levelled(climb.render(), -23, 0.4),
        *rattles,
        (opens - 1.2, 0.08 * whoosh(1.25, 400, 5000, peak=0.94)),
        (opens, 0.25 * explosion(0.5)),
        (opens, 1.3 * fanfare("G5:1 r:1 C6:9", "C4+G4+E5:1 r:1 C3+C4+G4+E5:9", 0)),
        (opens + 0.1, 0.03 * coins)
    )


@clip(SOFT)
def CardFlip():
    return mix(whoosh(0.1, 1200, 4000, peak=0.7), (0.08, 0.7 * burst(0.04, 900, 5000)))


@clip(SOFT)
def Whoosh():
    return whoosh(0.35, 400, 2200, 700)


@clip(PLAIN)
def FlipPop():
    return reverb(mix(0.6 * CardFlip(), (0.09, blip(0.1, 330, 1300, harmonics=SINE)), (0.14, 0.6 * bell("E6"))))


def gem(notes):
    def glass(note, length=0.45):
        return ring(hz(note), length, [(1, 1), (1.004, 0.6), (2.76, 0.16)])

    return reverb(mix(run(glass, notes, 0.065, 0.8), (0.1, sparkle(0.25, 5))), 0.8, 0.22)


CLIPS.update(
    gemReward1=Clip(lambda: gem("C6 G6"), PLAIN),
    gemReward2=Clip(lambda: gem("E6 G6 C7"), PLAIN),
    gemReward3=Clip(lambda: gem("G6 C7 D7 G7"), PLAIN),
)


# Pick-ups and power-ups


@clip(SOFT, variants=1)
def MoneyChings(_):
    """Low and nearly pure, because a streak of coins plays it at more than twice this pitch."""
    return mix(
        0.55 * ring(hz("G5"), 0.07, [(1, 1), (2, 0.25)]),
        0.12 * burst(0.008, 2000, 5000),
        (0.035, ring(hz("C6"), 0.26, [(1, 1), (1.005, 0.3), (2, 0.2), (3, 0.04)])),
    )


@clip(CLEAR)
def PowerupPickup():
    return reverb(
        mix(
            run(chip, "C5 E5 G5 C6 E6 G6", 0.042, 0.4), 0.4 * whoosh(0.35, 600, 5000, peak=0.7), (0.2, sparkle(0.25, 6))
        )
    )


@clip(CLEAR)
def PickupLetter():
    return reverb(mix(0.6 * knock(520), run(marimba, "A5 G5 C6", 0.08, 0.4), (0.16, 0.5 * bell("C7", 0.6))))


@clip(PLAIN)
def PickupChestCard():
    return reverb(mix(0.7 * CardFlip(), (0.08, run(bell, "D6 G6", 0.07))))


@clip(CLEAR)
def SpellPoof():
    harp = Track(gm.HARP, 420).tune(0, "C5:1 D5:1 E5:1 G5:1 A5:1 C6:1 D6:1 E6:1 G6:1 C7:4").render()[: len(times(1.4))]
    return reverb(
        mix(0.5 * thump(0.15, 260, 90), whoosh(0.4, 2500, 500, peak=0.08, sharpness=1), (0.05, levelled(harp, -6, 0.2)))
    )


def magnet(*pitches):
    return tone(glide(0.6, *pitches), BUZZ[:7]) * wobble(0.6, 22, 0.55) * swell(0.6, 0.35)


CLIPS.update(
    MagnetOn=Clip(lambda: reverb(magnet(130, 390, 523)), PLAIN), MagnetOff=Clip(lambda: magnet(523, 300, 110), SOFT)
)


@clip(CLEAR)
def HelmetEquip():
    motor = sum(tone(glide(0.7, 90, 330, 392) * ratio, BUZZ) for ratio in (1, 1.01, 1.5))
    return reverb(
        mix(0.7 * knock(260), swept(motor, glide(0.7, 300, 2600, 1500)) * swell(0.7), (0.35, 0.4 * bell("G6")))
    )


@clip(CLEAR)
def HelmetLost():
    shards = scatter(16, 0.4, lambda: clang(uniform(1500, 3800), 0.14))
    return reverb(mix(0.8 * thump(), burst(0.14, 1000, 7000), 0.16 * shards, 0.5 * blip(0.6, 780, 130, harmonics=REED)))


@clip(PLAIN)
def GliderOpen():
    return mix(
        whoosh(0.3, 300, 1800, peak=0.8),
        (0.24, 0.7 * thump(0.18, 200, 80)),
        (0.24, 1.4 * burst(0.1, 300, 3000)),
        (0.26, 0.6 * whoosh(0.8, 900, 2200, peak=0.2) * wobble(0.8, 17, 0.4)),
    )


@clip(SOFT)
def GliderClose():
    return mix(whoosh(0.4, 2000, 400, peak=0.3) * wobble(0.4, 24, 0.7), (0.33, 0.5 * knock(380)))


@clip(PLAIN)
def JetpackSFX():
    flame = hiss(0.6, 120, 1300) * wobble(0.6, 38, 0.35) * decay(0.6, attack=0.02)
    return mix(1.4 * flame, 0.6 * whoosh(0.5, 700, 3200, peak=0.15), 0.3 * blip(0.35, 260, 880))


@clip(PLAIN)
def HelicopterRope():
    return mix(
        *((0.085 * blade, burst(0.08, 90, 900) * np.sin(np.pi * (blade + 1) / 14)) for blade in range(13)),
        0.4 * whoosh(0.5, 900, 3500, sharpness=8)
    )


@clip(CLEAR)
def DeathRocketStart():
    return mix(
        0.6 * explosion(0.5), hiss(1.4, 100, 1500) * swell(1.4, 0.15), 0.15 * tone(glide(1.4, 400, 1900)) * swell(1.4)
    )


CLIPS.update(DeathRocketHitGround=Clip(lambda: reverb(explosion(1.1)), BIG))


# The runner


@clip(SOFT, variants=3)
def Jumps(pitch):
    return mix(
        tone(pitch * glide(0.19, 270, 480, 700), MELLOW) * swell(0.19, 0.15), 0.45 * whoosh(0.22, 700, 2600, peak=0.3)
    )


@clip(SOFT, variants=2)
def Slides(pitch):
    return mix(
        whoosh(0.5, 2600 * pitch, 1100, 600, peak=0.12, sharpness=1.4) * (1 + hiss(0.5, 30, 120)),
        0.35 * blip(0.2, 520 * pitch, 210),
    )


@clip(-24, variants=3)
def Lands(pitch):
    return mix(thump(0.11, 210 * pitch, 75), 0.9 * burst(0.06, 500, 3000))


@clip(SOFT, variants=2)
def SkidLands(pitch):
    squeak = tone(pitch * glide(0.16, 1500, 1950, 1700) * wobble(0.16, 60, 0.02), MELLOW) * swell(0.16, 0.3)
    return mix(thump(0.16, 190 * pitch, 60), 0.7 * whoosh(0.3, 2200, 800, peak=0.1), (0.04, 0.2 * squeak))


@clip(-22, variants=3)
def Dodges(pitch):
    return whoosh(0.19, 500 * pitch, 2300 * pitch, 1100, peak=0.35, sharpness=3.5)


@clip(CLEAR, variants=2)
def Springs(pitch):
    return mix(0.4 * knock(240), boing(170 * pitch, 0.65))


@clip(-24, variants=2, loops=True)
def Grinds(pitch):
    rail = sum(
        level * swept(np.tile(hiss(2, 300, 8000), 2), curve(4, centre * pitch), 45)[len(times(2)) :]
        for centre, level in [(1180, 0.6), (1870, 0.6), (2930, 0.45), (4400, 0.25)]
    )
    sparks = mix(*((uniform(0, 2), uniform(0.3, 1) * burst(0.012, 3000, 9000)) for _ in range(60)))
    return (rail + 0.8 * hiss(2, 120, 600)) * wobble(2, 13, 0.25) + looped(sparks, 2)


@clip(-25, loops=True)
def Flying():
    def side():
        return swept(np.tile(hiss(4, 100, 5000), 2), 650 * wobble(8, 0.5, 0.3) * wobble(8, 0.75, 0.15), 1.8)[
            len(times(4)) :
        ]

    return np.stack([side(), side()], axis=1) + pan(0.3 * hiss(4, 90, 400) * wobble(4, 15, 0.6), 0)


# Mishaps


@clip(BIG, variants=2)
def DefaultHits(pitch):
    bonk = blip(0.22, 620 * pitch, 330, 290, harmonics=[1, 0.2, 0.3])
    return reverb(
        mix(
            thump(0.25, 190 * pitch, 52),
            1.2 * burst(0.09, 400, 4500),
            0.8 * bonk,
            (0.09, 0.25 * debris(4, 0.25, 400, 900)),
        ),
        0.4,
    )


@clip(BIG, variants=2)
def BusHits(pitch):
    hubcap = mix(*((0.42 * (1 - 0.8**n), 0.8**n * clang(1250 * pitch, 0.09)) for n in range(9)))
    return reverb(
        mix(thump(0.3, 150, 45), 0.55 * clang(165 * pitch, 0.7), 1.2 * burst(0.16, 300, 4000), (0.16, 0.14 * hubcap)),
        0.4,
    )


@clip(BIG, variants=2)
def SignHits(pitch):
    sheet = clang(470 * pitch, 0.9)
    return reverb(mix(0.7 * thump(), burst(0.04, 1000, 6000), 0.6 * sheet * wobble(0.9, 11, 0.5)[: len(sheet)]), 0.4)


@clip(BIG, variants=2)
def WoodHits(pitch):
    return reverb(
        mix(
            0.8 * thump(),
            knock(230 * pitch, 0.2),
            1.2 * burst(0.07, 900, 6000),
            (0.04, 0.45 * debris(8, 0.35, 300, 1000)),
        ),
        0.4,
    )


@clip(CLEAR, variants=3)
def EnemyHits(pitch):
    toy = tone(pitch * glide(0.24, 750, 1400, 1250, 800), REED) * swell(0.24, 0.25)
    return mix(thump(0.15, 240, 80), burst(0.06, 600, 4000), (0.04, 0.45 * toy))


@clip(PLAIN, loops=True)
def SmashThroughBoostSFX():
    """The rush of a whole boost in one loop, so it never restarts within one; every rate fits the loop whole."""
    length = 3

    def roar():
        centres = 1100 * wobble(2 * length, 2 / length, 0.3) * wobble(2 * length, 5 / length, 0.1)
        return swept(np.tile(hiss(length, 200, 7000), 2), centres, 1.3)[len(times(length)) :]

    motor = sum(
        level * tone(curve(length, cycles / length) * wobble(length, 1 / length, 0.01), BUZZ)
        for cycles, level in [(165, 1), (169, 0.6), (252, 0.35)]
    )
    drone = band(motor, 45, 700) * wobble(length, 84 / length, 0.25)
    shimmer = hiss(length, 5500, 11000) * wobble(length, 27 / length, 0.6)
    rush = np.stack([roar(), roar()], axis=1) + pan(0.55 * drone + 0.35 * shimmer + 0.5 * hiss(length, 80, 500), 0)
    return np.roll(rush, -quiet_start(rush), axis=0)


def quiet_start(loop):
    """Where a loop heard once had best begin: in its softest quarter second, at a sample near silence."""
    energy = np.tile((loop**2).sum(axis=1), 2)
    span, reach = len(times(0.25)), len(times(0.01))
    softest = np.argmin(np.convolve(energy, np.ones(span), "valid")[: len(loop)]) + span // 2
    nearby = np.arange(softest - reach, softest + reach) % len(loop)
    return nearby[np.argmin(np.abs(loop[nearby]).sum(axis=1))]


@clip(BIG)
def SmashThroughExplosionSFX():
    return reverb(mix(explosion(0.8), (0.1, 0.25 * debris(12, 0.6, 300, 1400))))


@clip(CLEAR)
def WaterSplash():
    def bubble():
        pitch = uniform(350, 1100)
        return blip(0.07, pitch, 1.9 * pitch, harmonics=SINE)

    spray = whoosh(0.8, 1200, 3800, 2000, peak=0.07, sharpness=0.9) * (1 + hiss(0.8, 10, 60))
    return reverb(
        mix(
            blip(0.16, 130, 420, harmonics=SINE),
            0.9 * spray * decay(0.8) ** 0.4,
            (0.15, 0.4 * scatter(16, 0.8, bubble)),
        )
    )


def horn(length, pitch=350):
    pipes = sum(tone(curve(length, pitch * ratio), BUZZ) for ratio in (1, 1.26))
    return band(pipes * np.minimum(12 * swell(length), 1), 300, 2400)


@clip(CLEAR)
def CarSkid():
    tyres = tone(glide(0.7, 1250, 1150, 820) * (1 + 0.05 * hiss(0.7, 15, 90)), MELLOW) + 0.8 * hiss(0.7, 900, 3000)
    return reverb(mix(tyres * swell(0.7, 0.2), (0.1, 0.4 * horn(0.13)), (0.28, 0.4 * horn(0.35))), 0.4)


# The street


def engine(firing_rate):
    """Two seconds of it, with a whole number of strokes so that it loops."""
    rate = round(firing_rate)
    return band(tone(curve(2, rate), BUZZ * 2) + 1.5 * hiss(2, 150, 900) * wobble(2, rate, 0.9), 70, 900)


CLIPS.update(
    BusStationarys=Clip(lambda pitch: engine(24 * pitch), BED - 4, variants=2, loops=True),
    BusMovings=Clip(lambda pitch: engine(56 * pitch) + 0.4 * hiss(2, 300, 2000), BED, variants=2, loops=True),
)


@clip(-30, loops=True)
def AmbientNoise():
    length = 20

    def car(heading):
        sound = whoosh(5, 350, 900, 300, sharpness=0.9) + 0.2 * band(
            tone(glide(5, 84, 82, 68, 66), BUZZ), 60, 500
        ) * swell(5, 0.4)
        return pan(band(sound, 60, 2200), heading * curve(5, -0.9, 0.9))

    def bird():
        pitch = uniform(2600, 4000)
        calls = [
            (0.12 * n, tone(pitch * glide(0.08, 0.8, 1.15, uniform(0.85, 1.2))) * swell(0.08))
            for n in range(int(uniform(2, 6)))
        ]
        return pan(mix(*calls) * uniform(0.06, 0.16), uniform(-0.9, 0.9))

    bicycle = mix(*((0.06 * n + 0.2 * (n > 2), clang(2100, 0.4)) for n in range(6)))
    events = mix(
        (1, 0.7 * car(1)),
        (8, 0.45 * car(-1)),
        (15.5, 0.6 * car(1)),
        (11.5, pan(0.04 * horn(0.3), 0.6)),
        (6.2, pan(0.025 * bicycle, -0.5)),
        *((1.7 * n + uniform(0, 1.2), bird()) for n in range(12))
    )
    town = np.stack([0.3 * hiss(length, 50, 380) + 0.04 * hiss(length, 400, 2500) for _ in range(2)], axis=1)
    return town * wobble(length, 0.1, 0.2)[:, None] + looped(reverb(events, 1.2, 0.4), length)
