"""Animals, a robot, an alien and a pumpkin."""

import math

from kit import cylinder, join, lathe, rounded_rectangle, star, torus, tube

from .. import palette as c
from ..forms import (
    Surface,
    ball,
    bead,
    closed_spline,
    dome,
    heart,
    line,
    oval,
    pad,
    patch,
    pillow,
    segments,
    strand,
    sunlit,
    symmetric,
)
from ..rig import HEAD_CENTRE, PIGTAIL, TAIL, TALL_EAR
from . import bodies as body
from . import heads as head

_POINTED = closed_spline(symmetric([(0, 1), (0.55, 0.35), (0.7, -0.4), (0, -0.5)]), 2)


def _pointed(size, depth, colour):
    """A rounded triangle, for ears, fins and spikes."""
    return pillow([(x * size, y * size) for x, y in _POINTED], depth, colour)


def _whiskers(f):
    head.paint_on(
        f,
        [
            line([(0.15, -0.1 + 0.4 * y), (0.19, -0.1 + 0.7 * y), (0.225, -0.1 + y)], 0.009, c.INK).mirrored()
            for y in (0.022, -0.015)
        ],
        lift=0.006,
    )


def miso(f):
    fur, dark = "#ffa033", "#e06a14"
    f.head(
        head.skull(fur),
        [_pointed(0.085, 0.09, fur).turn(z=a).at(0.25, y, 0.03).mirrored() for a, y in ((-88, -0.04), (-118, -0.1))],
    )
    head.paint_on(
        f,
        [
            line([(x, 0.2 - abs(x) / 2), (x, 0.15), (x * 0.9, 0.095 + abs(x) / 3)], 0.034, dark)
            for x in (-0.06, 0, 0.06)
        ],
        lift=0.005,
    )
    f.head(
        [
            head.SKULL.back(line([(-w, y - 0.02), (-w / 2, y), (0, y + 0.005), (w / 2, y), (w, y - 0.02)], 0.04, dark))
            for w, y in ((0.11, 0.15), (0.16, 0.06), (0.13, -0.03))
        ],
        shaded=False,
    )
    head.eyes(f, "#4fbf3a", lashes=True, size=1.08)
    head.snout(f, c.CREAM, nose=c.PINK, nose_size=0.024)
    _whiskers(f)
    ear = _pointed(0.15, 0.08, fur) + _pointed(0.095, 0.04, c.ROSE).at(0, 0.01, 0.028)
    f.pair("Ear", ear.turn(z=-24).at(0.175, 0.22).at(*HEAD_CENTRE))
    body.furry_body(f, fur, c.CREAM, c.ROSE, belly=0.05)
    body.collar(f, c.TEAL, 0.028)
    f.add("Chest", bead(0.04, c.GOLD, 7).at(0, 0.61, 0.135))
    f.add(
        TAIL,
        strand(
            [
                (0, 0.38, -0.1, 0.035),
                (0, 0.38, -0.24, 0.042),
                (0.03, 0.47, -0.35, 0.047),
                (0.06, 0.6, -0.38, 0.05),
                (0.14, 0.68, -0.4, 0.05),
                (0.2, 0.66, -0.41, 0.015),
            ],
            [fur, dark, fur, dark, c.CREAM],
        ),
    )


def bone(length=0.3):
    return cylinder(0.03, length, c.CREAM, 6).at(0, -length / 2) + bead(0.045, c.CREAM).row(2, x=0.06).row(2, y=length)


