"""The Islands: a village on stilts over the lagoon, a beach of wrecks, a jungle temple and a smugglers' cave."""

from kit import box, disc, extrude, grid, join, lathe, polygon, shade, sphere, star, torus, tube

from ..clearance import SPAN_LOW
from ..layout import LEFT, Environment, Put, Row, Zone
from ..packs.islands import (BAMBOO, DARK, ISLANDS, TEAK, bamboo_pole, boat_hull, chest, dinghy, skull_badge,
                             surfboards, totem)
from ..parts import buildings, creatures, furniture, ground, nature, skyline, tunnels
from ..parts.common import (BLUE, CREAM, ORANGE, PINK, RED, WHITE, YELLOW, barrel, beam, block, panel, pennant, plate,
                            post, sectors, sign)
from ..pieces import Piece, variants

SAND, THATCH, SHALLOWS, DEEP, STONE, JUNGLE, HAZE = (
    "#ffe6a8",
    "#f0c458",
    "#4ff0dc",
    "#12b0e0",
    "#a8b8a0",
    "#2fb050",
    "#d4faf4",
)
SEA = -0.55
FIRELIGHT = ("#ffc050", -1.2, 2.6)


def thatched_roof(radius):
    tiers = [
        sectors(
            lathe([(radius * r, y), (radius * r * 0.45, y + 0.85)], THATCH, 10, 0, caps=i == 2),
            (shade(THATCH, 0.92 + 0.07 * i), shade(THATCH, 0.82 + 0.07 * i)),
            10,
        ).roughen(0.07, i)
        for i, (r, y) in enumerate(((1, 0), (0.7, 0.55), (0.4, 1.1)))
    ]
    return join(tiers, lathe([(0.12, 1.9), (0.28, 2.3)], THATCH, 5))


def stilt_hut(wall, words=None):
    body = sectors(lathe([(1.35, 0), (1.3, 1.9)], wall, 14, 0, caps=False), (wall, shade(wall, 0.88)), 14)
    front = plate(0.8, 1.4, "#3a2430", 0.22).at(0, 0.62, -1.36) + (
        sign(words, 1.7, 0.55, TEAK, CREAM, THATCH).at(0, 1.95, -1.95) if words else None
    )
    return join(
        join(
            lathe([(1.9, -0.15), (1.9, 0)], "#d9a064", 8, 0),
            body,
            front,
            thatched_roof(2).at(0, 1.7, 0),
            (torus(0.26, 0.09, WHITE, 8, 4).paint(RED, lambda c, _: c.x * c.z > 0))
            .turn(x=90)
            .at(0, 1, -1.42)
            .turn(y=-55),
        ).at(0, 0.45, 0),
        post(0.12, 1.3, DARK).at(0, -0.9, 1.6).turn(y=30).around(6),
    )


def torch():
    flame = lathe([(0.1, 0), (0.17, 0.16), (0, 0.58)], ORANGE, 5).gradient("#fff070", "#ff5a1a").glow()
    return join(
        bamboo_pole((0, -0.6, 0), (0, 1.6, 0), 0.05, "#d9b060", 2),
        lathe([(0.06, 1.5), (0.18, 1.85)], TEAK, 5),
        flame.at(0, 1.84, 0),
    )


def palm_islet(seed):
    return join(
        nature.mound(2, 0.65, SAND), nature.palm(4.4, -0.7, seed).at(0, 0.4, 0), nature.fern().at(-0.6, 0.5, -0.6)
    )


def galleon(wrecked=False):
    def sail(width, height):
        cloth = extrude(
            [(-width / 2, height), (width / 2, height), (width * 0.56, height * 0.4), (width * 0.45, 0)]
            + ([(width * 0.2, height * 0.4), (0, 0.1), (-width * 0.25, height * 0.5)] if wrecked else [(0, 0.2)])
            + [(-width * 0.45, 0), (-width * 0.56, height * 0.4)],
            0.05,
        ).gradient("#f0dcc0", WHITE)
        return cloth + beam((-width * 0.58, height, 0), (width * 0.58, height, 0), 0.1, DARK)

    rig = join(
        post(0.12, 6, DARK, 5, 0.07),
        sail(3.2, 1.9).at(0, 1.7, -0.18),
        skull_badge().at(0, 2.85, -0.23),
        sail(2.2, 1.2).at(0, 3.9, -0.18),
        pennant(RED).at(0, 5.6, 0),
    )
    cabin = block(2.3, 1, 1.7, TEAK) + panel(0.4, 0.4, "#ffe08a").row(3, x=0.65).at(0, 0.35, -0.87).glow()
    ship = join(
        boat_hull(4.4, 1.1, [DARK, TEAK, shade(TEAK, 0.85), RED, YELLOW], "#e0a868").scale(2, 1.8, 1.6),
        rig.at(0, 1.4, -0.4),
        cabin.at(0, 1.95, 2.5),
        beam((0, 1.8, -3.2), (0, 2.6, -4.7), 0.13, DARK),
    )
    return ship.turn(z=14, x=-7).at(0, -0.5, 0) if wrecked else ship


