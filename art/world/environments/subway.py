"""The Subway: a station, the depot and the ticket hall, under a vault that clears a glide, and the tube."""

from kit import arc, box, disc, grid, join, lathe, mix, polygon, shade, star, tube

from ..clearance import SPAN_LOW
from ..layout import LEFT, MODULE, Environment, Put, Row, Zone
from ..packs.town import SUBWAY, luggage, vending_machine
from ..parts import barriers, buildings, creatures, furniture, ground, nature, skyline, tunnels, vehicles
from ..parts.common import (BLUE, CREAM, INK, LAYER, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, YELLOW, ball, barrel,
                            beam, block, crate, panel, plate, post, sign)
from ..pieces import Piece, lettering, variants

TEAL, DEEP_TEAL, AMBER, BRASS, BRICK, HAZE = "#23b5ae", "#12707a", "#ffc457", "#e8b04a", "#cc6e50", "#ffd592"
PLATFORM = 0.55
VAULT = 10.6  # the height at which the roof's ribs cross the track
POOL = ("#ffd070", -0.5, 2.6)


def hall(wall_x, floor, courses, pilaster):
    """One module of side walls and vault. `courses` are (top, colour) from the floor up."""
    levels = [floor] + [top for top, _ in courses]
    cuts = [MODULE * j / 8 - ground.END for j in range(9)]
    wall = grid(levels, cuts, lambda i, j: shade(courses[i][1], 1 - 0.06 * ((i + j) % 2))).warp(
        lambda p: (wall_x, p.x, p.z)
    )
    curve = [(x, levels[-1] + y / wall_x * (VAULT + 1 - levels[-1])) for x, y in arc(wall_x, 0, 180, 8)]
    vault = grid(
        range(9), ground.CUTS, lambda i, j: AMBER if i in (3, 4) and j % 2 else shade(DEEP_TEAL, 0.9 + 0.1 * (j % 2))
    )
    rib = tunnels.band([(x * 0.93, y - 0.5) for x, y in curve], curve, [pilaster])
    return join(
        wall.mirrored(),
        vault.warp(lambda p: (*curve[round(p.x)], p.z)).glow(),
        join(rib, box(0.9, levels[-1] - floor, 0.6, pilaster).at(wall_x, floor, 0.3).mirrored()).row(2, z=5),
    )


def pillar(colour):
    shaft = lathe(
        [(0.42, 0), (0.42, 0.25), (0.32, 0.32), (0.32, 1.3), (0.32, 1.5), (0.32, 3.7), (0.5, 4), (0.5, 4.2)],
        [DEEP_TEAL, DEEP_TEAL, colour, AMBER, CREAM, colour, colour],
        8,
        30,
    )
    lamp = beam((0, 3.1, 0), (-0.65, 3.3, 0), 0.07, BRASS) + ball(0.22, "#ffe08a", 7, 4).glow().at(-0.68, 3.08, 0)
    return shaft + lamp


def station_sign(words, colour):
    return post(0.05, 2.2, STEEL, 4).row(2, x=1.2) + sign(words, 1.8, 0.55, colour, glow=True).at(0, 2.2, -0.06)


def poster(colour, words):
    picture = join(
        plate(1.15, 1.65, (shade(colour, 0.8), shade(colour, 1.3))),
        polygon(star(0.42, 0.22), YELLOW).at(0, 0.25, -LAYER),
        lettering(words, 0.26, WHITE, 1).at(0, -0.48, -LAYER),
    )
    return block(1.35, 2.1, 0.2, INK) + picture.at(0, 1.15, -0.12).glow()


def clock():
    dial = join(
        disc(0.5, BRASS, 12),
        disc(0.42, "#fff6d8", 12).at(0, 0, -LAYER).glow(),
        panel(0.05, 0.34, INK).at(0, 0, -2 * LAYER),
        panel(0.06, 0.24, INK).turn(z=100).at(0, 0, -2 * LAYER),
    )
    return lathe([(0.22, 0), (0.08, 0.5), (0.06, 2.3)], DEEP_TEAL, 6, caps=False) + dial.at(0, 2.7, 0)


def stairs():
    steps = [box(1.8, 0.3, 0.45, (CREAM, "#e2d4b8")[i % 2]).at(0, 0.3 * i, 0.45 * i) for i in range(11)]
    return join(
        steps,
        beam((0.95, 0.35, -0.2), (0.95, 3.6, 4.7), 0.45, TEAL).mirrored(),
        beam((0.95, 0.85, -0.3), (0.95, 4.1, 4.6), 0.08, BRASS).mirrored(),
        sign("WAY OUT", 1.9, 0.5, INK, YELLOW, YELLOW, True).at(0, 2.6, -0.2),
        post(0.04, 2.5, STEEL, 4).row(2, x=1.8).at(0, 0, -0.1),
    )


