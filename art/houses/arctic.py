"""Polar Lodge: a two-storey igloo, a snowman and a tower of ice."""

from cast import palette as c
from cast.forms import ball, bead, cos, sin, strand
from cast.items import gift, snowflake
from kit import box, cone, cylinder, extrude, join, lathe, sphere, torus, tube

from . import parts as p
from .design import House, Spinner, Step, Upgrade

SNOW, ICE, DEEP_ICE = "#f7fbff", "#8fe0ff", "#3f9ff0"
LAMPLIGHT = ("#ffa82e", "#fff3b0")


def _snow_blocks(radius, rows):
    """Those of an igloo's five courses that `rows` names."""
    blocks = []
    for row in rows:
        elevation = 8 + 17 * row
        count = max(round(15 * cos(elevation)), 4)
        width = 6.2 * radius * cos(elevation) / count
        for i in range(count):
            block = box(width, radius * 0.29, radius * 0.16, (SNOW, "#dcf1ff", "#c7e8ff")[(i + row) % 3], 0.04).taper(
                1 - 0.3 * sin(elevation) / cos(elevation) / 1.1, 1
            )
            azimuth = 360 * (i + row / 2) / count
            if cos(azimuth) > -0.45:
                blocks.append(block.at(0, -radius * 0.145, -radius).turn(x=elevation).turn(y=azimuth))
    core = [(radius * cos(e), radius * sin(e)) for e in range(17 * rows[0], 17 * rows[-1] + 18, 17)]
    return join(blocks, lathe(core, "#9fd2f5", 14))


def _igloo():
    porch = join(
        extrude(p.arch(1.35, 1.3), 1, SNOW, 0.08),
        extrude(p.arch(1.5, 1.4), 0.25, ICE, 0.05).at(z=-0.45),
        p.door(c.RED, c.DARK_WOOD, 0.75, 1).at(z=-0.55),
    ).at(z=-1.6)
    logs = join(
        cylinder(0.125, 2, (c.WOOD, "#d9934f")[i % 2], 6).at(0, -1).turn(z=90).at(0, 0.12 + 0.23 * i, -0.7)
        for i in range(5)
    ) + box(1.7, 1.15, 1.4, c.WOOD)
    roof = join(
        extrude([(-0.9, 0), (0.9, 0), (0, 0.85)], 1.5, c.PALE_WOOD),
        box(1.7, 0.14, 1.9, c.RED).turn(z=-42).at(0.56, 0.3).mirrored(),
        box(1.6, 0.2, 1.95, SNOW, 0.08).turn(z=-42).at(0.58, 0.46).mirrored(),
    )
    cabin = Step(
        join(
            box(2.3, 0.16, 1.9, c.DARK_WOOD, 0.03).at(0, -0.14),
            logs,
            roof.at(0, 1.15),
            p.window(0.6, 0.5, c.WHITE, c.TEAL, LAMPLIGHT).at(0, 0.62, -0.84),
            p.porthole(0.16, c.WHITE).at(0, 1.45, -0.77),
        ).at(0, 1.8)
    )
    smoke = [bead(0.14 + 0.06 * i, SNOW, 7).at(0.1 * i * i, 1.3 + 0.36 * i) for i in range(3)]
    cosy = Step(
        join(box(0.4, 1, 0.4, "#8d8aa8", 0.04), box(0.52, 0.16, 0.52, SNOW, 0.06).at(0, 0.98), smoke).at(0.7, 3.2, 0.2),
        [p.on_round_wall(p.porthole(0.27, c.WOOD).turn(x=22), 1.76, a, 0.75) for a in (-46, 46)],
        cone(0.06, 0.3, ICE, 4).turn(x=180).row(7, x=0.34).at(0, 1.68, -0.92),
    )
    sledge = join(
        box(1, 0.07, 0.5, c.RED).at(0, 0.25),
        tube([(-0.55, 0.04, 0), (0.5, 0.04, 0), (0.68, 0.2, 0), (0.55, 0.36, 0)], 0.04, c.GOLD, 4).row(2, z=0.46),
        gift(c.GREEN, c.RED).scale(0.75).at(0, 0.56),
    )
    festive = Step(
        p.fairy_lights((0, 3.85, -1.02), (1.2, 2.8, -1.02), 4, 0.08).mirrored(),
        p.fairy_lights((-0.8, 1.1, -2.25), (0.8, 1.1, -2.25), 6, -0.38),
        p.flag(c.TEAL, 0.9).at(0, 3.9, -0.6),
        sledge.at(-1.25, 0, -2.9),
        p.pine(1.5).at(1.4, 0, -2.3),
    )
    return [Step(_snow_blocks(1.75, (0, 1)), porch), Step(_snow_blocks(1.75, (2, 3, 4))), cabin, cosy, festive]


