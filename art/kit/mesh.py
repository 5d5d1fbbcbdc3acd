"""The mesh value and what can be done to it."""

import math
from collections import defaultdict
from typing import NamedTuple

from mathutils import Matrix, Vector, geometry

from .colour import mix, rgb


class Face(NamedTuple):
    """A polygon, wound so that (b - a) x (c - a) points outwards."""

    corners: tuple  # indices of points
    colours: tuple  # one for each corner
    glow: bool = False  # takes no light
    smooth: float = 0  # shares normals with neighbours that meet it within this many degrees

    def reversed(self):
        return self._replace(corners=self.corners[::-1], colours=self.colours[::-1])


def rotation(x=0, y=0, z=0):
    """The 4 x 4 matrix of the game's Euler angles."""
    return (Matrix.Rotation(math.radians(y), 4, "Y") @ Matrix.Rotation(math.radians(x), 4, "X")
            @ Matrix.Rotation(math.radians(z), 4, "Z"))


def join(*parts):
    """One mesh of all the meshes given, singly or in (nested) sequences. None is skipped."""
    points, faces = [], []
    for part in parts:
        if part is None:
            continue
        mesh = part if isinstance(part, Mesh) else join(*part)
        base = len(points)
        points += mesh.points
        faces += [Face(tuple(i + base for i in f.corners), f.colours, f.glow, f.smooth) for f in mesh.faces]
    return Mesh(points, faces)


