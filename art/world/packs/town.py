"""The obstacles of the City, the Suburbs, the Park and the Subway: the same traffic, with some things of their own."""

from kit import box, disc, join, lathe, shade, sphere

from ..obstacle_shapes import BODY_WIDTH, TRACK_WIDTH
from ..parts import barriers, creatures, structures, vehicles
from ..parts.common import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, WOOD, YELLOW, ball, block,
                            crate, lying, panel, plate, sign, stripes)
from ..parts.furniture import hydrant, traffic_cone
from ..parts.nature import blossom, hedge
from ..pieces import Piece
from .pack import Pack

ROAD_WORKS, BARRIER, CANDY = (YELLOW, INK), (RED, WHITE), (PINK, WHITE)
TEAL = "#10b8b0"


def row_of(mesh, count=3):
    return mesh.row(count, x=1.25 / count)


def works_signal():
    lamps = [
        disc(0.15, colour, 8).at(0, 1.4 - 0.34 * i, -0.22).glow()
        for i, colour in enumerate(("#ff3b30", "#7a5a10", "#14603a"))
    ]
    return join(
        block(1.1, 0.5, 0.95, ORANGE),
        stripes(0.9, 0.26, BARRIER, 5).at(0, 0.1, -0.49),
        block(0.9, 1.12, 0.16, YELLOW, 0.06).at(0, 0.48, 0),
        block(0.46, 1.06, 0.4, INK).at(0, 0.52, 0),
        lamps,
    )


def vending_machine(colour):
    cans = [
        panel(0.11, 0.17, (RED, YELLOW, GREEN, BLUE)[(i + j) % 4]).at(-0.36 + 0.17 * i, 0.62 + 0.26 * j, -0.012)
        for i in range(4)
        for j in range(3)
    ]
    front = join(
        plate(0.76, 0.9, ("#bfeaff", WHITE)).at(-0.1, 0.97, 0).glow(),
        cans,
        plate(0.7, 0.2, INK).at(-0.1, 0.28, 0),
        plate(0.14, 0.4, STEEL, 0.03).at(0.39, 1, 0),
    )
    return block(1.15, 1.6, 1, colour) + front.at(0, 0, -0.515)


def gumball_machine():
    sweets = [
        ball(0.13, (RED, YELLOW, BLUE, GREEN, PINK)[i % 5], 5, 3).at(0, 0, -0.42).turn(x=up, y=around)
        for i, (up, around) in enumerate(
            [(-22, -40), (-25, 0), (-22, 40), (8, -58), (5, -20), (5, 20), (8, 58), (35, -25), (35, 25)]
        )
    ]
    return join(
        lathe([(0.55, 0), (0.52, 0.12), (0.36, 0.62), (0.44, 0.7)], RED, 10),
        plate(0.26, 0.24, YELLOW).at(0, 0.36, -0.47),
        join(sphere(0.5, "#d4f3ff", 10, 6), sweets).at(0, 1.08, 0),
        lathe([(0.26, 0), (0.2, 0.1), (0, 0.13)], RED, 8).at(0, 1.48, 0),
    )


def skip(colour):
    return join(
        block(1.2, 0.46, 0.72, colour, 0.05).taper(1.05).at(0, 0.08, 0),
        block(0.6, 0.1, 0.8, INK, 0.04).row(2, x=0.63).at(0, 0.54, 0),
        stripes(1, 0.16, ROAD_WORKS, 6).at(0, 0.24, -0.385),
        box(0.12, 0.1, 0.6, INK).row(2, x=0.9),
    )


def fruit():
    return join(
        ball(0.16, (RED, ORANGE, "#9be03a")[(i + j) % 3], 6, 3).at(0.33 * (i - 1), 0.08, 0.36 * (j - 1))
        for i in range(3)
        for j in range(3)
    )


def suitcase(colour, width=0.9):
    return block(width, 0.26, 0.7, colour, 0.05) + box(0.07, 0.275, 0.72, CREAM).row(2, x=width * 0.55)


def luggage():
    return join(
        suitcase(RED, 1.2), suitcase(BLUE, 1.05).turn(y=5).at(0, 0.27, 0), box(0.3, 0.06, 0.06, INK).at(0, 0.53, 0)
    )


def present(colour, ribbon):
    return join(
        block(0.58, 0.5, 0.7, colour, 0.04),
        box(0.12, 0.51, 0.72, ribbon),
        box(0.6, 0.512, 0.12, ribbon),
        ball(0.1, ribbon, 5, 3).scale(1.3, 0.8, 0.8).row(2, x=0.2).at(0, 0.56, 0),
    )


