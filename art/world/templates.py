"""Writes an environment's files: its asset, its tiles, its obstacle pack and their models."""

from collections import Counter

from kit import RESOURCES, Element, Node, write_glb, write_xml
from kit.files import format_value

from . import clearance, shadows
from .layout import TILE_LENGTH, Put, home_tile, lay_out
from .obstacle_shapes import SHAPES, SOLID, WALKABLE, Box
from .parts.furniture import exit_sign
from .pieces import Kit, Piece

SOURCE = "art/world"
CELL_LENGTH = 39.95
THEMES = ["City", "Suburbs", "Park", "Subway", "Future", "WildWest", "Islands", "Arctic"]
FIRST_THEMES = THEMES[:4]  # unlocked from the start
ZONES = {"Inner": "InnerCity", "Outer": "OuterCity", "Park": "Park", "Tunnel": "Tunnel"}
LEADS_TO = {"Inner": ["Outer", "Park", "Tunnel"], "Outer": ["Park", "Tunnel"], "Park": ["Tunnel"], "Tunnel": ["Inner"]}
TUNNEL_ROOF = 6.2
TILE_BUDGET = 8200  # triangles; three tiles and their shadows stay under 25,000


def collider(box):
    turned = any(box.rotation)
    return Element(
        "object",
        Element("BoxCollider", center=None if turned else box.centre, size=box.size),
        name=box.name,
        position=box.centre if turned else None,
        rotation=box.rotation if turned else None,
        tag=box.tag,
        layer=box.layer or None,
    )


def _sheet(mesh, picture):
    material = Element("material", texture=picture, lit=False, blend="Alpha")
    return Element("object", Element("MeshRenderer", material, mesh=mesh), name="Shadow")


def _batch(kit, lines):
    return Element("StaticBatch", lines, kits=kit.path)


# What all environments share


def _object_name(kind):
    return kind.lower().replace("_", "")


def _obstacle_definition(kind, shape, has_shadow):
    root = Element("object", name=shape.field, tag=shape.root_tag)
    root.add(Element("ObstacleOverride", DefaultAnimationToPlay=shape.reaction, DefaultHitSoundToPlay=shape.sound))
    if shape.smashable:
        root.add(Element("SmashObstacle", boxColliders=[box.name for box in shape.boxes]))
    if shape.sound == "HIT_BUS":
        root.add(Element("AudioSource"))
    root.add(Element("slot"), map(collider, shape.boxes))
    if has_shadow:
        root.add(_sheet(f"World/Shadows.glb#{shape.field}", "World/Blob.png"))
    return Element("define", root, name=_object_name(kind))


def _obstacle_shadow(shape):
    if shape.path or shape.height < 0.1:
        return []
    if shape.field.startswith("One_Lane"):
        return [
            shadows.blob_sheet(box.size[0], box.size[2], box.centre[0]) for box in shape.boxes if box.layer == SOLID
        ]
    return [shadows.blob_sheet(shape.width, max(shape.length, 0.5))]


def write_shared():
    sheets = {shape.field: parts for shape in SHAPES.values() if (parts := _obstacle_shadow(shape))}
    shadows.write_sheets(RESOURCES / "World/Shadows.glb", sheets)
    shadows.write_png(RESOURCES / "World/Blob.png", shadows.blob_picture())
    definitions = (_obstacle_definition(kind, shape, shape.field in sheets) for kind, shape in SHAPES.items())
    write_xml(RESOURCES / "World/ObstacleShapes.xml", Element("group", definitions, once=True), SOURCE)
    # Floors overlap: far along the track, rounding would leave a crack between them for the ground ray to fall through.
    bounds = [
        Box("Floor", (0, -0.5, 0), (8, 1, CELL_LENGTH + 0.1), WALKABLE),
        Box("LeftWall", (-2.9, 4, 0), (1, 8, CELL_LENGTH)),
        Box("RightWall", (2.9, 4, 0), (1, 8, CELL_LENGTH)),
    ]
    write_xml(RESOURCES / "World/TileColliders.xml", Element("group", map(collider, bounds)), SOURCE)


# Tiles


