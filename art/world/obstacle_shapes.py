"""The colliders of the 61 obstacle kinds. All environments use these, so a segment is as fair in one as in another.

Plain Python: level generators import it too. SHAPES maps a kind, as level files name it, to its Shape.

A kind's origin is on the ground in the middle of its footprint, so it spans z = -length / 2 to length / 2 (the tunnel
block alone reaches further back). Place one-lane kinds at a lane's x, two-lane kinds at x = -0.75 or 0.75 and
three-lane kinds at x = 0. Vehicles face the runner.

What the shapes are built around: the runner's forward ray runs 0.1 above the feet (0.35 while rising) and the ground
ray starts 0.55 above them, so anything lower is stepped onto unless the forward ray meets it first. A jump peaks at 1,
a double jump at 2, a spring at 4. The camera rides 2.66 above the feet: 1.66 in a slide, 1.5 under a scaffold.
"""

import math
from dataclasses import dataclass

LANE = 1.5
BODY_WIDTH = 1.36  # of anything that fills one lane
TRACK_WIDTH = 2 * LANE + BODY_WIDTH
ROOF = 1.6  # top of every vehicle, ramp and upper rail: above a jump's reach, below a sliding camera
LOW_RAIL = 0.5  # low enough to catch any runner who enters its lane on the ground
DECK = 2.7  # top of a scaffold
DECK_UNDERSIDE = 2.5
COACH_LENGTH = 6
RAMP_LENGTH = 6
RAIL_LENGTH = 8
SCAFFOLD_LENGTH = 10  # the camera looks for a deck 5 ahead and 5 behind: a shorter one would slip between
BOOST_RUN_UP = 30  # from a tunnel boost's start to its block

# A ramp levels off this far before its end, so that the forward ray is already above whatever stands behind it.
RAMP_LANDING = 1.5
# What is run on is this much wider than its lanes, so that neighbours leave no crack.
OVERLAP = 0.02
# Triggers are this tall, so that nobody lands on top of one.
TRIGGER_HEIGHT = 12

SOLID, WALKABLE, SLIDABLE, SPRING, RAMP, GRIND_SIDE, GRIND, TRIGGER = 0, 14, 15, 16, 17, 18, 19, 21


@dataclass(frozen=True)
class Box:
    name: str
    centre: tuple
    size: tuple
    layer: int = SOLID
    tag: str = None
    rotation: tuple = (0, 0, 0)


@dataclass(frozen=True)
class Shape:
    field: str  # of NurlaRunObstacles
    action: str  # dodge, jump, slide, jump or slide, climb, grind or none
    width: float
    height: float
    length: float
    boxes: tuple  # the first, if SOLID, also answers the runner's point probe
    root_tag: str = None
    smashable: bool = False
    reaction: str = "HIT_LARGE"
    sound: str = "DEFAULT"
    path: tuple = ()  # of a rail: points along its top


def _box(name, width, height, length, layer=SOLID, tag=None, x=0, y=0, z=0):
    return Box(name, (x, y + height / 2, z), (width, height, length), layer, tag)


def _beam(name, start, end, width, depth, layer, tag):
    """A box whose top runs from one point to another, a little over length so that neighbours leave no crack."""
    dx, dy, dz = (b - a for a, b in zip(start, end))
    yaw, pitch = math.atan2(dx, dz), -math.atan2(dy, math.hypot(dx, dz))
    up = (math.sin(pitch) * math.sin(yaw), math.cos(pitch), math.sin(pitch) * math.cos(yaw))
    centre = tuple((a + b) / 2 - u * depth / 2 for a, b, u in zip(start, end, up))
    return Box(
        name,
        centre,
        (width, depth, math.dist(start, end) + 0.1),
        layer,
        tag,
        (math.degrees(pitch), math.degrees(yaw), 0),
    )


def _body(width, height, length, x=0, z=0, number=""):
    """A solid under a thin cap as wide as its lanes: a runner can cross from its top to its neighbour's."""
    lanes = math.ceil(width / LANE)
    cap = _box(f"Cap{number}", lanes * LANE + OVERLAP, 0.04, length, WALKABLE, x=x, y=height - 0.04, z=z)
    return _box(f"Body{number}", width, height, length, x=x, z=z), cap


def _dodge(field, length, width=BODY_WIDTH, sound="HIT_BUS", root_tag=None):
    return Shape(field, "dodge", width, ROOF, length, _body(width, ROOF, length), root_tag, True, sound=sound)


def _jump(field, width, height, length, sound):
    return Shape(field, "jump", width, height, length, _body(width, height, length), None, True, "HIT_JUMP", sound)


