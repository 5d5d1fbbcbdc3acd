"""The City: a shopping street, a bridge over the docks, a leafy square and a road tunnel."""

from kit import box, disc, extrude, join, lathe, shade, tube

from ..clearance import SPAN_LOW
from ..layout import LEFT, Environment, Put, Row, Zone
from ..packs.town import CITY
from ..parts import buildings, creatures, furniture, ground, nature, skyline, tunnels, vehicles
from ..parts.common import (BLUE, CREAM, GLASS, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, YELLOW, ball, beam,
                            block, panel, plate, post, sign, stripes)
from ..pieces import Piece, variants

BRICK, TARMAC, FLAGSTONE, IRON, BRIDGE_RED, HAZE = "#d9593f", "#6f7394", "#dcd6dc", "#2f4a5e", "#ee4a35", "#d5ecff"


def traffic_light(lit):
    lamps = [
        disc(0.14, colour if i == lit else shade(colour, 0.4), 8).at(0, 0.86 - 0.33 * i, -0.19).glow()
        for i, colour in enumerate(("#ff3b30", "#ffc21a", "#2fe86a"))
    ]
    return join(
        block(0.3, 0.4, 0.3, IRON), post(0.07, 2.5, IRON), join(block(0.46, 1.08, 0.34, YELLOW), lamps).at(0, 2.1, 0)
    )


def signal_arm():
    lamps = [
        disc(0.15, colour, 8).at(0.36 * (i - 1), 0.24, -0.19).glow()
        for i, colour in enumerate(("#701c18", "#705a10", "#2fe86a"))
    ]
    head = join(block(1.2, 0.48, 0.3, YELLOW), lamps).row(2, x=3).at(0, SPAN_LOW + 0.1, -0.1)
    return join(
        tube([(2.9, 0, 0), (2.9, 5.6, 0), (2.3, 6.4, 0), (-2, 6.45, 0)], [0.14, 0.1, 0.09, 0.06], IRON, 5),
        head,
        sign("ZUBBO AVE", 1.6, 0.42, GREEN).at(0, SPAN_LOW + 0.45, -0.15),
    )


def post_box():
    return join(
        block(0.5, 0.8, 0.45, BLUE, 0.14).at(0, 0.12, 0),
        box(0.08, 0.14, 0.4, INK).row(2, x=0.36),
        panel(0.3, 0.06, INK).at(0, 0.66, -0.24),
        panel(0.26, 0.2, WHITE).at(0, 0.32, -0.24),
    )


def street_tree():
    return block(0.7, 0.25, 0.7, CREAM) + join(
        post(0.08, 1.6, "#96603c"),
        nature.puff(0.7, nature.LEAF).at(0, 2, 0),
        nature.puff(0.45, "#7fd13b", 1, 6, 3).at(-0.25, 2.55, -0.2),
    )


def billboard(words, colour):
    return join(
        post(0.16, 3.4, IRON).row(2, x=2),
        sign(words, 3.8, 1.8, colour, YELLOW).at(0, 4.1, -0.15),
        box(3.9, 0.1, 0.6, IRON).at(0, 3.05, -0.2),
    )


def clock_tower():
    dial = join(
        disc(0.95, CREAM, 14),
        disc(0.8, WHITE, 14).at(0, 0, -0.03).glow(),
        panel(0.1, 0.65, INK).at(0, 0, -0.06),
        panel(0.1, 0.45, INK).turn(z=-115).at(0, 0, -0.07),
    ).at(0, 5.3, -0.04)
    face = join(dial, buildings.masonry(2.4, 4, BRICK, 1), plate(0.5, 1.1, GLASS, 0.2).at(0, 2.9, -0.04))
    return join(
        buildings.walls(2.4, 6.5, 2.4, BRICK),
        block(2.7, 1, 2.7, CREAM),
        (face + buildings.door(BLUE).at(0, 0, -0.16)).at(0, 0, -1.2),
        buildings.on_flank(face, 2.4),
        lathe([(2, 0), (2, 0.3), (1, 1), (0, 3)], [CREAM, "#3fae9a", "#3fae9a"], 4, 0).at(0, 6.5, 0),
    )


