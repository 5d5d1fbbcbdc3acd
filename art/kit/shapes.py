"""Primitives. Boxes, cylinders and cones stand on y = 0; round things are centred; flat things face -z (the camera)."""

import functools
import math

import bpy
from mathutils import Vector

from .colour import rgb
from .mesh import Face, Mesh

WHITE = "#ffffff"
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def _face(corners, colour, smooth=0):
    corners = tuple(corners)
    return Face(corners, (rgb(colour),) * len(corners), False, smooth)


def _counter_clockwise(outline):
    outline = list(outline)
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def _inset(outline, distance):
    """A counter-clockwise outline moved inwards."""
    points = [Vector(p) for p in outline]
    result = []
    for before, point, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        a, b = (point - before).normalized().orthogonal(), (after - point).normalized().orthogonal()
        result.append(point + (a + b) * (distance / max(1 + a.dot(b), 0.4)))
    return result


# Outlines: lists of (x, y)

def arc(radius, start=0, end=180, steps=8, centre=(0, 0)):
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def rounded_rectangle(width, height, radius, steps=2):
    x, y = width / 2 - radius, height / 2 - radius
    corners = ((x, y), (-x, y), (-x, -y), (x, -y))
    return [p for i, centre in enumerate(corners) for p in arc(radius, 90 * i, 90 * i + 90, steps, centre)]


def star(outer, inner, points=5):
    return [arc(inner if i % 2 else outer, 90 + 180 * i / points, steps=1)[0] for i in range(2 * points)]


# Surfaces

def polygon(points, colour=WHITE):
    """One face. An outline of (x, y) faces -z whichever way it is wound; (x, y, z) points are taken as wound."""
    points = list(points)
    if len(points[0]) == 2:
        points = [(x, y, 0) for x, y in reversed(_counter_clockwise(points))]
    return Mesh(points, [_face(range(len(points)), colour)])


def disc(radius, colour=WHITE, sides=10):
    return polygon(arc(radius, 0, 360, sides)[:-1], colour)


def grid(xs, zs, colour=WHITE):
    """An upward sheet at y = 0, cut at the rising coordinates given. `colour` may be a function of (column, row)."""
    xs, zs = list(xs), list(zs)
    pick = colour if callable(colour) else lambda column, row: colour
    n = len(xs)
    faces = [_face((j * n + i, (j + 1) * n + i, (j + 1) * n + i + 1, j * n + i + 1), pick(i, j))
             for j in range(len(zs) - 1) for i in range(n - 1)]
    return Mesh([(x, 0, z) for z in zs for x in xs], faces)


def loft(rings, colour=WHITE, caps=True, smooth=0):
    """A skin over rings of equally many points (a ring of one point is a tip). Rings that turn like x to y must
    advance along +z. `colour` may be a list, one for each band."""
    bands = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
    sides = max(len(ring) for ring in rings)
    points, index = [], []
    for ring in rings:
        index.append([len(points) + i % len(ring) for i in range(sides)])
        points += ring
    faces = []
    for a, b, band in zip(index, index[1:], bands):
        for i in range(sides):
            j = (i + 1) % sides
            faces.append(_face(dict.fromkeys((a[i], a[j], b[j], b[i])), band, smooth))
    if caps and len(rings[0]) > 2:
        faces.append(_face(index[0][::-1], bands[0]))
    if caps and len(rings[-1]) > 2:
        faces.append(_face(index[-1], bands[-1]))
    return Mesh(points, faces)


# Solids

def box(width, height, depth, colour=WHITE, bevel=0):
    """12 triangles, or 44 with a bevel."""
    if not bevel:
        return extrude([(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)], depth, colour)
    half = Vector((width, height, depth)) / 2
    bevel = min(bevel, min(half) * 0.95)
    signs = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    keys = [(sign, axis) for sign in signs for axis in range(3)]
    points = [Vector([sign[k] * (half[k] - (0 if k == axis else bevel)) for k in range(3)]) for sign, axis in keys]
    groups = [[(sign, axis) for axis in range(3)] for sign in signs]
    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3

        def corner(along, on_u, on_v):
            return tuple({axis: along, u: on_u, v: on_v}[k] for k in range(3))

        square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
        groups += [[(corner(side, a, b), axis) for a, b in square] for side in (-1, 1)]
        groups += [[(corner(-1, a, b), u), (corner(1, a, b), u), (corner(1, a, b), v), (corner(-1, a, b), v)]
                   for a, b in square]
    mesh = Mesh(points)
    for group in groups:
        face = _face((keys.index(key) for key in group), colour)
        mesh.faces.append(face if mesh.normal(face).dot(mesh.centre(face)) > 0 else face.reversed())
    return mesh.at(0, half.y, 0)


