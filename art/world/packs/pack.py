"""A pack: how the 61 obstacle kinds look in one environment."""

from dataclasses import dataclass

from ..obstacle_shapes import BODY_WIDTH, COACH_LENGTH, LANE, RAMP_LENGTH, ROOF, SHAPES
from ..parts import structures
from ..pieces import Piece


def fitted(piece, width, height, length):
    """The piece stretched to fill a collider exactly. Thin things keep their own depth."""

    def make():
        mesh = piece.mesh()
        low, high = mesh.bounds()
        size, middle = high - low, (low + high) / 2
        return mesh.at(-middle.x, 0, -middle.z).scale(
            width / size.x, height / high.y, length / size.z if length > 0.7 else 1
        )

    result = Piece(make)
    result.name = piece.name
    return result


@dataclass
class Pack:
    name: str
    style: structures.Style  # colours the rails, ramps and scaffolds
    engine: Piece  # AVOID1, and the front of every train
    coach: Piece  # the rest of a train, and what ramps lead onto
    booth: Piece  # one lane of the ONELANE kinds
    things: dict  # a piece for each remaining kind that has a look of its own

    def looks(self):
        """For each kind, its pieces as (piece, x, y, z)."""
        looks = {kind: [(self._sized(kind, piece), 0, 0, 0)] for kind, piece in self.things.items()}
        looks |= {"SCAFFOLD_AVOID1": looks["AVOID9"], "SCAFFOLD_AVOID2": looks["AVOID3"]}
        looks |= self._trains() | self._booths() | structures.looks(self.style)
        return {kind: looks[kind] for kind in SHAPES}

    @staticmethod
    def _sized(kind, piece):
        shape = SHAPES[kind]
        return fitted(piece, shape.width, shape.height, shape.length) if shape.smashable else piece

    def _trains(self):
        engine, coach = (fitted(p, BODY_WIDTH, ROOF, COACH_LENGTH - 0.06) for p in (self.engine, self.coach))
        ramp = Piece(structures.ramp, self.style, RAMP_LENGTH, ROOF)

        def train(kind, front):
            count = round(SHAPES[kind].length / COACH_LENGTH)
            return [(coach if i else front, 0, 0, (i + 0.5 - count / 2) * COACH_LENGTH) for i in range(count)]

        return {kind: train(kind, engine) for kind in SHAPES if kind.startswith("BUSLONG") or kind == "AVOID1"} | {
            kind: train(kind, ramp) for kind in ("RAMP1", "RAMP2", "RAMP3")
        }

    def _booths(self):
        booth = fitted(self.booth, BODY_WIDTH, ROOF, SHAPES["ONELANE1"].length)
        blocked = {"ONELANE1": (-LANE, LANE), "ONELANE2": (0, LANE), "ONELANE3": (-LANE, 0)}
        return {kind: [(booth, x, 0, 0) for x in lanes] for kind, lanes in blocked.items()}