def _snowman():
    def snowball(radius, y):
        return sphere(radius, SNOW, 14, 9).gradient("#c7e3ff", SNOW).at(0, y)

    spade = cylinder(0.04, 1, c.WOOD, 5).at(0, 0.3) + box(0.34, 0.42, 0.05, c.RED, 0.02)
    face = join(
        bead(0.075, c.INK).at(0.19, 2.98, -0.46).mirrored(),
        cone(0.1, 0.5, c.ORANGE, 7).turn(x=-90, y=18).at(0, 2.82, -0.48),
        [bead(0.04, c.INK, 5).at(0.11 * i, 2.6 + 0.022 * i * i, -0.47 + 0.008 * i * i) for i in range(-2, 3)],
    )
    twig = tube([(0.55, 2, 0), (0.95, 2.25, -0.1), (1.1, 2.6, -0.1)], 0.045, c.DARK_WOOD, 5) + ball(
        0.14, 0.18, 0.09, c.RED
    ).at(1.12, 2.7, -0.1)
    scarf = torus(0.45, 0.13, c.RED, 12, 5).at(0, 2.4) + strand(
        [(0.25 + 0.04 * i, 2.4 - 0.2 * i, -0.5 - 0.13 * min(i, 2) + 0.03 * i, 0.13) for i in range(5)],
        [c.RED, c.WHITE],
        5,
        1,
    )
    hat = lathe(
        [(0.62, 0), (0.62, 0.07), (0.36, 0.08), (0.37, 0.24), (0.43, 0.72), (0, 0.73)],
        [c.CHARCOAL, c.CHARCOAL, c.LIME, c.CHARCOAL, c.CHARCOAL],
        12,
    )
    presents = [
        gift(colour, c.GOLD).scale(size).turn(y=25).at(x, size * 0.33, -1.1)
        for colour, size, x in ((c.BLUE, 0.9, -0.5), (c.PINK, 0.65, 0.35))
    ]
    return [
        Step(snowball(0.9, 0.7), spade.turn(z=-12).at(0.8, 0, -0.6)),
        Step(
            snowball(0.68, 1.85),
            [bead(0.08, c.INK).at(0, y, z) for y, z in ((2.08, -0.63), (1.8, -0.67), (1.05, -0.82))],
        ),
        Step(snowball(0.53, 2.82), face),
        Step(twig.mirrored(), scarf),
        Step(hat.turn(z=10).at(-0.06, 3.2), presents),
    ]


def _crystal(height):
    return lathe([(0.14, 0), (0.2, 0.72), (0, 1)], ICE, 5, 0).scale(height).gradient(DEEP_ICE, "#e0faff")


def _ice_tower():
    def storey(radius, low, high):
        wall = lathe(
            [(radius * 1.08, low), (radius, high - 0.25), (radius * 1.25, high - 0.1), (radius * 1.25, high)], ICE, 8, 0
        ).gradient(DEEP_ICE, "#c2f2ff")
        return wall + box(radius * 0.5, 0.22, 0.16, SNOW, 0.03).at(0, high, -radius * 1.08).around(8)

    def slit(y, radius):
        return (
            extrude(p.arch(0.4, 0.62), 0.1, SNOW) + extrude(p.arch(0.26, 0.5), 0.14, "#7dffc9").at(0, 0.05).glow()
        ).at(0, y, -radius * 0.94)

    foot = Step(
        cylinder(1.05, 0.25, ICE, 8, 0.06).flat(),
        [
            _crystal(h).turn(z=-x * 18).at(x, 0.1, z)
            for h, x, z in ((1.1, 0.85, -0.5), (0.7, 0.6, -0.9), (0.9, -0.8, -0.6))
        ],
    )
    turret = (
        (cylinder(0.2, 0.7, ICE, 6).flat() + cone(0.3, 0.65, c.VIOLET, 6).at(0, 0.7)).at(0.78, 1.7, -0.3).mirrored()
    )
    return [
        foot,
        Step(storey(0.72, 0.2, 1.7), p.door(c.PURPLE, SNOW, 0.5, 0.85).at(0, 0.25, -0.72)),
        Step(storey(0.52, 1.7, 3), slit(2.05, 0.54)),
        Step(lathe([(0.5, 3), (0.25, 3.6), (0, 4.4)], c.VIOLET, 8, 0).gradient(c.PURPLE, "#e0b8ff"), turret),
        Step(
            Spinner(snowflake().scale(1.8).paint("#d6fff2").glow(), (0, 4.75, 0), 30),
            p.fairy_lights((-0.9, 1.6, -0.7), (0.9, 1.6, -0.7), 6, 0.3).at(z=-0.22),
        ),
    ]


def design():
    drifts = [
        ball(r, r * 0.45, r * 0.8, SNOW, 10, 5).at(x, 0, z)
        for r, x, z in ((0.8, -3, -5.4), (0.6, 2.8, -5.8), (1.4, -4.4, 0.5), (1.3, 4.5, 0.8))
    ]
    grounds = join(p.stepping_stones(ICE), drifts, [p.pine(h).at(x, 0, z) for h, x, z in ((4.2, -5, 3), (3.8, 5.1, 3))])
    return House(
        "Polar Lodge",
        "Arctic",
        "ArcticHouseUpgrade_",
        15,
        50,
        ("#eaf5ff", ICE),
        grounds,
        [
            Upgrade("Igloo", (0, 0, 0.2), _igloo()),
            Upgrade("Snowman", (-2.75, 0, -1.2), _snowman(), -12),
            Upgrade("Ice tower", (2.85, 0, -0.7), _ice_tower(), 8, "Gems"),
        ],
        [(1500, 3200, 4500, 5900, 7350), (950, 2950, 4150, 5850, 6900), (18, 30, 40, 50, 60)],
    )
