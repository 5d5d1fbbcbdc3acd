"""Sky Lab: a laboratory on a stalk, between a rocket and a giant robot."""

from cast import palette as c
from cast.forms import ball, bead, dome, heart, pad, pillow, strand
from kit import box, cone, cylinder, extrude, join, lathe, sphere, torus, tube

from . import parts as p
from .design import House, Step, Upgrade, turntable

SHELL, INDIGO, CYAN, MAGENTA = "#f2f4ff", "#5148c9", "#4dfff0", "#ff5ce6"


def _neon(radius, y, colour, thickness=0.05):
    return torus(radius, thickness, colour, 18, 4).at(0, y).glow()


def _lab():
    pod = Step(
        lathe(
            [(1.6, 0), (1.6, 0.2), (1.4, 0.25), (1.45, 0.9), (1.25, 1.4), (0.7, 1.7), (0, 1.75)],
            [INDIGO, INDIGO, SHELL, SHELL, SHELL, SHELL],
            16,
        ),
        _neon(1.6, 0.2, CYAN),
        extrude(p.arch(1, 1.3), 0.6, INDIGO, 0.05).at(0, 0.1, -1.3),
        extrude(p.arch(0.7, 1.1), 0.1).gradient(CYAN, c.BLUE).glow().at(0, 0.12, -1.58),
        [p.on_round_wall(p.porthole(0.24, c.ORANGE, CYAN), 1.44, a, 0.8) for a in (-72, -42, 42, 72)],
    )
    saucer = lathe(
        [(0.5, 1.6), (0.36, 2), (0.45, 2.3), (1.4, 2.55), (1.8, 2.85), (1.7, 3), (1.25, 3.15), (0, 3.15)],
        [INDIGO, INDIGO, SHELL, c.ORANGE, SHELL, SHELL, SHELL],
        18,
    )
    deck = Step(
        saucer, _neon(0.45, 2, MAGENTA), ball(0.14, 0.08, 0.08, p.WARM_LIGHT, 6, 3).at(0, 2.69, -1.6).around(12).glow()
    )
    ribs = (
        tube([(x, y, 0) for x, y in ((1.16, 0), (1.07, 0.44), (0.82, 0.81), (0.44, 1.06), (0, 1.15))], 0.04, SHELL, 4)
        .turn(y=30)
        .around(6)
    )
    glass = Step(
        join(dome(1.13, 1.12, CYAN, 18).gradient(c.BLUE, "#b8fff7").glow(), ribs, torus(1.16, 0.09, INDIGO, 18, 4)).at(
            0, 3.15
        )
    )
    dish = (
        lathe([(0, -0.1), (0.4, 0), (0.6, 0.22), (0.38, 0.07), (0, 0)], [SHELL, SHELL, c.ROSE, c.ROSE], 10)
        + cylinder(0.025, 0.5, c.IRON, 4)
        + bead(0.09, MAGENTA).at(0, 0.52).glow()
    )
    radar = Step(
        cone(0.25, 0.6, INDIGO, 8).at(0, 4.2),
        turntable(dish.turn(z=-50), (0, 4.85, 0), 50),
        (cylinder(0.03, 1, SHELL, 4) + bead(0.1, c.RED).at(0, 1).glow()).at(1.45, 3).mirrored(),
    )
    planets = join(
        sphere(0.27, c.ORANGE).at(1.75, 0.1),
        torus(0.42, 0.04, c.PALE_GOLD, 12, 3).turn(z=25).at(1.75, 0.1),
        sphere(0.2, c.LIME).at(-1, 0.3, 1.45),
        sphere(0.17, MAGENTA).at(-0.9, 0, -1.5),
    ).glow()
    orbit = Step(
        turntable(planets, (0, 3.9, 0), -35),
        _neon(1.75, 3.95, MAGENTA, 0.025),
        p.sign("SKY LAB", 1.6, INDIGO, CYAN, MAGENTA, 0.42).at(0, 1.72, -1.5),
    )
    return [pod, deck, glass, radar, orbit]


def _rocket():
    pad_ = Step(
        cylinder(1.05, 0.3, INDIGO, 12, 0.08),
        _neon(0.98, 0.3, c.YELLOW),
        cylinder(0.6, 0.38, c.CHARCOAL, 10),
        (box(0.16, 0.6, 0.16, SHELL) + bead(0.13, c.RED).at(0, 0.68).glow()).at(0.8, 0.2, -0.7).mirrored(),
    )
    lattice = [
        p.beam((0.25 * (-1) ** i, 0.3 + 0.55 * i, -0.2), (-0.25 * (-1) ** i, 0.85 + 0.55 * i, -0.2), 0.045, c.YELLOW)
        for i in range(6)
    ]
    gantry = Step(
        join(
            box(0.1, 3.7, 0.1, c.ORANGE).row(2, x=0.5).row(2, z=0.4),
            lattice,
            box(1.1, 0.12, 0.6, SHELL).row(2, y=1.5).at(0.2, 2.9),
            bead(0.12, c.RED).at(0, 3.9).glow(),
        ).at(-0.85, 0, 0.7)
    )
    fin = extrude([(0.5, 1.7), (1, 1), (1.02, 0.3), (0.5, 0.85)], 0.14, c.RED, 0.04)
    engine = Step(
        lathe([(0.42, 0.4), (0.28, 0.75), (0.5, 0.78), (0.64, 1.5), (0.65, 1.7)], [c.IRON, c.IRON, SHELL, c.RED], 14),
        fin.turn(y=30).around(3),
    )
    cabin = Step(
        lathe([(0.65, 1.7), (0.69, 2.3), (0.64, 2.9), (0.55, 3.3)], SHELL, 14),
        p.porthole(0.26, c.GOLD, CYAN).at(0, 2.7, -0.66),
        p.porthole(0.14, c.GOLD, CYAN).at(0, 2.08, -0.67),
    )
    steam = [
        bead(r, "#e6dcff", 8).at(x, 0.4, z) for r, x, z in ((0.32, -0.45, -0.7), (0.24, 0, -0.9), (0.3, 0.5, -0.75))
    ]
    nose = Step(
        lathe([(0.57, 3.3), (0.4, 3.8), (0.18, 4.2), (0, 4.4)], c.RED, 14),
        _neon(0.57, 3.3, CYAN),
        cylinder(0.025, 0.4, SHELL, 4).at(0, 4.3),
        bead(0.1, c.YELLOW).at(0, 4.72).glow(),
        steam,
    )
    return [pad_, gantry, engine, cabin, nose]


