"""The Future: a neon avenue by night, a skyway above the city, an alien garden and a warp tube."""

import random

from kit import arc, box, disc, grid, join, lathe, loft, mix, polygon, rounded_rectangle, shade, sphere, torus, tube

from ..layout import LEFT, Environment, Put, Row, Zone
from ..packs.future import CYAN, FUTURE, HOT, LIME, MAGENTA, SHELL, VIOLET, hover_car, shuttle
from ..parts import buildings, creatures, furniture, ground, nature, skyline, tunnels
from ..parts.common import LAYER, ORANGE, WHITE, YELLOW, ball, bulb, chevron, panel, plate, post, sign
from ..pieces import Piece, variants

NIGHT, INDIGO, STEEL_BLUE, HAZE = "#1a1450", "#3d35a0", "#5560c8", "#8a45c8"
FAR_BELOW = -9


def lit_windows(width, height, colours, seed):
    rng = random.Random(seed)
    columns, floors = round(width / 0.8), round(height / 0.75)
    return join(
        panel(0.52, 0.34, rng.choice(colours)).at(0.75 * (i - (columns - 1) / 2), 0.75 * j, -LAYER)
        for i in range(columns)
        for j in range(floors)
        if rng.random() < 0.7
    ).glow()


def slab_tower(wall, neon, words, height):
    width = 3.2

    def ring(size, y):
        return [(x, y, -z) for x, z in rounded_rectangle(size, size, 0.45, 1)]

    levels = [
        (width + 0.3, 0),
        (width + 0.3, 0.25),
        (width, 0.35),
        (width, 2.5),
        (width + 0.2, 2.55),
        (width + 0.2, 2.7),
        (width, 2.75),
        (width, height),
        (width + 0.2, height),
        (width + 0.2, height + 0.16),
        (width * 0.6, height + 0.9),
    ]
    rings = [ring(*level) for level in levels]
    body = loft(rings, wall).gradient(mix(wall, neon, 0.25), wall)
    bands = [
        loft([ring(levels[i][0] + 0.04, levels[i][1]), ring(levels[i][0] + 0.04, levels[i + 1][1])], neon, False).glow()
        for i in (0, 4, 8)
    ]
    windows = lit_windows(2.3, height - 3.4, (shade(neon, 1.5), "#ffe9a0"), height).at(0, 3.1, 0)
    entrance = plate(1.9, 1.3, (shade(neon, 1.5), shade(neon, 0.5)), 0.3).at(0, 1, -LAYER).glow() + panel(
        0.08, 1.3, NIGHT
    ).row(2, x=0.6).at(0, 0.35, -2 * LAYER)
    front = join(windows, entrance, sign(words, 2.5, 0.75, NIGHT, neon, neon, True).at(0, 2.1, -0.2))
    return join(
        body,
        bands,
        front.at(0, 0, -width / 2),
        buildings.on_flank(windows + entrance, width),
        post(0.04, 1.6, SHELL, 3).at(0, height + 0.9, 0),
        bulb(0.13, HOT).at(0, height + 2.5, 0),
    )


def ring_tower(wall, neon, height):
    shaft = lathe([(1.5, 0), (1, 1), (0.8, height), (0, height + 2.2)], wall, 8, caps=False).gradient(
        mix(wall, neon, 0.3), wall
    )
    saucers = [
        (
            lathe([(0.8, -0.5), (r, -0.15)], STEEL_BLUE, 10, caps=False)
            + lathe([(r, -0.15), (r, 0.15)], neon, 10, caps=False).glow()
            + lathe([(r, 0.15), (0.8, 0.55)], SHELL, 10, caps=False)
        ).at(0, y, 0)
        for r, y in ((1.7, height * 0.42), (1.4, height * 0.7), (1.9, height))
    ]
    return join(shaft, saucers)


def far_tower(neon, height, seed):
    lights = panel(0.16, height - 1, (INDIGO, neon)).row(2, x=3.3).at(0, 0, -LAYER).glow() + lit_windows(
        2.4, 4.5, (neon,), seed
    ).at(0, height - 5.4, 0)
    return join(
        box(4, height, 4, INDIGO),
        lights.at(0, 0, -2),
        buildings.on_flank(lights, 4),
        box(4.2, 0.2, 4.2, neon).at(0, height, 0).glow(),
        box(3.8, 1.6, 3.8, STEEL_BLUE).taper(0.4).at(0, height + 0.2, 0),
    )


def light_blade(neon):
    path = [(0, 0, 0), (0.12, 1.6, 0), (-0.05, 2.8, 0), (-0.6, 3.5, 0)]
    return (
        tube(path, [0.16, 0.12, 0.1, 0.05], SHELL, 4)
        + tube([(x - 0.1, y, -0.08) for x, y, _ in path[1:]], 0.07, neon, 4).glow()
    )


