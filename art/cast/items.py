"""Things that are picked up, bought or won. Each is about 0.8 across, centred on the origin, and faces -z."""

from kit import (
    arc,
    box,
    cone,
    cylinder,
    extrude,
    join,
    lathe,
    mix,
    polygon,
    rounded_rectangle,
    sphere,
    star,
    text,
    torus,
    tube,
)

from . import palette as c
from .forms import DISPLAY_FONT, ball, bead, dome, floodlit, gold_star, jewel, lightning, pad, pillow, segments, strand


def both_faces(emblem):
    """An emblem on the -z side and again on the +z side."""
    return emblem + emblem.turn(y=180)


def lettering(string, height, max_width=1, detail=2):
    """Raised, outlined lettering whose back is at z = 0."""
    front = text(string, height, font=DISPLAY_FONT, detail=detail, max_width=max_width)
    return (
        join(
            front.paint(c.INK).glow().at(x, y - height * 0.03, -0.008)
            for x, y in arc(height * 0.07, 0, 360, 3 * detail)[:-1]
        )
        + front.at(z=-0.02).glow()
    )


def medal(radius, rim, field, sides=16):
    depth = radius * 0.17
    half = [
        (radius, depth * 0.5),
        (radius * 0.92, depth),
        (radius * 0.8, depth),
        (radius * 0.74, depth * 0.5),
        (0, depth * 0.5),
    ]
    return lathe([(r, -y) for r, y in reversed(half)] + half, [field] + [rim] * 7 + [field], sides, 30).turn(x=90)


def coin(radius=0.4):
    return medal(radius, c.GOLD, "#ffab14") + both_faces(
        gold_star(radius * 0.58, c.PALE_GOLD).scale(1, 1, 0.5).at(z=-radius * 0.085)
    )


def track_coin():
    """The coin of the track: few triangles, and lit by its own colours so that it is as bright in a tunnel as in the sun."""
    half = [(0.25, 0.035), (0.19, 0.05), (0, 0.02)]
    disc = lathe(
        [(r, -y) for r, y in reversed(half)] + half, ["#ffaf0f", "#ffe23d", "#e88a0c", "#ffe23d", "#ffaf0f"], 10
    ).turn(x=90)
    emblem = (
        jewel(star(0.145, 0.075), 0.07, "#fffbc2")
        .without(lambda _, n: n.z > 0)
        .paint("#ffe55c", lambda _, n: n.y < 0)
        .at(z=-0.045)
    )
    return (disc.recolour(lambda p, colour: mix(colour, "#fff6a0", p.y * 2.2)) + both_faces(emblem)).glow()


def _stack(count, x, z):
    return join(medal(0.3, c.GOLD, "#ffab14", 12).turn(x=90).at(x + 0.02 * (i % 3), 0.105 * i, z) for i in range(count))


def coins():
    return join(_stack(5, -0.25, 0.2), _stack(3, 0.35, 0.25), coin(0.34).turn(x=12, y=-14).at(0.08, 0.28, -0.25))


def coin_pile():
    return join(
        coins(),
        _stack(8, 0.1, 0.7),
        _stack(4, -0.75, 0.3),
        _stack(6, 0.75, 0.65),
        _stack(2, -0.55, -0.25),
        _stack(1, 0.68, -0.2),
    )


def coin_sack():
    sack = lathe(
        [(0, 0), (0.45, 0.05), (0.62, 0.35), (0.5, 0.75), (0.28, 0.95), (0.28, 1.02), (0.45, 1.2)],
        [c.WOOD] * 4 + [c.RED, c.WOOD],
        14,
        80,
    )
    return join(
        sack,
        coin(0.27).at(0, 0.45, -0.6),
        [coin(0.2).turn(30, a).at(x, 1.25, 0) for x, a in ((-0.2, 30), (0.02, -10), (0.24, -35))],
        _stack(3, 0.72, -0.25),
        _stack(1, -0.65, -0.3),
    )


def gem(colour="#ff4fb0"):
    stone = lathe([(0, -0.38), (0.45, 0.12), (0.27, 0.33), (0, 0.33)], colour, 8, 0)
    return segments(stone, [colour, mix(colour, c.PURPLE, 0.3)], 8, 0.5).recolour(
        lambda p, k: mix(k, c.WHITE, (p.y - 0.1) * 1.9)
    )


