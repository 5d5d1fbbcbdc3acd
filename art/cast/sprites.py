"""The small white pictures that particles are drawn with, and the soft shadow."""

import numpy as np

from kit import RESOURCES, star

from .forms import lightning
from .pictures import write_png

SIZE = 96
X, Y = np.meshgrid(np.linspace(-1, 1, SIZE), np.linspace(1, -1, SIZE))
RADIUS = np.hypot(X, Y)


def _edge(distance, softness=0.04):
    """Coverage from a signed distance that is negative inside."""
    return np.clip(0.5 - distance / softness, 0, 1)


def _distance(outline):
    nearest, inside = np.full(X.shape, np.inf), np.zeros(X.shape, bool)
    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
        dx, dy = bx - ax, by - ay
        along = np.clip(((X - ax) * dx + (Y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        nearest = np.minimum(nearest, np.hypot(X - ax - along * dx, Y - ay - along * dy))
        inside ^= ((ay > Y) != (by > Y)) & (X < ax + (Y - ay) * dx / (dy or 1e-9))
    return np.where(inside, -nearest, nearest)


def _rimmed(distance):
    """A shape with a darker, warmer rim, so that it reads against a bright sky."""
    inside = _edge(distance + 0.1)
    return _edge(distance), (1, 0.7 + 0.3 * inside, 0.6 + 0.4 * inside)


def _puff():
    lobes = [
        (0, 0, 0.6),
        (-0.45, 0.2, 0.42),
        (0.05, 0.48, 0.44),
        (0.5, 0.15, 0.42),
        (0.32, -0.42, 0.42),
        (-0.35, -0.38, 0.44),
    ]
    distance = np.min([np.hypot(X - x, Y - y) - r for x, y, r in lobes], axis=0)
    return _edge(distance, 0.05), np.minimum(0.97 + 0.08 * (Y - 0.4 * X), 1)


def _sprites():
    """Name: (opacity, brightness or its red, green and blue)."""
    halo = np.clip(1 - RADIUS, 0, 1) ** 2
    return {
        "star": _rimmed(_distance(star(0.8, 0.4)) - 0.12),
        "bang": _rimmed(_distance(star(0.95, 0.55, 9))),
        "sparkle": (np.maximum(_edge(np.abs(X) ** 0.6 + np.abs(Y) ** 0.6 - 0.95, 0.08), halo * 0.7), 1),
        "ring": (np.clip(1 - np.abs(RADIUS - 0.8) / 0.16, 0, 1) ** 1.5, 1),
        "rays": (
            np.clip(np.cos(np.arctan2(Y, X) * 10) * 2 + 0.6, 0, 1) * np.clip(1 - RADIUS, 0, 1) * 0.9 + halo * 0.6,
            1,
        ),
        "halo": (
            np.maximum(
                _edge(RADIUS - 0.48, 0.45) * 0.85,
                np.clip(np.cos(np.arctan2(Y, X) * 10) * 3, 0, 1) * _edge(RADIUS - 0.7, 0.55),
            ),
            1,
        ),
        "drop": (_edge(RADIUS - 0.9, 0.15), 1),
        "chip": (_edge(_distance([(-0.7, -0.4), (0.6, -0.55), (0.75, 0.4), (-0.5, 0.55)])), 0.85 + 0.15 * (X > Y)),
        "bolt": (_edge(_distance(lightning(0.85)) - 0.06), 1),
        "puff": _puff(),
        "shadow": (_edge(RADIUS - 0.72, 0.5), 1),
    }


def build():
    for name, (opacity, brightness) in _sprites().items():
        channels = brightness if isinstance(brightness, tuple) else (brightness,) * 3
        write_png(RESOURCES / f"Effects/{name}.png", np.stack(np.broadcast_arrays(*channels, opacity), -1))
