"""The five portal gates, and the vortex that the runner flies through after taking one."""

import math

from kit import RESOURCES, Element, Node, grid, join, mix, occlude, polygon, shade, star, torus, write_glb, write_xml

from .obstacle_shapes import PORTAL
from .parts import nature
from .parts.common import WHITE, block, bulb, sign
from .parts.furniture import traffic_cone
from .templates import SOURCE, collider

MODELS = "Portals/Portals.glb"
RADIUS, CENTRE = 0.72, 0.98  # of a gate's ring
MOUNT_HEIGHT = 0.5  # at which the runner carries the vortex, 5 ahead

# Name: caption, the colour of the ring, the colour of the swirl, what stands at each foot.
GATES = {
    "City_Gate": ("CITY", "#f0382f", "#ffcf26", lambda: traffic_cone()),
    "Future_Gate": ("FUTURE", "#7a3df0", "#22e8ff", lambda: nature.crystals("#ff4fd8").scale(0.55)),
    "West_Gate": ("WEST", "#b5622a", "#ffa030", lambda: nature.cactus().scale(0.3)),
    "Island_Gate": ("ISLAND", "#12b07a", "#2fe0d8", lambda: nature.palm(lean=0.6).scale(0.22)),
    "Arctic_Gate": ("ARCTIC", "#3d8ff5", "#9ff0ff", lambda: nature.pine(snow=WHITE).scale(0.22)),
}


def _frame(caption, colour, ornament):
    ring = torus(RADIUS, 0.11, colour, 16, 5).turn(x=90) + bulb(0.055, WHITE).at(0, RADIUS, -0.1).around(12, "z")
    return occlude(
        join(
            ring.at(0, CENTRE, 0),
            block(1.2, 0.2, 0.6, shade(colour, 0.7)),
            ornament.at(0.68, 0, -0.25).mirrored(),
            sign(caption, 1.3, 0.42, colour).at(0, 1.98, -0.1),
        ),
        0.3,
        ground=0,
    )


def _spiral(colours, radius, arms=8, twist=170):
    """A disc of curved arms, white in the middle."""

    def wound(p):
        angle = math.radians(-p.x / 2 * 360 / arms + twist * p.z)
        return radius * p.z * math.cos(angle), radius * p.z * math.sin(angle), 0

    sheet = grid(range(2 * arms + 1), [0.01 + i / 6 for i in range(7)], lambda i, _: colours[i // 2 % len(colours)])
    return sheet.recolour(lambda p, colour: mix(WHITE, colour, p.z * 1.5)).warp(wound).two_sided().glow()


def _vortex(colours=("#5a2df0", "#22c8ff", "#2a1a9a", "#ff4fd8"), arms=12):
    """A twisted funnel about z, wide enough to hold the camera and narrowing to a point of light."""
    stations = [(-12, 2.8), (-6, 2.8), (-2, 2.7), (1, 2.5), (4, 2.2), (7, 1.8), (10, 1.3), (13, 0.7), (15, 0.01)]

    def wound(p):
        z, radius = stations[round(p.z)]
        angle = math.radians(p.x / 2 * 360 / arms + 24 * p.z)
        return radius * math.cos(angle), radius * math.sin(angle), z

    sheet = grid(range(2 * arms + 1), range(len(stations)), lambda i, _: colours[i // 2 % len(colours)])
    sparks = [
        polygon(star(0.16, 0.05, 4), WHITE).at(1.2 + i % 3 * 0.4, 0, i * 0.5 - 4).turn(z=i * 137) for i in range(20)
    ]
    return join(sheet.recolour(lambda p, colour: mix(colour, WHITE, (p.z - 4) / 4)).warp(wound), sparks).glow()


def _light_bridge():
    """Hides the new ground, which would otherwise show through the bottom of the vortex."""
    xs, zs = (-4.5, -2.3, -2.2, -0.8, -0.7, 0.7, 0.8, 2.2, 2.3, 4.5), range(-10, 16, 2)
    floor = grid(xs, zs, lambda i, _: ("#2a1a9a", "#ff4fd8", "#5a2df0", "#8ff0ff", "#7a50ff")[min(i, 8 - i)])
    return floor.recolour(lambda p, colour: mix(colour, WHITE, (p.z + 3) / 24)).at(0, 0.04 - MOUNT_HEIGHT, 0).glow()


def _spinning(name, node, speed, *material, **placement):
    return Element(
        "object",
        Element("Rotate", rotationSpeed=speed),
        Element("MeshRenderer", material, mesh=f"{MODELS}#{node}"),
        name=name,
        **placement,
    )


def write():
    nodes = [Node("Vortex", _vortex()), Node("Bridge", _light_bridge())]
    for name, (caption, colour, swirl, ornament) in GATES.items():
        nodes += [
            Node(name, _frame(caption, colour, ornament())),
            Node(f"{name}_Swirl", _spiral((swirl, colour), RADIUS - 0.04)),
        ]
        gate = Element(
            "object",
            Element("MeshRenderer", mesh=f"{MODELS}#{name}"),
            collider(PORTAL),
            _spinning("Swirl", f"{name}_Swirl", -240, position=(0, CENTRE, 0)),
            name=name,
        )
        write_xml(RESOURCES / f"Portals/{name}.xml", gate, SOURCE)
    write_glb(RESOURCES / MODELS, nodes)
    vortex = _spinning(
        "Vortex", "Vortex", 300, Element("material", fog=False, twoSided=True), position=(0, 2.3 - MOUNT_HEIGHT, 0)
    )
    bridge = Element("MeshRenderer", Element("material", fog=False), mesh=f"{MODELS}#Bridge")
    animation = Element(
        "object",
        Element("Animation", clips="World/clips.xml", default="Warp", autoPlay=True),
        Element("object", bridge, vortex, name="Body"),
        name="PortalAnim",
    )
    write_xml(RESOURCES / "Portals/PortalAnim.xml", animation, SOURCE)
