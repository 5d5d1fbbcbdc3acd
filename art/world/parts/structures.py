"""Obstacles whose form follows from their colliders: rails, ramps, scaffolds, springs, slicks, pits and pipes."""

import math
from dataclasses import dataclass

from kit import (arc, blob, box, disc, extrude, grid, join, lathe, loft, mix, polygon, rounded_rectangle, shade, star,
                 tube)

from ..obstacle_shapes import BODY_WIDTH, DECK, DECK_UNDERSIDE, LANE, RAMP_LANDING, SCAFFOLD_LENGTH, SHAPES
from ..pieces import Piece
from .common import INK, LAYER, WHITE, beam, bulb, chevron, lying, on_sides, panel, post, stripes
from .furniture import traffic_cone
from .ground import LANES, spot
from .tunnels import band

FLAT = 0.014  # the height of what lies on the track: just over the shadows


@dataclass(frozen=True)
class Style:
    frame: str  # posts and beams
    deck: str  # what is run on
    accent: str  # arrows and edges
    hazard: tuple  # the two colours of warning stripes
    rail: tuple  # the two colours of a rail
    slick: str
    glow: bool = False

    def lit(self, mesh):
        return mesh.glow() if self.glow else mesh


def _boards(width, length, colour, pitch=0.5):
    """Planks with dark joints. The two inner columns keep the shade of the edges from spreading over them."""
    count = round(length / pitch)
    cuts = [length * ((i + joint) / count - 0.5) for i in range(count) for joint in (0, 0.1)] + [length / 2]
    xs = (-width / 2, 0.22 - width / 2, width / 2 - 0.22, width / 2)
    return grid(xs, cuts, lambda _, j: shade(colour, (0.7, 1, 0.7, 0.93, 0.7, 1.12)[j % 6]))


def ramp(style, length, height, landing=RAMP_LANDING):
    front, run = -length / 2, length - landing
    slope = math.hypot(run, height)
    arrows = lying(chevron(0.8, 0.7, style.accent), LAYER).row(max(round(slope / 1.3), 2), z=1.15).glow()
    edges = style.lit(box(0.1, 0.06, slope, style.accent).row(2, x=BODY_WIDTH - 0.1))
    way = join(_boards(BODY_WIDTH, slope, style.deck), arrows, edges).at(0, 0, slope / 2)
    outline = [(front, 0), (length / 2, 0), (length / 2, height - 0.03)] + [(front + run, height - 0.03)] * bool(
        landing
    )
    body = extrude(outline, BODY_WIDTH - 0.1, shade(style.frame, 0.8)).turn(y=-90).without(lambda _, n: n.y > 0.5)
    posts = [
        box(0.1, height * t - 0.04, 0.16, style.frame).row(2, x=BODY_WIDTH - 0.09).at(0, 0, front + run * t - 0.1)
        for t in (0.35, 0.68, 1)
    ]
    top = _boards(BODY_WIDTH, landing, style.deck).at(0, height, front + run + landing / 2) if landing else None
    return join(way.turn(x=-math.degrees(math.atan2(height, run))).at(0, 0.01, front), body, posts, top)


def rail(style, path):
    steps = [(a, b, max(round((b[2] - a[2]) / 1.0), 1)) for a, b in zip(path, path[1:])]
    points = [tuple(p + (q - p) * i / n for p, q in zip(a, b)) for a, b, n in steps for i in range(n)] + [path[-1]]
    bar = tube([(x, y - 0.09, z) for x, y, z in points], 0.1, [style.rail[i % 2] for i in range(len(points) - 1)], 6)

    def support(x, y, z):
        if y < 1:
            return lathe([(0.2, 0), (0.06, 0.08), (0.05, y - 0.1)], style.frame, 5, caps=False).at(x, 0, z)
        # Astride the lane, so that a runner can pass beneath.
        legs = [(-0.74, 0), (-0.72, y - 0.45), (-0.45, y - 0.2), (0.45, y - 0.2), (0.72, y - 0.45), (0.74, 0)]
        return tube([(x + a, b, z) for a, b in legs], 0.055, style.frame, 4, caps=False)

    bends = path[0][0] != path[-1][0]
    feet = [points[0]] if bends and path[0][1] > 1 else points[: -1 : 4 if path[0][1] > 1 else 2]
    return join(style.lit(bar), (support(x, y, z + 0.1) for x, y, z in feet if y > 0.2))


