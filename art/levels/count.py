"""Counts what the shipped level files offer a player and fails when it falls short of what the game needs.

Usage: count.py [LEVEL_FOLDER]. Prints one line per environment and the totals.
"""

import json
import re
import sys
from collections import defaultdict
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "JSON" / "LevelData"
SUB_THEMES = ["InnerCity", "OuterCity", "Park", "Tunnel"]
TRANSITIONS = ["From" + place for place in SUB_THEMES]
BUCKET_SPEEDS = [0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8]
# The speeds of play reach buckets 0 to 3.
PLAYED_BUCKETS = BUCKET_SPEEDS[:4]
LEAST_ORDINARY_SEGMENTS = 24
LEAST_PATTERNS = 60
VECTOR = re.compile(r"^-?\d+\.\d{2},-?\d+\.\d{2},-?\d+\.\d{2}$")

FAMILIES = {
    "dodge": lambda o: o["type"].startswith("AVOID"),
    "jump": lambda o: re.fullmatch(r"JUMP[1-8]", o["type"]),
    "slide": lambda o: o["type"] in ("SLIDE1", "SLIDE2"),
    "jump-or-slide": lambda o: o["type"].startswith("JUMPSLIDE"),
    "one-lane": lambda o: o["type"].startswith("ONELANE"),
    "ramp": lambda o: o["type"].startswith("RAMP"),
    "long bus": lambda o: o["type"].startswith("BUSLONG"),
    "oncoming traffic": lambda o: _moves(o) and _step(o)[2] < 0 and not _step(o)[0],
    "crossing traffic": lambda o: _moves(o) and _step(o)[0] != 0,
    "lower rail bend": lambda o: o["type"].startswith("GRINDSHORT"),
    "upper rail bend": lambda o: o["type"] in ("GRINDUPPERLEFTTURN", "GRINDUPPERRIGHTTURN"),
    "scaffold": lambda o: o["type"].startswith("SCAFFOLD"),
    "spring": lambda o: o["type"] == "SPRING_PLATFORM",
    "pipe": lambda o: o["type"] == "SLIDE3",
    "water": lambda o: o["type"] == "JUMP9",
    "tunnel block": lambda o: o["type"] == "TUNNEL_BLOCKER",
    "enemy": lambda o: o["type"] == "ENEMY",
}


def _vector(text):
    return [float(part) for part in text.split(",")[:3]]


def _step(obstacle):
    nodes = [_vector(node) for node in obstacle["locationNodes"]]
    return [b - a for a, b in zip(nodes[0], nodes[-1])]


def _moves(obstacle):
    return float(obstacle["speed"]) > 0 and any(_step(obstacle))


def _bucket_of(speed):
    return next((i for i, top in enumerate(BUCKET_SPEEDS) if speed <= top), 0)


def _suits(segment, speed):
    least, most = float(segment["MinSpawnDistance"]), float(segment["MaxSpawnDistance"])
    return least <= speed and (most == 0 or most >= speed)


def _pattern(segment):
    """The design behind a segment, whatever its environment, mirroring or tunnel dressing."""
    stem = segment["Name"].split(": ", 1)[-1].removeprefix("Tunnel ")
    return re.sub(r" Mirrored\b", "", stem)


def _tile_vectors(tile):
    yield from tile["CoinLocations"]
    for kind in ("CoinCurveData",):
        yield from (arc["Position"] for arc in tile[kind])
    for kind in ("Powerups", "Portals"):
        yield from (pickup["location"] for pickup in tile[kind])
    for obstacle in tile["Obstacles"]:
        yield from obstacle["locationNodes"] + obstacle["rotationNodes"]


def check_tiles(tile_list, faults):
    names = [tile["Name"] for tile in tile_list]
    faults += [f"tile name {name!r} is used twice" for name in sorted({n for n in names if names.count(n) > 1})]
    for tile in tile_list:
        if tile["Type"] == "RunD":
            faults.append(f"{tile['Name']} is RunD, which has no model")
        bad = [vector for vector in _tile_vectors(tile) if not VECTOR.match(vector)]
        if bad:
            faults.append(f"{tile['Name']} writes the vector {bad[0]!r} without two decimals")