def biscuit(f):
    fur, brown = "#fff3e0", "#a8622f"
    f.head(head.skull(fur), [head.tuft(0, e, (0.02, 0.07, 0.05), fur, 0.03) for e in (66, 82)])
    head.paint_on(f, patch(oval(0.09, 0.105), "#d99452", rings=3).at(0.115, 0.005))
    f.head(
        head.SKULL.back(
            patch(oval(0.08, 0.065), "#d99452", rings=2).at(0.07, 0.08) + patch(oval(0.045), "#d99452").at(-0.09, -0.03)
        ),
        shaded=False,
    )
    head.eyes(f, "#7a4326")
    head.brows(f, brown, -0.5)
    head.snout(f, c.WHITE, size=(0.115, 0.08, 0.125), nose_size=0.045)
    f.head(ball(0.032, 0.045, 0.014, head.TONGUE).turn(x=-20).at(0, -0.185, 0.292))
    ear = strand(
        [
            (0.18, 0.19, 0, 0.04),
            (0.3, 0.17, 0, 0.055),
            (0.37, 0.02, 0, 0.075),
            (0.38, -0.12, 0, 0.065),
            (0.37, -0.18, 0, 0),
        ],
        brown,
        7,
    ).scale(1, 1, 1.4)
    f.pair(PIGTAIL, ear.at(*HEAD_CENTRE))
    body.furry_body(f, fur, c.WHITE, brown)
    body.collar(f, c.RED, 0.032)
    f.add("Chest", ball(0.035, 0.035, 0.012, c.GOLD).at(0, 0.6, 0.135))
    f.add(TAIL, strand([(0, 0.38, -0.11, 0.04), (0, 0.4, -0.24, 0.045), (0, 0.5, -0.32, 0)], brown))
    f.pack(pad(0.09, 0.07, 0.03, c.RED, 8, 4).at(0, 0.55, -0.13), body.slung(bone(), 72, 0.56, -0.18))


def zudur(f):
    hide, tummy = "#4fcf4a", "#fff0a0"
    f.head(sunlit(head.skull(hide), 0.1))
    head.eyes(f, "#f08a1c", size=1.05)
    head.brows(f, "#238f3a", 0.2)
    head.snout(f, hide, "fangs", None, (0.185, 0.085, 0.15))
    f.head(ball(0.016, 0.012, 0.012, "#1c7030", 5, 3).at(0.05, -0.062, 0.3).mirrored(), shaded=False)
    for elevation in (35, 70, 105, 140, 175):
        f.hat(_pointed(0.115, 0.07, c.ORANGE).turn(y=90).at(0, 0.265).turn(x=72 - elevation))
    f.head(
        [
            head.SKULL.back(patch(oval(r, sides=8), "#2fa843").at(x, y)).mirrored()
            for x, y, r in ((0.14, 0.08, 0.04), (0.18, -0.02, 0.026))
        ],
        shaded=False,
    )
    body.furry_body(f, hide, tummy, tummy, belly=0.3)
    f.add(
        TAIL,
        strand([(0, 0.42, -0.05, 0.13), (0, 0.36, -0.22, 0.105), (0, 0.34, -0.4, 0.06), (0, 0.42, -0.58, 0)], hide, 8),
        [
            _pointed(s, 0.045, c.ORANGE).turn(y=90).turn(x=-15).at(0, y, z)
            for s, y, z in ((0.08, 0.47, -0.24), (0.065, 0.42, -0.36), (0.05, 0.42, -0.47))
        ],
    )
    f.pack(_pointed(0.08, 0.05, c.ORANGE).turn(y=90).turn(x=-70).at(0, 0.57, -0.145))


