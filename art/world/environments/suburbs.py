"""The Suburbs: a street of porches, a farm lane, the school's running track and a covered bridge."""

from kit import arc, box, disc, extrude, join, lathe, polygon, shade, star, tube

from ..layout import LEFT, Environment, Put, Row, Zone
from ..packs.town import SUBURBS
from ..parts import buildings, creatures, furniture, ground, nature, skyline, tunnels, vehicles
from ..parts.common import (BLUE, CREAM, DARK_WOOD, INK, ORANGE, PINK, RED, STEEL, WHITE, WOOD, YELLOW, ball, beam,
                            block, gable_roof, lying, panel, pennant, plate, post, sign, window)
from ..pieces import Piece, lettering, variants

MINT, PEACH, BUTTER, POWDER, LAWN, HAZE = "#9fe8c8", "#ffc0a0", "#ffe9a0", "#b0d8ff", "#86dc6a", "#f8f0e4"
CHALKS = ("#ffb8d8", BUTTER, MINT, WHITE)
TARTAN, ZENITH = "#e8705a", "#38a8f4"


def mailbox(colour):
    drum = extrude([(-0.17, 0), (0.17, 0), (0.17, 0.2), (0.09, 0.31), (-0.09, 0.31), (-0.17, 0.2)], 0.55, colour).turn(
        y=70
    )
    return join(
        box(0.09, 0.85, 0.09, WHITE),
        drum.at(0, 0.85, 0),
        (panel(0.04, 0.35, RED) + panel(0.16, 0.12, RED).at(0.08, 0.23, 0)).at(0.08, 1, -0.22),
    )


def flamingo():
    return join(
        post(0.015, 0.5, INK, 3),
        ball(0.2, PINK, 6, 3).scale(1.3, 0.8, 0.7).at(0, 0.58, 0),
        tube(
            [(-0.18, 0.6, 0), (-0.3, 0.8, 0), (-0.2, 1.02, 0), (-0.32, 1.1, 0), (-0.46, 1, 0)],
            [0.05, 0.04, 0.04, 0.06, 0],
            PINK,
            4,
        ),
    )


def tree_house():
    hut = buildings.gabled(1.6, 1.1, 1.4, 0.6, WOOD, RED, 0.28, 0.2) + window(0.6, 0.55).at(0, 0.35, -0.7)
    ladder = post(0.03, 2.2, CREAM, 3).row(2, x=0.36) + box(0.36, 0.05, 0.05, CREAM).row(5, y=0.4).at(0, 1.1, 0)
    return join(
        nature.tree(seed=4).scale(1.6).at(0.3, 0, 0.9),
        (hut + box(2, 0.12, 1.9, DARK_WOOD)).at(-0.4, 2.1, -0.7),
        ladder.at(-0.9, 0, -1.68),
    )


def sunflowers(seed):
    def plant(height):
        head = polygon(star(0.32, 0.2, 8), YELLOW) + disc(0.15, "#7a4420", 6).at(0, 0, -0.02)
        leaf = polygon([(0, 0), (0.22, 0.02), (0.36, 0.2), (0.1, 0.16)], nature.LEAF).at(0, height * 0.45, 0)
        return join(post(0.03, height, nature.LEAF, 3), leaf.mirrored(), head.turn(x=12).at(0, height, -0.06))

    return join(plant(1.1 + 0.25 * ((i + seed) % 3)).at(0.35 * (i % 2), 0, 0.7 * i - 1) for i in range(4))


def silo():
    return lathe(
        [(1.2, 0), (1.2, 1.6), (1.2, 1.8), (1.2, 3.4), (1.2, 3.6), (1.2, 5), (1.3, 5), (1, 5.8), (0, 6.3)],
        [POWDER, WHITE, POWDER, WHITE, POWDER, RED, RED, RED],
        10,
    )


def hay_roll():
    roll = lathe(
        [(0, -0.45), (0.2, -0.45), (0.4, -0.44), (0.62, -0.42), (0.62, 0.42)],
        ["#e0a830", "#ffd868", "#e8b840", "#f5c84a"],
        9,
    )
    return roll.turn(x=90, y=25).at(0, 0.62, 0)


