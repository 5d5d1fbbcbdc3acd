"""Poses in an animator's terms, and how they become the bones' transforms."""

from typing import Callable, NamedTuple

from mathutils import Vector

from kit import rotation

from ..forms import catmull_rom, sin
from ..rig import ARM_REST_DEGREES, BONES, SIDES, rest_offset, skin_matrices

# Angles are in degrees. A pitch bows forward, a yaw turns right and a roll leans left.
STANDING = {
    "move": (0, 0, 0),
    "spin": (0, 0, 0),  # the whole figure about its feet; a hoverboard follows these two
    "squash": (1,),  # height; the width makes up for it
    "shift": (0, 0, 0),  # the hips
    "plant": (1,),  # at 1 the hips drop or rise until the lower foot is on the ground
    "hips": (0, 0, 0),
    "chest": (0, 0, 0),
    "head": (0, 0, 0),
    "armL": (0, 24, 18, 0),
    "armR": (0, 24, 18, 0),  # swing forward, raise sideways, bend, twist outwards
    "legL": (0, 4, 0, 0),
    "legR": (0, 4, 0, 0),  # swing forward, spread, bend, point the toes down
    "wind": (0.1,),  # how hard hair, ears, cloak, wings and tail stream and flutter
    "blink": (0,),
}
_HEEL_AND_TOE = [Vector((0.086, 0, -0.06)), Vector((0.086, 0, 0.14))]


class Clip(NamedTuple):
    seconds: float
    pose_at: Callable  # of the share of the clip that has passed
    loop: bool = False


def pose(base=STANDING, /, **channels):
    """`base` with some channels changed. `arms` and `legs` set both sides."""
    result = dict(base)
    for name, value in channels.items():
        for target in {"arms": ("armL", "armR"), "legs": ("legL", "legR")}.get(name, (name,)):
            values = value if isinstance(value, tuple) else (value,)
            result[target] = values + (0,) * (len(STANDING[target]) - len(values))
    return result


def mirrored(original):
    result = dict(original, armL=original["armR"], armR=original["armL"], legL=original["legR"], legR=original["legL"])
    for name in ("move", "shift"):
        result[name] = (-original[name][0], *original[name][1:])
    for name in ("spin", "hips", "chest", "head"):
        result[name] = (original[name][0], -original[name][1], -original[name][2])
    return result


def keyed(*keys):
    """The function that flows through (share of the clip, pose) keys. A channel that two keys share holds still."""

    def pose_at(t):
        i = max(k for k in range(len(keys) - 1) if keys[k][0] <= t)
        a, b, c, d = (keys[min(max(k, 0), len(keys) - 1)][1] for k in range(i - 1, i + 3))
        share = min((t - keys[i][0]) / (keys[i + 1][0] - keys[i][0]), 1)
        return {
            name: b[name] if b[name] == c[name] else catmull_rom(a[name], b[name], c[name], d[name], share)
            for name in STANDING
        }

    return pose_at


def _turn(x=0, y=0, z=0):
    return rotation(x, y, z).to_quaternion()


def _limbs(channels, side, sign):
    swing, out, bend, twist = channels["arm" + side]
    rest = _turn(z=sign * ARM_REST_DEGREES)
    kick, spread, knee, toes = channels["leg" + side]
    thigh = _turn(x=-kick) @ _turn(z=sign * spread)
    return {
        "Arm" + side: _turn(x=-swing) @ _turn(z=sign * out) @ _turn(y=sign * twist) @ rest.inverted(),
        "Forearm" + side: rest @ _turn(x=-bend) @ rest.inverted(),
        "Thigh" + side: thigh,
        "Shin" + side: _turn(x=knee),
        "Foot" + side: (thigh @ _turn(x=knee)).inverted() @ _turn(x=toes, y=sign * 7),
    }


def _flutter(wind, phase):
    """The loose parts. `phase` goes once round for every two strides."""
    sway, bounce = (0.3 + 0.7 * wind) * sin(phase - 60), wind * sin(2 * phase - 130)
    turns = {
        "Hair": _turn(14 * wind + 13 * bounce, 0, 20 * sway),
        "Cloak": _turn(26 * wind + 6 * bounce, 0, 7 * sway),
        "CloakTip": _turn(wind * (14 + 18 * sin(2 * phase - 220)), 8 * sway, 0),
        "Tail": _turn(6 * bounce, 22 * sway),
        "TailTip": _turn(0, (8 + 20 * wind) * sin(phase - 130)),
    }
    for side, sign in SIDES:
        turns["Ear" + side] = _turn(-14 * wind, 0, sign * (13 * bounce + 4 * sin(phase)))
        turns["Wing" + side] = _turn(0, sign * (10 + (10 + 14 * wind) * sin(2 * phase)))
    return turns


def bone_transforms(channels, phase=0):
    """{bone: [position, rotation, scale]}, each relative to its parent."""
    turns = {bone: _turn(*channels[name]) for bone, name in (("Hips", "hips"), ("Chest", "chest"), ("Head", "head"))}
    turns.update(_flutter(channels["wind"][0], phase))
    for side, sign in SIDES:
        turns.update(_limbs(channels, side, sign))
    local = {bone: [rest_offset(bone), turns.get(bone, _turn()), Vector((1, 1, 1))] for bone in BONES}
    matrices = skin_matrices(local)
    sole = min((matrices["Foot" + side] @ (p * Vector((sign, 1, 1)))).y for side, sign in SIDES for p in _HEEL_AND_TOE)
    local["Hips"][0] += Vector(channels["shift"]) - Vector((0, sole * channels["plant"][0], 0))
    local["Eyes"][2].y = min(max(1 - channels["blink"][0], 0.1), 1)
    height = channels["squash"][0]
    local["Root"] = [
        Vector(channels["move"]),
        _turn(*channels["spin"]),
        Vector((height**-0.5, height, height**-0.5)),
    ]
    return local
