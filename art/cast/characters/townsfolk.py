"""The children and grown-ups of the town."""

from kit import box, cylinder, extrude, join, lathe, star, text, torus, tube

from .. import palette as c
from ..forms import (
    ball,
    bead,
    closed_spline,
    gold_star,
    heart,
    lightning,
    oval,
    pad,
    patch,
    pillow,
    segments,
    strand,
    sunlit,
    symmetric,
)
from ..rig import HEAD_CENTRE, PIGTAIL, PONYTAIL
from . import bodies as body
from . import heads as head


def max_(f):
    brown = "#96522a"
    head.face(f, c.PEACH, "#2f8fe8", brown, "grin")
    f.head(head.hair(brown, front=38, back=-34, jag=13))
    cap = segments(head.crown(c.YELLOW, 0.21, 0.305), [c.YELLOW, c.ORANGE], 8, 0.5)
    f.hat(
        head.worn(
            cap,
            head.peak(c.BLUE, 0.28).turn(x=4).at(0, 0.025).turn(y=157),
            bead(0.028, c.BLUE).at(0, 0.21),
            y=0.105,
            tilt=-14,
        ),
        [head.tuft(a, 42, (0.07, -0.055, 0.1), brown, 0.045) for a in (-38, -16, 6)],
    )
    chest = body.torso(f, c.BLUE, c.NAVY, belt=c.WHITE)
    body.badge(f, chest, patch(lightning(0.065), c.YELLOW))
    body.collar(f, c.WHITE)
    body.arms(f, c.PEACH, c.BLUE, long=True, cuff=c.WHITE)
    body.legs(f, c.PEACH, c.NAVY, sock=c.WHITE)
    body.shoes(f, c.RED, toe=c.WHITE)
    body.backpack(f, c.RED, c.YELLOW)
    f.pack(gold_star(0.045, c.WHITE).at(0, 0.585, -0.238))


def zuzi(f):
    head.face(f, c.FAIR, "#22b39a", "#c2357e", lashes=True)
    f.head(head.hair(c.PINK, side=-8, jag=7), head.fringe(c.PINK))
    tail = strand(
        [
            (0.22, 0.15, -0.05, 0.04),
            (0.33, 0.2, -0.07, 0.085),
            (0.43, 0.08, -0.08, 0.1),
            (0.42, -0.08, -0.07, 0.065),
            (0.48, -0.19, -0.06, 0),
        ],
        c.PINK,
        8,
    )
    f.pair(PIGTAIL, sunlit(tail).at(*HEAD_CENTRE))
    f.head(torus(0.055, 0.026, c.YELLOW, 8, 4).turn(z=-62).at(0.268, 0.172, -0.06).mirrored())
    chest = body.torso(f, [c.TEAL, c.TEAL, c.TEAL, c.YELLOW, c.YELLOW, c.YELLOW], c.TEAL, belt=c.TEAL)
    body.straps(f, c.TEAL)
    body.badge(f, chest, patch(heart(0.045), c.WHITE), 0.5)
    f.pack(pillow(heart(0.13), 0.14, c.VIOLET).at(0, 0.52, -0.16))
    body.arms(f, c.FAIR, c.YELLOW)
    body.legs(f, c.FAIR, c.TEAL, sock=c.YELLOW)
    body.shoes(f, c.VIOLET, toe=c.WHITE)


