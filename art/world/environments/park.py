"""The Park: a funfair's midway, a blossom garden, a boardwalk over the boating lake and a fun-house tunnel."""

import math

from kit import arc, box, cone, disc, extrude, join, lathe, polygon, shade, star, torus, tube

from ..layout import LEFT, Environment, Put, Row, Zone
from ..packs.town import PARK
from ..parts import creatures, furniture, ground, nature, skyline, tunnels
from ..parts.common import (CREAM, INK, ORANGE, WHITE, YELLOW, ball, beam, block, bulb, lying, on_sides, panel, pennant,
                            plate, post, sectors, sign, stripes)
from ..pieces import Piece, variants

CANDY, BERRY, MINT, SKY, LILAC, LEMON = "#ff7ab5", "#f2476a", "#4fd6b0", "#4fb8ff", "#ab7cf5", "#ffdc55"
PASTELS = (CANDY, LEMON, SKY, MINT, LILAC)
GRASS, BLOSSOM, HAZE = "#7ed348", "#ffa3cf", "#d8f4ec"


def stall(colour, words, board):
    goods = [disc(0.17, PASTELS[i], 7).at(0.42 * (i - 2), 1.06, -0.95) for i in range(5)]
    roof = sectors(
        lathe([(1.95, -0.3), (1.95, 0), (0.8, 0.7), (0, 1.5)], WHITE, 12, 25, caps=False), (colour, WHITE), 12
    )
    side = stripes(1.7, 2.3, (colour, WHITE), 5, 0)
    return join(
        box(2.5, 2.3, 1.7, CREAM),
        panel(2.2, 1.2, ("#5a3a78", "#33204f")).at(0, 0.9, -0.87),
        on_sides(side, 1.25),
        stripes(2.5, 0.8, (colour, WHITE), 7, 0).at(0, 0, -1.08),
        box(2.6, 0.1, 0.4, LEMON).at(0, 0.8, -0.95),
        goods,
        roof.scale(1, 1, 0.8).at(0, 2.5, -0.1),
        sign(words, 2.1, 0.68, board, WHITE, LEMON).at(0, 2.85, -1.6),
        pennant(board).at(0, 3.9, -0.1),
    )


def big_top(colour, radius=2.5):
    walls = sectors(lathe([(radius, 0), (radius * 0.92, 2.2)], WHITE, 16, 15, caps=False), (WHITE, colour), 16)
    profile = [(radius * 1.08, 1.85), (radius * 1.08, 2.25), (radius * 0.5, 3.3), (0.12, 5)]
    roof = sectors(lathe(profile, WHITE, 16, 20, caps=False), (colour, WHITE), 16).paint(LEMON, lambda c, _: c.y < 2.2)
    door = polygon([(-0.75, 0), (0.75, 0), (0.3, 1.2), (0, 1.8), (-0.3, 1.2)], "#3a2050").at(0, 0, -radius - 0.03)
    return join(walls, roof, door, ball(0.22, LEMON, 6, 3).at(0, 5, 0), pennant(LEMON, 1).at(0, 5.1, 0))


def helter_skelter():
    tower = lathe([(1.25 - 0.09 * i, 0.9 * i) for i in range(7)], [BERRY, WHITE] * 3, 10, caps=False)
    chute = tube(
        [
            ((1.65 - 0.028 * i) * math.sin(i * 0.7), 0.3 + i * 0.21, (1.65 - 0.028 * i) * math.cos(i * 0.7))
            for i in range(24)
        ],
        0.27,
        LEMON,
        4,
    )
    cap = sectors(lathe([(1.15, 0), (0, 1.3)], WHITE, 10, 20), (SKY, WHITE), 10)
    return join(tower, chute, cap.at(0, 5.4, 0), pennant(BERRY).at(0, 6.6, 0))


