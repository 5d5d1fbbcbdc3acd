"""The track's surfaces and their verges, each one module long and centred on the origin.

The ground is most of every picture, so it gets real detail. Its layers lie just under y = 0, where the runner's feet
and the shadows are.
"""

import math
import random

from kit import arc, blob, box, disc, extrude, grid, join, lathe, mix, polygon, rounded_rectangle, shade, star

from ..layout import MODULE
from ..obstacle_shapes import LANE
from ..pieces import SLICE, Piece
from .common import WHITE, chevron, lying

BED, SURFACE, PATCH, PAINT = -0.07, -0.045, -0.028, -0.012
EDGE = 2.3  # of the track
DEEPEST = 10  # no verge lies further below the track
HORIZON = 70  # how far the land reaches to each side
END = MODULE / 2
LANES = (-LANE, 0, LANE)


def _cuts(per_slice):
    return [SLICE / per_slice * i - END for i in range(round(MODULE / SLICE) * per_slice + 1)]


CUTS = _cuts(1)


def modules(surface, verge, count=2):
    """Pieces of ground: `surface` and `verge` are functions of a seed."""

    def ground(seed):
        return surface(seed) + verge(seed)

    return [Piece(ground, seed, baked=True) for seed in range(count)]


def mottled(mesh, amount):
    """Varies the colour from point to point, in a way that matches at the ends of a module."""

    def noise(p):
        return math.sin(round(p.x, 2) * 91.7 + round(p.z + END, 2) % MODULE * 47.3) * 437.5 % 1 * 2 - 1

    return mesh.recolour(lambda p, colour: [c * (1 + amount * noise(p)) for c in colour])


def strip(left, right, y, colour):
    return grid((left, right), CUTS, colour).at(0, y, 0)


def bed(colour):
    """What shows in the joints. It reaches under the next module, so that no crack can open between tiles."""
    overlap = grid((-EDGE, EDGE), (END - 0.2, END + 0.2), colour).at(0, -0.1)
    return join(strip(-EDGE - 0.1, EDGE + 0.1, BED, colour), overlap, step(-EDGE - 0.3, EDGE + 0.3, BED, colour))


def mark(width, length, x, z, colour, y=PAINT):
    return grid((x - width / 2, x + width / 2), (z - length / 2, z + length / 2), colour).at(0, y, 0)


def spot(radius, x, z, colour, y=PATCH, sides=7, stretch=1.5, seed=0):
    shape = disc(radius, colour, sides).turn(z=seed * 37).roughen(radius * 0.18, seed)
    return shape.warp(lambda p: (p.x + x, y, p.y * stretch + z))


def slab(width, length, colour, corner=0):
    """A paving stone, lighter at its far edge as if it were slightly domed."""
    outline = (
        rounded_rectangle(width, length, corner, 1)
        if corner
        else [(-width / 2, -length / 2), (width / 2, -length / 2), (width / 2, length / 2), (-width / 2, length / 2)]
    )
    return lying(polygon(outline).gradient(shade(colour, 0.95), shade(colour, 1.1)))


def scatter(rng, count, make, reach=EDGE - 0.3):
    """make(x, z, i) at places spread evenly along the module."""
    return join(
        make(rng.uniform(-reach, reach), (i + rng.uniform(0.3, 0.7)) / count * (MODULE - 1) - END + 0.5, i)
        for i in range(count)
    )


def litter(colours, seed, count=22, size=0.045):
    """Confetti, petals or fallen leaves."""
    shape = polygon([(0, 1.5), (-1, 0), (0, -1.2), (1, 0)]).scale(size)
    return scatter(
        random.Random(seed),
        count,
        lambda x, z, i: lying(shape.paint(colours[i % len(colours)]).turn(z=i * 67), PAINT + 0.006)
        .scale(1, 1, 1.5)
        .at(x, 0, z),
        1.9,
    )


def medallion(rim, field, emblem, points=5):
    """An inlay in the middle lane, drawn long so that it looks round from the camera."""
    shapes = (disc(0.68, rim, 14), disc(0.58, field, 14), polygon(star(0.52, 0.24, points), emblem))
    return join(lying(shape, PATCH - 0.006 + 0.007 * i) for i, shape in enumerate(shapes)).scale(1, 1, 1.7)


def lane_lines(colour, width=0.09, y=PAINT):
    return strip(LANE / 2 - width / 2, LANE / 2 + width / 2, y, colour).mirrored()


