"""Buildings. They stand at an angle to the track, so the runner sees both the front (-z) and the +x flank."""

import random

from kit import box, cone, extrude, join, lathe, polygon, shade

from .common import (CREAM, DARK_WOOD, GLASS, INK, LAYER, STEEL, WHITE, awning, beam, block, gable_roof, panel, plate,
                     post, sign, window)

STOREY = 1.6
SHOP_HEIGHT = 2.3


def on_flank(mesh, width):
    """Moves details from a front at z = 0 to the +x wall of a building of this width."""
    return mesh.turn(y=-90).at(width / 2, 0, 0)


def walls(width, height, depth, colour):
    """Cut into storeys, so that the shade under the eaves stays there."""
    return box(width, height, depth, colour).sliced(STOREY, 1).gradient(shade(colour, 0.94), shade(colour, 1.08))


def door(colour, width=0.75, height=1.45, frame=WHITE):
    return join(
        panel(width + 0.18, height + 0.09, frame).at(0, 0, -LAYER),
        panel(width, height, colour).at(0, 0, -2 * LAYER),
        plate(width * 0.55, height * 0.3, GLASS).at(0, height * 0.72, -3 * LAYER),
    )


def masonry(width, height, colour, seed, count=7):
    """A few odd bricks, which is enough to read as a whole wall of them."""
    rng = random.Random(seed)
    return join(
        panel(0.42, 0.16, shade(colour, (0.86, 1.14)[i % 2])).at(
            rng.uniform(-0.4, 0.4) * width, (i + 0.5) / count * (height - 0.3), -LAYER / 2
        )
        for i in range(count)
    )


def water_tower(colour="#b9793f", roof="#7a4a6a", legs=INK, height=0.9):
    tank = lathe(
        [(0.7, 0), (0.72, 0.25), (0.72, 0.33), (0.72, 0.9), (0.72, 0.98), (0.7, 1.25)],
        [colour, INK, colour, INK, colour],
        8,
        caps=False,
    )
    return join(
        beam((0.6, 0, 0.6), (0.42, height, 0.42), 0.1, legs).around(4),
        (tank + cone(0.88, 0.6, roof, 8).at(0, 1.25, 0)).at(0, height, 0),
    )


def shop(wall, accent, words, storeys=2, tank=False, trim=CREAM):
    """Flats over a shop."""
    width, depth, height = 3.9, 3.6, SHOP_HEIGHT + STOREY * storeys

    def upstairs(count, pitch):
        sill = box(0.95, 0.09, 0.2, trim).without(lambda _, n: n.z > -0.5 and n.y < 0.5)
        return (
            (window(0.8, 1.05, trim, bars=False) + sill)
            .row(count, x=pitch)
            .row(storeys, y=STOREY)
            .at(0, SHOP_HEIGHT + 0.4 + STOREY * (storeys - 1) / 2, 0)
        )

    front = join(
        panel(width, SHOP_HEIGHT, shade(accent, 0.7)).at(0, 0, -LAYER / 2),
        door(accent).at(-1.25, 0, -LAYER / 2),
        window(2.2, 1.2, WHITE, bars=False).at(0.6, 0.4, 0),
        awning(width - 0.2, 0.75, (accent, WHITE), 7).at(0, 2.05, 0),
        sign(words, 2.9, 0.72, accent).at(0, 2.42, -0.16),
        upstairs(3, 1.2),
    )
    flank = join(
        masonry(depth, height, wall, len(words)), upstairs(2, 1.5), window(1.9, 1.2, trim, bars=False).at(0, 0.5, 0)
    )
    cornice = box(width + 0.1, 0.4, depth + 0.1, trim).taper(1.1).at(0, height, 0) + box(
        width - 0.1, 0.02, depth - 0.1, "#8f8aa8"
    ).at(0, height + 0.41, 0)
    roof = water_tower().at(0.5, 0, -0.4) if tank else block(1.1, 0.6, 0.9, STEEL).at(0.4, 0, 0)
    return join(
        walls(width, height, depth, wall),
        front.at(0, 0, -depth / 2),
        on_flank(flank, width),
        cornice,
        roof.at(0, height + 0.4, 0),
    )


def high_rise(colour, height, glass=GLASS, width=5, lit=False):
    """For the back rows."""
    floors = int(height / 1.5) - 1
    ribbon = panel(width - 0.9, 0.75, glass).row(floors, y=1.5).at(0, height / 2 - 0.2, -LAYER)
    ribbon = join(
        ribbon.glow() if lit else ribbon, panel(0.16, height, colour).row(2, x=width / 3.4).at(0, 0, -2 * LAYER)
    )
    return join(
        box(width, height, width, colour),
        ribbon.at(0, 0, -width / 2),
        on_flank(ribbon, width),
        box(width + 0.3, 0.35, width + 0.3, shade(colour, 1.3)).at(0, height, 0),
        box(width * 0.5, 1.2, width * 0.5, colour).taper(0.8).at(0, height + 0.35, 0),
    )


def gabled(width, height, depth, rise, wall, roof, siding=0.4, overhang=0.35, thickness=0.2):
    """Boarded walls under a roof whose gable is at the front."""
    w = width / 2
    gable = extrude([(-w, height), (w, height), (0, height + rise)], depth, shade(wall, 1.1))
    boards = (
        box(width, height, depth, wall).sliced(siding, 1).paint(shade(wall, 0.93), lambda c, _: int(c.y / siding) % 2)
    )
    drop = rise / w * overhang
    return join(
        boards,
        gable,
        gable_roof(width + 2 * overhang, rise + drop, depth + 2 * overhang, roof, thickness).at(0, height - drop, 0),
    )


