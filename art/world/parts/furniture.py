"""What stands at the kerb, and what hangs over the track.

Anything over the track is thin, and stays between SPAN_LOW and SPAN_HIGH.
"""

from kit import box, join, lathe, polygon, shade, tube

from ..clearance import SPAN_HIGH, SPAN_LOW
from .common import (CREAM, DARK_WOOD, GREEN, INK, LAYER, WHITE, WOOD, ball, beam, block, bulb, chevron, post, sectors,
                     sign)

SPAN_REACH = 2.95  # where the supports stand


def globe_lamp(colour, light="#fff4c2", height=2.7):
    stem = lathe(
        [(0.17, 0), (0.13, 0.4), (0.055, 0.55), (0.045, height - 0.1), (0.15, height)], colour, 5, 89, caps=False
    )
    return stem + ball(0.25, light, 7, 4).gradient(shade(light, 0.92), WHITE).glow().at(0, height + 0.2, 0)


def lantern(frame=INK, light="#ffd070"):
    """Hangs from the origin."""
    return join(
        lathe([(0.11, -0.42), (0.17, -0.12)], light, 4, 0).glow(), lathe([(0.25, -0.13), (0, 0.04)], frame, 4, 0)
    )


def lantern_post(colour, light="#ffd070", height=2.6):
    return join(
        post(0.1, height + 0.15, colour, 4, 0.075),
        beam((0.1, height, 0), (-0.6, height, 0), 0.09, colour),
        lantern(INK, light).at(-0.48, height - 0.06, 0),
    )


def street_lamp(colour, height=3.7):
    stem = tube(
        [(0, 0, 0), (0, 0.6, 0), (0, 0.7, 0), (0, height - 0.4, 0), (-0.25, height, 0), (-0.75, height + 0.05, 0)],
        [0.13, 0.11, 0.06, 0.05, 0.045, 0.04],
        colour,
        4,
        caps=False,
    )
    head = lathe([(0.25, 0), (0.16, 0.16), (0, 0.22)], colour, 6, caps=False) + bulb(0.16, "#fff4c2")
    return stem + head.at(-0.8, height - 0.12, 0)


def bench(seat=WOOD, frame=INK):
    slats = [box(1.4, 0.06, 0.42, seat).at(0, 0.3, 0), box(1.4, 0.15, 0.05, seat).row(2, y=0.19).at(0, 0.55, 0.22)]
    return join(
        slats, box(0.07, 0.3, 0.38, frame).row(2, x=1.15), box(0.07, 0.8, 0.05, frame).row(2, x=1.15).at(0, 0, 0.27)
    )


def litter_bin(colour):
    return lathe(
        [(0.2, 0), (0.26, 0.55), (0.29, 0.56), (0.27, 0.68), (0, 0.76)],
        [colour, INK, shade(colour, 1.25), shade(colour, 1.25)],
        7,
        caps=False,
    )


def hydrant(colour):
    body = lathe([(0.19, 0), (0.13, 0.08), (0.13, 0.4), (0.18, 0.42), (0.12, 0.55), (0, 0.62)], colour, 7, caps=False)
    return body + tube([(-0.22, 0.3, 0), (0.22, 0.3, 0)], 0.065, CREAM, 5)


def traffic_cone(colour="#ff6a1a"):
    return box(0.38, 0.05, 0.38, shade(colour, 0.8)) + lathe(
        [(0.15, 0.05), (0.11, 0.24), (0.075, 0.4), (0.035, 0.6)], [colour, WHITE, colour], 7
    )


def picket_fence(length=2.5, colour=WHITE, height=0.7, count=6):
    """Runs along the track. The pickets have depth, since the runner sees them edge on."""
    picket = lathe([(0.085, 0), (0.085, height - 0.12), (0, height)], colour, 4, 0, caps=False)
    return picket.row(count, z=length / count) + beam(
        (0.04, height * 0.5, -length / 2), (0.04, height * 0.5, length / 2), 0.09, colour
    )


