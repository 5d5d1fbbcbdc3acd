"""The room that scenery must leave over the track, and the check that it does."""

from mathutils.bvhtree import BVHTree

from kit import box

# Outdoors, thin things may cross the track between these heights: over the camera of a runner who jumps on a scaffold
# or takes a spring, and under the feet of one who glides.
SPAN_LOW, SPAN_HIGH = 5.8, 6.75
GLIDE_CEILING = 10.2  # over the camera of a glide

_RUNNER_WIDTH, _CAMERA_WIDTH = 4.1, 3.3


def _room(width, low, high):
    return box(width, high - low, 60).at(0, low, 0)


def _tree(mesh):
    return BVHTree.FromPolygons(mesh.points, [face.corners for face in mesh.faces])


def _intrudes(mesh, room):
    low, high = room.bounds()
    inside = any(low.x < p.x < high.x and low.y < p.y < high.y for p in mesh.points)
    return inside or bool(_tree(mesh).overlap(_tree(room)))


def intruders(tile):
    """The names of the pieces that the runner or the camera would pass through."""
    rooms = [_room(_RUNNER_WIDTH, 0.2, 2.4), _room(_CAMERA_WIDTH, 2.4, SPAN_LOW)]
    if not tile.far.covered:
        rooms.append(_room(_CAMERA_WIDTH, SPAN_HIGH, GLIDE_CEILING))
    near_track = (put for put in tile.puts if put.footprint()[0] < 3 and put.footprint()[1] > -3)
    return {put.piece.name for put in near_track if any(_intrudes(put.mesh(), room) for room in rooms)}