def bubbles(f):
    fur, skin = "#9c5a33", "#ffd2a3"
    f.head(head.skull(fur), head.round_ears(fur, skin, 0.1, 90, 0).scale(1.06))
    head.paint_on(f, patch(oval(0.105, 0.125), skin, rings=3).at(0.088, -0.005).mirrored())
    head.eyes(f, "#7a4326")
    head.brows(f, fur, -0.3, 0.016)
    head.snout(f, skin, "grin", "#b5704a", (0.16, 0.085, 0.09), 0.022)
    lens = (
        (torus(0.062, 0.02, c.YELLOW, 10, 4) + ball(0.06, 0.02, 0.06, c.SKY, 10, 4))
        .turn(x=52, y=12)
        .at(0.075, 0.195, 0.175)
    )
    snorkel = strand([(0.24, 0.06, -0.12, 0.024), (0.27, 0.2, -0.12, 0.024), (0.25, 0.36, -0.14, 0.026)], c.ORANGE)
    bubbles_ = [
        bead(radius, "#bff2ff", 7).at(x, y, -0.14).glow() for radius, x, y in ((0.028, 0.25, 0.41), (0.042, 0.17, 0.46))
    ]
    f.hat(head.worn(head.band(c.TEAL, 0, 0.045, 0.268), y=0.085, tilt=-20), lens.mirrored(), snorkel, bubbles_)
    body.torso(f, [c.WHITE, c.TEAL], c.ORANGE)
    body.arms(f, fur, c.WHITE, hand=skin)
    body.legs(f, fur, c.ORANGE)
    body.paws(f, skin, fur)
    curl = [
        (0.12 + r * math.sin(a), 0.56 - r * math.cos(a), -0.34, 0.028)
        for a, r in ((-0.9 - 1.2 * i, 0.14 - 0.017 * i) for i in range(7))
    ]
    f.add(TAIL, strand([(0, 0.38, -0.1, 0.03), (0, 0.38, -0.25, 0.028), *curl], fur, 5))


def carrot(length):
    """Upright about the origin, tip down."""
    root = lathe(
        [(0, -0.5), (0.1, -0.25), (0.17, 0.1), (0.18, 0.27), (0.1, 0.36), (0, 0.37)], [c.ORANGE, "#ff7a14"] * 3, 8
    )
    return (
        root
        + join(
            strand([(0, 0.33, 0, 0.03), (x, 0.52, 0, 0.07), (x * 1.8, 0.68, 0, 0)], c.GREEN, 5, 1)
            for x in (-0.11, 0, 0.11)
        )
    ).scale(length)


def clover(f):
    fur = "#fbf3ff"
    f.head(head.skull(fur))
    head.cheeks(f, fur, 0.002)
    head.eyes(f, "#d94fa0", lashes=True, size=1.05)
    head.snout(f, c.WHITE, nose=c.PINK, size=(0.1, 0.07, 0.075), nose_size=0.024)
    ear = ball(0.078, 0.22, 0.04, fur, 8, 7) + ball(0.045, 0.16, 0.02, c.ROSE, 6, 5).at(0, 0, 0.027)
    f.pair(TALL_EAR, ear.at(0, 0.2).turn(z=-11).at(0.11, 0.18).at(*HEAD_CENTRE))
    f.head(
        pillow(star(0.065, 0.04, 6), 0.03, c.YELLOW).turn(y=25).at(0.15, 0.2, 0.12),
        bead(0.024, c.ORANGE).at(0.157, 0.2, 0.136),
    )
    chest = body.torso(f, ["#7ad96b"] * 3 + [fur] * 3, "#7ad96b", belt="#7ad96b", belly=0.1)
    body.straps(f, "#7ad96b")
    body.badge(f, chest, patch(heart(0.035), c.PINK), 0.49)
    body.arms(f, fur)
    body.legs(f, fur, "#7ad96b")
    body.shoes(f, fur, c.ROSE, length=1.3)
    f.add(TAIL, bead(0.075, c.WHITE, 8).at(0, 0.37, -0.18))
    f.pack(body.slung(carrot(0.4), -62, 0.55, -0.18))