def bollard(neon):
    return (
        lathe([(0.16, 0), (0.11, 0.45)], STEEL_BLUE, 5, caps=False)
        + lathe([(0.11, 0.45), (0.11, 0.62), (0, 0.7)], neon, 5).glow()
    )


def hologram(neon, words):
    return join(
        lathe([(0.45, 0), (0.3, 0.3)], STEEL_BLUE, 6),
        polygon([(0, 0.3), (0.7, 1.5), (-0.7, 1.5)]).gradient(neon, INDIGO).glow(),
        sign(words, 1.7, 1, shade(neon, 0.45), WHITE, neon, True).at(0, 2, 0),
    )


def neon_arch(neon):
    # Tall enough that the camera of a glide, and of a runner coming down from one, passes beneath.
    half = [(3.1, 0), (3.4, 5.2), (2.9, 8.9), (1.9, 10.5)]
    outline = half + [(-x, y) for x, y in reversed(half)]

    def grown(by):
        return [(x * (1 + by / 3), y * (1 + by / 6)) for x, y in outline]

    return tunnels.band(outline, grown(0.14), [neon]).glow() + tunnels.band(grown(0.14), grown(0.4), [STEEL_BLUE])


def travel_tube():
    stations = (-5, -4.7, -0.15, 0.15, 4.7, 5)
    glass = tube([(0, 2.6, z) for z in stations], 0.75, [SHELL, "#3f9fe8", MAGENTA, "#3f9fe8", SHELL], 8, False)
    return glass.recolour(lambda p, c: shade(c, 0.75 + (p.y - 1.85) * 0.4)).glow() + lathe(
        [(0.5, FAR_BELOW), (0.2, 1.4), (0.6, 2)], SHELL, 5, caps=False
    )


def saucer():
    return join(
        lathe([(0.5, -0.3), (1.6, 0), (0.7, 0.35)], SHELL, 12),
        sphere(0.7, CYAN, 8, 4).gradient("#1a70c0", "#b0fcff").glow().at(0, 0.3, 0),
        bulb(0.13, MAGENTA).at(0, 0, 1.55).around(8),
    )


def rocket():
    fin = polygon([(0.7, 2), (1.6, 0.6), (1.6, -0.2), (0.7, 0.7)], HOT).two_sided()
    return join(
        lathe([(0.55, 0.5), (0.95, 2), (0.9, 3.8), (0.6, 5), (0, 6.2)], [SHELL, SHELL, SHELL, HOT], 10, 89),
        fin.turn(y=25).around(4),
        (disc(0.42, HOT, 8) + disc(0.3, CYAN, 8).at(0, 0, -LAYER).glow()).at(0, 3.3, -0.95),
        lathe([(1.9, -0.1), (1.8, 0.2)], STEEL_BLUE, 8),
    )


def glow_cap(colour, height, seed):
    """A tree-sized mushroom."""
    top = (0.3 * (seed % 2 * 2 - 1), height, 0)
    cap = lathe([(0.2, 0.1), (1.3, 0), (1.2, 0.4), (0.7, 0.85), (0, 1)], colour, 9, 89).gradient(
        shade(colour, 1.5), shade(colour, 0.6)
    )
    spots = [
        ball(0.15, WHITE, 5, 2).scale(1, 1, 0.4).at(0, 0, -1.16).turn(x=18 + 14 * (i % 2), y=40 * i - 70)
        for i in range(5)
    ]
    return tube([(0, 0, 0), (-top[0] * 0.4, height * 0.5, 0), top], [0.32, 0.18, 0.22], "#d8d0ff", 5, False) + join(
        cap, spots
    ).glow().at(*top)


def light_flower(colour):
    stalks = [
        tube([(0, 0, 0), (x * 0.4, h * 0.7, 0), (x, h, 0)], 0.025, "#2fd0a0", 3, False) + bulb(0.12, colour).at(x, h, 0)
        for x, h in ((-0.3, 0.7), (0.05, 1.05), (0.35, 0.6))
    ]
    return join(stalks, ground.tuft("#2fd0a0", 0.4))


def dome():
    shell = lathe(arc(2.6, 0, 90, 4), CYAN, 10, 0, caps=False).gradient("#2850c0", "#8ff0ff")
    struts = tube([(x, y, 0) for x, y in arc(2.62, 0, 90, 4)], 0.06, SHELL, 3, False).around(10)
    return join(
        shell.glow(),
        struts,
        lathe([(2.8, -0.1), (2.7, 0.4)], SHELL, 10, caps=False),
        torus(1.85, 0.06, SHELL, 10, 3).at(0, 1.84, 0),
    )


def neon_kerb(neon):
    return (
        ground.kerb((STEEL_BLUE, INDIGO))
        + ground.strip(ground.EDGE + 0.04, ground.EDGE + 0.14, 0.175, neon).mirrored().glow()
    )


