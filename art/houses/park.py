"""Funfair Cottage: a candy-coloured cottage with a funfair in its garden."""

from cast import palette as c
from cast.forms import ball, bead, cos, dome, gold_star, heart, pillow, segments, sin
from kit import box, cone, cylinder, extrude, join, lathe, torus, tube

from . import parts as p
from .design import House, Spinner, Step, Upgrade, turntable

WALL, MINT = "#fff0b0", "#4fe0bd"
HUB = (0.3, 3.15, 1.6)
WHEEL_RADIUS = 1.65


def _cottage():
    ground_floor = Step(
        box(3.3, 0.3, 2.7, "#c9b8d9", 0.06),
        box(3.1, 1.65, 2.5, WALL).taper(1.04).at(0, 0.25),
        box(3.4, 0.16, 2.8, c.WHITE, 0.04).at(0, 1.85),
        box(0.18, 1.6, 0.18, c.WHITE).row(2, x=3.1).at(0, 0.28, -1.24),
        p.door(MINT).at(0, 0.25, -1.28),
        box(1.1, 0.16, 0.5, "#c9b8d9", 0.04).at(z=-1.55),
        p.window(0.5, 0.6, shutters=c.PINK).at(1, 1.1, -1.3).scale(0.98, 1, 1).mirrored(),
    )
    dormer = join(
        extrude([(-0.55, 0), (0.55, 0), (0.55, 0.6), (0, 1.1), (-0.55, 0.6)], 1.2, WALL),
        p.porthole(0.26, c.WHITE, c.SKY).at(0, 0.52, -0.62),
        box(0.98, 0.13, 1.4, MINT, 0.03).turn(z=-42).at(0.3, 0.78).mirrored(),
    )
    chimney = box(0.5, 1.3, 0.5, "#e8674a", 0.04).taper(1.15) + box(0.72, 0.18, 0.72, c.WHITE, 0.05).at(0, 1.25)
    roof = Step(
        p.tiled_roof(3.7, 3.1, 1.6, "#e8307f", WALL).at(0, 1.98), dormer.at(0.15, 2.2, -0.8), chimney.at(1.15, 2.8, 0.3)
    )
    spire = segments(lathe([(0.95, 0), (0.95, 0.12), (0.45, 0.7), (0, 1.55)], c.RED, 12), [c.RED, c.WHITE], 12)
    tower = Step(
        join(
            lathe(
                [
                    (0.75, 0),
                    (0.72, 0.3),
                    (0.66, 0.32),
                    (0.66, 1.9),
                    (0.72, 1.92),
                    (0.72, 2.06),
                    (0.66, 2.08),
                    (0.7, 3.3),
                ],
                ["#c9b8d9", WALL, WALL, MINT, MINT, MINT, WALL],
                12,
            ),
            spire.at(0, 3.25),
            p.window(0.36, 0.55).at(0, 2.65, -0.69),
            p.porthole(0.22, c.PINK, c.SKY).at(0, 1.2, -0.67),
            p.flag(c.YELLOW, 0.65).at(0, 4.7),
        ).at(-1.85, 0, -0.7)
    )
    garden = Step(
        p.awning(1.3, [c.RED, c.WHITE]).at(0, 1.58, -1.36),
        (box(0.85, 0.2, 0.26, c.WOOD) + p.flowers(3).at(0, 0.12)).at(1, 0.45, -1.48).mirrored(),
        p.picket_fence(6).at(-1.55, 0, -3),
        p.picket_fence(3).at(1.15, 0, -3),
        p.flowers(6).at(-1.55, 0, -3.25),
        p.flowers(3).at(1.15, 0, -3.25),
        p.bush(0.4).at(-1.1, 0, -2),
    )
    ice_cream = join(
        cone(0.36, 0.85, c.PALE_WOOD).turn(x=180).at(0, 0.75),
        bead(0.42, MINT, 10).at(0, 0.9),
        bead(0.34, c.ROSE, 10).at(0, 1.35),
        bead(0.13, c.RED).at(0, 1.74),
    )
    balloons = [
        ball(0.25, 0.31, 0.25, colour, 8, 6).at(x, y) + tube([(0, 0, 0), (x, y - 0.3, 0)], 0.012, c.WHITE, 3)
        for colour, x, y in ((c.BLUE, -0.3, 1.5), (c.YELLOW, 0.2, 1.4), (c.RED, -0.02, 1.9))
    ]
    party = Step(
        ice_cream.turn(z=-8).at(-0.15, 3.45),
        join(balloons).at(-2.05, 0.5, -3),
        p.bunting((-1.3, 3.2, -1.3), (1.85, 2.1, -1.7), sag=0.3),
        pillow(heart(0.17), 0.1, c.RED).at(0, 1.1, -1.4),
    )
    return [ground_floor, roof, tower, garden, party]