def josh(f):
    black = "#54394a"
    head.face(f, c.BROWN, "#6b3a1c", black, "grin", ears=False)
    f.head(head.hair(black, jag=0))
    puffs = (
        [(a, 52) for a in range(0, 360, 60)]
        + [(a, 14) for a in (118, 160, 200, 242)]
        + [(a, -18) for a in (150, 210)]
        + [(0, 90)]
    )
    f.hat(sunlit(head.curls(puffs, 0.145, [black], 1.06), 0.14))
    cup = lathe(
        [(0.085, 0), (0.095, 0.03), (0.08, 0.07), (0.05, 0.085), (0, 0.088)],
        [c.WHITE, c.LIME, c.LIME, c.WHITE],
        10,
        caps=False,
    )
    f.head(cup.turn(z=-90).at(0.255, -0.02, 0.01).mirrored())
    f.hat(
        strand(
            [(0.3, 0.03, 0, 0.026), (0.335, 0.22, 0, 0.026), (0.2, 0.38, 0, 0.026), (0, 0.415, 0, 0.026)], c.LIME, 5
        ).mirrored()
    )
    chest = body.torso(f, c.ORANGE, c.PURPLE, belt=c.WHITE)
    for back in (False, True):
        body.badge(f, chest, text("7", 0.115, c.WHITE).turn(y=180), back=back, lift=0.014)
    body.arms(f, c.BROWN, cuff=c.WHITE)
    body.legs(f, c.BROWN, c.PURPLE, sock=c.WHITE)
    body.shoes(f, c.WHITE, c.ORANGE, toe=c.PURPLE, boot=c.PURPLE)


def amy(f):
    ginger = "#f07423"
    head.face(f, c.FAIR, "#3da53f", "#b8501a", "grin", lashes=True)
    head.paint_on(
        f,
        [
            patch(oval(0.006, sides=4), "#d98a5a").at(x, y).mirrored()
            for x, y in ((0.14, -0.1), (0.165, -0.112), (0.18, -0.092))
        ],
        lift=0.004,
    )
    f.head(head.hair(ginger, jag=4, back=-34), bead(0.065, c.TEAL, 7).at(0, 0.2, -0.19))
    tail = strand(
        [
            (0, 0.18, -0.17, 0.04),
            (0, 0.31, -0.27, 0.09),
            (0, 0.26, -0.42, 0.11),
            (0, 0.06, -0.46, 0.08),
            (0, -0.12, -0.52, 0),
        ],
        ginger,
        8,
    )
    f.add(PONYTAIL, sunlit(tail).at(*HEAD_CENTRE))
    f.hat(head.worn(head.band(c.WHITE, 0, 0.06, 0.288), head.peak(c.TEAL), y=0.11))
    chest = body.torso(f, c.WHITE, c.TEAL)
    body.badge(f, chest, patch(oval(0.04), c.LIME))
    body.collar(f, c.TEAL, 0.024)
    body.skirt(f, c.TEAL, c.WHITE)
    body.arms(f, c.FAIR, c.WHITE, cuff=c.PINK)
    body.legs(f, c.FAIR, sock=c.WHITE)
    body.shoes(f, c.PINK)
    racket = join(
        torus(0.085, 0.016, c.PINK, 10, 4).turn(x=90).scale(1, 1.2, 1),
        ball(0.08, 0.1, 0.006, c.CREAM),
        cylinder(0.018, 0.2, c.NAVY, 5).at(0, -0.29),
    )
    f.pack(body.slung(racket.at(0, 0.1), -50, 0.5, -0.15))


def dot(f):
    black = "#3a2b45"
    head.face(f, c.TAN, "#6b3a1c", black, "smirk", lashes=True, frown=0.5)
    f.head(head.hair(black, jag=2), bead(0.105, black, 8).at(0, -0.06, -0.3))
    cap = lathe(
        [(0.275, 0), (0.275, 0.06), (0.335, 0.13), (0.3, 0.175), (0, 0.2)],
        [c.WHITE, c.NAVY, c.NAVY, c.NAVY],
        16,
        caps=False,
    )
    cap = cap.paint(c.INK, lambda p, _: p.y < 0.05 and int((p.xz.angle_signed((0, 1)) + 7) / 0.3927) % 2)
    siren = (
        cylinder(0.085, 0.03, c.STEEL).at(0, 0.19)
        + ball(0.07, 0.1, 0.07, c.RED).paint(c.SKY, lambda p, _: p.x < 0).at(0, 0.23).glow()
    )
    f.hat(head.worn(cap, head.peak(c.INK, 0.16), gold_star(0.06).at(0, 0.095, 0.315), siren, y=0.11))
    chest = body.torso(f, "#6db6ff", c.NAVY, belt=c.INK)
    body.badge(
        f,
        chest,
        patch([(0, 0.1), (0.025, 0.08), (0.02, -0.04), (0, -0.06), (-0.02, -0.04), (-0.025, 0.08)], c.NAVY)
        + patch(star(0.034, 0.017), c.GOLD).at(0.075, 0.03),
    )
    f.pair("Hips", pad(0.04, 0.045, 0.03, c.CHARCOAL, 8, 4).at(0.09, 0.41, -0.125))
    body.arms(f, c.TAN, "#6db6ff", hand=c.WHITE)
    body.legs(f, c.TAN, c.NAVY, long=True)
    body.shoes(f, c.CHARCOAL, c.IRON)