def bridge_span():
    """A whole tile of suspension bridge: the tower stands in the middle, and its cross-beam clears a glide."""

    def cable(z):
        return 1.3 + 10.6 * (1 - abs(z) / 20) ** 1.9

    tower = block(1.2, 2.4, 1.6, "#cfc6c8").at(0, -2, 0) + block(0.8, 12.4, 1, BRIDGE_RED).taper(0.8).sliced(3, 1)
    ribs = box(0.95, 0.25, 1.15, shade(BRIDGE_RED, 1.2)).row(3, y=2.2).at(0, 4.2, 0)
    hangers = [post(0.035, cable(z), CREAM, 3).at(0, 0, z) for z in range(-18, 19, 2) if z]
    side = join(
        tower.at(0.25, 0, 0),
        ribs.at(0.25, 0, 0),
        tube([(0, cable(z), z) for z in range(-20, 21, 2)], 0.11, BRIDGE_RED, 4, False),
        hangers,
    )
    return side.at(2.85, 0, 0).mirrored() + box(6, 1.1, 0.7, BRIDGE_RED).at(0, 10.7, 0)


def cargo_ship(colour):
    hull = (
        extrude([(0, -5.2), (1.5, -3), (1.6, 4.5), (-1.6, 4.5), (-1.5, -3)], 1.6, colour)
        .turn(x=90)
        .taper(1.15, 1.08)
        .at(0, 0.8, 0)
    )
    boxes = [
        block(1.25, 1, 2.1, (ORANGE, BLUE, GREEN, YELLOW, RED)[(i * 2 + j + k * 3) % 5], 0.05).at(
            1.32 * (i - 0.5), 1.6 + k, 2.2 * j - 1.8
        )
        for i in range(2)
        for j in range(2)
        for k in range(1 + (i + j) % 2)
    ]
    bridge = join(
        block(2.6, 2.8, 1.8, WHITE),
        panel(2.2, 0.5, GLASS).at(0, 2, -0.93),
        lathe([(0.45, 2.8), (0.42, 3.5), (0.4, 3.9)], [RED, INK], 8),
    )
    return join(hull.paint("#c9a27a", lambda _, n: n.y > 0.9), boxes, bridge.at(0, 1.6, 3.1))


def dock_crane():
    legs = beam((0.9, 0, 0.9), (0.35, 6, 0.35), 0.22, YELLOW).around(4)
    jib = join(
        beam((2, 6.4, 0), (-3.6, 7.2, 0), 0.32, YELLOW),
        beam((-3.2, 7.1, 0), (-3.2, 4.6, 0), 0.05, INK),
        block(1.1, 0.9, 1.8, RED, 0.05).at(-3.2, 3.7, 0),
        block(1.4, 1.2, 1.3, ORANGE).at(0.2, 5.6, 0),
        panel(0.9, 0.5, GLASS).at(0.1, 6.1, -0.68),
    )
    return join(
        block(3.4, 1.2, 3.6, "#cfc6c8"), legs.at(0, 1, 0), box(1.5, 0.2, 1.5, YELLOW).at(0, 3.6, 0), jib.at(0, 0.6, 0)
    )


def sailing_boat(colour):
    hull = (
        extrude([(0, -1.5), (0.55, -0.4), (0.45, 1.1), (-0.45, 1.1), (-0.55, -0.4)], 0.5, WHITE)
        .turn(x=90)
        .taper(1.2)
        .at(0, 0.25, 0)
    )
    sails = extrude([(0.05, 0.8), (1.25, 0.8), (0.05, 3.2)], 0.03, WHITE) + extrude(
        [(-0.05, 0.7), (-0.9, 0.7), (-0.05, 2.7)], 0.03, colour
    )
    return join(hull, post(0.04, 3.3, INK, 3), sails)


def food_cart():
    return join(
        vehicles.trolley(RED, block(0.9, 0.4, 1, STEEL)).scale(1.2),
        furniture.parasol((YELLOW, RED), 1.15, 2.3),
        sign("HOT DOGS", 1.2, 0.36, YELLOW, RED).at(0, 0.85, -0.75),
    )


def monument():
    return join(
        block(2.2, 0.4, 2.2, FLAGSTONE),
        block(1.5, 1.2, 1.5, CREAM).at(0, 0.4, 0),
        plate(0.8, 0.45, YELLOW).at(0, 1, -0.77),
        creatures.teddy("#56bfa6", "#3a9a86").scale(1.5).at(0, 1.6, 0),
    )


def blimp():
    envelope = lathe(
        [(0, -3), (0.9, -2.2), (1.25, -0.8), (1.2, 0.6), (0.7, 2.1), (0, 3)], [YELLOW, WHITE, RED, WHITE, YELLOW], 8, 89
    ).turn(x=90)
    return join(
        envelope, box(0.08, 1, 0.9, RED).at(0, 0.3, 2.4).around(4, "z"), block(0.6, 0.4, 1.4, BLUE).at(0, -1.55, -0.2)
    ).turn(y=25)