def paving(lane_colours, joint, seed, columns=2, rows=12, corner=0.1, gap=0.05, line=None, rough=0, vary=0.04):
    """Stones in three lanes. `lane_colours` has a list for each lane, used like a chequerboard."""
    rng, parts = random.Random(seed), [bed(joint)]
    inset = 0.13 if line else 0.05
    width, length = (LANE - inset) / columns, MODULE / rows
    for x, colours in zip(LANES, lane_colours):
        for row in range(rows):
            for column in range(columns):
                colour = shade(colours[(row + column) % len(colours)], 1 + rng.uniform(-vary, vary))
                stone = slab(width - gap, length - gap, colour, corner).roughen(rough, rng.random())
                parts.append(
                    stone.scale(1, 1e-4, 1).at(
                        x + (column - (columns - 1) / 2) * width, SURFACE, (row + 0.5) * length - END
                    )
                )
    return join(parts, lane_lines(line, inset - 0.03, SURFACE) if line else None)


def bricks(colours, joint, line, seed, rows=22):
    """Courses of small bricks, each shifted by half a brick."""
    rng, parts, length = random.Random(seed), [bed(joint), lane_lines(line, 0.1, SURFACE)], MODULE / rows
    for x in LANES:
        for row in range(rows):
            cuts = [(c - 0.5) * (LANE - 0.1) for c in ((0, 1 / 3, 2 / 3, 1), (0, 1 / 6, 1 / 2, 5 / 6, 1))[row % 2]]
            parts += [
                slab(b - a - 0.035, length - 0.045, rng.choice(colours)).at(
                    x + (a + b) / 2, SURFACE, (row + 0.5) * length - END
                )
                for a, b in zip(cuts, cuts[1:])
            ]
    return join(parts)


def planks(lane_colours, joint, seed, rows=18, paints=()):
    """Boards across each lane, nailed at both ends. A few still show some of the `paints`."""
    rng, parts, length = random.Random(seed), [bed(joint)], MODULE / rows
    for x, colour in zip(LANES, lane_colours):
        for row in range(rows):
            z, tone = (row + 0.5) * length - END, shade(colour, rng.uniform(0.92, 1.1))
            if paints and rng.random() < 0.14:
                tone = mix(tone, rng.choice(paints), 0.55)
            parts.append(
                slab(LANE - rng.uniform(0.04, 0.09), length - 0.05, tone).turn(y=rng.uniform(-1, 1)).at(x, SURFACE, z)
            )
            parts += [mark(0.04, 0.06, x + side * 0.62, z, shade(tone, 0.6), PATCH) for side in (-1, 1)]
            grain = polygon([(-0.3, 0), (0.3, 0.01), (0, 0.035)], shade(tone, 0.86))
            parts.append(lying(grain, PATCH).at(x + rng.uniform(-0.25, 0.25), 0, z + rng.uniform(-0.15, 0.15)))
    return join(parts)


def _worn(middle, between, cuts=2):
    """A surface that is one colour along the middle of each lane and another between the lanes."""
    xs = [-EDGE, *(LANE * i / 4 for i in range(-5, 6)), EDGE]
    sheet = grid(xs, _cuts(cuts)).at(0, SURFACE, 0)
    return sheet.recolour(lambda p, _: mix(between, middle, 0.7 + 0.7 * math.cos(p.x / LANE * math.tau)))


def asphalt(colour, seed, dashes=WHITE, edges="#ffd23a", crossing=False):
    rng = random.Random(seed)
    parts = [
        bed(colour),
        mottled(_worn(shade(colour, 1.07), shade(colour, 0.95)), 0.035),
        strip(2.08, 2.17, PAINT, edges).mirrored(),
        scatter(
            rng,
            44,
            lambda x, z, i: spot(rng.uniform(0.025, 0.06), x, z, shade(colour, (0.84, 1.2)[i % 2]), sides=4, seed=i),
        ),
    ]
    for z in (-3.75, -1.25, 1.25, 3.75)[: 2 if crossing else 4]:
        parts.append(mark(0.1, 1.3, LANE / 2, z, dashes).mirrored())
    if crossing:
        parts.append(mark(0.32, 2.3, 0, 2.5, dashes).row(7, x=0.57))
    elif seed % 3 == 0:
        rings = [(0.42, 0.72), (0.35, 1.22), (0.3, 0.8)]
        parts += [
            lying(disc(r, shade(colour, tone), 10), PATCH + 0.004 + 0.005 * i).at(LANE, 0, -1.2)
            for i, (r, tone) in enumerate(rings)
        ]
        parts.append(mark(0.36, 0.05, LANE, -1.2, shade(colour, 1.22), PAINT + 0.004).row(3, z=0.14))
    elif seed % 3 == 1:
        arrow = polygon([(0, 1.1), (-0.3, 0.2), (-0.09, 0.2), (-0.09, -0.9), (0.09, -0.9), (0.09, 0.2), (0.3, 0.2)])
        parts.append(lying(arrow.paint(mix(colour, dashes, 0.7)), PAINT).at(0, 0, 1.25).row(2, x=2 * LANE))
    return join(parts)


