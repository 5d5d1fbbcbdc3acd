"""Vehicles, one lane wide, with their fronts to the runner. The tall ones have flat roofs to run along."""

from kit import box, disc, extrude, grid, join, lathe, polygon, shade, tube

from ..obstacle_shapes import BODY_WIDTH, COACH_LENGTH, ROOF
from ..pieces import lettering
from .common import CREAM, GLASS, INK, LAYER, RED, STEEL, WHITE, YELLOW, block, lying, on_sides, panel, plate, wheel

WIDTH = BODY_WIDTH - 0.06
SIDE = WIDTH / 2


def hull(outline, colour, width=WIDTH, bevel=0.1):
    """A body from its side view, an outline of (z, y)."""
    return extrude(outline, width, colour, bevel).turn(y=-90).gradient(shade(colour, 0.9), shade(colour, 1.1))


def wheels(zs, radius=0.25, side=SIDE, **colours):
    return join(wheel(radius, **colours).at(side - 0.07, 0, z) for z in zs).mirrored()


def headlamps(y, spread=0.42, radius=0.12, light="#fff7c0"):
    lamp = disc(radius + 0.035, WHITE, 8) + disc(radius, light, 8).at(0, 0, -0.012).glow()
    return lamp.at(spread, y, -LAYER).mirrored()


def windscreen(width, height):
    glints = [
        polygon([(x, -0.4), (x + w, -0.4), (x + w + 0.14, 0.4), (x + 0.14, 0.4)], "#e6faff").scale(width, height, 1)
        for x, w in ((-0.34, 0.1), (-0.19, 0.03))
    ]
    return join(
        plate(width + 0.08, height + 0.08, INK, 0.1),
        plate(width, height, GLASS).at(0, 0, -0.012),
        join(glints).at(0, 0, -0.024),
    )


def nose(y=0.52):
    """Lamps, grille and bumper, on a front at z = 0."""
    grille = plate(0.46, 0.24, INK, 0.06) + panel(0.38, 0.03, STEEL).row(2, y=0.08).at(0, -0.015, -0.012)
    return join(headlamps(y), grille.at(0, y, -LAYER), block(WIDTH + 0.04, 0.17, 0.2, "#e4e9f2", 0.05).at(0, 0.15, 0))


def roof_walk(length, colour, hatches, y=ROOF):
    """The pattern on a roof, which is the whole picture for a runner who is on it."""
    count = max(round(length / 0.7), 1)
    ribs = grid(
        (-0.42, 0.42),
        [length * (i / count - 0.5) for i in range(count + 1)],
        lambda _, j: shade(colour, 1 - 0.07 * (j % 2)),
    )
    hatch = lying(plate(0.5, 0.6, shade(hatches, 0.75)), 0.012) + lying(plate(0.38, 0.46, hatches), 0.024)
    return (ribs + hatch.row(max(round(length / 2.6), 1), z=2.6)).at(0, y + 0.012, 0)


def bus(colour, stripe, roof=CREAM, route=None, length=COACH_LENGTH, axles=(-0.32, 0.32)):
    half = length / 2
    body = hull(
        [
            (-half, 0.18),
            (half, 0.18),
            (half, ROOF - 0.12),
            (half - 0.15, ROOF),
            (-half + 0.2, ROOF),
            (-half, ROOF - 0.14),
        ],
        colour,
    )
    count = round((length - 0.7) / 0.85)
    flank = join(
        plate(0.7, 0.5, GLASS).row(count, x=0.85).at(0, 1.12, 0), panel(length - 0.25, 0.16, stripe).at(0, 0.58, 0)
    )
    front = [windscreen(1.02, 0.5).at(0, 1, -LAYER), nose(0.5)]
    if route:
        front += [
            plate(0.8, 0.17, INK, 0.04).at(0, 1.385, -LAYER),
            lettering(route, 0.11, YELLOW, 0.7).at(0, 1.385, -2 * LAYER).glow(),
        ]
    return join(
        body,
        on_sides(flank, SIDE),
        join(front).at(0, 0, -half),
        wheels(z * length for z in axles),
        roof_walk(length - 0.6, roof, stripe),
    )