def pip(f):
    coat = "#384a8c"
    f.head(
        head.skull(coat),
        strand([(0, -0.085, 0.2, 0.068), (0, -0.09, 0.28, 0.054), (0, -0.1, 0.35, 0)], c.ORANGE, 8, 1)
        .scale(1.3, 1, 1)
        .warp(lambda p: (p.x, -0.1 + (p.y + 0.09) * 0.7, p.z)),
    )
    head.paint_on(
        f,
        patch(
            closed_spline([(0, 0.04), (0.1, 0.11), (0.2, 0.03), (0.19, -0.11), (0.08, -0.19), (-0.03, -0.17)], 3),
            c.WHITE,
            rings=4,
        ).mirrored(),
        lift=0.007,
    )
    head.eyes(f, "#2f8fe8", lift=0.011)
    hat = lathe(
        [(0.25, 0), (0.235, 0.07), (0.2, 0.125), (0.13, 0.18), (0, 0.2)], [c.RED, c.WHITE, c.RED, c.RED], 14, caps=False
    )
    f.hat(head.worn(hat, torus(0.245, 0.04, c.WHITE, 14, 5), bead(0.08, c.WHITE, 8).at(0, 0.25), y=0.135))
    body.torso(f, coat, belly=0.42)
    f.add("Hips", ball(0.15, 0.15, 0.08, c.WHITE, 10, 6).at(0, 0.46, 0.115))
    body.arms(f, coat, coat, long=True, thickness=1.1)
    body.legs(f, c.ORANGE, coat)
    body.paws(f, c.ORANGE, c.GOLD)
    f.add(TAIL, _pointed(0.11, 0.06, coat).turn(x=-100).at(0, 0.35, -0.18))
    body.scarf(f, [c.YELLOW, c.TEAL])


def bao(f):
    f.head(head.skull(c.WHITE), head.round_ears(c.CHARCOAL, c.IRON, 0.09, 90, 40))
    head.paint_on(f, patch(oval(0.078, 0.1), c.CHARCOAL, rings=3).turn(z=28).at(0.115, -0.025).mirrored())
    head.eyes(f, "#4fbf3a", size=0.82, lift=0.007)
    head.snout(f, c.WHITE)
    leaf = segments(lathe([(0, 0.03), (0.2, 0), (0.13, 0.045), (0, 0.06)], c.GREEN, 12), [c.GREEN, c.LIME], 12)
    lily = _pointed(0.075, 0.035, c.PINK).at(0, 0.05).turn(x=42).at(0, 0.055, 0.02).around(6) + bead(0.04, c.YELLOW).at(
        0, 0.1
    )
    f.hat(head.worn(leaf, lily, y=0.212, tilt=-8))
    body.furry_body(f, [c.WHITE] * 3 + [c.CHARCOAL] * 3, None, c.ROSE, c.CHARCOAL, 0.38)
    f.add(
        "Hips",
        torus(0.205, 0.022, c.RED, 12, 4).scale(1, 1, 0.9).at(0, 0.41, 0.01),
        bead(0.055, c.CHARCOAL).at(0, 0.35, -0.17),
    )
    cane = join(
        cylinder(0.026, 0.56, c.LIME, 6).at(0, -0.26),
        torus(0.026, 0.008, c.GREEN, 6, 3).row(3, y=0.16),
        [_pointed(0.07, 0.015, c.GREEN).scale(0.5, 1, 1).at(0, 0.04).turn(z=a).at(0, 0.3) for a in (-40, 30)],
    )
    f.pack(body.slung(cane, 58, 0.54, -0.19))


def finn(f):
    hide = "#4d9fe8"
    f.head(head.skull(hide).paint(c.WHITE, lambda p, _: p.y < -0.07 and p.z > -0.05))
    f.head(
        [
            head.SKULL.back(line([(x, 0.03), (x + 0.015, -0.02), (x, -0.07)], 0.018, c.NAVY)).mirrored()
            for x in (0.12, 0.16, 0.2)
        ],
        shaded=False,
    )
    head.eyes(f, "#2c3f8f", places=(-0.125, 0.125), size=0.92)
    head.brows(f, c.NAVY, 0.6)
    head.paint_on(f, head.mouth_shape("fangs").scale(1.7, 1.15, 1).at(0, -0.125), lift=0.008)
    f.hat(
        sunlit(
            pillow(closed_spline([(0.16, 0), (0.05, 0.17), (-0.14, 0.27), (-0.1, 0.12), (-0.17, -0.04)], 2), 0.11, hide)
        )
        .turn(y=-90)
        .at(0, 0.2, -0.05)
    )
    body.furry_body(f, hide, c.WHITE, c.WHITE)
    f.add("Hips", segments(torus(0.2, 0.055, c.RED, 16, 6), [c.RED, c.WHITE], 8).at(0, 0.4))
    fluke = pillow(
        closed_spline([(0, 0.04), (0.16, 0.09), (0.07, -0.04), (0, -0.07), (-0.07, -0.04), (-0.16, 0.09)], 2),
        0.05,
        hide,
    )
    f.add(
        TAIL,
        strand([(0, 0.34, -0.06, 0.08), (0, 0.29, -0.25, 0.065), (0, 0.38, -0.42, 0.03)], hide, 7),
        fluke.turn(x=-35).at(0, 0.43, -0.45),
    )


