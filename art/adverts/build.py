"""The local advert provider's posters and banner: scenes staged from the game's content and shot with playtest.

Build the game first, and run this part again after the world or the cast has changed.
"""

import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from kit.files import RESOURCES, ROOT, Element, write_if_changed

PLAYTEST = ROOT / "build/bin/playtest"
POSTER = (720, 1280)
BANNER = (960, 120)
TILE_LENGTH = 39.95
OVERSAMPLING = 2
FULL_STRIDE = 0.42  # Seconds into the running clip.


@dataclass
class Poster:
    theme: str
    stretch: str
    headline: str
    ribbon: str
    line: str
    runners: tuple  # The star, then the two behind.


POSTERS = [
    Poster("Islands", "Park", "TREASURE AHEAD!", "blue", "Set sail for the Islands",
           ("Coral", "Finn", "Bubbles")),
    Poster("Future", "Inner", "RUN THE FUTURE!", "purple", "Race through the neon night",
           ("Volt", "Zazodu", "Nova")),
    Poster("WildWest", "Inner", "SADDLE UP!", "red", "There's gold in the Wild West",
           ("Dusty", "Toro", "Biscuit")),
    Poster("Arctic", "Park", "KEEP YOUR COOL!", "purple", "Slip and slide across the Arctic",
           ("Pip", "Nuka", "Helga")),
    Poster("Park", "Park", "MEET THE GANG!", "red", "Over thirty runners to collect",
           ("Zudur", "Miso", "Bonbon")),
]


def camera(theme, position, rotation, field_of_view):
    sky = ElementTree.parse(RESOURCES / f"Environments/{theme}.xml").find(".//skybox").attrib
    return Element("object", Element("Camera", Element("sky", **sky), fieldOfView=field_of_view),
                   position=position, rotation=rotation)


def road(theme, stretch):
    return [Element("object", template=f"World/{theme}/Tiles/{stretch}{n % 2 + 1}", position=(0, 0, n * TILE_LENGTH))
            for n in range(3)]


def runner(name, position, turn):
    """Running at the camera."""
    x, _, z = position
    return [Element("object", Element("Animation", default="Running_Run"), template=f"Characters/{name}", position=position,
                    rotation=(0, 180 + turn, 0)),
            Element("object", template="Props/Shadow", position=(x, 0.03, z))]


def coin(position, turn):
    return Element("object", Element("MeshRenderer", mesh="Props/props.glb#Coin"), position=position,
                   rotation=(0, turn, turn / 3))


def shade(height):
    """Darkens the foot of the picture, for the words on it. A gradient can only fade out downwards, so it is turned."""
    return Element("object", Element("Image", color="#141040d8", colorBottom="#14104000"), anchor="bottom",
                   size=(0, height), rotation=(0, 0, 180))


def scene(size, world, interface):
    canvas = Element("object", Element("Canvas", referenceSize=size), interface)
    return Element("scene", Element("include", file="Interface/Kit.xml"), world, canvas, wide=True)


def poster_scene(poster):
    star, left, right = poster.runners
    world = [camera(poster.theme, (0, 0.75, 2), (-5, 0, 4), 62), road(poster.theme, poster.stretch),
             runner(star, (0, 0, 4.75), 14), runner(left, (-1.0, 0, 6.3), -12), runner(right, (1.0, 0, 6.1), 16),
             coin((-0.95, 1.5, 5.3), 25), coin((0.95, 1.75, 5.6), -35), coin((0.3, 2.0, 7.5), 15)]
    interface = [shade(300),
                 Element("logo", anchor="top", pos=(0, -100), size=(450, 300)),
                 Element("ribbon", text=poster.headline, color=poster.ribbon, anchor="bottom", pos=(0, 128),
                         size=(690, 124)),
                 Element("label", text=poster.line, look="heading", anchor="bottom", pos=(0, 30), size=(640, 96))]
    return scene(POSTER, world, interface)


def banner_scene():
    world = [camera("Islands", (0, 1.2, 2), (-2, 0, 0), 16), road("Islands", "Park")]
    portraits = [Element("picture", sprite=f"Portraits/Characters/{name}.png", anchor="bottom-right", size=124,
                         pos=(-70 - 84 * place, -10))
                 for place, name in enumerate(("Miso", "Zudur", "Zuzi"))]
    interface = [Element("object", Element("Image", color="#7a3cf0b8", colorBottom="#2b1c90e0")),
                 Element("logo", anchor="left", pos=(12, 0), size=(165, 110)),
                 Element("label", text="COLLECT THEM ALL!", look="gold", anchor="left", pos=(186, 2), size=(420, 64)),
                 portraits,
                 Element("picture", sprite="Adverts/Mark.svg", anchor="top-right", pos=(-8, -8), size=(56, 36))]
    return scene(BANNER, world, interface)


def shoot(staged, size, name):
    width, height = size
    with tempfile.TemporaryDirectory() as folder:
        write_if_changed(Path(folder) / "Scenes/advert.xml", "\n".join(staged.lines()))
        subprocess.run([PLAYTEST, "--overlay", folder, "--scene", "advert",
                        "--size", f"{width * OVERSAMPLING}x{height * OVERSAMPLING}", "-"],
                       input=f"start\nwait {FULL_STRIDE}\nshot shot.png\n", text=True, cwd=folder, check=True)
        picture = subprocess.run(["convert", "shot.png", "-resize", f"{width}x{height}", "-strip", "-quality", "88",
                                  "jpg:-"], cwd=folder, check=True, stdout=subprocess.PIPE).stdout
    write_if_changed(RESOURCES / "Adverts" / name, picture)


if not PLAYTEST.exists():
    sys.exit(f"{PLAYTEST} is missing: build the game first")
for number, poster in enumerate(POSTERS, 1):
    shoot(poster_scene(poster), POSTER, f"Poster{number}.jpg")
shoot(banner_scene(), BANNER, "Banner.jpg")