def carousel():
    def horse(colour):
        return join(
            ball(0.3, colour, 6, 3).scale(1.5, 0.8, 0.6),
            tube([(0.3, 0, 0), (0.45, 0.42, 0), (0.68, 0.32, 0)], 0.12, colour, 4),
            post(0.04, 2.3, LEMON, 3).at(0, -0.9, 0),
        )

    canopy = sectors(lathe([(2.3, 2.3), (2.3, 2.75), (0.9, 3.4), (0, 4.2)], WHITE, 12, 20), (CANDY, WHITE), 12)
    return join(
        lathe([(2.2, 0), (2.2, 0.3)], SKY, 12),
        post(0.55, 2.4, LILAC, 8),
        canopy.paint(LEMON, lambda c, _: c.y < 2.7),
        (horse((WHITE, MINT, BERRY)[i % 3]).at(0, 1.1 + 0.2 * (i % 2), -1.65).turn(y=60 * i) for i in range(6)),
        bulb(0.1, WHITE).at(0, 2.52, 2.28).around(12),
        pennant(BERRY).at(0, 4.1, 0),
    )


def wheel_rim(radius=3.1):
    cabins = [
        (ball(0.46, PASTELS[i % 5], 7, 4) + disc(0.24, WHITE, 6).at(0, 0, -0.46)).at(0, radius, -0.2).turn(z=36 * i)
        for i in range(10)
    ]
    rings = [torus(r, 0.08, colour, 15, 3).turn(x=90) for r, colour in ((radius, BERRY), (radius * 0.6, LEMON))]
    return join(
        rings,
        cabins,
        beam((0, 0, 0), (0, radius, 0), 0.08, WHITE).around(10, "z"),
        extrude(star(0.7, 0.36), 0.3, LEMON).at(0, 0, -0.2),
    )


def wheel_stand(height=4.1):
    return beam((1.8, 0, 0.4), (0, height, 0.4), 0.26, WHITE).mirrored() + block(4.2, 0.4, 1.6, LILAC)


def balloons(seed):
    places = [(-0.3, 2.1, 0), (0.25, 2.25, -0.1), (0, 2.65, 0.1), (0.02, 1.9, -0.3)]
    bunch = [
        ball(0.27, PASTELS[(i + seed) % 5], 6, 4).scale(1, 1.18, 1).at(*p)
        + tube([(0, 0.3, 0), p], 0.012, WHITE, 3, False)
        for i, p in enumerate(places)
    ]
    return join(bunch, block(0.3, 0.3, 0.3, BERRY, 0.05))


def lollipop(colour):
    swirl = join(polygon([(0, 0)] + arc(0.52, 45 * i, 45 * i + 45, 2), (colour, WHITE)[i % 2]) for i in range(8))
    return post(0.06, 1.8, WHITE) + (torus(0.52, 0.09, colour, 12, 4).turn(x=90) + swirl.at(0, 0, -0.05)).at(0, 2.2, 0)


def turret(colour, height=5.6, radius=0.55):
    shaft = lathe(
        [
            (radius * 1.15, 0),
            (radius, 0.6),
            (radius, height - 0.7),
            (radius * 1.3, height - 0.5),
            (radius * 1.3, height),
        ],
        [LILAC, CREAM, LILAC, WHITE],
        8,
        caps=False,
    )
    slit = plate(radius * 0.5, radius, "#4a2a70", radius * 0.2).at(0, height * 0.62, -radius)
    return join(
        shaft,
        slit,
        cone(radius * 1.6, radius * 3, colour, 8).at(0, height, 0),
        pennant(LEMON).at(0, height + radius * 2.8, 0),
    )


def gazebo():
    roof = sectors(lathe([(2.1, 0), (0.8, 0.8), (0.15, 1.7)], WHITE, 8, 0), (MINT, shade(MINT, 0.88)), 8)
    return join(
        lathe([(1.9, 0), (1.9, 0.35)], CREAM, 8, 0),
        post(0.1, 2.4, WHITE).at(0.63, 0, 1.52).around(8),
        lathe([(1.7, 0.35), (1.7, 0.95)], CANDY, 8, 0, caps=False),
        roof.at(0, 2.4, 0),
        ball(0.22, LEMON).at(0, 4.2, 0),
    )


def fountain():
    stone = "#f3e6f5"
    jets = (
        tube([(0, 2, 0), (0.3, 2.6, 0), (0.75, 2.4, 0), (1.1, 0.5, 0)], [0.05, 0.08, 0.07, 0.04], "#bff0ff", 3)
        .around(6)
        .glow()
    )
    return join(
        lathe(
            [
                (1.6, 0),
                (1.7, 0.5),
                (1.45, 0.5),
                (1.45, 0.38),
                (0.3, 0.38),
                (0.2, 1.2),
                (0.8, 1.5),
                (0.15, 1.5),
                (0, 2.1),
            ],
            [stone, WHITE, stone, SKY, stone, stone, SKY, stone],
            10,
            30,
        ),
        jets,
    )