def gems():
    return join(
        gem().scale(0.75).turn(z=25).at(-0.42, -0.1, 0.3), gem().scale(0.75).turn(z=-25).at(0.42, -0.1, 0.3), gem()
    )


def key():
    return join(
        torus(0.17, 0.07, c.SKY, 14, 8).turn(x=90).at(0, 0.3),
        cylinder(0.06, 0.62, c.SKY, 8, 0.02).at(0, -0.5),
        torus(0.07, 0.035, c.WHITE).at(0, 0.05),
        box(0.2, 0.09, 0.08, c.SKY, 0.02).row(2, y=0.15).at(0.12, -0.38),
    ).turn(z=38)


def keys():
    return join(key().turn(z=-38 + a).at(x, 0, z) for a, x, z in ((-28, -0.28, 0.2), (28, 0.28, 0.1), (0, 0, -0.1)))


def character_token():
    face = join(
        ball(0.035, 0.07, 0.02, c.INK).row(2, x=0.17).at(0, 0.06),
        tube([(x, y, 0) for x, y in arc(0.15, 205, 335, 6, (0, 0.01))], 0.022, c.INK),
    )
    return medal(0.4, c.VIOLET, c.PALE_GOLD) + face.at(z=-0.04)


def magnet():
    path = [(0.24, 0.38), (0.24, 0.19)] + arc(0.24, 0, -180, 8, (0, -0.04)) + [(-0.24, 0.19), (-0.24, 0.38)]
    return tube([(x, y, 0) for x, y in path], 0.125, [c.WHITE] + [c.RED] * 10 + [c.WHITE], 8)


def coin_multiplier():
    return join(
        coin(0.3).at(-0.16, 0.12, 0.05),
        coin(0.3).at(0.16, 0.14, 0.12),
        pad(0.3, 0.2, 0.05, c.GREEN).at(0, -0.18, -0.06),
        lettering("x2", 0.24).at(0, -0.18, -0.11),
    )


def score_multiplier():
    return extrude(star(0.5, 0.31), 0.16, c.VIOLET, 0.04) + lettering("x2", 0.27).at(0, -0.01, -0.08)


def score_boost():
    arrow = [(0, 0.3), (0.27, 0), (0.11, 0), (0.11, -0.22), (-0.11, -0.22), (-0.11, 0), (-0.27, 0)]
    return extrude(star(0.52, 0.32), 0.16, c.BLUE, 0.04) + extrude(arrow, 0.1, c.YELLOW, 0.02).scale(0.85).at(
        0, -0.02, -0.1
    )


def boost():
    return medal(0.36, c.SKY, c.BLUE) + extrude(lightning(0.5), 0.22, c.YELLOW, 0.03)


def flame(radius, length):
    """Points down from the origin."""
    return (
        lathe([(0, -length), (radius * 0.75, -length * 0.45), (radius, -length * 0.15), (radius * 0.6, 0)], c.WHITE, 7)
        .gradient("#ff5a1f", "#fff59a")
        .glow()
    )


def jetpack():
    tank = lathe(
        [
            (0.12, -0.3),
            (0.08, -0.2),
            (0.16, -0.18),
            (0.165, -0.05),
            (0.165, 0.05),
            (0.16, 0.18),
            (0.11, 0.3),
            (0, 0.38),
        ],
        [c.IRON, c.IRON, c.WHITE, c.TEAL, c.WHITE, c.RED, c.RED],
        10,
    )
    fin = extrude([(0, 0.08), (0.17, -0.14), (0.17, -0.28), (0, -0.16)], 0.045, c.RED).at(0.15)
    return join((tank + fin).at(0.18).mirrored(), pad(0.12, 0.15, 0.12, c.CHARCOAL, 8, 4), gold_star(0.1).at(z=-0.14))


def double_jump():
    return (jetpack() + flame(0.1, 0.26).at(0.18, -0.3).mirrored()).scale(0.9).at(0, 0.08)


