"""Running, jumping, sliding, grinding, gliding and crashing."""

from ..forms import cos, sin
from .pose import STANDING, Clip, keyed, mirrored, pose


def run(t):
    def leg(phase):
        swing, bend = 20 + 52 * sin(phase), 62 + 54 * cos(phase + 38)
        return (swing, 9, bend, (bend - swing) * 0.85)

    def arm(phase):
        return (-6 - 60 * sin(phase), 44 + 6 * sin(phase), 62 - 24 * sin(phase), 28)

    p = 360 * t
    return pose(
        plant=0,
        wind=1,
        shift=(-0.014 * cos(p), 0.012 - 0.036 * cos(2 * p + 15), 0),
        squash=1 - 0.03 * cos(2 * p),
        hips=(13, 8 * sin(p), 3 * cos(p)),
        chest=(5, -16 * sin(p), -5 * cos(p)),
        head=(-13 + 3 * cos(2 * p - 50), 5 * sin(p), 4 * cos(p - 40)),
        legL=leg(p),
        legR=leg(p + 180),
        armL=arm(p),
        armR=arm(p + 180),
    )


def grind(t):
    wobble = sin(360 * t)
    return pose(
        wind=1,
        spin=(0, 0, 5 * wobble),
        hips=(8, 52, 0),
        chest=(8, -14, -7 * wobble),
        head=(-12, -32, 3 * wobble),
        legs=(38, 22, 62, -8),
        armL=(5, 92 + 16 * wobble, 18),
        armR=(-5, 84 - 16 * wobble, 24),
    )


def glide(t):
    p = 360 * t
    return pose(
        plant=0,
        wind=0.7,
        move=(0, 0.04 * sin(p), 0),
        spin=(0, 0, 5 * cos(p)),
        hips=(48, 0, 0),
        chest=(-8, 0, 0),
        head=(-38, 0, 0),
        arms=(105, 48, 15),
        legL=(-14 + 9 * sin(2 * p), 12, 38 + 20 * sin(2 * p), 75),
        legR=(-14 - 9 * sin(2 * p), 12, 38 - 20 * sin(2 * p), 75),
    )


def drop(t):
    p = 360 * t
    return pose(
        plant=0,
        wind=1.5,
        squash=1.05,
        hips=(4, 0, 0),
        head=(8, 0, 0),
        armL=(18 * sin(p), 108 + 10 * cos(p), 20),
        armR=(-18 * sin(p), 108 - 10 * cos(p), 20),
        legL=(22 + 12 * sin(p), 14, 42, 25),
        legR=(8 - 12 * sin(p), 14, 42, 35),
    )


def swim(t):
    p = 1440 * t
    return pose(
        plant=0,
        wind=0.6,
        move=(0, -0.25 - 0.42 * min(4 * t, 1) + 0.06 * sin(p / 2), 0),
        spin=(0, 170 * min(2 * t, 1), 0),
        head=(-20, 0, 9 * sin(p / 2)),
        armL=(20, 105 + 25 * sin(p), 25),
        armR=(20, 105 - 25 * sin(p), 25),
    )


