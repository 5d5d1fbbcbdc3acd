"""Dusty Ranch: a saloon, a wind pump and a gold mine."""

from cast import palette as c
from cast.forms import bead, gold_star, sunlit
from kit import arc, blob, box, cone, cylinder, extrude, join, lathe, polygon, torus, tube

from . import parts as p
from .design import House, Spinner, Step, Upgrade

BARN, CLAY = "#e8483c", "#a878a0"
LAMPLIGHT = ("#ffb62e", "#fff3b0")


def _saloon():
    doors = extrude([(0.02, 0.35), (0.4, 0.3), (0.4, 1.05), (0.02, 0.85)], 0.06, c.PALE_WOOD).mirrored()
    bar = Step(
        box(3.3, 0.22, 2.6, c.DARK_WOOD),
        p.plank_wall(3.1, 1.7, 2.4, "#3fb8ad", 7).at(0, 0.2),
        box(3.3, 0.14, 2.6, c.CREAM).at(0, 1.88),
        box(1.05, 1.38, 0.1, c.CREAM).at(0, 0.2, -1.22),
        box(0.85, 1.28, 0.12, "#4a2a2e").at(0, 0.2, -1.23),
        doors.at(0, 0.2, -1.33),
        p.window(0.5, 0.65, c.CREAM, glass=LAMPLIGHT).at(1.05, 1.05, -1.25).mirrored(),
    )
    post = box(0.14, 1.65, 0.14, c.CREAM).at(0, 0.2) + p.beam((0, 1.5, 0), (0.28, 1.85, 0), 0.05, c.CREAM).mirrored()
    porch = Step(
        box(3.7, 0.2, 1.1, c.WOOD, 0.03).at(z=-1.8),
        box(1.2, 0.1, 0.4, c.WOOD).at(z=-2.5),
        [post.at(x, 0, -2.2).mirrored() for x in (0.62, 1.62)],
        box(3.9, 0.18, 1.2, BARN, 0.04).at(0, 1.84, -1.8),
        p.railing(0.9, c.CREAM).at(1.12, 0.2, -2.2).mirrored(),
    )
    front = [
        (1.65, 0),
        (1.65, 1.65),
        (1.15, 1.65),
        (1.15, 1.95),
        *arc(0.9, 25, 155, 5, (0, 1.57)),
        (-1.15, 1.95),
        (-1.15, 1.65),
        (-1.65, 1.65),
        (-1.65, 0),
    ]
    upstairs = Step(
        p.plank_wall(3, 1.3, 2.2, BARN, 5).at(0, 2),
        extrude(front, 0.16, BARN).gradient(BARN, "#ff8a5c").at(0, 2, -1.15),
        tube([(x, y + 2, -1.2) for x, y in front], 0.085, c.CREAM, 4),
        p.window(0.45, 0.6, c.CREAM, glass=LAMPLIGHT).row(3, x=1.02).at(0, 2.72, -1.24),
    )
    balcony = Step(
        p.railing(3.6, c.CREAM, 0.36).at(0, 2, -2.3),
        p.sign("SALOON", 2, c.DARK_WOOD, c.PALE_GOLD, c.GOLD).at(0, 3.56, -1.32),
        gold_star(0.22).at(0, 4.15, -1.3),
        p.barrel().at(1.75, 0, -2.8),
        p.barrel(0.5).at(1.25, 0, -2.95),
    )
    hat = lathe(
        [(0.5, 0), (1.05, 0.02), (0.5, 0.08), (0.49, 0.22), (0.42, 0.65), (0.25, 0.75), (0, 0.66)],
        [c.CREAM, c.CREAM, c.RED, c.CREAM, c.CREAM, c.CREAM],
        14,
    )
    hat = hat.warp(lambda q: (q.x, q.y + 1.1 * max(abs(q.x) - 0.5, 0) ** 2, q.z))
    cartwheel = (
        torus(0.42, 0.055, c.DARK_WOOD, 12, 4).turn(x=90)
        + box(0.05, 0.42, 0.05, c.PALE_WOOD).around(8, "z")
        + bead(0.1, BARN)
    )
    fiesta = Step(
        hat.turn(z=-10).at(0, 4.45, -1),
        p.bunting((-1.9, 1.86, -2.45), (0, 1.86, -2.45), [c.RED, c.WHITE, c.BLUE], 6, 0.12).mirrored(),
        cartwheel.turn(x=12).at(-1.5, 0.45, -2.6),
        p.flag(c.YELLOW).at(1.55, 3.65, -1.15),
    )
    return [bar, porch, upstairs, balcony, fiesta]