def glider_wing():
    """Flies along +z, two units from tip to tip, with its control bar hanging below the origin."""
    nose, colours = (0, 0.02, 0.55), [c.YELLOW, c.ORANGE, c.PINK, c.PURPLE]
    edge = [(0.25 * i, 0.1 - 0.011 * i * i, -0.3 + 0.09 * (i % 2) - 0.02 * i) for i in range(5)]
    sail = join(polygon([nose, b, a], k).two_sided() for a, b, k in zip(edge, edge[1:], colours))
    frame = join(
        tube([nose, edge[-1]], 0.025, c.BLUE, 5),
        bead(0.04, c.BLUE).at(*edge[-1]),
        tube([(0, 0, 0.1), (0.44, -0.92, 0.6), (0, -0.92, 0.6)], 0.018, c.STEEL, 5),
    )
    return (sail + frame).mirrored() + tube([nose, edge[0]], 0.022, c.BLUE, 5)


def glider():
    return glider_wing().warp(lambda p: (p.x * 0.52, max(p.y, p.y * 0.3) * 0.7, p.z * 0.75)).turn(x=-62)


def rocket():
    """Upright."""
    hull = lathe(
        [
            (0.14, -0.42),
            (0.1, -0.32),
            (0.17, -0.3),
            (0.225, -0.12),
            (0.235, 0.05),
            (0.2, 0.24),
            (0.12, 0.42),
            (0, 0.54),
        ],
        [c.IRON, c.IRON, c.WHITE, c.WHITE, c.WHITE, c.RED, c.RED],
        14,
    )
    fin = extrude([(0, 0.02), (0.2, -0.2), (0.2, -0.42), (0, -0.27)], 0.05, c.RED, 0.012).at(0.17)
    return join(
        hull,
        fin.around(4),
        (torus(0.095, 0.025, c.GOLD).turn(x=90) + ball(0.09, 0.09, 0.035, c.SKY)).at(0, 0.06, -0.225),
    )


def head_start():
    return (rocket() + flame(0.13, 0.34).at(0, -0.42)).turn(z=-42)


def bomb():
    fuse = strand([(0, 0.42, 0, 0.025), (0.04, 0.55, 0, 0.025), (0.18, 0.6, 0, 0.025)], c.PALE_WOOD)
    spark = pillow(star(0.17, 0.07, 7), 0.06, c.YELLOW).at(0.22, 0.6).glow()
    return join(
        sphere(0.38, "#514b80", 18, 12),
        cylinder(0.12, 0.12, c.IRON, 10, 0.02).at(0, 0.33),
        fuse,
        spark,
        gold_star(0.19).at(z=-0.37),
    ).turn(z=-20)


def gift(colour, ribbon):
    loop = torus(0.11, 0.045, ribbon, 8, 5).turn(x=90).scale(1.2, 0.8, 1.6).turn(z=25).at(0.14, 0.36)
    return join(
        box(0.54, 0.48, 0.54, colour, 0.03).at(0, -0.33),
        box(0.62, 0.15, 0.62, colour, 0.03).at(0, 0.12),
        (box(0.13, 0.46, 0.565, ribbon).at(0, -0.335) + box(0.13, 0.17, 0.64, ribbon).at(0, 0.11)).around(4),
        loop.mirrored(),
        bead(0.07, ribbon).at(0, 0.31),
    )


def present():
    return gift(c.RED, c.GOLD)


def mystery_box():
    corners = box(0.15, 0.15, 0.15, c.TEAL, 0.04).at(0.24, -0.075, 0.24).row(2, y=0.48).around(4)
    return join(box(0.58, 0.58, 0.58, c.PURPLE, 0.05).at(0, -0.29), corners, lettering("?", 0.34).at(z=-0.29).around(4))