def _patch(field, length, tag):
    return Shape(field, "jump", LANE, 0.02, length, (_box("Surface", LANE, 0.2, length, WALKABLE, tag, y=-0.18),))


def _barrier(field, action, width, height):
    """Reaches the ground, or the forward ray would pass beneath it; a slide ignores its layer."""
    return Shape(
        field,
        action,
        width,
        height,
        0.3,
        (_box("Bar", width, height, 0.3, SLIDABLE),),
        None,
        True,
        "HIT_DUCK",
        "HIT_SIGN",
    )


def _slope(front, run, height):
    """A one-lane slope with its landing. The steps beneath turn back a runner who swerves in where it is too high."""
    top, end = front + run, front + run + RAMP_LANDING
    boxes = [
        _beam("Slope", (0, 0, front), (0, height, top), LANE + OVERLAP, 0.2, RAMP, "Ramp"),
        _box("Landing", LANE + OVERLAP, height, RAMP_LANDING + 0.05, WALKABLE, z=(top + end + 0.05) / 2),
    ]
    for step in range(1, int(height / 0.5) + 1):
        start = front + run * step * 0.5 / height
        if top - start > 0.5:
            boxes.append(
                _box(f"Flank{step}", BODY_WIDTH, step * 0.5 - 0.05, top - start, WALKABLE, z=(start + top) / 2)
            )
    return tuple(boxes)


def _ramp(field, coaches):
    body = coaches * COACH_LENGTH
    length = RAMP_LENGTH + body
    boxes = _body(BODY_WIDTH, ROOF, body, z=RAMP_LENGTH / 2) if coaches else ()
    return Shape(
        field, "climb", BODY_WIDTH, ROOF, length, boxes + _slope(-length / 2, RAMP_LENGTH - RAMP_LANDING, ROOF)
    )


def _one_lane(field, *blocked):
    boxes = tuple(box for i, (x, width) in enumerate(blocked) for box in _body(width, ROOF, 4, x, number=i + 1))
    return Shape(field, "dodge", TRACK_WIDTH, ROOF, 4, boxes, None, True, sound="HIT_WOOD")


def _rail(field, start, end, shift=0, length=RAIL_LENGTH):
    """The runner steers by the thin guide, a step late, and so stands on a wider, unseen tread."""
    eased = ((0, 0), (0.2, 0.12), (0.8, 0.88), (1, 1)) if shift else ((0, 0), (1, 1))
    path = tuple((shift * across, start + (end - start) * along, length * (along - 0.5)) for along, across in eased)
    boxes = [
        _beam(f"{name}{i + 1}", a, b, width, 0.3, layer, "Grind")
        for name, width, layer in (("Guide", 0.08, GRIND), ("Tread", 0.9, GRIND_SIDE))
        for i, (a, b) in enumerate(zip(path, path[1:]))
    ]
    return Shape(field, "grind", LANE + abs(shift), max(start, end), length, tuple(boxes), path=path)


def _scaffold(field, action, *blocked, root_tag=None):
    below = tuple(
        _box(f"Pier{i + 1}", width, DECK_UNDERSIDE, SCAFFOLD_LENGTH, x=x) for i, (x, width) in enumerate(blocked)
    )
    deck = _box("Deck", 3 * LANE, DECK - DECK_UNDERSIDE, SCAFFOLD_LENGTH + 0.1, WALKABLE, y=DECK_UNDERSIDE)
    return Shape(field, action, TRACK_WIDTH, DECK, SCAFFOLD_LENGTH, below + (deck,), root_tag, sound="HIT_WOOD")


def _trigger(name, tag, width=3 * LANE, height=TRIGGER_HEIGHT, z=0):
    return _box(name, width, height, 0.1, TRIGGER, tag, z=z)


_TWO_LANES = LANE + BODY_WIDTH

