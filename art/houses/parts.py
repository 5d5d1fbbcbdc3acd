"""Pieces that several houses use. All stand on y = 0 and face -z, unless they say otherwise."""

import math

from cast import palette as c
from cast.forms import DISPLAY_FONT, ball, bead, cos, pillow, sin, strand, sunlit
from kit import (
    arc,
    blob,
    box,
    cone,
    cylinder,
    extrude,
    join,
    lathe,
    polygon,
    rounded_rectangle,
    shade,
    text,
    torus,
    tube,
)

LAWN_DEPTH = 0.2
WARM_LIGHT = "#ffe98a"


def lawn(top, edge):
    outline = rounded_rectangle(12, 12.4, 2.6, 4)
    return (
        extrude(outline, LAWN_DEPTH * 2, edge, 0.12)
        .turn(x=90)
        .at(0, -LAWN_DEPTH, -0.9)
        .paint(top, lambda _, n: n.y > 0.9)
    )


def island(top, edge):
    """A floating scrap of lawn, for a house's picture."""
    return (
        lathe(
            [(0, -1.5), (2.6, -1.2), (4.3, -0.45), (4.6, -0.35), (4.6, -0.1), (4.45, 0), (0, 0)],
            [c.DARK_WOOD, c.WOOD, edge, edge, top, top],
            20,
            30,
        )
        .scale(1, 1, 0.8)
        .at(z=-0.7)
    )


def stepping_stones(colour, x=0):
    return join(
        cylinder(0.5, 0.05, shade(colour, 1 + 0.1 * (i % 2)), 7)
        .scale(1.2, 1, 0.8)
        .at(x * (1 - i / 5) + 0.15 * (-1) ** i, 0, -2.2 - i)
        for i in range(5)
    )


def beam(start, end, radius, colour):
    return tube([start, end], radius, colour, 4)


def arch(width, height):
    return [(width / 2, 0)] + arc(width / 2, 0, 180, 6, (0, height - width / 2)) + [(-width / 2, 0)]


def door(colour, frame=c.WHITE, width=0.7, height=1.2):
    return join(
        extrude(arch(width + 0.2, height + 0.1), 0.14, frame),
        extrude(arch(width, height), 0.2, colour, 0.03),
        bead(0.05, c.GOLD).at(width * 0.3, height * 0.42, -0.13),
    )


def window(width=0.55, height=0.65, frame=c.WHITE, shutters=None, glass=("#5fb8f5", "#d9f6ff")):
    """About its middle."""
    parts = [
        box(width + 0.16, height + 0.16, 0.1, frame).at(0, -0.08),
        box(width, height, 0.12).gradient(*glass).glow(),
        box(0.05, height, 0.15, frame),
        box(width, 0.05, 0.15, frame).at(0, height / 2),
        box(width + 0.3, 0.08, 0.26, frame).at(0, -0.12),
    ]
    if shutters:
        parts.append(box(0.2, height + 0.08, 0.1, shutters).at(width / 2 + 0.19, -0.04).mirrored())
    return join(parts).at(0, -height / 2)


def porthole(radius, frame, glass=WARM_LIGHT):
    return (
        torus(radius, radius * 0.24, frame, 10, 4).turn(x=90) + ball(radius, radius, radius * 0.2, glass, 10, 4).glow()
    )


def plank_wall(width, height, depth, colour, rows):
    return join(
        box(width + 0.05 * (i % 2), height / rows, depth + 0.05 * (i % 2), shade(colour, 1 - 0.09 * (i % 2))).at(
            0, height * i / rows
        )
        for i in range(rows)
    )


def tiled_roof(width, depth, height, colour, gable, rows=4):
    """Its ridge runs along x."""
    slope, pitch = math.hypot(depth / 2, height), math.degrees(math.atan2(height, depth / 2))
    count = round(width / 0.5)
    tiles = [
        extrude(
            [(x * width / count / 2, y * 0.24) for x, y in arc(1, 180, 360, 3)]
            + [(width / count / 2, slope / rows), (-width / count / 2, slope / rows)],
            0.09,
            shade(colour, 0.94 + 0.07 * ((i + row) % 2) + 0.04 * row),
        )
        .turn(x=9)
        .at(width * ((i + 0.5) / count - 0.5), slope * row / rows, -0.14)
        for row in range(rows)
        for i in range(count)
    ]
    side = join(tiles).turn(x=90 - pitch).at(z=-depth / 2)
    back = box(width, slope, 0.14, colour).turn(x=90 - pitch).at(z=-depth / 2).turn(y=180)
    attic = extrude([(-depth / 2, 0), (depth / 2, 0), (0, height)], width - 0.4, gable).turn(y=90)
    return join(
        side,
        back,
        attic,
        cylinder(0.15, width + 0.1, shade(colour, 1.35), 6).at(0, -width / 2 - 0.05).turn(z=90).at(0, height + 0.02),
    )


