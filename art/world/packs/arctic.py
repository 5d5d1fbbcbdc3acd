"""The Arctic's obstacles: a polar expedition's machines and stores, painted to be found in the snow."""

from kit import box, cone, disc, extrude, join, lathe, polygon, rounded_rectangle, shade, sphere, tube

from ..obstacle_shapes import BODY_WIDTH, COACH_LENGTH, ROOF, TRACK_WIDTH
from ..parts import barriers, creatures, nature, structures, vehicles
from ..parts.common import (BLUE, CREAM, GLASS, GREEN, INK, LAYER, ORANGE, PURPLE, RED, STEEL, WHITE, YELLOW, ball,
                            barrel, block, bulb, on_sides, plate, stripes)
from ..pieces import Piece
from .pack import Pack

ICE, DEEP_ICE, TIMBER = "#4fc4ff", "#2a86e8", "#a85c2c"
CANDY_CANE = (RED, WHITE)


def tracks(length):
    belt = extrude(rounded_rectangle(length, 0.42, 0.2, 2), 0.3, INK) + disc(0.13, STEEL, 6).row(
        round(length / 0.6), x=0.52
    ).at(0, 0, -0.16)
    return belt.turn(y=-90).at(0.53, 0.21, 0).mirrored()


def snowcat(colour, length=COACH_LENGTH, plough=True):
    front = 0.4 * plough - length / 2
    body = vehicles.hull(
        [(front, 0.36), (length / 2, 0.36), (length / 2, ROOF), (front + 0.14, ROOF), (front, ROOF - 0.14)], colour
    )
    face = vehicles.windscreen(1, 0.46).at(0, 1.16, -LAYER) + vehicles.headlamps(0.74, radius=0.09)
    blade = (
        (box(1.36, 0.52, 0.1, INK) + stripes(1.36, 0.52, (YELLOW, INK), 6).at(0, 0, -0.065))
        .turn(x=22)
        .at(0, 0.04, 0.06 - length / 2)
    )
    ports = (
        (disc(0.24, WHITE, 8) + disc(0.18, GLASS[0], 8).at(0, 0, -0.012))
        .row(round(length - 1), x=0.95)
        .at(0.2, 1.12, 0)
    )
    return join(
        body,
        face.at(0, 0, front),
        blade if plough else None,
        on_sides(ports, vehicles.SIDE),
        tracks(length - 0.8).at(0, 0, 0.2),
        vehicles.roof_walk(length - 0.9, shade(colour, 1.55), colour).at(0, 0, 0.2 * plough),
    )


def ice_block(width, height, depth, inside=None):
    glints = (
        polygon([(-0.3, 0.25), (-0.2, 0.25), (0.1, 0.8), (0, 0.8)], "#d8f6ff")
        .scale(width, height, 1)
        .at(0, 0, -depth / 2 - 0.012)
    )
    return join(
        block(width, height, depth, ICE, 0.1).gradient(DEEP_ICE, "#8fe0ff"),
        inside.at(0, height / 2, -depth / 2 - LAYER) if inside else glints,
    )


def fish(colour):
    return join(
        disc(0.2, colour, 8).scale(1.5, 0.85, 1),
        polygon([(0.22, 0), (0.48, 0.17), (0.48, -0.17)], colour),
        disc(0.04, INK, 5).at(-0.17, 0.04, -0.012),
    )


def ice_stack():
    return ice_block(1.36, 0.85, 1.3, fish(ORANGE)) + ice_block(1.15, 0.75, 1.1).turn(y=8).at(0, 0.85, 0)


def snowmobile(colour):
    body = vehicles.hull(
        [(-0.95, 0.2), (1.1, 0.2), (1.1, 0.48), (0, 0.48), (-0.2, 0.6), (-0.75, 0.45)], colour, 0.85, 0.08
    )
    ski = tube([(0.52, 0.2, -1.18), (0.52, 0.05, -0.95), (0.52, 0.04, 0.1)], 0.08, YELLOW, 4)
    return join(
        body,
        ski.mirrored(),
        block(0.55, 0.12, 0.95, INK).at(0, 0.48, 0.55),
        plate(0.6, 0.24, GLASS).turn(x=28).at(0, 0.66, -0.28),
        bulb(0.1, "#fff7c0").at(0, 0.36, -0.86),
        box(0.7, 0.2, 1.1, INK).at(0, 0, 0.5),
    )


def sledge():
    runner = tube([(0.52, 0.4, -1.05), (0.52, 0.2, -1.15), (0.52, 0.05, -0.9), (0.52, 0.05, 1.15)], 0.055, YELLOW, 4)
    parcels = [
        block(0.9, 0.42 - 0.06 * i, 0.56, colour, 0.06).at(0, 0.32, 0.6 * (i - 0.8))
        + box(0.1, 0.43 - 0.06 * i, 0.58, CREAM).at(0, 0.32, 0.6 * (i - 0.8))
        for i, colour in enumerate((GREEN, BLUE, PURPLE))
    ]
    return join(runner.mirrored(), block(1.15, 0.2, 2, RED, 0.05).at(0, 0.12, 0.08), parcels)