def railcar(colour, stripe, route=None, length=COACH_LENGTH, shell="#dfe6f2"):
    half = length / 2
    section = [(SIDE - 0.06, 0.2), (SIDE, 0.5), (SIDE, ROOF - 0.22), (SIDE - 0.2, ROOF)]
    body = extrude(section + [(-x, y) for x, y in reversed(section)], length, shell, 0.06).paint(
        colour, lambda _, n: n.z < -0.5
    )
    doors = (panel(0.8, 0.86, colour) + plate(0.26, 0.4, GLASS, 0.05).row(2, x=0.38).at(0, 0.58, -0.012)).at(
        0, 0.5, -0.012
    )
    count = max(round(length / 2.4), 1)
    flank = join(
        panel(length - 0.2, 0.16, colour).at(0, 0.58, 0),
        doors.row(count, x=2.2),
        plate(0.42, 0.42, GLASS).row(2, x=1.5).row(count, x=2.2).at(0, 1.08, 0),
    )
    front = [
        windscreen(0.32, 0.44).row(2, x=0.78).at(0, 1.05, -LAYER),
        panel(0.34, 0.98, shell).at(0, 0.3, -LAYER),
        plate(0.22, 0.4, GLASS, 0.05).at(0, 1.03, -2 * LAYER),
        panel(1.16, 0.08, stripe).at(0, 0.68, -0.012),
        headlamps(0.48, 0.4, 0.085),
        block(1, 0.18, 0.24, INK, 0.05).at(0, 0.06, 0),
    ]
    if route:
        front += [
            plate(0.76, 0.17, INK, 0.04).at(0, 1.42, -LAYER),
            lettering(route, 0.11, YELLOW, 0.66).at(0, 1.42, -2 * LAYER).glow(),
        ]
    bogies = box(1.1, 0.24, 0.9, INK).row(2, z=length * 0.6)
    return join(
        body,
        on_sides(flank, SIDE),
        join(front).at(0, 0, -half),
        bogies,
        roof_walk(length - 0.5, shade(shell, 0.92), colour),
    )


def truck(cab, cargo, stripe, words=None, length=4.5):
    half = length / 2
    front = hull([(0, 0.18), (1.2, 0.18), (1.2, 1.42), (0.42, 1.42), (0.3, 0.8), (0, 0.72)], cab)
    screen = windscreen(0.98, 0.44).turn(x=11).at(0, 1.1, 0.36 - LAYER)
    door = on_sides(plate(0.5, 0.4, GLASS).at(0.8, 1.08, 0), SIDE)
    load, middle = length - 1.25, 0.625
    flank = panel(load - 0.2, 0.22, stripe).at(0, 0.6, 0)
    label = lettering(words, 0.13, stripe, 1).at(0, 1.48, -load / 2 - LAYER) if words else None
    body = join(
        block(WIDTH, ROOF - 0.32, load, cargo, 0.06).at(0, 0.32, 0),
        on_sides(flank, SIDE),
        label,
        roof_walk(load - 0.3, shade(cargo, 1.15), stripe),
    )
    return join(
        join(front, screen, door, nose(0.52)).at(0, 0, -half), body.at(0, 0, middle), wheels((0.7 - half, half - 0.7))
    )


def tanker(cab, tank, stripe):
    half = 2.25
    front = join(
        hull([(0, 0.18), (1.2, 0.18), (1.2, ROOF), (0.14, ROOF), (0, ROOF - 0.14)], cab),
        nose(0.5),
        windscreen(1.02, 0.52).at(0, 1.1, -LAYER),
        on_sides(plate(0.6, 0.46, GLASS).at(0.55, 1.1, 0), SIDE),
    )
    cuts = (-0.95, -0.85, -0.2, 0.1, 1.2, 1.5, 2.15, half)
    drum = tube(
        [(0, 0.96, z) for z in cuts], [0.45] + [0.64] * 6 + [0.45], [tank, tank, stripe, tank, stripe, tank, tank], 10
    )
    return join(front.at(0, 0, -half), drum, box(0.5, 0.05, 2.9, STEEL).at(0, ROOF - 0.05, 0.6), wheels((-1.6, 1, 1.6)))


