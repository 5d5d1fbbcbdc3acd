"""Trees, plants and rocks."""

import math
import random

from kit import blob, disc, join, lathe, loft, mix, polygon, shade, sphere, star, tube

from .common import DARK_WOOD, WHITE, YELLOW, ball, block, post
from .ground import tuft

LEAF = "#58c23d"


def puff(radius, colour, seed=0, sides=7, rings=4):
    """A soft lump of leaves, sunlit on top."""
    lump = sphere(radius, colour, sides, rings).turn(y=seed * 41).roughen(radius * 0.09, seed)
    return lump.gradient(mix(shade(colour, 0.72), "#1d6a70", 0.12), mix(shade(colour, 1.15), "#fff9a0", 0.12))


def tree(colour=LEAF, seed=0, fruit=None):
    rng = random.Random(seed)
    bend = rng.uniform(-0.25, 0.25)
    trunk = tube([(0, 0, 0), (0, 0.3, 0), (bend, 2.1, 0)], [0.3, 0.18, 0.13], "#96603c", 5, caps=False)
    lumps = [(0, 3.05, 0.1, 1.1), (-0.78, 2.35, -0.15, 0.8), (0.75, 2.45, -0.1, 0.85), (0.05, 2.3, -0.7, 0.68)]
    crown = [
        puff(r, shade(colour, rng.uniform(0.95, 1.08)), seed + i).at(x + bend, y + rng.uniform(-0.1, 0.1), z)
        for i, (x, y, z, r) in enumerate(lumps)
    ]
    apples = (
        [
            ball(0.12, fruit, 4, 2).at(x + bend, y, z)
            for x, y, z in ((-0.9, 2.5, -0.88), (0.2, 2.3, -1.36), (-0.3, 3.3, -0.9), (0.9, 2.7, -0.86))
        ]
        if fruit
        else []
    )
    return join(trunk, crown, apples)


def far_tree(colour=LEAF, seed=0):
    """For the back rows."""
    return join(
        post(0.25, 2, "#96603c", 4),
        puff(1.7, colour, seed).scale(1, 1.15, 1).at(0, 3.3, 0),
        puff(1.1, shade(colour, 1.08), seed + 1, 6, 3).at(-1.1, 2.3, -0.6),
    )


def poplar(colour=LEAF, height=4.5):
    crown = lathe([(0.3, 0.12), (0.75, 0.28), (0.7, 0.55), (0.35, 0.85), (0, 1)], colour, 7, 89, caps=False)
    return post(0.12, 0.8, DARK_WOOD, 4) + crown.scale(1, height, 1).gradient(shade(colour, 0.72), shade(colour, 1.2))


def pine(colour="#1f8a62", snow=None, tiers=3, seed=0):
    parts = [post(0.2, 0.9, DARK_WOOD, 4)]
    for i in range(tiers):
        radius, y = 1.3 - i * 0.85 / tiers, 0.6 + i * 0.95
        profile = [(radius, 0), (radius * 0.7, 0.48), (0, 1.65)]
        cone = lathe(profile, [shade(colour, 0.9 + 0.08 * i), snow or shade(colour, 1.1 + 0.06 * i)], 7, 0, caps=False)
        parts.append(cone.turn(y=i * 25 + seed * 17).roughen(0.07, seed + i).at(0, y, 0))
    return join(parts)


def frond(length, colour, droop=0.55, width=0.3):
    """A leaf that arches out along +x."""

    def rib(t):
        y, half = length * (0.55 * t - (0.25 + droop) * t * t), width * math.sin(math.pi * (0.12 + 0.88 * t))
        return [(length * t, y - half * 0.5, -half), (length * t, y, 0), (length * t, y - half * 0.5, half)]

    ribs = [rib(t) for t in (0, 0.35, 0.7, 1)]
    faces = [
        polygon([a[k], a[k + 1], b[k + 1], b[k]], shade(colour, (1.12, 0.9)[k]))
        for a, b in zip(ribs, ribs[1:])
        for k in (0, 1)
    ]
    return join(faces).two_sided()


def palm(height=4.2, lean=-0.9, seed=0, colour="#2fb84e"):
    steps = 5
    path = [(lean * (i / steps) ** 2, height * i / steps, 0) for i in range(steps + 1)]
    trunk = tube(path, [0.27 - 0.025 * i for i in range(steps + 1)], ["#b8804a", "#9c6a3c"] * 3, 5, caps=False)
    crown = [
        frond(2 - 0.3 * (i % 2), shade(colour, 1 + 0.12 * (i % 2)), 0.35 + 0.15 * (i % 3), 0.38)
        .turn(z=18 * (i % 2))
        .turn(y=i * 360 / 7 + seed * 23)
        for i in range(7)
    ]
    nuts = [ball(0.17, "#6d4526", 5, 3).at(x, -0.18, -0.15) for x in (-0.16, 0.16)]
    return trunk + join(crown, nuts).at(*path[-1])


def fern(colour="#35c060", size=0.9, count=5):
    return join(
        frond(size, shade(colour, 1 + 0.1 * (i % 2)), 0.5, size * 0.22).turn(z=42).turn(y=i * 360 / count + 20)
        for i in range(count)
    ).at(0, 0.05, 0)


def blossom(colour, radius=0.11):
    """A flower's head, tilted to the camera."""
    return (polygon(star(radius, radius * 0.62), colour) + disc(radius * 0.36, YELLOW, 4).at(0, 0, -0.015)).turn(x=25)