def city_below(seed):
    rng = random.Random(seed)
    lights = [
        ground.mark(
            0.3,
            rng.uniform(1, 2.4),
            side * rng.uniform(4, 34),
            rng.uniform(-3.5, 3.5),
            rng.choice((CYAN, MAGENTA, YELLOW)),
            FAR_BELOW + 0.1,
        )
        for side in (-1, 1)
        for _ in range(10)
    ]
    return join(
        grid((-ground.HORIZON, -20, 0, 20, ground.HORIZON), ground.CUTS, "#2a1c70").at(0, FAR_BELOW, 0), lights
    ).glow()


def warp_tube(seed):
    walls = tunnels.shell(tunnels.HEXAGON, lambda i, j: shade((INDIGO, "#5a40c8")[(i + j) % 2], 0.9), gloom="#0c0830")
    rings = [tunnels.rib(tunnels.HEXAGON, (neon,), 0.12, 0.2).at(0, 0, z) for z, neon in ((-2.5, CYAN), (2.5, MAGENTA))]
    return join(
        ground.light_track("#35308f", NIGHT, CYAN, MAGENTA, seed),
        neon_kerb(MAGENTA),
        ground.pavement(NIGHT, 3.2, columns=1),
        walls,
        rings,
    )


def speed_arrows(neon):
    return chevron(0.7, 0.45, neon).turn(z=90).row(2, x=0.36).glow().at(0, 2.6, 0)


def warp_gate():
    lines = [panel(14, 0.14, (CYAN, MAGENTA)[i % 2]).at(12.5, 1.5 + 2 * i, -0.05).glow().mirrored() for i in range(4)]
    return join(
        tunnels.mouth(tunnels.HEXAGON, INDIGO, (SHELL, STEEL_BLUE)),
        lines,
        tunnels.rib(tunnels.HEXAGON, (CYAN,), 0.15).scale(0.9, 0.96, 1).at(0, 0, -0.5),
        sign("WARP", 4.4, 1.4, NIGHT, MAGENTA, MAGENTA, True).at(0, 8.7, -0.4),
    )


def backdrop():
    def rings(start, end):
        return (
            tunnels.band(arc(3.4, start, end, 10), arc(4.7, start, end, 10), ["#8fe8ff"]).scale(1, 0.24, 1).turn(z=18)
        )

    planet = join(rings(0, 180), disc(2.5, WHITE, 20).gradient("#b050d8", "#ffa8d8"), rings(180, 360))
    return skyline.layers(
        skyline.stars("#e8e0ff"),
        [skyline.hang(planet, bearing, 5.2) for bearing in (2, -94)],
        skyline.towers("#5a34b0", HAZE, 4.5, 3, ("#a878f0",), 3.4),
        skyline.towers("#3a2690", HAZE, 2.8, 4, (CYAN, MAGENTA), 3.4),
    )


TOWERS = [
    Piece(slab_tower, wall, neon, words, height, angle=52, pool=(neon, -0.6, 3))
    for wall, neon, words, height in (
        (INDIGO, CYAN, "ROBO", 6),
        ("#5a34b0", MAGENTA, "ARCADE", 7.5),
        ("#2a48a8", LIME, "BYTE", 5.2),
        (STEEL_BLUE, ORANGE, "NOODLE", 6.8),
    )
]
SPIRES = variants(ring_tower, (INDIGO, CYAN, 6), ("#5a34b0", MAGENTA, 7), angle=0)
FAR_TOWERS = variants(far_tower, (CYAN, 12, 1), (MAGENTA, 9, 2), (VIOLET, 15, 3), angle=70)
BLADES = [Piece(light_blade, neon, pool=(neon, -1.2, 2.6)) for neon in (CYAN, MAGENTA)]
CAPS = [
    Piece(glow_cap, colour, height, i, pool=(colour, -1, 3))
    for i, (colour, height) in enumerate(((MAGENTA, 2.6), (CYAN, 3.4), (VIOLET, 2), (LIME, 2.9)))
]
STROLLER = Piece(creatures.robot, SHELL, HOT, True)
ARCHES = variants(neon_arch, CYAN, MAGENTA)

