"""Writes the pictures that only the meta-game's screens use, in the manner of the interface kit."""

from pathlib import Path

from interface.drawing import *
from interface.icons import BRONZE

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "Interface" / "Metagame"

WHEEL = 640
HUB = WHEEL // 2
LIME = Tone("#e6ff9a", "#b2ea3a", "#84cc1c", "#4d8a10")
# In the order in which they pass the pointer as the wheel turns clockwise.
SEGMENTS = [ORANGE, RED, PURPLE, BLUE, CYAN, LIME, GREEN, GOLD]


def wheel_face():
    markup = ""
    for i, tone in enumerate(SEGMENTS):
        markup += fill(wedge(HUB, HUB, 290, -45 * (i + 1), -45 * i), tone.shade)
        markup += fill(wedge(HUB, HUB, 262, -45 * (i + 1), -45 * i), tone.body)
    markup += fill(ellipse(HUB, HUB, 250), radial("#ffffffb0", "#ffffff40", "#ffffff00"))
    for width, paint in ((11, INK), (4, "#fff3d6")):
        for i in range(len(SEGMENTS)):
            x, y = polar(HUB, HUB, 288, 45 * i)
            markup += stroke(f"M{HUB} {HUB}L{number(x)} {number(y)}", width, paint)
    return document(WHEEL, WHEEL, markup)


def wheel_rim():
    ring = ellipse(HUB, HUB, 294)
    markup = stroke(ellipse(HUB, HUB, 268), 14, INK, 0.25) + stroke(ring, 48, INK) + stroke(ring, 37, lit(GOLD))
    markup += stroke(ring, 24, lit(RED))
    for i in range(24):
        markup += stroke(ellipse(*polar(HUB, HUB, 294, 15 * i), 8), 2, RED.edge, inside="#ffb347")
    hub = part(ellipse(HUB, HUB, 56), GOLD) + part(ellipse(HUB, HUB, 43), RED).flat() + part(star(HUB, HUB + 1, 35, 17), GOLD).flat()
    return document(WHEEL, WHEEL, markup + hub.markup())


def wheel_lights():
    """Every second bulb of the rim, lit."""
    markup = ""
    for i in range(12):
        x, y = polar(HUB, HUB, 294, 30 * i)
        markup += fill(ellipse(x, y, 24), radial("#fff7a0ff", "#fff7a080", "#fff7a000")) + fill(ellipse(x, y, 8.5), "#ffffff")
    return document(WHEEL, WHEEL, markup)


def wheel_pointer():
    drop = "M48 112L19 58A34 34 0 1 1 77 58Z"
    art = part(drop, WHITE) + part(ellipse(48, 41, 16), RED).flat() + shine("M40 38A9 9 0 0 1 47 32", 3.5)
    return document(96, 124, art.markup())


def wheel_stand():
    art = part(rounded([(150, 8), (250, 8), (340, 170), (60, 170)], 10), RED)
    art += part(rounded([(44, 162), (356, 162), (376, 186), (24, 186)], 6), GOLD).in_front()
    return document(400, 200, art.markup())


def podium():
    art = part("M20 56v34a190 44 0 0 0 380 0v-34Z", PURPLE)
    art += line("M21 72a189 44 0 0 0 378 0", 7, GOLD.body) + part(ellipse(210, 56, 190, 44), CREAM).flat()
    art += line(ellipse(210, 56, 156, 33), 4, CREAM.edge, 0.45)
    art += patch(ellipse(210, 56, 120, 27), radial("#5a3a9080", "#5a3a9050", "#5a3a9000"))
    return document(420, 148, art.markup())


def card_back():
    art = part(box(8, 8, 184, 250, 22), GOLD) + part(box(20, 20, 160, 226, 14), PURPLE).flat()
    art += line(box(32, 32, 136, 202, 8), 3, PURPLE.light, 0.7) + part(star(100, 136, 58, 28), GOLD).in_front()
    art += together(sparkle(x, y, 11) for x, y in ((52, 56), (148, 56), (52, 212), (148, 212)))
    return document(200, 270, art.markup())


def badge(metal, field, feathers, crowned):
    """A shield with room for a number. Higher ranks grow wings, and then a crown."""
    art = Art()
    for side in (-1, 1):
        for i in reversed(range(feathers)):
            root, tip = 100 + side * 40, 100 + side * (88 - 7 * i)
            art += tube(f"M{root} {92 + 16 * i}Q{tip - side * 8} {88 + 19 * i} {tip} {56 + 27 * i}", 15, metal)
    if crowned:
        art += part(rounded([(70, 50), (64, 12), (85, 28), (100, 8), (115, 28), (136, 12), (130, 50)], 3), GOLD)
    shield = "M100 36Q128 52 156 50V110Q154 162 100 186Q46 162 44 110V50Q72 52 100 36Z"
    art += part(shield, metal).in_front()
    art += Art("", group("translate(100 108) scale(0.78) translate(-100 -108)", part(shield, field).face))
    art += shine("M54 60V100") + part(star(100, 170, 21, 10.5), GOLD).in_front()
    return document(200, 200, art.markup())


FILES = {
    "wheel-face": wheel_face(),
    "wheel-rim": wheel_rim(),
    "wheel-lights": wheel_lights(),
    "wheel-pointer": wheel_pointer(),
    "wheel-stand": wheel_stand(),
    "podium": podium(),
    "card-back": card_back(),
    "badge-Bronze": badge(BRONZE, GREEN, 0, False),
    "badge-Silver": badge(STEEL, BLUE, 1, False),
    "badge-Gold": badge(GOLD, RED, 2, False),
    "badge-Ice": badge(CYAN, BLUE, 3, False),
    "badge-Royal": badge(GOLD, PURPLE, 3, True),
    "badge-Legend": badge(PINK, NIGHT, 3, True),
    "badge-Unknown": badge(GREY, NIGHT, 0, False),
}
FOLDER.mkdir(parents=True, exist_ok=True)
for name, markup in FILES.items():
    (FOLDER / f"{name}.svg").write_text(markup)
