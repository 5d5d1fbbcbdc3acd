"""The Wild West: a frontier town at sunset, a railroad through the canyon, a ranch and a gold mine."""

from kit import arc, blob, box, disc, extrude, join, lathe, polygon, shade, torus, tube

from ..layout import LEFT, Environment, Put, Row, Zone
from ..packs.wild_west import (DARK, WILD_WEST, bale, bandit, covered_wagon, ore_cart, powder_keg, spoked_wheel,
                               stagecoach)
from ..parts import buildings, furniture, ground, nature, skyline, tunnels
from ..parts.common import (CREAM, INK, LAMPLIGHT, LAYER, RED, WHITE, WOOD, YELLOW, ball, barrel, beam, crate, panel,
                            post, sign, window)
from ..pieces import Piece, variants

DUST, OCHRE, RUST, SAGE, TIMBER, HAZE = "#f8d090", "#e8a860", "#d0623a", "#a8b858", "#a8683c", "#ffc88a"
ZENITH = "#c8508c"
STRATA = (RUST, "#e8824a", "#c4553a", "#f0a060", "#d9703f")
POOL = ("#ffc050", -1.4, 3)


def false_front(wall, trim, words, storeys=1):
    width, depth, height = 3.8, 3.2, 1.9 + 1.3 * storeys
    w, top = width / 2, height + 0.7
    outline = [
        (-w, 0),
        (w, 0),
        (w, top),
        (w * 0.62, top),
        (w * 0.62, top + 0.35),
        *arc(w * 0.34, 20, 160, 3, (0, top + 0.2)),
        (-w * 0.62, top + 0.35),
        (-w * 0.62, top),
        (-w, top),
    ]
    boards = panel(width, 0.035, shade(wall, 0.78)).row(round(top / 0.36), y=0.36).at(0, top / 2, -LAYER / 2)
    swing_doors = panel(0.9, 1.45, "#3a2020").at(0, 0, -LAYER) + panel(0.4, 0.7, trim).row(2, x=0.45).at(
        0, 0.4, -2 * LAYER
    )
    pane = window(0.75, 0.9, trim, LAMPLIGHT, lit=True)
    front = join(
        boards,
        swing_doors.at(0, 0.2, 0),
        pane.row(2, x=2.3).at(0, 0.65, 0),
        pane.row(2, x=1.8).at(0, 2.45, 0) if storeys > 1 else None,
        buildings.porch(width, trim, DARK, 0.95, floor=TIMBER),
        sign(words, 3, 0.85, shade(trim, 0.7), CREAM, CREAM).at(0, top - 0.6, -0.08),
        box(width + 0.25, 0.13, 0.3, trim).at(0, top - 0.06, 0),
    )
    return join(
        buildings.gabled(width - 0.3, height - 0.6, depth, 0.8, shade(wall, 0.92), DARK, 0.36, 0.12).at(0, 0, 0.2),
        extrude(outline, 0.16, wall).at(0, 0, -depth / 2),
        front.at(0, 0, -depth / 2 - 0.08),
        buildings.on_flank(pane.at(0, 0.9, 0), width - 0.3),
    )


def hitching_rail():
    return (
        post(0.07, 0.75, DARK).row(2, z=1.3)
        + beam((0, 0.68, -0.8), (0, 0.68, 0.8), 0.1, TIMBER)
        + barrel(0.27, 0.68).at(0.05, 0, -1.2)
    )


def supplies():
    return join(
        crate(0.62).turn(y=15),
        spoked_wheel(0.42, CREAM).turn(y=75).at(0, 0, -0.5),
        powder_keg(0.22, 0.45).at(0, 0.62, 0),
    )


def longhorn_skull():
    horn = tube([(0.1, 0.12, 0), (0.42, 0.14, 0), (0.58, 0.36, 0)], [0.07, 0.055, 0], CREAM, 4)
    return join(
        extrude([(-0.18, 0.2), (0.18, 0.2), (0.17, 0), (0.08, -0.3), (-0.08, -0.3), (-0.17, 0)], 0.14, WHITE),
        horn.mirrored(),
        disc(0.055, INK, 5).at(0.09, 0.03, -0.085).mirrored(),
    )


def skull_on_rock():
    return nature.rock(OCHRE, 3).scale(0.8) + longhorn_skull().turn(x=20).at(0, 0.7, -0.3)