def dolphin():
    body = tube(
        [(0, 0, 1), (0, 0.7, 0.6), (0, 1.05, 0), (0, 0.9, -0.6), (0, 0.6, -0.95)],
        [0.06, 0.2, 0.3, 0.24, 0.06],
        "#6f9fe0",
        6,
    )
    return join(
        body,
        extrude([(-0.2, 0), (0.2, 0), (0.25, 0.35)], 0.05, "#5a88d0").turn(y=-90).at(0, 1.28, 0.1),
        torus(0.4, 0.07, WHITE, 8, 3).at(0, 0.03, 0.95),
    ).turn(y=60)


def starfish(colour):
    return extrude(star(0.3, 0.13), 0.08, colour).turn(x=55, z=15).at(0, 0.15, 0)


def sandcastle():
    tower = lathe([(0.22, 0), (0.17, 0.5), (0.22, 0.5), (0.22, 0.62)], "#f0c878", 6, 0)
    return join(
        tower.row(2, x=0.75),
        block(0.7, 0.36, 0.4, "#f0c878", 0.04),
        tower.scale(1.4).at(0, 0, 0.3),
        pennant(RED, 0.7).at(0, 0.8, 0.3),
    )


def beach_spot(colours):
    towel = join(box(0.2, 0.03, 1.4, colours[i % 2]).at(0.2 * (i - 1.5), 0, 0) for i in range(4))
    return join(
        furniture.parasol(colours).turn(z=9),
        towel.at(-0.3, 0.02, -0.5),
        sectors(sphere(0.24, WHITE, 6, 4), (RED, WHITE, BLUE), 6).at(0.3, 0.24, -1.2),
    )


def stone_head():
    face = join(
        box(1.5, 0.3, 0.5, shade(STONE, 1.1)).at(0, 2.6, -0.6),
        box(0.55, 1.1, 0.6, STONE).taper(0.5).at(0, 1.55, -0.7),
        panel(0.42, 0.26, "#3a4a48").row(2, x=0.85).at(0, 2.3, -0.7),
        box(0.9, 0.16, 0.3, shade(STONE, 0.8)).row(2, y=0.2).at(0, 1.05, -0.7),
    )
    return join(
        block(1.8, 3.4, 1.4, STONE, 0.25).taper(0.86).sliced(1.2, 1),
        face,
        box(0.2, 1.3, 0.4, STONE).row(2, x=1.75).at(0, 1.4, 0),
        nature.puff(0.6, JUNGLE).scale(1.3, 0.5, 1.1).at(0.1, 3.4, 0),
    )


def ruined_column(drums):
    stones = [
        block(0.95 - 0.04 * (i % 2), 0.78, 0.95, shade(STONE, 1 + 0.08 * (i % 2)), 0.1).turn(y=9 * i).at(0, 0.8 * i, 0)
        for i in range(1, drums)
    ]
    vine = tube([(0.5 * (-1) ** i * 0.6, 0.8 * drums - 0.6 * i, -0.56) for i in range(4)], 0.05, JUNGLE, 3)
    return join(creatures.carved_head(STONE, "#2fae9a"), stones, vine, nature.fern(size=0.8).at(0, 0.8 * drums, 0))


def pyramid():
    steps = [
        block(6.4 - 1.15 * i, 1.1, 6.4 - 1.15 * i, shade(STONE, 1 + 0.05 * i), 0.12).at(0, 1.1 * i, 0) for i in range(4)
    ]
    stair = join(
        box(1.3, 0.37, 0.5, shade(CREAM, 0.9 - 0.08 * (i % 2))).at(0, 0.37 * i, 0.19 * i - 3.5) for i in range(12)
    )
    return join(steps, stair, creatures.carved_head(YELLOW, RED, 2).at(0, 4.4, 0))