def _pylon(low, high):
    def corner(y):
        return 0.65 - 0.135 * y

    a, b = corner(low), corner(high)
    side = (
        p.beam((a, low, -a), (b, high, -b), 0.08, c.WOOD)
        + p.beam((-b, high, -b), (b, high, -b), 0.06, c.WOOD)
        + p.beam((a, low + 0.1, -a), (-b, high, -b), 0.04, c.PALE_WOOD).mirrored()
    )
    return side.around(4)


def _wind_pump():
    trough = box(1.1, 0.36, 0.5, c.WOOD, 0.03).taper(1.12) + box(1.05, 0.02, 0.42, c.SKY).at(0, 0.36).glow()
    tank = lathe(
        [(0.5, 0), (0.52, 0.15), (0.52, 0.25), (0.52, 0.65), (0.52, 0.75), (0.5, 0.9)], [c.PALE_WOOD, c.IRON] * 3, 10
    ) + cone(0.66, 0.42, BARN).at(0, 0.9)
    blades = join(
        polygon([(-0.05, 0.2, 0), (-0.18, 0.95, 0.06), (0.18, 0.95, -0.06), (0.05, 0.2, 0)], (c.WHITE, BARN)[i % 2])
        .two_sided()
        .turn(z=30 * i)
        for i in range(12)
    )
    rotor = blades + torus(0.62, 0.025, c.IRON, 12, 3).turn(x=90) + bead(0.2, c.GOLD, 8)
    rooster = extrude(
        [
            (-0.3, 0.42),
            (-0.1, 0.22),
            (0.08, 0.22),
            (0.1, 0.48),
            (0.2, 0.52),
            (0.32, 0.38),
            (0.22, 0.34),
            (0.18, 0.06),
            (0, -0.02),
            (-0.22, 0.08),
        ],
        0.06,
        c.GOLD,
    )
    return [
        Step(_pylon(0, 1.2), trough.at(0.1, 0, -1.3)),
        Step(_pylon(1.2, 2.3), _pylon(2.3, 3.3), box(0.8, 0.1, 0.8, BARN).at(0, 3.3)),
        Step(
            join(
                tank.at(0, 0.8),
                box(0.1, 0.8, 0.1, c.DARK_WOOD).row(2, x=0.7).row(2, z=0.6),
                tube([(0, 0.9, -0.4), (0.3, 0.9, -0.7), (0.4, 0.65, -0.75)], 0.06, c.IRON),
            ).at(-0.6, 0, -0.7)
        ),
        Step(box(0.25, 0.5, 0.6, c.IRON, 0.05).at(0, 3.4), Spinner(rotor, (0, 3.75, -0.5), 70)),
        Step(
            cylinder(0.03, 1, c.IRON, 4).at(0, 3.85),
            rooster.at(0, 4.82),
            p.cactus(1.2).at(-0.3, 0, -2.3),
            p.flowers(3).at(0.5, 0, -2),
            box(0.7, 0.42, 0.45, c.YELLOW, 0.06).at(0.85, 0, -1),
        ),
    ]


def _nugget(radius, seed):
    return blob(radius, "#ffd630", seed, 6, 4)


