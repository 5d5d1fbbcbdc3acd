"""Tunnels. Their walls carry their own light, so they look the same under every sky."""

import math
import random

from kit import arc, grid, join, mix, polygon, shade

from ..layout import MODULE
from .ground import DEEPEST, END

# Cross-sections, from the right foot over the top to the left one. All clear the camera at the top of a spring.
ROUND = (
    [(3.1, -0.2), (3.1, 1), (3.1, 1.35), (3.1, 2.5)]
    + arc(3.1, 0, 180, 8, (0, 3.7))
    + [(-3.1, 2.5), (-3.1, 1.35), (-3.1, 1), (-3.1, -0.2)]
)
_HALF_SQUARE = [(3.2, -0.2), (3.2, 1), (3.2, 1.35), (3.2, 3.2), (3.2, 5.2), (2.1, 6.6)]
SQUARE = _HALF_SQUARE + [(-x, y) for x, y in reversed(_HALF_SQUARE)]
_HALF_HEXAGON = [(2.6, -0.2), (3.25, 1.4), (3.9, 3.1), (3, 4.9), (2, 6.7)]
HEXAGON = _HALF_HEXAGON + [(-x, y) for x, y in reversed(_HALF_HEXAGON)]
CAVE = [(3.45 * math.cos(a), 2.4 + 4.6 * math.sin(a)) for a in (math.radians(-36 + 21 * i) for i in range(13))]


def _inset(profile, distance):
    """The profile drawn in towards the tunnel's middle (or out, if negative)."""
    width, height = max(x for x, _ in profile), max(y for _, y in profile)
    return [(x * (1 - distance / width), y * (1 - distance / height)) for x, y in profile]


def shell(profile, colour, rows=8, rough=0, seed=0, lamps=2, gloom="#1c1440"):
    """One module of wall. colour(band, row) counts bands from the floor; it is brightest by each of the `lamps`."""
    last = len(profile) - 2
    sheet = grid(
        range(len(profile)),
        [MODULE * j / rows - END for j in range(rows + 1)],
        lambda i, j: colour(min(i, last - i), j),
    )

    def shaped(p):
        x, y = profile[round(p.x)]
        bulge = 1 + rough * (
            math.sin(p.x * 12.9 + (p.z + END) % MODULE * 7.3 + seed * (abs(p.z) < END - 0.1)) * 43.7 % 1
        )
        return x * bulge, y * bulge, p.z * 1.004

    def lit(p, tint):
        beside_lamp = 0.5 - 0.5 * math.cos((p.z + END) / MODULE * lamps * math.tau)
        return mix(tint, gloom, 0.3 * (1 - beside_lamp) + 0.3 * min(abs(p.y - 2.6) / 4, 1))

    return sheet.warp(shaped).recolour(lit).glow()


def band(inner, outer, colours):
    """The flat ring between two profiles, facing the camera."""
    return join(
        polygon([inner[i], inner[i + 1], outer[i + 1], outer[i]], colours[i % len(colours)])
        for i in range(len(inner) - 1)
    )


def rib(profile, colours, width=0.3, depth=0.4):
    inner = _inset(profile, width)
    soffit = grid(range(len(inner)), (0, depth), lambda i, _: shade(colours[i % len(colours)], 0.7))
    face = band(inner, _inset(profile, -0.5), colours).recolour(lambda p, c: shade(c, 1 - max(p.y - 3, 0) * 0.06))
    return (face + soffit.warp(lambda p: (*inner[round(p.x)], p.z))).glow()


def along(profile, distance, mesh, lowest=1):
    """A copy of a mesh at each corner of a profile drawn in by `distance`."""
    return join(mesh.at(x, y, 0) for x, y in _inset(profile, distance) if y > lowest)


def mouth(profile, wall, trim, width=22, height=10.5):
    """The face that a tunnel opens in, tall enough to hide the tunnel's outside from a glider."""
    ring = _inset(profile, -0.75)
    top = max(y for _, y in profile)

    def outward(x, y):
        return (math.copysign(width, x), y / top * height * 1.25 - 1) if y < top * 0.75 else (x / 3 * width, height)

    face = band(ring, [outward(x, y) for x, y in ring], [wall]).gradient(shade(wall, 0.85), shade(wall, 1.1))
    arch = band(_inset(profile, 0.1), _inset(profile, -0.85), trim).at(0, 0, -0.35)
    footing = polygon([(2.2, -DEEPEST), (width, -DEEPEST), (width, 0.1), (2.2, 0.1)], shade(wall, 0.85)).at(0, 0, 0.02)
    rng = random.Random(1)
    courses = [
        polygon([(0, 0), (1.1, 0), (1.1, 0.42), (0, 0.42)], shade(wall, (0.84, 1.16)[i % 2])).at(
            rng.uniform(4.2, min(width - 1.2, 9)), 0.6 + i * 0.55, -0.03
        )
        for i in range(int(height / 0.55) - 2)
    ]
    return join(
        face, join(footing, courses).mirrored(), arch, rib(profile, [shade(trim[0], 0.8)], 0.1, 0.8).at(0, 0, -0.3)
    )
