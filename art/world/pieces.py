"""Pieces: the models that tiles are composed of, and the kit file that collects them."""

import functools

from kit import Node, occlude, text, write_glb

SLICE = 2.5  # the world bends at vertices: ground layers share their cuts, so that they never cross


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


def _unseen_when_running(centre, normal):
    return _underside(centre, normal) or normal.z > 0.5 or (normal.x > 0.8 and centre.x > 0.6)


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
                reach = min(max((high.y - low.y) * 0.25, 0.3), 0.9)
                unseen = _underside if whole else _unseen_when_running
                mesh = occlude(mesh.without(unseen), reach, 0.6, ground=0 if low.y > -0.3 else None, others=mesh)
            number = sum(name.rstrip("0123456789") == piece.name for name in self.nodes) + 1
            self._names[key] = f"{piece.name}{number}"
            self.nodes[self._names[key]] = mesh.sliced(SLICE if piece.baked else 4)
        return self._names[key]

    def write(self, resources):
        write_glb(resources / self.path, [Node(name, mesh) for name, mesh in self.nodes.items()])
