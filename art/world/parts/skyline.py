"""Backdrops: flat shapes all about the camera, drawn from the back forwards.

Sizes are in degrees as the camera sees them. Running, it sees about 14 to each side and 9 up; the main menu looks at a
bearing of -88. Everything fades into the horizon's colour at its foot, where the fog meets it.
"""

import math
import random

from kit import Mesh, arc, disc, join, mix, polygon, star

DISTANCE = 100
FOOT = -4  # elevation at which things are lost in the haze
BEARINGS = (-125, 45)


def hang(mesh, bearing=0, elevation=0):
    """Projects a flat shape onto the walls of a square room about the camera."""

    def projected(p):
        x, z = math.sin(math.radians(p.x + bearing)), math.cos(math.radians(p.x + bearing))
        reach = DISTANCE / max(abs(x), abs(z))
        return x * reach, math.tan(math.radians(p.y + elevation)) * reach, z * reach

    return mesh.warp(projected)


def layers(*meshes):
    """Brings each face a little nearer than the one before, so that later shapes cover earlier ones."""
    mesh = join(meshes)
    return join(
        Mesh(
            [mesh.points[k] * (1 - 0.7 * i / len(mesh.faces)) for k in face.corners],
            [face._replace(corners=tuple(range(len(face.corners))))],
        )
        for i, face in enumerate(mesh.faces)
    )


def hazy(mesh, haze, top):
    return mesh.recolour(lambda p, colour: mix(haze, colour, (p.y - FOOT) / (top - FOOT)))


def ridge(height, colour, haze, step=3):
    """Land whose top is height(bearing)."""
    bearings = [BEARINGS[0] + step * i for i in range(round((BEARINGS[1] - BEARINGS[0]) / step) + 1)]
    strips = join(
        polygon([(a, FOOT), (b, FOOT), (b, height(b)), (a, height(a))], colour) for a, b in zip(bearings, bearings[1:])
    )
    return hang(hazy(strips, haze, max(map(height, bearings)) * 0.7))


def hills(height, colour, haze, seed=0):
    return ridge(
        lambda b: height * (0.6 + 0.28 * math.sin(b * 0.21 + seed * 2) + 0.16 * math.sin(b * 0.47 + seed)),
        colour,
        haze,
        2,
    )


def spread(make, step, seed=0):
    """make(rng) every `step` degrees or so."""
    rng = random.Random(seed)
    count = round((BEARINGS[1] - BEARINGS[0]) / step)
    return join(hang(make(rng), BEARINGS[0] + step * (i + rng.uniform(-0.25, 0.25))) for i in range(count))


def cloud(width, top, bottom):
    bumps = [(-0.34, 0.13), (-0.14, 0.22), (0.12, 0.18), (0.33, 0.12)]
    shape = join(polygon(arc(r * width, 0, 180, 6, (x * width, 0))) for x, r in bumps)
    return shape.gradient(bottom, top)


def clouds(top, bottom, seed=0, step=11, low=3.5, high=13):
    return spread(lambda rng: cloud(rng.uniform(5, 9), top, bottom).at(0, rng.uniform(low, high), 0), step, seed)


def towers(colour, haze, height, seed=0, lights=None, step=2.6):
    def tower(rng):
        w, h = rng.uniform(0.8, 1.4), height * rng.uniform(0.4, 1)
        crown = rng.choice(
            [
                [(w, h), (-w, h)],
                [(w, h), (w / 2, h), (w / 2, h + 0.6), (-w / 2, h + 0.6), (-w / 2, h), (-w, h)],
                [(w, h), (0.1, h + 0.6), (0, h + 1.8), (-0.1, h + 0.6), (-w, h)],
                [(w, h + 0.6), (-w, h)],
            ]
        )
        body = polygon([(-w, FOOT), (w, FOOT)] + crown, mix(colour, haze, rng.uniform(0, 0.25)))
        rows = (
            [
                polygon([(-w * 0.6, y), (w * 0.6, y), (w * 0.6, y + 0.16), (-w * 0.6, y + 0.16)], rng.choice(lights))
                for y in (h - 0.7 - 0.6 * i for i in range(4))
                if y > 0 and rng.random() < 0.8
            ]
            if lights
            else []
        )
        return hazy(join(body, rows), haze, height * 0.7)

    return spread(tower, step, seed)


def peaks(colour, light, cap, haze, height, seed=0, step=9):
    def peak(rng):
        h = height * rng.uniform(0.55, 1)
        w, notch = (h - FOOT) * rng.uniform(0.9, 1.2), 0.3
        line = h - (h - FOOT) * notch
        return hazy(
            join(
                polygon([(-w, FOOT), (w * 0.2, FOOT), (0, h)], colour),
                polygon([(w * 0.2, FOOT), (w, FOOT), (0, h)], light),
                polygon(
                    [
                        (0, h),
                        (-w * notch, line),
                        (-w * 0.12, line + 0.5),
                        (0, line - 0.4),
                        (w * 0.14, line + 0.6),
                        (w * notch, line),
                    ],
                    cap,
                ),
            ),
            haze,
            height * 0.6,
        )

    return spread(peak, step, seed)


def stars(colour, seed=0, step=1.3):
    return spread(
        lambda rng: polygon(star(0.2, 0.06, 4), colour)
        .scale(rng.uniform(0.4, 1.1))
        .at(0, 3 + 17 * rng.random() ** 1.5, 0),
        step,
        seed,
    )


def sky_colour(elevation, zenith, horizon):
    """What the renderer paints at an elevation, for things that fade into the sky."""
    return mix(zenith, horizon, math.exp(-4.5 * max(math.sin(math.radians(elevation)) + 0.03, 0)))


def orb(radius, colour, halo, bearing, elevation, zenith, horizon):
    """A sun in its halo."""
    rim = arc(radius * 2.2, 0, 360, 18)
    glow = join(polygon([(0, 0), a, b]) for a, b in zip(rim, rim[1:]))
    glow = glow.recolour(lambda p, _: halo if p.length < radius else sky_colour(elevation + p.y, zenith, horizon))
    return hang(glow + disc(radius, colour, 20), bearing, elevation)


def groves(colour, haze, top, seed=0):
    """A line of distant trees."""

    def crown(rng):
        radius = rng.uniform(0.7, 1.2)
        outline = [(-radius, FOOT), (radius, FOOT)] + arc(radius, 0, 180, 5, (0, top - rng.uniform(0.7, 1.7)))
        return hazy(polygon(outline, mix(colour, haze, rng.uniform(0, 0.2))), haze, top - 1)

    return spread(crown, 1.7, seed)
