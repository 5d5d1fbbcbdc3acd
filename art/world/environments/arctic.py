"""The Arctic: a village under the northern lights, the ice floes, a pine forest's ski run and an ice cave."""

import math

from kit import arc, box, disc, grid, join, lathe, mix, polygon, shade, sphere, star, tube

from ..layout import LEFT, Environment, Put, Row, Zone
from ..packs.arctic import ARCTIC, sledge, walrus, yeti
from ..parts import buildings, creatures, furniture, ground, nature, skyline, tunnels
from ..parts.common import (BLUE, INK, LAMPLIGHT, PINK, RED, WHITE, YELLOW, ball, block, bulb, gable_roof, lying, plate,
                            post, sign, window)
from ..pieces import Piece, variants

SNOW, SHADED_SNOW, ICE, TIMBER, FIR, AURORA = "#f4faff", "#bcd8f8", "#8fdcff", "#9c6038", "#1a8a70", "#4fffb0"
ZENITH, HAZE = "#10206a", "#8fd4e8"
ICE_BANDS = ("#4fb0f0", "#7fd0ff", "#62c0f8", "#a8e4ff")
FAIRY_LIGHTS = (RED, YELLOW, AURORA, "#5fb0ff", PINK)
LAMP_POOL = ("#ffd070", -0.9, 2.6)
SEA = -0.5


def icicles(width, count):
    return join(
        polygon([(-0.08, 0), (0.08, 0), (0, -0.25 - 0.15 * (i * 7 % 3))], "#d0f0ff").at(
            (i + 0.5) / count * width - width / 2, 0, 0
        )
        for i in range(count)
    )


def cabin(wall, words=None, storeys=1):
    width, depth, height, rise = 3.2, 3.2, 0.5 + 1.3 * storeys, 1.7
    pane = window(0.8, 0.8, WHITE, LAMPLIGHT, lit=True)
    lights = [
        disc(0.1, FAIRY_LIGHTS[i % 5], 6).glow().at(0.45 * i, height + rise - 0.22 - abs(i) * 0.48, -0.42)
        for i in range(-4, 5)
    ]
    front = join(
        buildings.door(shade(wall, 0.6), height=1.35).at(-0.7, 0, 0),
        pane.at(0.7, 0.6, 0),
        lights,
        sign(words, 1.7, 0.5, shade(wall, 0.55)).at(0, height + 0.1, -0.08) if words else pane.at(0, height - 0.15, 0),
    )
    snow = (
        gable_roof(width + 0.95, rise + 0.5, depth + 0.85, SNOW, 0.3).gradient("#dcecff", WHITE).at(0, height - 0.36, 0)
    )
    return join(
        buildings.gabled(width, height, depth, rise, wall, shade(wall, 0.55), 0.3),
        snow,
        front.at(0, 0, -depth / 2),
        buildings.on_flank(pane.row(2, x=1.5).at(0, 0.55, 0), width),
        buildings.on_flank(icicles(depth, 7).at(0, height - 0.38, 0), width + 0.95),
        buildings.chimney("#8a8aa8").at(0.8, height + 0.9, 0.4),
        nature.puff(0.6, SNOW).paint(SNOW).scale(1.3, 0.6, 1).at(1.4, 0.1, -1.6),
    )


def candy_lamp():
    pole = lathe([(0.08, 0.32 * i) for i in range(8)], [RED, WHITE] * 4, 5, 89, caps=False)
    return pole + furniture.lantern(INK, "#ffe090").scale(1.4).at(0, 2.82, 0) + lathe([(0.3, 2.7), (0, 2.95)], SNOW, 5)


def festive_tree():
    baubles = [
        bulb(0.13, FAIRY_LIGHTS[i % 5]).at(0, 0.9 + 0.2 * i, -1.25 + 0.075 * i).turn(y=i * 53 % 160 - 70)
        for i in range(12)
    ]
    return join(nature.pine(FIR, None), baubles, polygon(star(0.36, 0.16), YELLOW).glow().at(0, 4.3, 0)).scale(1.5)


