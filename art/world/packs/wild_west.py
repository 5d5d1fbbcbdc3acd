"""The Wild West's obstacles: steam trains, wagons, ore carts and far too much dynamite."""

from kit import arc, blob, box, disc, extrude, join, lathe, polygon, shade, torus, tube

from ..obstacle_shapes import BODY_WIDTH, COACH_LENGTH, ROOF, TRACK_WIDTH
from ..parts import barriers, creatures, nature, structures, vehicles
from ..parts.common import (CREAM, INK, LAYER, RED, WHITE, YELLOW, barrel, beam, block, crate, on_sides, panel, plate,
                            post, sign)
from ..pieces import Piece, lettering
from .pack import Pack

TIMBER, DARK, HAY, DENIM, PINE_GREEN, CANVAS = "#a85c2c", "#63361f", "#ffd23a", "#2f6fd0", "#169a66", "#fff8e8"
PAINTED = (RED, CREAM)


def spoked_wheel(radius, colour=YELLOW):
    """Stands on the origin with its axle along x."""
    spokes = beam((0, 0, -radius), (0, 0, radius), 0.05, colour)
    return (
        join(torus(radius - 0.04, 0.05, DARK, 9, 3), (spokes.turn(y=60 * i) for i in range(3)))
        .turn(z=90)
        .at(0, radius, 0)
    )


def wagon_wheels(length, radius=0.38):
    return spoked_wheel(radius).row(2, z=length).at(0.64, 0, 0).mirrored()


def box_car(colour, length=COACH_LENGTH):
    def boards(width):
        return panel(width, 0.03, shade(colour, 0.7)).row(5, y=0.21).at(0, 0.92, 0)

    brace = polygon([(-0.5, 0.42), (-0.38, 0.42), (0.5, 1.48), (0.38, 1.48)], CREAM).at(0, 0, -0.012).mirrored()
    return join(
        block(1.3, ROOF - 0.34, length, colour, 0.05).at(0, 0.34, 0),
        (boards(1.2) + brace).at(0, 0, -length / 2 - 0.012),
        on_sides(boards(length - 0.2) + brace, 0.65),
        vehicles.roof_walk(length - 0.3, "#d9a064", DARK),
        vehicles.wheels((0.7 - length / 2, length / 2 - 0.7), hub=RED),
    )


def covered_wagon(colour, length=4.5):
    hoop = [(0.6, 0.8), (0.65, 1.3), (0.42, ROOF), (-0.42, ROOF), (-0.65, 1.3), (-0.6, 0.8)]
    count = round(length / 0.7)
    cover = join(
        extrude(hoop, (length - 0.5) / count, shade(CANVAS, 1 - 0.1 * (i % 2))).at(
            0, 0, (i + 0.5) * (length - 0.5) / count
        )
        for i in range(count)
    )
    opening = polygon([(0.3, 0.85)] + arc(0.32, 0, 180, 4, (0, 1.12)) + [(-0.3, 0.85)], INK).at(0, 0, -LAYER)
    return join(
        block(1.14, 0.48, length, colour, 0.04).at(0, 0.34, 0),
        (cover + opening).at(0, 0, 0.45 - length / 2),
        panel(0.9, 0.08, YELLOW).at(0, 0.54, -length / 2 - 0.012),
        wagon_wheels(length * 0.62),
    )


def stagecoach():
    front = plate(0.85, 0.45, INK).at(0, 1.15, 0) + sign("MAIL", 0.8, 0.3, INK, YELLOW, YELLOW).at(0, 0.7, 0)
    return join(
        block(1.1, 1.1, 2.3, RED, 0.1).taper(1.12, 1.08).at(0, 0.4, 0),
        block(1.34, 0.12, 2.6, DARK, 0.04).at(0, 1.48, 0),
        front.at(0, 0, -1.24),
        on_sides(plate(0.5, 0.42, INK).row(3, x=0.7).at(0, 1.18, 0), 0.61),
        wagon_wheels(1.6, 0.42),
    )