def zazodu(f):
    skin, spots = "#c98aff", "#8f4de0"
    f.head(
        head.skull(skin),
        lathe([(0.025, 0), (0.03, 0.07), (0.075, 0.13), (0, 0.09)], [skin, skin, spots], 8)
        .turn(z=-82)
        .at(0.25, -0.02)
        .mirrored(),
    )
    head.eyes(f, "#4fbf3a", places=(-0.145, 0, 0.145), size=0.92)
    head.mouth(f, "fangs")
    head.paint_on(
        f,
        [
            patch(oval(r, sides=7), spots).at(x, y)
            for x, y, r in ((0, 0.14, 0.024), (0.07, 0.125, 0.015), (-0.07, 0.125, 0.015))
        ],
    )
    f.head(
        [
            head.SKULL.back(patch(oval(r, sides=8), spots).at(x, y))
            for x, y, r in ((0, 0.1, 0.05), (0.11, 0.03, 0.032), (-0.1, 0, 0.038))
        ],
        shaded=False,
    )
    feeler = (
        strand([(0.1, 0.2, 0, 0.03), (0.13, 0.32, 0, 0.017), (0.21, 0.42, 0, 0.014)], skin, 5)
        + bead(0.058, c.LIME, 7).at(0.23, 0.45).glow()
    )
    f.pair(TALL_EAR, feeler.at(*HEAD_CENTRE))
    chest = body.torso(f, c.TEAL, belt=c.STEEL)
    for back in (False, True):
        body.badge(
            f,
            chest,
            patch(oval(0.04), c.GOLD)
            + line([(-0.075, -0.025), (0, -0.005), (0.075, 0.025)], 0.018, c.PINK).at(z=0.004),
            back=back,
        )
    f.add("Chest", lathe([(0.07, 0.63), (0.2, 0.665), (0.2, 0.68), (0.07, 0.67)], c.STEEL, 12))
    body.arms(f, skin, c.TEAL, long=True, cuff=c.STEEL)
    body.legs(f, c.TEAL, long=True)
    body.shoes(f, c.STEEL, c.PINK, boot=c.PINK)
    f.add(
        TAIL,
        strand([(0, 0.38, -0.1, 0.04), (0, 0.34, -0.26, 0.028), (0, 0.45, -0.4, 0.018)], skin),
        _pointed(0.07, 0.04, c.PINK).turn(x=-35).at(0, 0.47, -0.41),
    )