def _pony(colour):
    return join(
        ball(0.24, 0.13, 0.11, c.WHITE),
        ball(0.07, 0.18, 0.07, c.WHITE, 6, 4).turn(z=-25).at(0.2, 0.15),
        ball(0.12, 0.07, 0.07, c.WHITE, 6, 4).at(0.31, 0.28),
        box(0.06, 0.24, 0.14, c.WHITE).row(2, x=0.28).at(0, -0.28),
        ball(0.1, 0.09, 0.125, colour, 6, 4).at(0, 0.06),
        bead(0.08, colour, 5).row(2, x=0.42, y=0.2).at(-0.05, 0.16),
        cylinder(0.022, 1.3, c.GOLD, 4).at(0, -0.45),
    )


def _wheel():
    rim = torus(WHEEL_RADIUS, 0.06, c.PINK, 24, 4).turn(x=90) + torus(0.85, 0.045, c.WHITE, 16, 4).turn(x=90)
    return rim + p.beam((0, 0, 0), (0, WHEEL_RADIUS, 0), 0.05, c.WHITE).around(8, "z")


def _cabin(colour):
    """Hangs from the origin."""
    return join(
        dome(0.32, 0.2, colour, 8, 2).at(0, -0.2),
        lathe([(0.16, -0.68), (0.3, -0.58), (0.32, -0.42)], [colour, c.WHITE], 8),
        box(0.04, 0.3, 0.04, c.WHITE).row(2, x=0.46).at(0, -0.46),
    )


def _funfair():
    booth = join(
        box(1, 0.6, 0.8, c.BLUE, 0.04),
        box(1.15, 0.08, 0.95, c.WHITE).at(0, 0.6),
        box(0.08, 0.65, 0.08, c.WHITE).row(2, x=0.9).at(0, 0.6, -0.35),
        box(0.95, 0.65, 0.3, c.NAVY).at(0, 0.6, 0.22),
        segments(cone(0.85, 0.6, c.YELLOW, 8), [c.YELLOW, c.RED], 8).at(0, 1.22),
        p.sign("FUN", 0.66, c.RED, height=0.3).at(0, 0.3, -0.42),
        bead(0.1, c.GOLD).at(0, 1.85),
    )
    canopy = segments(lathe([(1, 1.3), (1.02, 1.5), (0.4, 1.8), (0, 2.15)], c.WHITE, 12), [c.VIOLET, c.WHITE], 12)
    carousel = join(
        cylinder(1, 0.2, c.YELLOW, 12, 0.05),
        cylinder(0.2, 1.4, c.PINK, 8),
        canopy,
        gold_star(0.17).at(0, 2.25),
        [_pony(c.RAINBOW[i]).at(0, 0.62, -0.7).turn(y=72 * i) for i in range(5)],
    )
    legs = join(
        p.beam((x, 0, HUB[2] + 0.3), (HUB[0], HUB[1], HUB[2] + 0.2), 0.12, c.TEAL)
        + box(0.5, 0.25, 0.5, c.WHITE, 0.05).at(x, 0, HUB[2] + 0.3)
        for x in (-0.9, 1.5)
    )
    cabins = [
        Spinner(_cabin(c.RAINBOW[i % 6]), (WHEEL_RADIUS * sin(45 * i), WHEEL_RADIUS * cos(45 * i), -0.2), -12)
        for i in range(8)
    ]
    bulbs = bead(0.09, p.WARM_LIGHT, 5).at(0, 1.25).around(12, "z").glow()
    return [
        Step(booth.at(-0.75, 0, -2.4)),
        Step(turntable(carousel, (0.85, 0, -1.3), 25)),
        Step(
            legs,
            p.beam((-0.4, 1.3, HUB[2] + 0.3), (1, 1.3, HUB[2] + 0.3), 0.08, c.TEAL),
            bead(0.25, c.YELLOW, 8).at(*HUB),
            Spinner(_wheel(), HUB, 12),
        ),
        Step(Spinner(torus(WHEEL_RADIUS, 0.035, c.YELLOW, 24, 4).turn(x=90).at(z=-0.15), HUB, 12, riders=cabins)),
        Step(
            Spinner(bulbs + gold_star(0.62), (HUB[0], HUB[1], HUB[2] - 0.3), -20),
            p.bunting((-0.75, 1.85, -2.4), (1.7, 2.3, -2.6), count=7),
            p.flag(c.PINK, 2.7).at(1.7, 0, -2.6),
            p.flowers(5).at(0.7, 0, -3),
        ),
    ]


def design():
    grounds = join(
        p.stepping_stones("#f5dfb8", -1.2),
        p.picket_fence(36).scale(1, 1.5, 1).at(z=3.8),
        p.bush(0.55, "#5fd964", 2).at(-3.9, 0, -4.5),
        p.bush(0.5, "#5fd964", 4).at(3.8, 0, -4.8),
        p.flowers(4).at(-2.2, 0, -6),
        p.flowers(4).at(2.1, 0, -6.2),
    )
    return House(
        "Funfair Cottage",
        "Park",
        "ParkHouseUpgrade_",
        12,
        0,
        ("#86d94f", "#5cb847"),
        grounds,
        [Upgrade("Cottage", (-1.2, 0, 0), _cottage(), -8), Upgrade("Funfair", (1.9, 0, 0), _funfair())],
        [(100, 200, 300, 400, 500), (100, 150, 250, 350, 450)],
    )