def big_leaves(flower):
    return nature.fern("#22a858", 1.2, 5).scale(0.8, 1.7, 0.8) + nature.blossom(flower, 0.24).at(-0.1, 0.6, -0.45)


def vines():
    def drop(x):
        return SPAN_LOW + 0.58 + 0.05 * x * x

    leaves = [
        polygon([(0, 0), (0.2, -0.25), (0, -0.55), (-0.2, -0.25)], shade(JUNGLE, 1 + 0.15 * (i % 2)))
        .turn(z=i * 47 % 50 - 25)
        .at(i / 2, drop(i / 2), -0.05)
        for i in range(-6, 7)
    ]
    return join(
        tube([(x, drop(x), 0) for x in range(-3, 4)], 0.06, "#1f8a40", 3),
        leaves,
        (nature.blossom(PINK, 0.2).at(x, drop(x), -0.12) for x in (-1.7, 0.2, 2.2)),
        (
            tube([(3.5, 0, 0), (3.2, 3.4, 0), (3.1, 7, 0)], [0.4, 0.24, 0.2], DARK, 5, False)
            + nature.fern(JUNGLE, 1.7, 4).at(3.3, 6.9, 0)
        ).mirrored(),
    )


def tiki_gate(words):
    pole = join(
        creatures.carved_head(wood, paint).at(0, 0.8 * i, 0)
        for i, (wood, paint) in enumerate(((TEAK, "#2fd0c0"), (RED, YELLOW)))
    )
    return furniture.gantry(
        words, BAMBOO, "#12a8a8", WHITE, THATCH, pillar=pole + bamboo_pole((0, 1.6, 0), (0, 6.8, 0), 0.14)
    )


def sea_cave(seed):
    walls = (
        tunnels.shell(
            tunnels.CAVE,
            lambda i, j: shade(
                ("#3fd8d0", "#2f8aa0", "#46709c", "#3a5c8c")[i if i < 2 else 2 + (i + j * j) % 2], 1 - 0.07 * (j % 2)
            ),
            rough=0.14,
            seed=seed,
            gloom="#10204a",
        )
        .scale(1.15, 1, 1)
        .at(0, -0.3, 0)
    )
    drips = [
        lathe([(0, -1.3), (0.35, 0.3)], "#5f8ab8", 4, 0, caps=False).at(side * 2.75, 5.3, z)
        for side, z in ((1, -3), (-1, -1), (1, 2), (-1, 4))
    ]
    return join(
        ground.planks(("#c99860", "#d4a46c", "#c99860"), "#3a2830", seed),
        ground.deck_edge(DARK),
        ground.strip(2.3, 4.6, -0.3, SHALLOWS).mirrored().glow(),
        walls,
        drips,
    )


def treasure():
    return nature.mound(0.7, 0.5, "#ffcf26").at(0, -0.1, 0) + chest().scale(0.6).turn(y=20, z=8).at(0, 0.3, 0)


def skull_rock():
    bone = "#c8c4c0"
    brow = lathe([(4.2, 0), (5.6, 1.2), (5.8, 3), (4, 5), (0, 5.8)], bone, 10, 0).scale(1, 1, 0.3).at(0, 7.3, 0)
    sockets = join(
        disc(1.25, "#1c2440", 7).at(2.4, 9.3, -1.95), disc(0.3, "#ffd060", 6).at(2.3, 9.2, -2).glow()
    ).mirrored()
    teeth = extrude([(-0.42, 1), (0.42, 1), (0.3, 0), (-0.3, 0)], 0.4, WHITE).row(6, x=0.95).at(0, 6.5, -1.3)
    cliffs = [
        nature.crag(3.3, 9 + i % 2 * 2.5, ("#8a94a8", "#9ca4b4", "#7c88a0"), i, JUNGLE)
        .at(8.2 + 5 * i, -0.6, 0.6)
        .mirrored()
        for i in range(4)
    ]
    return join(tunnels.mouth(tunnels.CAVE, "#9ca4b4", (bone, "#b4b0b4")), brow, sockets, teeth, cliffs)