def igloo():
    def bricks(mesh):
        return mesh.paint("#d4e8ff", lambda c, _: (round(math.atan2(c.x, c.z) / math.tau * 10) + int(c.y / 0.42)) % 2)

    porch = tube([(0, 0.1, -2.1), (0, 0.1, -1)], 0.8, SNOW, 10).flat()
    return join(
        bricks(lathe(arc(1.7, 0, 90, 4), SNOW, 10, 0, caps=False)),
        porch,
        polygon(arc(0.55, 0, 180, 5, (0, 0.1))).gradient(*LAMPLIGHT[::-1]).glow().at(0, 0, -2.13),
    )


def iceberg(radius, height, seed):
    return nature.crag(radius, height, ICE_BANDS, seed, SNOW, 0.45, 6).lean(radius * 0.25 * (seed % 3 - 1))


def floe(radius, seed, rider=None):
    return nature.crag(radius, 0.3, (ICE,), seed, SNOW, 0.98, 6).scale(1, 0.8, 1.3) + (
        rider.at(0, 0.2 + radius * 0.05, 0) if rider else None
    )


def ice_arch():
    """High enough for a glider."""
    path = [
        (-5.6, -1, 0),
        (-5, 4, 0),
        (-4.5, 8.5, 0),
        (-2.6, 11.7, 0),
        (0, 12.3, 0),
        (2.6, 11.7, 0),
        (4.5, 8.5, 0),
        (5, 4, 0),
        (5.6, -1, 0),
    ]
    arch = (
        tube(path, [2.2, 1.4, 1.2, 1, 0.9, 1, 1.2, 1.4, 2.2], ICE, 6, False)
        .flat()
        .roughen(0.25)
        .gradient("#3fa0f0", "#c8f0ff")
    )
    return arch.paint(SNOW, lambda _, n: n.y > 0.5) + nature.crystals(ICE).scale(2).at(3.6, -0.5, -1.4).mirrored()


def ice_hoop():
    """A thin rib of ice over the track."""
    inner = [(3, -0.5), (3.1, 2.8), (2.6, 5.1), (1.3, 6.15)]
    inner += [(-x, y) for x, y in reversed(inner)]
    outer = [(x * (1.3 - 0.02 * y), y * 1.09) for x, y in inner]
    return join(
        tunnels.band(inner, outer, ICE_BANDS[1:]),
        icicles(2.6, 7).scale(1, 0.6, 1).at(0, 6.17, -0.04),
        nature.crystals(ICE).scale(1.3).at(3.4, -0.2, -0.3).mirrored(),
    ).glow()


def whale_tail():
    fluke = polygon([(0, 1.3), (0.7, 1.5), (1.3, 2.3), (0.5, 2.1), (0, 1.8)], "#3a5490").two_sided().mirrored()
    return join(
        tube([(0, -0.3, 0.5), (0, 0.8, 0.1), (0, 1.6, 0)], [0.6, 0.32, 0.14], "#3a5490", 6),
        fluke,
        lying(disc(1, WHITE, 8), 0.04).at(0, 0, 0.4),
    )


def slalom_flag(colour):
    return (
        post(0.03, 1.4, colour, 3).row(2, x=0.55)
        + plate(0.55, 0.45, colour, 0.03).at(0, 1.15, 0)
        + disc(0.12, WHITE, 6).at(0, 1.15, -0.02)
    )


def lift_pylon():
    def chair(z, colour):
        return join(
            post(0.03, 1.1, INK, 3), block(1, 0.14, 0.5, colour, 0.04), block(1, 0.5, 0.1, colour, 0.04).at(0, 0, 0.24)
        ).at(-0.9, 3.5, z)

    return join(
        post(0.2, 4.9, "#d8483c", 5, 0.13),
        box(2.2, 0.16, 0.2, "#d8483c").at(0, 4.7, 0),
        tube([(-0.9, 4.6, z) for z in ground.CUTS], 0.025, INK, 3, False),
        chair(-2.5, YELLOW),
        chair(2.5, BLUE),
    )