def basil(f):
    dark = "#4a2f2a"
    head.face(f, c.PEACH, "#6b3a1c", dark)
    f.head(head.hair(dark, jag=3, back=-30), head.moustache(dark, 0.055))
    toque = (
        lathe([(0.255, 0), (0.235, 0.06), (0.215, 0.2)], c.WHITE, 14, caps=False)
        + bead(0.135, c.WHITE, 7).at(0.16, 0.28).around(5)
        + bead(0.16, c.WHITE, 7).at(0, 0.33)
    )
    f.hat(head.worn(toque, y=0.14, roll=5))
    chest = body.torso(f, c.WHITE, c.CHARCOAL, belt=c.RED, belly=0.25)
    body.badge(f, chest, patch(oval(0.014, sides=6), c.CHARCOAL).row(2, x=0.09).row(2, y=0.06))
    body.collar(f, c.RED)
    body.arms(f, c.PEACH, c.WHITE, long=True)
    body.legs(f, c.PEACH, c.CHARCOAL, long=True)
    body.shoes(f, c.WOOD, c.CREAM)
    pan = (
        lathe([(0.1, 0), (0.135, 0.04), (0.12, 0.04), (0.1, 0.015), (0, 0.015)], c.CHARCOAL, 12)
        + ball(0.07, 0.012, 0.08, c.WHITE).at(0, 0.02)
        + bead(0.032, c.GOLD).at(0.01, 0.026)
    )
    f.pack(body.slung(pan.turn(x=-90) + cylinder(0.02, 0.17, c.WOOD, 5).at(0, 0.125, -0.03), 60, 0.5))


def dee(f):
    head.face(f, c.DEEP, "#8a4bd6", "#2f1d4d", "grin", lashes=True, ears=False)
    f.head(
        head.hair(c.PURPLE, jag=0, side=-12),
        torus(0.05, 0.011, c.GOLD, 8, 4).turn(z=90, y=-50).at(0.27, -0.15, 0.04).mirrored(),
    )
    points = closed_spline([(x, y) for x, y in star(0.5, 0.33)], 3)
    f.hat(
        sunlit(pillow(points, 0.5, c.VIOLET)).at(0, 0.1, -0.1),
        gold_star(0.075).turn(y=25).at(0.17, 0.2, 0.17),
        gold_star(0.09).at(0, 0.1, -0.35),
    )
    chest = body.torso(f, [c.GOLD, c.PALE_GOLD], c.WHITE, belt=c.PINK)
    body.badge(f, chest, patch(star(0.05, 0.025), c.PINK))
    body.arms(f, c.DEEP, c.GOLD, long=True, cuff=c.PINK)
    body.legs(f, c.DEEP, c.WHITE, long=True)
    f.pair("Shin", lathe([(0.095, 0.09), (0.056, 0.2)], c.WHITE, 8).at(0.085))
    body.shoes(f, c.PINK, c.GOLD)


def guitar(colour):
    """Upright, about the middle of its body, strings towards -z."""
    outline = closed_spline(symmetric([(0, 0.07), (0.075, 0.14), (0.07, 0.03), (0.115, -0.06), (0, -0.13)]), 2)
    return join(
        extrude(outline, 0.04, colour),
        ball(0.05, 0.06, 0.008, c.WHITE).at(0, -0.02, -0.02),
        box(0.034, 0.3, 0.024, c.PALE_WOOD).at(0, 0, -0.018),
        box(0.06, 0.08, 0.026, colour).at(0, 0.29, -0.018),
    )