def bale(width=1.3, height=0.55, depth=0.8):
    return block(width, height, depth, HAY, 0.09).roughen(0.02) + box(0.05, height + 0.03, depth + 0.03, TIMBER).row(
        2, x=width * 0.5
    )


def hay_stack(length):
    count = max(round(length / 1.3), 1)
    return join(
        bale(1.3 - 0.05 * level, 0.53, length / count - 0.04)
        .turn(y=(level - 1) * 2)
        .row(count, z=length / count)
        .at(0, 0.53 * level, 0)
        for level in range(3)
    )


def powder_keg(radius=0.3, height=0.62):
    return barrel(radius, height, RED, INK) + lettering("TNT", height * 0.24, WHITE, radius * 1.1).at(
        0, height / 2, -radius * 0.96
    )


def keg_stack():
    return join(
        powder_keg(0.34, 0.8).row(2, x=0.68).at(0, 0, -0.3),
        barrel(0.34, 0.8, RED, INK).row(2, x=0.68).at(0, 0, 0.35),
        powder_keg(0.42, 0.8).at(0, 0.8, 0),
    )


def ore_cart(colour, ore, length=2.3):
    tub = block(1, 0.42, length - 0.3, colour, 0.05).taper(1.2, 1.12).at(0, 0.16, 0) + block(
        1.26, 0.08, length, shade(colour, 0.7), 0.03
    ).at(0, 0.54, 0)
    lumps = [
        blob(0.26, ore, i, 5, 3).scale(1, 0.65, 1).at(0.26 * (i % 2 * 2 - 1), 0.63, (i / 5 - 0.5) * (length - 0.8))
        for i in range(6)
    ]
    return join(
        tub,
        lumps,
        disc(0.035, WHITE, 5).row(4, x=0.26).at(0, 0.42, -length / 2 + 0.04),
        vehicles.wheels((-length * 0.28, length * 0.28), 0.17, 0.6),
    )


def little_cacti():
    return join(
        nature.cactus("#1fa84a", flip=flip).scale(0.3, 0.23, 0.5).at(x, 0, 0)
        for x, flip in ((-0.42, 1), (0, -1), (0.42, 1))
    )


def trough():
    return join(
        block(1.25, 0.5, 0.8, TIMBER, 0.05).taper(1.06).at(0, 0.1, 0),
        box(1.1, 0.02, 0.62, "#3ac0ff").at(0, 0.6, 0).glow(),
        box(0.12, 0.65, 0.88, DARK).row(2, x=0.9),
    )


def ranch_fence(width, low, high):
    count = 2 if high - low > 0.4 else 1
    rails = [
        barriers.board(width, 0.2, PAINTED, 0.07).turn(z=(1.5 - 3 * i) / width).at(0, high - 0.24 - 0.27 * i, -0.1)
        for i in range(count)
    ]
    lanes = round(width / 1.5) if low < 0.3 else 1
    return join(rails, post(0.075, high, DARK, 5).row(lanes + 1, x=(width - 0.15) / lanes))


def wanted_board():
    poster = join(
        panel(0.9, 1.1, CREAM),
        lettering("WANTED", 0.16, INK, 0.8).at(0, 0.95, -0.012),
        disc(0.26, "#8a4fe0", 8).at(0, 0.48, -0.012),
        creatures.eyes(0.1, 0.07, True).at(0, 0.52, -0.02),
        panel(0.6, 0.08, RED).at(0, 0.08, -0.012),
    )
    planks = [
        box(0.3, ROOF - 0.06 * (i % 2), 0.12, shade(TIMBER, 1 - 0.15 * (i % 2))).at(0.315 * (i - 1.5), 0, 0)
        for i in range(4)
    ]
    return join(planks, poster.turn(z=3).at(0, 0.3, -0.08))