STRIDE = run(0)
AIR = pose(plant=0, wind=1.2)
TAKE_OFF = pose(
    AIR,
    squash=1.16,
    hips=(4, 0, 0),
    head=(-14, 0, 0),
    armL=(-35, 45, 30),
    armR=(60, 85, 30),
    legL=(40, 6, 60, 40),
    legR=(-18, 6, 12, 60),
)
LEAP = pose(
    AIR,
    hips=(12, -14, 0),
    chest=(-6, 22, 0),
    head=(-10, -8, 0),
    armL=(-30, 85, 25),
    armR=(25, 118, 35),
    legL=(82, 20, 95, 10),
    legR=(-38, 22, 75, 105),
)
TUCK = pose(AIR, shift=(0, 0.15, 0), chest=(22, 0, 0), head=(14, 0, 0), arms=(55, 25, 70), legs=(105, 12, 125, 25))
LANDING = pose(wind=0.4, squash=0.78, hips=(22, 0, 0), head=(-8, 0, 0), arms=(10, 65, 35), legs=(68, 16, 88, -22))
DODGE_LEFT = pose(
    AIR,
    move=(0, 0.1, 0),
    spin=(0, -22, 22),
    hips=(10, 0, 0),
    head=(-8, -10, -12),
    armL=(-25, 42, 60),
    armR=(15, 105, 25),
    legL=(52, 16, 85, 25),
    legR=(-8, 32, 22, 35),
)
SLIDE = pose(
    AIR,
    spin=(0, 42, 0),
    shift=(0, -0.27, 0.2),
    hips=(-74, 0, 0),
    chest=(6, 0, 0),
    head=(20, -22, 0),
    armL=(-12, 78, 15),
    armR=(35, 95, 30),
    legL=(38, 22, 62, 10),
    legR=(20, 12, 4, 15),
    wind=0.2,
)
TRIP = pose(
    AIR,
    squash=0.92,
    spin=(0, 18, -17),
    hips=(34, 0, 0),
    head=(-28, 14, 10),
    armL=(70, 100, 15),
    armR=(-50, 80, 15),
    legL=(-30, 22, 70, 90),
    legR=(55, 8, 40, -15),
    blink=1,
)
TEETER = pose(
    TRIP,
    squash=1.03,
    spin=(0, -12, 11),
    hips=(20, 0, 0),
    head=(-12, -12, -10),
    armL=(-50, 85, 15),
    armR=(60, 105, 15),
    legL=(50, 8, 35, -10),
    legR=(-30, 26, 60, 80),
    blink=0,
)
SPLAT = pose(
    AIR, wind=0, move=(0, 0.16, -0.12), squash=1.14, head=(-12, 0, 8), arms=(12, 105, 5), legs=(5, 38, 6, 40), blink=1
)
FLAT_OUT = pose(
    AIR,
    wind=0,
    shift=(0, -0.24, -0.25),
    hips=(-80, 52, 0),
    head=(0, 28, 0),
    arms=(0, 88, 12),
    legs=(8, 24, 10, 0),
    blink=1,
)
LEGS_UP = pose(
    FLAT_OUT, shift=(0, -0.16, -0.28), hips=(-100, 40, 0), head=(26, 0, 0), arms=(50, 70, 20), legs=(62, 20, 25, -50)
)
DAZED = pose(
    AIR, wind=0.1, shift=(0, -0.28, -0.45), hips=(-10, 165, 0), arms=(-28, 34, 5), legs=(78, 24, 4, -65), blink=0.35
)


def _dazed_from(start, turns=0):
    """Keys in which the runner sits facing the camera with a reeling head."""
    seated = pose(DAZED, hips=(-10 + 360 * turns, 165, 0))
    nods = [(14, 0, 0), (0, 0, 16), (-14, 0, 0), (0, 0, -16), (8, 0, 4), (-8, 0, 12)]
    return [
        (start + (1 - start) * i / 5, pose(seated, head=nod, squash=0.8 if i == 0 else 1)) for i, nod in enumerate(nods)
    ]


def _somersault(seconds):
    turned = [(0.2 + 0.17 * i, pose(TUCK, hips=(55 + 85 * i, 0, 0))) for i in range(4)]
    return Clip(seconds, keyed((0, TAKE_OFF), *turned, (1, pose(drop(0), hips=(364, 0, 0)))))


def _with_mirror(left_name, right_name, seconds, *keys):
    """A clip that leaves the stride to the left and returns to it, and the same to the right."""
    sides = {left_name: keys, right_name: [(t, mirrored(key)) for t, key in keys]}
    return {name: Clip(seconds, keyed((0, STRIDE), *middle, (1, STRIDE))) for name, middle in sides.items()}


ROCKET_RIDE = pose(AIR, shift=(0, 0.1, 0), hips=(20, 0, 0), head=(-20, 0, 0), arms=(65, 20, 20), legs=(60, 35, 70, 10))

