"""The files of the runner's props and of the pick-ups, the letters, the event tokens and the pictures of all items."""

import string

from mathutils import Vector

from kit import RESOURCES, Element, Mesh, Node, extrude, join, occlude, polygon, rounded_rectangle, star, write_xml
from kit.gltf import Document

from . import boards, items
from . import palette as c
from .forms import ball, floodlit, gold_star, oval, pillow, strand
from .pictures import write_picture

SOURCE = "art/cast/props.py"
MODELS = "Props/props.glb"
TILE_SIZE = 0.72
PICTURE_SIZE = 0.9  # of the picture on a letter or an event token, which gives the white model all its colour
EDGE_WIDTH = 0.035

# Template: (model, colour of its halo)
PICKUPS = {
    "CoinMultiplier": (items.coin_multiplier, "#ffee70"),
    "Magnet": (items.magnet, "#5cd8ff"),
    "ScoreMultiplier": (items.score_multiplier, "#ffee70"),
    "DoubleJump": (items.double_jump, "#70ffc0"),
    "Fly": (items.glider, "#5cd8ff"),
    "Boost": (items.boost, "#ffee70"),
    "MysteryBox": (items.mystery_box, "#e2c4ff"),
    "ChristmasPresent": (items.present, "#ffffff"),
    "MonthlyCollectable": (items.trophy, "#ffee70"),
    "ChestCard": (items.chest_card, "#ffee70"),
}


def letter_tile():
    return extrude(rounded_rectangle(TILE_SIZE, TILE_SIZE, 0.16, 3), 0.16, c.ORANGE, 0.04).gradient(
        "#ff6a1f", "#ffb62e"
    )


def event_token():
    return items.medal(0.42, c.WHITE, c.PURPLE)


EVENT_EMBLEMS = {
    "Spring": lambda: ball(0.085, 0.12, 0.04, c.ROSE, 10, 6).at(0, 0.17).around(6, "z")
    + ball(0.1, 0.1, 0.07, c.YELLOW, 12, 6),
    "Summer": lambda: pillow(star(0.31, 0.19, 10), 0.05, c.ORANGE) + ball(0.17, 0.17, 0.08, c.YELLOW, 16, 8),
    "Autumn": lambda: join(
        [ball(0.13, 0.19, 0.08, c.ORANGE, 12, 8).at(x, -0.04, abs(x) / 4) for x in (-0.14, 0, 0.14)],
        strand([(0, 0.12, 0, 0.04), (0.02, 0.22, 0, 0.03), (0.07, 0.27, 0, 0.03)], c.GREEN),
    ),
    "Winter": items.snowflake,
}
ITEM_PICTURES = {
    "Coin": items.coin,
    "Coins": items.coins,
    "CoinPile": items.coin_pile,
    "CoinSack": items.coin_sack,
    "Gem": items.gem,
    "Gems": items.gems,
    "Key": items.key,
    "Keys": items.keys,
    "CharacterToken": items.character_token,
    "Hoverboard": lambda: boards.on_show(boards.classic()),
    "Helmet": lambda: items.helmet().turn(y=150),
    "Magnet": lambda: items.magnet().turn(z=-28),
    "CoinMultiplier": items.coin_multiplier,
    "ScoreMultiplier": items.score_multiplier,
    "DoubleJump": items.double_jump,
    "Glider": items.glider,
    "Boost": items.boost,
    "HeadStart": items.head_start,
    "ScoreBoost": items.score_boost,
    "BonusBlast": items.bomb,
    "Helicopter": items.helicopter,
    "MysteryBox": items.mystery_box,
    "Present": items.present,
    "ChestCard": items.chest_card,
    "Trophy": items.trophy,
    "Letter": lambda: letter_tile() + items.lettering("Z", 0.42).at(z=-0.08),
    "Hammer": items.hammer,
    **{
        f"Event{season}": lambda emblem=emblem: event_token() + emblem().at(z=-0.05)
        for season, emblem in EVENT_EMBLEMS.items()
    },
}


def _shaded(mesh):
    return occlude(mesh, reach=0.12, strength=0.25, tint="#c86a6a")


