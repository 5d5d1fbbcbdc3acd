"""Pictures of models for the screens: a small rasteriser with a cast shadow, a gloss and a cartoon outline."""

import struct
import subprocess
import zlib

import numpy as np

from kit import rgb, rotation, write_if_changed
from kit.gltf import triangles_of

from .palette import INK

SUPERSAMPLING = 3
SHADOW_MAP_SIZE = 512
# Light, in the camera's space, where the camera looks along +z.
KEY_DIRECTION = np.array([-0.45, 0.66, -0.6]) / np.linalg.norm([-0.45, 0.66, -0.6])
KEY, SKY_FILL, GROUND_FILL = np.array([0.34, 0.32, 0.24]), np.array([0.82, 0.82, 0.9]), np.array([0.78, 0.7, 0.74])
RIM = np.array([0.25, 0.3, 0.36])


def write_png(path, pixels):
    """`pixels` is rows x columns x RGBA, from 0 to 1. The file is reduced to a palette to keep it small."""
    height, width, _ = pixels.shape
    rows = (np.clip(pixels, 0, 1) * 255).round().astype(np.uint8).reshape(height, -1)
    chunks = [
        (b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)),
        (b"IDAT", zlib.compress(np.insert(rows, 0, 0, axis=1).tobytes(), 1)),
        (b"IEND", b""),
    ]
    full = b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data)) for kind, data in chunks
    )
    write_if_changed(
        path,
        subprocess.run(["pngquant", "--strip", "--floyd=0.4", "-"], input=full, check=True, capture_output=True).stdout,
    )


def _corners(mesh):
    """Triangles x corners x (position, normal, colour, glow)."""
    return np.array(
        [
            [(*mesh.points[face.corners[k]], *normals[k], *face.colours[k], face.glow) for k in triangle]
            for face, normals in zip(mesh.faces, mesh.corner_normals())
            for triangle in triangles_of(mesh, face)
        ],
        dtype=np.float32,
    )


def _rounded(corners):
    """Cuts each triangle in four and bows its edges along the normals, so that a close-up shows no facets."""
    start, end = corners, np.roll(corners, -1, axis=1)
    middles, span = (start + end) / 2, (end - start)[..., :3]
    bow = (
        sum(
            sign * (span * side[..., 3:6]).sum(-1, keepdims=True) * side[..., 3:6]
            for sign, side in ((-1, start), (1, end))
        )
        / 8
    )
    # The triangles on both sides of a crease must agree on its bow, or a crack opens.
    _, edge, uses = np.unique(middles[..., :3].reshape(-1, 3).round(5), axis=0, return_inverse=True, return_counts=True)
    shared = np.stack([np.bincount(edge, axis) for axis in bow.reshape(-1, 3).T], -1) / uses[:, None]
    middles[..., :3] += shared[edge].reshape(bow.shape)
    points = np.concatenate([corners, middles], axis=1)
    return np.concatenate([points[:, quarter] for quarter in ((0, 3, 5), (3, 1, 4), (5, 4, 2), (3, 4, 5))])


def _rasterise(points, size):
    """For triangles in pixels: each pixel's depth, nearest triangle (or -1) and weights of that one's corners."""
    depth = np.full((size, size), np.inf, np.float32)
    owner = np.full((size, size), -1)
    weights = np.zeros((size, size, 3), np.float32)
    lows = np.clip(np.ceil(points[:, :, :2].min(1)), 0, size).astype(int)
    highs = np.clip(np.floor(points[:, :, :2].max(1)) + 1, 0, size).astype(int)
    for i, ((a, b, c), (x0, y0), (x1, y1)) in enumerate(zip(points.tolist(), lows.tolist(), highs.tolist())):
        area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])
        if area < 1e-6 or x0 >= x1 or y0 >= y1:
            continue
        x, y = np.arange(x0, x1) - a[0], np.arange(y0, y1)[:, None] - a[1]
        v = (x * (c[1] - a[1]) - y * (c[0] - a[0])) / area
        w = (y * (b[0] - a[0]) - x * (b[1] - a[1])) / area
        u = 1 - v - w
        z = u * a[2] + v * b[2] + w * c[2]
        window = np.s_[y0:y1, x0:x1]
        nearer = (np.minimum(np.minimum(u, v), w) >= -1e-5) & (z < depth[window])
        depth[window][nearer], owner[window][nearer] = z[nearer], i
        weights[window][nearer] = np.stack([u[nearer], v[nearer], w[nearer]], -1)
    return depth, owner, weights