def check_environment(theme, lists, tiles, faults):
    where = lambda place: f"{theme} {place}"
    for place in SUB_THEMES + TRANSITIONS + ["Tutorial", "QuickTutorial"]:
        if not lists[place]:
            faults.append(f"{where(place)} has no segment")
    for place in SUB_THEMES + TRANSITIONS:
        for speed in PLAYED_BUCKETS:
            if not any(_suits(s, speed) and float(s["TimeUntilNextAllowed"]) <= 0 for s in lists[place]):
                faults.append(f"{where(place)} has no segment without a cool-down for bucket {_bucket_of(speed)}")
    for place in TRANSITIONS:
        for segment in lists[place]:
            if tiles[segment["Tiles"][-1]]["Type"] != "AreaTransition":
                faults.append(f"{segment['Name']} does not end in an area transition")
    for segment in lists["Tutorial"]:
        if tiles[segment["Tiles"][-1]]["Type"] != "TutorialEnd":
            faults.append(f"{segment['Name']} does not end in the tutorial's end")
    for segment in lists["QuickTutorial"]:
        if any(tiles[name][key] for name in segment["Tiles"] for key in ("Obstacles", "CoinLocations", "Powerups")):
            faults.append(f"{segment['Name']} is not flat and empty")
    for segment in (s for place in lists for s in lists[place]):
        for key in ("MinSpawnDistance", "MaxSpawnDistance"):
            if float(segment[key]) not in [0] + BUCKET_SPEEDS:
                faults.append(f"{segment['Name']}: {key} {segment[key]} is no bucket's speed")
        tutorial = segment["location"] in ("Tutorial", "Tutorial2", "QuickTutorial")
        for name in segment["Tiles"]:
            if name.startswith("Tut") != (tutorial and not name.startswith("Quick")):
                faults.append(f"{segment['Name']}: tile {name!r} is named against its use")
            if (segment["location"] in ("Tunnel", "FromTunnel")) != ("Tunnel" in name):
                faults.append(f"{segment['Name']}: tile {name!r} says otherwise whether it is a tunnel")


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else FOLDER
    tile_list = json.loads((folder / "ServerData_Tiles.json").read_text())["Tiles"]
    segments = json.loads((folder / "ServerData_Segments.json").read_text())["Segments"]
    tiles = {tile["Name"]: tile for tile in tile_list}
    faults = []
    check_tiles(tile_list, faults)

    by_theme = defaultdict(lambda: defaultdict(list))
    for segment in segments:
        by_theme[segment["theme"]][segment.get("location") or "Anywhere"].append(segment)

    families_in_all = set()
    for theme, lists in by_theme.items():
        check_environment(theme, lists, tiles, faults)
        ordinary = [s for place in SUB_THEMES for s in lists[place]]
        met = [tiles[name] for s in ordinary + [s for p in TRANSITIONS for s in lists[p]] for name in s["Tiles"]]
        families = {f for tile in met for o in tile["Obstacles"] for f, test in FAMILIES.items() if test(o)}
        families_in_all |= families
        resting = sum(float(s["TimeUntilNextAllowed"]) > 0 for s in ordinary)
        print(f"{theme}: {len(ordinary)} ordinary segments ("
              + ", ".join(f"{place} {len(lists[place])}" for place in SUB_THEMES) + "), "
              + f"{sum(len(lists[p]) for p in TRANSITIONS)} transitions, {resting} with a cool-down, "
              + f"{sum(len(t['Powerups']) for t in met)} power-up points, {sum(len(t['Portals']) for t in met)} "
              + f"portal points, {len(families)} of {len(FAMILIES)} families, "
              + f"tutorials {len(lists['Tutorial'])} full and {len(lists['QuickTutorial'])} quick")
        if len(ordinary) < LEAST_ORDINARY_SEGMENTS:
            faults.append(f"{theme} has only {len(ordinary)} ordinary segments")
        if not any(t["Portals"] for t in met):
            faults.append(f"{theme} has no portal point")

    patterns = {_pattern(s) for s in segments if s["location"] in SUB_THEMES}
    cool_downs = sorted({float(s["TimeUntilNextAllowed"]) for s in segments})
    print(f"In all: {len(segments)} segments, {len(tiles)} tiles, {len(patterns)} patterns, cool-downs {cool_downs}, "
          f"families {len(families_in_all)} of {len(FAMILIES)}")
    if len(patterns) < LEAST_PATTERNS:
        faults.append(f"only {len(patterns)} patterns")
    faults += [f"no environment uses the family {f!r}" for f in FAMILIES if f not in families_in_all]
    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