CLIPS = {
    "Running_Run": Clip(0.5, run, loop=True),
    "Running_Jump": Clip(0.5, keyed((0, TAKE_OFF), (0.2, TAKE_OFF), (0.55, LEAP), (1, pose(LEAP, squash=0.96)))),
    "Running_JumpDrop": Clip(0.5, drop, loop=True),
    "Running_JumpLand": Clip(0.2, keyed((0, pose(LANDING, squash=0.92)), (0.3, LANDING), (1, STRIDE))),
    "Running_Flip": _somersault(0.7),
    "Running_Duck": Clip(
        0.7,
        keyed(
            (0, pose(LANDING, squash=0.9)),
            (0.1, SLIDE),
            (0.45, pose(SLIDE, spin=(0, 54, 0))),
            (0.84, SLIDE),
            (1, LANDING),
        ),
    ),
    **_with_mirror(
        "Running_MoveLeft", "Running_MoveRight", 0.33, (0.25, DODGE_LEFT), (0.6, pose(DODGE_LEFT, spin=(0, -12, 10)))
    ),
    **_with_mirror(
        "Running_StumbleLeft",
        "Running_StumbleRight",
        0.6,
        (0.15, TRIP),
        (0.45, TEETER),
        (0.72, pose(TRIP, spin=(0, 6, -6), blink=0)),
    ),
    "Running_Stumble": Clip(
        0.5, keyed((0, STRIDE), (0.2, pose(TRIP, spin=0)), (0.6, pose(TEETER, spin=0)), (1, STRIDE))
    ),
    "Running_HitLarge": Clip(
        1.3,
        keyed(
            (0, pose(SPLAT, squash=0.8)),
            (0.06, SPLAT),
            (0.24, pose(SPLAT, move=(0, 0.08, -0.12))),
            (0.36, pose(SPLAT, move=(0, 0.2, -0.3), hips=(-45, 0, 0), arms=(70, 60, 10), squash=1)),
            (0.48, pose(LEGS_UP, squash=0.8)),
            (0.6, pose(LEGS_UP, move=(0, 0.12, 0))),
            (0.74, FLAT_OUT),
            (0.86, pose(FLAT_OUT, legR=(38, 24, 10, -30))),
            (1, FLAT_OUT),
        ),
    ),
    "Running_HitMoving": Clip(
        1.5,
        keyed(
            (0, SPLAT),
            (0.12, pose(SPLAT, move=(0, 0.7, -0.3), hips=(-130, 40, 0))),
            (0.25, pose(SPLAT, move=(0, 0.8, -0.5), hips=(-270, 110, 0))),
            *_dazed_from(0.42, turns=-1)
        ),
    ),
    "Running_HitJump": Clip(
        1.5,
        keyed(
            (0, TRIP),
            (0.12, pose(SPLAT, move=(0, 0.45, -0.25), hips=(120, 30, 0))),
            (0.24, pose(TUCK, move=(0, 0.45, -0.4), hips=(260, 100, 0))),
            *_dazed_from(0.38, turns=1)
        ),
    ),
    "Running_HitDuck": Clip(
        1.1,
        keyed(
            (0, pose(SPLAT, head=(-35, 0, 0))),
            (0.18, pose(LEGS_UP, shift=(0, 0.42, 0.15), hips=(-80, 0, 0))),
            (0.32, pose(LEGS_UP, shift=(0, 0.4, 0))),
            (0.48, pose(FLAT_OUT, squash=0.75)),
            (0.64, LEGS_UP),
            (0.82, FLAT_OUT),
            (1, FLAT_OUT),
        ),
    ),
    "HB_Char_Swim": Clip(1.6, swim),
    "New Grind": Clip(1, grind, loop=True),
    "Char_Flying": Clip(2, glide, loop=True),
    "Running_DeathRocketStart": Clip(0.6, keyed((0, STANDING), (0.5, LEAP), (1, ROCKET_RIDE))),
    "Running_DeathRocketLoop": Clip(0.5, lambda t: pose(ROCKET_RIDE, spin=(0, 0, 4 * sin(360 * t))), loop=True),
    "Running_DeathRocketEnd": Clip(0.6, keyed((0, ROCKET_RIDE), (0.5, LEAP), (1, drop(0)))),
}