def fish_crate():
    catch = [
        fish((ORANGE, "#5fb0e8")[i % 2]).scale(0.7).turn(z=-70 + 15 * i).at(0.3 * (i - 1.5), 0.5, -0.1 + 0.08 * i)
        for i in range(4)
    ]
    return join(
        block(1.25, 0.44, 0.8, TIMBER, 0.04),
        box(1.1, 0.03, 0.66, WHITE).at(0, 0.44, 0),
        fish(WHITE).scale(0.8).at(0, 0.22, -0.415),
        catch,
    )


def walrus():
    hide = "#b8704e"
    half = join(
        cone(0.04, 0.3, WHITE, 4).turn(x=180).at(0.1, 0.34, -0.66),
        ball(0.12, "#f0c8a0", 6, 3).at(0.1, 0.38, -0.58),
        ball(0.24, shade(hide, 0.8), 5, 3).scale(1, 0.3, 0.7).at(0.45, 0.07, -0.25),
    )
    return join(
        sphere(0.5, hide, 9, 5).scale(1, 0.62, 1.2).at(0, 0.26, 0.05),
        ball(0.3, hide).at(0, 0.44, -0.34),
        half.mirrored(),
        creatures.eyes(0.11, 0.06).at(0, 0.57, -0.57),
        ball(0.05, INK, 4, 2).at(0, 0.47, -0.66),
    )


def log(width):
    trunk = tube([(-width / 2, 0.68, 0), (width / 2, 0.68, 0)], 0.13, TIMBER, 6)
    return join(
        trunk,
        barriers.trestle(width, 0.7, shade(TIMBER, 0.7)),
        box(0.16, 0.27, 0.28, RED).row(2 * round(width / 1.5), x=0.72).at(0, 0.545, 0),
    )


def yeti():
    fur, skin = "#8f7af0", "#bfe8ff"
    horn = tube([(0.2, 0, 0), (0.34, 0.1, 0), (0.32, 0.3, 0)], [0.08, 0.06, 0], CREAM, 4)
    return creatures.grump(fur, horn.mirrored().at(0, -0.06, 0) + lathe([(0.16, 0), (0, 0.2)], skin, 5))


ARCTIC = Pack(
    "Arctic",
    style=structures.Style(
        frame=RED, deck="#c8803c", accent=YELLOW, hazard=CANDY_CANE, rail=(RED, YELLOW), slick="#2fa8ff"
    ),
    engine=Piece(snowcat, "#ff5a28"),
    coach=Piece(snowcat, "#ff5a28", plough=False),
    booth=Piece(barriers.booth, "#18a070", CANDY_CANE, "COCOA"),
    things={
        "AVOID2": Piece(snowcat, YELLOW, 2.6),
        "AVOID3": Piece(barriers.sign_board, RED, (YELLOW, INK), "THIN ICE"),
        "AVOID4": Piece(nature.pine, "#0f9a5a"),
        "AVOID5": Piece(vehicles.container, RED, "POLAR"),
        "AVOID6": Piece(snowcat, BLUE, 4.5),
        "AVOID7": Piece(snowcat, GREEN, 4.5),
        "AVOID8": Piece(vehicles.tanker, RED, YELLOW, RED),
        "AVOID9": Piece(ice_stack),
        "AVOID10": Piece(creatures.penguin, scarf=RED),
        "AVOID11": Piece(barriers.wall, (ICE, "#35a8f5"), WHITE),
        "JUMP1": Piece(snowmobile, RED),
        "JUMP2": Piece(sledge),
        "JUMP3": Piece(join, barrel(0.2, 0.6, ORANGE, INK).row(3, x=0.41)),
        "JUMP4": Piece(barriers.hurdle, BODY_WIDTH, CANDY_CANE, TIMBER, YELLOW),
        "JUMP5": Piece(fish_crate),
        "JUMP6": Piece(walrus),
        "JUMP7": Piece(barriers.hurdle, TRACK_WIDTH, CANDY_CANE, TIMBER, YELLOW),
        "JUMP8": Piece(structures.pit, "#8fd0ff", DEEP_ICE, "#0a1440", CANDY_CANE),
        "JUMP9": Piece(structures.pool, "#8fd0ff", "#1f8ae8", "#0a2f90"),
        "SLIDE1": Piece(barriers.slide_gate, BODY_WIDTH, PURPLE, CANDY_CANE, TIMBER),
        "SLIDE2": Piece(barriers.slide_gate, TRACK_WIDTH, PURPLE, CANDY_CANE, TIMBER),
        "SLIDE3": Piece(structures.pipe, (ICE, "#35a8f5"), RED, "#0a1440"),
        "JUMPSLIDE1": Piece(log, BODY_WIDTH),
        "JUMPSLIDE2": Piece(barriers.bar_gate, BODY_WIDTH, CANDY_CANE, INK),
        "JUMPSLIDE3": Piece(log, TRACK_WIDTH),
        "TUNNEL_BLOCKER": Piece(structures.blockade, (ICE, "#8fe0ff", "#35a8f5"), "#123a90", ORANGE),
        "ENEMY": Piece(yeti),
    },
)
