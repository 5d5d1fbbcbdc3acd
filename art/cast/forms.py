"""Soft shapes, for things that are drawn close up: faces, clothes, toys."""

import math

from mathutils import Vector

from kit import RESOURCES, Mesh, Occluders, arc, join, lathe, loft, mix, sphere, star, tube

DISPLAY_FONT = str(RESOURCES / "Interface/Fonts/Dosis-ExtraBold.otf")
_FLOODLIT_SHADE, _FLOODLIT_FULL = (0.7, 0.64, 0.8), (1.1, 1.09, 1.03)


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def smoothstep(t):
    t = min(max(t, 0), 1)
    return t * t * (3 - 2 * t)


def spline(points, steps=3):
    """A Catmull-Rom curve through tuples of any length, `steps` points to each stretch."""
    padded = [points[0], *points, points[-1]]
    result = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        result += [catmull_rom(a, b, c, d, i / steps) for i in range(steps)]
    return result + [tuple(points[-1])]


def catmull_rom(a, b, c, d, t):
    return tuple(
        q + 0.5 * t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p)))
        for p, q, r, s in zip(a, b, c, d)
    )


def closed_spline(points, steps=3):
    return spline([points[-1], *points, *points[:2]], steps)[steps : -steps - 1]


def symmetric(half):
    """A whole outline from its right half, whose first and last points lie on x = 0."""
    return half + [(-x, y) for x, y in half[-2:0:-1]]


def oval(width, height=None, sides=12):
    """An outline with these half sizes."""
    return [(x * width, y * (height or width)) for x, y in arc(1, 0, 360, sides)[:-1]]


def heart(size):
    half = [(0, 0.45), (0.22, 0.82), (0.58, 0.92), (0.92, 0.7), (1, 0.25), (0.7, -0.3), (0, -0.95)]
    return [(x * size, y * size) for x, y in symmetric(half)]


def lightning(size):
    points = [(0.05, 1), (0.62, 1), (0.2, 0.25), (0.62, 0.25), (-0.35, -1), (-0.08, -0.15), (-0.52, -0.15)]
    return [(x * size, y * size) for x, y in points]


def ball(x, y=None, z=None, colour="#ffffff", sides=8, rings=5, squareness=2):
    """An ellipsoid with these half sizes. A squareness above 2 swells it towards a rounded box."""
    y, z = y or x, z or x

    def swollen(p):
        length = sum(abs(c) ** squareness for c in p) ** (1 / squareness)
        return (p.x * x / length, p.y * y / length, p.z * z / length)

    return sphere(1, colour, sides, rings).warp(swollen)