def _ribbon(x, half_width, colour, y, phase=0, sway=0.03):
    """A band along the track with wandering edges, which meet those of the next module."""

    def wandering(p):
        turn = (p.z + END) / MODULE * math.tau
        swell = 1 + 0.3 * math.sin(5 * turn + phase + p.x) + 0.2 * math.sin(3 * turn + 2 * phase)
        return x + p.x * half_width * swell + sway * math.sin(2 * turn + phase), y, p.z

    return grid((-1, 1), _cuts(4), colour).warp(wandering)


def ripple(width, colour):
    """A crescent that wind has left in sand or snow."""
    return lying(polygon([(-0.5, 0), (-0.2, 0.1), (0.2, 0.1), (0.5, 0), (0.2, 0.22), (-0.2, 0.22)], colour)).scale(
        width, 1, width
    )


def crack(colour):
    fork = [
        [(0, 0), (0.1, 0.22), (0.02, 0.6), (0.05, 0.24)],
        [(0, 0), (-0.16, -0.08), (-0.34, -0.36), (-0.14, -0.14)],
        [(0, 0), (0.14, -0.14), (0.36, -0.2), (0.17, -0.08)],
    ]
    return lying(join(polygon(branch, colour) for branch in fork))


def trail(middle, between, pebble, seed, tufts=None, prints=None, marks=None, ruts=None, edge=None):
    """Three trodden paths of earth, sand or snow, strewn with copies of the flat mesh `marks`.

    `edge(x, side)` draws the line between two lanes, at x, in place of a faint band of the colour `between`.
    """
    rng = random.Random(seed)

    def stone(x, z, _):
        size, colour = rng.uniform(0.05, 0.11), shade(pebble, rng.uniform(0.95, 1.2))
        cap = lathe([(size, 0), (size * 0.75, size * 0.55), (0, size * 0.7)], colour, 5, 0, caps=False)
        return cap.without(lambda _, n: n.z > 0.6).at(math.copysign(LANE / 2, x) + x * 0.08, SURFACE + 0.02, z)

    def patch(x, z, i):
        return spot(
            rng.uniform(0.16, 0.34),
            LANES[i % 3] + x * 0.1,
            z,
            shade(middle, (0.95, 1.2)[i % 2]),
            PATCH - 0.008,
            8,
            seed=i,
        )

    parts = [
        bed(between),
        mottled(_worn(middle, mix(middle, between, 0.6), 1), 0.02),
        scatter(rng, 8, stone),
        scatter(rng, 9, patch),
        scatter(rng, 26, lambda x, z, i: spot(rng.uniform(0.02, 0.04), x, z, shade(between, 0.9), PAINT, 4, seed=i)),
    ]
    for side in (-1, 1):
        x = side * LANE / 2
        parts.append(edge(x, side) if edge else _ribbon(x, 0.09, tufts or between, PATCH + 0.006, side))
        if tufts:
            parts += [
                tuft(tufts, 0.16).at(side * LANE / 2, SURFACE, (i + rng.random()) * MODULE / 8 - END) for i in range(8)
            ]
    if ruts:
        parts += [strip(x - 0.035, x + 0.035, PATCH, ruts) for lane in LANES for x in (lane - 0.2, lane + 0.2)]
    if marks:
        parts.append(
            scatter(
                rng,
                12,
                lambda x, z, i: marks.turn(y=rng.uniform(-20, 20))
                .scale(rng.uniform(0.7, 1.2))
                .at(LANES[i % 3] + x * 0.14, PAINT - 0.004, z),
            )
        )
    if prints:
        parts += [
            prints.at(LANES[seed % 3] + (-0.14, 0.14)[i % 2], PAINT, (i + 0.5) * MODULE / 12 - END) for i in range(12)
        ]
    return join(parts)