def backdrop():
    volcano = join(
        polygon([(-11, skyline.FOOT), (11, skyline.FOOT), (3.2, 1), (1.1, 4), (-1.1, 4), (-3.2, 1)], "#58b8a8"),
        polygon(
            [(1.1, 4), (-1.1, 4), (-1.6, 3.2), (-0.7, 3.4), (-0.3, 2.2), (0.3, 3.3), (1, 2.8), (1.5, 3.4)], "#ff9a70"
        ),
    )
    smoke = join(disc(0.6 + 0.3 * i, "#f4fbff", 9).at(0.35 * i * i, 4.5 + 0.9 * i, 0) for i in range(3))
    return skyline.layers(
        skyline.clouds(WHITE, "#d8f4ff", 7, low=2.5),
        [skyline.hang(smoke + skyline.hazy(volcano, HAZE, 2.5), bearing) for bearing in (2, -93)],
        skyline.spread(
            lambda rng: skyline.hazy(disc(1, "#7fd8b0", 10).scale(rng.uniform(3, 5), 2.4, 1).at(0, -1.4, 0), HAZE, 1),
            14,
            1,
        ),
        skyline.ridge(lambda _: -0.9, "#6fdcec", HAZE, 10),
    )


def temple_paving(seed):
    mossy, worn = ["#ccd4b0", "#bcc8a4"], ["#e4dcb8", "#d8d0ac"]
    stones = ground.paving([mossy, worn, mossy[::-1]], "#68ac58", seed, 2, 10, 0.12, 0.06, rough=0.03, vary=0.06)
    petals = ground.litter((PINK, "#58c840", YELLOW), seed, 10, 0.07)
    return join(stones, petals, ground.medallion("#98a888", "#48b8a0", "#e4dcb8", 8) if seed == 1 else None)


def beach(seed):
    shore = grid((2.5, 4.6, 6, 6.5, 6.9), ground.CUTS, lambda i, _: (SAND, SAND, "#ecd090", WHITE)[i])
    shore = shore.warp(
        lambda p: (p.x + (p.x > 4) * 0.3 * (1 - abs(p.z) % 5 / 1.25), 0.1 - max(p.x - 4.6, 0) * 0.15, p.z)
    )
    return join(
        ground.bank(shade(SAND, 1.1), seed, 0.16),
        shore.mirrored(),
        ground.step(ground.EDGE, 5.2, 0.05, SAND).mirrored(),
        ground.step(5.2, ground.HORIZON, -0.26, shade(SHALLOWS, 1.2)).mirrored(),
        ground.water(SHALLOWS, DEEP, seed, -0.26, 5.5),
    )


PALMS = variants(nature.palm, (4.2, -0.5, 0), (3.4, -0.3, 1, "#48c840"), (5, -0.5, 2))
HUTS = variants(stilt_hut, ("#3fc8c0", "TIKI BAR"), "#ff9a70", ("#f0d890", "SURF"), "#ff8ab0", angle=35)
ISLETS = variants(palm_islet, 0, 1, angle=0)
TORCH = Piece(torch)
CRAB = Piece(creatures.crab, "#ff5038")
LANTERNS = Piece(furniture.string_lights, (PINK, YELLOW, ORANGE, "#4ff0dc"), "#d9b060", 7, 0.22)

VILLAGE = Zone(
    ground=ground.modules(
        lambda seed: ground.planks(
            ("#f8d4a0", "#ffe0b0", "#f8d4a0"), "#20b0b4", seed, 16, (SHALLOWS, "#ff9a80", WHITE)
        ),
        lambda seed: ground.deck_edge("#b9834e") + ground.water(SHALLOWS, DEEP, seed),
    ),
    rows=[
        Row([Piece(furniture.rope_fence)], x=2.45, every=2.5),
        Row([TORCH], x=2.62, every=10, staggered=True, offset=1.25),
        Row(HUTS + [Piece(palm_islet, 0, angle=0)] * 2, x=2.9, gap=3.4, spread=0.5, y=-0.2),
        Row(ISLETS + [Piece(dinghy, RED)], x=10, gap=12, spread=7, y=SEA),
    ],
    entrance=Piece(tiki_gate, "ALOHA BAY"),
    landmarks=[
        [Put(Piece(galleon), 6, SEA, 3, clip="Bob")],
        [Put(Piece(dolphin), -4.4, SEA, 0, clip="Bob"), Put(Piece(dinghy, BLUE), 3.6, SEA - 0.15, 4, clip="Bob")],
        [Put(Piece(buildings.lighthouse, RED), -5.2, SEA, 6)],
    ],
    overhead=[LANTERNS],
    verge=SEA,
)

