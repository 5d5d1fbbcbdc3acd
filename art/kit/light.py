"""Ambient occlusion, baked into vertex colours with a few rays for each corner."""

import math

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .colour import mix, rgb
from .mesh import Mesh, join
from .shapes import grid

RAY_COUNT = 14
SHADOW_TINT = "#5c5280"  # shadows are cool, never grey
_GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))
_HEMISPHERE = [Vector((r * math.cos(i * _GOLDEN_ANGLE), r * math.sin(i * _GOLDEN_ANGLE), math.sqrt(1 - r * r)))
               for i, r in ((i, math.sqrt((i + 0.5) / RAY_COUNT)) for i in range(RAY_COUNT))]


class Occluders:
    """Geometry that rays can be cast against."""

    def __init__(self, *meshes):
        mesh = join(meshes)
        self._tree = BVHTree.FromPolygons(mesh.points, [f.corners for f in mesh.faces])

    def distance(self, origin, direction, reach):
        """How far the nearest face is along a ray, or None."""
        return self._tree.ray_cast(origin, direction, reach)[3]

    def occlusion(self, point, normal, reach):
        """From 0 in the open to 1 when shut in."""
        frame = normal.to_track_quat("Z", "Y")
        hits = (self.distance(point, frame @ ray, reach) for ray in _HEMISPHERE)
        return sum(1 - (hit / reach) ** 2 for hit in hits if hit is not None) / RAY_COUNT


def occlude(mesh, reach=0.8, strength=0.7, ground=None, others=None, tint=SHADOW_TINT):
    """Darkens creases. `ground` is the height of a floor to take into account, `others` further occluding meshes."""
    floor = None if ground is None else grid((-99, 99), (-99, 99)).at(0, ground - 0.001, 0)
    occluders = Occluders(mesh, floor, others)
    known, faces = {}, []
    for face, normals in zip(mesh.faces, mesh.corner_normals()):
        if face.glow or normals[0].length < 0.5:
            faces.append(face)
            continue
        centre, colours = mesh.centre(face), []
        for i, normal, colour in zip(face.corners, normals, face.colours):
            key = (i, normal.to_tuple(2))
            if key not in known:
                # A flat face's corner is often buried in its neighbour: look from a little way inside the face.
                inwards = Vector() if face.smooth else (centre - mesh.points[i]).normalized() * reach * 0.04
                known[key] = occluders.occlusion(mesh.points[i] + inwards + normal * reach * 0.02, normal, reach)
            shadowed = [c * t for c, t in zip(colour, rgb(tint))]
            colours.append(mix(colour, shadowed, known[key] * strength))
        faces.append(face._replace(colours=tuple(colours)))
    return Mesh(mesh.points, faces)