def erica(f):
    blue = "#38b6ff"
    head.face(f, c.FAIR, "#a24de0", "#2478c2", lashes=True, ears=False)
    f.head(
        head.hair(blue, side=-30, back=-45, jag=5, swell=1.11, parting=8),
        head.fringe(blue, -0.06),
        strand(
            [(0.25, 0.05, 0.05, 0.05), (0.29, -0.12, 0.05, 0.065), (0.26, -0.25, 0.05, 0.045), (0.33, -0.3, 0.05, 0)],
            blue,
        ).mirrored(),
        tube([(0.27, -0.06, 0.1), (0.2, -0.15, 0.2), (0.1, -0.155, 0.235)], 0.007, c.INK, 4),
        bead(0.02, c.INK).at(0.095, -0.155, 0.237),
    )
    f.hat(bead(0.1, blue, 8).at(0.2, 0.26, -0.04).mirrored(), gold_star(0.06).turn(y=30).at(0.19, 0.17, 0.17))
    chest = body.torso(f, c.PURPLE, c.PINK, belt=c.GOLD)
    body.badge(f, chest, patch(star(0.05, 0.025), c.GOLD))
    body.skirt(f, c.PINK, c.ROSE, 0.26, 0.31, 0.09)
    body.arms(f, c.FAIR, cuff=c.GOLD)
    body.legs(f, c.FAIR)
    body.shoes(f, c.WHITE, c.PINK, boot=c.GOLD)
    f.pack(body.slung(guitar(c.RED), -58, 0.5, -0.17))


def bat_wing(colour, bones):
    """A right wing in the x-y plane, from the origin."""
    outline = [
        (0, 0.03),
        (0.16, 0.17),
        (0.4, 0.1),
        (0.3, 0.02),
        (0.3, -0.08),
        (0.2, -0.04),
        (0.15, -0.12),
        (0.08, -0.05),
        (0, -0.05),
    ]
    return extrude(outline, 0.014, colour) + tube(
        [(0, 0.03, 0), (0.16, 0.17, 0), (0.41, 0.1, 0)], [0.02, 0.02, 0.005], bones, 5
    )


def corey(f):
    head.face(f, c.PEACH, "#e0562b", c.INK, "smirk", frown=1)
    f.head(
        head.hair("#5a4a6b", jag=0, swell=1.065, side=10, back=-28),
        torus(0.022, 0.007, c.GOLD, 6, 3).turn(z=90).at(0.29, -0.1, 0.01),
    )
    for azimuth, elevation in ((0, 42), (0, 64), (0, 88), (180, 66), (180, 42), (180, 18), (180, -6)):
        reach = head.on_skull(azimuth, elevation).normalized() * 0.22
        f.hat(head.tuft(azimuth, elevation, (0, reach.y, reach.z - 0.03), c.LIME, 0.07).gradient(c.GREEN, "#d4ff4d"))
    chest = body.torso(f, c.CHARCOAL, c.RED, belt=c.STEEL)
    body.badge(
        f,
        chest,
        patch([(-0.045, 0.11), (0.045, 0.11), (0.05, 0), (0.035, -0.09), (-0.035, -0.09), (-0.05, 0)], c.WHITE, rings=2)
        + patch(lightning(0.045), c.RED).at(z=0.004),
    )
    f.pair(
        "Chest",
        ball(0.06, 0.035, 0.06, c.CHARCOAL).at(0.16, 0.65),
        lathe([(0.02, 0), (0, 0.06)], c.STEEL, 5).turn(z=-50).at(0.19, 0.66),
    )
    f.pair("Wing", bat_wing(c.PURPLE, c.INK).at(0.03, 0.55, -0.14), layer="Pack")
    body.arms(f, c.PEACH, cuff=c.INK)
    body.legs(f, c.PEACH, c.RED, long=True)
    body.shoes(f, c.CHARCOAL, c.YELLOW, boot=c.CHARCOAL)


