"""Small, cheap shapes that the models are put together from."""

import math

from kit import box, extrude, join, lathe, loft, mix, polygon, rounded_rectangle, shade, sphere, tube

from ..pieces import lettering

WHITE, CREAM, INK = "#ffffff", "#fff3d6", "#2e2a45"
RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK = (
    "#f0382f",
    "#ff8420",
    "#ffcf26",
    "#35b84a",
    "#2488f0",
    "#8a4fe0",
    "#ff5fa2",
)
STEEL, WOOD, DARK_WOOD = "#a9b4c8", "#d29552", "#8a5432"
GLASS = ("#3d7fd0", "#b5ecff")  # at the bottom and the top of a pane
LAMPLIGHT = ("#ffae3d", "#fff2b0")
LAYER = 0.025  # between flat details, so that they do not flicker far away


def panel(width, height, colour):
    """A rectangle facing the camera, standing on the origin. A pair of colours runs from its bottom to its top."""
    mesh = polygon([(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)])
    return mesh.gradient(*colour) if len(colour) == 2 else mesh.paint(colour)


def plate(width, height, colour, radius=0.08):
    """A centred rectangle with cut corners, facing the camera."""
    mesh = polygon(rounded_rectangle(width, height, radius, 1))
    return mesh.gradient(*colour) if len(colour) == 2 else mesh.paint(colour)


def lying(mesh, y=0):
    """Lays a flat shape on its back, its top pointing along the track."""
    return mesh.turn(x=90).at(0, y, 0)


def on_sides(mesh, half_width):
    """A flat shape on both flanks of something."""
    return mesh.turn(y=-90).at(half_width + LAYER / 2, 0, 0).mirrored()


def block(width, height, depth, colour, bevel=0.08):
    """A box with its upright and top edges cut, lighter towards the top."""

    def ring(inset, y):
        return [(x, y, -z) for x, z in rounded_rectangle(width - 2 * inset, depth - 2 * inset, bevel - inset * 0.6, 1)]

    return loft([ring(0, 0), ring(0, height - bevel), ring(bevel, height)]).gradient(
        shade(colour, 0.9), shade(colour, 1.08)
    )


def post(radius, height, colour, sides=5, top=None):
    return lathe([(radius, 0), (radius if top is None else top, height)], colour, sides, 89, caps=False)


def beam(start, end, thickness, colour):
    return tube([start, end], thickness * 0.707, colour, 4, caps=False)


def ball(radius, colour, sides=8, rings=4):
    return sphere(radius, colour, sides, rings)


def bulb(radius, colour):
    return sphere(radius, colour, 5, 3).glow()


def sectors(mesh, colours, count):
    """Paints something turned about y in stripes, like a circus tent."""
    for i, colour in enumerate(colours):
        mesh = mesh.paint(colour, lambda c, _: round(math.atan2(c.x, c.z) / math.tau * count) % len(colours) == i)
    return mesh


def stripes(width, height, colours, count, slant=0.5):
    """Slanting stripes that fill a rectangle standing on the origin."""
    step, lean = width / count, slant * height

    def clamped(x):
        return min(max(x, -width / 2), width / 2)

    edges = [-width / 2 - step] + [-width / 2 + step * i for i in range(1, count)] + [width / 2 + step]
    return join(
        polygon(
            [
                (clamped(a - lean / 2), 0),
                (clamped(b - lean / 2), 0),
                (clamped(b + lean / 2), height),
                (clamped(a + lean / 2), height),
            ],
            colours[i % len(colours)],
        )
        for i, (a, b) in enumerate(zip(edges, edges[1:]))
    )


def chevron(width, height, colour, thickness=0.45):
    """Centred and pointing up."""
    w, h, t = width / 2, height / 2, height * thickness
    return polygon([(0, h), (-w, t - h), (-w, -h), (0, h - t), (w, -h), (w, t - h)], colour)


def sign(words, width, height, board, ink=WHITE, border=WHITE, glow=False):
    """A centred board with a border and lettering."""
    edge = min(height * 0.12, 0.1)
    frame = extrude(rounded_rectangle(width, height, height * 0.22, 1), 0.1, border)
    face = plate(width - 2 * edge, height - 2 * edge, (shade(board, 0.88), board), height * 0.17).at(
        0, 0, -0.05 - LAYER
    )
    words = lettering(words, height * 0.48, ink, width - 5 * edge).at(0, 0, -0.05 - 2 * LAYER).glow()
    return join(frame.glow() if glow else frame, face, words)