def presents():
    return present(PURPLE, YELLOW).at(-0.31, 0, 0) + present(BLUE, WHITE).at(0.31, 0, 0)


def bumper_car(colour):
    tub = lathe(
        [(0.6, 0.03), (0.64, 0.12), (0.6, 0.2), (0.55, 0.22), (0.52, 0.45), (0.36, 0.54), (0.3, 0.4)],
        [INK, INK, WHITE, colour, shade(colour, 1.15), WHITE],
        12,
    ).scale(1, 1, 1.8)
    return join(
        tub,
        block(0.6, 0.36, 0.2, shade(colour, 0.7)).at(0, 0.4, 0.55),
        vehicles.headlamps(0.35, 0.18, 0.07).at(0, 0, -0.95),
        lying(disc(0.12, YELLOW, 5), 0.53).at(0, 0, -0.72),
    )


def flowering_hedge(length):
    blooms = [
        blossom((RED, YELLOW, WHITE)[i % 3], 0.13).at((i + 0.5) * 0.4 - length / 2, 0.3 + 0.15 * (i % 2), -0.24)
        for i in range(round(length / 0.4))
    ]
    return join(hedge(length, 0.6, "#1fa83c").scale(0.55, 1, 1).turn(y=90), blooms)


def mower(colour):
    return join(
        vehicles.trolley(colour, lathe([(0.3, 0), (0.3, 0.16), (0.18, 0.24)], INK, 8)),
        sign("MOW", 0.6, 0.22, INK).at(0, 0.36, -0.62),
    )


def ice_cream_van():
    swirl = lathe([(0, 0), (0.16, 0.3), (0.2, 0.34), (0.13, 0.48), (0, 0.6)], [WOOD, PINK, WHITE, PINK], 6)
    return vehicles.truck(PINK, WHITE, PINK, "ICE CREAM", 2.9) + swirl.scale(0.6).at(0, 0.72, -1.33)


def traffic(hat, enemy_colour):
    return {
        "AVOID2": Piece(vehicles.bus, TEAL, WHITE, WHITE, None, 2.6),
        "AVOID3": Piece(barriers.sign_board, ORANGE, BARRIER, "DETOUR"),
        "AVOID4": Piece(works_signal),
        "AVOID5": Piece(vehicles.container, BLUE, "ZUBBO"),
        "AVOID6": Piece(vehicles.truck, RED, WHITE, RED, "PIZZA"),
        "AVOID7": Piece(vehicles.truck, GREEN, YELLOW, "#1a7a34", "MOVERS"),
        "AVOID8": Piece(vehicles.tanker, BLUE, "#eef2fa", BLUE),
        "AVOID9": Piece(barriers.crate_stack, ("#e89a3c", "#d9822b")),
        "AVOID10": Piece(vending_machine, RED),
        "AVOID11": Piece(barriers.wall, ("#e0523a", "#c9432f"), CREAM),
        "JUMP1": Piece(vehicles.car, BLUE, WHITE),
        "JUMP2": Piece(vehicles.car, YELLOW, None, True),
        "JUMP3": Piece(row_of, traffic_cone()),
        "JUMP4": Piece(barriers.hurdle, BODY_WIDTH, (ORANGE, WHITE), WHITE, YELLOW),
        "JUMP5": Piece(skip, GREEN),
        "JUMP6": Piece(vehicles.trolley, RED, fruit()),
        "JUMP7": Piece(barriers.hurdle, TRACK_WIDTH, BARRIER, WHITE, YELLOW),
        "JUMP8": Piece(structures.pit, "#b9793f", "#8a5432", marks=ROAD_WORKS),
        "JUMP9": Piece(structures.pool, WHITE, "#45d4ff", "#1565e0"),
        "SLIDE1": Piece(barriers.slide_gate, BODY_WIDTH, BLUE, ROAD_WORKS, STEEL),
        "SLIDE2": Piece(barriers.slide_gate, TRACK_WIDTH, BLUE, ROAD_WORKS, STEEL),
        "SLIDE3": Piece(structures.pipe, (ORANGE, "#ff9d42"), WHITE),
        "JUMPSLIDE1": Piece(barriers.bar_gate, BODY_WIDTH, BARRIER, WHITE),
        "JUMPSLIDE2": Piece(barriers.bar_gate, BODY_WIDTH, ROAD_WORKS, INK),
        "JUMPSLIDE3": Piece(barriers.bar_gate, TRACK_WIDTH, BARRIER, WHITE),
        "TUNNEL_BLOCKER": Piece(structures.blockade, ("#e0523a", "#c9432f", "#ee6a48"), "#6a2c28", YELLOW),
        "ENEMY": Piece(creatures.grump, enemy_colour, hat),
    }