SHAPES = {
    # Change lanes. All are ROOF high with a flat top that can be run along.
    "AVOID1": _dodge("Avoid_1", COACH_LENGTH),  # a bus
    "AVOID2": _dodge("Avoid_2", 2.6),  # a small van
    "AVOID3": _dodge("Avoid_3", 0.5, 1.25, "HIT_SIGN"),  # a sign board
    "AVOID4": _dodge("Avoid_4", 1, 1.1, "HIT_SIGN"),  # something upright: a signal, a robot, a totem
    "AVOID5": _dodge("Avoid_5", 4),  # a container, which does not drive
    "AVOID6": _dodge("Avoid_6", 4.5),  # three trucks
    "AVOID7": _dodge("Avoid_7", 4.5),
    "AVOID8": _dodge("Avoid_8", 4.5),
    "AVOID9": _dodge("Avoid_9", 1.3, sound="HIT_WOOD"),  # a stack of goods
    "AVOID10": _dodge("Avoid_10", 1.2, 1.2, "HIT_WOOD"),  # a statue
    "AVOID11": _dodge(
        "Avoid_11", 0.6, _TWO_LANES, "DEFAULT", "Wall"
    ),  # a wall over TWO lanes; kills through the shield
    # Jump. Landing on top is safe, except on the last two.
    "JUMP1": _jump("Jump_1", 1.25, 0.75, 2.3, "HIT_BUS"),  # two cars
    "JUMP2": _jump("Jump_2", 1.25, 0.75, 2.3, "HIT_BUS"),
    "JUMP3": _jump("Jump_3", 1.2, 0.6, 0.5, "DEFAULT"),  # a row of small things
    "JUMP4": _jump("Jump_4", BODY_WIDTH, 0.6, 0.35, "HIT_SIGN"),  # a hurdle
    "JUMP5": _jump("Jump_5", 1.25, 0.65, 0.8, "HIT_WOOD"),  # a bin, a chest
    "JUMP6": _jump("Jump_6", 1.2, 0.7, 1.3, "HIT_WOOD"),  # a cart
    "JUMP7": _jump("Jump_7", TRACK_WIDTH, 0.6, 0.35, "HIT_WOOD"),  # a low fence over THREE lanes
    "JUMP8": _patch("Jump_8", 3, "RoadWorks"),  # a pit
    "JUMP9": _patch("Jump_9", 4, "Water"),  # water, which drowns through the shield
    # Slide.
    "SLIDE1": _barrier("Slide_1", "slide", BODY_WIDTH, 1.5),
    "SLIDE2": _barrier("Slide_2", "slide", TRACK_WIDTH, 1.5),  # over THREE lanes
    # A pipe: harmless on the ground, sliding or not, but no steering or jumping inside; fatal to jump into.
    "SLIDE3": Shape(
        "Slide_3", "slide", BODY_WIDTH, 1.35, 4, (_box("Bore", BODY_WIDTH, 1.45, 4, SLIDABLE, y=-0.1),), "Pipe"
    ),
    # Jump or slide.
    "JUMPSLIDE1": _barrier("Jump_Slide_1", "jump or slide", BODY_WIDTH, 0.8),
    "JUMPSLIDE2": _barrier("Jump_Slide_2", "jump or slide", BODY_WIDTH, 0.8),
    "JUMPSLIDE3": _barrier("Jump_Slide_3", "jump or slide", TRACK_WIDTH, 0.8),  # over THREE lanes
    # Run up to ROOF: the ramp alone (6 long; butt a bus against its end), with one coach (12), with two (18).
    "RAMP1": _ramp("Ramp_1", 0),
    "RAMP2": _ramp("Ramp_2", 1),
    "RAMP3": _ramp("Ramp_3", 2),
    # A kicker, which jumps for the runner at its lip, to a peak of about 1.75: it goes with a RAMP coin arc.
    "RAMP4": Shape(
        "Ramp_4",
        "climb",
        BODY_WIDTH,
        0.9,
        3,
        (
            _beam("Slope", (0, 0, -1.5), (0, 0.9, 1.5), LANE + OVERLAP, 0.2, RAMP, "Ramp"),
            _trigger("Lip", "AutoJump", LANE, z=1.25),
        ),
    ),
    # Placed at x = 0, these leave one lane open for 4 units: the middle, the left, the right.
    "ONELANE1": _one_lane("One_Lane_1", (-LANE, BODY_WIDTH), (LANE, BODY_WIDTH)),
    "ONELANE2": _one_lane("One_Lane_2", (LANE / 2, _TWO_LANES)),
    "ONELANE3": _one_lane("One_Lane_3", (-LANE / 2, _TWO_LANES)),
    # Rails never hurt. Lay them end to end, all at y = 0; a bend stands in the lane it leaves and ends one lane over.
    "GRINDSTART": _rail("Grind_Start", 0, LOW_RAIL, length=4),
    "GRINDSTRAIGHT": _rail("Grind_Straight", LOW_RAIL, LOW_RAIL),
    "GRINDSHORTLEFTTURN": _rail("Grind_Short_Left_Turn", LOW_RAIL, LOW_RAIL, -LANE),
    "GRINDSHORTRIGHTTURN": _rail("Grind_Short_Right_Turn", LOW_RAIL, LOW_RAIL, LANE),
    "GRINDUP": _rail("Grind_Up", LOW_RAIL, ROOF),
    "GRINDUPPERSTRAIGHT": _rail("Grind_Upper_Straight", ROOF, ROOF),
    "GRINDUPPERLEFTTURN": _rail("Grind_Upper_Left_Turn", ROOF, ROOF, -LANE),
    "GRINDUPPERRIGHTTURN": _rail("Grind_Upper_Right_Turn", ROOF, ROOF, LANE),
    "GRINDUPPERDOWN": _rail("Grind_Upper_Down", ROOF, LOW_RAIL),
    # Trains of coaches, 3 units for each of the number in the name (6 to 36 long). Dodge, or run along the roof.
    **{f"BUSLONG{n}": _dodge(f"Long_Bus_{n}", n // 2 * COACH_LENGTH) for n in (2, 4, 6, 8, 10, 12)},
    # Decks over THREE lanes, laid end to end; run on top or beneath (where a spring or double jump has no room).
    "SCAFFOLD_FLAT": _scaffold("Scaffold_Flat", "none"),  # all lanes open beneath
    "SCAFFOLD_BLOCK_SIDE": _scaffold("Scaffold_Block_Side", "dodge", (-LANE, BODY_WIDTH), (LANE, BODY_WIDTH)),  # middle
    "SCAFFOLD_BLOCK_FRONT": _scaffold("Scaffold_Block_Front", "climb", (0, TRACK_WIDTH), root_tag="Wall"),  # none
    # ONE lane, up to DECK.
    "SCAFFOLD_RAMP": Shape(
        "Scaffold_Ramp",
        "climb",
        BODY_WIDTH,
        DECK,
        SCAFFOLD_LENGTH,
        _slope(-SCAFFOLD_LENGTH / 2, SCAFFOLD_LENGTH - RAMP_LANDING, DECK),
    ),
    "SCAFFOLD_H": _scaffold("Scaffold_H", "dodge", (0, BODY_WIDTH)),  # the outer lanes open
    "SCAFFOLD_AVOID1": _dodge("Scaffold_Avoid1", 1.3, sound="HIT_WOOD"),  # for the deck: place them at y = DECK
    "SCAFFOLD_AVOID2": _dodge("Scaffold_Avoid2", 0.5, 1.25, "HIT_SIGN"),
    # Harmless markers at the kerbs, for the ends of a scaffold.
    "SCAFFOLD_TRIGGER_START": Shape(
        "Scaffold_Trigger_Start", "none", TRACK_WIDTH, 0, 0.1, (_trigger("Trigger", "ScaffoldStart"),)
    ),
    "SCAFFOLD_TRIGGER_END": Shape(
        "Scaffold_Trigger_End", "none", TRACK_WIDTH, 0, 0.1, (_trigger("Trigger", "ScaffoldEnd"),)
    ),
    # Throws whoever steps on it 4 high, for 1.3 s. Lower than the side rays, so that it can be swerved onto.
    "SPRING_PLATFORM": Shape(
        "Spring_Platform", "none", 1.3, 0.09, 1.6, (_box("Pad", 1.3, 0.09, 1.6, SPRING, "Spring"),)
    ),
    # The block (THREE lanes) together with its boost's start, BOOST_RUN_UP before it. Place it at z = 12 or beyond in
    # a tunnel tile, so that both lie in one cell, and leave the stretch between them empty.
    "TUNNEL_BLOCKER": Shape(
        "Tunnel_Block",
        "none",
        TRACK_WIDTH,
        4,
        1.5,
        (
            _box("Block", 3 * LANE, TRIGGER_HEIGHT, 1.5, SOLID, "TunnelBlock"),
            _trigger("BoostStart", "TunnelBlockBoostStart", z=-BOOST_RUN_UP),
        ),
    ),
    # Harmless: run into it to knock it over.
    "ENEMY": Shape("Enemy", "none", 1, 1, 0.6, (_box("Collider", 1, 1, 0.6, SOLID, "Chav"),)),
    # A slick: throws the runner into a slide and holds the lane, without jumps, to its end.
    "SLIDEY": Shape(
        "Slidey",
        "none",
        BODY_WIDTH,
        0.02,
        8,
        (
            _box("Surface", BODY_WIDTH, 0.2, 8, WALKABLE, "Slide", y=-0.18),
            _trigger("Start", "SlideStart", BODY_WIDTH, 0.6, z=-4),
        ),
    ),
}

# A portal gate stands on the ground in one lane.
PORTAL = _box("Gate", BODY_WIDTH, 2.2, 0.3, TRIGGER, "Portal")