def extrude(outline, depth, colour=WHITE, bevel=0):
    """An outline of (x, y), concave or not, given a depth centred on z = 0."""
    outline = _counter_clockwise(outline)
    layers = [(outline, -depth / 2), (outline, depth / 2)]
    if bevel:
        inner = _inset(outline, bevel)
        layers = [(inner, -depth / 2), (outline, bevel - depth / 2), (outline, depth / 2 - bevel), (inner, depth / 2)]
    return loft([[(x, y, z) for x, y in ring] for ring, z in layers], colour)


def lathe(profile, colour=WHITE, sides=10, smooth=50, caps=True):
    """A profile of (radius, y), from the bottom up, turned about y. `colour` may be a list, one for each band."""
    angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
    rings = [[(r * math.sin(a), y, r * math.cos(a)) for a in angles] if r > 1e-6 else [(0, y, 0)] for r, y in profile]
    return loft(rings, colour, caps, smooth)


def cylinder(radius, height, colour=WHITE, sides=10, bevel=0):
    profile = [(radius, 0), (radius, height)]
    if bevel:
        profile = [(radius - bevel, 0), (radius, bevel), (radius, height - bevel), (radius - bevel, height)]
    return lathe(profile, colour, sides, smooth=74)


def cone(radius, height, colour=WHITE, sides=10):
    return lathe([(radius, 0), (0, height)], colour, sides)


def sphere(radius, colour=WHITE, sides=10, rings=6):
    return lathe(arc(radius, -90, 90, rings), colour, sides, smooth=89)


def blob(radius, colour=WHITE, seed=0, sides=7, rings=4, roughness=0.14):
    """A faceted, uneven ball: a rock, a bush, a tree's crown."""
    return sphere(radius, colour, sides, rings).roughen(radius * roughness, seed).flat()


def torus(radius, thickness, colour=WHITE, sides=12, rings=6):
    """Lies flat about y; `thickness` is the radius of its tube."""
    return lathe(arc(thickness, -180, 180, rings, (radius, 0)), colour, sides, smooth=89, caps=False)


def tube(path, radius, colour=WHITE, sides=6, caps=True):
    """A pipe along (x, y, z) points. `radius` may be a list, one for each point, and `colour` one for each stretch."""
    path = [Vector(p) for p in path]
    radii = radius if isinstance(radius, list) else [radius] * len(path)
    angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
    rings, across = [], None
    for i, (point, r) in enumerate(zip(path, radii)):
        ahead = ((path[min(i + 1, len(path) - 1)] - point).normalized()
                 + (point - path[max(i - 1, 0)]).normalized()).normalized()
        if across is None:
            across = Vector((1, 0, 0)) if abs(ahead.x) < 0.9 else Vector((0, 0, 1))
        across = (across - ahead * across.dot(ahead)).normalized()
        up = ahead.cross(across)
        rings.append([point + (across * math.cos(a) + up * math.sin(a)) * r for a in angles] if r else [point])
    return loft(rings, colour, caps, smooth=74 if sides > 4 else 0)


@functools.lru_cache(maxsize=None)
def _lettering(string, font, depth, bevel, detail):
    curve = bpy.data.curves.new("Text", "FONT")
    curve.body, curve.font = string, bpy.data.fonts.load(font, check_existing=True)
    curve.align_x, curve.resolution_u = "CENTER", detail
    curve.extrude, curve.bevel_depth, curve.bevel_resolution = depth / 2, bevel, 0
    holder = bpy.data.objects.new("Text", curve)
    source = holder.to_mesh()
    mesh = Mesh([v.co for v in source.vertices], [_face(p.vertices, WHITE) for p in source.polygons])
    bpy.data.objects.remove(holder)
    bpy.data.curves.remove(curve)
    return mesh.scale(1, 1, -1)


def text(string, height, colour=WHITE, depth=0, bevel=0, font=BOLD_FONT, detail=2, max_width=math.inf):
    """Centred lettering whose capitals are `height` tall, squeezed to `max_width`. Flat unless given a depth."""
    factor = height / _lettering("H", font, 0, 0, 1).bounds()[1].y
    mesh = _lettering(string, font, depth / factor, bevel / factor, detail).scale(factor)
    low, high = mesh.bounds()
    middle = (low + high) / 2
    return mesh.at(-middle.x, -middle.y, 0).scale(min(1, max_width / (high.x - low.x)), 1, 1).paint(colour)
