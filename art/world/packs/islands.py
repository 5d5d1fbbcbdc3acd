"""The Islands' obstacles: beached boats, pirates' stores and carved stone."""

from kit import arc, blob, box, disc, extrude, grid, join, lathe, polygon, shade, tube

from ..obstacle_shapes import BODY_WIDTH, COACH_LENGTH, ROOF, TRACK_WIDTH
from ..parts import barriers, creatures, nature, structures, vehicles
from ..parts.common import (BLUE, CREAM, INK, LAYER, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, ball, barrel, beam,
                            block, on_sides, panel, plate, post)
from ..pieces import Piece
from .pack import Pack

TEAK, DARK, BAMBOO, LAGOON, BASALT, GOLD = "#b0602c", "#63361f", "#a8d03a", "#10b8c8", "#66708e", "#ffcf26"
FIESTA = (RED, YELLOW)


def boat_hull(length, height, strakes, inside, beam_width=1.3):
    """Pointed at the runner, and planked in `strakes` from the keel up."""
    w, half = beam_width / 2, length / 2
    outline = [(0, -half), (w * 0.62, 0.3 - half), (w, 0.95 - half), (w, half - 0.15), (w * 0.8, half)]
    outline += [(-x, z) for x, z in reversed(outline[1:])]
    hull = extrude(outline, height).turn(x=90).at(0, height / 2, 0).sliced(height / len(strakes), 1)
    for i, colour in enumerate(strakes):
        hull = hull.paint(colour, lambda c, _: c.y > height * i / len(strakes))
    return hull.paint(inside, lambda _, n: n.y > 0.9).warp(
        lambda p: (p.x * (0.72 + 0.28 * abs(p.y / height) ** 0.6), p.y, p.z)
    )


def ship(colour, band, length=COACH_LENGTH):
    eye = (disc(0.15, WHITE, 8) + disc(0.075, INK, 6).at(0, 0, -0.012)).turn(y=-37).at(0.24, 1.05, 0.12 - length / 2)
    ports = (disc(0.15, GOLD, 7) + disc(0.1, INK, 7).at(0, 0, -0.012)).row(round(length - 1.6), x=1).at(0.4, 1.02, 0)
    return join(
        boat_hull(length, ROOF, [DARK, colour, shade(colour, 0.88), colour, band, GOLD], TEAK),
        eye.mirrored(),
        on_sides(ports, 0.615),
        vehicles.roof_walk(length - 1, "#e8b070", DARK).at(0, 0, 0.3),
    )


def stilt_deck(length=COACH_LENGTH):
    """A jetty piled with cargo, which carries a train's roof on."""
    cargo = [
        barrel(0.5, ROOF - 0.15, (TEAK, RED, TEAK, BLUE)[i % 4]).at(0, 0, 1.45 * i + 0.75 - length / 2)
        for i in range(round(length / 1.5))
    ]
    count = round(length / 0.5)
    deck = grid(
        (-0.68, -0.56, 0.56, 0.68),
        [length * (i / count - 0.5) for i in range(count + 1)],
        lambda i, j: (LAGOON, shade(LAGOON, 1.3))[j % 2] if i == 1 else WHITE,
    )
    return join(
        cargo,
        deck.at(0, ROOF, 0),
        box(1.36, 0.16, length, RED).at(0, ROOF - 0.175, 0),
        post(0.08, ROOF - 0.1, DARK).row(2, x=1.2).row(3, z=length / 2 - 0.1),
    )


def dinghy(colour):
    return join(
        boat_hull(2.3, 0.66, [DARK, colour, WHITE], shade(TEAK, 0.7)),
        box(1.24, 0.07, 0.28, CREAM).row(2, z=0.7).at(0, 0.66, 0.3),
    )


