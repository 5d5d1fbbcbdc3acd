"""Deals the patterns out to the environments and writes the level files."""

import sys
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
sys.path += [str(ART / "world"), str(ART / "kit")]

import records
from files import RESOURCES, write_if_changed
from patterns import ALWAYS, BRISK, EASY, HARD, PATTERNS
from track import LEFT, MIDDLE, RIGHT, Track
from tutorials import full_tutorial, quick_tutorial

THEMES = ["City", "Suburbs", "Park", "Subway", "Future", "WildWest", "Islands", "Arctic"]
STRAIGHTS = ["RunA", "RunB", "RunC"]
COOL_DOWN_SECONDS = 40
# One in so many tiles with a power-up point holds a present instead, all year round.
PRESENT_EVERY = 4
# How many patterns of each difficulty a sub-theme gets. Every run starts in the inner one, so it has most easy ones.
HANDS = {
    "InnerCity": {EASY: 8, ALWAYS: 7, BRISK: 4, HARD: 3},
    "OuterCity": {EASY: 3, ALWAYS: 4, BRISK: 5, HARD: 4},
    "Park": {EASY: 3, ALWAYS: 4, BRISK: 5, HARD: 4},
    "Tunnel": {EASY: 1, ALWAYS: 2, BRISK: 3, HARD: 3},
}


class Levels:
    def __init__(self):
        self.tiles = {}
        self.segments = []
        self.prize_tiles = 0

    def add_tiles(self, track, names, last_kind=None, presents=True):
        for index, name in enumerate(names):
            if name in self.tiles:
                continue
            kind = last_kind if last_kind and name == names[-1] else STRAIGHTS[(index + len(self.tiles) // 7) % 3]
            record = records.tile(track, index, name, kind)
            if record["Powerups"] and presents:
                self.prize_tiles += 1
                if self.prize_tiles % PRESENT_EVERY == 0:
                    record = records.tile(track, index, name, kind, "ChristmasPresent")
            self.tiles[name] = record
        return names

    def add_pattern(self, pattern, theme, location, mirrored, cool_down):
        track = Track(pattern.tiles, mirrored)
        pattern.draw(track)
        if faults := sorted(set(track.faults())):
            sys.exit(f"{pattern.name}: " + "; ".join(faults))
        stem = "Tunnel " * (location == "Tunnel") + pattern.name + " Mirrored" * mirrored
        tiles = self.add_tiles(track, [f"{stem} {i + 1}" for i in range(pattern.tiles)])
        self.segments.append(records.segment(f"{theme}: {stem}", theme, location, tiles, pattern.speeds, cool_down))

    def add_transitions(self, theme, location):
        """A last question, then a clear tile on which the scenery changes."""
        for mirrored in (False, True):
            track = Track(2, mirrored)
            track.row(20, ".X." if mirrored else "XJ.")
            track.weave((RIGHT, 30), (RIGHT, 40), (LEFT, 55), (MIDDLE, 65))
            track.prize(MIDDLE, 72)
            stem = "Tunnel " * (location == "Tunnel") + "Way Out" + " Mirrored" * mirrored
            tiles = self.add_tiles(track, [stem, f"{stem} Transition"], "AreaTransition")
            self.segments.append(records.segment(f"{theme}: {stem} of {location}", theme, "From" + location, tiles))

    def add_tutorials(self, theme):
        for location, (track, names), last_kind in (("Tutorial", full_tutorial(), "TutorialEnd"),
                                                    ("QuickTutorial", quick_tutorial(), None)):
            # The lessons stay the same all year.
            tiles = self.add_tiles(track, names, last_kind, presents=False)
            self.segments.append(records.segment(f"{theme}: {location}", theme, location, tiles))


def deal(theme_index):
    """Gives each sub-theme its patterns. Every environment cuts the packs elsewhere, so each has its own mix."""
    hands = {location: [] for location in HANDS}
    for speeds in (ALWAYS, EASY, BRISK, HARD):
        pack = [p for p in PATTERNS if p.speeds == speeds and p.where != "tunnel"]
        cut = theme_index * 5 % len(pack)
        pack = pack[cut:] + pack[:cut]
        hands["Tunnel"] += [p for p in reversed(pack) if p.where == "any"][:HANDS["Tunnel"][speeds]]
        for location in ("InnerCity", "OuterCity", "Park"):
            count = HANDS[location][speeds]
            hands[location] += pack[:count]
            pack = pack[count:] + pack[:count]
    hands["Tunnel"] += [p for p in PATTERNS if p.where == "tunnel"]
    return hands


def main():
    levels = Levels()
    for index, theme in enumerate(THEMES):
        for location, hand in deal(index).items():
            for place, pattern in enumerate(hand):
                # The first of a hand suits any speed and is never locked, so a draw always has an answer.
                levels.add_pattern(pattern, theme, location, (index + place) % 2 == 1, COOL_DOWN_SECONDS if place else 0)
            levels.add_transitions(theme, location)
        levels.add_tutorials(theme)

    folder = RESOURCES / "JSON" / "LevelData"
    write_if_changed(folder / "ServerData_Tiles.json", records.level_file('"Version":1,"Tiles":', levels.tiles.values()))
    write_if_changed(folder / "ServerData_Segments.json",
                     records.level_file('"Version":1,"Level":"default","Segments":', levels.segments))
    print(f"{len(PATTERNS)} patterns, {len(levels.tiles)} tiles, {len(levels.segments)} segments")


if __name__ == "__main__":
    main()
