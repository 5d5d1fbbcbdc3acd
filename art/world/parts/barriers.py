"""Obstacles to jump, slide under and dodge. Arrows say which: down to slide, up to jump, sideways to go round."""

from kit import box, disc, extrude, join, rounded_rectangle, shade

from ..obstacle_shapes import BODY_WIDTH, LANE, ROOF
from .common import (INK, LAYER, WHITE, awning, beam, block, bulb, chevron, crate, on_sides, panel, plate, post, sign,
                     stripes)
from .vehicles import roof_walk

SLIDE_GAP = 0.85  # under a slide barrier
BAR_GAP = 0.58  # under a bar that may be jumped too; a sliding runner is 0.55 tall
GLASS_DARK = ("#2a2040", "#7a8fd0")


def board(width, height, colours, depth=0.1):
    """A striped plank standing on the origin."""
    return box(width, height, depth, shade(colours[0], 0.85)) + stripes(
        width, height, colours, max(round(width / 0.24), 3)
    ).at(0, 0, -depth / 2 - 0.012)


def uprights(width, height, colour, thickness=0.12):
    leg = box(thickness, height, thickness, colour) + block(thickness * 1.5, 0.08, 0.45, shade(colour, 0.8), 0.03)
    return leg.row(2, x=width - thickness * 1.5)


def down_arrows(width, colour=WHITE, size=0.42):
    """One over each lane."""
    return chevron(size * 1.3, size, colour, 0.5).turn(z=180).row(round(width / LANE), x=LANE).glow()


def hurdle(width, colours, legs, lamps=None):
    bulbs = (
        bulb(0.07, lamps).row(2 * round(width / LANE), x=(width - 0.2) / (2 * round(width / LANE) - 1))
        if lamps
        else None
    )
    return join(
        uprights(width, 0.55, legs),
        board(width, 0.24, colours).at(0, 0.32, -0.08),
        board(width - 0.1, 0.13, colours[::-1]).at(0, 0.11, -0.08),
        bulbs and bulbs.at(0, 0.6, 0),
    )


def slide_gate(width, colour, hazard, legs, glow=False):
    height = 1.5 - SLIDE_GAP
    face = join(
        extrude(rounded_rectangle(width, height, 0.1, 1), 0.12, WHITE),
        plate(width - 0.1, height - 0.1, (shade(colour, 0.88), colour)).at(0, 0, -0.06 - 0.012),
        stripes(width - 0.1, 0.12, hazard, round(width / 0.17)).at(0, -height / 2 + 0.03, -0.06 - LAYER),
        down_arrows(width, size=0.36).at(0, 0.06, -0.06 - LAYER),
    )
    return uprights(width, 1.4, legs, 0.1) + (face.glow() if glow else face).at(0, 1.5 - height / 2, -0.08)


def bar_gate(width, colours, legs, glow=False):
    bar = board(width, 0.8 - BAR_GAP, colours, 0.14).at(0, BAR_GAP, -0.04)
    return uprights(width, 0.78, legs, 0.1) + (bar.glow() if glow else bar)


def no_entry(radius=0.36):
    return join(
        disc(radius + 0.06, WHITE, 12),
        disc(radius, "#f0382f", 12).at(0, 0, -0.012),
        panel(radius * 1.4, radius * 0.36, WHITE).at(0, -radius * 0.18, -LAYER),
    )


def side_arrows(colour, size=0.4):
    return chevron(size * 1.2, size, colour, 0.5).turn(z=-90).at(size * 0.66, 0, 0).mirrored()


def sign_board(colour, hazard, words, frame=WHITE, ink=WHITE):
    face = join(
        sign(words, 1.15, 0.5, INK, ink, frame).at(0, 1.26, 0),
        side_arrows(ink).at(0, 0.68, -0.02).glow(),
        stripes(1.1, 0.22, hazard, 5).at(0, 0.12, -0.02),
    )
    return join(
        block(1.25, ROOF, 0.2, colour, 0.06), face.at(0, 0, -0.1), block(0.16, 0.12, 0.6, INK, 0.03).row(2, x=1)
    )


def wall(colours, cap, emblem=None, rows=5, glow=False):
    """Two lanes of masonry."""
    width, course = LANE + BODY_WIDTH, (ROOF - 0.16) / rows
    stones = []
    for row in range(rows):
        cuts = [(c / 4 - 0.5) * (width - 0.1) for c in ((0, 1, 2, 3, 4), (0, 0.5, 1.5, 2.5, 3.5, 4))[row % 2]]
        stones += [
            panel(b - a - 0.04, course - 0.04, shade(colours[(i + 2 * row) % len(colours)], 1 + 0.03 * (i % 3))).at(
                (a + b) / 2, row * course + 0.03, -0.25 - 0.012
            )
            for i, (a, b) in enumerate(zip(cuts, cuts[1:]))
        ]
    return join(
        box(width - 0.08, ROOF - 0.16, 0.5, shade(colours[0], 0.65)),
        join(stones).glow() if glow else stones,
        block(width, 0.16, 0.62, cap, 0.05).at(0, ROOF - 0.16, 0),
        (emblem or no_entry()).at(0, 0.8, -0.3),
    )


def crate_stack(colours):
    places = [(-0.33, 0, -0.33, 0.66, 0), (0.34, 0, -0.3, 0.66, 4), (0, 0.66, 0, 0.94, -5)]
    return join(
        (
            crate(size, colours[i % len(colours)]).turn(y=turn).at(x, y, z)
            for i, (x, y, z, size, turn) in enumerate(places)
        ),
        box(1.3, 0.66, 0.62, shade(colours[0], 0.8)).at(0, 0, 0.34),
    )


def booth(colour, canvas, words, ink=WHITE, roof=None):
    """A kiosk one lane wide and four long."""
    front = join(
        plate(0.95, 0.5, ("#2a2040", "#574a80")).at(0, 0.78, -0.012),
        box(1.15, 0.07, 0.2, WHITE).at(0, 0.48, 0),
        stripes(1.14, 0.42, canvas, 6, 0).at(0, 0.04, -0.012),
        awning(1.26, 0.22, canvas, 5, 0.08).at(0, 1.24, 0),
        sign(words, 1.2, 0.36, colour, ink).at(0, 1.41, -0.06),
    )
    flank = join(
        plate(0.85, 0.55, GLASS_DARK).row(3, x=1.15).at(0, 1, 0), stripes(3.6, 0.42, canvas, 14, 0).at(0, 0.04, 0)
    )
    return join(
        block(1.26, ROOF, 3.8, colour, 0.06),
        front.at(0, 0, -1.9),
        on_sides(flank, 0.63),
        roof_walk(3.5, roof or canvas[1], canvas[0]),
    )


def trestle(width, height, colour):
    """Crossed legs at both ends of something that lies across the track."""
    cross = beam((0, 0, -0.22), (0, height, 0.12), 0.09, colour) + beam((0, 0, 0.22), (0, height, -0.12), 0.09, colour)
    return (cross + post(0.05, height, colour, 4)).row(2, x=width - 0.14)