AVENUE = Zone(
    ground=ground.modules(
        lambda seed: ground.light_track("#413ca8", NIGHT, CYAN, MAGENTA, seed),
        lambda _: neon_kerb(MAGENTA) + ground.pavement("#4a44a8", 4.5) + ground.land("#2c2578", 4.5),
        3,
    ),
    rows=[
        Row(TOWERS + SPIRES[:1], x=3.3, gap=0.9, y=0.1),
        Row(BLADES, x=2.75, every=10, staggered=True, y=0.1),
        Row(variants(bollard, CYAN, MAGENTA), x=2.7, every=5, y=0.1),
        Row(FAR_TOWERS, x=10, gap=4, spread=5),
    ],
    entrance=Piece(furniture.gantry, "NEON CITY", SHELL, NIGHT, CYAN, CYAN, True),
    landmarks=[
        [Put(Piece(creatures.robot, ORANGE, CYAN, size=4.6, angle=20), 3.1, 0.1, 4)],
        [Put(Piece(hologram, CYAN, "3000"), -3.6, 0.1, 0), Put(STROLLER, 3, 0.1, 1, clip="Stroll")],
        [
            Put(Piece(hover_car, YELLOW, WHITE, size=1.3), -3.3, 4.6, travel=0.9),
            Put(Piece(hologram, MAGENTA, "ZAP"), 3.6, 0.1, -6),
        ],
    ],
    overhead=ARCHES,
)

SKYWAY = Zone(
    ground=ground.modules(
        lambda seed: ground.light_track("#5f7fe0", "#2a2f90", WHITE, CYAN, seed, 1, 4),
        lambda seed: ground.deck_edge(SHELL) + ground.strip(2.3, 2.44, 0.14, CYAN).mirrored().glow() + city_below(seed),
        3,
    ),
    rows=[
        Row([Piece(bollard, MAGENTA)], x=2.4, every=2.5, y=0.1),
        Row([Piece(travel_tube)], x=4.3, every=10, sides=(LEFT,), y=-0.6),
        Row(SPIRES, x=4, gap=7, y=-3, spread=1.5, sides=(1,)),
        Row(FAR_TOWERS, x=7.5, gap=3, spread=6, y=FAR_BELOW),
    ],
    entrance=Piece(furniture.gantry, "SKYWAY", SHELL, NIGHT, MAGENTA, MAGENTA, True),
    landmarks=[
        [Put(Piece(shuttle, SHELL, MAGENTA, CYAN), 3.5, 2.4, travel=0.9)],
        [Put(Piece(saucer), 4.4, 4.6, 4, whirl=60)],
        [Put(Piece(hover_car, MAGENTA, CYAN), 3.4, 3, travel=0.9), Put(Piece(saucer), -5, 5.5, 10, clip="Drift")],
    ],
    overhead=ARCHES[::-1],
    verge=FAR_BELOW + 0.2,
)

GARDEN = Zone(
    ground=ground.modules(
        lambda seed: ground.paving([["#2f8fa8", "#2a7f9c"]] * 3, "#143c66", seed, 2, 12, 0.2, 0.08)
        + ground.lane_lines(LIME, 0.05).glow(),
        lambda seed: ground.bank("#1f9a94", seed) + ground.land("#186c88"),
    ),
    rows=[
        Row(
            variants(light_flower, MAGENTA, YELLOW) + variants(nature.crystals, CYAN, VIOLET, size=0.8),
            x=2.8,
            gap=1.7,
            y=0.1,
        ),
        Row(CAPS, x=4.1, gap=3, spread=1, vary=0.15),
        Row([Piece(dome)] + SPIRES, x=9, gap=8, spread=4),
    ],
    entrance=Piece(furniture.gantry, "BIO DOME", SHELL, NIGHT, LIME, LIME, True),
    landmarks=[
        [Put(Piece(rocket), 5, 0.2, 4)],
        [Put(Piece(dome), -5.9, z=2), Put(STROLLER, 3.2, 0.1, -2, clip="Stroll")],
        [Put(Piece(saucer), 4.6, 4.8, 0, whirl=60)],
    ],
    verge=0.2,
)

WARP_TUBE = Zone(
    ground=[Piece(warp_tube, seed, baked=True) for seed in range(3)],
    rows=[
        Row(
            [Piece(speed_arrows, neon, pool=(neon, -1.8, 2.6)) for neon in (CYAN, MAGENTA)],
            x=3,
            every=10,
            staggered=True,
            offset=2.4,
        )
    ],
    entrance=Piece(warp_gate),
    covered=True,
)

ENVIRONMENT = Environment(
    "Future",
    sky=dict(
        zenith="#0c0a3c",
        horizon=HAZE,
        fogStart=34,
        fogEnd=63,
        sunDirection=(-0.3, 0.66, -0.69),
        sun="#4f5252",
        skyLight="#bdbdd9",
        groundLight="#c9b0d9",
        rim="#204058",
    ),
    backdrop=backdrop,
    inner=AVENUE,
    outer=SKYWAY,
    park=GARDEN,
    tunnel=WARP_TUBE,
    home=[Row(TOWERS[::2] + SPIRES, x=20, gap=0.8, sides=(LEFT,)), Row(FAR_TOWERS, x=30, gap=2, sides=(LEFT,))],
    pack=FUTURE,
    shadow="#0a0630",
    shadow_strength=0.16,
)