def road_tunnel(seed):
    walls = tunnels.shell(
        tunnels.SQUARE,
        lambda i, j: shade(("#59608a", "#ffcf26", "#f0e6d8", "#c9c2d8", "#8d88b0", "#6f6a96")[i], 1 - 0.06 * (j % 2)),
    )
    return join(
        ground.asphalt(TARMAC, seed + 1),
        ground.kerb((YELLOW, INK)),
        ground.pavement("#a8a4bc", 3.4, columns=1),
        walls,
        tunnels.rib(tunnels.SQUARE, ("#8f96c0",), 0.28, 0.5).row(2, z=5),
    )


def wall_lamp():
    return join(block(0.5, 0.5, 0.3, INK), plate(0.38, 0.34, "#ffd060").at(0, 0.25, -0.17).glow()).at(0, 2.6, 0)


def emergency_point():
    return join(
        block(0.5, 1.1, 0.4, RED), sign("SOS", 0.7, 0.36, RED, glow=True).at(0, 1.45, 0), post(0.03, 1.4, INK, 3)
    )


def tunnel_portal():
    windows = panel(1, 1.2, GLASS).row(4, x=2).at(9, 5, -0.05).mirrored()
    return join(
        tunnels.mouth(tunnels.SQUARE, BRICK, (CREAM, "#e2d4b8")),
        windows,
        box(44, 0.6, 0.8, CREAM).at(0, 10.2, 0),
        stripes(0.7, 2, (YELLOW, INK), 2, 0.3).at(3.55, 0, -0.4).mirrored(),
        sign("CITY TUNNEL", 6.4, 1.3, GREEN).at(0, 8.4, -0.4),
    )


def square_paving(seed):
    bricks = ground.bricks(("#e08a68", "#d87c5e", "#e89a74"), "#a8624f", CREAM, seed)
    leaves = ground.litter((YELLOW, "#ffae34"), seed, 10, 0.06)
    return join(bricks, leaves, ground.medallion(CREAM, "#c96a50", CREAM, 8) if seed == 1 else None)


def backdrop():
    return skyline.layers(
        skyline.clouds(WHITE, "#dcecff", 2, low=5),
        skyline.towers("#a9cdf2", HAZE, 7, 1, step=3),
        skyline.towers("#86b2e6", HAZE, 4.4, 2, ("#d8eeff",), 3.2),
    )


SHOPS = variants(
    buildings.shop,
    (BRICK, GREEN, "PIZZA", 1, True),
    ("#f2b84a", RED, "BAKERY", 2),
    ("#5aa7e0", ORANGE, "TOYS", 1),
    ("#c24a48", BLUE, "BOOKS", 2, True),
    ("#f0d9b8", PINK, "CAFE", 1),
    ("#e8825a", PURPLE, "MUSIC", 2),
    ("#6cc4b0", RED, "DINER", 1, True),
    angle=62,
)
TOWERS = variants(buildings.high_rise, ("#8fb4e0", 11), ("#e8c9a8", 8.5), ("#d98a78", 13), angle=80)
TREES = [Piece(nature.tree, nature.LEAF, 1), Piece(nature.tree, "#ffae34", 2), Piece(nature.tree, "#7fd13b", 3)]
LAMP = Piece(furniture.street_lamp, IRON)
STROLLER = Piece(creatures.grump, PURPLE, furniture.traffic_cone().scale(0.75))
BRIDGE = Put(Piece(bridge_span))
RIVER = -1.9

STREET = Zone(
    ground=ground.modules(
        lambda seed: ground.asphalt(TARMAC, seed, crossing=seed == 2),
        lambda _: ground.kerb(("#f0ecf0", "#d0cad8")) + ground.pavement(FLAGSTONE, 4.9) + ground.land("#c4bfce", 4.9),
        4,
    ),
    rows=[
        Row(SHOPS, x=3.35, gap=0.5, spread=0.3, y=0.1),
        Row([LAMP, LAMP, Piece(traffic_light, 2)], x=2.75, every=10, staggered=True),
        Row(
            [Piece(furniture.hydrant, RED), Piece(post_box), Piece(street_tree), Piece(furniture.litter_bin, GREEN)],
            x=2.9,
            every=10,
            staggered=True,
            offset=2.2,
            y=0.1,
        ),
        Row(TOWERS, x=11, gap=5.5, spread=4),
    ],
    entrance=Piece(furniture.gantry, "DOWNTOWN", STEEL, GREEN),
    landmarks=[
        [Put(Piece(clock_tower, angle=55), 3.4, z=4)],
        [Put(Piece(billboard, "RUN!", RED), -5, z=-2), Put(STROLLER, 3, 0.1, 7, clip="Stroll")],
        [Put(Piece(blimp), 7.5, 10.5, travel=0.3)],
    ],
    overhead=[Piece(signal_arm), Piece(furniture.bunting, (RED, YELLOW, BLUE), IRON)],
)