def cow():
    hide = block(1.5, 0.8, 0.75, WHITE, 0.18) + join(
        disc(r, INK, 6).at(x, y, -0.39) for x, y, r in ((0.3, 0.45, 0.22), (-0.15, 0.25, 0.14))
    )
    head = join(
        block(0.55, 0.6, 0.5, WHITE, 0.12),
        block(0.5, 0.26, 0.2, "#ffb0b8", 0.07).at(0, 0, -0.28),
        creatures.eyes(0.13, 0.08).at(0, 0.42, -0.25),
        tube([(0.2, 0.55, 0), (0.34, 0.78, 0)], [0.06, 0], CREAM, 4).mirrored(),
        ball(0.12, INK, 5, 3).scale(1.3, 0.6, 0.6).at(0.38, 0.45, 0).mirrored(),
    )
    return join(hide.at(0, 0.4, 0), post(0.1, 0.45, WHITE, 4).row(2, x=1).row(2, z=0.45), head.at(-0.75, 0.85, -0.25))


def grandstand(colour):
    tiers = [
        box(4.4, 0.45 * (i + 1), 0.7, WHITE).at(0, 0, 0.7 * i)
        + box(4.2, 0.1, 0.4, (colour, YELLOW)[i % 2]).at(0, 0.45 * (i + 1), 0.7 * i - 0.1)
        for i in range(4)
    ]
    fans = [
        (
            ball(0.17, ("#ffc9a0", "#b9793f")[i % 2], 6, 3).at(0, 0.56, 0)
            + post(0.2, 0.44, (RED, BLUE, PINK, ORANGE)[i % 4], 5, 0.12)
        ).at((i * 1.7) % 3.8 - 1.9, 0.55 + 0.45 * (i % 4), 0.7 * (i % 4))
        for i in range(10)
    ]
    canopy = (
        join(box(0.6, 0.1, 3, (colour, WHITE)[i % 2]).at(0.6 * (i - 3.5), 0, 0) for i in range(8))
        .turn(x=10)
        .at(0, 3.6, 1)
    )
    return join(
        tiers,
        fans,
        canopy,
        post(0.07, 3.4, WHITE, 4).row(2, x=4.3).at(0, 0, 2.3),
        pennant(RED).row(3, x=2.2).at(0, 3.85, -0.4),
    )


def scoreboard():
    digits = lettering("12 : 09", 0.6, "#ffe84a", 2.6).at(0, 3.2, -0.23).glow()
    return join(
        post(0.1, 2.6, STEEL).row(2, x=2.2),
        block(3.2, 1.9, 0.3, "#2fae8a").at(0, 2.5, 0),
        plate(2.8, 0.95, INK).at(0, 3.2, -0.18),
        digits,
        lettering("GO TEAM", 0.34, WHITE, 2.6).at(0, 4, -0.19),
    )


def floodlight():
    return join(
        post(0.11, 4.6, STEEL, 5, 0.06),
        block(1.2, 0.75, 0.2, INK).at(0, 4.5, 0),
        disc(0.14, "#fffbe0", 6).row(3, x=0.36).row(2, y=0.33).at(0, 4.87, -0.13).glow(),
    )


def swings():
    frame = (beam((0, 0, -0.7), (0, 2.2, 0), 0.11, BLUE) + beam((0, 0, 0.7), (0, 2.2, 0), 0.11, BLUE)).row(2, x=2.6)
    seat = (post(0.015, 1.6, INK, 3).row(2, x=0.45) + box(0.6, 0.07, 0.25, RED)).at(0, -1.6, 0)
    return join(
        frame,
        beam((-1.4, 2.2, 0), (1.4, 2.2, 0), 0.13, YELLOW),
        seat.turn(x=20).at(-0.55, 2.2, 0),
        seat.turn(x=-12).at(0.55, 2.2, 0),
    )