def deck(style):
    width, half, thickness = 3 * LANE + 0.3, SCAFFOLD_LENGTH / 2, DECK - DECK_UNDERSIDE
    top = [_boards(LANE - 0.1, SCAFFOLD_LENGTH, style.deck, SCAFFOLD_LENGTH / 12).at(x, DECK, 0) for x in LANES]
    top.append(style.lit(grid((-0.05, 0.05), (-half, half), style.accent).row(4, x=LANE).at(0, DECK, 0)))
    slab = box(width, thickness - 0.04, SCAFFOLD_LENGTH, shade(style.deck, 0.6)).at(0, DECK_UNDERSIDE, 0)
    fascia = stripes(width, 0.3, style.hazard, 12).at(0, DECK - 0.32, -half - LAYER)
    side = join(
        post(0.09, DECK + 0.6, style.frame).row(3, z=SCAFFOLD_LENGTH / 3),
        style.lit(beam((0, DECK + 0.55, -half), (0, DECK + 0.55, half), 0.09, style.accent)),
        beam((0, 0.1, -half * 2 / 3), (0, DECK_UNDERSIDE, 0), 0.08, style.frame),
        beam((0, 0.1, half * 2 / 3), (0, DECK_UNDERSIDE, 0), 0.08, style.frame),
    )
    joists = box(width, 0.1, 0.16, style.frame).row(3, z=SCAFFOLD_LENGTH / 3).at(0, DECK_UNDERSIDE - 0.1, 0)
    return join(top, slab, style.lit(fascia), side.at(width / 2 - 0.05, 0, 0).mirrored(), joists)


def pier(style):
    """Boards off one lane under a deck."""
    height, half = DECK_UNDERSIDE - 0.1, SCAFFOLD_LENGTH / 2
    front = join(
        stripes(BODY_WIDTH, 0.4, style.hazard, 4).row(2, y=1.7).at(0, 0.95, 0),
        disc(0.46, WHITE, 12).at(0, 1.15, 0),
        disc(0.39, "#f0382f", 12).at(0, 1.15, -LAYER),
        panel(0.54, 0.14, WHITE).at(0, 1.08, -2 * LAYER),
    )
    bay = join(
        panel(1.3, 1.3, (style.deck, shade(style.deck, 1.35))).at(0, 0.7, 0),
        style.lit(stripes(1.3, 0.4, style.hazard, 2)).at(0, 0.15, 0),
    )
    flanks = on_sides(bay.row(6, x=1.6) + panel(0.14, height, style.frame).row(7, x=1.6), BODY_WIDTH / 2)
    return join(
        box(BODY_WIDTH, height, SCAFFOLD_LENGTH - 0.1, shade(style.deck, 0.85)),
        flanks,
        style.lit(front).at(0, 0, -half + 0.05 - LAYER),
    )


def marker(style):
    return (traffic_cone(style.hazard[0]) + bulb(0.08, "#ffd84a").at(0, 0.66, 0)).at(2.2, 0, 0).mirrored()


def spring(style):
    rim = lathe([(0.66, 0), (0.68, 0.1), (0.6, 0.17), (0.5, 0.12)], "#19c85a", 12, caps=False)
    rim = rim.paint(WHITE, lambda c, _: round(math.atan2(c.x, c.z) / math.tau * 12) % 2)
    mat = lying(disc(0.54, "#0f7a46", 12), 0.11) + lying(polygon(star(0.4, 0.19), "#fff04a"), 0.13).glow()
    arrows = chevron(0.5, 0.3, "#8dff6a").row(2, y=0.27).at(0, 0.48, 0.5).glow()
    return (rim + mat).scale(1, 1, 1.22) + arrows


def slick(style):
    length = SHAPES["SLIDEY"].length
    cuts = [length * (i / 8 - 0.5) for i in range(9)]
    film = grid((-0.66, 0, 0.66), cuts).recolour(lambda p, _: shade(style.slick, 1 if p.x else 1.45))
    return (
        join(film.at(0, FLAT, 0), lying(chevron(0.7, 0.6, WHITE, 0.35), 2 * FLAT).row(5, z=1.5)).glow()
        + tube([(0.66, 0.02, z) for z in cuts[::2]], 0.06, shade(style.slick, 0.75), 4).mirrored()
    )


def _outline(width, length):
    return rounded_rectangle(width, length, 0.35, 2)


def pit(rim, wall, depths="#140c24", marks=None):
    """A hole, painted on the ground: its far wall is what the runner would see of it."""
    length = SHAPES["JUMP8"].length
    hole = polygon(_outline(1.3, length - 0.2), depths)
    far_wall = polygon([(-0.62, 0.2), (0.62, 0.2), (0.64, 1.1), (0.4, 1.38), (-0.4, 1.38), (-0.64, 1.1)]).gradient(
        depths, wall
    )
    rubble = [
        blob(0.15, shade(rim, 1 + 0.12 * (i % 2)), i, 5, 3).scale(1, 0.7, 1.7).at(x, 0.04, z)
        for i, (x, z) in enumerate(
            [(s * 0.66, z) for s in (-1, 1) for z in (-0.9, -0.2, 0.5, 1.15)] + [(-0.2, 1.45), (0.22, 1.45)]
        )
    ]
    warning = stripes(1.4, 0.2, marks, 6).at(0, 0, -length / 2) if marks else None
    return join(
        lying(polygon(_outline(LANE, length), rim), FLAT),
        lying(hole, 2 * FLAT).glow(),
        lying(far_wall, 3 * FLAT).glow(),
        rubble,
        warning,
    )