def bead(radius, colour, sides=6):
    return sphere(radius, colour, sides, max(3, sides * 2 // 3))


def pad(x, y, z, colour, sides=12, rings=6):
    """A cushion: a very soft box with these half sizes."""
    return ball(x, y, z, colour, sides, rings, squareness=4)


def dome(radius, height, colour, sides=12, rings=4):
    return lathe([(r * radius, y * height) for r, y in arc(1, 0, 90, rings)], colour, sides, smooth=70)


def strand(points, colour, sides=6, steps=2):
    """A smooth tube through (x, y, z, radius) points. `colour` may be a list, which repeats from stretch to stretch."""
    curve = spline(points, steps)
    if isinstance(colour, list):
        colour = [colour[i // steps % len(colour)] for i in range(len(curve) - 1)]
    return tube([p[:3] for p in curve], [max(p[3], 0) for p in curve], colour, sides).smooth(89)


def _scaled_rings(outline, layers):
    """Copies of an outline, shrunk towards its middle and moved along z by each (scale, z)."""
    if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1])) < 0:
        outline = outline[::-1]
    cx, cy = (sum(axis) / len(outline) for axis in zip(*outline))
    return [[(cx + (x - cx) * s, cy + (y - cy) * s, z) for x, y in (outline if s else outline[:1])] for s, z in layers]


def pillow(outline, depth, colour):
    """An outline puffed up on both sides. All of it must be visible from its middle."""
    half = depth / 2
    layers = [(0, -half), (0.7, -half * 0.75), (1, 0), (0.7, half * 0.75), (0, half)]
    return loft(_scaled_rings(outline, layers), colour, smooth=80)


def jewel(outline, depth, colour):
    """An outline drawn to a point on both sides, with flat facets."""
    return loft(_scaled_rings(outline, [(0, -depth / 2), (1, 0), (0, depth / 2)]), colour)


def gold_star(radius, colour="#ffd21f"):
    return jewel(star(radius, radius * 0.52), radius * 0.7, colour)


def patch(outline, colour, bulge=0, rings=1):
    """A flat shape that faces +z, cut finely enough to be stuck on a curved surface."""
    scales = [1 - i / rings for i in range(rings + 1)]
    return loft(_scaled_rings(outline, [(s, bulge * (1 - s * s)) for s in scales]), colour, caps=False, smooth=89)


def line(points, width, colour, steps=2):
    """A flat stroke through (x, y) points that faces +z and thins towards both ends."""
    curve = [Vector(p) for p in spline(points, steps)]
    left, right = [], []
    for i, point in enumerate(curve):
        ahead = (curve[min(i + 1, len(curve) - 1)] - curve[max(i - 1, 0)]).normalized()
        side = Vector((-ahead.y, ahead.x)) * width * (0.22 if i in (0, len(curve) - 1) else 0.5)
        left.append((*(point + side), 0))
        right.append((*(point - side), 0))
    quads = (loft([[right[i], right[i + 1]], [left[i], left[i + 1]]], colour) for i in range(len(curve) - 1))
    return join(Mesh(quad.points, quad.faces[:1]) for quad in quads)


class Surface:
    """Something that flat shapes can be stuck on."""

    _FAR = 20

    def __init__(self, mesh):
        self._rays = Occluders(mesh)

    def depth(self, x, y, side=1):
        """The z of its front (side 1) or back (side -1); 0 beyond its edge."""
        distance = self._rays.distance(Vector((x, y, side * self._FAR)), Vector((0, 0, -side)), 2 * self._FAR)
        return 0 if distance is None else side * (self._FAR - distance)

    def front(self, shape, lift=0.005):
        return shape.warp(lambda p: (p.x, p.y, self.depth(p.x, p.y) + p.z + lift))

    def back(self, shape, lift=0.005):
        return shape.turn(y=180).warp(lambda p: (p.x, p.y, self.depth(p.x, p.y, -1) + p.z - lift))


def segments(mesh, colours, count, offset=0):
    """Paints `count` wedges about y in turn, like a beach ball."""
    for i in range(count):
        mesh = mesh.paint(
            colours[i % len(colours)],
            lambda c, _, i=i: int((math.atan2(c.x, c.z) / math.tau * count + offset) % count) == i,
        )
    return mesh


def floodlit(mesh, towards=(-0.3, 0.75, -0.59)):
    """Bakes a warm lamp into the colours, so that the mesh is as bright by night as by day."""

    def lit(colour, normal):
        return [
            c * k
            for c, k in zip(colour, mix(_FLOODLIT_SHADE, _FLOODLIT_FULL, 0.42 + 0.62 * normal.dot(Vector(towards))))
        ]

    return Mesh(
        mesh.points,
        [
            face if face.glow else face._replace(colours=tuple(map(lit, face.colours, normals)))
            for face, normals in zip(mesh.faces, mesh.corner_normals())
        ],
    ).glow()


def sunlit(mesh, amount=0.25):
    """Lightens a mesh towards its top, as a painter would."""
    low, high = mesh.bounds()
    return mesh.recolour(lambda p, c: mix(c, "#fff8e0", amount * ((p.y - low.y) / (high.y - low.y)) ** 2))