def wheel_rut(rim, floor, shade_side, half_width=0.15):
    """An edge for `trail`: a deep wheel rut, as wagons driven down the middle of the lanes cut along their edges.

    One band shaded across it (loose earth on the lip that faces the sun, a dark floor, a duller far wall), so that it
    costs no more triangles than the plain band it replaces.
    """
    colours = {-1: rim, 0: floor, 1: shade_side}

    def edge(x, side):
        def wandering(p):
            turn = (p.z + END) / MODULE * math.tau
            swell = 1 + 0.15 * math.sin(3 * turn + side + p.x)
            return x + p.x * half_width * swell + 0.03 * math.sin(2 * turn + side), PATCH + 0.006, p.z

        band = grid((-1, 0, 1), _cuts(2)).recolour(lambda p, _: colours[round(p.x)])
        return band.warp(wandering)

    return edge


def groomer_seam(ridge, shadow):
    """An edge for `trail`: the straight ridge of snow left between two passes of a piste machine."""

    def edge(x, _):
        return join(strip(x - 0.11, x + 0.11, PATCH + 0.006, shadow), strip(x - 0.11, x - 0.035, PATCH + 0.01, ridge))

    return edge


def corduroy(colour, count=5, width=0.07):
    """The fine ribs that a piste machine combs into the snow, in each lane."""
    pitch = (LANE - 0.3) / count
    return join(
        strip(lane + offset - width / 2, lane + offset + width / 2, PATCH - 0.004, colour)
        for lane in LANES
        for offset in ((i - (count - 1) / 2) * pitch for i in range(count))
    )


def footprint(colour):
    return spot(0.055, 0, 0.05, colour, 0, 5, 1.7) + spot(0.04, 0, -0.13, colour, 0, 4, 1.4)


def hoofprint(colour):
    return lying(polygon(arc(0.09, -40, 220, 4) + arc(0.05, 220, -40, 4), colour)).scale(1, 1, 1.4)


def tuft(colour, height=0.25):
    blades = [
        polygon([(x - 0.2, 0), (x + 0.2, 0), (x * 2.4, tall)]) for x, tall in ((-0.25, 0.75), (0, 1), (0.25, 0.7))
    ]
    return join(blades).gradient(shade(colour, 0.85), shade(colour, 1.3)).scale(height)


def railway(ballast, sleeper, rail, seed):
    """A line of track in each lane, sunk level with the runner's feet."""
    rng = random.Random(seed)
    parts = [
        mottled(_worn(ballast, shade(ballast, 0.86), 1), 0.06).at(0, -0.08, 0),
        grid((-EDGE, EDGE), (END - 0.2, END + 0.2), ballast).at(0, -0.16),
        scatter(rng, 36, lambda x, z, i: spot(0.06, x, z, shade(ballast, (0.78, 1.22)[i % 2]), -0.11, 4, seed=i)),
    ]
    for x in LANES:
        for i in range(12):
            tie = box(1.16, 0.07, 0.34, shade(sleeper, rng.uniform(0.92, 1.1))).without(
                lambda _, n: n.y < 0.5 and n.z > -0.5
            )
            tie = tie.paint(shade(sleeper, 0.55), lambda _, n: n.z < -0.5)
            parts.append(tie.turn(y=rng.uniform(-2.5, 2.5)).at(x, -0.125, (i + 0.5) * MODULE / 12 - END))
        bar = box(0.06, 0.06, MODULE, shade(rail, 0.45)).paint(rail, lambda _, n: n.y > 0.5)
        parts.append(bar.without(lambda _, n: n.y < -0.5 or abs(n.z) > 0.5).row(2, x=0.76).at(x, -0.062, 0))
    return join(parts)


def light_track(colour, joint, lines, arrows, seed, columns=1, rows=6):
    """Dark plates between glowing lines."""
    plates = paving([[colour, shade(colour, 0.86)]] * 3, joint, seed, columns, rows, corner=0.2, gap=0.09)
    halo = grid((-0.2, 0, 0.2), CUTS).recolour(lambda p, _: mix(mix(colour, lines, 0.55), colour, abs(p.x) / 0.2))
    lights = [
        lane_lines(shade(lines, 1.4), 0.05),
        halo.at(LANE / 2, PATCH, 0).mirrored(),
        lying(chevron(0.5, 0.45, arrows), PAINT).row(2, z=0.45).at(LANES[seed % 3], 0, MODULE / rows / 2),
    ]
    return plates + join(lights).glow()


