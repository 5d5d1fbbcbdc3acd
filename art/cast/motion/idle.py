"""What a character does in the menus."""

from ..forms import cos, sin, smoothstep
from .pose import STANDING, Clip, keyed, pose

CHIN_UP = 3  # degrees: the menus' cameras look down on the face
READY = pose(legs=(5, 8, 10, 0), arms=(4, 27, 28))
HANDS_ON_HIPS = pose(READY, arms=(-14, 52, 98, -78), chest=(-6, 0, 0), legs=(2, 11, 4, 0))
WAVING = pose(HANDS_ON_HIPS, hips=(0, 0, 3), chest=(-3, -8, 7), head=(-6, 6, 8), armR=(24, 100, 42, 80))
CHEERING = pose(
    READY,
    squash=1.08,
    head=(-14, 0, 0),
    arms=(22, 108, 22, 70),
    legs=(8, 20, 45, 45),
    plant=0,
    move=(0, 0.2, 0),
    wind=0.6,
)
COILED = pose(READY, squash=0.88, hips=(16, 0, 0), head=(-6, 0, 0), arms=(-35, 28, 35), legs=(52, 10, 70, -16))


def _alive(seconds, pose_at):
    """A looping clip, with breathing and blinking added."""

    def with_life(t):
        channels = pose_at(t)
        blink = max(1 - abs(t - at) * seconds / 0.09 for at in (0.22, 0.8))
        pitch, yaw, roll = channels["head"]
        return pose(
            channels,
            head=(pitch - CHIN_UP, yaw, roll),
            squash=channels["squash"][0] + 0.012 * sin(360 * t * round(seconds / 1.4)),
            blink=min(max(blink * 1.6, channels["blink"][0]), 1),
        )

    return Clip(seconds, with_life, loop=True)


def _dance(t):
    beat, keen = 360 * 4 * t, smoothstep(8 * t) * smoothstep(8 - 8 * t)
    sway, dip = keen * sin(beat), keen * (0.5 + 0.5 * cos(2 * beat))
    return pose(
        READY,
        wind=0.1 + 0.3 * keen,
        shift=(0.035 * sway, 0, 0),
        hips=(0, 14 * sway, 6 * sway),
        chest=(0, 8 * sway, -11 * sway),
        head=(7 * dip - 5 * keen, -14 * sway, -3 * sway),
        legs=(5 + 22 * dip, 8, 10 + 42 * dip, 0),
        armL=(4 + 16 * keen + 36 * sway, 27 + 14 * keen, 28 + 62 * keen),
        armR=(4 + 16 * keen - 36 * sway, 27 + 14 * keen, 28 + 62 * keen),
    )


def _wave():
    flaps = [(0.2 + 0.07 * i, pose(WAVING, armR=(24, 100, 14 if i % 2 else 52, 80))) for i in range(7)]
    return keyed((0, READY), (0.08, READY), *flaps, (0.76, HANDS_ON_HIPS), (0.9, HANDS_ON_HIPS), (1, READY))


def _look_about():
    left = pose(HANDS_ON_HIPS, shift=(0.02, 0, 0), chest=(-6, -10, 3), head=(-4, -24, -5))
    right = pose(HANDS_ON_HIPS, shift=(-0.02, 0, 0), chest=(-6, 10, -3), head=(-6, 24, 5))
    ahead = pose(HANDS_ON_HIPS, head=(-4, 0, 6))
    taps = [(0.66 + 0.045 * i, pose(ahead, legR=(14, 13, 4, -28 * (i % 2)))) for i in range(6)]
    return keyed(
        (0, READY), (0.1, HANDS_ON_HIPS), (0.2, left), (0.32, left), (0.43, right), (0.56, right), *taps, (1, READY)
    )


def _cheer():
    flex = pose(READY, chest=(-8, 0, 0), head=(-6, 0, -7), arms=(14, 78, 78, 80), legs=(14, 15, 26, 0))
    return keyed(
        (0, READY),
        (0.14, READY),
        (0.22, COILED),
        (0.3, CHEERING),
        (0.39, COILED),
        (0.47, pose(CHEERING, move=(0, 0.26, 0))),
        (0.56, COILED),
        (0.66, flex),
        (0.85, flex),
        (1, READY),
    )


CLIPS = {
    "Idle_Inter1": _alive(4, _wave()),
    "Idle_Inter2": _alive(4, _dance),
    "Idle_Inter3": _alive(5, _look_about()),
    "Idle_Inter4": _alive(3.6, _cheer()),
    "IdleStart": _alive(2.8, _cheer()),
}
PORTRAIT = pose(STANDING, chest=(-3, 0, 0), head=(3, 4, 5), arms=(0, 26, 20), wind=0)