def bush(colour=LEAF, flowers=None, seed=0):
    lumps = puff(0.5, colour, seed).at(0, 0.35, 0) + puff(0.36, shade(colour, 1.1), seed + 1, 6, 3).at(0.1, 0.24, -0.55)
    spots = ((-0.25, 0.62, -0.38), (0.2, 0.75, -0.3), (0.02, 0.42, -0.9), (-0.42, 0.38, -0.3))
    return join(lumps, [blossom(flowers).at(*place) for place in spots] if flowers else None)


def flowers(colours, seed=0, count=5, leaf=LEAF):
    rng = random.Random(seed)
    plants = (
        join(tuft(leaf, 0.36), blossom(colours[i % len(colours)], 0.15).at(0, rng.uniform(0.3, 0.48), -0.04)).at(
            rng.uniform(-0.22, 0.22), 0, (i - count / 2) * 0.36
        )
        for i in range(count)
    )
    return join(plants)


def hedge(length=3, height=0.8, colour="#3fae48", seed=0):
    return (
        block(0.7, height, length, colour, 0.2)
        .roughen(0.04, seed)
        .smooth()
        .gradient(shade(colour, 0.75), shade(colour, 1.18))
    )


def topiary(colour="#3fae48", pot="#f08a5a"):
    return join(
        lathe([(0.24, 0), (0.34, 0.42), (0.4, 0.42), (0.4, 0.54)], pot, 6, 0),
        post(0.05, 1.8, DARK_WOOD, 3),
        puff(0.46, colour).at(0, 1.1, 0),
        puff(0.32, colour, 1, 6, 4).at(0, 1.85, 0),
    )


def reeds(seed=0):
    rng = random.Random(seed)
    heads = [
        join(post(0.02, h, LEAF, 3), post(0.06, 0.28, DARK_WOOD, 4).at(0, h, 0))
        .turn(z=rng.uniform(-12, 12))
        .at(x, 0, 0)
        for x, h in ((-0.2, 1), (0.05, 1.3), (0.25, 0.9))
    ]
    return join(tuft(LEAF, 1.1).scale(0.6, 1, 1), heads)


def rock(colour, seed=0, cap=None):
    lumps = blob(0.6, colour, seed, 6, 4).scale(1, 0.8, 1.1).at(0, 0.25, 0) + blob(0.32, colour, seed + 1, 5, 3).at(
        -0.3, 0.12, -0.65
    )
    return lumps.paint(cap or shade(colour, 1.15), lambda _, n: n.y > 0.62)


def crag(radius, height, bands, seed=0, top=None, taper=0.72, sides=7):
    """A stack of rock in layers, each of which juts out a little over the one below."""
    rng = random.Random(seed)
    outline = [
        (a, rng.uniform(0.82, 1.12)) for a in (math.tau * (i + rng.uniform(-0.25, 0.25)) / sides for i in range(sides))
    ]
    levels, colours = [(1.15, 0)], []
    for i, band in enumerate(bands):
        t = (i + 1 + rng.uniform(-0.25, 0.25) * (i + 1 < len(bands))) / len(bands)
        size = 1 + (taper - 1) * t + 0.06 * (i % 2)
        levels.append((size, height * t))
        colours.append(band)
    levels.append((levels[-1][0] * 0.78, height + radius * 0.16))
    rings = [
        [(radius * size * r * math.sin(a), y, radius * size * r * math.cos(a)) for a, r in outline]
        for size, y in levels
    ]
    return loft(rings, colours + [top or shade(bands[-1], 1.12)]).roughen(radius * 0.05, seed).at(0, -0.15, 0)


def crystals(colour, seed=0, glow=True, count=3):
    rng = random.Random(seed)
    shards = []
    for i in range(count):
        height = (1.2, 0.75, 0.6, 0.5)[i % 4]
        shard = lathe([(0.12, 0), (0.2, height * 0.72), (0, height)], colour, 4, 0, caps=False).turn(
            y=rng.uniform(20, 70)
        )
        shard = shard.gradient(shade(colour, 0.7), shade(colour, 1.55)).paint(
            shade(colour, 0.85), lambda _, n: n.x > 0.4
        )
        shards.append(shard.turn(z=(4, 30, -28, 8)[i % 4], x=-10 * i).at((0, -0.15, 0.18, 0)[i % 4], 0, -0.08 * i))
    return join(shards).glow() if glow else join(shards)


def mound(radius, height, colour):
    profile = [(radius, -0.7), (radius * 0.8, height * 0.45), (radius * 0.42, height * 0.88), (0, height)]
    return lathe(profile, colour, 9, 89, caps=False).gradient(shade(colour, 0.92), mix(colour, WHITE, 0.12))


def cactus(colour="#3fae5a", flower="#ff5fa2", flip=1):
    def limb(path, radius):
        stem = tube(
            path + [(path[-1][0], path[-1][1] + radius * 0.8, 0)], [radius] * len(path) + [radius * 0.45], colour, 8
        )
        return stem.paint(shade(colour, 0.82), lambda _, n: round(math.atan2(n.x, n.z) / math.tau * 8) % 2)

    return join(
        limb([(0, 0, 0), (0, 2.3, 0)], 0.29),
        limb([(0.1, 0.9, 0), (0.58, 0.95, 0), (0.72, 1.2, 0), (0.72, 1.75, 0)], 0.18),
        limb([(-0.1, 1.3, 0), (-0.55, 1.35, 0), (-0.68, 1.6, 0), (-0.68, 2, 0)], 0.17),
        blossom(flower, 0.17).at(0.1, 2.55, -0.15),
    ).scale(flip, 1, 1)