def kite():
    sail = polygon([(0, 0.7), (-0.5, 0.1), (0, -0.8)], RED) + polygon([(0, 0.7), (0.5, 0.1), (0, -0.8)], YELLOW)
    return sail.turn(z=-20).glow() + tube(
        [(-0.27, -0.75, 0), (-0.1, -1.3, 0), (-0.5, -1.8, 0), (-0.3, -2.3, 0)], 0.03, BLUE, 3
    )


def hopscotch():
    def square(x, row, colour):
        corners = [(-0.2, -0.3), (0.2, -0.3), (0.2, 0.3), (-0.2, 0.3), (-0.2, -0.3)]
        return tunnels.band([(a * 0.8, b * 0.84) for a, b in corners], corners, [colour]).at(x, 0.62 * row - 1.2, 0)

    places = [(0, 0), (0, 1), (-0.21, 2), (0.21, 2), (0, 3), (-0.21, 4), (0.21, 4)]
    return join(square(x, row, CHALKS[i % len(CHALKS)]) for i, (x, row) in enumerate(places))


def chalk_sun():
    smile = tunnels.band(arc(0.13, 200, 340, 3), arc(0.17, 200, 340, 3), [BUTTER])
    face = join(
        tunnels.band(arc(0.24, 0, 360, 10), arc(0.29, 0, 360, 10), [BUTTER]),
        smile,
        disc(0.035, BUTTER, 4).at(0.08, 0.07, 0).mirrored(),
    )
    return (face + panel(0.05, 0.16, BUTTER).at(0, 0.35, 0).around(8, "z")).scale(1, 1.7, 1)


def quiet_street(seed):
    """Where children have been at work with their chalks."""
    road = ground.asphalt("#93a4c8", 2, WHITE, MINT, crossing=seed == 2)
    drawing = {0: hopscotch(), 1: chalk_sun().at(1.5, 0, 0), 3: chalk_sun().at(-1.5, 2, 0)}.get(seed)
    leaves = ground.litter(("#ffb060", "#f08a5a", "#ffd868"), seed, 10, 0.06)
    return join(road, leaves, lying(drawing, ground.PAINT) if drawing else None)


def front_gardens(_):
    return join(ground.kerb((WHITE, MINT)), ground.pavement("#ffd8bc", 3.1, columns=1), ground.land(LAWN, 3.1))


def running_track(seed):
    lanes = ground.paving([[TARTAN, shade(TARTAN, 0.96)]] * 3, TARTAN, seed, 1, 8, 0, 0, WHITE, vary=0.015)
    numbers = [
        lying(lettering(str(i + 1), 0.7, WHITE, 1).scale(1, 2, 1), ground.PAINT).at(x, 0, 1.25)
        for i, x in enumerate(ground.LANES)
    ]
    marks = (
        numbers + [ground.mark(4.5, 0.14, 0, -0.1, WHITE)]
        if seed == 0
        else ground.mark(0.5, 0.1, ground.LANES[seed - 1], 1, BUTTER).row(2, z=2.5)
    )
    return join(lanes, marks, ground.strip(2.16, 2.3, ground.PAINT, WHITE).mirrored())


def covered_bridge(seed):
    walls = tunnels.shell(
        tunnels.SQUARE,
        lambda i, j: shade(
            ("#d9584a", WHITE, "#d8f4ff" if j % 4 in (1, 2) else "#d9584a", "#c9504a", "#8a5432", "#74462c")[i],
            1 - 0.06 * (j % 2),
        ),
        gloom="#3a2030",
    )
    trusses = (
        beam((3.1, 1.3, -2.3), (3.1, 3.3, 2.3), 0.14, WHITE) + beam((3.1, 3.3, -2.3), (3.1, 1.3, 2.3), 0.14, WHITE)
    ).mirrored()
    return join(
        ground.planks(("#d8a468", "#e2b278", "#d8a468"), "#5a3424", seed),
        ground.kerb((WHITE, CREAM)),
        ground.pavement("#b9834e", 3.4, columns=1),
        walls,
        trusses.row(2, z=5),
        tunnels.rib(tunnels.SQUARE, (CREAM,), 0.3, 0.3).row(2, z=5).at(0, 0, -2.5),
    )