def train(colour, route):
    return join(
        vehicles.railcar(colour, WHITE, route if i == 0 else None).at(0, 0, 6.1 * (i - 0.5)) for i in range(2)
    ).scale(1.3)


def signal(colour):
    return join(
        post(0.06, 2.4, STEEL),
        block(0.42, 0.85, 0.25, INK, 0.12).at(0, 2.2, 0),
        disc(0.14, colour, 8).at(0, 2.8, -0.15).glow(),
        disc(0.14, "#4a4660", 8).at(0, 2.44, -0.15),
        plate(0.34, 0.34, WHITE).at(0, 1.6, -0.08),
    )


def stores():
    return join(
        crate(0.8).turn(y=12), barrel(0.3, 0.75, ORANGE, INK).at(-0.1, 0, -0.85), crate(0.55).turn(y=-10).at(0, 0.8, 0)
    )


def turnstiles():
    gate = join(
        block(0.3, 0.9, 1, STEEL),
        disc(0.09, "#3fff8a", 6).at(0, 0.68, -0.52).glow(),
        beam((0, 0.6, -0.2), (0.55, 0.6, -0.2), 0.06, RED),
    )
    return gate.row(3, x=0.85)


def planter():
    return lathe([(0.3, 0), (0.48, 0.5), (0.52, 0.62)], [TEAL, BRASS], 8) + nature.fern(size=1.1, count=6).scale(
        0.8, 1.8, 0.8
    ).at(0, 0.55, 0)


def departures():
    lines = [
        panel(w, 0.11, colour).at(x, 0.12 + 0.2 * i, -0.13)
        for i in range(2)
        for x, w, colour in ((-1.3, 0.5, WHITE), (-0.1 - 0.1 * i, 1.5 - 0.2 * i, AMBER), (1.25, 0.6, "#5fff9a"))
    ]
    board = block(3.8, 0.9, 0.2, INK) + join(lines, lettering("DEPARTURES", 0.2, WHITE, 3).at(0, 0.66, -0.13)).glow()
    return (
        board.at(0, SPAN_LOW + 0.02, 0)
        + (post(0.1, 6.6, BRASS) + beam((0, 6.4, 0), (-1.3, 6.4, 0), 0.1, BRASS)).at(3.1, 0, 0).mirrored()
    )


def platform_verge(_):
    face = grid((-0.2, PLATFORM - 0.12, PLATFORM), ground.CUTS, lambda i, _: (DEEP_TEAL, CREAM)[i]).warp(
        lambda p: (ground.EDGE, p.x, p.z)
    )
    return join(
        face.mirrored(),
        ground.pavement(YELLOW, 2.62, PLATFORM, ground.EDGE, 1),
        ground.pavement("#eadfc8", 5.8, PLATFORM, 2.62, 3, "#d4c8b4"),
    )


def station(seed):
    return join(ground.railway("#6884ac", "#e0c8a4", "#c8d4e8", seed), platform_verge(seed))


def station_hall():
    return hall(
        5.6,
        PLATFORM,
        [(1.2, DEEP_TEAL), (2, TEAL), (2.3, AMBER), (3.2, CREAM), (4.1, CREAM), (4.4, AMBER), (5.6, TEAL), (7, TEAL)],
        "#1a9498",
    )


def depot_hall():
    return hall(
        7.2,
        0,
        [(1, "#6a4a4a"), (2.2, BRICK), (3.4, BRICK), (3.7, CREAM), (5.6, "#ffd98a"), (5.9, CREAM), (7, BRICK)],
        "#9c4f40",
    )


def ticket_hall():
    return hall(
        6.4,
        0,
        [(0.9, DEEP_TEAL), (1.1, BRASS), (3, "#ffe9c4"), (3.3, TEAL), (5.8, "#ffd98a"), (6.1, TEAL), (7, CREAM)],
        "#f0d8b0",
    )


def marble_floor(seed):
    tiles = ["#fff2dc", "#8fdcd4"]
    floor = ground.paving([tiles] * 3, "#5a9a9c", seed, 2, 14, 0, 0.025, BRASS)
    return floor + (ground.medallion(BRASS, TEAL, CREAM, 4) if seed == 1 else None)