BEACH = Zone(
    ground=ground.modules(
        lambda seed: ground.trail(
            "#ffecb8", "#f2cf8a", "#ffb8b0", seed, None, ground.footprint("#e6c280"), ground.ripple(0.7, "#f0d08c")
        ),
        beach,
        3,
    ),
    rows=[
        Row(
            variants(starfish, ORANGE, PINK)
            + [Piece(sandcastle), Piece(nature.fern), Piece(surfboards), Piece(nature.rock, "#a8a8b8", 2, size=0.6)],
            x=3.1,
            gap=2.9,
            y=0.12,
        ),
        Row(
            PALMS + [Piece(beach_spot, (RED, WHITE)), Piece(beach_spot, (BLUE, YELLOW))],
            x=4.2,
            gap=2.8,
            spread=0.5,
            y=0.05,
        ),
        Row(ISLETS, x=12, gap=15, spread=7, y=-0.3),
    ],
    entrance=Piece(tiki_gate, "WRECK BEACH"),
    landmarks=[
        [Put(Piece(galleon, True, angle=20), 3.6, z=3)],
        [Put(CRAB, 3.2, 0.12, 2, clip="Stroll"), Put(Piece(stone_head, angle=25), -3.4, z=5)],
        [Put(Piece(galleon, True, angle=20), -3.6, z=-2), Put(Piece(treasure), 3.2, 0.1, 4)],
    ],
    verge=0.15,
)

TEMPLE = Zone(
    ground=ground.modules(temple_paving, lambda seed: ground.bank("#48c050", seed) + ground.land(JUNGLE), 3),
    rows=[
        Row(variants(big_leaves, RED, PINK) + [Piece(nature.bush, JUNGLE, ORANGE)], x=3.1, gap=4, y=0.1),
        Row(
            variants(ruined_column, 2, 4) + [Piece(totem, (TEAK, "#2fd0c0"), size=1.5)],
            x=3.3,
            every=40 / 3,
            staggered=True,
            y=0.1,
        ),
        Row(PALMS + variants(nature.far_tree, (JUNGLE, 1), ("#1f9a60", 2)), x=5.2, gap=3, spread=1),
        Row(variants(nature.far_tree, (JUNGLE, 1), ("#1f9a60", 2)), x=11, gap=6, spread=6, vary=0.3),
    ],
    entrance=Piece(tiki_gate, "LOST TEMPLE"),
    landmarks=[
        [Put(Piece(pyramid, angle=30), 3.2, z=4)],
        [Put(Piece(stone_head, angle=25), side * 3.1, z=2) for side in (-1, 1)],
        [Put(CRAB, -3.1, 0.15, 0, clip="Stroll")],
    ],
    overhead=[Piece(vines)],
    verge=0.2,
)

CAVE = Zone(
    ground=[Piece(sea_cave, seed, baked=True) for seed in range(2)],
    rows=[
        Row([Piece(torch, pool=FIRELIGHT)], x=2.5, every=10, staggered=True),
        Row(
            [
                Piece(treasure),
                Piece(nature.crystals, PINK, 1),
                Piece(barrel, 0.32, 0.75),
                Piece(nature.crystals, "#4ff0dc", 2),
            ],
            x=3.1,
            every=5,
            y=-0.3,
        ),
    ],
    entrance=Piece(skull_rock),
    verge=-0.3,
    covered=True,
)

ENVIRONMENT = Environment(
    "Islands",
    sky=dict(
        zenith="#14a4f0",
        horizon=HAZE,
        fogStart=36,
        fogEnd=63,
        sunDirection=(-0.48, 0.68, -0.55),
        sun="#5c5238",
        skyLight="#bdc4d1",
        groundLight="#bfc9c4",
        rim="#101814",
    ),
    backdrop=backdrop,
    inner=VILLAGE,
    outer=BEACH,
    park=TEMPLE,
    tunnel=CAVE,
    home=[Row(PALMS, x=21, gap=-0.5, spread=3, vary=0.2, sides=(LEFT,))],
    pack=ISLANDS,
    home_ground=Piece(ground.island, SAND, "#c8c0b8", baked=True),
    shadow="#14507a",
    shadow_strength=0.26,
)
