"""The language that patterns are drawn in.

z runs from 0 at a segment's start; an obstacle is placed by its near end. Lanes are LEFT, MIDDLE and RIGHT.
The runner covers 15 units a second at the start and 24 at full speed. A lane change takes 4 units at any speed,
a jump 10 to 16, a slide 14 to 22 and a spring 20 to 31.
"""

import math
from dataclasses import dataclass, field

from obstacle_shapes import COACH_LENGTH, DECK, LANE, RAMP_LANDING, RAMP_LENGTH, ROOF, SCAFFOLD_LENGTH, SHAPES

LEFT, MIDDLE, RIGHT = -1, 0, 1
TILE = 39.95
# Left free at a segment's ends, so that any segment can follow any other from any lane.
LEAD_IN = 16
LEAD_OUT = 4
COIN_HEIGHT = 0.6
COIN_SPACING = 2.5
# A tile's coins go with it half a tile after its end, so a longer line is laid as several.
LONGEST_COIN_SET = 15
PICKUP_MARGIN = 3  # a letter counts only while the runner is in its tile

# What a letter of a row stands for; of several kinds, each use takes the next. A capital J, W or O has a coin arc.
LETTERS = {
    "B": ["AVOID1"], "V": ["AVOID2"], "T": ["AVOID6", "AVOID7", "AVOID8"], "C": ["AVOID5"],
    "X": ["AVOID9", "AVOID3", "AVOID10", "AVOID4"], "c": ["JUMP1", "JUMP2"], "j": ["JUMP4", "JUMP5", "JUMP3", "JUMP6"],
    "o": ["JUMP8"], "w": ["JUMP9"], "s": ["SLIDE1"], "h": ["JUMPSLIDE1", "JUMPSLIDE2"], "p": ["SLIDE3"],
    "e": ["ENEMY"], "^": ["SPRING_PLATFORM"], "k": ["RAMP4"], "~": ["SLIDEY"],
}
ARCHED = "JWO"
# Rows that are one wide piece, with its place across the track in lanes.
WIDE_ROWS = {
    "jjj": ("JUMP7", 0), "sss": ("SLIDE2", 0), "hhh": ("JUMPSLIDE3", 0), "#.#": ("ONELANE1", 0), ".##": ("ONELANE2", 0),
    "##.": ("ONELANE3", 0), "||.": ("AVOID11", -0.5), ".||": ("AVOID11", 0.5),
}
RAILS = {
    "start": "GRINDSTART", "low": "GRINDSTRAIGHT", "left": "GRINDSHORTLEFTTURN", "right": "GRINDSHORTRIGHTTURN",
    "up": "GRINDUP", "high": "GRINDUPPERSTRAIGHT", "high-left": "GRINDUPPERLEFTTURN",
    "high-right": "GRINDUPPERRIGHTTURN", "down": "GRINDUPPERDOWN",
}
DECKS = {"open": "SCAFFOLD_FLAT", "middle": "SCAFFOLD_BLOCK_SIDE", "sides": "SCAFFOLD_H", "shut": "SCAFFOLD_BLOCK_FRONT"}
MIRROR_PAIRS = [("ONELANE2", "ONELANE3"), (RAILS["left"], RAILS["right"]), (RAILS["high-left"], RAILS["high-right"])]
MIRROR_IMAGE = dict(MIRROR_PAIRS) | {b: a for a, b in MIRROR_PAIRS}


@dataclass
class Obstacle:
    kind: str
    place: tuple  # its centre when the runner gets there, which decides its tile
    start: tuple = None
    end: tuple = None
    yaw: float = 0
    pace: float = 0  # as a share of the runner's
    wakes_at: float = 0  # distance from the runner
    idle_sound: str = "DEFAULT"
    reaction: str = "DEFAULT"


@dataclass
class CoinSet:
    place: tuple
    end: tuple
    count: int

    def points(self):
        return [tuple(a + (b - a) * i / (self.count - 1) for a, b in zip(self.place, self.end)) for i in range(self.count)]


@dataclass
class Arc:
    place: tuple
    jump: str