def _tiles(environment):
    zones = {name: getattr(environment, name.lower()) for name in ZONES}
    yield home_tile(environment)
    yield lay_out(environment, "Start", environment.inner, first=[Put(environment.inner.entrance, z=-6)])
    for name, zone in zones.items():
        yield lay_out(environment, f"{name}Resurect", zone)
        for i in range(2 if zone.covered else 3):
            yield lay_out(environment, f"{name}{i + 1}", zone, first=zone.landmarks[i], turn=i + 1)
        for target in () if zone.covered else LEADS_TO[name]:
            yield lay_out(environment, f"{name}To{target}", zone, zones[target])
    for target in ["Out"] + FIRST_THEMES:
        sign = Piece(exit_sign, "EXIT" if target == "Out" else target.upper())
        yield lay_out(
            environment,
            f"TunnelTo{target}",
            environment.tunnel,
            first=[Put(sign, side * 2.4, z=11.5) for side in (-1, 1)],
        )


def _batch_line(kit, put, whole):
    words = [kit.add(put.piece, put.mirrored, whole), tuple(round(c, 2) for c in (put.x, put.y, put.z))]
    if put.mirrored or put.scale != 1:
        words += [(0, 0, 0), (-put.scale if put.mirrored else put.scale, put.scale, put.scale)]
    return format_value(tuple(words))


def _moving(kit, put):
    body = Element("object", Element("MeshRenderer", mesh=f"{kit.path}#{kit.add(put.piece, whole=True)}"), name="Body")
    place = (put.x, put.y, put.z)
    if put.travel:
        carrier = Element("object", body, name="Carrier", position=place, scale=put.scale)
        return Element(
            "object",
            Element("GameSceneryObject", IsMoving=True, OffsetMultiplier=put.travel),
            carrier,
            name=put.piece.name,
        )
    root = Element("object", name=put.piece.name, position=place, scale=put.scale)
    if put.clip:
        return root.add(Element("Animation", clips="World/clips.xml", default=put.clip, autoPlay=True), body)
    if put.whirl:  # the spinner turns about its own z, so that is stood upright
        root.attributes["rotation"], body.attributes["rotation"] = (-90, 0, 0), (90, 0, 0)
    return root.add(Element("Rotate", rotationSpeed=put.spin or put.whirl), body)


def _roof(tile):
    if not tile.far.covered:
        return None
    length = CELL_LENGTH if tile.near.covered else CELL_LENGTH / 2
    return collider(
        Box("Roof", (0, TUNNEL_ROOF + 0.25, (CELL_LENGTH - length) / 2), (6, 0.5, length), WALKABLE, "Roof")
    )


def _span(footprint):
    """Marks the room that a piece over the track takes up; the track runs along z, squeezed to the cell's length."""
    left, right, near, far = footprint
    squeeze = CELL_LENGTH / TILE_LENGTH
    low, high = clearance.SPAN_LOW, clearance.SPAN_HIGH
    return Element(
        "object",
        Element("OverheadSpan", size=(right - left, high - low, (far - near) * squeeze)),
        name="Span",
        position=((left + right) / 2, (low + high) / 2, (near + far) / 2 * squeeze),
    )


def _faults(tile, kit):
    yield from (f"{name} is in the way" for name in sorted(clearance.intruders(tile)))
    triangles = Counter()
    for put in tile.puts:
        triangles[put.piece.name] += kit.nodes[
            kit.add(put.piece, put.mirrored, tile.whole or put.moves)
        ].triangle_count()
    if triangles.total() > TILE_BUDGET:
        yield f"{triangles.total()} triangles, most of them in {triangles.most_common(7)}"


