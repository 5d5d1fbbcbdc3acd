"""Builds the cast. With arguments, only those parts or characters: scripts/art cast:boards,Zuzi"""

import sys

from cast import boards, characters, chests, props, sprites
from cast.motion import export

PARTS = {
    "characters": characters.build,
    "clips": export.build,
    "boards": boards.build,
    "props": props.build,
    "chests": chests.build,
    "sprites": sprites.build,
}

for request in sys.argv[sys.argv.index("--") + 1 :] or PARTS:
    if request in PARTS:
        PARTS[request]()
    elif request in characters.ROSTER:
        characters.build([request])
    else:
        sys.exit(f"{request} is neither a character nor one of {', '.join(PARTS)}")
