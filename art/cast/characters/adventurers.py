"""Heroes, knights, pirates and others who came in costume."""

import math

from kit import arc, box, cylinder, extrude, join, lathe, mix, star, torus, tube

from .. import palette as c
from ..forms import (
    ball,
    bead,
    closed_spline,
    gold_star,
    lightning,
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
from ..rig import HEAD_CENTRE, PIGTAIL, PONYTAIL, TAIL
from . import bodies as body
from . import heads as head


def _eye_mask(colour):
    half = [(0, 0.045), (0.11, 0.085), (0.225, 0.09), (0.205, -0.04), (0.12, -0.105), (0, -0.05)]
    return patch(closed_spline(half, 2), colour, rings=3).mirrored()


def shade(f):
    cloth = "#454178"
    f.head(head.skull(cloth))
    head.paint_on(
        f,
        patch(
            closed_spline(symmetric([(0, 0.06), (0.17, 0.075), (0.2, -0.02), (0.15, -0.1), (0, -0.075)]), 3),
            c.PEACH,
            rings=4,
        ),
    )
    head.eyes(f, "#d9482b", size=0.92, lift=0.007)
    head.paint_on(f, line([(0.04, 0.03), (0.1, 0.058), (0.17, 0.078)], 0.03, c.INK).mirrored(), lift=0.02)
    f.head(
        head.band(c.RED, 0.095, 0.06, 0.262),
        pad(0.06, 0.028, 0.012, c.STEEL, 8, 4).at(0, 0.126, 0.25),
        bead(0.045, c.RED).at(0, 0.125, -0.25),
    )
    ribbon = strand(
        [(0, 0.125, -0.25, 0.02), (0.08, 0.1, -0.36, 0.042), (0.14, -0.02, -0.42, 0.042), (0.24, -0.1, -0.5, 0)],
        c.RED,
        4,
    )
    f.add(PONYTAIL, ribbon.mirrored().at(*HEAD_CENTRE))
    chest = body.torso(f, cloth, belt=c.RED)
    body.badge(
        f,
        chest,
        line([(-0.07, 0.09), (0, 0), (0.05, -0.09)], 0.03, c.IRON)
        + line([(0.07, 0.09), (0.035, 0.04), (0, 0)], 0.03, c.IRON),
    )
    body.arms(f, c.PEACH, cloth, long=True, cuff=c.STEEL)
    body.legs(f, cloth, long=True, sock=c.STEEL)
    body.shoes(f, c.CHARCOAL, c.RED)
    sword = join(
        cylinder(0.022, 0.4, c.STEEL, 6).at(0, -0.22),
        cylinder(0.05, 0.018, c.GOLD, 6).at(0, 0.18),
        cylinder(0.02, 0.13, c.RED, 6).at(0, 0.19),
    )
    f.pack(body.slung(sword, 55, z=-0.14), body.slung(sword, -55, z=-0.17))


def clank(f):
    head.face(f, c.PEACH, "#2f8fe8", "#a8621f", "grin", ears=False)
    visor = head.band(c.IRON, 0, 0.09, 0.325).without(lambda p, _: p.z < 0).two_sided() + box(
        0.016, 0.05, 0.02, c.INK
    ).row(5, x=0.045).at(0, 0.02, 0.305)
    f.head(
        head.hood(c.STEEL, 54, 1.1),
        head.hood_rim(c.GOLD, 0.018, 54, 1.1),
        bead(0.045, c.GOLD).at(0.305, 0.02).mirrored(),
    )
    f.hat(visor.at(0, 0.03).turn(x=-26), cylinder(0.04, 0.06, c.GOLD, 6).at(0, 0.25, -0.04))
    plume = strand(
        [
            (0, 0.28, -0.04, 0.03),
            (0, 0.42, -0.12, 0.085),
            (0, 0.4, -0.3, 0.105),
            (0, 0.22, -0.42, 0.07),
            (0, 0.08, -0.46, 0),
        ],
        c.RED,
        7,
    )
    f.add(PONYTAIL, sunlit(plume).at(*HEAD_CENTRE), layer="Hat")
    chest = body.torso(f, c.BLUE, c.IRON, belt=c.DARK_WOOD)
    body.badge(f, chest, patch(star(0.06, 0.03), c.GOLD))
    f.pair("Arm", ball(0.08, 0.06, 0.075, c.STEEL).at(0.17, 0.62))
    body.arms(f, c.IRON, c.IRON, long=True, cuff=c.GOLD, hand=c.STEEL)
    body.legs(f, c.IRON, long=True)
    body.shoes(f, c.STEEL, c.IRON, boot=c.STEEL)
    outline = symmetric([(0, 0.15), (0.135, 0.12), (0.13, -0.02), (0.08, -0.12), (0, -0.18)])
    f.pack(
        (
            extrude(outline, 0.03, c.GOLD)
            + pillow(outline, 0.05, c.BLUE).scale(0.86).at(z=-0.018)
            + gold_star(0.07).at(z=-0.04)
        ).at(0, 0.5, -0.16)
    )


def zoom(f):
    black = "#2d3566"
    head.human_head(f, c.PEACH)
    head.paint_on(f, _eye_mask(c.RED), lift=0.004)
    head.eyes(f, "#2f8fe8", size=0.92, lift=0.008)
    head.mouth(f, "grin")
    f.head(
        head.hair(black, front=40, jag=3, back=-32),
        pillow(lightning(0.11), 0.04, c.GOLD).turn(y=70, z=-12).at(0.295, 0.08, -0.02).mirrored(),
    )
    f.hat(
        sunlit(
            strand(
                [(0, 0.2, -0.14, 0.07), (0, 0.25, 0.04, 0.12), (0.01, 0.27, 0.19, 0.09), (0.04, 0.38, 0.22, 0)],
                black,
                8,
            )
        )
    )
    chest = body.torso(f, c.BLUE, c.RED, belt=c.GOLD)
    body.badge(f, chest, patch(oval(0.07), c.GOLD, rings=2) + patch(lightning(0.055), c.RED).at(z=0.004), 0.54)
    body.arms(f, c.PEACH, c.BLUE, long=True, cuff=c.GOLD, hand=c.GOLD, thickness=1.1)
    body.legs(f, c.BLUE, long=True)
    body.shoes(f, c.RED, c.GOLD, boot=c.GOLD)
    body.cape(f, c.RED, c.GOLD)


def dusty(f):
    sandy, felt = "#d99a3d", "#a8622f"
    head.face(f, c.TAN, "#3d8f5a", "#96601f", frown=0.3)
    f.head(head.hair(sandy, jag=9), head.moustache("#96601f", -0.04, 0.027).at(0, 0.004, 0.008))
    hat = lathe(
        [
            (0.25, 0),
            (0.36, -0.004),
            (0.45, 0.012),
            (0.36, 0.022),
            (0.25, 0.025),
            (0.24, 0.08),
            (0.215, 0.24),
            (0.14, 0.29),
            (0, 0.25),
        ],
        [felt] * 4 + [c.RED] + [felt] * 3,
        16,
        caps=False,
    )
    hat = hat.warp(lambda p: (p.x, p.y + 3.4 * max(abs(p.x) - 0.24, 0) ** 2, p.z * 0.95))
    f.hat(head.worn(sunlit(hat), gold_star(0.06).at(0, 0.14, 0.225), y=0.125, tilt=-15))
    chest = body.torso(f, c.DARK_WOOD, "#3f74c9", belt=c.INK)
    body.badge(
        f,
        chest,
        patch([(-0.05, 0.1), (0.05, 0.1), (0.04, 0), (0.03, -0.09), (-0.03, -0.09), (-0.04, 0)], c.CREAM, rings=2)
        + patch(star(0.035, 0.018), c.GOLD).at(0.085, 0.02)
        + patch(oval(0.035, 0.024, 6), c.GOLD).at(0, -0.11),
    )
    body.collar(f, c.RED)
    body.arms(f, c.TAN, c.CREAM, long=True)
    body.legs(f, c.TAN, "#3f74c9", long=True)
    body.shoes(f, felt, c.DARK_WOOD, boot=c.PALE_WOOD)
    f.pack(
        [
            torus(0.095, 0.018, c.PALE_WOOD, 10, 4).turn(x=90).at(x, 0.5 + x, z)
            for x, z in ((-0.012, -0.14), (0.014, -0.165))
        ]
    )


def fish(colour):
    """Upright, head at the top."""
    return join(
        ball(0.07, 0.15, 0.04, colour).paint(c.WHITE, lambda p, _: p.x > 0.03),
        pillow([(0, 0.03), (-0.08, -0.08), (0, -0.05), (0.08, -0.08)], 0.03, colour).at(0, -0.15),
        bead(0.016, c.INK, 5).at(-0.01, 0.09, -0.03),
    )


def nuka(f):
    parka, black = "#f0527a", "#33294a"
    head.face(f, c.TAN, "#6b3a1c", black, lashes=True, ears=False)
    f.head(
        head.hair(black, front=36, jag=4, swell=1.06, parting=8).without(lambda p, _: p.z < 0.08),
        head.hood(parka, 56),
        [bead(0.066, c.WHITE).at(x, y * 0.9, 0.165) for x, y in arc(0.268, 0, 360, 15)[:-1]],
    )
    f.hat(head.round_ears(parka, c.WHITE, 0.08, 100, 52).scale(1.1))
    f.head(pillow(star(0.09, 0.035, 6), 0.03, c.WHITE).turn(x=20).at(0, 0.1, -0.272))
    chest = body.torso(f, [parka, c.TEAL, parka, parka, parka, parka], parka, belt=c.WHITE, belly=0.2)
    body.badge(f, chest, patch(oval(0.018, sides=6), c.WHITE).row(2, y=0.06), 0.57)
    f.add("Hips", torus(0.165, 0.036, c.WHITE, 12, 4).scale(1, 1, 0.88).at(0, 0.345))
    body.arms(f, parka, parka, long=True, cuff=c.WHITE, hand=c.TEAL, thickness=1.15)
    body.legs(f, c.NAVY, long=True)
    body.shoes(f, c.WOOD, c.CREAM, boot=c.WHITE)
    f.pack(body.slung(fish(c.SKY), -62, 0.52, -0.185))


def _parrot():
    return join(
        ball(0.055, 0.075, 0.055, c.GREEN),
        bead(0.05, c.RED, 7).at(0, 0.09, 0.015),
        bead(0.011, c.INK, 4).at(0.033, 0.105, 0.045).mirrored(),
        strand([(0, 0.09, 0.05, 0.024), (0, 0.085, 0.09, 0.016), (0, 0.055, 0.1, 0)], c.GOLD, 4, 1),
        ball(0.018, 0.06, 0.04, c.YELLOW, 6, 3).at(0.052).mirrored(),
        strand([(0, -0.03, -0.03, 0.03), (0, -0.07, -0.1, 0.03), (0, -0.08, -0.18, 0)], c.BLUE, 4, 1),
    )


def coral(f):
    red, coat = "#d9432b", "#1596a8"
    head.human_head(f, c.PEACH)
    head.eyes(f, "#22b39a", lashes=True, places=(-head.EYE_X,))
    head.brows(f, "#a32f1c", 0.5, 0.016)
    head.mouth(f, "grin")
    head.paint_on(
        f,
        patch(oval(0.062, 0.06), c.INK, 0.008, 2).at(head.EYE_X, -0.015),
        line([(-0.03, 0.16), (0.08, 0.03), (0.17, -0.03), (0.245, -0.05)], 0.016, c.INK, 3),
        lift=0.01,
    )
    f.head(
        head.hair(red, side=-5),
        head.curls([(a, -32) for a in (115, 158, 202, 245)], 0.09, [red]),
        torus(0.03, 0.009, c.GOLD, 7, 3).turn(z=90).at(-0.285, -0.11, 0.02),
    )
    brim = lathe(
        [(0.26, 0), (0.34, 0.03), (0.37, 0.13), (0.372, 0.16), (0.34, 0.14), (0.27, 0.04)],
        [c.CHARCOAL, c.CHARCOAL, c.GOLD, c.GOLD, c.CHARCOAL],
        18,
        caps=False,
    )

    def cocked(p):
        corner = -math.cos(3 * math.atan2(p.x, p.z))
        spread = 1 + 0.2 * corner * min(p.y / 0.1, 1)
        return (p.x * spread, p.y * (1 - 0.3 * corner), p.z * spread)

    crest = (
        bead(0.036, c.WHITE).scale(1, 1, 0.4).at(0, 0.01)
        + box(0.12, 0.014, 0.01, c.WHITE).turn(z=28).at(0, -0.035).mirrored()
    )
    f.hat(
        head.worn(
            brim.warp(cocked),
            head.crown(c.CHARCOAL, 0.21, 0.27),
            crest.at(0, 0.105, 0.315),
            _parrot().at(0.13, 0.26, -0.04),
            y=0.115,
        )
    )
    chest = body.torso(f, coat, c.CHARCOAL, belt=c.RED)
    body.badge(
        f,
        chest,
        patch([(-0.055, 0.1), (0.055, 0.1), (0.035, 0), (0, -0.08), (-0.035, 0)], c.WHITE, rings=2)
        + patch(oval(0.012, sides=5), c.GOLD).row(2, y=0.05).at(0.075).mirrored(),
    )
    f.pair(
        TAIL, pillow([(0, 0), (0.12, 0), (0.15, -0.17), (0.05, -0.13)], 0.03, coat).turn(x=28).at(0.005, 0.41, -0.115)
    )
    body.arms(f, c.PEACH, coat, long=True, cuff=c.GOLD)
    body.legs(f, c.CHARCOAL, long=True)
    body.shoes(f, c.DARK_WOOD, c.PALE_WOOD, boot=c.WOOD)


def nova(f):
    suit = "#f4f6ff"
    head.face(f, c.BROWN, "#6b3a1c", "#33294a", lashes=True, ears=False)
    f.head(
        head.hair("#33294a", front=36, jag=4, swell=1.06, parting=-8).without(lambda p, _: p.z < 0.08),
        head.hood(suit, 55, 1.2).paint(c.ORANGE, lambda p, _: abs(p.x) < 0.05 and p.y > 0),
        head.hood_rim(c.SKY, 0.03, 55, 1.2),
        cylinder(0.085, 0.06, c.ORANGE, 8, 0.015).turn(z=-90).at(0.305).mirrored(),
        tube([(0.35, 0, 0), (0.37, 0.3, 0)], 0.009, c.IRON, 4),
        bead(0.032, c.RED).at(0.37, 0.31).glow(),
    )
    chest = body.torso(f, suit, belt=c.ORANGE, belly=0.12)
    body.badge(
        f,
        chest,
        patch(oval(0.075, 0.045, 8), c.NAVY)
        + join(
            patch(oval(0.014, sides=6), k).at(x, 0, 0.005) for x, k in ((-0.036, c.RED), (0, c.YELLOW), (0.036, c.LIME))
        ),
    )
    body.arms(f, suit, suit, long=True, cuff=c.SKY, hand=c.ORANGE, thickness=1.2)
    body.legs(f, suit, long=True)
    body.shoes(f, c.ORANGE, c.IRON, boot=c.SKY)
    tank = lathe(
        [(0, -0.14), (0.055, -0.12), (0.068, -0.06), (0.068, -0.02), (0.068, 0.06), (0.05, 0.11), (0, 0.125)],
        [c.SKY, c.SKY, c.WHITE, c.SKY, c.SKY, c.SKY],
        8,
    )
    f.pack(tank.at(0.072, 0.5, -0.2).mirrored())


def wizzle(f):
    robe, grey = "#5a4be0", "#e8ecff"
    head.face(f, c.PEACH, "#22b39a", grey, None)
    f.head(
        head.hair(grey, back=-55, jag=12),
        head.moustache(grey, -0.03).at(z=0.025),
        ball(0.028, 0.018, 0.02, head.MOUTH_COLOUR).at(0, -0.138, 0.248),
        strand(
            [(0, -0.15, 0.12, 0.14), (0, -0.25, 0.17, 0.115), (0.01, -0.36, 0.2, 0.06), (0.05, -0.44, 0.25, 0)], grey, 8
        ),
    )
    cone = strand(
        [
            (0, 0, 0, 0.255),
            (0, 0.07, 0, 0.225),
            (0, 0.24, 0, 0.14),
            (-0.05, 0.42, -0.02, 0.075),
            (-0.2, 0.47, -0.04, 0.035),
            (-0.28, 0.38, -0.04, 0),
        ],
        [c.GOLD] + [robe] * 4,
        10,
    )
    brim = lathe([(0.24, 0), (0.42, -0.03), (0.42, -0.01), (0.24, 0.025)], robe, 16, caps=False)
    stars = [
        gold_star(0.048).turn(x=-26).at(0, y, 0.265 - y * 0.52).turn(y=a)
        for a, y in ((0, 0.17), (110, 0.2), (180, 0.15), (245, 0.23))
    ]
    f.hat(head.worn(cone, brim, stars, gold_star(0.06).at(-0.29, 0.33, -0.04), y=0.145, tilt=-14))
    body.torso(f, robe, belt=c.GOLD)
    body.skirt(f, robe, c.GOLD, 0.23, 0.22, 0.03)
    body.arms(f, c.PEACH, robe, long=True, cuff=c.GOLD, thickness=1.2)
    body.legs(f, c.PEACH, sock=c.RED)
    body.shoes(f, c.RED, c.GOLD, length=1.15)
    f.pack(
        body.slung(
            cylinder(0.017, 0.55, c.WOOD, 5).at(0, -0.24) + bead(0.055, c.SKY, 7).at(0, 0.35).glow(), -62, 0.52, -0.15
        )
    )


def _horn(colour):
    return strand(
        [(0.2, 0.14, 0, 0.065), (0.34, 0.17, 0, 0.06), (0.42, 0.27, 0.01, 0.04), (0.39, 0.4, 0.02, 0)], colour, 6
    ).mirrored()


def helga(f):
    blonde = "#ffd04d"
    head.face(f, c.FAIR, "#2f8fe8", "#d99a22", "grin", lashes=True, frown=0.6)
    f.head(head.hair(blonde, side=-10, jag=6))
    plait = join(
        [bead(r, blonde).at(0.27 + 0.04 * i, -0.06 - 0.075 * i, -0.07) for i, r in enumerate((0.07, 0.064, 0.056))],
        bead(0.034, c.RED, 5).at(0.375, -0.27, -0.07),
        strand([(0.38, -0.28, -0.07, 0.02), (0.4, -0.32, -0.07, 0.04), (0.43, -0.39, -0.07, 0)], blonde, 5, 1),
    )
    f.pair(PIGTAIL, plait.at(*HEAD_CENTRE))
    f.hat(
        head.worn(
            head.crown(c.STEEL, 0.21),
            head.band(c.DARK_GOLD, -0.01, 0.05, 0.295),
            bead(0.016, c.PALE_GOLD, 4).at(0, 0.015, 0.29).around(8),
            y=0.115,
        ),
        _horn(c.CREAM).at(z=-0.03),
    )
    chest = body.torso(f, c.GREEN, belt=c.DARK_WOOD)
    body.badge(f, chest, patch(oval(0.035, 0.028, 6), c.GOLD), 0.42)
    body.collar(f, c.CREAM, 0.05, 0.115)
    body.skirt(f, c.GREEN, c.GOLD, 0.21)
    body.arms(f, c.FAIR, cuff=c.DARK_WOOD)
    body.legs(f, c.FAIR)
    body.shoes(f, c.WOOD, c.DARK_WOOD, boot=c.CREAM)
    shield = (
        segments(lathe([(0.145, 0), (0, 0.03)], c.RED, 8), [c.RED, c.WHITE], 8, 0.5)
        + torus(0.14, 0.018, c.IRON, 12, 4)
        + bead(0.04, c.STEEL).at(0, 0.025)
    )
    f.pack(shield.turn(x=-90).at(0, 0.5, -0.165))


def toro(f):
    mask = "#12a86b"
    f.head(
        head.skull(mask),
        _horn(c.GOLD),
        [
            head.SKULL.back(line([(-0.05, y), (0, y - 0.025), (0.05, y - 0.05)], 0.018, c.WHITE))
            for y in (0.08, 0.02, -0.04)
        ],
        [
            head.SKULL.back(line([(0.05, y), (0, y - 0.025), (-0.05, y - 0.05)], 0.018, c.WHITE), 0.007)
            for y in (0.08, 0.02, -0.04)
        ],
    )
    head.paint_on(
        f,
        _eye_mask(c.WHITE),
        patch(star(0.05, 0.024), c.GOLD).at(0, 0.135),
        patch(oval(0.115, 0.062), c.TAN, rings=3).at(0, -0.142, 0.002),
        lift=0.004,
    )
    head.eyes(f, "#6b3a1c", size=0.88, lift=0.008)
    head.paint_on(f, line([(0.04, 0.035), (0.1, 0.06), (0.18, 0.08)], 0.028, c.RED).mirrored(), lift=0.02)
    head.mouth(f, "grin", 0.011)
    chest = body.torso(f, [c.RED] * 4 + [c.TAN] * 2, c.RED, belly=0.15)
    body.straps(f, c.RED)
    body.badge(f, chest, patch(star(0.045, 0.022), c.GOLD), 0.525, back=True)
    f.add(
        "Hips",
        lathe([(0.17, 0.385), (0.18, 0.42), (0.17, 0.455)], c.INK, 12).scale(1, 1, 0.86),
        ball(0.075, 0.06, 0.02, c.GOLD).row(2, z=0.3).at(0, 0.42),
    )
    f.pair("Arm", bead(0.075, c.TAN, 10).at(0.17, 0.6))
    body.arms(f, c.TAN, cuff=c.WHITE, thickness=1.4)
    body.legs(f, mask, long=True)
    body.shoes(f, c.RED, boot=c.GOLD)


def honey(f):
    cocoa = "#54352e"
    head.face(f, c.TAN, "#c27c1a", cocoa, lashes=True, ears=False)
    f.head(head.hair(cocoa, front=27, side=-34, back=-42, jag=2, swell=1.14))
    hive = [
        torus(r, 0.05, c.GOLD if i % 2 else c.YELLOW, 12, 4).at(0, 0.07 * i) for i, r in enumerate((0.17, 0.135, 0.085))
    ]
    f.hat(head.worn(hive, bead(0.07, c.GOLD).at(0, 0.17), y=0.235))
    feeler = strand([(0.14, 0.2, 0.08, 0.012), (0.22, 0.34, 0.1, 0.012), (0.3, 0.4, 0.13, 0.012)], c.INK, 4) + bead(
        0.042, c.YELLOW
    ).at(0.31, 0.405, 0.13)
    f.pair("Ear", feeler.at(*HEAD_CENTRE))
    body.torso(f, [c.YELLOW, c.CHARCOAL], c.YELLOW)
    body.collar(f, c.WHITE, 0.042)
    f.add(
        TAIL,
        strand(
            [
                (0, 0.39, -0.08, 0.08),
                (0, 0.38, -0.15, 0.115),
                (0, 0.37, -0.22, 0.12),
                (0, 0.36, -0.29, 0.095),
                (0, 0.36, -0.34, 0.04),
                (0, 0.37, -0.42, 0),
            ],
            [c.CHARCOAL, c.YELLOW],
            10,
            1,
        ),
    )
    wing = pillow(oval(0.16, 0.08, 10), 0.02, c.WHITE).gradient(c.WHITE, mix(c.SKY, c.WHITE, 0.3), 0).at(0.16)
    f.pair("Wing", (wing.turn(z=22) + wing.scale(0.7).turn(z=-22)).at(0.03, 0.57, -0.14), layer="Pack")
    body.arms(f, c.TAN, c.CHARCOAL, hand=c.WHITE)
    body.legs(f, c.CHARCOAL, sock=c.YELLOW)
    body.shoes(f, c.YELLOW)