def water_wagon():
    cask = lathe(
        [(0.5, -2.2), (0.6, -1.6), (0.61, -1.4), (0.63, 0), (0.61, 1.4), (0.6, 1.6), (0.5, 2.2)],
        [DENIM, INK, DENIM, DENIM, INK, DENIM],
        10,
    )
    return join(
        cask.turn(x=90).at(0, 0.98, 0),
        lettering("H2O", 0.26, WHITE, 0.7).at(0, 1, -2.23),
        box(1.1, 0.14, 4.2, DARK).at(0, 0.36, 0),
        wagon_wheels(2.8),
    )


def bandit():
    mask = lathe([(0.3, 0.2), (0.44, 0.4), (0.44, 0.5)], RED, 9, caps=False) + polygon(
        [(-0.2, 0.42), (0.2, 0.42), (0, 0.14)], RED
    ).at(0, 0, -0.46)
    spines = tube([(0.3, 0.3, 0), (0.55, 0.35, 0), (0.58, 0.7, 0)], 0.09, "#2fae4e", 5)
    return join(creatures.grump("#2fae4e", creatures.brimmed_hat(DARK, YELLOW, 0.52)), mask, spines.mirrored())


WILD_WEST = Pack(
    "WildWest",
    style=structures.Style(
        frame=DARK, deck="#b86a38", accent=YELLOW, hazard=PAINTED, rail=("#2f8fe8", WHITE), slick="#5fc8e8"
    ),
    engine=Piece(vehicles.locomotive, "#34405e", RED, YELLOW),
    coach=Piece(box_car, PINE_GREEN),
    booth=Piece(barriers.booth, DENIM, PAINTED, "TONIC", YELLOW, "#d9a064"),
    things={
        "AVOID2": Piece(stagecoach),
        "AVOID3": Piece(wanted_board),
        "AVOID4": Piece(nature.cactus, "#1fa84a"),
        "AVOID5": Piece(hay_stack, 4),
        "AVOID6": Piece(covered_wagon, DENIM),
        "AVOID7": Piece(box_car, RED, 4.5),
        "AVOID8": Piece(water_wagon),
        "AVOID9": Piece(barriers.crate_stack, (TIMBER, "#c47434")),
        "AVOID10": Piece(keg_stack),
        "AVOID11": Piece(barriers.wall, ("#a8402c", "#8f3424"), CREAM, sign("JAIL", 1.3, 0.55, INK, YELLOW, YELLOW)),
        "JUMP1": Piece(ore_cart, "#56628a", YELLOW),
        "JUMP2": Piece(ore_cart, RED, "#4a4660"),
        "JUMP3": Piece(little_cacti),
        "JUMP4": Piece(ranch_fence, BODY_WIDTH, 0, 0.6),
        "JUMP5": Piece(trough),
        "JUMP6": Piece(join, powder_keg().row(2, x=0.62), crate(0.55, TIMBER).row(2, x=0.6).at(0, 0, 0.66)),
        "JUMP7": Piece(ranch_fence, TRACK_WIDTH, 0, 0.6),
        "JUMP8": Piece(structures.pit, "#a85c34", "#8a4424", marks=PAINTED),
        "JUMP9": Piece(structures.pool, "#a85c34", "#45d4e8", "#1575c0"),
        "SLIDE1": Piece(barriers.slide_gate, BODY_WIDTH, PINE_GREEN, PAINTED, DARK),
        "SLIDE2": Piece(barriers.slide_gate, TRACK_WIDTH, PINE_GREEN, PAINTED, DARK),
        "SLIDE3": Piece(structures.pipe, (TIMBER, "#c47434"), "#56628a"),
        "JUMPSLIDE1": Piece(ranch_fence, BODY_WIDTH, barriers.BAR_GAP, 0.82),
        "JUMPSLIDE2": Piece(barriers.bar_gate, BODY_WIDTH, (DENIM, WHITE), DARK),
        "JUMPSLIDE3": Piece(ranch_fence, TRACK_WIDTH, barriers.BAR_GAP, 0.82),
        "TUNNEL_BLOCKER": Piece(structures.blockade, (TIMBER, "#c47434", "#8f4a24"), "#2a140c", RED),
        "ENEMY": Piece(bandit),
    },
)