def polar_bear():
    fur = "#fffaf0"
    head = join(
        ball(0.36, fur),
        ball(0.19, fur, 6, 3).at(0, -0.08, -0.32),
        ball(0.07, INK, 4, 2).at(0, -0.02, -0.5),
        (ball(0.1, fur, 5, 3).at(0.25, 0.28, 0) + disc(0.04, INK, 5).at(0.14, 0.1, -0.335)).mirrored(),
    )
    return join(
        sphere(0.6, fur, 8, 5).scale(1.45, 0.9, 0.9).at(0, 0.85, 0),
        post(0.2, 0.7, fur).row(2, x=1).row(2, z=0.5),
        head.turn(y=20).at(-0.85, 1.2, -0.25),
        lathe([(0.36, 0), (0.33, 0.14)], RED, 7).turn(z=35).at(-0.66, 0.92, -0.18),
    )


def snow_gate(words):
    return furniture.gantry(
        words, TIMBER, "#d8483c", pillar=lathe([(0.2, 0.55 * i) for i in range(13)] + [(0, 7)], [RED, WHITE] * 7, 6, 89)
    )


def ice_sheet(seed):
    plates = ground.paving(
        [["#8fd4f8", "#9fdcfc"], ["#b0e6ff", "#a4e0fc"], ["#9fdcfc", "#8fd4f8"]],
        SNOW,
        seed,
        1,
        5,
        0.2,
        0.09,
        rough=0.05,
    )
    glints = [
        lying(polygon([(-0.3, -0.35), (-0.3 + w, -0.35), (0.2 + w, 0.35), (0.2, 0.35)], "#e0f6ff"), ground.PATCH).at(
            x + shift, 0, z
        )
        for i, z in enumerate(range(-4, 5, 2))
        for x in ground.LANES[(i + seed) % 2 :: 2]
        for w, shift in ((0.14, -0.12), (0.04, 0.14))
    ]
    return join(plates, glints)


def ice_cave(seed):
    walls = tunnels.shell(
        tunnels.CAVE,
        lambda i, j: ("#5fc8ff", "#8fe0ff", "#48a8f5", "#70d8f0")[(i * 3 + j * j) % 4],
        rough=0.13,
        seed=seed,
        gloom="#1838a8",
    )
    return join(
        ice_sheet(seed),
        ground.bank(SNOW, seed),
        ground.pavement(SHADED_SNOW, 3.9, columns=1),
        walls,
        tunnels.rib(tunnels.CAVE, ("#c8f0ff", "#a8e4ff"), 0.25, 0.5),
        tunnels.along(tunnels.CAVE, 0.2, icicles(0.6, 3).glow().at(0, 0, -0.05), 3.8),
    )


def glacier():
    cliffs = [iceberg(3.6, 10.5 + i % 2 * 2.5, i).at(7.8 + 5 * i, -0.6, 0.5).mirrored() for i in range(4)]
    return join(
        box(1.4, 1, 0.4, SNOW).at(3, -0.85, 0).mirrored(),
        tunnels.mouth(tunnels.CAVE, "#6fc4f8", (SNOW, "#d4e8ff")),
        cliffs,
        block(16, 1, 2, SNOW, 0.4).at(0, 10, 0),
        icicles(6, 12).scale(2, 3, 1).at(0, 10.05, -1),
    )


