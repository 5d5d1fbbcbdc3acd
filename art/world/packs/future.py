"""The Future's obstacles: bright shells with glowing trim, which stand out from the night."""

from kit import box, disc, join, lathe, shade, sphere, torus

from ..obstacle_shapes import BODY_WIDTH, COACH_LENGTH, ROOF, TRACK_WIDTH
from ..parts import barriers, creatures, structures, vehicles
from ..parts.common import INK, LAYER, ORANGE, WHITE, YELLOW, ball, barrel, block, bulb, lying, on_sides, panel, plate
from ..pieces import Piece, lettering
from .pack import Pack

CYAN, MAGENTA, LIME, VIOLET, SHELL, HOT = "#2ff0ff", "#ff3fc8", "#9dff3a", "#9a5cff", "#f4f6ff", "#ff4a5a"
WARNING = (YELLOW, INK)
VISOR = ("#1a1f66", "#3aa8ff")


def hover_glow(width, length, colour):
    return box(width, 0.1, length, colour).at(0, 0.1, 0).glow()


def shuttle(shell, trim, light, length=COACH_LENGTH):
    half = length / 2
    body = vehicles.hull(
        [
            (-half + 0.25, 0.2),
            (half, 0.2),
            (half, ROOF - 0.1),
            (half - 0.1, ROOF),
            (-half + 0.35, ROOF),
            (-half, 1.25),
            (-half, 0.5),
        ],
        shell,
        bevel=0.14,
    )
    front = join(
        plate(1.02, 0.42, VISOR, 0.14).at(0, 1.02, -LAYER),
        panel(1.02, 0.2, trim).at(0, 0.54, -LAYER),
        plate(0.3, 0.1, light, 0.04).row(2, x=0.62).at(0, 0.64, -2 * LAYER).glow(),
    )
    flank = join(
        plate(length - 0.9, 0.42, VISOR, 0.16).at(0, 1.08, 0),
        panel(length - 0.6, 0.2, trim).at(0, 0.54, 0),
        panel(length - 0.6, 0.05, light).at(0, 0.42, 0).glow(),
    )
    strips = lying(panel(0.05, length - 0.8, light).row(2, x=0.94), ROOF + 0.012).at(0, 0, 0.5 - half).glow()
    return join(
        body,
        front.at(0, 0, -half),
        on_sides(flank, vehicles.SIDE),
        hover_glow(1.1, length - 0.5, light),
        strips,
        vehicles.roof_walk(length - 0.9, shade(shell, 0.92), trim),
    )


def hover_car(colour, light):
    body = (
        sphere(0.6, colour, 10, 5).scale(1, 0.42, 1.9).gradient(shade(colour, 0.75), shade(colour, 1.2)).at(0, 0.36, 0)
    )
    dome = sphere(0.38, WHITE, 8, 4).scale(1, 0.7, 1.4).gradient(*VISOR).at(0, 0.52, 0.05)
    pod = lathe([(0.1, -0.4), (0.16, -0.3), (0.13, 0.4)], [light, SHELL], 6).turn(x=90).at(0.55, 0.32, 0.45)
    return join(
        body,
        dome,
        pod.mirrored(),
        bulb(0.08, light).at(0.22, 0.38, -1).mirrored(),
        hover_glow(0.7, 1.5, light).at(0, -0.06, 0),
    )


def pod(colour, light, width=1.25, height=0.65, depth=0.8):
    """A cargo box."""
    frame = plate(width * 0.78, height * 0.66, light) + plate(
        width * 0.78 - 0.1, height * 0.66 - 0.1, shade(colour, 0.55)
    ).at(0, 0, -0.012)
    return join(
        block(width, height, depth, colour, 0.1),
        (frame + disc(height * 0.14, light, 6).at(0, 0, -LAYER)).at(0, height * 0.47, -depth / 2 - 0.012).glow(),
        lying(plate(width * 0.6, depth * 0.6, shade(colour, 1.35)), height + 0.012),
    )


def pod_stack():
    return pod(ORANGE, YELLOW, 1.36, 0.8, 1.3) + pod(MAGENTA, WHITE, 1.2, 0.8, 1.15).turn(y=5).at(0, 0.8, 0)


def reactor():
    core = lathe([(0.42, 0.35), (0.42, 1.25)], LIME, 8, caps=False).gradient(shade(LIME, 0.7), shade(LIME, 1.6)).glow()
    return join(
        lathe([(0.62, 0), (0.6, 0.25), (0.46, 0.36)], SHELL, 8),
        core,
        lathe([(0.46, 1.24), (0.6, 1.35), (0.55, 1.6)], SHELL, 8),
        box(0.1, 1, 0.1, VIOLET).at(0, 0.3, 0.5).turn(y=45).around(4),
        torus(0.46, 0.04, INK, 8, 3).at(0, 0.8, 0),
    )


def droids():
    droid = join(
        lathe([(0.19, 0), (0.2, 0.36), (0.14, 0.52), (0, 0.58)], [SHELL, ORANGE, ORANGE], 7),
        disc(0.07, CYAN, 6).at(0, 0.28, -0.21).glow(),
    )
    return droid.row(3, x=0.42)