DOCKS = Zone(
    ground=ground.modules(
        lambda seed: ground.asphalt("#7d7f9c", seed * 3 + 1, YELLOW, WHITE),
        lambda seed: ground.kerb((BRIDGE_RED, WHITE), width=0.75) + ground.water("#47c4f0", "#2784e0", seed, RIVER),
    ),
    rows=[
        Row([Piece(furniture.rail_fence, 2.5, BRIDGE_RED, 0.8)], x=2.6, every=2.5, y=0.1),
        Row(
            [
                Piece(cargo_ship, "#27508f"),
                Piece(dock_crane),
                Piece(sailing_boat, RED),
                Piece(cargo_ship, RED),
                Piece(sailing_boat, YELLOW),
            ],
            x=7.6,
            gap=4,
            spread=2,
            y=RIVER,
        ),
        Row(TOWERS, x=21, gap=1, spread=4, y=RIVER),
    ],
    entrance=Piece(furniture.gantry, "HARBOUR", BRIDGE_RED, BLUE),
    landmarks=[
        [BRIDGE],
        [BRIDGE, Put(Piece(sailing_boat, PINK), 4.8, RIVER, 6, clip="Bob")],
        [BRIDGE, Put(Piece(blimp), -7.5, 6, travel=0.4)],
    ],
    verge=RIVER,
)

SQUARE = Zone(
    ground=ground.modules(square_paving, lambda _: ground.kerb((CREAM, "#e2d4b8")) + ground.land("#6cc84a"), 3),
    rows=[
        Row([Piece(furniture.picket_fence, 2.5, IRON, 0.8, 5)], x=3.45, every=2.5),
        Row([Piece(furniture.globe_lamp, IRON)], x=2.8, every=10, staggered=True),
        Row(
            [Piece(furniture.bench, "#3fa05a", angle=70), Piece(nature.topiary), Piece(furniture.litter_bin, BLUE)],
            x=2.65,
            every=10,
            staggered=True,
            offset=2.2,
            y=0.1,
        ),
        Row(TREES, x=4.5, gap=3, spread=0.8, vary=0.15),
        Row(TOWERS, x=10, gap=3, spread=3),
    ],
    entrance=Piece(
        furniture.gantry,
        "CITY SQUARE",
        IRON,
        "#2f9d6a",
        pillar=block(0.8, 6.7, 0.8, BRICK) + ball(0.42, CREAM).at(0, 7.05, 0),
    ),
    landmarks=[
        [Put(Piece(monument, angle=25), 3.3, z=3)],
        [Put(Piece(food_cart), -3.7, 0.1, -4), Put(STROLLER, -3.1, 0.1, 4, clip="Stroll")],
        [Put(Piece(clock_tower, angle=40), -3.6, z=6)],
    ],
)

TUNNEL = Zone(
    ground=[Piece(road_tunnel, seed, baked=True) for seed in range(2)],
    rows=[
        Row([Piece(wall_lamp, pool=("#ffc860", -1.5, 3))], x=2.85, every=10, staggered=True),
        Row([Piece(emergency_point)], x=2.8, every=20, staggered=True, y=0.1),
    ],
    entrance=Piece(tunnel_portal),
    covered=True,
)

ENVIRONMENT = Environment(
    "City",
    sky=dict(
        zenith="#2388f0",
        horizon=HAZE,
        fogStart=36,
        fogEnd=63,
        sunDirection=(0.48, 0.68, -0.55),
        sun="#5e5238",
        skyLight="#bfc2d6",
        groundLight="#c4b8c2",
        rim="#101418",
    ),
    backdrop=backdrop,
    inner=STREET,
    outer=DOCKS,
    park=SQUARE,
    tunnel=TUNNEL,
    home=[Row(SHOPS[::2], x=20, gap=-0.6, sides=(LEFT,), y=0.1), Row(TOWERS, x=28, gap=0.5, sides=(LEFT,))],
    pack=CITY,
)