def swan_boat():
    neck = tube(
        [(0, 0.3, -0.6), (0, 0.8, -0.8), (0, 1.25, -0.6), (0, 1.55, -0.75), (0, 1.48, -1.02)],
        [0.24, 0.15, 0.13, 0.17, 0.13],
        WHITE,
        6,
    )
    return join(
        ball(0.7, WHITE).scale(0.9, 0.6, 1.35).at(0, 0.2, 0),
        neck,
        cone(0.1, 0.3, ORANGE, 5).turn(x=-100).at(0, 1.47, -1.02),
        ball(0.5, "#ffe3f0", 6, 3).scale(0.3, 0.8, 1.3).turn(x=-20).at(0.55, 0.55, 0.2).mirrored(),
        ball(0.04, INK, 4, 2).at(0.14, 1.58, -0.88).mirrored(),
        box(0.7, 0.3, 0.5, CANDY).at(0, 0.45, 0.2),
    ).turn(y=40)


def lily_pads(seed):
    pads = [
        lying(polygon([(0, 0)] + arc(r, 30 + 90 * seed, 350 + 90 * seed, 7), "#4cc457"), 0.05).at(x, 0, z)
        for x, z, r in ((0, 0, 0.45), (0.55, 0.8, 0.32), (-0.1, -0.85, 0.3))
    ]
    return join(pads, nature.blossom(CANDY, 0.24).at(0, 0.2, 0))


def islet(seed):
    return nature.mound(2.3, 0.7, GRASS) + nature.tree((nature.LEAF, BLOSSOM)[seed % 2], seed).at(0, 0.5, 0)


def coaster():
    def height(z):
        return 3.4 + 2 * math.cos(z * 0.42)

    path = [(1.2 * math.sin(z * 0.2), height(z), z) for z in range(-12, 13, 1)]
    legs = [
        beam((x - 0.6, 0, z), (x, y, z), 0.12, WHITE) + beam((x + 0.6, 0, z), (x, y, z), 0.12, WHITE)
        for x, y, z in path[::2]
    ]
    cars = [block(0.8, 0.5, 0.9, PASTELS[i]).at(x, y + 0.1, z) for i, (x, y, z) in enumerate(path[10:13])]
    return join(tube(path, 0.12, BERRY, 3).row(2, x=0.55), legs, cars)


def hot_air_balloon(colour):
    envelope = lathe([(0.25, 0.7), (1, 1.7), (1.2, 2.4), (0.85, 3.1), (0, 3.45)], WHITE, 10, 89)
    return join(
        sectors(envelope, (colour, WHITE), 10),
        block(0.5, 0.35, 0.5, "#b8804a", 0.05),
        post(0.2, 0.5, CREAM, 4).at(0, 0.3, 0),
    )