def laser_fence(width, low, high, colour, count=3):
    beams = (
        box(width - 0.2, 0.07, 0.07, shade(colour, 1.25))
        .row(count, y=(high - low - 0.1) / (count - 1))
        .at(0, (low + high) / 2 - 0.06, 0)
    )
    field = panel(width - 0.2, high - low - 0.1, shade(colour, 0.6)).at(0, low + 0.03, 0.03)
    return join(
        (beams + field).glow(),
        (block(0.15, high - 0.06, 0.26, SHELL, 0.04) + bulb(0.07, colour).at(0, high - 0.05, 0)).row(2, x=width - 0.15),
    )


def terminal(colour, words):
    face = join(
        plate(1, 0.9, ("#1a1050", shade(colour, 0.7))).at(0, 0.95, 0),
        lettering(words, 0.24, WHITE, 0.85).at(0, 1.12, -LAYER),
        barriers.side_arrows(CYAN, 0.28).at(0, 0.74, -LAYER),
        panel(1, 0.08, CYAN).at(0, 0.25, 0),
    )
    return join(
        block(1.3, ROOF, 4, colour, 0.12),
        face.at(0, 0, -2.015).glow(),
        vehicles.roof_walk(3.5, SHELL, CYAN),
        on_sides(
            plate(0.9, 0.7, VISOR).row(3, x=1.2).at(0, 0.95, 0) + panel(3.5, 0.08, CYAN).at(0, 0.25, 0).glow(), 0.65
        ),
    )


FUTURE = Pack(
    "Future",
    style=structures.Style(
        frame=SHELL,
        deck="#7a6ae8",
        accent=CYAN,
        hazard=(MAGENTA, WHITE),
        rail=(LIME, YELLOW),
        slick="#3affc0",
        glow=True,
    ),
    engine=Piece(shuttle, SHELL, MAGENTA, CYAN),
    coach=Piece(shuttle, SHELL, VIOLET, CYAN),
    booth=Piece(terminal, ORANGE, "SHOP"),
    things={
        "AVOID2": Piece(shuttle, YELLOW, INK, WHITE, 2.6),
        "AVOID3": Piece(barriers.sign_board, MAGENTA, WARNING, "HALT", CYAN, CYAN),
        "AVOID4": Piece(creatures.robot, ORANGE, CYAN),
        "AVOID5": Piece(pod, "#18c8a0", YELLOW, 1.36, 1.6, 4),
        "AVOID6": Piece(shuttle, HOT, WHITE, YELLOW, 4.5),
        "AVOID7": Piece(shuttle, "#3ab0ff", WHITE, LIME, 4.5),
        "AVOID8": Piece(shuttle, ORANGE, INK, CYAN, 4.5),
        "AVOID9": Piece(pod_stack),
        "AVOID10": Piece(reactor),
        "AVOID11": Piece(barriers.wall, (HOT, "#ff7a6a"), SHELL, glow=True),
        "JUMP1": Piece(hover_car, MAGENTA, CYAN),
        "JUMP2": Piece(hover_car, YELLOW, WHITE),
        "JUMP3": Piece(droids),
        "JUMP4": Piece(laser_fence, BODY_WIDTH, 0.08, 0.6, HOT),
        "JUMP5": Piece(pod, ORANGE, YELLOW),
        "JUMP6": Piece(
            vehicles.trolley,
            SHELL,
            (barrel(0.24, 0.3, LIME, INK) + ball(0.12, LIME).glow().at(0, 0.26, 0)).row(2, x=0.5).row(2, z=0.5),
        ),
        "JUMP7": Piece(laser_fence, TRACK_WIDTH, 0.08, 0.6, HOT),
        "JUMP8": Piece(structures.pit, ORANGE, HOT, "#12061e", WARNING),
        "JUMP9": Piece(structures.pool, SHELL, LIME, "#18b84a"),
        "SLIDE1": Piece(barriers.slide_gate, BODY_WIDTH, MAGENTA, WARNING, SHELL, True),
        "SLIDE2": Piece(barriers.slide_gate, TRACK_WIDTH, MAGENTA, WARNING, SHELL, True),
        "SLIDE3": Piece(structures.pipe, (SHELL, "#b8c0f0"), CYAN, glow=True),
        "JUMPSLIDE1": Piece(laser_fence, BODY_WIDTH, barriers.BAR_GAP, 0.85, LIME, 2),
        "JUMPSLIDE2": Piece(barriers.bar_gate, BODY_WIDTH, WARNING, SHELL, True),
        "JUMPSLIDE3": Piece(laser_fence, TRACK_WIDTH, barriers.BAR_GAP, 0.85, LIME, 2),
        "TUNNEL_BLOCKER": Piece(structures.blockade, (SHELL, "#b8c0f0", VIOLET), "#1a1050", MAGENTA),
        "ENEMY": Piece(creatures.robot, SHELL, HOT, True),
    },
)
