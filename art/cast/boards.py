"""The hoverboards. Each is about one unit long, points along +z and has the top of its deck at y = 0."""

from kit import (
    RESOURCES,
    Element,
    Node,
    arc,
    box,
    cylinder,
    extrude,
    join,
    lathe,
    occlude,
    rounded_rectangle,
    star,
    torus,
    tube,
    write_glb,
    write_xml,
)

from . import palette as c
from .characters.creatures import carrot
from .characters.townsfolk import bat_wing, guitar
from .forms import ball, bead, closed_spline, floodlit, heart, lightning, oval, pad, segments, strand, symmetric
from .items import flame
from .pictures import write_picture

THICKNESS = 0.06


def slab(outline, colour, thickness=THICKNESS, top=0):
    """An outline of (x, z), laid flat."""
    return extrude(outline, thickness, colour, min(0.014, thickness / 4)).turn(x=90).at(0, top - thickness / 2)


def inlay(outline, colour, layer=1):
    return extrude(outline, 0.02, colour).turn(x=90).at(0, 0.005 * layer - 0.01)


def shrunk(outline, x, z=None):
    return [(a * x, b * (z or x)) for a, b in outline]


def curved(*half):
    return closed_spline(symmetric(list(half)), 3)


def hover_pads(colour=c.SKY):
    return (
        cylinder(0.11, 0.035, c.CHARCOAL, 8).at(0, -0.09) + torus(0.1, 0.018, colour, 8, 4).at(0, -0.09).glow()
    ).row(2, z=0.5)


def thruster(x, z=-0.46, colour=c.STEEL, radius=0.055):
    pipe = lathe([(radius * 1.15, 0), (radius, 0.04), (radius, 0.18), (0, 0.24)], [c.CHARCOAL, colour, colour], 8)
    return (pipe + flame(radius, 0.22)).turn(x=90).at(x, -0.045, z - 0.08)


def classic():
    outline = rounded_rectangle(0.44, 1.05, 0.21, 5)
    return join(
        slab(outline, c.WHITE),
        inlay(shrunk(outline, 0.84, 0.93), c.BLUE),
        inlay(shrunk(lightning(1), 0.22, 0.36), c.YELLOW, 2),
        hover_pads(),
        thruster(0.11, colour=c.RED).mirrored(),
    )


def hot_rod():
    outline = curved((0, 0.58), (0.17, 0.4), (0.22, 0), (0.24, -0.42), (0, -0.48))
    fire = symmetric([(0, 0.36), (0.04, 0.08), (0.12, 0.22), (0.11, -0.05), (0.18, 0.02), (0.15, -0.36), (0, -0.42)])
    return join(
        slab(outline, c.CHARCOAL),
        inlay(fire, c.RED),
        inlay(shrunk(fire, 0.6), c.YELLOW, 2).at(z=-0.14),
        hover_pads(c.ORANGE),
        [thruster(x, z).mirrored() for x, z in ((0.26, -0.26), (0.16, -0.48))],
        box(0.56, 0.025, 0.11, c.RED, 0.01).at(0, 0.1, -0.46),
        box(0.02, 0.1, 0.06, c.STEEL).row(2, x=0.3).at(z=-0.45),
    )


def sweetheart():
    feathers = join(ball(0.15 - 0.03 * i, 0.015, 0.045, c.WHITE).at(0.12).turn(y=20 + 24 * i) for i in range(3))
    hearts = [
        slab(heart(size), colour, top=top).turn(y=180).at(z=z)
        for size, colour, z, top in ((0.27, c.PINK, 0.3, 0), (0.29, c.ROSE, 0, -0.006), (0.27, c.PINK, -0.3, -0.012))
    ]
    return join(
        hearts,
        inlay(heart(0.13), c.WHITE).turn(y=180).row(2, z=0.6),
        feathers.at(0.2, -0.02, -0.3).mirrored(),
        hover_pads(c.ROSE),
    )


def big_wave():
    outline = curved((0, 0.66), (0.13, 0.46), (0.22, 0), (0.14, -0.52), (0, -0.48))
    flower = inlay(oval(0.04, 0.06, 8), c.WHITE, 3).at(z=0.07).around(5) + inlay(oval(0.035), c.PINK, 4)
    return join(
        slab(outline, c.YELLOW),
        inlay(shrunk(outline, 0.7, 0.94), c.TEAL),
        inlay(shrunk(outline, 0.14, 0.94), c.ORANGE, 2),
        flower.at(z=0.25),
        hover_pads(),
        extrude([(0, 0), (0.2, 0), (0.24, 0.17), (0.1, 0.1)], 0.025, c.ORANGE).turn(y=90).at(z=-0.3),
    )