def chest(width=1.25):
    lid = extrude(arc(0.4, 0, 180, 5), width, RED).turn(y=90).scale(1, 0.7, 1).at(0, 0.38, 0)
    bands = (
        extrude(arc(0.42, 0, 180, 5), 0.13, GOLD).turn(y=90).scale(1, 0.7, 1).at(0, 0.38, 0)
        + box(0.13, 0.39, 0.84, GOLD)
    ).row(2, x=width * 0.7)
    return join(
        box(width, 0.38, 0.8, TEAK),
        lid,
        bands,
        (plate(0.24, 0.26, GOLD, 0.05) + disc(0.05, INK, 5).at(0, 0, -0.012)).at(0, 0.34, -0.42),
    )


def cannon():
    gun = lathe(
        [(0, -0.62), (0.27, -0.5), (0.26, 0), (0.19, 0.55), (0.25, 0.58), (0.25, 0.7), (0.15, 0.7), (0.14, 0.5)],
        [BASALT, BASALT, BASALT, GOLD, GOLD, GOLD, INK],
        8,
    ).turn(x=-84)
    return join(
        gun.at(0, 0.42, 0),
        block(0.8, 0.26, 0.9, RED).at(0, 0.08, 0.1),
        vehicles.wheels((0.1,), 0.3, 0.58, tyre=DARK, hub=GOLD),
    )


def totem(colours):
    wings = polygon([(0.4, 1.05), (0.7, 1.3), (0.68, 1.58), (0.4, 1.45)], YELLOW).two_sided().mirrored()
    return join(
        creatures.carved_head(colours[0], colours[1]),
        creatures.carved_head(colours[1], colours[0]).at(0, 0.8, 0),
        wings,
    )


def surfboards():
    def board(colour):
        outline = [(0.13, 0), (0.21, 0.6), (0.17, 1.2), (0, ROOF), (-0.17, 1.2), (-0.21, 0.6), (-0.13, 0)]
        return extrude(outline, 0.07, colour) + panel(0.07, 1.35, WHITE).at(0, 0, -0.05)

    return join(
        (board(colour).turn(z=-3 * (i - 1)).at(0.42 * (i - 1), 0, 0) for i, colour in enumerate((PINK, BLUE, ORANGE))),
        box(1.25, 0.12, 0.1, DARK).at(0, 0.6, 0.1),
    )


def barrel_stack():
    return barrel(0.34, 0.8, TEAK).row(2, x=0.68).row(2, z=0.66) + barrel(0.45, 0.8, RED).at(0, 0.8, 0)


def coconuts():
    nut = ball(0.21, "#7a4420", 6, 4) + disc(0.025, INK, 4).at(0, 0.06, 0).around(3, "z").at(0, 0.03, -0.2)
    return nut.row(3, x=0.4).at(0, 0.2, 0) + nut.row(2, x=0.4).at(0, 0.48, 0.04)


def bamboo_pole(start, end, radius=0.08, colour=BAMBOO, joints=4):
    stations = [t for i in range(joints) for t in (i / joints, (i + 0.88) / joints)] + [1]
    return tube(
        [tuple(a + (b - a) * t for a, b in zip(start, end)) for t in stations],
        radius,
        [colour, shade(colour, 0.65)] * joints,
        5,
    )


def bamboo_fence(width):
    count = round(width / 0.17)
    stakes = [
        lathe(
            [(0.08, 0), (0.08, 0.44 + 0.07 * (i % 2)), (0, 0.55 + 0.05 * (i % 2))],
            [shade("#58b830", 1 + 0.15 * (i % 2)), CREAM],
            4,
            0,
            caps=False,
        ).at((i + 0.5) * width / count - width / 2, 0, 0)
        for i in range(count)
    ]
    return join(stakes, barriers.board(width, 0.13, FIESTA, 0.05).at(0, 0.2, -0.1))


def limbo_bar(width):
    bar = tube(
        [(width * (i / (4 * round(width)) - 0.5), 0.7, 0) for i in range(4 * round(width) + 1)],
        0.1,
        list(FIESTA) * 2 * round(width),
        6,
    )
    return bar + barriers.trestle(width, 0.72, DARK)