def window(width, height, frame=WHITE, glass=GLASS, bars=True, lit=False):
    """Stands on the origin, just in front of z = 0."""
    pane = panel(width - 0.16, height - 0.16, glass).at(0, 0.08, -2 * LAYER)
    cross = [panel(0.06, height, frame), panel(width, 0.06, frame).at(0, height * 0.55, 0)] if bars else []
    return join(
        panel(width, height, frame).at(0, 0, -LAYER), pane.glow() if lit else pane, join(cross).at(0, 0, -3 * LAYER)
    )


def awning(width, reach, colours, count=6, drop=0.45):
    """Hangs from the origin on a wall at z = 0, with a scalloped edge and closed ends."""
    step, parts = width / count, []
    for i in range(count):
        left, right, colour = -width / 2 + step * i, -width / 2 + step * (i + 1), colours[i % len(colours)]
        parts.append(polygon([(left, 0, 0), (right, 0, 0), (right, -drop, -reach), (left, -drop, -reach)], colour))
        parts.append(
            polygon(
                [
                    (left, 0),
                    (right, 0),
                    (right, -0.14),
                    (right - step * 0.3, -0.26),
                    (left + step * 0.3, -0.26),
                    (left, -0.14),
                ],
                colour,
            ).at(0, -drop, -reach)
        )
    end = polygon([(0, 0), (-reach, -drop), (-reach, -drop - 0.14), (0, -drop - 0.14)], shade(colours[0], 0.9))
    return join(parts, end.turn(y=-90).at(width / 2, 0, 0).mirrored())


def gable_roof(width, rise, depth, colour, thickness=0.2):
    """Its ridge runs along z, and its eaves are at y = 0."""
    w = width / 2
    roof = extrude(
        [(-w, -0.05), (0, rise), (w, -0.05), (w, thickness), (0, rise + thickness * 1.5), (-w, thickness)], depth
    )
    return roof.gradient(shade(colour, 0.88), shade(colour, 1.15))


def wheel(radius, width=0.16, tyre=INK, hub=STEEL):
    """Stands on the origin with its axle along x."""
    profile = [(radius, -width / 2), (radius, width / 2), (radius * 0.55, width / 2 + 0.01), (0, width / 2 + 0.03)]
    return lathe(profile, [tyre, tyre, hub], 8).turn(z=-90).at(0, radius, 0)


def crate(size, colour=WOOD, depth=None):
    """A slatted box with a frame and a brace on the faces that the runner sees."""
    depth, edge, dark = depth or size, size * 0.13, shade(colour, 0.72)

    def face(width, height):
        w, h = width / 2 - edge, height / 2 - edge
        brace = polygon([(-w, -h), (edge - w, -h), (w, h - edge), (w, h), (w - edge, h), (-w, edge - h)], colour)
        return panel(2 * w, 2 * h, (dark, shade(colour, 0.85))).at(0, -h, -0.008) + brace.at(0, 0, -0.02)

    return join(
        box(size, size, depth, colour),
        face(size, size).at(0, size / 2, -depth / 2),
        on_sides(face(depth, size).at(0, size / 2, 0), size / 2 - LAYER / 2),
        lying(face(size, depth), size),
    )


def barrel(radius, height, colour=WOOD, hoop="#5b5468"):
    shape = [(0.82, 0), (0.93, 0.18), (0.96, 0.27), (1, 0.5), (0.96, 0.73), (0.93, 0.82), (0.82, 1), (0.68, 0.96)]
    colours = [colour, hoop, colour, colour, hoop, colour, mix(colour, WHITE, 0.15)]
    return lathe([(r * radius, y * height) for r, y in shape], colours, 8)


def pennant(colour, height=0.9):
    flag = polygon([(0, 0), (0.6, 0.17), (0, 0.36)], colour).at(0, height - 0.36, 0)
    return post(0.03, height, CREAM, 3) + flag.two_sided()