def prickly_pear():
    pads = [
        ball(r, "#58b060", 6, 4).scale(0.85, 1.1, 0.35).turn(z=lean).at(x, y, 0)
        for x, y, r, lean in ((0, 0.28, 0.3, 0), (-0.25, 0.68, 0.22, 30), (0.24, 0.72, 0.24, -25))
    ]
    return join(pads, ball(0.07, "#ff4f8a", 4, 2).at(0.36, 0.98, 0), ball(0.07, "#ff4f8a", 4, 2).at(-0.36, 0.92, 0))


def tumbleweed():
    return join(
        torus(0.36 - 0.04 * (i % 3), 0.022, shade("#b08040", 1 + 0.1 * (i % 2)), 7, 3).turn(x=53 * i, z=31 * i)
        for i in range(6)
    )


def telegraph_pole():
    return join(
        post(0.09, 4.2, DARK, 5, 0.07),
        box(1.2, 0.1, 0.1, DARK).at(0, 3.7, 0),
        post(0.045, 0.16, "#8fe0d8", 4).row(2, x=1).at(0, 3.8, 0),
        tube([(0.5, 3.92 - 0.45 * (1 - (1 - abs(z) / 5) ** 2), z) for z in ground.CUTS], 0.014, INK, 3, False),
    )


def hoodoo(seed):
    return nature.crag(0.8, 3.2, STRATA[:4], seed, taper=0.45, sides=6) + blob(0.85, STRATA[3], seed, 6, 3).scale(
        1, 0.6, 1
    ).at(0, 3.55, 0)


def rock_arch():
    """High enough for a glider."""
    path = [
        (-6.6, -0.5, 0),
        (-6, 4, 0),
        (-5.4, 8.5, 0),
        (-3, 11.9, 0),
        (0, 12.4, 0),
        (3, 11.9, 0),
        (5.4, 8.5, 0),
        (6, 4, 0),
        (6.6, -0.5, 0),
    ]
    arch = tube(path, [2.8, 2, 1.7, 1.3, 1.1, 1.3, 1.7, 2, 2.8], RUST, 6, False).flat().roughen(0.25).sliced(1.3, 1)
    for i, colour in enumerate(STRATA):
        arch = arch.paint(colour, lambda c, _: int(c.y / 1.3) % len(STRATA) == i)
    return arch


def ranch_gate(words):
    return furniture.gantry(
        words,
        DARK,
        TIMBER,
        CREAM,
        DARK,
        pillar=post(0.24, 6.8, TIMBER, 6, 0.2) + longhorn_skull().scale(1.2).at(0, 4, -0.28),
    )


def camp_fire():
    flames = [
        lathe([(0.2 - 0.05 * i, 0), (0.24 - 0.06 * i, 0.22), (0, 0.8 - 0.2 * i)], colour, 5).at(0, 0.1, -0.1 * i)
        for i, colour in enumerate(("#ff6a1a", YELLOW))
    ]
    return join(
        join(flames).glow(),
        blob(0.13, "#8a8090", 1, 4, 2).at(0, 0.06, 0.45).around(7),
        beam((-0.4, 0.08, 0), (0.4, 0.14, 0), 0.12, DARK).around(3),
    )


def gold_mine(seed):
    walls = tunnels.shell(
        tunnels.CAVE,
        lambda i, j: shade(("#9c5434", "#b8683c", "#8a482f")[(i + j * j) % 3], 1 + 0.05 * (j % 2)),
        rough=0.09,
        seed=seed,
        gloom="#2a1018",
    )
    frame = join(
        box(0.36, 6.5, 0.36, "#c98a4a").at(2.75, 0, 0).sliced(2, 1),
        beam((2.75, 4.6, 0), (1.6, 6.4, 0), 0.26, "#b07840"),
    ).mirrored()
    return join(
        ground.railway("#b8a098", "#a87048", "#b8b4cc", seed),
        ground.kerb((TIMBER, DARK), 4, 0.12),
        ground.pavement("#9c6440", 3.6, columns=1),
        walls,
        (frame + box(6, 0.36, 0.36, "#c98a4a").at(0, 6.3, 0)).row(2, z=5),
    )


def mine_lamp():
    return beam((0, 2.9, 0), (-0.45, 2.9, 0), 0.07, DARK) + furniture.lantern().scale(1.3).at(-0.35, 2.85, 0)