def fallen_palm(width):
    trunk = bamboo_pole((-width / 2, 0.69, 0), (width / 2, 0.69, 0), 0.12, TEAK, round(width * 2.2))
    return join(
        trunk,
        blob(0.34, BASALT, 1, 5, 3).scale(0.35, 1, 0.6).at(width / 2 - 0.1, 0.3, 0).mirrored(),
        nature.blossom(PINK, 0.13).row(round(width / 1.5), x=1.5).at(0, 0.68, -0.16),
    )


def tiki_hut():
    thatch = join(
        polygon([(-0.11, 0), (0.11, 0), (0, -0.26)], shade(YELLOW, 0.9 + 0.1 * (i % 2))).at(0.22 * (i - 2.5), 0, 0)
        for i in range(6)
    )
    return barriers.booth(ORANGE, (LAGOON, WHITE), "JUICE", roof="#e8c050") + thatch.at(0, 1.12, -2.16)


def skull_badge():
    bones = beam((-0.42, -0.3, 0), (0.42, 0.2, 0), 0.1, WHITE).mirrored()
    return join(
        disc(0.52, INK, 10),
        bones.at(0, 0, -0.03),
        (disc(0.26, WHITE, 8) + panel(0.26, 0.2, WHITE).at(0, -0.34, 0)).at(0, 0.1, -0.1),
        disc(0.07, INK, 6).at(0.1, 0.1, -0.1 - LAYER).mirrored(),
    )


ISLANDS = Pack(
    "Islands",
    style=structures.Style(
        frame="#6fae2c", deck="#c47438", accent=YELLOW, hazard=FIESTA, rail=(PINK, WHITE), slick="#2fd0f0"
    ),
    engine=Piece(ship, RED, INK),
    coach=Piece(stilt_deck),
    booth=Piece(tiki_hut),
    things={
        "AVOID2": Piece(ship, YELLOW, BLUE, 2.6),
        "AVOID3": Piece(surfboards),
        "AVOID4": Piece(totem, (RED, LAGOON)),
        "AVOID5": Piece(stilt_deck, 4.5),
        "AVOID6": Piece(ship, BLUE, WHITE, 4.5),
        "AVOID7": Piece(ship, PURPLE, PINK, 4.5),
        "AVOID8": Piece(ship, "#18a860", CREAM, 4.5),
        "AVOID9": Piece(barrel_stack),
        "AVOID10": Piece(creatures.carved_head, BASALT, ORANGE),
        "AVOID11": Piece(barriers.wall, (BASALT, "#7a86a8"), "#58b830", skull_badge()),
        "JUMP1": Piece(dinghy, BLUE),
        "JUMP2": Piece(dinghy, RED),
        "JUMP3": Piece(coconuts),
        "JUMP4": Piece(bamboo_fence, BODY_WIDTH),
        "JUMP5": Piece(chest),
        "JUMP6": Piece(cannon),
        "JUMP7": Piece(bamboo_fence, TRACK_WIDTH),
        "JUMP8": Piece(structures.pit, "#a8703c", "#8a5432", marks=FIESTA),
        "JUMP9": Piece(structures.pool, WHITE, "#2fe0e0", "#0f70d0"),
        "SLIDE1": Piece(barriers.slide_gate, BODY_WIDTH, PURPLE, FIESTA, DARK),
        "SLIDE2": Piece(barriers.slide_gate, TRACK_WIDTH, PURPLE, FIESTA, DARK),
        "SLIDE3": Piece(structures.pipe, (TEAK, "#8f4a24"), "#e8b070"),
        "JUMPSLIDE1": Piece(limbo_bar, BODY_WIDTH),
        "JUMPSLIDE2": Piece(fallen_palm, BODY_WIDTH),
        "JUMPSLIDE3": Piece(fallen_palm, TRACK_WIDTH),
        "TUNNEL_BLOCKER": Piece(structures.blockade, (BASALT, "#7a86a8", "#58a878"), "#1c2038", ORANGE),
        "ENEMY": Piece(creatures.crab, "#ff5038"),
    },
)
