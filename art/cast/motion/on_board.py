"""Riding a hoverboard. The board plays the same clips, of which it follows `move` and `spin`."""

from ..forms import cos, sin
from .pose import Clip, keyed, pose

HOVER = 0.1


def ride(t):
    p = 360 * t
    return pose(
        wind=1,
        move=(0, HOVER + 0.025 * sin(p), 0),
        spin=(-3 + 2 * cos(p), 5 * sin(p), 4 * cos(p)),
        hips=(10, 62, 0),
        chest=(6, -18 - 5 * sin(p), 0),
        head=(-12, -38, 6),
        legs=(34 + 6 * sin(p), 24, 50 + 10 * sin(p), -10),
        armL=(10, 68 + 8 * cos(p), 28),
        armR=(-14, 74 - 8 * cos(p), 32),
    )


RIDE = ride(0)
CROUCH = pose(
    RIDE, hips=(30, 62, 0), head=(-26, -38, 12), legs=(85, 26, 112, -30), armL=(30, 100, 15), armR=(40, 30, 20)
)
LIMBO = pose(
    RIDE,
    move=(0, 0, 0),
    spin=(0, 32, 0),
    plant=0,
    shift=(0, -0.28, 0.12),
    hips=(-76, 0, 0),
    chest=(4, 0, 0),
    head=(22, 0, 0),
    legs=(22, 8, 14, 10),
    arms=(5, 85, 12),
    wind=0.2,
)
FALL = pose(RIDE, spin=(10, 0, 0), legs=(16, 22, 22, -10), arms=(0, 108, 20), wind=1.5)


def _carve(sign):
    lean = pose(CROUCH, spin=(-6, 26 * sign, -27 * sign), legs=(58, 24, 78, -25), arms=(5, 92, 15))
    return Clip(0.45, keyed((0, RIDE), (0.28, lean), (0.7, pose(RIDE, spin=(0, -8 * sign, 6 * sign))), (1, RIDE)))


def _twirl(seconds):
    keys = [(0.2 * i, pose(CROUCH, spin=(-14, 85 * i - 30, 0))) for i in range(1, 5)]
    return Clip(seconds, keyed((0, RIDE), *keys, (1, pose(FALL, spin=(10, 360, 0)))))


CLIPS = {
    "HB_Char_Ride": Clip(1.5, ride, loop=True),
    "HB_Char_TurnLeft": _carve(-1),
    "HB_Char_TurnRight": _carve(1),
    "HB_Char_Jump": Clip(
        0.5,
        keyed(
            (0, pose(FALL, spin=(-32, 0, 0))),
            (0.55, pose(CROUCH, move=(0, 0.28, 0), spin=(-18, 48, 20))),
            (1, pose(CROUCH, move=(0, 0.2, 0), spin=(0, 30, 10))),
        ),
    ),
    "HB_Char_DoubleJump": _twirl(0.5),
    "Hb_Jump_03": _twirl(0.8),
    "HB_Char_JumpDrop": Clip(0.5, lambda t: pose(FALL, spin=(10, 0, 4 * sin(360 * t))), loop=True),
    "HB_Char_JumpLand": Clip(0.27, keyed((0, FALL), (0.3, pose(CROUCH, move=(0, 0.02, 0), squash=0.88)), (1, RIDE))),
    "HB_Char_Duck": Clip(
        0.7, keyed((0, CROUCH), (0.1, LIMBO), (0.45, pose(LIMBO, spin=(0, 42, 4))), (0.84, LIMBO), (1, CROUCH))
    ),
    "Hb_Stumble": Clip(
        0.55,
        keyed(
            (0, RIDE),
            (0.22, pose(RIDE, chest=(30, 0, 18), armL=(70, 105, 10), armR=(-60, 70, 10), blink=1)),
            (0.58, pose(RIDE, chest=(-24, -30, -14), armL=(-60, 70, 10), armR=(70, 105, 10))),
            (1, RIDE),
        ),
    ),
}