def _fitted(framed, size, margin):
    """The function that maps the camera's space to pixels so that the points `framed` fill the picture."""
    low, high = framed.min(0), framed.max(0)
    scale = size * (1 - 2 * margin) / (high - low)[:2].max()
    return lambda p: (p - (low + high) / 2) * (scale, -scale, scale) + (size / 2, size / 2, 0)


def _sunlight(triangles, positions, normals):
    """How much of the key light reaches each position, from 0 to 1."""
    across = np.cross((0, 1, 0), -KEY_DIRECTION)
    across /= np.linalg.norm(across)
    frame = np.array([across, np.cross(-KEY_DIRECTION, across), -KEY_DIRECTION]).T
    to_pixels = _fitted(triangles.reshape(-1, 3) @ frame, SHADOW_MAP_SIZE, 0.03)
    depth = _rasterise(to_pixels(triangles @ frame), SHADOW_MAP_SIZE)[0]
    x, y, z = (to_pixels(positions @ frame) + normals @ frame * (5, -5, 5)).T
    taps = [(dx, dy) for dx in (-3, -1, 1, 3) for dy in (-3, -1, 1, 3)]
    return sum(depth[(y + dy).astype(int), (x + dx).astype(int)] > z - 3 for dx, dy in taps) / len(taps)


def _shade(triangles, samples, gloss):
    normals = samples[:, 3:6] / np.maximum(np.linalg.norm(samples[:, 3:6], axis=1, keepdims=True), 1e-6)
    colours, glow = samples[:, 6:9], samples[:, 9:]
    sun = _sunlight(triangles, samples[:, :3], normals)[:, None]
    facing = np.clip(normals @ KEY_DIRECTION, 0, 1)[:, None] ** 0.7 * sun
    halfway = (KEY_DIRECTION + (0, 0, -1)) / np.linalg.norm(KEY_DIRECTION + (0, 0, -1))
    shine = np.clip(normals @ halfway, 0, 1)[:, None] ** 40 * gloss * sun
    rim = (1 - np.abs(normals[:, 2:])) ** 2.5 * np.clip(normals[:, :1] + 0.3, 0, 1) * RIM
    fill = GROUND_FILL + (SKY_FILL - GROUND_FILL) * (normals[:, 1:2] * 0.5 + 0.5)
    return np.where(glow > 0.5, colours, colours * (fill + KEY * facing) + shine + rim)


def _grown(mask, steps):
    """Dilation by turns to four and to eight neighbours, which is nearly round."""
    for step in range(steps):
        padded = np.pad(mask, 1)
        tall = padded[:-2] | padded[1:-1] | padded[2:]
        sides = tall if step % 2 else padded[1:-1]
        mask = tall[:, 1:-1] | sides[:, :-2] | sides[:, 2:]
    return mask


def render(
    mesh, size=256, yaw=0, pitch=10, roll=0, framed=None, outline=0.014, gloss=0.18, margin=0.04, fade=0, rounded=False
):
    """An orthographic view from -z of the mesh turned by `yaw`, looking down by `pitch`. `framed` is a mesh to fit
    into the picture in place of the whole; `outline` and `margin` are shares of the picture's width, and so is
    `fade`, over which the picture's lower edge dissolves."""
    view = np.array((rotation(z=roll) @ rotation(x=-pitch) @ rotation(y=yaw)).to_3x3(), np.float32).T
    corners = _rounded(_corners(mesh)) if rounded else _corners(mesh)
    corners[..., :3], corners[..., 3:6] = corners[..., :3] @ view, corners[..., 3:6] @ view
    large = size * SUPERSAMPLING
    to_pixels = _fitted(np.array((framed or mesh).points) @ view, large, margin)
    _, owner, weights = _rasterise(to_pixels(corners[..., :3]), large)
    covered = owner >= 0
    samples = np.einsum("pk,pkc->pc", weights[covered], corners[owner[covered]])
    picture = np.zeros((large, large, 4), np.float32)
    picture[_grown(covered, round(outline * large))] = (*rgb(INK), 1)
    picture[covered, :3] = np.clip(_shade(corners[..., :3], samples, gloss), 0, 1)
    picture = picture.reshape(size, SUPERSAMPLING, size, SUPERSAMPLING, 4).mean((1, 3))
    picture[..., :3] /= np.maximum(picture[..., 3:], 1e-6)
    if fade:
        picture[..., 3] *= np.minimum(np.linspace(1, 0, size) / fade, 1)[:, None]
    return picture


def write_picture(path, mesh, **view):
    write_png(path, render(mesh, **view))