def fun_house(seed):
    hoop = join(
        tunnels.rib(tunnels.ROUND, (PASTELS[seed * 2], WHITE), 0.32),
        tunnels.along(tunnels.ROUND, 0.16, disc(0.1, "#fff7b0", 6).glow().at(0, 0, -0.05), 1.2),
    )
    walls = tunnels.shell(
        tunnels.ROUND,
        lambda i, j: ("#6a3fc0", LEMON)[i] if i < 2 else ("#ff6fb0", "#ffd0e8")[(i + j) // 2 % 2],
        gloom="#4a1f80",
    )
    return walls + hoop.row(2, z=5)


def fun_house_ground(seed):
    return (
        ground.paving([["#8a62d8", "#c9b0f8"]] * 3, "#4a2a80", seed, 2, 12, 0, 0.03, LEMON)
        + ground.kerb((CANDY, WHITE))
        + ground.pavement("#6a45b8", 3.3, columns=1)
        + fun_house(seed)
    )


def castle():
    battlements = block(1, 0.8, 0.6, WHITE).row(13, x=1.9).at(0, 10.4, 0)
    return join(
        tunnels.mouth(tunnels.ROUND, "#ffc2de", (BERRY, WHITE)),
        battlements,
        turret(SKY, 7.5, 1.1).at(5.2, 0, -0.8).mirrored(),
        turret(BERRY, 9.5, 1.4).at(11, 0, -0.6).mirrored(),
        sign("FUN HOUSE", 6, 1.5, LILAC, WHITE, LEMON).at(0, 8.1, -0.6),
    )


def backdrop():
    def big_wheel(colour):
        cabins = [disc(0.42, PASTELS[i % 5], 7).at(0, 3.3, 0).turn(z=30 * i + 8) for i in range(12)]
        legs = polygon([(0.15, 0), (-0.15, 0), (1.9, -7), (2.4, -7)], colour).mirrored()
        return join(
            tunnels.band(arc(3.2, 0, 360, 24), arc(3.4, 0, 360, 24), [colour]),
            legs,
            tunnels.band(arc(1.9, 0, 360, 16), arc(2.02, 0, 360, 16), [colour]),
            panel(0.08, 3.3, colour).around(12, "z").turn(z=8),
            disc(0.45, colour, 8),
            cabins,
        )

    wheel = skyline.hazy(big_wheel("#f59cc8").at(0, 3.6, 0), HAZE, 5)
    return skyline.layers(
        skyline.clouds(WHITE, "#e4f1ff"),
        skyline.hills(3.4, "#a5dcc8", HAZE, 1),
        [skyline.hang(wheel, bearing) for bearing in (1.5, -80)],
        skyline.hills(1.2, "#9ddc8a", HAZE, 4),
        skyline.groves("#84d490", HAZE, 0.2),
    )


def midway_paving(seed):
    peach, pink = ["#ffd9a8", "#ffe6c0"], ["#ffbfc8", "#ffd3d6"]
    stones = ground.paving([peach, pink, peach[::-1]], "#e0a48c", seed, rows=11, line=WHITE)
    return join(
        stones, ground.litter(PASTELS, seed, 20), ground.medallion(WHITE, "#ff9cc4", "#fff0b0") if seed == 1 else None
    )


def lawn(_):
    return ground.land(GRASS)


TREES = [Piece(nature.tree, nature.LEAF, 1), Piece(nature.tree, BLOSSOM, 2), Piece(nature.tree, "#7fd13b", 3, BERRY)]
WOODS = variants(nature.far_tree, (nature.LEAF, 1), ("#3fb060", 2), (BLOSSOM, 3))
BUSHES = variants(nature.bush, (nature.LEAF, CANDY, 1), ("#3fb060", WHITE, 2))
FLOWERS = variants(nature.flowers, ((CANDY, WHITE), 1), ((BERRY, LEMON), 2), ((LILAC, WHITE), 3))
LAMP = Piece(furniture.globe_lamp, "#2f9d8a")
BUNTING = Piece(furniture.bunting, PASTELS)
STROLLER = Piece(creatures.grump, "#8a4fe0", creatures.party_hat((YELLOW, BERRY)))
BIG_WHEEL = [Put(Piece(wheel_stand), 6.7, z=8), Put(Piece(wheel_rim), 6.7, 4.1, 8, spin=14)]
FAR_WOODS = Row(WOODS, x=12, gap=6, spread=7, vary=0.25)

MIDWAY = Zone(
    ground=ground.modules(midway_paving, lambda seed: ground.kerb((CANDY, WHITE)) + lawn(seed), 3),
    rows=[
        Row(
            variants(
                stall,
                (BERRY, "CANDY", SKY),
                (SKY, "PRIZES", BERRY),
                (MINT, "POPCORN", LILAC),
                (LILAC, "HOOPLA", CANDY),
                (ORANGE, "DONUTS", BERRY),
                angle=38,
            )
            + [Piece(big_top, BERRY, angle=35), Piece(nature.tree, angle=0)],
            x=3.1,
            gap=1.7,
        ),
        Row(
            [LAMP, Piece(balloons, 0), LAMP, Piece(lollipop, BERRY), Piece(balloons, 2)],
            x=2.85,
            every=10,
            staggered=True,
        ),
        Row(FLOWERS + BUSHES[:1], x=2.95, gap=8),
        FAR_WOODS,
    ],
    entrance=Piece(furniture.gantry, "FUNFAIR", LEMON, BERRY, WHITE, LEMON, pillar=turret(SKY, 6.6, 0.45)),
    landmarks=[
        BIG_WHEEL + [Put(STROLLER, -3.1, 0.1, -4, clip="Stroll")],
        [Put(Piece(carousel), -5.3, z=2, whirl=30)],
        [Put(Piece(helter_skelter), 4.9, z=-3), Put(Piece(hot_air_balloon, SKY), -6.5, 4.5, 12, clip="Drift")],
    ],
    overhead=[BUNTING],
)

GARDEN = Zone(
    ground=ground.modules(
        lambda seed: ground.paving([["#fff0d4", "#f8e6c8"]] * 3, "#a4d868", seed, 2, 11, 0.14, 0.06, "#8fd858", 0.035)
        + ground.litter((BLOSSOM, CANDY), seed, 14),
        lambda seed: ground.bank("#8fdc52", seed) + lawn(seed),
    ),
    rows=[
        Row(FLOWERS, x=2.7, gap=1.6, y=0.12),
        Row(
            [
                Piece(nature.hedge),
                Piece(nature.hedge),
                Piece(nature.topiary),
                Piece(furniture.bench, WHITE, "#2f9d8a", angle=70),
            ],
            x=3.45,
            gap=0.7,
        ),
        Row(TREES + TREES[1:2], x=4.5, gap=3.6, spread=0.9, vary=0.15),
        FAR_WOODS,
    ],
    entrance=Piece(furniture.gantry, "GARDENS", WHITE, "#2fae6a", pillar=nature.poplar(height=7.4)),
    landmarks=[
        [Put(Piece(gazebo), 5.3, z=0)],
        [Put(Piece(fountain), -4.6, z=4), Put(STROLLER, 3.2, 0.1, -8, clip="Stroll")],
        [Put(Piece(creatures.teddy, "#49b84e", CANDY, size=2.2, angle=25), 3.2, z=6)],
    ],
    verge=0.2,
)

LAKE = Zone(
    ground=ground.modules(
        lambda seed: ground.planks(("#eab877", "#f3c98c", "#eab877"), "#7a4a34", seed),
        lambda seed: ground.deck_edge(WHITE) + ground.water("#5fe0ea", "#2b9ff0", seed),
    ),
    rows=[
        Row([Piece(furniture.rail_fence, 2.5, WHITE, 0.7, knob=CANDY)], x=2.4, every=2.5),
        Row([LAMP], x=2.42, every=20, staggered=True),
        Row(variants(lily_pads, 0, 1) + [Piece(nature.reeds)], x=3.4, gap=2.2, spread=1.2, y=-0.55),
        Row(variants(islet, 0, 1) + [Piece(swan_boat)], x=5.8, gap=5, spread=2.5, y=-0.55),
    ],
    entrance=Piece(furniture.gantry, "SWAN LAKE", WHITE, SKY),
    landmarks=[
        [Put(Piece(coaster), 5.4, -0.6)],
        [Put(Piece(swan_boat), -4.2, -0.55, travel=0.3), Put(Piece(swan_boat), 4.3, -0.55, 6, clip="Bob")],
        [Put(Piece(hot_air_balloon, BERRY), 5.5, 2.6, 5, clip="Drift"), Put(Piece(coaster), -5.6, -0.6)],
    ],
    overhead=[BUNTING],
    verge=-0.55,
)

FUN_HOUSE = Zone(
    ground=[Piece(fun_house_ground, seed, baked=True) for seed in range(2)],
    rows=[
        Row(
            variants(lollipop, SKY, BERRY, size=0.75, pool=("#ffe9a8", -1.2, 2.6)),
            x=2.65,
            every=10,
            staggered=True,
            offset=2,
        )
    ],
    entrance=Piece(castle),
    covered=True,
)

ENVIRONMENT = Environment(
    "Park",
    sky=dict(
        zenith="#2f9bf5",
        horizon=HAZE,
        fogStart=36,
        fogEnd=63,
        sunDirection=(0.5, 0.66, -0.56),
        sun="#5e5238",
        skyLight="#bfc2d6",
        groundLight="#c4b8c2",
        rim="#101418",
    ),
    backdrop=backdrop,
    inner=MIDWAY,
    outer=GARDEN,
    park=LAKE,
    tunnel=FUN_HOUSE,
    home=[
        Row(TREES, x=21, gap=0.2, spread=1.5, vary=0.2, sides=(LEFT,)),
        Row(WOODS, x=25, gap=-0.5, spread=3, vary=0.3, sides=(LEFT,)),
    ],
    pack=PARK,
    shadow="#5a2a78",
    shadow_strength=0.26,
)