def backdrop():
    def curtain(base, colour, phase):
        """Brightest along its hem, and fading upwards into the sky's own colour."""

        def draped(p):
            hem = base + 1.3 * math.sin(p.x * 0.24 + phase) + 0.5 * math.sin(p.x * 0.6 + phase)
            return p.x, hem + (-0.4, 0, 1.2, 3.6 + math.sin(p.x * 2.1))[round(p.z)], 0

        def tint(p, _):
            return mix(
                skyline.sky_colour(draped(p)[1], ZENITH, HAZE),
                colour,
                (0, 0.95, 0.5 + 0.2 * math.sin(p.x * 2.1), 0)[round(p.z)],
            )

        return skyline.hang(
            grid(range(skyline.BEARINGS[0], skyline.BEARINGS[1], 2), range(4)).recolour(tint).warp(draped)
        )

    return skyline.layers(
        curtain(10.5, "#c878ff", 2),
        curtain(4.6, AURORA, 0.6),
        skyline.stars(WHITE, step=2.2),
        skyline.peaks("#6f9cdc", "#94c0f0", "#eaf6ff", HAZE, 3.6, 3),
    )


def snowfield(seed):
    return ground.bank(WHITE, seed, 0.3) + ground.land(SNOW, banding=0.03)


CABINS = variants(
    cabin,
    ("#d8483c", "COCOA"),
    TIMBER,
    ("#2f9aa8", "SKIS", 2),
    ("#f0a83c",),
    ("#7a62c8", "POST"),
    angle=42,
    pool=("#ffd070", -0.2, 2.4),
)
PINES = [Piece(nature.pine, FIR, SNOW), Piece(nature.pine, "#22a080", SNOW, 4, 1)]
FOREST = Row(PINES, x=9.5, gap=3.6, spread=8, vary=0.35)
SNOWMAN, PENGUIN, YETI = Piece(creatures.snowman, RED), Piece(creatures.penguin), Piece(yeti)
ICE_HOOP = Piece(ice_hoop)

VILLAGE = Zone(
    ground=ground.modules(
        lambda seed: ground.paving(
            [["#a8b8e0", "#b8c8ec"], ["#c4d0f0", "#b4c4e8"], ["#b8c8ec", "#a8b8e0"]],
            SNOW,
            seed,
            2,
            11,
            0.15,
            0.07,
            "#7f96d8",
            0.03,
        ),
        snowfield,
    ),
    rows=[
        Row(CABINS + [Piece(nature.pine, FIR, SNOW, angle=0)] * 2, x=3.1, gap=1.4, y=0.1),
        Row([Piece(candy_lamp, pool=LAMP_POOL)], x=2.75, every=10, staggered=True, y=0.1),
        Row(
            [SNOWMAN, Piece(sledge, size=0.7), Piece(nature.pine, FIR, SNOW, size=0.4)],
            x=3.05,
            every=40 / 3,
            staggered=True,
            offset=2.3,
            y=0.15,
        ),
        FOREST,
    ],
    entrance=Piece(snow_gate, "NORTH POLE"),
    landmarks=[
        [Put(Piece(festive_tree, pool=LAMP_POOL), 4.8, z=3)],
        [Put(Piece(igloo, angle=35), -3.2, 0.1, 0), Put(YETI, 3.1, 0.2, 5, clip="Stroll")],
        [Put(Piece(festive_tree), -4.8, z=-4)],
    ],
    overhead=[Piece(furniture.string_lights, FAIRY_LIGHTS, TIMBER)],
    verge=0.27,
)