def marble_verge(_):
    return ground.kerb((BRASS, shade(BRASS, 0.9)), height=0.12) + ground.pavement(
        "#e8d4b4", 6.6, columns=3, second="#c9a88a"
    )


def the_tube(seed):
    walls = tunnels.shell(
        tunnels.ROUND,
        lambda i, j: shade(("#2a5a66", AMBER)[i] if i < 2 else "#2a9a9c", 1 - 0.1 * ((i + j) % 2)),
        gloom="#08222e",
    )
    cables = [
        tube([(2.85, y - 0.12 * (k % 2), z) for k, z in enumerate(ground.CUTS)], 0.05, colour, 3, False)
        for y, colour in ((1.9, RED), (2.15, YELLOW))
    ]
    return join(
        ground.railway("#5c7498", "#b8a890", "#c8d4e8", seed),
        ground.kerb((YELLOW, "#3a5460"), 4, 0.12),
        ground.pavement("#5a7684", 3.3, columns=1),
        walls,
        join(cables).mirrored(),
        tunnels.rib(tunnels.ROUND, ("#1a6a76", "#1f7a84"), 0.22, 0.3).row(4, z=2.5),
    )


def bulkhead_lamp():
    return (disc(0.26, INK, 8) + ball(0.2, "#ffd060", 7, 4).glow()).at(0, 2.7, 0)


def end_wall(words, colour):
    """Closes the step between two halls of different widths, and names the next."""
    wing = box(4.2, 11.5, 0.8, colour).sliced(3, 1).at(6.1, 0, 0) + box(0.6, 11, 1.1, CREAM).at(4, 0, 0)
    return wing.mirrored() + furniture.gantry(words, BRASS, DEEP_TEAL, WHITE, AMBER, True)


def tube_mouth():
    return tunnels.mouth(tunnels.ROUND, TEAL, (CREAM, AMBER), 9, 12) + sign("LINE 1", 3, 0.9, RED, glow=True).at(
        0, 8.4, -0.3
    )


def backdrop():
    """The far end of the hall: arch within arch, each a little more lost in the lamplight."""

    def arches():
        return join(
            tunnels.band(arc(r - 0.7, -30, 210, 12), arc(r, -30, 210, 12), [mix(HAZE, DEEP_TEAL, r / 26)])
            for r in (4, 7, 10, 13)
        )

    return skyline.layers(skyline.hang(arches(), bearing, -1) for bearing in (0, -30, 30, -88))


def concourse():
    """The floor under the house."""
    return ground.pavement("#eadfc8", 24, 0.05, 5.8, 6).row(4, z=MODULE).at(0, 0, MODULE)


def far_wall():
    """What the main menu sees behind the house, in place of the station's own wall."""
    front = join(
        panel(9.9, 1.4, DEEP_TEAL),
        panel(9.9, 0.3, AMBER).at(0, 1.4, 0),
        panel(9.9, 9, (TEAL, DEEP_TEAL)).at(0, 1.7, 0),
        polygon([(-1.6, 2.6), (1.6, 2.6)] + arc(1.6, 0, 180, 6, (0, 6)), "#ffd98a").row(2, x=5).at(0, 0, -0.05).glow(),
    )
    return front + box(0.8, 10.7, 0.6, CREAM).row(2, x=5).at(2.5, 0, 0)


PILLARS = Piece(pillar, TEAL, pool=POOL)
STROLLER = Piece(creatures.grump, "#e8503a", creatures.brimmed_hat("#24407a", YELLOW, 0.28))
POSTERS = variants(poster, (PINK, "SALE"), (PURPLE, "SHOW"), (BLUE, "ZOO"), angle=25)
BOARD = Piece(departures)
LAMP_STRING = Piece(furniture.string_lights, (AMBER, "#fff0c0"), STEEL)

STATION = Zone(
    ground=[Piece(station, seed, baked=True) for seed in range(2)],
    rows=[
        Row([PILLARS], x=3.3, every=20 / 3, y=PLATFORM),
        Row(
            POSTERS
            + [
                Piece(furniture.bench, ORANGE, angle=55),
                Piece(vending_machine, RED, angle=35),
                Piece(luggage, angle=20),
                Piece(station_sign, "ZUBBO ST", RED, angle=10),
                Piece(clock, angle=0),
            ],
            x=3,
            every=20 / 3,
            offset=-3,
            y=PLATFORM,
        ),
    ],
    entrance=Piece(end_wall, "CENTRAL", TEAL),
    landmarks=[
        [Put(Piece(stairs), 4.3, PLATFORM, 2)],
        [Put(STROLLER, -2.95, PLATFORM, 3, clip="Stroll")],
        [Put(Piece(stairs), -4.3, PLATFORM, -6)],
    ],
    overhead=[BOARD, LAMP_STRING],
    hall=Piece(station_hall, baked=True),
    verge=PLATFORM,
)

