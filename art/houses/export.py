"""Writes a house's model, template, data asset and pictures, and what all houses share."""

import json

from cast.forms import floodlit
from cast.pictures import write_picture
from kit import RESOURCES, Element, Node, join, occlude, write_glb, write_if_changed, write_xml

from .parts import LAWN_DEPTH, building_site, crane_site, island, lawn

SOURCE = "art/houses"
STEPS = 5
# Beside the home tile, facing the main menu's camera.
PLACE, FACING = (-12, LAWN_DEPTH, 9.85), (0, -90, 0)
SCALE = 0.86  # to fit between the menu's buttons
LAMP = (-0.48, 0.55, -0.68)
ENVIRONMENTS = ["City", "Suburbs", "Park", "Subway", "Future", "WildWest", "Islands", "Arctic"]
OPEN_ENVIRONMENTS = 4


def _bake(upgrade):
    """Shades each step under the steps before it, so that nothing casts a shadow before it is built."""
    for number, step in enumerate(upgrade.steps):
        step.mesh = occlude(
            step.mesh,
            reach=0.6,
            strength=0.45,
            tint="#8a5a8a",
            ground=0,
            others=join(s.mesh for s in upgrade.steps[:number]),
        )


def _built(upgrade, steps=STEPS):
    return join([step.mesh, [spinner.at_rest() for spinner in step.spinners]] for step in upgrade.steps[:steps])


def finished(house):
    return join(_built(upgrade).turn(y=upgrade.yaw).at(*upgrade.position) for upgrade in house.upgrades)


def _spinner_nodes(spinners, prefix, edits):
    """Also adds to `edits` what makes each one turn."""
    nodes = []
    for number, spinner in enumerate(spinners):
        name = f"{prefix}_{number}"
        edits.append(Element("edit", Element("Rotate", rotationSpeed=spinner.degrees_per_second), path=name))
        nodes.append(
            Node(
                name,
                floodlit(spinner.mesh, spinner.lit_from()),
                spinner.position,
                spinner.rotation,
                children=_spinner_nodes(spinner.riders, name, edits),
            )
        )
    return nodes


def _step_picture(house, upgrade, step):
    return f"Portraits/Houses/{house.theme}_{upgrade}_{step}.png"


def _write_model(house):
    nodes, edits, records = (
        [Node("Grounds", lawn(*house.soil) + occlude(house.grounds, strength=0.3, ground=0))],
        [],
        [],
    )
    for u, upgrade in enumerate(house.upgrades):
        name = f"Upgrade{u}"
        steps = [
            Node(
                f"Step{s + 1}",
                floodlit(step.mesh, LAMP),
                children=_spinner_nodes(step.spinners, f"Spinner{u}_{s}", edits),
                extras={"active": False},
            )
            for s, step in enumerate(upgrade.steps)
        ]
        nodes.append(Node(name, None, upgrade.position, (0, upgrade.yaw, 0), children=steps))
        edits.append(
            Element(
                "edit",
                Element("Animator", clips="Clips/house.xml", default="New State"),
                Element(
                    "object",
                    Element("MeshRenderer", mesh=f"Houses/site.glb#{'Site' if u else 'Crane'}"),
                    name="Site",
                    position=(0, 0, -1),
                ),
                Element("object", name="Smoke", template="Effects/BuildSmoke", position=(0, 2, -1.5)),
                Element("object", name="Confetti", template="Effects/BuildConfetti", position=(0, 2.5, -1.5)),
                path=name,
            )
        )
        records.append(
            Element(
                "item",
                Label=upgrade.label,
                Animator=name,
                Animations=[f"lvl{s + 1}" for s in range(STEPS)],
                UpgradeView=[_step_picture(house, u, s) for s in range(STEPS)],
                CurrentlyActive=[False] * STEPS,
                SmokeParticles=f"{name}/Smoke",
            )
        )
    write_glb(RESOURCES / f"Houses/{house.theme}.glb", nodes)
    root = Element(
        "object",
        edits,
        Element("UpgradeGO", Element("m_Upgrades", records)),
        name=f"{house.theme}House",
        model=f"Houses/{house.theme}.glb",
        position=PLACE,
        rotation=FACING,
        scale=SCALE,
    )
    write_xml(RESOURCES / f"Houses/{house.theme}Model.xml", root, SOURCE)