def _robot():
    legs = Step(
        cylinder(1, 0.18, INDIGO, 12, 0.05),
        join(
            pad(0.3, 0.2, 0.42, c.ORANGE).at(0, 0.36, -0.1),
            cylinder(0.15, 0.8, c.IRON, 8).at(0, 0.5),
            bead(0.21, SHELL, 8).at(0, 0.9),
        )
        .at(0.36)
        .mirrored(),
        pad(0.55, 0.18, 0.36, INDIGO).at(0, 1.3),
    )
    buttons = [
        bead(0.08, colour).at(x, 1.68, -0.48).glow() for colour, x in ((c.RED, -0.25), (c.YELLOW, 0), (c.LIME, 0.25))
    ]
    torso = Step(
        box(1.2, 1.1, 0.9, c.TEAL, 0.16).taper(1.15).at(0, 1.4),
        box(0.7, 0.5, 0.1, "#232a5c", 0.04).at(0, 1.85, -0.5),
        buttons,
    )
    claw = torus(0.17, 0.075, c.ORANGE, 8, 4).turn(x=90)
    arms = Step(
        bead(0.25, c.ORANGE, 8).at(0.75, 2.25).mirrored(),
        strand([(0.8, 2.25, 0, 0.11), (1, 1.85, 0, 0.11), (0.92, 1.5, -0.2, 0.11)], [c.IRON, SHELL]),
        claw.at(0.9, 1.33, -0.25),
        strand([(-0.8, 2.25, 0, 0.11), (-1.1, 2.45, -0.2, 0.11), (-1.12, 2.9, -0.3, 0.11)], [c.IRON, SHELL]),
        claw.at(-1.12, 3.08, -0.3),
    )
    face = ball(0.1, 0.15, 0.03, CYAN).row(2, x=0.44).at(0, 3.18) + tube(
        [(-0.15, 2.95, 0), (0, 2.89, 0), (0.15, 2.95, 0)], 0.03, CYAN, 4
    )
    head = Step(
        cylinder(0.2, 0.2, c.IRON, 8).at(0, 2.48),
        box(1.25, 0.95, 0.9, SHELL, 0.18).at(0, 2.62),
        box(0.95, 0.62, 0.1, "#232a5c", 0.045).at(0, 2.78, -0.43),
        face.at(z=-0.49).glow(),
        cylinder(0.2, 0.14, c.ORANGE, 8).turn(z=-90).at(0.6, 3.1).mirrored(),
    )
    blades = pad(0.35, 0.03, 0.1, MAGENTA, 8, 4).at(0.38).around(3) + bead(0.11, c.YELLOW)
    alive = Step(
        dome(0.36, 0.26, c.YELLOW).at(0, 3.55),
        cylinder(0.035, 0.3, c.IRON, 4).at(0, 3.75),
        turntable(blades.turn(z=8), (0, 4.1, 0), 240),
        pillow(heart(0.2), 0.1, MAGENTA).at(0, 2.1, -0.58).glow(),
        _neon(1, 0.16, MAGENTA),
    )
    return [legs, torso, arms, head, alive]


def design():
    lamp = cylinder(0.1, 0.5, SHELL, 6) + bead(0.16, CYAN, 7).at(0, 0.6).glow()
    crystals = join(
        cone(0.3, h, MAGENTA, 5).gradient(c.PURPLE, MAGENTA).turn(z=a).at(-a / 60)
        for h, a in ((1.8, 0), (1.2, 22), (1, -25))
    ).glow()
    grounds = join(
        box(0.9, 0.03, 0.45, CYAN).row(5, z=1).at(0, 0, -4.4).glow(),
        lamp.at(1.7, 0, -4.8).row(2, z=2.4).mirrored(),
        crystals.at(4.6, 0, 2.5).mirrored(),
    )
    return House(
        "Sky Lab",
        "Future",
        "FutureHouseUpgrade_",
        13,
        15,
        ("#4a45a3", CYAN),
        grounds,
        [
            Upgrade("Lab", (0, 0, 0.6), _lab()),
            Upgrade("Rocket", (-2.75, 0, -0.9), _rocket()),
            Upgrade("Robot", (2.75, 0, -1.2), _robot(), 14, "Gems"),
        ],
        [(450, 650, 790, 1250, 1650), (550, 850, 1250, 1400, 2450), (5, 10, 15, 20, 25)],
    )
