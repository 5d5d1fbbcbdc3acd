"""Pirate Cove: a hut on stilts, a ship in a lagoon and a carved totem."""

from cast import palette as c
from cast.forms import ball, bead, gold_star, oval, pillow, segments, sin, sunlit
from cast.items import flame
from kit import box, cylinder, extrude, grid, join, lathe, loft, shade, star, torus, tube

from . import parts as p
from .design import House, Spinner, Step, Upgrade

STRAW, BAMBOO, LAGOON = "#ffcf4a", "#f0b866", "#2fd9d9"


def _thatch(radius, height, tiers=3):
    def tier(i):
        size, low = radius * (1 - i / (tiers + 0.4)), height * i / (tiers + 0.6)
        mesh = lathe(
            [(0, low + 0.1), (size, low), (size * 0.45 * (i < tiers - 1), low + height * 0.48)],
            shade(STRAW, 0.9 + 0.08 * i),
            20,
            0,
        )
        for point in mesh.points[1:21:2]:
            point.y -= 0.16
        return mesh

    return sunlit(join(tier(i) for i in range(tiers)))


def _bamboo_wall(radius, height, canes):
    return join(
        cylinder(3.3 * radius / canes, height, shade(BAMBOO, 1 - 0.12 * (i % 2)), 5)
        .at(z=radius)
        .turn(y=360 * i / canes)
        for i in range(canes)
    ) + torus(radius + 0.08, 0.06, c.DARK_WOOD, 14, 4).at(0, 0.12)


def _torch():
    return join(
        cylinder(0.05, 1.1, BAMBOO, 5),
        lathe([(0.05, 1.05), (0.15, 1.3)], c.DARK_WOOD, 6),
        flame(0.15, 0.45).turn(x=180).at(0, 1.28),
    )


def _hut():
    deck = Step(
        cylinder(0.12, 0.85, c.DARK_WOOD, 6).at(z=1.25).turn(y=30).around(6),
        segments(cylinder(1.55, 0.16, c.WOOD, 14), [c.WOOD, c.PALE_WOOD], 14).at(0, 0.8),
        [box(0.9, 0.1, 0.32, c.PALE_WOOD).at(0, 0.62 - 0.22 * i, -1.6 - 0.28 * i) for i in range(3)],
        p.beam((0.48, 0.85, -1.4), (0.48, 0, -2.4), 0.07, c.DARK_WOOD).mirrored(),
    )
    walls = Step(
        _bamboo_wall(1.1, 1.35, 24).at(0, 0.95),
        p.door(c.TEAL, c.DARK_WOOD, 0.6, 1).at(0, 0.96, -1.22),
        [p.on_round_wall(p.porthole(0.2, c.DARK_WOOD), 1.26, a, 1.65) for a in (-45, 45)],
    )
    lookout = Step(
        join(
            cylinder(0.85, 0.12, c.WOOD, 10),
            _bamboo_wall(0.62, 0.4, 14).at(0, 0.1),
            cylinder(0.05, 1, c.DARK_WOOD, 5).at(z=0.6).turn(y=45).around(4),
            _thatch(1.05, 0.85, 2).at(0, 1),
            tube([(0, 0.6, -0.2), (0.35, 0.7, -0.6), (0.6, 0.78, -0.9)], [0.05, 0.08, 0.12], c.GOLD),
        ).at(0, 3.15)
    )
    surfboard = pillow(oval(0.26, 0.85), 0.1, c.PINK) + pillow(oval(0.07, 0.8), 0.13, c.WHITE)
    ring = segments(torus(0.22, 0.08, c.RED, 8, 5), [c.RED, c.WHITE], 8).turn(x=90)
    luau = Step(
        p.flag(c.RED, 0.6).at(0, 4.85),
        _torch().at(0.85, 0, -2.5).mirrored(),
        surfboard.turn(z=-10).at(1.3, 0.75, -1.7),
        ring.at(-0.95, 0.62, -1.35),
        p.bunting((-1.45, 2.2, -1.2), (1.45, 2.2, -1.2), sag=0.12).at(z=-0.45),
    )
    return [deck, walls, Step(_thatch(1.8, 1.35).at(0, 2.3)), lookout, luau]