def melon():
    def half(radius):
        return [(x * 0.85 - 0.2, z) for x, z in arc(radius, -90, 90, 12)]

    seeds = [
        inlay(oval(0.034, 0.018, 6), c.INK, 3).at(r).turn(y=a).at(-0.2)
        for r, a in ((0.2, -45), (0.18, 45), (0.3, -20), (0.3, 20), (0.36, -62), (0.36, 62))
    ]
    return join(
        slab(half(0.58), c.GREEN, 0.08),
        inlay(half(0.52), c.CREAM).at(-0.002),
        inlay(half(0.47), "#ff4d61", 2).at(-0.004),
        seeds,
        hover_pads(c.LIME).scale(0.8, 1.2, 0.8),
    )


def neon_dart():
    outline = symmetric([(0, 0.66), (0.17, 0.1), (0.36, -0.52), (0.12, -0.36), (0, -0.46)])
    chevron = symmetric([(0, 0.08), (0.11, -0.04), (0.11, -0.1), (0, 0.02)])
    return join(
        slab(outline, "#2b2470"),
        tube([(x, -0.01, z) for x, z in outline + outline[:1]], 0.016, "#4dfff0", 4).glow(),
        inlay(chevron, "#ff4df0").row(3, z=0.17).glow(),
        hover_pads("#ff4df0").scale(0.8, 1, 0.8),
    )


def magic_carpet():
    stripes = [c.GOLD, c.RED, c.PURPLE, c.PURPLE, c.PURPLE, c.PURPLE, c.PURPLE, c.RED, c.GOLD]
    rug = join(box(0.54, 0.03, 0.12, colour).at(0, -0.03, 0.12 * (i - 4)) for i, colour in enumerate(stripes))
    tassels = (
        strand([(0, -0.01, 0.53, 0.012), (0, -0.02, 0.58, 0.026), (0, -0.05, 0.66, 0)], c.PALE_GOLD, 4, 1)
        .row(6, x=0.1)
        .around(2)
    )
    return join(rug, tassels, inlay(star(0.23, 0.13, 4), c.GOLD), inlay(star(0.13, 0.08, 4), c.TEAL, 2)).warp(
        lambda p: (p.x, p.y + 1.6 * max(abs(p.z) - 0.28, 0) ** 2, p.z)
    )


def twin_rocket():
    tank = lathe(
        [(0.1, -0.45), (0.07, -0.38), (0.1, -0.36), (0.105, 0), (0.105, 0.12), (0.1, 0.3), (0, 0.56)],
        [c.IRON, c.IRON, c.WHITE, c.BLUE, c.WHITE, c.RED],
        10,
    )
    fin = extrude([(0, -0.12), (0.14, -0.32), (0.14, -0.46), (0, -0.36)], 0.025, c.RED).at(0.09)
    return join(
        (tank + fin + fin.turn(y=90) + flame(0.085, 0.3).at(0, -0.45)).turn(x=90).at(0.24, -0.02).mirrored(),
        slab(rounded_rectangle(0.4, 0.72, 0.08), c.IRON),
        inlay(star(0.13, 0.06), c.GOLD),
    )


def diva():
    return join(
        guitar(c.PINK).scale(2.6, 2.4, 1.5).turn(x=90).at(0, -0.04, -0.24),
        inlay(star(0.09, 0.045), c.GOLD, 2).at(0, 0, -0.32),
        bead(0.025, c.GOLD).row(3, z=0.06).at(0.1, 0, 0.55).mirrored(),
        thruster(0.12, -0.5, c.GOLD).mirrored(),
    )


def marmoset():
    path = [
        (0, 0.16, -0.62, 0.025),
        (0, 0.06, -0.54, 0.05),
        (0, -0.05, -0.36, 0.09),
        (0, -0.09, 0, 0.095),
        (0, -0.05, 0.36, 0.09),
        (0, 0.08, 0.56, 0.04),
        (0, 0.2, 0.62, 0.028),
    ]
    return strand(path, [c.DARK_WOOD] + [c.YELLOW] * 4 + [c.LIME], 7).smooth(40).scale(2.3, 1, 1) + inlay(
        oval(0.07, 0.1), c.BLUE, 2
    )


def ashwing():
    outline = symmetric([(0, 0.48), (0.12, 0.62), (0.19, 0.35), (0.16, -0.3), (0, -0.62)])
    eyes = inlay([(0.03, 0.4), (0.13, 0.44), (0.1, 0.34)], c.LIME).mirrored().glow()
    return join(
        slab(outline, c.CHARCOAL),
        eyes,
        bat_wing(c.PURPLE, c.INK).scale(1, 1.9, 1).turn(x=90, z=0).turn(z=14).at(0.12, -0.04, -0.1).mirrored(),
        inlay(shrunk(lightning(1), 0.14, 0.24), c.LIME).glow(),
        hover_pads(c.LIME),
    )