def flower_tub(colour):
    return lathe([(0.26, 0), (0.34, 0.45)], WOOD, 7) + nature.bush(flowers=colour).scale(0.65).at(0, 0.35, 0.1)


def bridge_front():
    woods = [
        nature.far_tree(("#58c23d", "#3fb060")[i % 2], i)
        .scale(2.1 + 0.2 * (i % 2))
        .at(7.4 + 4.4 * i, -1, -1.2)
        .mirrored()
        for i in range(4)
    ]
    return join(
        tunnels.mouth(tunnels.SQUARE, "#d9584a", (WHITE,), 5.4, 7.6),
        nature.hedge(24, 4).turn(y=90).at(17, -0.2, 0.3).mirrored(),
        gable_roof(12, 2.8, 1.6, "#6f6a8e", 0.4).at(0, 7.3, 0),
        polygon([(-5.4, 7.55), (5.4, 7.55), (0, 10.1)], "#e8705a").at(0, 0, -0.05),
        woods,
        sign("OLD MILL", 4, 1, "#2fae8a").at(0, 8.3, -0.5),
    )


def backdrop():
    tower = join(
        panel(0.12, 7, "#9cc8d0").row(3, x=0.7).at(0, -4, 0), disc(1.25, "#b0dce0", 12).scale(1, 0.8, 1).at(0, 3.6, 0)
    )
    return skyline.layers(
        skyline.orb(1.5, "#fffbe8", "#fff6d0", 6.5, 6, ZENITH, HAZE),
        skyline.clouds(WHITE, "#ffe4dc", 5),
        skyline.hills(3.6, "#b8e4d0", HAZE, 2),
        skyline.hang(tower, -3),
        skyline.hills(1.2, "#a4e0a0", HAZE, 6),
        skyline.groves("#78cc94", HAZE, -0.2),
    )


HOUSES = variants(
    buildings.cottage,
    (MINT, "#e8826a", "#ff8a5c"),
    (PEACH, "#5fa8b8", "#2fae8a", 2),
    (WHITE, "#ec6f7c", BLUE),
    (BUTTER, "#7f8ad0", RED),
    (POWDER, "#f09a6a", PINK, 2),
    ("#ffd0dc", "#62b89a", "#2fae8a"),
    angle=38,
)
WOODS = variants(nature.far_tree, ("#62cc58", 1), ("#48b878", 2))
FAR_WOODS = Row(WOODS, x=11.5, gap=4, spread=7, vary=0.25)
STROLLER = Piece(creatures.grump, BLUE, creatures.brimmed_hat("#f5d070", RED))
BUNTING = Piece(furniture.bunting, ("#4fd6b0", WHITE, "#ff9a70"))

AVENUE = Zone(
    ground=ground.modules(quiet_street, front_gardens, 4),
    rows=[
        Row(HOUSES + [Piece(nature.tree, "#62cc58", 1, angle=0)], x=3.3, gap=1.6, y=0.1),
        Row([Piece(furniture.picket_fence)], x=3.2, every=2.5, y=0.1),
        Row(
            variants(mailbox, BLUE, RED, "#2fae8a") + [Piece(furniture.hydrant, YELLOW)],
            x=2.75,
            every=10,
            staggered=True,
            y=0.1,
        ),
        Row(
            [Piece(nature.bush, flowers=PINK), Piece(flamingo), Piece(nature.poplar, "#48b878", 3)],
            x=3.5,
            every=10,
            staggered=True,
            offset=2.4,
            y=0.1,
        ),
        FAR_WOODS,
    ],
    entrance=Piece(furniture.gantry, "MAPLE LANE", WHITE, "#2fae8a"),
    landmarks=[
        [Put(Piece(tree_house), 5.2, z=3)],
        [
            Put(Piece(vehicles.car, PINK, WHITE, size=1.25, angle=60), -3.4, 0.1, -3),
            Put(STROLLER, 2.85, 0.1, 5, clip="Stroll"),
        ],
        [Put(Piece(kite), -4.2, 6.5, 8, clip="Drift")],
    ],
    overhead=[BUNTING],
)