BUILDING_SITE = structures.Style(
    frame="#3f6fd8", deck="#e8a95a", accent=YELLOW, hazard=ROAD_WORKS, rail=(YELLOW, ORANGE), slick="#35c4ff"
)

CITY = Pack(
    "City",
    style=BUILDING_SITE,
    engine=Piece(vehicles.bus, RED, CREAM, CREAM, "DOWNTOWN"),
    coach=Piece(vehicles.bus, RED, CREAM),
    booth=Piece(barriers.booth, GREEN, (GREEN, WHITE), "NEWS"),
    things=traffic(traffic_cone().scale(0.75), PURPLE) | {"JUMP3": Piece(row_of, hydrant(RED).scale(0.8, 1, 1))},
)

SUBURBS = Pack(
    "Suburbs",
    style=BUILDING_SITE,
    engine=Piece(vehicles.bus, "#ffb818", INK, "#fff0b8", "SCHOOL"),
    coach=Piece(vehicles.bus, "#ffb818", INK, "#fff0b8"),
    booth=Piece(barriers.booth, ORANGE, (YELLOW, WHITE), "LEMONADE"),
    things=traffic(creatures.brimmed_hat("#f5d070", RED), BLUE)
    | {
        "AVOID2": Piece(ice_cream_van),
        "AVOID8": Piece(vehicles.tanker, RED, WHITE, "#3aa0ff"),
        "JUMP2": Piece(vehicles.car, RED, WHITE),
        "JUMP3": Piece(row_of, creatures.gnome(RED, BLUE)),
        "JUMP6": Piece(mower, RED),
        "JUMP7": Piece(flowering_hedge, TRACK_WIDTH),
    },
)

PARK = Pack(
    "Park",
    style=structures.Style(
        frame=PURPLE, deck="#39b7f5", accent=YELLOW, hazard=CANDY, rail=(RED, WHITE), slick="#ff7fd0"
    ),
    engine=Piece(vehicles.locomotive, "#12a86a", RED, YELLOW),
    coach=Piece(vehicles.bus, BLUE, YELLOW, "#fff0b8"),
    booth=Piece(barriers.booth, PURPLE, (RED, WHITE), "TICKETS", YELLOW),
    things=traffic(creatures.party_hat((YELLOW, RED)), PURPLE)
    | {
        "AVOID2": Piece(ice_cream_van),
        "AVOID3": Piece(barriers.sign_board, PURPLE, CANDY, "CLOSED", YELLOW, YELLOW),
        "AVOID4": Piece(gumball_machine),
        "AVOID5": Piece(vehicles.container, RED, "CIRCUS"),
        "AVOID10": Piece(creatures.teddy, "#d9812e", RED),
        "JUMP1": Piece(bumper_car, BLUE),
        "JUMP2": Piece(bumper_car, RED),
        "JUMP5": Piece(presents),
        "SLIDE3": Piece(structures.pipe, (RED, YELLOW, GREEN, BLUE), WHITE),
        "TUNNEL_BLOCKER": Piece(structures.blockade, (PINK, YELLOW, BLUE, GREEN), "#4a2a70", ORANGE),
    },
)

SUBWAY = Pack(
    "Subway",
    style=structures.Style(
        frame="#e8503a", deck="#5f8fe0", accent=YELLOW, hazard=ROAD_WORKS, rail=(YELLOW, ORANGE), slick="#35c4ff"
    ),
    engine=Piece(vehicles.railcar, "#ff6a1a", WHITE, "EXPRESS"),
    coach=Piece(vehicles.railcar, "#ff6a1a", WHITE),
    booth=Piece(barriers.booth, BLUE, (BLUE, WHITE), "TICKETS"),
    things=traffic(creatures.brimmed_hat("#24407a", YELLOW, 0.28), "#e8503a")
    | {
        "AVOID2": Piece(vehicles.railcar, YELLOW, INK, "WORKS", 2.6),
        "AVOID3": Piece(barriers.sign_board, RED, ROAD_WORKS, "CLOSED"),
        "AVOID6": Piece(vehicles.railcar, BLUE, YELLOW, "LOCAL", 4.5),
        "AVOID7": Piece(vehicles.railcar, RED, WHITE, "AIRPORT", 4.5),
        "JUMP1": Piece(vehicles.trolley, YELLOW, crate(0.5, WOOD).scale(1.6, 0.55, 1.6)),
        "JUMP2": Piece(vehicles.trolley, BLUE, suitcase(ORANGE)),
        "JUMP5": Piece(luggage),
        "JUMP6": Piece(vehicles.trolley, GREEN, suitcase(PINK)),
    },
)