def _hull():
    """Its bow points along +x."""

    def section(x, beam, sheer):
        half = [(0.05, 0.1), (0.6, 0.3), (0.9, 0.6), (1, 0.82), (1, 1)]
        return [(x + 0.12 * x * y, y * sheer, z * beam) for z, y in half] + [
            (x + 0.12 * x * y, y * sheer, -z * beam) for z, y in reversed(half)
        ]

    sections = [
        section(*s) for s in ((-1, 0.4, 1.1), (-0.5, 0.58, 0.95), (0.2, 0.58, 0.9), (0.75, 0.38, 1), (1.1, 0.03, 1.2))
    ]
    strakes = [c.DARK_WOOD, c.WOOD, c.RED, c.GOLD]
    return loft(list(zip(*sections)), strakes + [c.PALE_WOOD] + strakes[::-1], caps=False).two_sided()


def _sail(width, height):
    """Hangs from the origin and bellies towards -z."""
    cloth = grid(
        [width * (i / 5 - 0.5) for i in range(6)],
        [height * i / 3 for i in range(4)],
        lambda column, _: (c.WHITE, c.RED)[column % 2],
    )
    cloth = (
        cloth.warp(lambda q: (q.x * (1 + 0.15 * q.z), -q.z, -0.08 - 0.3 * sin(150 * q.z / height))).smooth().two_sided()
    )
    return cloth + cylinder(0.045, width + 0.25, c.DARK_WOOD, 5).at(0, -width / 2 - 0.125).turn(z=90)


def _ship():
    lagoon = Step(
        cylinder(1.45, 0.08, LAGOON, 14).scale(1, 1, 0.9).glow(),
        [p.on_round_wall(p.rock(0.2 + 0.05 * (i % 3), "#a89fb8", i), 1.38, 36 * i) for i in range(10)],
        box(0.6, 0.08, 1, c.PALE_WOOD).at(0.4, 0.25, -1.3),
    )
    castle = (
        box(0.7, 0.55, 0.85, c.RED, 0.04).at(-0.75, 0.95)
        + box(0.85, 0.09, 1, c.GOLD).at(-0.75, 1.48)
        + p.porthole(0.11, c.GOLD).at(-0.75, 1.22, -0.44)
    )
    masts = Step(
        castle,
        cylinder(0.08, 3.2, c.DARK_WOOD, 6).at(0.1, 0.8),
        p.beam((1.1, 1.1, 0), (1.6, 1.45, 0), 0.05, c.DARK_WOOD),
        p.barrel(0.55).scale(1.2, 0.6, 1.2).at(0.1, 3.55),
    )
    sails = Step(
        join(_sail(1.5, 1.15).at(0, 2.6), _sail(1.05, 0.7).at(0, 3.45)).turn(y=-50).at(0.1),
        tube([(1.55, 1.42, 0), (0.1, 3.55, 0), (-1.1, 1.55, 0)], 0.015, c.CREAM, 3),
    )
    colours = join(
        box(0.75, 0.5, 0.03, c.INK).at(0.38, -0.25),
        bead(0.12, c.WHITE, 7).scale(1, 1, 0.3).at(0.38, 0.05, -0.02),
        box(0.4, 0.045, 0.05, c.WHITE).turn(z=22).at(0, -0.14).mirrored().at(0.38),
    )
    cannon = lathe([(0.1, 0), (0.08, 0.3), (0.11, 0.32), (0.11, 0.38), (0.05, 0.38)], c.CHARCOAL, 7).turn(x=-80)
    hoard = (
        box(0.55, 0.3, 0.4, c.DARK_WOOD, 0.03)
        + ball(0.27, 0.16, 0.2, c.GOLD).at(0, 0.3).glow()
        + gold_star(0.12, c.WHITE).at(0.15, 0.55).glow()
    )
    pirates = Step(
        cylinder(0.04, 0.6, c.DARK_WOOD, 5).at(0.1, 3.95),
        colours.at(0.1, 4.28),
        cannon.row(3, x=0.45).at(0.05, 0.68, -0.45),
        hoard.at(-0.3, 0, -1.7),
    )
    return [lagoon, Step(_hull()), masts, sails, pirates]