def _write_tiles(environment, folder):
    """Returns the faults found in them."""
    kit, sheets, faults = Kit(f"{folder}/Scenery.glb"), {}, []
    for tile in _tiles(environment):
        verges = (tile.near.verge, tile.far.verge)
        sheet = sheets.setdefault(verges, f"Sheet{len(sheets) + 1}")
        picture = f"{folder}/Shadows/{tile.name}.png"
        shadows.write_png(RESOURCES / picture, shadows.bake(tile, environment))
        scenery = Element(
            "object",
            _batch(kit, (_batch_line(kit, p, tile.whole) for p in tile.puts if not p.moves)),
            _sheet(f"{folder}/Sheets.glb#{sheet}", picture),
            name="Scenery",
            scale=f"1 1 {CELL_LENGTH / TILE_LENGTH:g}",
        )
        root = Element(
            "object",
            Element("include", file="World/TileColliders.xml"),
            _roof(tile),
            map(_span, clearance.spans(tile)),
            scenery,
            (_moving(kit, put) for put in tile.puts if put.moves),
            name=f"{environment.name}{tile.name}",
        )
        write_xml(RESOURCES / folder / f"Tiles/{tile.name}.xml", root, SOURCE)
        faults += (f"{environment.name} {tile.name}: {fault}" for fault in _faults(tile, kit))
    kit.write(RESOURCES)
    shadows.write_sheets(
        RESOURCES / folder / "Sheets.glb", {name: [shadows.tile_sheet(*verges)] for verges, name in sheets.items()}
    )
    return faults


# Obstacles


def write_pack(pack):
    """Writes a pack's models and templates. Each look is a list of (piece, x, y, z)."""
    kit = Kit(f"World/Obstacles/{pack.name}.glb")
    root = Element("object", Element("include", file="World/ObstacleShapes.xml"), name="Obstacles")
    root.add(Element("NurlaRunObstacles", **{shape.field: shape.field for shape in SHAPES.values()}))
    for kind, look in pack.looks().items():
        body = Element(
            "object",
            _batch(kit, (format_value((kit.add(piece, whole=True), *place)) for piece, *place in look)),
            name="Model",
        )
        enemy = [Element("Chav"), Element("Animation", clips="World/clips.xml", default="Walk", autoPlay=True)]
        root.add(Element(_object_name(kind), enemy if kind == "ENEMY" else None, body))
    kit.write(RESOURCES)
    write_xml(RESOURCES / f"World/Obstacles/{pack.name}.xml", root, SOURCE)


# The asset


def _sub_theme(name, folder):
    tiles = {"HomeTile": "Home", "StartTile": "Start", "ResurectTile": f"{name}Resurect", "StraightTile1": f"{name}1"}
    if name == "Tunnel":  # it draws on its first and third straights only
        tiles |= {"StraightTile3": "Tunnel2", "TransitionTileInner": "TunnelToOut"}
        tiles |= {f"TransitionTileTheme{theme}": f"TunnelTo{theme}" for theme in FIRST_THEMES}
    else:
        tiles |= {"StraightTile2": f"{name}2", "StraightTile3": f"{name}3"}
        tiles |= {f"TransitionTile{target}": f"{name}To{target}" for target in LEADS_TO[name]}
    # Paths rather than references: an environment's tiles are read only while it is in use.
    fields = {field: f"{folder}/Tiles/{tile}" for field, tile in tiles.items()}
    transitions = [ZONES[target] for target in LEADS_TO[name]]
    return Element("object", Element("ZubboRunSubTheme", availableTransitions=transitions, **fields), name=name)


def _tunnel_chance(origin, target):
    """A tunnel always leads somewhere else. It cannot reach the Islands: that draw counts as the City."""
    return 0 if target in (origin, "Islands") else 1


def write_environment(environment):
    """Returns the faults found in its tiles."""
    name, folder = environment.name, f"World/{environment.name}"
    write_glb(RESOURCES / folder / "Backdrop.glb", [Node("Backdrop", environment.backdrop().glow())])
    asset = Element(
        "ZubboRunEnvironment",
        Element("skybox", backdrop=f"{folder}/Backdrop.glb#Backdrop", **environment.sky),
        Element("Environments", **{zone: zone for zone in ZONES}),
        theme=name,
        isUnlocked=name in FIRST_THEMES,
        availableTransitions=THEMES,
        transitionChance=[_tunnel_chance(name, target) for target in THEMES],
        obstaclePack=f"World/Obstacles/{environment.pack.name}",
        models=folder,
        obstacleModels=f"World/Obstacles/{environment.pack.name}.glb",
    )
    write_xml(
        RESOURCES / f"Environments/{name}.xml",
        Element("object", asset, (_sub_theme(zone, folder) for zone in ZONES), name=name),
        SOURCE,
    )
    return _write_tiles(environment, folder)