def pool(rim, shallow, deep):
    length = SHAPES["JUMP9"].length
    edge = _outline(1.36, length - 0.2)
    surface = join(polygon([(0, 0), a, b]) for a, b in zip(edge, edge[1:] + edge[:1]))
    surface = surface.recolour(lambda p, _: shallow if p.length > 0.1 else deep)
    lip = tube([(x, 0.03, z) for x, z in edge + edge[:1]], 0.075, rim, 4, caps=False)
    glints = [
        spot(0.16, x, z, shade(shallow, 1.7), 3 * FLAT, 4, 0.4) for x, z in ((-0.25, -1), (0.2, -0.2), (-0.1, 0.9))
    ]
    fin = extrude([(-0.2, 0), (0.22, 0), (0.2, 0.38), (0, 0.25)], 0.05, "#5a6a8a").at(0.1, FLAT, 0.5)
    return join(lying(surface, 2 * FLAT).glow(), lip, join(glints).glow(), fin)


def pipe(colours, hoops, inside="#241a3a", glow=False):
    shape = SHAPES["SLIDE3"]
    half = shape.length / 2

    def ring(radius):
        return [(radius, 0)] + arc(radius, 0, 180, 6, (0, shape.height - 0.68)) + [(-radius, 0)]

    def sleeve(radius, cuts, colour):
        return loft([[(x, y, z) for x, y in ring(radius)] for z in cuts], colour, False, 50).without(
            lambda c, _: c.y < 0.01
        )

    skin = sleeve(0.63, [shape.length * i / 8 - half for i in range(9)], [colours[i % len(colours)] for i in range(8)])
    bore = sleeve(0.56, (-half, 0, half), inside).inside_out().gradient(mix(inside, colours[0], 0.4), inside, 2).glow()
    hoop = band(ring(0.56), ring(0.69), [hoops]) + sleeve(0.69, (0, 0.22), hoops)
    hoop = hoop.row(2, z=shape.length - 0.22).at(0, 0, -0.11)
    return join(skin, bore, hoop.glow() if glow else hoop)


def blockade(colours, mortar, emblem, rows=6):
    """The wall that a tunnel boost bursts through, and the arrows where the boost begins."""
    width, height = 6.4, 4.2
    course = height / rows
    stones = [
        extrude(rounded_rectangle(1.24, course - 0.05, 0.1, 1), 0.3, colours[(i * 2 + j) % len(colours)])
        .without(lambda _, n: n.z > 0.5 or n.y < -0.5)
        .at((i - 2.25 + j % 2 / 2) * 1.3, (j + 0.5) * course, -0.6)
        for j in range(rows)
        for i in range(5)
    ]
    burst = polygon(star(1.35, 0.85, 10), emblem) + polygon(star(0.95, 0.58, 10), WHITE).at(0, 0, -LAYER)
    bolt = polygon([(0.2, 0.6), (-0.35, -0.1), (-0.03, -0.1), (-0.2, -0.6), (0.35, 0.12), (0.03, 0.12)], INK)
    start = SHAPES["TUNNEL_BLOCKER"].boxes[1].centre[2]
    arrows = join(
        lying(chevron(1.2, 1.1, mix(emblem, WHITE, i / 4)), FLAT).row(3, x=LANE).at(0, 0, start + 1.2 * (i - 1))
        for i in range(4)
    )
    return join(
        box(width, height, 1.2, mortar),
        stones,
        (burst + bolt.at(0, 0, -2 * LAYER)).at(0, 2, -0.8).glow(),
        arrows.glow(),
    )


def looks(style):
    """The kinds that differ from pack to pack by their colours alone."""

    def alone(make, *arguments):
        return [(Piece(make, style, *arguments), 0, 0, 0)]

    platform, markers, boarding = alone(deck), alone(marker), Piece(pier, style)
    piers = {
        "SCAFFOLD_FLAT": (),
        "SCAFFOLD_H": (0,),
        "SCAFFOLD_BLOCK_SIDE": (-LANE, LANE),
        "SCAFFOLD_BLOCK_FRONT": LANES,
    }
    return {
        **{kind: alone(rail, shape.path) for kind, shape in SHAPES.items() if shape.path},
        **{kind: platform + [(boarding, x, 0, 0) for x in lanes] for kind, lanes in piers.items()},
        "SCAFFOLD_RAMP": alone(ramp, SCAFFOLD_LENGTH, DECK),
        "SCAFFOLD_TRIGGER_START": markers,
        "SCAFFOLD_TRIGGER_END": markers,
        "RAMP4": alone(ramp, SHAPES["RAMP4"].length, SHAPES["RAMP4"].height, 0),
        "SPRING_PLATFORM": alone(spring),
        "SLIDEY": alone(slick),
    }