def snowflake():
    arm = slab(symmetric([(0, 0.42), (0.05, 0.33), (0.14, 0.35), (0.06, 0.2), (0, 0.1)]), c.SKY, top=-0.006)
    return join(arm.around(6), slab(oval(0.27, sides=6), "#b8ecff"), inlay(star(0.22, 0.07, 6), c.WHITE)).scale(
        0.9, 1, 1.3
    ) + hover_pads(c.WHITE).scale(0.7, 1, 0.7)


def saucer():
    hull = lathe(
        [(0, -0.13), (0.22, -0.11), (0.46, -0.05), (0.34, -0.005), (0.3, 0), (0, 0)],
        [c.LIME, c.IRON, c.PURPLE, c.STEEL, c.TEAL],
        16,
        30,
    )
    return (
        hull
        + inlay(star(0.24, 0.1, 4), c.WHITE)
        + thruster(0.16, -0.4).mirrored()
        + segments(bead(0.035, c.YELLOW).at(0, -0.02, 0.41).around(8), [c.YELLOW, c.PINK], 8, 0.5).glow()
    )


def ice_lolly():
    scoops = [
        slab(rounded_rectangle(0.44, length, radius, 3), colour, 0.09, top).at(z=z)
        for length, radius, colour, z, top in (
            (0.46, 0.2, c.PINK, 0.33, -0.004),
            (0.34, 0.03, c.CREAM, 0.08, 0),
            (0.3, 0.06, c.TEAL, -0.2, -0.004),
        )
    ]
    sprinkles = [
        inlay(oval(0.012, 0.032, 4), colour).turn(y=70 * i).at(0.055 * (i - 2.5), 0, 0.33 + 0.11 * (i % 2))
        for i, colour in enumerate(c.RAINBOW)
    ]
    return join(scoops, sprinkles, slab(rounded_rectangle(0.12, 0.4, 0.055), c.PALE_WOOD, 0.035, -0.03).at(z=-0.48))


def maple():
    outline = symmetric(
        [
            (0, 0.62),
            (0.1, 0.38),
            (0.18, 0.42),
            (0.15, 0.12),
            (0.38, 0.24),
            (0.33, 0.04),
            (0.42, -0.04),
            (0.2, -0.22),
            (0.25, -0.36),
            (0, -0.32),
        ]
    )
    veins = join(
        tube([(0, 0, -0.3), tip], [0.018, 0.005], "#a8321a", 4).mirrored() for tip in ((0.3, 0, 0.14), (0.17, 0, -0.3))
    )
    return join(
        slab(outline, c.ORANGE, 0.045).gradient(c.YELLOW, c.RED, 2),
        veins,
        tube([(0, 0.08, -0.62), (0, 0, -0.4), (0, 0, 0.5)], [0.028, 0.022, 0.005], "#a8321a", 5),
    )


def carrot_board():
    return carrot(1).scale(1.35, 1.05, 0.42).turn(x=-90).at(0, -0.065, 0.1) + pad(
        0.1, 0.008, 0.012, "#d95f0e", 6, 3
    ).row(3, z=0.16, x=0.04).at(0, 0.002, -0.02)


BOARDS = {
    "Classic": classic,
    "Flame": hot_rod,
    "Sweetheart": sweetheart,
    "Surf": big_wave,
    "Melon": melon,
    "Neon": neon_dart,
    "Carpet": magic_carpet,
    "Rocket": twin_rocket,
    "Diva": diva,
    "Marmoset": marmoset,
    "Ashwing": ashwing,
    "Snowflake": snowflake,
    "Saucer": saucer,
    "Lolly": ice_lolly,
    "Leaf": maple,
    "Carrot": carrot_board,
}


def on_show(mesh):
    """Tipped up to show its deck to a viewer on -z."""
    return mesh.turn(y=48).turn(x=-42)


def build():
    for name, model in BOARDS.items():
        mesh = occlude(model(), reach=0.1, strength=0.35)
        write_glb(RESOURCES / f"Hoverboards/{name}.glb", [Node("Deck", floodlit(mesh, (-0.3, 0.85, -0.3)))])
        animation = Element("Animation", clips="Hoverboards/clips.xml")
        write_xml(
            RESOURCES / f"Hoverboards/{name}.xml",
            Element("object", animation, Element("AnimationSpeed"), name=name, model=f"Hoverboards/{name}.glb"),
            "art/cast/boards.py",
        )
        write_picture(RESOURCES / f"Portraits/Hoverboards/{name}.png", on_show(mesh), gloss=0.12)