def mine_entrance():
    cliffs = [
        nature.crag(3.4, 10.5 + i % 2 * 2, STRATA + STRATA[:2], i).at(7.6 + 5 * i, 0, 0.5).mirrored() for i in range(4)
    ]
    timbers = join(box(0.6, 6.9, 0.6, TIMBER).at(3.1, 0, -0.7).mirrored(), box(8, 0.65, 0.7, TIMBER).at(0, 6.7, -0.7))
    return join(
        tunnels.mouth(tunnels.CAVE, RUST, ("#b8553a", "#c4603c")),
        cliffs,
        timbers,
        sign("GOLD MINE", 5.4, 1.3, DARK, YELLOW, WOOD).turn(z=3).at(0, 8.1, -1),
    )


def backdrop():
    def mesa(colour, tallest):
        def make(rng):
            w, h = rng.uniform(0.5, 2), tallest * rng.uniform(0.55, 1)
            return skyline.hazy(
                polygon(
                    [
                        (-w - 5, skyline.FOOT),
                        (w + 5, skyline.FOOT),
                        (w + 2, -1.8),
                        (w + 0.4, -0.6),
                        (w + 0.2, h - 0.3),
                        (w, h),
                        (-w * 0.3, h),
                        (-w * 0.4, h - 0.5),
                        (-w, h - 0.5),
                        (-w - 0.3, -0.6),
                        (-w - 2, -1.8),
                    ],
                    colour,
                ),
                HAZE,
                h * 0.6,
            )

        return make

    def streak(rng):
        return disc(1, "#ffb890", 8).scale(rng.uniform(3, 5), 0.28, 1).at(0, rng.uniform(4, 13), 0)

    def sun(bearing):
        return skyline.orb(2.7, "#fff6c0", "#ffe49a", bearing, 2.2, ZENITH, HAZE)

    return skyline.layers(
        [sun(bearing) for bearing in (1, -96)],
        skyline.spread(streak, 6),
        skyline.spread(mesa("#e8906c", 3.8), 9, 2),
        skyline.spread(mesa("#cc6a58", 2.6), 11, 5),
    )


def prairie(colour):
    return lambda seed: ground.bank(shade(colour, 1.05), seed, 0.16) + ground.land(colour)


FRONTS = variants(
    false_front,
    ("#d9584a", CREAM, "SALOON", 2),
    ("#e8c078", "#2f8a86", "BANK"),
    ("#6fa8b0", "#d9584a", "SHERIFF"),
    ("#c98a4a", "#e8c078", "STORE"),
    ("#f0dcb0", "#b8483c", "HOTEL", 2),
    angle=52,
)
CACTI = [Piece(nature.cactus), Piece(nature.cactus, "#58b060", YELLOW, -1)]
MESAS = [
    Piece(nature.crag, radius, height, STRATA, i, OCHRE, angle=0)
    for i, (radius, height) in enumerate(((2.2, 5.5), (2.8, 7.5), (1.9, 4), (2.4, 6.5)))
]
FAR_MESAS = Row(MESAS, x=12, gap=8, spread=8, vary=0.35)
SCRUB = [
    Piece(prickly_pear),
    Piece(nature.rock, OCHRE, 1, size=0.7),
    Piece(ground.tuft, SAGE, 0.55),
    Piece(skull_on_rock),
]
STROLLER = Piece(bandit)
TUMBLEWEED = Piece(tumbleweed)

TOWN = Zone(
    ground=ground.modules(
        lambda seed: ground.trail(
            DUST,
            OCHRE,
            "#b87848",
            seed,
            None,
            ground.hoofprint("#cf9458"),
            ground.crack("#c88a50"),
            edge=ground.wheel_rut("#fff0c4", "#a8603a", "#d8935a"),
        ),
        prairie("#e8ac66"),
        3,
    ),
    rows=[
        Row(FRONTS + [Piece(nature.cactus, angle=0)], x=3.15, gap=1, y=0.1),
        Row([Piece(furniture.lantern_post, DARK)], x=2.8, every=10, staggered=True),
        Row(
            [Piece(hitching_rail), Piece(supplies), Piece(prickly_pear)],
            x=2.85,
            every=20,
            staggered=True,
            offset=2.3,
            y=0.12,
        ),
        FAR_MESAS,
    ],
    entrance=Piece(ranch_gate, "DUSTY GULCH"),
    landmarks=[
        [Put(Piece(buildings.water_tower, TIMBER, DARK, DARK, 2.4, size=1.6), 4.6, z=3)],
        [Put(Piece(stagecoach, size=1.3, angle=12), -3.1, 0.1, 0)],
        [Put(TUMBLEWEED, 3, 0.55, 2, spin=200), Put(STROLLER, -3, 0.15, 4, clip="Stroll")],
    ],
    overhead=[Piece(furniture.bunting, (RED, CREAM, "#2f6fd0"), DARK)],
    verge=0.15,
)

