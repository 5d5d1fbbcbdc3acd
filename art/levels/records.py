"""Tiles and segments as the level editor writes them, so that it can open and change them."""

import json

from track import TILE

# What the editor lays for a coin set without offsets.
EDITOR_SET_COINS = 4
EDITOR_SET_LENGTH = 8


def _vector(point, origin=0):
    x, y, z = point
    return ",".join(f"{round(value, 2) + 0:.2f}" for value in (x, y, z - origin))


def _number(value):
    return round(value, 2) if round(value, 2) % 1 else round(value)


def _obstacle(obstacle, origin):
    return {
        "type": obstacle.kind,
        "locationNodes": [_vector(node or obstacle.place, origin) for node in (obstacle.start, obstacle.end)],
        "rotationNodes": [_vector((0, obstacle.yaw, 0))] * 2,
        "CoinLocations": [], "CoinSetData": [], "scale": 1,
        "activationDistance": _number(obstacle.wakes_at), "rotationActivationDistance": 0, "wrapMode": "Once",
        # A one-way walk is this speed times the run speed, which is in tiles a second.
        "speed": _number(obstacle.pace * TILE), "rotationSpeed": 0,
        "animation": obstacle.reaction, "hitSound": "DEFAULT", "idleSound": obstacle.idle_sound,
    }


def _coin_set(coins, origin):
    """Gives the editor's record and the places that the editor works out from it."""
    start = [float(value) for value in _vector(coins.place, origin).split(",")]
    reach = [round(b - a, 2) for a, b in zip(coins.place, coins.end)]
    record = {"Position": _vector(start), "Curved": "False", "XOffset": f"{reach[0] + 0:.2f}",
              "YOffset": f"{reach[1] + 0:.2f}", "ZOffset": f"{reach[2] - EDITOR_SET_LENGTH:.2f}",
              "CoinNumOffset": str(coins.count - EDITOR_SET_COINS)}
    return record, [_vector([a + b * i / (coins.count - 1) for a, b in zip(start, reach)]) for i in range(coins.count)]


def _arc(arc, origin):
    return {"Position": _vector(arc.place, origin), "CurrentSpeed": "0.375", "MinCoins": "5", "MaxCoins": "7",
            "JumpType": arc.jump, "FromCenter": str(arc.jump == "STANDARD")}


def _pickup(kind, spot, origin):
    return {"type": kind, "chance": "100", "location": _vector(spot.place, origin), "UseGlobalChance": "True"}


def tile(track, index, name, kind, prize="Random"):
    """The record of one tile's share of a track; its power-up points are of the kind given."""
    origin = (index + 0.5) * TILE

    def own(things):
        return [thing for thing in things if thing.place[2] // TILE == index]

    coin_sets = [_coin_set(coins, origin) for coins in own(track.coin_sets)]
    return {
        "Name": name, "Type": kind,
        "Portals": [_pickup("City", spot, origin) for spot in own(track.portals)],
        "Powerups": [_pickup(prize, spot, origin) for spot in own(track.prizes)],
        "Obstacles": [_obstacle(obstacle, origin) for obstacle in own(track.obstacles)],
        "CoinLocations": [place for _, places in coin_sets for place in places],
        "CoinSetData": [record for record, _ in coin_sets],
        "CoinCurveData": [_arc(arc, origin) for arc in own(track.arcs)],
        "CameraEffect": "",
    }


def segment(name, theme, location, tiles, speeds=(0, 0), cool_down=0):
    return {"Name": name, "ShouldTest": "False", "EditorDev": "False", "MaxPolyCount": 0, "location": location,
            "theme": theme, "Tiles": tiles, "MinSpawnDistance": f"{speeds[0]:g}", "MaxSpawnDistance": f"{speeds[1]:g}",
            "TimeUntilNextAllowed": f"{cool_down:g}"}


def level_file(head, records):
    """One record a line."""
    return "{" + head + "[" + ",".join("\n" + json.dumps(record, separators=(",", ":")) for record in records) + "]}"