# Verges: the right one and its mirror image


def kerb(colours, count=8, height=0.16, width=0.26):
    length = MODULE / count
    profile = [(0, -0.14), (width, -0.14), (width, height), (0.06, height), (0, height - 0.06)]
    stones = (
        extrude(profile, length, colours[i % len(colours)]).at(EDGE - 0.02, 0, (i + 0.5) * length - END)
        for i in range(count)
    )
    return join(stones).without(lambda _, n: n.y < -0.5 or n.x > 0.5 or abs(n.z) > 0.5).mirrored()


def step(left, right, y, colour):
    """Closes the near end of a raised verge, which shows where a lower one comes before it."""
    return polygon([(left, -DEEPEST), (right, -DEEPEST), (right, y), (left, y)], shade(colour, 0.8)).at(
        0, 0, -END + 0.01
    )


def pavement(colour, outer, y=0.1, inner=EDGE + 0.2, columns=2, second=None):
    xs = [inner + (outer - inner) * i / columns for i in range(columns + 1)]
    tones = (colour, second or shade(colour, 0.93))
    slabs = grid(xs, _cuts(2), lambda i, j: tones[(i + j) % 2])
    return (slabs.at(0, y, 0) + step(inner, outer, y, colour)).mirrored()


def land(colour, inner=EDGE + 0.2, y=0.1, banding=0.06):
    """Grass, earth or snow out to the horizon, in faint bands."""
    xs = [inner, inner + 3, 22, HORIZON]
    sheet = mottled(grid(xs, CUTS, lambda _, j: shade(colour, 1 - banding * (j % 2))), 0.03)
    return (sheet.at(0, y, 0) + step(inner, HORIZON, y, colour)).mirrored()


def bank(colour, seed, height=0.22):
    """A soft, lumpy edge to a trail."""
    profile = [(EDGE - 0.22, SURFACE - 0.01), (EDGE, height * 0.7), (EDGE + 0.22, height), (EDGE + 0.6, 0.08)]
    sheet = grid(range(len(profile)), _cuts(3), colour)

    def shaped(p):
        x, y = profile[round(p.x)]
        wave = math.sin((p.z + END) / MODULE * math.tau * (3 + seed % 2))
        return x + 0.09 * wave, y * (1 + 0.25 * wave * (y > 0.1)), p.z

    return sheet.warp(shaped).smooth().mirrored()


def water(shallow, deep, seed, y=-0.55, inner=EDGE - 0.1):
    rng = random.Random(seed)
    sheet = grid((inner, inner + 3, 14, HORIZON), CUTS)
    sheet = mottled(sheet.recolour(lambda p, _: mix(shallow, deep, (p.x - inner) / 9)), 0.04)
    ripples = [
        spot(
            rng.uniform(0.25, 0.6),
            side * (inner + 1 + rng.random() ** 2 * 12),
            rng.uniform(-4.5, 4.5),
            shade(shallow, 1.55),
            0.02,
            4,
            0.35,
        )
        for side in (-1, 1)
        for _ in range(9)
    ]
    return join(sheet.mirrored(), ripples).at(0, y, 0).glow()


def deck_edge(colour, depth=0.6):
    """The side beams of a track that stands over water or air."""
    beam = box(0.24, depth + 0.12, MODULE, colour).without(lambda _, n: n.y < -0.5 or n.x > 0.5 or n.z > 0.5)
    return beam.at(EDGE + 0.08, -depth, 0).mirrored()


def island(colour, shore):
    """Dry land for the house and the menu's view of it, beside a home tile that is otherwise over water."""
    outline = [(-EDGE - 0.15, -2), (-EDGE - 0.15, 19.9)] + arc(17, 90, 270, 8, (-20, 12))
    top = lying(polygon(outline, colour), 0.06)
    rim = join(
        blob(1.3, shore, i).scale(1.3, 0.5, 1.3).at(x, -0.5, z)
        for i, (x, z) in enumerate([(-4, -2), (-7, -2.6), (-4.2, 20), (-7, 22.3), (-10, 23.8)])
    )
    return top + rim