def volt(f):
    shell, light = "#eef3ff", "#4dfff0"
    case = ball(0.285, 0.225, 0.235, shell, 24, 14, 4)
    screen = Surface(ball(0.285, 0.225, 0.235, shell, 40, 28, 4))
    f.head(
        case,
        cylinder(0.085, 0.06, c.ORANGE, 8, 0.018).turn(z=-90).at(0.275).mirrored(),
        pad(0.12, 0.012, 0.012, c.IRON, 8, 4).row(3, y=0.055).at(0, 0.02, -0.235),
    )
    f.head(
        screen.front(patch(rounded_rectangle(0.44, 0.31, 0.08, 3), "#232a5c", rings=3).at(0, -0.015)),
        screen.front(
            line([(-0.06, -0.1), (0, -0.128), (0.06, -0.1)], 0.024, light, 3)
            + patch(oval(0.026, 0.014, 8), c.PINK).at(0.16, -0.095).mirrored(),
            0.011,
        ).glow(),
        shaded=False,
    )
    f.add(
        "Eyes",
        screen.front(
            (patch(oval(0.046, 0.066), light) + patch(oval(0.016, sides=6), c.WHITE).at(-0.012, 0.028, 0.003))
            .row(2, x=0.2)
            .at(0, 0.005),
            0.011,
        )
        .glow()
        .at(*HEAD_CENTRE),
        shaded=False,
    )
    f.hat(
        dome(0.07, 0.04, c.ORANGE, 8, 2).at(0, 0.22),
        tube([(0, 0.24, 0), (0.03, 0.3, 0), (-0.03, 0.33, 0), (0, 0.39, 0)], 0.012, c.IRON, 4),
        bead(0.05, c.RED, 7).at(0, 0.42).glow(),
    )
    chest = body.torso(f, c.SKY, c.IRON, belt=c.ORANGE, belly=0.1)
    body.badge(f, chest, patch(oval(0.06), c.NAVY, rings=2) + patch(heart(0.04), c.PINK).at(z=0.005).glow())
    f.pair("Arm", bead(0.065, c.ORANGE, 7).at(0.16, 0.61))
    body.arms(f, c.IRON, cuff=c.ORANGE, hand=shell)
    body.legs(f, c.IRON)
    body.shoes(f, c.SKY, c.ORANGE, boot=shell)
    f.pack(
        cylinder(0.024, 0.13, c.GOLD, 6).turn(x=-90).at(0, 0.52, -0.12),
        torus(0.052, 0.022, c.GOLD, 8, 4).turn(x=-60).at(0.066, 0.52, -0.26).mirrored(),
    )


def patch_(f):
    flame = "#fff27a"

    def in_groove(p):
        return round(math.atan2(p.x, p.z) / math.tau * 30 - 0.5) % 3 == 1

    def ribbed(p):
        groove = 1 - 0.06 * in_groove(p) * (p.z < 0.17)
        return (p.x * groove, p.y - 0.05 * max(1 - p.xz.length / 0.14, 0) * (p.y > 0), p.z * groove)

    f.head(
        ball(0.3, 0.24, 0.25, c.ORANGE, 30, 10, 2.3)
        .recolour(lambda p, _: "#d9550d" if in_groove(p) else "#ff962b")
        .warp(ribbed)
    )
    grin = line([(-0.15, -0.085), (-0.08, -0.13), (0, -0.14), (0.08, -0.13), (0.15, -0.085)], 0.06, "#5c1c10", 3)
    teeth = [
        patch(oval(0.022, sides=4), flame).turn(z=45).at(x, y, 0.004).glow()
        for x, y in ((-0.055, -0.122), (0.055, -0.122), (0, -0.156))
    ]
    head.paint_on(f, grin, teeth, lift=0.014)
    head.eyes(f, "#7a3ad9", lift=0.012)
    head.brows(f, "#7a2a10", -0.4, lift=0.014)
    f.hat(
        strand([(0, 0.17, 0, 0.06), (0, 0.29, 0, 0.038), (0.07, 0.36, 0, 0.034)], "#3d8f3a"),
        pillow(star(0.12, 0.08), 0.03, c.GREEN).turn(x=70, z=20).at(-0.12, 0.26, -0.02),
    )
    chest = body.torso(f, [c.LIME, c.CHARCOAL], c.CHARCOAL)
    body.badge(f, chest, patch(oval(0.025, sides=6), c.ORANGE), 0.6)
    body.arms(f, c.CHARCOAL, c.CHARCOAL, long=True, cuff=c.YELLOW, hand=c.WHITE)
    body.legs(f, c.LIME, c.CHARCOAL, sock=c.CHARCOAL)
    body.shoes(f, c.PURPLE, c.ORANGE, length=1.15)
    body.cape(f, c.PURPLE, c.LIME, 0.4, ragged=0.09)