def rail_fence(length=2.5, colour=WOOD, height=0.85, rails=(0.4, 0.8), thickness=0.09, knob=None):
    bars = [beam((0, height * t, -length / 2), (0, height * t, length / 2), thickness, colour) for t in rails]
    upright = box(0.16, height, 0.16, shade(colour, 0.9))
    return join(upright, bars, ball(0.13, knob, 6, 3).at(0, height + 0.08, 0) if knob else None)


def rope_fence(length=2.5, colour=DARK_WOOD, rope="#f3dca0"):
    sag = [(0, 0.42, -length / 2), (0, 0.48, -length / 4), (0, 0.68, 0), (0, 0.48, length / 4), (0, 0.42, length / 2)]
    pile = lathe([(0.14, -0.8), (0.14, 0.55), (0.14, 0.72), (0.13, 0.9)], [colour, rope, colour], 5, 75)
    return pile + tube(sag, 0.035, rope, 3, caps=False)


def parasol(colours, radius=1.1, height=2):
    canopy = lathe([(radius, -0.12), (radius, 0), (radius * 0.55, 0.35), (0, 0.5)], WHITE, 10, 30, caps=False)
    return post(0.035, height, CREAM, 3) + sectors(canopy, colours, 10).at(0, height - 0.3, 0)


def _sagging(t, sag):
    return SPAN_REACH * (2 * t - 1), SPAN_LOW + 0.5 + sag * (2 * t - 1) ** 2, 0


def _line(pole, sag):
    poles = post(0.1, SPAN_LOW + 0.6 + sag, pole, 5, 0.06) + ball(0.16, pole, 5, 3).at(0, SPAN_LOW + 0.7 + sag, 0)
    return poles.at(SPAN_REACH, 0, 0).mirrored() + tube([_sagging(i / 6, sag) for i in range(7)], 0.022, INK, 3, False)


def bunting(colours, pole=CREAM, count=11):
    flags = []
    for i in range(count):
        (left, high, _), (right, low, _) = _sagging((i + 0.08) / count, 0.5), _sagging((i + 0.92) / count, 0.5)
        flags.append(
            polygon(
                [(left, high), (right, low), ((left + right) / 2, (high + low) / 2 - 0.48)], colours[i % len(colours)]
            ).glow()
        )
    return join(_line(pole, 0.5), flags)


def string_lights(colours, pole=DARK_WOOD, count=9, radius=0.13):
    return join(
        _line(pole, 0.55),
        (
            bulb(radius, colours[i % len(colours)]).at(*_sagging((i + 0.5) / count, 0.55)).at(0, -radius, 0)
            for i in range(count)
        ),
    )


def gantry(words, frame, board, ink=WHITE, border=WHITE, glow=False, pillar=None):
    """A sign over the track, on plain legs or on two copies of `pillar`."""
    leg = pillar or block(0.4, 0.6, 0.4, frame) + post(0.13, SPAN_HIGH, frame, 4)
    bars = [
        beam((-SPAN_REACH, y, 0.12), (SPAN_REACH, y, 0.12), 0.12, frame) for y in (SPAN_LOW + 0.2, SPAN_HIGH - 0.25)
    ]
    return join(
        leg.at(SPAN_REACH + 0.1, 0, 0).mirrored(),
        bars,
        sign(words, 4.5, SPAN_HIGH - SPAN_LOW - 0.02, board, ink, border, glow).at(0, (SPAN_LOW + SPAN_HIGH) / 2, 0),
    )


def exit_sign(words):
    arrow = chevron(0.5, 0.4, WHITE).glow().at(0, 0.55, -LAYER)
    return post(0.05, 3.2, INK, 4).at(0, 0, 0.1) + (sign(words, 1.4, 0.55, GREEN, glow=True) + arrow).at(0, 3.2, 0)
