"""The playable characters. To add one, write a function that dresses a Figure and list it in ROSTER."""

from kit import RESOURCES, Element, Mesh, write_xml

from ..motion.idle import PORTRAIT
from ..motion.pose import bone_transforms
from ..pictures import write_picture
from ..rig import BONES, HEAD_CENTRE, Figure, posed, write_figure
from . import adventurers, creatures, townsfolk

ROSTER = {
    "Max": townsfolk.max_,
    "Zuzi": townsfolk.zuzi,
    "Josh": townsfolk.josh,
    "Amy": townsfolk.amy,
    "Dot": townsfolk.dot,
    "Miso": creatures.miso,
    "Biscuit": creatures.biscuit,
    "Shade": adventurers.shade,
    "Clank": adventurers.clank,
    "Basil": townsfolk.basil,
    "Dee": townsfolk.dee,
    "Zoom": adventurers.zoom,
    "Bonbon": townsfolk.bonbon,
    "Volt": creatures.volt,
    "Dusty": adventurers.dusty,
    "Nuka": adventurers.nuka,
    "Coral": adventurers.coral,
    "Zudur": creatures.zudur,
    "Santa": townsfolk.santa,
    "Erica": townsfolk.erica,
    "Bubbles": creatures.bubbles,
    "Corey": townsfolk.corey,
    "Zazodu": creatures.zazodu,
    "Nova": adventurers.nova,
    "Wizzle": adventurers.wizzle,
    "Patch": creatures.patch_,
    "Clover": creatures.clover,
    "Pip": creatures.pip,
    "Bao": creatures.bao,
    "Helga": adventurers.helga,
    "Finn": creatures.finn,
    "Honey": adventurers.honey,
    "Toro": adventurers.toro,
}
# The game puts the jetpack at this offset from its mount; the mount stands off by as much the other way.
JETPACK_OFFSET = (-0.037, 0.149, 0.06)
JETPACK_PLACE = (0, 0.53, -0.2)
BUST_BOTTOM = 0.5


def model(name):
    figure = Figure()
    ROSTER[name](figure)
    return figure.finish()


def _template(name, layers):
    def mount(bone, child, place, **attributes):
        return Element("edit", Element("object", name=child, position=tuple(place), **attributes), path=bone)

    jetpack = [p - o - b for p, o, b in zip(JETPACK_PLACE, JETPACK_OFFSET, BONES["Chest"][1])]
    return Element(
        "object",
        mount("Head", "HelmetMount", HEAD_CENTRE - BONES["Head"][1]),
        mount("Chest", "JetpackMount", jetpack),
        mount("Head", "Dizziness", (0, 0.44, 0), template="Props/Dizziness", active=False),
        mount("Root", "Glider", (0, 0, 0), template="Props/Glider", active=False),
        Element("object", name="MenuShadow", template="Props/Shadow", scale=1.25, active=False),
        Element("Animation", clips="Characters/clips.xml", default="Idle_Inter3", autoPlay=True),
        Element("AnimationSpeed"),
        Element("HelmetController", HelmetBone="HelmetMount", HatHair="Hat" if "Hat" in layers else None),
        Element("JetpackController", JetpackBone="JetpackMount", Cape="Pack" if "Pack" in layers else None),
        name=name,
        model=f"Characters/{name}.glb",
    )


def _write_portrait(name, layers):
    mesh = posed(layers, bone_transforms(PORTRAIT))
    bust = Mesh([p for p in mesh.points if p.y > BUST_BOTTOM])
    write_picture(
        RESOURCES / f"Portraits/Characters/{name}.png",
        mesh,
        yaw=194,
        pitch=4,
        framed=bust,
        gloss=0.1,
        fade=0.07,
        rounded=True,
    )


def build(names=None):
    for name in names or ROSTER:
        layers = model(name)
        write_figure(RESOURCES / f"Characters/{name}.glb", layers)
        write_xml(RESOURCES / f"Characters/{name}.xml", _template(name, layers), "art/cast/characters")
        _write_portrait(name, layers)