def _gold_mine():
    hill = Step(
        sunlit(
            join(
                blob(r, CLAY, i, 8, 5, 0.1).scale(1, tall, 1).at(x, y, z)
                for i, (r, tall, x, y, z) in enumerate(
                    (
                        (1.15, 1.3, 0, 0.9, 0.4),
                        (0.75, 1.2, 0.2, 2.2, 0.5),
                        (0.6, 1, 0.9, 0.35, -0.2),
                        (0.5, 1, -0.9, 0.3, -0.1),
                    )
                )
            )
        )
    )
    entrance = Step(
        box(1, 1.25, 0.7, "#33202e").at(0, 0, -0.55),
        box(0.2, 1.3, 0.24, c.WOOD).at(0.55, 0, -0.9).mirrored(),
        box(1.6, 0.22, 0.3, c.PALE_WOOD, 0.03).turn(z=3).at(0, 1.25, -0.9),
        bead(0.12, p.WARM_LIGHT).at(0.72, 1.05, -1.05).glow(),
    )
    cart = join(
        box(0.75, 0.45, 0.85, c.BLUE, 0.04).taper(1.2).at(0, 0.2),
        box(0.98, 0.08, 1.08, c.STEEL).at(0, 0.6),
        cylinder(0.16, 0.9, c.CHARCOAL, 8).at(0, -0.45).turn(z=90).row(2, z=0.5).at(0, 0.22),
    )
    rails = Step(
        box(0.95, 0.05, 0.16, c.DARK_WOOD).row(6, z=0.4).at(z=-1.9),
        box(0.06, 0.1, 2.4, c.IRON).row(2, x=0.62).at(z=-1.9),
        cart.turn(y=20).at(z=-2.2),
    )
    veins = [
        _nugget(r, i).at(x, y, z)
        for i, (r, x, y, z) in enumerate(
            (
                (0.24, -0.18, 0.78, -2.3),
                (0.22, 0.2, 0.76, -2.3),
                (0.24, 0, 0.95, -2.1),
                (0.18, 0.95, 0.7, -0.65),
                (0.16, -0.8, 1.4, -0.25),
                (0.17, 0.6, 2.4, -0.1),
            )
        )
    ]
    pick = cylinder(0.05, 1.3, c.PALE_WOOD, 5) + tube(
        [(-0.45, 1.05, 0), (0, 1.25, 0), (0.45, 1.05, 0)], [0.01, 0.1, 0.01], c.STEEL, 5
    )
    glory = Step(
        _nugget(0.55, 9).at(0.2, 3.45, 0.3),
        pick.turn(z=32).at(0.55, 2.9, 0.8).at(-0.2).mirrored().at(0.2),
        Spinner(gold_star(0.14, c.WHITE).at(0, 0.85).around(5, "z").glow(), (0.2, 3.5, -0.2), 40),
    )
    return [
        hill,
        entrance,
        rails,
        Step(veins, p.sign("GOLD", 1.05, c.DARK_WOOD, c.GOLD, c.PALE_WOOD, 0.42).turn(z=-5).at(0, 1.8, -0.9)),
        glory,
    ]


def design():
    fence = box(0.14, 0.8, 0.14, c.WOOD).row(9, x=1.3) + box(10.6, 0.1, 0.06, c.PALE_WOOD).row(2, y=0.3).at(0, 0.45)
    grounds = join(
        p.stepping_stones("#ffe0a3"),
        fence.at(z=3.6),
        p.cactus(2.6).at(-4.7, 0, 2),
        p.cactus(2).at(4.8, 0, 1.5),
        p.cactus(0.7).at(2.5, 0, -5.8),
        p.rock(0.4, "#d9773f").at(-2.5, 0, -5.6),
    )
    return House(
        "Dusty Ranch",
        "WildWest",
        "WildWestHouseUpgrade_",
        14,
        30,
        ("#f2c46b", "#d99a4a"),
        grounds,
        [
            Upgrade("Saloon", (0, 0, 0.8), _saloon(), -6),
            Upgrade("Windmill", (-2.75, 0, -0.3), _wind_pump()),
            Upgrade("Gold mine", (2.95, 0, -0.3), _gold_mine(), 14, "Gems"),
        ],
        [(1000, 1750, 2900, 4100, 5500), (750, 1650, 2700, 3950, 5450), (10, 20, 30, 40, 50)],
    )