def car(colour, roof=None, taxi=False):
    body = hull(
        [(-1.15, 0.12), (1.15, 0.12), (1.15, 0.42), (0.9, 0.48), (-0.85, 0.48), (-1.15, 0.4)], colour, 1.2, 0.08
    )
    cabin = block(1.02, 0.27, 1.25, GLASS[0], 0.06).taper(0.86, 0.62).gradient(*GLASS).at(0, 0.47, 0.15)
    lid = block(0.92, 0.06, 0.82, roof or colour, 0.04).at(0, 0.71, 0.15)
    chequer = grid(
        [-0.2 + 0.1 * i for i in range(5)], [-0.82 + 0.12 * i for i in range(4)], lambda i, j: (INK, WHITE)[(i + j) % 2]
    ).at(0, 0.492, 0)
    trim = (
        chequer + block(0.4, 0.1, 0.14, WHITE, 0.03).at(0, 0.76, 0.1)
        if taxi
        else lying(panel(0.09, 0.36, WHITE).row(2, x=0.18), 0.492).at(0, 0, -0.84)
    )
    front = join(
        headlamps(0.3, 0.38, 0.075),
        plate(0.36, 0.11, INK, 0.04).at(0, 0.3, -LAYER),
        block(1.2, 0.1, 0.14, "#e4e9f2", 0.03).at(0, 0.1, 0),
    )
    return join(body, cabin, lid, trim, front.at(0, 0, -1.15), wheels((-0.7, 0.7), 0.19, 0.61))


def container(colour, words, length=4):
    dark = shade(colour, 0.72)
    doors = join(
        panel(0.52, 1.3, (dark, shade(colour, 0.9))).row(2, x=0.58).at(0, 0.14, -0.012),
        panel(0.04, 1.36, STEEL).row(4, x=0.26).at(0, 0.11, -LAYER),
        plate(0.9, 0.32, WHITE).at(0, 1, -2 * LAYER),
        lettering(words, 0.18, dark, 0.78).at(0, 1, -3 * LAYER),
    )
    ribs = panel(0.14, 1.3, dark).row(round(length / 0.36) - 1, x=0.36).at(0, 0.14, 0)
    return join(
        block(WIDTH, ROOF, length, colour, 0.05),
        doors.at(0, 0, -length / 2),
        on_sides(ribs, SIDE),
        roof_walk(length - 0.3, shade(colour, 1.12), colour),
    )


def locomotive(boiler, cab, trim):
    """A steam engine, with a running board level with its cab's roof."""
    half = COACH_LENGTH / 2
    drum = tube(
        [(0, 0.92, z) for z in (-2.5, -2.3, -1.3, -1.15, -0.2, -0.05, 0.9)],
        0.56,
        [trim, boiler, trim, boiler, trim, boiler],
        10,
    )
    door = join(
        disc(0.45, INK, 10), disc(0.23, trim, 8).at(0, 0, -LAYER), disc(0.17, "#fff7c0", 8).at(0, 0, -2 * LAYER).glow()
    )
    catcher = lathe([(0.72, 0.05), (0.42, 0.48)], RED, 12, 0).without(lambda c, _: c.z > 0.2).scale(0.92, 1, 0.9)
    catcher = catcher.paint(shade(RED, 0.65), lambda c, n: n.y < 0.9 and round(c.x * 4.2) % 2)
    funnel = lathe([(0.14, 0), (0.25, 0.16), (0.2, 0.2)], INK, 8).at(0, ROOF - 0.2, -2.05)
    house = join(
        block(WIDTH, ROOF - 0.35, 2.1, cab).at(0, 0.35, 0),
        roof_walk(1.8, shade(cab, 1.2), trim),
        on_sides(plate(0.7, 0.5, GLASS).row(2, x=0.9).at(0, 1.15, 0), SIDE),
        disc(0.13, GLASS[1], 6).at(0.45, 1.38, -1.05 - LAYER).mirrored(),
    )
    return join(
        drum,
        door.at(0, 0.92, -2.5 - LAYER),
        catcher.at(0, 0, -2.38),
        funnel,
        house.at(0, 0, half - 1.05),
        box(0.6, 0.14, 2.7, shade(boiler, 0.8)).at(0, ROOF - 0.15, -0.4),
        box(WIDTH, 0.12, 5.2, INK).at(0, 0.36, 0.3),
        wheels((-1.7, -0.8, 0.2, 2), 0.36, SIDE + 0.04, tyre=INK, hub=RED),
    )


def trolley(body, load, wheel_colour=INK):
    """A hand cart; `load` sits in it."""
    tub = block(1.05, 0.36, 1.15, body, 0.06).taper(1.12).at(0, 0.16, 0)
    return join(
        tub,
        load.at(0, 0.46, 0),
        panel(0.9, 0.08, WHITE).at(0, 0.32, -0.64),
        wheels((-0.35, 0.35), 0.16, 0.62, tyre=wheel_colour),
    )