CANYON = Zone(
    ground=ground.modules(lambda seed: ground.railway("#f4c088", "#c08450", "#b8b4cc", seed), prairie("#e08a4e")),
    rows=[
        Row(SCRUB + CACTI, x=3.1, gap=2, spread=0.4, y=0.1),
        Row([Piece(telegraph_pole)], x=2.9, every=10, sides=(LEFT,)),
        Row(MESAS + variants(hoodoo, 1, 2, angle=0), x=3.7, gap=0.2, spread=0.8),
        FAR_MESAS,
    ],
    entrance=Piece(ranch_gate, "RED CANYON"),
    landmarks=[
        [Put(Piece(rock_arch), z=4)],
        [Put(TUMBLEWEED, -3, 0.55, 0, spin=-200), Put(STROLLER, 3.1, 0.15, 5, clip="Stroll")],
        [Put(Piece(rock_arch), z=-6)],
    ],
    verge=0.15,
)

RANCH = Zone(
    ground=ground.modules(
        lambda seed: ground.trail("#f4d498", "#d8b468", "#b89060", seed, "#b8c04c", ruts="#e4bc78"),
        prairie("#d8c458"),
        3,
    ),
    rows=[
        Row([Piece(furniture.rail_fence, 2.5, TIMBER, 0.95, thickness=0.12)], x=2.8, every=2.5, y=0.1),
        Row(CACTI + [Piece(bale), Piece(camp_fire, pool=POOL), Piece(prickly_pear)], x=3.8, gap=3, spread=0.5, y=0.1),
        Row(
            [
                Piece(covered_wagon, RED, size=1.4, angle=25),
                Piece(buildings.barn, "#b8683c", DARK, angle=45),
                Piece(hoodoo, 1, angle=0),
            ],
            x=4.8,
            gap=6,
            y=0.1,
        ),
        FAR_MESAS,
    ],
    entrance=Piece(ranch_gate, "LUCKY RANCH"),
    landmarks=[
        [
            Put(Piece(buildings.wind_pump_tower), side * 4.4, z=z),
            Put(Piece(buildings.wind_pump_wheel, (CREAM, RED)), side * 4.4, 5, z, spin=70),
        ]
        for side, z in ((1, 3), (-1, -2))
    ]
    + [[Put(STROLLER, 3.4, 0.1, 0, clip="Stroll")]],
    verge=0.15,
)

MINE = Zone(
    ground=[Piece(gold_mine, seed, baked=True) for seed in range(2)],
    rows=[
        Row([Piece(mine_lamp, pool=POOL)], x=2.6, every=10, staggered=True),
        Row(
            [
                Piece(nature.crystals, "#ffc020", 1, size=0.8),
                Piece(powder_keg),
                Piece(ore_cart, "#56628a", YELLOW, size=0.55),
            ],
            x=2.75,
            every=5,
            y=0.1,
            offset=2,
        ),
    ],
    entrance=Piece(mine_entrance),
    covered=True,
)

ENVIRONMENT = Environment(
    "WildWest",
    sky=dict(
        zenith=ZENITH,
        horizon=HAZE,
        fogStart=36,
        fogEnd=63,
        sunDirection=(0.6, 0.6, -0.53),
        sun="#61522e",
        skyLight="#c2bfcc",
        groundLight="#ccb8b8",
        rim="#301c08",
    ),
    backdrop=backdrop,
    inner=TOWN,
    outer=CANYON,
    park=RANCH,
    tunnel=MINE,
    home=[
        Row(CACTI, x=20.5, gap=3, spread=1.5, vary=0.3, sides=(LEFT,)),
        Row(MESAS, x=24, gap=1.5, spread=4, sides=(LEFT,)),
    ],
    pack=WILD_WEST,
    shadow="#7a2860",
    shadow_strength=0.24,
)