def _beacon(mesh):
    """Makes a pick-up stand out in any light and against any scenery: its shading is baked and it has a white edge."""
    hull = Mesh(mesh.points, [face for face in mesh.faces if not face.glow])
    outwards = [Vector() for _ in hull.points]
    for face in hull.faces:
        for i in face.corners:
            outwards[i] += hull.normal(face)
    hull.points = [p + n.normalized() * EDGE_WIDTH for p, n in zip(hull.points, outwards)]
    return floodlit(mesh) + hull.inside_out().paint(c.WHITE).smooth(180).glow()


def _add_pictured(document, name, mesh, size):
    """Adds a mesh across whose front a picture `size` wide is laid."""
    coordinates = [(round(0.5 + p.x / size, 4), round(0.5 - p.y / size, 4)) for p in mesh.points]
    document.json["nodes"][document.add_node(Node(name))]["mesh"] = document.add_mesh(
        mesh, {"TEXCOORD_0": ("f", coordinates)}
    )


def _write_models():
    document = Document()
    meshes = {name: _beacon(model()) for name, (model, _) in PICKUPS.items()}
    meshes.update(
        Coin=items.track_coin(),
        Helmet=floodlit(items.helmet()),
        MagnetHelmet=floodlit(items.magnet_helmet()),
        Jetpack=floodlit(items.jetpack()),
        Dizziness=floodlit((gold_star(0.13) + gold_star(0.13).turn(y=90)).at(0, 0.06, -0.46).around(5)),
        Glider=floodlit(items.glider_wing()),
        Rocket=_shaded(items.rocket()) + items.flame(0.13, 0.5).at(0, -0.42),
        Helicopter=items.helicopter_body(),
        Rotor=items.helicopter_rotor(),
    )
    for name, mesh in meshes.items():
        document.add_node(Node(name, mesh))
    _add_pictured(document, "Quad", polygon([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]), 1)
    _add_pictured(document, "Letter", _beacon(letter_tile().paint(c.WHITE)), PICTURE_SIZE)
    _add_pictured(document, "EventToken", _beacon(event_token().paint(c.WHITE)), PICTURE_SIZE)
    document.write(RESOURCES / MODELS)


def _write_pickup(name, halo, *components, material=None):
    model = Element("object", Element("MeshRenderer", material, mesh=f"{MODELS}#{name}"), components, name="Model")
    rays = Element("material", texture="Effects/halo.png", color=halo, blend="Alpha", lit=False)
    root = Element(
        "object",
        model,
        Element(
            "object", Element("MeshRenderer", rays, mesh=f"{MODELS}#Quad"), name="Halo", position=(0, 0.1, 0.4), scale=2
        ),
        Element("Animation", clips="Clips/pickup.xml", default="Float", autoPlay=True),
        name=name,
    )
    write_xml(RESOURCES / f"Powerups/{name}.xml", root, SOURCE)


def _sticker(path, model):
    write_picture(
        RESOURCES / path, model, size=128, pitch=0, framed=polygon(oval(PICTURE_SIZE / 2, sides=4)), margin=0, outline=0
    )


def build():
    _write_models()
    for name, (_, halo) in PICKUPS.items():
        _write_pickup(name, halo)
    _write_pickup(
        "Letter", "#ffffff", Element("LetterMaterial"), material=Element("material", texture="Letters/a.png", lit=False)
    )
    _write_pickup(
        "EventToken", "#ffc9f5", material=Element("material", texture="Powerups/Events/Summer.png", lit=False)
    )
    for letter in string.ascii_lowercase:
        _sticker(f"Letters/{letter}.png", letter_tile() + items.lettering(letter.upper(), 0.44, 0.5, 6).at(z=-0.08))
    for season, emblem in EVENT_EMBLEMS.items():
        _sticker(f"Powerups/Events/{season}.png", event_token() + emblem().at(z=-0.05))
        write_xml(
            RESOURCES / f"Powerups/Events/{season}.xml",
            Element("material", texture=f"Powerups/Events/{season}.png", lit=False),
            SOURCE,
        )
    for name, model in ITEM_PICTURES.items():
        write_picture(
            RESOURCES / f"Portraits/Items/{name}.png",
            _shaded(model()),
            yaw=-16,
            pitch=14,
            gloss=0.35,
            outline=0.018,
            rounded=True,
        )
