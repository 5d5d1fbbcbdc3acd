"""Pieces: the models that tiles are composed of, and the kit file that collects them."""

import functools

from mathutils import Vector

from kit import Mesh, Node, Occluders, occlude, text, write_glb

SLICE = 2.5  # the world bends at vertices: ground layers share their cuts, so that they never cross
OCCLUSION = 0.4


class _Writing:
    mirrored = False
    used = False


def lettering(words, height, colour, max_width):
    """Text that still reads from left to right when its piece stands mirrored on the left of the track."""
    _Writing.used = True
    mesh = text(words, height, colour, detail=1 if height < 0.35 else 2, max_width=max_width)
    return mesh.scale(-1, 1, 1) if _Writing.mirrored else mesh


class Piece:
    """A call of a modelling function, made when first needed. Pieces are modelled for the right of the track.

    `angle` turns the front from the camera (0) towards the track (90), and puts the edge nearest the track at x = 0.
    `pool` is a (colour, x, radius) of light on the ground. `baked` pieces are left exactly as they were modelled.
    """

    def __init__(self, make, *arguments, angle=None, size=1, pool=None, baked=False, **options):
        self.name = "".join(word.capitalize() for word in make.__name__.split("_"))
        self.pool, self.baked = pool, baked
        self._make = functools.partial(make, *arguments, **options)
        self._angle, self._size = angle, size
        self._meshes = {}

    def mesh(self, mirrored=False):
        if mirrored not in self._meshes:
            _Writing.mirrored, _Writing.used = mirrored, False
            mesh = self._make().scale(self._size)
            if self._angle is not None:
                mesh = mesh.turn(y=self._angle)
                low, high = mesh.bounds()
                mesh = mesh.at(-low.x, 0, -(low.z + high.z) / 2)
            self._meshes[mirrored] = mesh
            if not _Writing.used:
                self._meshes[not mirrored] = mesh
            _Writing.mirrored = False
        return self._meshes[mirrored]

    @functools.cached_property
    def bounds(self):
        return self.mesh().bounds()


def variants(make, *argument_lists, **options):
    """A piece for each tuple of arguments (or single argument)."""
    return [Piece(make, *(a if isinstance(a, tuple) else (a,)), **options) for a in argument_lists]


def _underside(centre, normal):
    return normal.y < -0.6 and centre.y < 1


def _seen_when_running(mesh):
    """The faces that show from somewhere up the track or above it."""
    low, high = mesh.bounds()
    sideways = (-0.7, -0.3, 0.15) + ((0.7,) if low.x < -2.5 and high.x > 2.5 else ())
    views = [Vector((x, y, -1)).normalized() for y in (0.1, 0.9, -0.35) for x in sideways] + [Vector((-0.1, 1, -0.3))]
    occluders = Occluders(mesh)

    def shows(face):
        centre, normal = mesh.centre(face), mesh.normal(face)
        facing = [view for view in views if view.dot(normal) > 0.02]
        if _underside(centre, normal) or not facing:
            return False
        corners = [mesh.points[i] for i in face.corners]
        if min((corner - centre).length for corner in corners) > 0.5:  # too large to judge by a few points
            return True
        samples = [centre] + [corner.lerp(centre, 0.08) for corner in corners]
        return any(occluders.distance(point + normal * 0.002, view, 50) is None for view in facing for point in samples)

    return Mesh(mesh.points, filter(shows, mesh.faces))


class Kit:
    """One .glb of finished pieces: shaded, cut for the world bend and rid of the faces that no camera sees."""

    def __init__(self, path):
        self.path = path
        self.nodes = {}
        self._names = {}

    def add(self, piece, mirrored=False, whole=False):
        """The piece's node name. A `whole` piece keeps its back, for when it turns or is seen from the side."""
        mesh = piece.mesh(mirrored)
        key = (mesh, whole and not piece.baked)
        if key not in self._names:
            if not piece.baked:
                low, high = piece.bounds
                reach = min(max((high.y - low.y) * 0.2, 0.25), 0.6)
                seen = mesh.without(_underside) if whole else _seen_when_running(mesh)
                mesh = occlude(seen, reach, OCCLUSION, ground=0 if low.y > -0.3 else None, others=mesh)
            number = sum(name.rstrip("0123456789") == piece.name for name in self.nodes) + 1
            self._names[key] = f"{piece.name}{number}"
            self.nodes[self._names[key]] = mesh.sliced(SLICE if piece.baked else 4)
        return self._names[key]

    def write(self, resources):
        write_glb(resources / self.path, [Node(name, mesh) for name, mesh in self.nodes.items()])