def _write_asset(house, number):
    upgrades = [
        Element(
            "item",
            Element("upgradeCosts", [Element("item", cost=cost) for cost in prices]),
            upgradeType=upgrade.currency,
            currentlyActive=[False] * STEPS,
        )
        for upgrade, prices in zip(house.upgrades, house.prices)
    ]
    asset = Element(
        "ZubboRunHouses",
        Element("upgrades", upgrades),
        houseName=house.name,
        houseID=number,
        AnalyticsName=house.theme,
        isUnlocked=number == 0,
        RemoteConfigPrefix=house.price_prefix,
        startingArea=house.theme,
        theme=f"@Environments/{house.theme}",
        characterId=house.character_id,
        earlyUnlockCost=house.early_unlock_keys,
        upgradeGO=f"@Houses/{house.theme}Model",
        HouseIcon=f"Portraits/Houses/{house.theme}Icon.png",
        HouseShowcase=f"Portraits/Houses/{house.theme}.png",
    )
    write_xml(RESOURCES / f"Houses/{house.theme}.xml", Element("object", asset, name=house.theme), SOURCE)


def _write_pictures(house):
    view = {"yaw": -14, "pitch": 14, "gloss": 0.05}
    for u, upgrade in enumerate(house.upgrades):
        for s in range(STEPS):
            write_picture(RESOURCES / _step_picture(house, u, s), _built(upgrade, s + 1), size=128, **view)
    write_picture(RESOURCES / f"Portraits/Houses/{house.theme}Icon.png", _built(house.upgrades[0]), **view)
    write_picture(
        RESOURCES / f"Portraits/Houses/{house.theme}.png",
        island(*house.soil) + finished(house),
        size=512,
        outline=0.007,
        margin=0.02,
        **view,
    )


def write_house(house, number):
    for upgrade in house.upgrades:
        _bake(upgrade)
    _write_model(house)
    _write_asset(house, number)
    _write_pictures(house)


def _step_clip(step):
    """Shows the steps up to this one, which springs out of the ground."""
    shown = [Element("track", target=f"Step{s}", property="active", keys="0: 1") for s in range(1, step + 1)]
    spring = "0: 0.7 0.05 0.7; 0.22: 0.92 1.18 0.92; 0.42: 1.07 0.9 1.07; 0.6: 0.98 1.04 0.98; 0.8: 1"
    return Element(
        "clip",
        shown,
        Element("track", target="Site", property="active", keys="0: 0"),
        Element("track", target=f"Step{step}", property="scale", keys=spring),
        Element("track", target="Confetti", property="active", keys="0: 0; 0.1: 1; 1.5: 0"),
        name=f"lvl{step}",
        length=1.6,
        tag=f"lvl{step}",
    )


def _saved_record(house, number):
    upgrades = [
        {
            "complete": "False",
            "upgradeStep": 0,
            "maxSteps": STEPS,
            "upgradeType": upgrade.currency,
            "Upgrade Costs": [{"cost": cost, "advert": "False", "facebook": "False"} for cost in prices],
            "Currently Active": [{f"Upgrade {s}": "False"} for s in range(STEPS)],
        }
        for upgrade, prices in zip(house.upgrades, house.prices)
    ]
    return {
        "houseName": house.name,
        "houseID": number,
        "isUnlocked": str(number == 0),
        "Upgrades": upgrades,
        "upgradesComplete": 0,
    }


def _default_save(houses):
    """The house-data file of a new player, laid out as the game writes it."""

    def rows(records):
        return ",".join("\n" + json.dumps(record, separators=(",", ":")) for record in records)

    saved_houses = rows(_saved_record(house, number) for number, house in enumerate(houses))
    environments = rows(
        {"name": name, "isUnlocked": str(number < OPEN_ENVIRONMENTS)} for number, name in enumerate(ENVIRONMENTS)
    )
    return f'{{\n"Houses":[{saved_houses}\n],\n"Environments":[{environments}\n],\n"CharacterSelected":0\n}}'


def write_shared(houses):
    write_glb(
        RESOURCES / "Houses/site.glb",
        [
            Node(name, floodlit(occlude(site(), 0.3, 0.25, ground=0), LAMP))
            for name, site in (("Site", building_site), ("Crane", crane_site))
        ],
    )
    write_xml(
        RESOURCES / "Clips/house.xml",
        Element("clips", Element("clip", name="New State", length=0.1), map(_step_clip, range(1, STEPS + 1))),
        SOURCE,
    )
    write_if_changed(RESOURCES / "JSON/DefaultHouseData.json", _default_save(houses))
