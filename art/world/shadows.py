"""Shadows and pools of light on the ground: a small picture for each tile, laid over it on a see-through sheet."""

import struct
import zlib

import numpy
from mathutils import Vector

from kit import Occluders, grid, join, rgb, write_if_changed
from kit.gltf import Document

from .layout import HALF, TILE_LENGTH
from .pieces import SLICE

REACH = 6  # of the sheet, to each side
KERB = 2.3  # where the track's level gives way to the verge's
COLUMNS, ROWS = 128, 320
LIFT = 0.006  # above the track, and below the runner's own shadow
POOL_STRENGTH = 0.32


def write_png(path, pixels):
    """`pixels` is rows x columns x RGBA, from 0 to 1."""
    rows = numpy.round(numpy.clip(pixels, 0, 1) * 85).astype(numpy.uint8) * 3

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", rows.shape[1], rows.shape[0], 8, 6, 0, 0, 0)
    data = zlib.compress(b"".join(b"\0" + row.tobytes() for row in rows), 9)
    write_if_changed(path, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


def _blurred(values, passes):
    for _ in range(passes):
        padded = numpy.pad(values, 1, "edge")
        values = (padded[:-2] + 2 * padded[1:-1] + padded[2:]) / 4
        values = (values[:, :-2] + 2 * values[:, 1:-1] + values[:, 2:]) / 4
    return values


def bake(tile, environment):
    """The picture of a tile's sheet: row 0 is its near end."""
    xs = (numpy.arange(COLUMNS) + 0.5) / COLUMNS * 2 * REACH - REACH
    zs = (numpy.arange(ROWS) + 0.5) / ROWS * TILE_LENGTH - HALF
    casters = Occluders([put.mesh() for put in tile.puts if not put.piece.baked and not put.moves])
    sun, up = Vector(environment.sky["sunDirection"]).normalized(), Vector((0, 1, 0))
    shade, contact = numpy.zeros((ROWS, COLUMNS)), numpy.zeros((ROWS, COLUMNS))
    for j, z in enumerate(zs):
        zone = tile.near if z < 0 else tile.far
        if zone.covered:
            shade[j] = 0.8 + 0.8 * numpy.minimum(abs(xs) / KERB, 1) ** 3
            continue
        # The next tile knows nothing of this one's shadows, so they fade out before it.
        fade = min((HALF - abs(z)) / 1.2, 1)
        for i, x in enumerate(xs):
            point = Vector((x, 0.03 + (zone.verge if abs(x) > KERB else 0), z))
            shade[j, i] = fade * (casters.distance(point, sun, 30) is not None)
            contact[j, i] = casters.distance(point, up, 1.5) is not None
    alpha = (_blurred(shade, 1) + _blurred(contact, 5) * 0.8) * environment.shadow_strength
    colour = alpha[..., None] * rgb(environment.shadow)
    for put in tile.puts:
        if put.piece.pool:
            tint, x, radius = put.piece.pool
            distance = numpy.hypot(xs[None] - put.x - (-x if put.mirrored else x), zs[:, None] - put.z) / radius
            light = numpy.clip(1 - distance**2, 0, 1) ** 2 * POOL_STRENGTH
            light *= numpy.minimum((HALF - abs(zs[:, None])) / 0.8, 1)
            colour = colour * (1 - light[..., None]) + light[..., None] * rgb(tint)
            alpha = alpha * (1 - light) + light
    straight = numpy.where(
        alpha[..., None] > 1e-3, colour / numpy.maximum(alpha, 1e-3)[..., None], rgb(environment.shadow)
    )
    return numpy.dstack([straight, alpha])


def tile_sheet(near_verge, far_verge):
    """A mesh and its picture coordinates."""
    strips = []
    for start, verge in ((-HALF, near_verge), (0, far_verge)):
        zs = [start + SLICE * i for i in range(round(HALF / SLICE) + 1)]
        strips += [grid((-KERB, KERB), zs).at(0, LIFT, 0), grid((KERB, REACH), zs).at(0, verge + 0.03, 0).mirrored()]
    mesh = join(strips)
    inset = 1 - 1 / ROWS  # keeps the picture's two ends from bleeding into each other
    return mesh, [(0.5 + p.x / (2 * REACH) * 0.99, 0.5 + p.z / TILE_LENGTH * inset) for p in mesh.points]


def blob_sheet(width, length, x=0, edge=0.3):
    """The soft shadow under an obstacle, for the picture of `blob_picture`."""
    half, cuts = length / 2, max(round(length / 2), 1)
    inner = max(half - edge / 2, 0.01)
    zs = [-half - edge, *(inner * (2 * i / cuts - 1) for i in range(cuts + 1)), half + edge]
    xs = (-width / 2 - edge, -width / 2 + edge / 2, width / 2 - edge / 2, width / 2 + edge)
    core = 0.27 if min(width, length) > 3 else 0.5  # a shadow that is run through is lighter
    coordinates = [(u, v) for v in (0.02, *[0.5] * (cuts + 1), 0.98) for u in (0.02, core, core, 0.98)]
    return grid(xs, zs).at(x, 2 * LIFT, 0), coordinates


def blob_picture(size=32):
    axis = (numpy.arange(size) + 0.5) / size * 2 - 1
    inside = numpy.clip(1 - numpy.hypot(axis[None], axis[:, None]) * 1.08, 0, 1)
    return numpy.dstack([numpy.ones((size, size, 3)) * rgb("#1c1440"), inside * inside * (3 - 2 * inside) * 0.42])


def write_sheets(path, sheets):
    """`sheets` maps node names to lists of (mesh, picture coordinates)."""
    document = Document()
    for name, parts in sheets.items():
        coordinates = [uv for _, part in parts for uv in part]
        mesh = document.add_mesh(join(mesh for mesh, _ in parts), {"TEXCOORD_0": ("f", coordinates)})
        document.json["scenes"][0]["nodes"].append(document.append("nodes", {"name": name, "mesh": mesh}))
    document.write(path)