@dataclass
class Spot:
    place: tuple


@dataclass
class Track:
    """What one pattern lays down; a mirrored track swaps left and right and starts on other looks."""

    tiles: int
    mirrored: bool = False
    obstacles: list = field(default_factory=list)
    coin_sets: list = field(default_factory=list)
    arcs: list = field(default_factory=list)
    prizes: list = field(default_factory=list)
    portals: list = field(default_factory=list)

    def point(self, lane, z, y=0):
        return (-lane if self.mirrored else lane) * LANE + 0, y, z

    def put(self, kind, lane, z, y=0):
        """Gives the z of its far end."""
        kind = MIRROR_IMAGE.get(kind, kind) if self.mirrored else kind
        self.obstacles.append(Obstacle(kind, self.point(lane, z + SHAPES[kind].length / 2, y)))
        return z + SHAPES[kind].length

    def row(self, z, letters, y=0):
        """Three letters, for the lanes from left to right."""
        plain = "".join(letter.lower() if letter in ARCHED else letter for letter in letters)
        if plain in WIDE_ROWS:
            self.put(*WIDE_ROWS[plain], z, y)
        for lane, letter, kind in zip((LEFT, MIDDLE, RIGHT), letters, plain):
            end = z if plain in WIDE_ROWS or kind == "." else self.put(self._look(kind), lane, z, y)
            if letter in ARCHED:
                self.arc(lane, (z + end) / 2, y)
            elif letter in "^k":
                self.arc(lane, z if letter == "^" else end - 1, y, "SPRING" if letter == "^" else "RAMP")

    def rows(self, z, spacing, rows):
        for i, letters in enumerate(rows.split()):
            self.row(z + i * spacing, letters)

    def _look(self, letter):
        looks = LETTERS[letter]
        return looks[(sum(o.kind in looks for o in self.obstacles) + self.mirrored + len(self.obstacles) // 3) % len(looks)]

    def train(self, lane, z, coaches, coins=False):
        end = self.put(f"BUSLONG{2 * coaches}", lane, z)
        if coins:
            self.coins(lane, z + 2, end - 1, ROOF)
        return end

    def ramp(self, lane, z, coaches):
        """A ramp with that many coaches behind it, and coins all the way."""
        end = self.put(f"RAMP{min(coaches, 2) + 1}", lane, z)
        end = self.train(lane, end, coaches - 2) if coaches > 2 else end
        self._coin_set(self.point(lane, z), self.point(lane, z + RAMP_LENGTH - RAMP_LANDING, ROOF))
        self.coins(lane, z + RAMP_LENGTH + 1, end - 1, ROOF)
        return end

    def rail(self, lane, z, pieces):
        """Pieces of RAILS end to end, with coins along them."""
        for piece in pieces.split():
            shape = SHAPES[RAILS[piece]]
            (_, low, _), (shift, high, _) = shape.path[0], shape.path[-1]
            self.put(RAILS[piece], lane, z)
            if piece != "start":
                steps = [self.point(lane + shift / LANE * t, z + shape.length * t, low + (high - low) * t) for t in (1 / 6, 5 / 6)]
                self._coin_set(*steps)
            lane, z = lane + shift / LANE, z + shape.length

    def scaffold(self, z, decks, ramp_lanes=()):
        """Decks of DECKS end to end from z, and ramps that lead up to them."""
        for lane in ramp_lanes:
            self.put("SCAFFOLD_RAMP", lane, z - SCAFFOLD_LENGTH)
            self._coin_set(self.point(lane, z - SCAFFOLD_LENGTH), self.point(lane, z - RAMP_LANDING, DECK))
        self.put("SCAFFOLD_TRIGGER_START", MIDDLE, z - 0.2)
        for deck in decks.split():
            z = self.put(DECKS[deck], MIDDLE, z)
        self.put("SCAFFOLD_TRIGGER_END", MIDDLE, z + 0.1)

    def oncoming(self, lane, z, kind="AVOID1"):
        """Meets the runner with its nose at z. It needs its lane from 10 before to 20 beyond its own length."""
        pace, run = 0.35, 20
        z += SHAPES[kind].length / 2
        self.obstacles.append(Obstacle(kind, self.point(lane, z), self.point(lane, z + run), self.point(lane, z - 10),
                                       0, pace, run + run / pace, "BUS_MOVING", "HIT_MOVING"))

    def crossing(self, z, from_lane, to_lane, kind="AVOID2"):
        """Rolls across the track in full view and has stopped by the time the runner is 12 away."""
        start, end = self.point(from_lane, z), self.point(to_lane, z)
        wakes_at = 48
        self.obstacles.append(Obstacle(kind, end, start, end, math.copysign(90, start[0] - end[0]),
                                       abs(end[0] - start[0]) / (wakes_at - 12), wakes_at, "DEFAULT", "HIT_MOVING"))

    def coins(self, lane, start, end, y=0):
        self.weave((lane, start), (lane, end), y=y)

    def weave(self, *corners, y=0):
        """Coins along a line through (lane, z) corners."""
        for (lane, start), (next_lane, end) in zip(corners, corners[1:]):
            count = max(1, round((end - start) / COIN_SPACING))
            points = [self.point(lane + (next_lane - lane) * i / count, start + (end - start) * i / count, y)
                      for i in range(count + ((next_lane, end) == corners[-1]))]
            sets = math.ceil(len(points) * COIN_SPACING / LONGEST_COIN_SET)
            for i in range(sets):
                some = points[len(points) * i // sets:len(points) * (i + 1) // sets]
                self._coin_set(some[0], some[-1], len(some))

    def _coin_set(self, start, end, count=3):
        assert count > 1, f"a lone coin at {start}"
        self.coin_sets.append(CoinSet(*[(x, y + COIN_HEIGHT, z) for x, y, z in (start, end)], count))

    def arc(self, lane, z, y=0, jump="STANDARD"):
        self.arcs.append(Arc(self.point(lane, z, y + COIN_HEIGHT), jump))

    def prize(self, lane, z, y=0):
        """Where a power-up, a letter or a chest card may lie."""
        assert PICKUP_MARGIN <= z % TILE <= TILE - PICKUP_MARGIN, f"the prize at {z} is too near a tile's end"
        self.prizes.append(Spot(self.point(lane, z, y + COIN_HEIGHT + 0.1)))

    def portal(self, lane, z):
        self.portals.append(Spot(self.point(lane, z)))

    def faults(self):
        """What would look wrong or be unfair at the segment's ends; the fairness test plays the rest."""
        for obstacle in self.obstacles:
            reach = SHAPES[obstacle.kind].length / 2
            if not LEAD_IN - 0.5 <= obstacle.place[2] - reach <= obstacle.place[2] + reach <= self.tiles * TILE - LEAD_OUT:
                yield f"{obstacle.kind} at {obstacle.place} is too near an end"
            if (obstacle.start or obstacle.place)[2] + reach > self.tiles * TILE + LEAD_IN:
                yield f"{obstacle.kind} at {obstacle.place} starts among the next segment's obstacles"
        things = [p for coins in self.coin_sets for p in coins.points()] + [spot.place for spot in self.prizes + self.portals]
        for point in things:
            yield from (f"{o.kind} at {o.place} holds what lies at {point}" for o in self.obstacles if _holds(o, point))
        for mover in (o for o in self.obstacles if o.pace and not o.yaw):
            for z in range(round(mover.end[2]), round(mover.start[2])):
                path = (mover.place[0], 0.3, z)
                yield from (f"{mover.kind} drives through {o.kind} at {z}" for o in self.obstacles if _holds(o, path))


def _holds(obstacle, point):
    if obstacle.pace or SHAPES[obstacle.kind].action not in ("dodge", "jump", "climb"):
        return False
    return any(all(abs(p - at - c) < size / 2 + 0.05 for p, at, c, size in zip(point, obstacle.place, box.centre, box.size))
               for box in SHAPES[obstacle.kind].boxes if box.layer == 0)