class Mesh:
    def __init__(self, points=(), faces=()):
        self.points = [Vector(p) for p in points]
        self.faces = list(faces)

    def __add__(self, other):
        return join(self, other)

    # Measuring

    def triangle_count(self):
        return sum(len(f.corners) - 2 for f in self.faces)

    def bounds(self):
        axes = list(zip(*self.points))
        return Vector([min(a) for a in axes]), Vector([max(a) for a in axes])

    def normal(self, face):
        return geometry.normal([self.points[i] for i in face.corners])

    def centre(self, face):
        return sum((self.points[i] for i in face.corners), Vector()) / len(face.corners)

    def corner_normals(self):
        """For each face, the shading normal of each corner."""
        flat = [self.normal(f) for f in self.faces]
        around = defaultdict(list)
        for face, normal in zip(self.faces, flat):
            if face.smooth:
                for i in face.corners:
                    around[i].append(normal)
        result = []
        for face, normal in zip(self.faces, flat):
            if not face.smooth:
                result.append([normal] * len(face.corners))
                continue
            limit = math.cos(math.radians(face.smooth)) - 1e-4
            result.append([sum((n for n in around[i] if n.dot(normal) >= limit), Vector()).normalized()
                           for i in face.corners])
        return result

    # Placing

    def transformed(self, matrix):
        faces = [f.reversed() for f in self.faces] if matrix.is_negative else self.faces
        return Mesh([matrix @ p for p in self.points], faces)

    def at(self, x=0, y=0, z=0):
        return self.transformed(Matrix.Translation((x, y, z)))

    def turn(self, x=0, y=0, z=0):
        """Rotates about the origin. Positive x tips +y towards +z, y turns +z towards +x, z turns +x towards +y."""
        return self.transformed(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self.transformed(Matrix.Diagonal((x, x, x, 1) if y is None else (x, y, z, 1)))

    def standing(self, y=0):
        """Moved up or down so that its lowest point is at y."""
        return self.at(0, y - self.bounds()[0].y, 0)

    def mirrored(self):
        """Itself and its mirror image in x."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, axis="y"):
        """Copies spread evenly about an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def row(self, count, x=0, y=0, z=0):
        """Copies one step apart, centred on the mesh's own place."""
        steps = (i - (count - 1) / 2 for i in range(count))
        return join(self.at(x * s, y * s, z * s) for s in steps)

    # Shaping

    def warp(self, function):
        """Moves every point to function(point)."""
        return Mesh([function(p) for p in self.points], self.faces)

    def taper(self, x, z=None):
        """Scales the top by these factors about the mesh's own axis, leaving the bottom."""
        z = x if z is None else z
        low, high = self.bounds()
        middle = (low + high) / 2

        def narrowed(p):
            t = (p.y - low.y) / (high.y - low.y)
            return (middle.x + (p.x - middle.x) * (1 + (x - 1) * t), p.y,
                    middle.z + (p.z - middle.z) * (1 + (z - 1) * t))

        return self.warp(narrowed)

    def lean(self, x=0, z=0, curve=1):
        """Shifts the top by these distances; a curve of 2 bows the mesh in place of shearing it."""
        low, high = self.bounds()
        return self.warp(lambda p: p + Vector((x, 0, z)) * ((p.y - low.y) / (high.y - low.y)) ** curve)

    def roughen(self, amount, seed=0):
        """Moves each point by up to `amount`, the same way on every run. Coincident points stay together."""

        def noise(p, axis):
            phase = round(p.x, 3) * 12.9898 + round(p.y, 3) * 78.233 + round(p.z, 3) * 37.719 + seed * 4.1 + axis * 1.7
            return (math.sin(phase) * 437.585 % 1 * 2 - 1) * amount

        return self.warp(lambda p: p + Vector([noise(p, axis) for axis in range(3)]))

    def inside_out(self):
        return Mesh(self.points, [f.reversed() for f in self.faces])

    def two_sided(self):
        return self + self.inside_out()

    def without(self, unwanted):
        """Drops the faces for which unwanted(centre, normal) holds."""
        return Mesh(self.points, [f for f in self.faces if not unwanted(self.centre(f), self.normal(f))])

    def sliced(self, step=4, axis=2):
        """Cuts faces longer than `step` at its multiples along an axis, so that the world bend can curve them."""
        result = Mesh(self.points)
        for face in self.faces:
            along = [self.points[i][axis] for i in face.corners]
            if max(along) - min(along) > step + 1e-3:
                for k in range(math.floor(min(along) / step + 1e-3) + 1, math.ceil(max(along) / step - 1e-3)):
                    before, face = result._split(face, axis, k * step)
                    result.faces.append(before)
            result.faces.append(face)
        return result

    def _split(self, face, axis, level):
        """The halves of a convex face below and above a level. Adds the new points to this mesh."""
        below, above = [], []
        corners = list(zip(face.corners, face.colours))
        for (i, colour), (j, next_colour) in zip(corners, corners[1:] + corners[:1]):
            a, b = self.points[i][axis] - level, self.points[j][axis] - level
            if a <= 0:
                below.append((i, colour))
            if a >= 0:
                above.append((i, colour))
            if a * b < 0:
                self.points.append(self.points[i].lerp(self.points[j], a / (a - b)))
                cut = (len(self.points) - 1, mix(colour, next_colour, a / (a - b)))
                below.append(cut)
                above.append(cut)
        return [Face(*zip(*half), face.glow, face.smooth) for half in (below, above)]

    # Surface

    def recolour(self, function):
        """Gives every corner the colour function(point, colour)."""
        return Mesh(self.points, [
            f._replace(colours=tuple(rgb(function(self.points[i], c)) for i, c in zip(f.corners, f.colours)))
            for f in self.faces])

    def paint(self, colour, where=None):
        """Colours all faces, or those for which where(centre, normal) holds."""
        return Mesh(self.points, [
            f._replace(colours=(rgb(colour),) * len(f.corners))
            if where is None or where(self.centre(f), self.normal(f)) else f for f in self.faces])

    def gradient(self, start, end, axis=1):
        """Colours from `start` at the mesh's lowest point on an axis to `end` at its highest."""
        low, high = self.bounds()
        return self.recolour(lambda p, _: mix(start, end, (p[axis] - low[axis]) / (high[axis] - low[axis])))

    def glow(self):
        return Mesh(self.points, [f._replace(glow=True) for f in self.faces])

    def smooth(self, angle=60):
        return Mesh(self.points, [f._replace(smooth=angle) for f in self.faces])

    def flat(self):
        return self.smooth(0)
