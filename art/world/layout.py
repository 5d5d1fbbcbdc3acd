"""How an environment is described, and how its tiles are laid out from that description."""

import random
from dataclasses import dataclass, field

from .pieces import Piece

TILE_LENGTH = 40  # as modelled; templates squeeze it to the cell's length
HALF = TILE_LENGTH / 2
MODULE = 10  # the length of a piece of ground or tunnel
LEFT, RIGHT = -1, 1

# Clearings, as (least x, most x, least z, most z), on the tile that the main menu looks across.
HOUSE_PLOT = (-19, -2, 2.5, 17)
FIRST_PLAY_VIEW = (-19, -3.3, -9, 2.5)
MENU_CAMERA = (2, 14, 3.5, 14)
BEHIND_START = (2, 70, -HALF, 3.5)  # which no camera sees


@dataclass
class Put:
    """A piece at a place. Left of the track it is mirrored. Rows keep out of the way of what a tile puts first."""

    piece: Piece
    x: float = 0
    y: float = 0
    z: float = 0
    scale: float = 1
    spin: float = 0  # degrees a second about z, like a wheel facing the runner
    whirl: float = 0  # the same about y, like a roundabout
    travel: float = 0  # tile lengths covered towards the runner, while the runner crosses the tile
    clip: str = None  # of World/clips.xml

    @property
    def moves(self):
        return bool(self.spin or self.whirl or self.travel or self.clip)

    @property
    def mirrored(self):
        return self.x < 0 and not self.moves

    def footprint(self):
        low, high = (corner * self.scale for corner in self.piece.bounds)
        near, far = (-high.x, -low.x) if self.mirrored else (low.x, high.x)
        reach = abs(self.travel) * HALF
        return self.x + near, self.x + far, self.z + low.z - reach, self.z + high.z + reach

    def mesh(self):
        across = -self.scale if self.mirrored else self.scale
        return self.piece.mesh().scale(across, self.scale, self.scale).at(self.x, self.y, self.z)


@dataclass
class Row:
    """Pieces along the track, `x` from its middle, dealt from a shuffled deck: packed `gap` apart, or one `every` so
    many units (the two sides alternating if `staggered`)."""

    pieces: list
    x: float
    gap: float = 0
    every: float = None
    staggered: bool = False
    offset: float = 0
    spread: float = 0  # the most that a piece stands further out
    vary: float = 0  # the most that a piece is smaller or larger, as a fraction
    y: float = 0
    sides: tuple = (LEFT, RIGHT)

    def place(self, start, end, clearings, rng):
        deck = self._deck(rng)
        for side in self.sides:

            def draw():
                return Put(
                    next(deck),
                    side * (self.x + rng.uniform(0, self.spread)),
                    self.y,
                    scale=round(1 + rng.uniform(-self.vary, self.vary), 2),
                )

            puts = self._spaced(draw, start, end, side) if self.every else self._packed(draw, start, end, clearings)
            yield from (put for put in puts if not _blocking(put, clearings))

    def _deck(self, rng):
        while True:
            yield from rng.sample(self.pieces, len(self.pieces))

    def _spaced(self, draw, start, end, side):
        shift = self.every / 4 * side if self.staggered else 0
        for i in range(round((end - start) / self.every)):
            put = draw()
            put.z = start + (i + 0.5) * self.every + shift + self.offset
            yield put

    def _packed(self, draw, start, end, clearings):
        """Fills each free stretch, and shares out what is left of it among the gaps."""
        run, cursor = [], start
        while True:
            put = draw()
            _, _, near, far = put.footprint()
            put.z = cursor + self.gap / 2 - near
            obstacle = _blocking(put, clearings)
            if obstacle or put.z + far > end + 0.8:
                slack = max((obstacle[2] if obstacle else end) - cursor, 0)
                for i, placed in enumerate(run):
                    placed.z += slack * (i + 0.5) / len(run)
                yield from run
                if not obstacle:
                    return
                run, cursor = [], max(obstacle[3], cursor) + 0.01
            else:
                run.append(put)
                cursor = put.z + far + self.gap / 2


def _blocking(put, clearings):
    left, right, near, far = put.footprint()
    return next((c for c in clearings if left < c[1] and right > c[0] and near < c[3] and far > c[2]), None)


@dataclass
class Zone:
    """A sub-theme."""

    ground: list  # pieces one MODULE long, taken in turn
    rows: list
    entrance: Piece  # stands over the track where the zone begins
    landmarks: list = ((), (), ())  # the Puts of each straight tile
    overhead: list = ()  # pieces that span the track
    hall: Piece = None  # one MODULE of the walls and roof of an indoor zone
    verge: float = 0.1  # the height at which shadows fall beside the track
    covered: bool = False


@dataclass
class Environment:
    name: str
    sky: dict  # the fields of <sky>
    backdrop: callable
    inner: Zone
    outer: Zone
    park: Zone
    tunnel: Zone
    home: list  # rows far to the left of the home tile, which stand behind the house in the main menu
    pack: object  # the looks of the obstacles: a packs.pack.Pack
    home_ground: Piece = None  # level ground for the house, if the inner zone has none
    shadow: str = "#2a2060"
    shadow_strength: float = 0.3


@dataclass
class Tile:
    name: str
    near: Zone
    far: Zone
    whole: bool = False  # is also seen from the side
    puts: list = field(default_factory=list)


def lay_out(environment, name, near, far=None, first=(), turn=0, clearings=(), whole=False):
    """A tile of one zone, or of two that meet in its middle. `first` is put down before the rows."""
    rng = random.Random(f"{environment.name} {name}")
    tile = Tile(name, near, far or near, whole, list(first))
    for i in range(TILE_LENGTH // MODULE):
        z = (i + 0.5) * MODULE - HALF
        zone = tile.near if z < 0 else tile.far
        tile.puts.append(Put(zone.ground[(i + turn) % len(zone.ground)], z=z))
        if zone.hall and not _blocking(Put(zone.hall, z=z), clearings):
            tile.puts.append(Put(zone.hall, z=z))
    clearings = list(clearings) + [put.footprint() for put in first if put.x and put.y < 2]
    stretches = [(near, -HALF, HALF)]
    if far:
        tile.puts.append(Put(far.entrance))
        stretches = [(near, -HALF, -1.5), (far, 0 if far.covered else 1.5, HALF)]
    elif near.overhead and not whole and all(put.piece is not near.entrance for put in first):
        tile.puts += [
            Put(near.overhead[(turn + i) % len(near.overhead)], z=z) for i, z in enumerate((-10, 10)[: 1 + turn % 2])
        ]
    for zone, start, end in stretches:
        for row in zone.rows:
            tile.puts += row.place(start, end, clearings, rng)
    return tile


def home_tile(environment):
    tile = lay_out(
        environment,
        "Home",
        environment.inner,
        clearings=(HOUSE_PLOT, FIRST_PLAY_VIEW, MENU_CAMERA, BEHIND_START),
        whole=True,
    )
    rng = random.Random(environment.name)
    for row in environment.home:
        tile.puts += row.place(-8, 26, (), rng)
    if environment.home_ground:
        tile.puts.append(Put(environment.home_ground))
    return tile