def awning(width, colours, stripes=6):
    """Hangs forward from a wall at z = 0."""
    profile = [(0, 0.3), (0.55, 0), (0.55, -0.15), (0.5, -0.03), (0, 0.22)]
    return join(
        extrude(profile, width / stripes, colours[i % 2]).turn(y=90).at(width * ((i + 0.5) / stripes - 0.5))
        for i in range(stripes)
    )


def sign(words, width, colour, ink=c.WHITE, frame=c.WHITE, height=0.55):
    """About its middle."""
    return join(
        extrude(rounded_rectangle(width + 0.14, height + 0.14, 0.16), 0.1, frame),
        extrude(rounded_rectangle(width, height, 0.1), 0.14, colour),
        text(words, height * 0.62, ink, font=DISPLAY_FONT, max_width=width * 0.86).at(z=-0.1).glow(),
    )


def flag(colour, height=0.8):
    cloth = join(
        polygon(
            [
                (x, 0.2 - x * 0.3, z),
                (x + 0.2, 0.14 - x * 0.3, 0.08 - z),
                (x + 0.2, -0.14 + x * 0.3, 0.08 - z),
                (x, -0.2 + x * 0.3, z),
            ],
            colour,
        )
        for x, z in ((0, 0), (0.2, 0.08), (0.4, 0))
    ).two_sided()
    return join(cylinder(0.03, height, c.WHITE, 5), bead(0.06, c.GOLD).at(0, height), cloth.at(0, height - 0.26))


def _sagging(start, end, count, sag):
    return [
        [a + (b - a) * t - (k == 1) * sag * 4 * t * (1 - t) for k, (a, b) in enumerate(zip(start, end))]
        for t in (i / count for i in range(count + 1))
    ]


def bunting(start, end, colours=c.RAINBOW, count=8, sag=0.35):
    cord = _sagging(start, end, count, sag)
    pennants = [
        polygon([a, b, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 0.34, (a[2] + b[2]) / 2)], colours[i % len(colours)])
        .two_sided()
        .glow()
        for i, (a, b) in enumerate(zip(cord, cord[1:]))
    ]
    return join(tube(cord, 0.018, c.WHITE, 3), pennants)


def fairy_lights(start, end, count=8, sag=0.3):
    cord = _sagging(start, end, count, sag)
    return tube(cord, 0.018, c.NAVY, 3) + join(
        bead(0.085, shade(c.RAINBOW[i % 6], 1.2), 5).at(*p).at(y=-0.07).glow() for i, p in enumerate(cord)
    )


def picket_fence(count, colour=c.WHITE):
    picket = extrude([(-0.09, 0), (0.09, 0), (0.09, 0.48), (0, 0.6), (-0.09, 0.48)], 0.05, colour)
    return picket.row(count, x=0.3) + box(count * 0.3, 0.08, 0.04, shade(colour, 0.85)).at(0, 0.27, 0.04)


def railing(width, colour, height=0.45):
    count = round(width / 0.3)
    return box(0.07, height, 0.07, colour).row(count + 1, x=width / count) + box(width + 0.15, 0.09, 0.12, colour).at(
        0, height
    )


def bush(radius, colour=c.GREEN, seed=0):
    return sunlit(
        join(
            blob(radius * s, colour, seed + i).at(x * radius, radius * s * 0.6)
            for i, (x, s) in enumerate(((0, 1), (-0.9, 0.7), (0.9, 0.65)))
        )
    )


def flowers(count, spacing=0.28):
    petals = [c.PINK, c.YELLOW, c.WHITE, c.RED]
    return join(
        (blob(0.14, c.GREEN, i, 5, 3).at(0, 0.08) + bead(0.1, petals[i % 4], 5).at(0, 0.24 + 0.05 * (i % 2), -0.05)).at(
            spacing * (i - (count - 1) / 2)
        )
        for i in range(count)
    )


def rock(radius, colour, seed=0):
    return sunlit(blob(radius, colour, seed).scale(1, 0.8, 1).at(0, radius * 0.35))


def barrel(size=0.65):
    return lathe(
        [(0.33, 0), (0.4, 0.2), (0.42, 0.3), (0.42, 0.7), (0.4, 0.8), (0.33, 1)],
        [c.WOOD, c.IRON, c.WOOD, c.IRON, c.WOOD],
        8,
    ).scale(size)


def pine(height, snow=c.WHITE):
    tiers = [
        lathe([(0, 0.02), (0.36, 0), (0.24, 0.14), (0.26, 0.135), (0, 0.42)], ["#1f8f70", "#1f9f78", snow, snow], 7, 0)
        .scale(1 - 0.24 * i)
        .turn(y=25 * i)
        .at(0, 0.14 + 0.26 * i)
        for i in range(3)
    ]
    return join(tiers, cylinder(0.06, 0.2, c.DARK_WOOD, 5)).scale(height)


def cactus(height):
    arm = strand([(0, 0, 0, 0.09), (0.24, 0.02, 0, 0.09), (0.3, 0.26, 0, 0.09), (0.3, 0.34, 0, 0.03)], c.GREEN)
    trunk = lathe([(0.13, 0), (0.15, 0.85), (0.1, 0.97), (0, 1)], c.GREEN, 7)
    return sunlit(join(trunk, arm.at(0, 0.35), arm.turn(y=180).at(0, 0.5))).scale(height) + bead(
        0.08 * height, c.PINK, 5
    ).at(0, height)