FARM = Zone(
    ground=ground.modules(
        lambda seed: ground.trail(
            "#f0cc98", "#d8ac74", "#c9a88a", seed, "#8fd858", ground.hoofprint("#d4a468"), ruts="#e4b880"
        ),
        lambda seed: ground.bank("#94dc60", seed) + ground.land("#b8dc58", banding=0.14),
        3,
    ),
    rows=[
        Row([Piece(furniture.rail_fence, 2.5, WHITE)], x=2.85, every=2.5, y=0.1),
        Row(variants(sunflowers, 0, 1) * 2 + [Piece(hay_roll), Piece(cow, angle=10)], x=3.4, gap=1.7, y=0.1),
        Row(
            [
                Piece(buildings.barn, angle=42),
                Piece(silo, angle=0),
                Piece(nature.tree, "#7fd13b", 3, RED, angle=0),
                Piece(nature.poplar, angle=0),
            ],
            x=4.6,
            gap=4.5,
        ),
        FAR_WOODS,
    ],
    entrance=Piece(furniture.gantry, "SUNNY FARM", DARK_WOOD, "#dc4a3c"),
    landmarks=[
        [
            Put(Piece(buildings.wind_pump_tower, WHITE), 4.4, z=4),
            Put(Piece(buildings.wind_pump_wheel, (RED, WHITE)), 4.4, 5, 4, spin=70),
        ],
        [Put(Piece(buildings.water_tower, MINT, RED, WHITE, 2.2, size=1.4), -4.8, z=2)],
        [Put(STROLLER, -3.4, 0.1, 0, clip="Stroll")],
    ],
    verge=0.2,
)

SPORTS_DAY = Zone(
    ground=ground.modules(
        running_track, lambda _: ground.kerb((WHITE, "#4fd6b0")) + ground.land("#6cd478", banding=0.12), 4
    ),
    rows=[
        Row(
            variants(grandstand, BLUE, "#2fae8a", angle=55)
            + [Piece(nature.tree, "#62cc58", 1, angle=0), Piece(swings, angle=30)],
            x=3.3,
            gap=2.6,
            y=0.1,
        ),
        Row([Piece(floodlight)], x=3, every=20, staggered=True),
        Row(variants(pennant, RED, YELLOW, BLUE, size=1.3), x=2.65, every=5, y=0.1),
        FAR_WOODS,
    ],
    entrance=Piece(furniture.gantry, "SPORTS DAY", WHITE, BLUE),
    landmarks=[
        [Put(Piece(scoreboard, angle=20), 3.2, z=2)],
        [Put(Piece(kite), 4.4, 6, 5, clip="Drift"), Put(STROLLER, -3.1, 0.1, 0, clip="Stroll")],
        [Put(Piece(scoreboard, angle=20), -3.2, z=-3)],
    ],
    overhead=[BUNTING],
)

COVERED_BRIDGE = Zone(
    ground=[Piece(covered_bridge, seed, baked=True) for seed in range(2)],
    rows=[Row(variants(flower_tub, PINK, WHITE, pool=("#fff0c0", -1.6, 2.6)), x=2.75, every=10, staggered=True, y=0.1)],
    entrance=Piece(bridge_front),
    covered=True,
)

ENVIRONMENT = Environment(
    "Suburbs",
    sky=dict(
        zenith=ZENITH,
        horizon=HAZE,
        fogStart=36,
        fogEnd=63,
        sunDirection=(-0.5, 0.64, -0.58),
        sun="#594a33",
        skyLight="#c2c7d6",
        groundLight="#ccc0c2",
        rim="#141410",
    ),
    backdrop=backdrop,
    inner=AVENUE,
    outer=FARM,
    park=SPORTS_DAY,
    tunnel=COVERED_BRIDGE,
    home=[Row(HOUSES[::2], x=20, gap=1, sides=(LEFT,)), Row(WOODS, x=27, gap=-0.5, spread=2, vary=0.3, sides=(LEFT,))],
    pack=SUBURBS,
    shadow="#38407a",
    shadow_strength=0.26,
)