def chimney(colour, height=1.3):
    return box(0.5, height, 0.5, colour) + box(0.64, 0.16, 0.64, shade(colour, 1.25)).at(0, height, 0)


def porch(width, roof, posts=WHITE, reach=0.9, height=1.85, floor=CREAM):
    """Against a wall at z = 0."""
    return join(
        box(width, 0.2, reach, floor).at(0, 0, -reach / 2),
        post(0.07, height, posts, 4).row(3, x=width / 2 - 0.1).at(0, 0, 0.1 - reach),
        box(width + 0.25, 0.11, reach + 0.3, roof).turn(x=-16).at(0, height + 0.08, -reach / 2),
    )


def cottage(wall, roof, door_colour, storeys=1):
    width, depth, height = 3.6, 3.4, 0.8 + STOREY * storeys

    def shuttered(x, y):
        return (window(0.75, 0.9) + panel(0.22, 0.9, door_colour).row(2, x=1).at(0, 0, -LAYER)).at(x, y, 0)

    levels = [0.75 + STOREY * 1.1 * i for i in range(storeys)]
    front = join(
        door(door_colour).at(-0.85, 0.2, 0),
        shuttered(0.8, levels[0]),
        porch(width - 0.2, roof),
        (shuttered(x, y) for y in levels[1:] for x in (-0.85, 0.85)),
        window(0.55, 0.55).at(0, height + 0.2, 0),
        panel(0.14, height, WHITE).row(2, x=width - 0.14).at(0, 0, -LAYER),
    )
    flank = join(shuttered(x, y) for y in levels for x in (-0.8, 0.8))
    fascia = beam((0, height + 1.55, 0), (width / 2 + 0.36, height - 0.25, 0), 0.17, WHITE).mirrored()
    return join(
        gabled(width, height, depth, 1.5, wall, roof),
        front.at(0, 0, -depth / 2),
        on_flank(flank, width),
        fascia.at(0, 0, -depth / 2 - 0.35),
        chimney("#d9705a").at(0.9, height + 0.6, 0.3),
    )


def barn(wall="#dc4a3c", roof="#6f6a8e"):
    outline = [(-2.2, 0), (2.2, 0), (2.2, 2.5), (1.45, 3.9), (0, 4.6), (-1.45, 3.9), (-2.2, 2.5)]
    eaves = [(2.45, 2.3), (1.55, 4.02), (0, 4.75), (-1.55, 4.02), (-2.45, 2.3)]
    cover = extrude(eaves + [(x * 1.06, y + 0.16) for x, y in reversed(eaves)], 4.9, roof).paint(
        WHITE, lambda _, n: n.z < -0.9
    )
    brace = polygon([(-1, 0), (-0.82, 0), (1, 2), (0.82, 2)], WHITE).at(0, 0, -3 * LAYER)
    doors = join(
        panel(2.3, 2.15, WHITE).at(0, 0, -LAYER),
        panel(2, 2, shade(wall, 0.8)).at(0, 0, -2 * LAYER),
        brace.mirrored(),
        window(0.9, 0.9, glass=("#e8b840", "#5a3a2a")).at(0, 2.75, 0),
    )
    flank = panel(0.07, 2.4, shade(wall, 0.8)).row(7, x=0.6).at(0, 0, -LAYER / 2) + window(0.7, 0.7).row(2, x=2).at(
        0, 1.1, 0
    )
    return join(extrude(outline, 4.4, wall), cover, doors.at(0, 0, -2.2), on_flank(flank, 4.4))


def wind_pump_tower(colour=DARK_WOOD, height=5):
    braces = [
        beam(
            (0.8 - 0.13 * y, y, -0.8 + 0.13 * y), (-0.62 + 0.13 * y, y + 1.4, -0.62 + 0.13 * y), 0.07, colour
        ).mirrored()
        for y in (0.2, 1.6, 3)
    ]
    return join(
        beam((0.8, 0, 0.8), (0.12, height, 0.12), 0.14, colour).around(4),
        braces,
        box(0.9, 0.1, 0.9, colour).at(0, height - 0.6, 0),
    )


def wind_pump_wheel(colours, radius=1.35):
    blades = [
        polygon([(-0.05, 0.2), (0.05, 0.2), (0.26, 1), (-0.26, 1)], colours[i % 2]).scale(radius).turn(z=36 * i)
        for i in range(10)
    ]
    return join(blades, cone(0.25, 0.3, INK, 6).turn(x=-90)).at(0, 0, -0.45)


def lighthouse(colour, height=6):
    tower = lathe([(1.25 - 0.1 * i, height * i / 5) for i in range(6)], [WHITE, colour] * 3, 10, caps=False)
    lamp = join(
        lathe([(0.8, 0), (1.15, 0.2), (1.15, 0.35)], INK, 10),
        post(0.6, 1.2, "#fff0a0", 8).glow(),
        cone(0.95, 0.8, colour, 10).at(0, 1.2, 0),
    )
    return join(
        tower, lamp.at(0, height, 0), plate(0.35, 0.55, INK).at(0, height * 0.5, -1.02), door(colour).at(0, 0, -1.22)
    )