def palm(height, lean=0.6):
    trunk = strand(
        [(lean * (i / 5) ** 2, height * i / 5, 0, 0.2 - 0.017 * i) for i in range(6)], [c.WOOD, c.PALE_WOOD], 6, 1
    )
    frond = (
        pillow([(0, 0), (0.45, 0.24), (0.95, 0.22), (1.5, 0), (0.95, -0.22), (0.45, -0.24)], 0.1, c.GREEN)
        .turn(x=90)
        .warp(lambda p: (p.x, p.y + 0.75 * p.x - 0.7 * p.x**2 - abs(p.z) * 0.5, p.z))
    )
    crown = sunlit(frond.around(7) + frond.scale(0.7).turn(z=35, y=25).around(4)) + bead(0.15, c.DARK_WOOD).at(
        0.2, -0.14
    ).around(3)
    return trunk + crown.at(lean, height)


def on_round_wall(mesh, radius, degrees, y=0):
    """Puts something on a round wall, `degrees` to the right of its front."""
    return mesh.turn(y=-degrees).at(radius * sin(degrees), y, -radius * cos(degrees))


def _girder(length):
    """A lattice that rises from the origin."""
    bays = round(length / 0.42)
    zigzag = tube([(0.2 * (-1) ** i, length * i / bays, -0.2) for i in range(bays + 1)], 0.07, c.ORANGE, 4)
    return zigzag + box(0.15, length, 0.15, c.YELLOW).row(2, x=0.42).row(2, z=0.42)


def crane_site():
    """Marks the place of a house that has not been begun: a crane holds its front door over the first bricks."""
    cab = box(0.8, 0.7, 0.75, c.RED, 0.08) + box(0.5, 0.34, 0.78).gradient(c.BLUE, "#d9f6ff").glow().at(0.08, 0.24)
    crane = join(
        box(1.1, 0.3, 1.1, c.IRON, 0.06),
        _girder(3.3).at(0, 0.3),
        cab.at(0, 3),
        _girder(3.4).scale(0.75, 1, 0.75).turn(z=-90).at(-0.8, 3.9),
        box(0.55, 0.6, 0.5, c.IRON, 0.06).at(-0.75, 3.5),
        tube([(-0.75, 4.05, 0), (0, 4.65, 0), (2.3, 4.05, 0)], 0.025, c.CHARCOAL, 4),
        flag(c.RED, 1.1).at(0, 4),
    )
    load = (
        cylinder(0.05, 0.7, c.WHITE, 4).at(0, 1.3)
        + bead(0.17, c.RED).at(0, 1.4)
        + box(0.5, 0.25, 0.5, c.RED).at(0, 1.85)
        + door(c.TEAL).turn(z=5)
    )
    bricks = [
        box(0.5, 0.26, 0.3, shade("#f0704a", 0.92 + 0.09 * ((i + row) % 3)), 0.03).at(
            0.52 * (i + row / 2) - 0.9, 0.27 * row
        )
        for row in range(4)
        for i in range(5 - row)
    ]
    return join(crane.at(-1.3, 0, 1.4), load.at(0.9, 1.8, 1.4), bricks, _roadworks().at(-1, 0, -0.8))


def _roadworks():
    barrier = join(box(0.25, 0.24, 0.06, (c.RED, c.WHITE)[i % 2]).at(0.25 * i - 0.625, 0.42) for i in range(6)) + box(
        0.09, 0.7, 0.09, c.WHITE
    ).row(2, x=1.2).at(z=0.07)
    traffic_cone = lathe([(0.2, 0), (0.14, 0.2), (0.1, 0.34), (0.03, 0.55)], [c.ORANGE, c.WHITE, c.ORANGE], 7) + box(
        0.48, 0.05, 0.48, c.ORANGE
    )
    return join(barrier.at(z=-0.6), traffic_cone.at(0.95, 0, -0.9), cone(0.55, 0.6, "#f2cf7a", 7).at(-0.75, 0, 0.3))


def building_site():
    """Marks the place of an upgrade that has not been begun."""
    board = join(
        extrude(rounded_rectangle(0.85, 0.85, 0.12), 0.08, c.INK),
        extrude(rounded_rectangle(0.74, 0.74, 0.08), 0.12, c.YELLOW),
    ).turn(z=45)
    mallet = (
        (box(0.08, 0.5, 0.04, c.INK).at(0, -0.28) + box(0.36, 0.18, 0.04, c.INK).at(0, 0.08)).turn(z=35).at(z=-0.07)
    )
    timber = [
        box(1.4, 0.14, 0.5, shade(c.PALE_WOOD, 1 - 0.1 * (i % 2))).turn(y=9 * i).at(0.3, 0.14 * i, 0.5)
        for i in range(6)
    ]
    return join(
        (board + mallet).at(-0.3, 1.6, 0.2), cylinder(0.05, 1.3, c.IRON, 5).at(-0.3, 0, 0.28), timber, _roadworks()
    )