def bonbon(f):
    white = "#ffeee2"
    f.head(
        head.skull(white), head.hair(c.ORANGE, jag=0, front=40, swell=1.065), bead(0.044, c.RED, 10).at(0, -0.06, 0.262)
    )
    head.cheeks(f, white)
    head.paint_on(
        f,
        patch([(0, 0.125), (0.035, 0), (0, -0.11), (-0.035, 0)], c.SKY, rings=2).at(head.EYE_X, head.EYE_Y).mirrored(),
    )
    head.eyes(f, "#2f8fe8")
    head.paint_on(
        f,
        head.mouth_shape("grin").at(0, -0.132),
        patch(oval(0.018, sides=8), c.RED).at(0.072, -0.112, 0.005).mirrored(),
        lift=0.007,
    )
    f.head(
        head.curls([(a, 22) for a in range(75, 300, 35)], 0.115, c.RAINBOW, 1.12),
        head.curls([(a, -14) for a in range(100, 270, 40)], 0.095, c.RAINBOW[::-1]),
    )
    hat = lathe(
        [(0.16, 0), (0.16, 0.02), (0.1, 0.025), (0.105, 0.07), (0.125, 0.2), (0, 0.21)],
        [c.PURPLE, c.PURPLE, c.YELLOW, c.PURPLE, c.PURPLE],
        10,
    )
    f.hat(
        head.worn(
            hat,
            pillow(star(0.055, 0.035, 6), 0.03, c.WHITE).at(0.08, 0.13, 0.1),
            bead(0.02, c.GOLD).at(0.08, 0.13, 0.115),
            y=0.225,
            tilt=0,
            roll=-14,
        )
    )
    body.torso(f, [c.YELLOW, c.RED], c.BLUE, belly=0.3)
    f.add(
        "Chest",
        pillow(star(0.21, 0.16, 9), 0.07, c.WHITE).turn(x=90).at(0, 0.655),
        bead(0.028, c.BLUE).row(2, y=0.075, z=-0.02).at(0, 0.52, 0.16),
    )
    body.arms(f, white, c.YELLOW, long=True, cuff=c.RED, hand=c.WHITE)
    body.legs(f, white, c.BLUE, long=True)
    body.shoes(f, c.RED, c.YELLOW, toe=c.YELLOW, length=1.35)


def santa(f):
    head.face(f, c.PEACH, "#2f8fe8", c.WHITE, None, ears=False)
    f.head(
        head.hair(c.WHITE, side=-10),
        head.moustache(c.WHITE, 0.02, 0.034).at(z=0.03),
        ball(0.03, 0.024, 0.02, head.MOUTH_COLOUR).at(0, -0.14, 0.262),
        head.curls([(-72, -22), (72, -22), (-42, -42), (42, -42)], 0.085, [c.WHITE], 0.98),
        ball(0.14, 0.13, 0.11, c.WHITE).at(0, -0.235, 0.16),
    )
    cone = strand(
        [
            (0, 0, 0, 0.27),
            (0, 0.15, 0, 0.215),
            (0.07, 0.3, -0.03, 0.12),
            (0.22, 0.32, -0.06, 0.06),
            (0.32, 0.2, -0.07, 0.02),
        ],
        c.RED,
        10,
    )
    f.hat(
        head.worn(
            cone, torus(0.262, 0.052, c.WHITE, 14, 5).at(0, 0.02), bead(0.07, c.WHITE, 7).at(0.34, 0.16, -0.07), y=0.125
        )
    )
    chest = body.torso(f, c.RED, belt=c.INK, belly=0.35)
    body.badge(f, chest, patch(oval(0.04, 0.03, 6), c.GOLD), 0.418)
    f.add("Hips", torus(0.18, 0.028, c.WHITE, 12, 4).scale(1, 1, 0.86).at(0, 0.355))
    body.arms(f, c.PEACH, c.RED, long=True, cuff=c.WHITE, hand=c.GREEN)
    body.legs(f, c.PEACH, c.RED, long=True)
    body.shoes(f, c.CHARCOAL, c.IRON, boot=c.WHITE)
    sack = lathe(
        [(0, -0.14), (0.12, -0.11), (0.165, 0), (0.12, 0.1), (0.075, 0.13), (0.11, 0.17)],
        [c.GREEN] * 3 + [c.GOLD, c.GREEN],
        10,
    )
    f.pack((sack + box(0.1, 0.1, 0.1, c.PINK).turn(10, 30, 15).at(0, 0.14)).turn(x=-38, z=-15).at(0, 0.48, -0.27))
