"""The five chests. Each is one unit wide, stands on the origin and faces -z. Clips/chest.xml opens them."""

from typing import Callable, NamedTuple

from kit import RESOURCES, Element, Node, arc, box, extrude, join, mix, occlude, shade, write_glb, write_xml

from . import items
from . import palette as c
from .forms import ball, bead, floodlit, gold_star, heart, pillow
from .pictures import write_picture

HEIGHT, DEPTH = 0.48, 0.7  # of the base
HINGE = (0, HEIGHT, DEPTH / 2)
OPEN_DEGREES = 105
LAMP = (-0.35, 0.45, -0.82)


class Style(NamedTuple):
    planks: str
    metal: str
    emblem: Callable
    jewelled: bool = False


def _keyhole():
    return ball(0.04, 0.04, 0.02, c.INK).at(0, 0.025) + box(0.04, 0.09, 0.03, c.INK).at(0, -0.075)


STYLES = {
    "Free": Style(c.GREEN, c.STEEL, lambda: extrude([(-0.05, -0.07), (0.08, 0), (-0.05, 0.07)], 0.04, c.PURPLE)),
    "Standard": Style("#e0803a", c.GOLD, _keyhole),
    "Premium": Style("#e82e55", c.GOLD, lambda: items.gem(c.SKY).scale(0.28), jewelled=True),
    "Tutorial": Style(c.BLUE, c.GOLD, lambda: gold_star(0.11, c.WHITE)),
    "RateMe": Style(c.PINK, c.WHITE, lambda: pillow(heart(0.09), 0.08, c.RED)),
}


def _polished(mesh, metal):
    """Paints metal: deep below, pale above, with a gleam along every bevel that faces up."""
    deep = "#f28a0f" if metal == c.GOLD else mix(metal, c.PURPLE, 0.3)
    mesh = mesh.gradient(deep, shade(metal, 1.3))
    return mesh.paint(shade(metal, 1.72), lambda _, n: 0.3 < n.y < 0.8 and max(abs(n.x), abs(n.z)) < 0.75)


def _base(style):
    planks = [
        box(0.92, 0.15, DEPTH - 0.08, shade(style.planks, 0.92 + 0.08 * i), 0.018).at(0, 0.02 + 0.14 * i)
        for i in range(3)
    ]
    post = box(0.13, HEIGHT - 0.02, 0.13, style.metal, 0.03).row(2, x=0.86).row(2, z=DEPTH - 0.14)
    rim = box(1.02, 0.09, 0.09, style.metal, 0.022).row(2, z=DEPTH - 0.07) + box(
        0.09, 0.09, DEPTH - 0.1, style.metal, 0.022
    ).row(2, x=0.93)
    studs = (
        bead(0.028, c.SKY if style.jewelled else shade(style.metal, 1.4))
        .row(2, x=0.86)
        .row(2, y=0.2)
        .at(0, 0.2, -DEPTH / 2)
    )
    return join(planks, _polished(post, style.metal), _polished(rim, style.metal).at(0, HEIGHT - 0.09), studs)


def _lid(style):
    """About the hinge."""

    def vault(radius, width, colour, start=0, end=180, steps=6):
        return extrude(
            [(x, y * 0.92) for x, y in arc(radius, start, end, steps)] + ([] if end - start == 180 else [(0, 0)]),
            width,
            colour,
            0.012,
        ).turn(y=90)

    planks = [
        vault(0.315, 0.92, shade(style.planks, 1.12 - 0.14 * (i % 2)), 36 * i, 36 * i + 36, 1).at(0, 0.06)
        for i in range(5)
    ]
    hoops = _polished(vault(0.35, 0.14, style.metal), style.metal).row(2, x=0.85).at(0, 0.06)
    ends = vault(0.26, 1.0, style.planks).at(0, 0.06)
    rim = _polished(box(1.02, 0.08, DEPTH + 0.02, bevel=0.022), style.metal)
    lock = join(_polished(box(0.27, 0.3, 0.08, bevel=0.038), style.metal).at(0, -0.15), style.emblem().at(z=-0.045)).at(
        0, 0.01, -DEPTH / 2 - 0.02
    )
    lining = (
        box(0.84, 0.02, DEPTH - 0.18)
        .gradient(shade(style.planks, 0.6), mix(style.planks, c.PALE_GOLD, 0.6), 2)
        .glow()
        .at(0, -0.004)
    )
    crown = (
        [
            items.gem(colour).scale(size).at(x, 0.36 + size * 0.3)
            for x, size, colour in ((0, 0.3, c.SKY), (-0.43, 0.17, c.PINK), (0.43, 0.17, c.PINK))
        ]
        if style.jewelled
        else None
    )
    return join(planks, hoops, ends, rim, lining, lock, crown).at(z=-DEPTH / 2)


def _loot():
    places = [
        (-0.28, 0.1, -0.1, 30),
        (0, 0.17, -0.08, -10),
        (0.27, 0.1, -0.1, -35),
        (-0.14, 0.2, 0.1, 15),
        (0.16, 0.2, 0.1, -20),
        (-0.1, 0.08, -0.2, 50),
    ]
    return join(
        ball(0.42, 0.16, 0.27, c.GOLD).glow(),
        [items.coin(0.12).turn(35, a).at(x, y, z) for x, y, z, a in places],
        items.gem().scale(0.26).turn(z=-20).at(0.14, 0.14, -0.2),
    )


def build():
    for name, style in STYLES.items():
        base, lid = (occlude(part(style), 0.12, 0.2, tint="#c86a6a") for part in (_base, _lid))
        seam = box(0.86, 0.1, DEPTH - 0.16, "#fffbd0").at(0, HEIGHT - 0.09).glow()
        parts = [
            Node("Lid", floodlit(lid, LAMP), HINGE),
            Node("Loot", floodlit(_loot(), LAMP), (0, HEIGHT - 0.04, 0), extras={"active": False}),
            Node("Seam", seam),
        ]
        write_glb(RESOURCES / f"Chests/{name}.glb", [Node("Chest", floodlit(base, LAMP), children=parts)])
        root = Element("object", Element("include", file="Chests/Opening.xml"), name=name, model=f"Chests/{name}.glb")
        write_xml(RESOURCES / f"Chests/{name}.xml", root, "art/cast/chests.py")
        opened = join(base, lid.turn(x=OPEN_DEGREES).at(*HINGE), _loot().at(0, HEIGHT - 0.04))
        for suffix, mesh in (("", base + lid.at(*HINGE)), ("Open", opened)):
            write_picture(RESOURCES / f"Portraits/Chests/{name}{suffix}.png", mesh, yaw=-22, pitch=16, gloss=0.2)
