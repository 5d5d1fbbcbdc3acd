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
    return {put.piece.name for put in _near_track(tile) if any(_intrudes(put.mesh(), room) for room in rooms)}


def spans(tile):
    """The footprints, as (least x, most x, least z, most z), of the still pieces that cross over the track outdoors
    between SPAN_LOW and SPAN_HIGH. The game's camera keeps out of that room when it comes down from a glide."""
    if tile.far.covered:
        return []
    band = _room(_CAMERA_WIDTH, SPAN_LOW, SPAN_HIGH)
    return [put.footprint() for put in _near_track(tile) if not put.moves and _intrudes(put.mesh(), band)]


def _near_track(tile):
    return (put for put in tile.puts if put.footprint()[0] < 3 and put.footprint()[1] > -3)