def chest_card():
    chest = join(
        box(0.36, 0.16, 0.03, c.WOOD).at(0, -0.16),
        extrude(arc(0.18, 0, 180, 6), 0.03, c.ORANGE).scale(1, 0.85, 1),
        box(0.39, 0.04, 0.05, c.GOLD).at(0, -0.02),
        box(0.04, 0.28, 0.045, c.GOLD).row(2, x=0.22).at(0, -0.16),
        bead(0.045, c.WHITE).scale(1, 1, 0.7).at(0, -0.01, -0.015),
    )
    return join(
        extrude(rounded_rectangle(0.6, 0.8, 0.08, 3), 0.05, c.WHITE, 0.012),
        extrude(rounded_rectangle(0.5, 0.7, 0.05), 0.06, c.BLUE).gradient(c.PURPLE, c.SKY),
        both_faces(floodlit(chest.scale(1.15).at(z=-0.04) + gold_star(0.06).at(0, 0.25, -0.03))),
    ).turn(z=-10)


def snowflake():
    arm = (
        tube([(0, 0, 0), (0, 0.3, 0)], 0.028, c.WHITE)
        + tube([(0, 0.15, 0), (0.08, 0.24, 0)], 0.022, c.WHITE).mirrored()
    )
    return arm.around(6, "z")


def trophy():
    cup = lathe(
        [(0.17, -0.28), (0.05, -0.2), (0.05, -0.08), (0.2, 0.02), (0.28, 0.2), (0.3, 0.42), (0.26, 0.42), (0, 0.25)],
        c.GOLD,
        14,
    )
    handle = tube([(x, y, 0) for x, y in arc(0.13, -100, 110, 6, (0.3, 0.22))], 0.035, c.DARK_GOLD)
    return join(
        cup,
        handle.mirrored(),
        box(0.46, 0.16, 0.4, c.PURPLE, 0.03).at(0, -0.44),
        gold_star(0.13, c.WHITE).at(0, 0.21, -0.28),
    )


def hammer():
    return join(
        cylinder(0.06, 0.75, c.PALE_WOOD, 8).at(0, -0.45),
        cylinder(0.075, 0.3, c.RED, 8, 0.02).at(0, -0.5),
        box(0.5, 0.26, 0.24, c.STEEL, 0.04).at(0, 0.18),
        box(0.08, 0.3, 0.28, c.IRON, 0.03).row(2, x=0.48).at(0, 0.16),
    ).turn(z=35)


def helmet():
    """About the middle of a head that faces +z, like the magnet helmet."""
    crest = tube([(0, y * 0.245, z * 0.31) for z, y in arc(1, 0, 180, 10)], 0.02, c.WHITE).scale(3, 1, 1)
    shell = join(dome(0.315, 0.25, c.BLUE, 16, 5), crest, torus(0.31, 0.024, c.YELLOW, 16, 5))
    return (
        shell.scale(1, 1, 0.96).at(0, 0.075).turn(x=-16)
        + cylinder(0.08, 0.05, c.YELLOW, 8, 0.015).turn(z=-90).at(0.275, 0.01).mirrored()
    )


def magnet_helmet():
    return helmet() + magnet().scale(0.42).at(0, 0.44, -0.07)


def helicopter_body():
    """Flies along +z; the rotor's hub is at (0, 1, 0)."""
    cabin = (
        ball(0.75, 0.7, 1, c.YELLOW, 14, 8)
        .paint(c.SKY, lambda p, _: p.z > 0.3 and p.y > 0)
        .paint(c.RED, lambda p, _: p.y < -0.3)
    )
    skid = tube([(0.55, -0.95, -0.7), (0.55, -0.95, 0.7), (0.55, -0.8, 0.95)], 0.05, c.IRON) + tube(
        [(0.35, -0.55, 0), (0.55, -0.95, 0)], 0.04, c.IRON
    ).row(2, z=0.8)
    tail = strand([(0, 0.1, -0.7, 0.35), (0, 0.25, -1.5, 0.15), (0, 0.4, -2.1, 0.1)], c.YELLOW, 8) + pad(
        0.05, 0.35, 0.2, c.RED
    ).at(0, 0.55, -2.1)
    return join(cabin, skid.mirrored(), tail, cone(0.25, 0.45, c.RED).at(0, 0.6))


def helicopter_rotor():
    return pad(0.8, 0.025, 0.13, c.CHARCOAL, 8, 4).at(0.85).around(4) + bead(0.14, c.WHITE)


def helicopter():
    return (helicopter_body() + helicopter_rotor().turn(y=20).at(0, 1)).turn(y=125)