def _carved_head(colour, trim, mouth):
    eye = (
        ball(0.17, 0.15, 0.06, c.WHITE)
        + bead(0.075, c.INK).at(0, 0, -0.03)
        + box(0.36, 0.08, 0.14, trim).turn(z=12).at(0, 0.14)
    )
    return join(
        cylinder(0.52, 0.95, colour, 10, 0.08),
        torus(0.5, 0.06, trim, 10, 4).at(0, 0.02),
        eye.at(0.21, 0.62, -0.46).mirrored(),
        box(0.16, 0.34, 0.16, trim).at(0.56, 0.35).mirrored(),
        mouth.at(0, 0.26, -0.48),
    )


def _totem():
    teeth = box(0.62, 0.26, 0.12, c.INK, 0.04).at(0, -0.13) + box(0.11, 0.16, 0.15, c.WHITE).row(4, x=0.135).at(
        0, -0.08
    )
    tongue = torus(0.15, 0.06, c.YELLOW, 8, 4).turn(x=90) + ball(0.09, 0.17, 0.06, c.PINK).at(0, -0.1, -0.06)
    beak = tube([(0, 0.1, 0.1), (0, 0.1, -0.25), (0, -0.14, -0.48)], [0.22, 0.17, 0], c.GOLD, 5)
    wing = join(
        pillow(oval(0.42 - 0.06 * i, 0.13, 8), 0.12, colour).at(0.36).turn(z=35 - 28 * i)
        for i, colour in enumerate((c.RED, c.YELLOW, c.TEAL))
    ).at(0.42, 2.6, 0.1)
    sun = extrude(star(0.62, 0.42, 10), 0.08, c.ORANGE).glow() + ball(0.36, 0.36, 0.12, c.YELLOW, 12, 6).glow()
    return [
        Step(cylinder(0.8, 0.25, "#a89fb8", 8, 0.06).flat(), _carved_head(c.WOOD, c.TEAL, teeth).at(0, 0.25)),
        Step(_carved_head(c.TEAL, c.RED, tongue).at(0, 1.2)),
        Step(_carved_head(c.RED, c.YELLOW, beak).at(0, 2.15)),
        Step(wing.mirrored(), p.flowers(5).at(0, 0, -0.95)),
        Step(
            lathe([(0.35, 3.1), (0.12, 3.4)], c.GOLD, 8),
            Spinner(sun, (0, 3.85, 0), 25),
            _torch().at(0.75, 0, -0.8).mirrored(),
        ),
    ]


def design():
    starfish = pillow(star(0.3, 0.13), 0.12, c.ORANGE).turn(x=70).at(0, 0.1)
    grounds = join(
        p.stepping_stones(c.PALE_WOOD),
        p.palm(4, 0.7).at(-5.2, 0, 3),
        p.palm(4.4, -0.9).at(5.4, 0, 2.6),
        starfish.at(2, 0, -5.6),
        p.rock(0.35, "#a89fb8").at(-2.4, 0, -5.8),
        p.bush(0.7).at(4, 0, 1.5),
    )
    return House(
        "Pirate Cove",
        "Islands",
        "IslandHouseUpgrade_",
        16,
        75,
        ("#ffe6a3", "#f0c878"),
        grounds,
        [
            Upgrade("Hut", (0.35, 0, 0.6), _hut()),
            Upgrade("Ship", (-2.5, 0, -1.2), _ship(), 22),
            Upgrade("Totem", (2.85, 0, -1.2), _totem(), 12, "Gems"),
        ],
        [(1650, 3200, 4500, 5900, 8650), (950, 2950, 4150, 5850, 8900), (20, 35, 50, 65, 80)],
    )