FLOES = Zone(
    ground=ground.modules(
        ice_sheet,
        lambda seed: ground.bank(WHITE, seed, 0.2)
        + ground.deck_edge(ICE).scale(1.15, 1, 1).at(0, -0.05, 0)
        + ground.water("#2f9ce0", "#1850b0", seed),
    ),
    rows=[
        Row(
            [
                Piece(floe, 0.8, 1, creatures.penguin()),
                Piece(floe, 0.6, 2),
                Piece(floe, 1, 3, walrus()),
                Piece(floe, 0.7, 4, nature.crystals(ICE)),
            ],
            x=3.9,
            gap=2.4,
            spread=0.4,
            y=SEA,
        ),
        Row(
            variants(iceberg, (1.9, 4.5, 1), (2.4, 6.5, 2), (1.5, 3, 3), angle=0)
            + [Piece(floe, 2.4, 5, igloo().turn(y=30), angle=0)],
            x=4.8,
            gap=2,
            spread=1.2,
            y=SEA,
        ),
        Row(variants(iceberg, (1.9, 4.5, 1), (2.4, 6.5, 2), angle=0), x=13, gap=5, spread=8, vary=0.4, y=SEA),
    ],
    entrance=Piece(snow_gate, "ICE FLOES"),
    landmarks=[
        [Put(Piece(ice_arch), z=2)],
        [Put(Piece(whale_tail), 4.6, SEA, 3, clip="Bob")],
        [Put(Piece(ice_arch), z=0), Put(Piece(floe, 1.6, 2, polar_bear()), -4.8, SEA, -8, clip="Bob")],
    ],
    overhead=[ICE_HOOP],
    verge=SEA,
)

SKI_RUN = Zone(
    ground=ground.modules(
        lambda seed: ground.trail(
            "#f0f7ff",
            "#b8d4f8",
            WHITE,
            seed,
            None,
            None,
            ground.ripple(0.6, "#dceafc"),
            edge=ground.groomer_seam(WHITE, "#94b4ec"),
        )
        + ground.corduroy("#e0ecfc"),
        snowfield,
        3,
    ),
    rows=[
        Row(variants(slalom_flag, RED, BLUE), x=2.85, every=10, staggered=True, y=0.2),
        Row(
            [Piece(nature.rock, "#8a94b8", 1, SNOW), SNOWMAN, Piece(nature.pine, FIR, SNOW, size=0.45)],
            x=3.2,
            every=10,
            staggered=True,
            offset=2.4,
            y=0.1,
        ),
        Row(PINES, x=4.4, gap=0.3, spread=1, vary=0.2),
        FOREST,
    ],
    entrance=Piece(snow_gate, "SKI RUN"),
    landmarks=[
        [Put(Piece(lift_pylon), 4, z=z) for z in (-15, -5, 5, 15)],
        [Put(Piece(polar_bear, angle=0), 3.1, 0.1, 2), Put(YETI, -3.1, 0.2, -3, clip="Stroll")],
        [Put(Piece(cabin, TIMBER, "LODGE", 2, angle=42), -3.2, 0.1, 3)],
    ],
    overhead=[Piece(furniture.bunting, (RED, YELLOW, BLUE), TIMBER)],
    verge=0.27,
)

ICE_CAVE = Zone(
    ground=[Piece(ice_cave, seed, baked=True) for seed in range(2)],
    rows=[
        Row(
            [
                Piece(nature.crystals, colour, i, size=1.2, pool=(colour, -0.9, 2.4))
                for i, colour in enumerate((AURORA, "#c878ff", "#ff8ad8"))
            ]
            + [PENGUIN],
            x=2.85,
            every=20 / 3,
            staggered=True,
            y=0.15,
        )
    ],
    entrance=Piece(glacier),
    verge=0.2,
    covered=True,
)

ENVIRONMENT = Environment(
    "Arctic",
    sky=dict(
        zenith=ZENITH,
        horizon=HAZE,
        fogStart=36,
        fogEnd=63,
        sunDirection=(-0.5, 0.64, -0.58),
        sun="#57503d",
        skyLight="#bdc4de",
        groundLight="#bdc7e0",
        rim="#0c2820",
    ),
    backdrop=backdrop,
    inner=VILLAGE,
    outer=FLOES,
    park=SKI_RUN,
    tunnel=ICE_CAVE,
    home=[
        Row(PINES, x=21, gap=-0.3, spread=2, vary=0.3, sides=(LEFT,)),
        Row(PINES, x=26, gap=-0.3, spread=3, vary=0.4, sides=(LEFT,)),
    ],
    pack=ARCTIC,
    shadow="#2840b0",
    shadow_strength=0.24,
)
