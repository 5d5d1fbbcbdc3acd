"""What a house's module describes."""

from typing import NamedTuple

from kit import Mesh, join


class Spinner(NamedTuple):
    """A part that turns about its own z axis once it is built."""

    mesh: Mesh
    position: tuple
    degrees_per_second: float
    rotation: tuple = (0, 0, 0)
    riders: tuple = ()  # spinners that it carries

    def lit_from(self):
        """Along its axis, the only direction that does not turn with it: from the front, or a turntable from above."""
        return (0, 0, 0.8 if any(self.rotation) else -0.9)

    def at_rest(self):
        return join(self.mesh, [rider.at_rest() for rider in self.riders]).turn(*self.rotation).at(*self.position)


def turntable(mesh, position, degrees_per_second):
    """A spinner that turns about the vertical."""
    return Spinner(mesh.turn(x=90), position, degrees_per_second, (-90, 0, 0))


class Step:
    """What one purchase adds: meshes and spinners, about the upgrade's own origin."""

    def __init__(self, *parts):
        self.spinners = [part for part in parts if isinstance(part, Spinner)]
        self.mesh = join(part for part in parts if not isinstance(part, Spinner))


class Upgrade(NamedTuple):
    label: str
    position: tuple
    steps: list
    yaw: float = 0
    currency: str = "Coins"


class House(NamedTuple):
    name: str
    theme: str
    price_prefix: str  # of the remote configuration's keys
    character_id: int
    early_unlock_keys: int
    soil: tuple  # the colours of the lawn's top and edge
    grounds: Mesh  # what stands on the lawn before anything is built
    upgrades: list
    prices: list  # for each upgrade, of each step; the remote configuration overrides them