DEPOT = Zone(
    ground=ground.modules(
        lambda seed: ground.railway("#a8989c", "#b07c58", "#c8d4e8", seed),
        lambda _: ground.kerb((YELLOW, INK), height=0.12) + ground.pavement("#a8a4b4", 7.4, columns=3),
    ),
    rows=[
        Row([Piece(train, "#4aa8c8", "DEPOT"), Piece(train, "#d8b04a", "NOT IN USE")], x=4.6, gap=2.5, y=0.05),
        Row(
            [
                Piece(signal, "#3fff8a"),
                Piece(furniture.street_lamp, DEEP_TEAL, pool=POOL),
                Piece(signal, "#ff4a3a"),
                Piece(furniture.street_lamp, DEEP_TEAL, pool=POOL),
            ],
            x=2.75,
            every=10,
            staggered=True,
        ),
        Row(
            [Piece(stores)] + [Piece(furniture.traffic_cone)] * 3,
            x=3.15,
            every=40 / 3,
            staggered=True,
            offset=2.2,
            y=0.1,
        ),
    ],
    entrance=Piece(end_wall, "DEPOT", BRICK),
    landmarks=[
        [Put(Piece(train, RED, "EXPRESS"), 4.7, 0.05, travel=0.55)],
        [Put(STROLLER, 3.1, 0.1, -1, clip="Stroll")],
        [Put(Piece(buildings.water_tower, TEAL, BRICK, INK, 2, size=1.3), -4.6, z=0)],
    ],
    overhead=[LAMP_STRING],
    hall=Piece(depot_hall, baked=True),
)

TICKET_HALL = Zone(
    ground=ground.modules(marble_floor, marble_verge, 3),
    rows=[
        Row([Piece(furniture.globe_lamp, BRASS, "#ffe08a", pool=POOL), Piece(planter)], x=2.85, every=20 / 3, y=0.1),
        Row(
            variants(
                barriers.booth,
                ("#2a9a9c", (TEAL, WHITE), "TICKETS"),
                ("#c9705a", (ORANGE, WHITE), "COFFEE"),
                ("#7a6ac0", (PINK, WHITE), "FLOWERS"),
                size=1.55,
                angle=14,
            )
            + POSTERS
            + [Piece(turnstiles, angle=0)],
            x=3.4,
            gap=1.8,
            y=0.1,
        ),
    ],
    entrance=Piece(end_wall, "TICKET HALL", "#f0d8b0"),
    landmarks=[
        [Put(Piece(stairs), 4.5, 0.1, 0)],
        [Put(Piece(clock, size=1.6), -3.7, 0.1, 2), Put(STROLLER, 3.1, 0.1, 3, clip="Stroll")],
        [Put(Piece(stairs), -4.5, 0.1, 4)],
    ],
    overhead=[Piece(furniture.bunting, (TEAL, AMBER, WHITE), BRASS)],
    hall=Piece(ticket_hall, baked=True),
)

TUBE = Zone(
    ground=[Piece(the_tube, seed, baked=True) for seed in range(2)],
    rows=[
        Row([Piece(bulkhead_lamp, pool=POOL)], x=2.72, every=10, staggered=True),
        Row([Piece(signal, "#3fff8a", size=0.75)], x=2.6, every=20, staggered=True, y=0.1),
    ],
    entrance=Piece(tube_mouth),
    covered=True,
)

ENVIRONMENT = Environment(
    "Subway",
    sky=dict(
        zenith="#0a6a7c",
        horizon=HAZE,
        fogStart=32,
        fogEnd=63,
        sunDirection=(0.15, 0.7, -0.7),
        sun="#544529",
        skyLight="#bac4c9",
        groundLight="#c2c4c4",
        rim="#201808",
    ),
    backdrop=backdrop,
    inner=STATION,
    outer=DEPOT,
    park=TICKET_HALL,
    tunnel=TUBE,
    home=[
        Row([Piece(far_wall, angle=90)], x=22, every=MODULE, sides=(LEFT,)),
        Row([PILLARS], x=20.5, gap=3, sides=(LEFT,)),
    ],
    pack=SUBWAY,
    home_ground=Piece(concourse, baked=True),
    shadow="#0c2a3c",
    shadow_strength=0.28,
)
