"""The game's logo, lettered with a fat round pen."""

from .drawing import *
from .icons import coin, star_shape

# Each letter's pen stroke, about its own centre, 76 units tall.
LETTERS = {
    "Z": "M-26 -38H26L-26 38H28",
    "U": "M-27 -38V8C-27 48 27 48 27 8V-38",
    "B": "M-25 -38V38H2C40 38 40 -1 2 -1H-6H0C35 -1 34 -38 0 -38Z",
    "O": ellipse(0, 0, 30, 39),
    "R": "M-25 38V-38H0C36 -38 36 4 0 4H-22H0L27 38",
    "N": "M-27 38V-38L27 38V-38",
    "!": "M0 -38V10M0 38V38.5",
}
PEN = 25


def _word(text, x, y, scale, tone, arch, lean=0):
    """Answers the word's white rim, its outline and its face, to be stacked with the other words'."""
    rim = outline = face = ""
    for i, letter in enumerate(text):
        step = i - (len(text) - 1) / 2
        place = f"translate({number(x + step * 89 * scale)} {number(y + arch * step * step + lean * step * 0.7)}) rotate({number(step * arch * 1.2 + lean * 0.4)}) skewX({lean}) scale({scale})"
        path = LETTERS[letter]

        def pen(width, paint, drop, opacity=1):
            return group(f"{place} translate(0 {drop})", stroke(path, width, paint, opacity))

        rim += pen(PEN + 34, "#ffffff", 0) + pen(PEN + 34, "#ffffff", 11)
        outline += pen(PEN + 21, INK, 0) + pen(PEN + 21, INK, 11)
        face += pen(PEN + 7, INK, 0) + pen(PEN, tone.edge, 6) + pen(PEN, tone.shade, 0)
        face += pen(PEN - 6, tone.body, -2.5) + pen(6, tone.light, -7, 0.9)
    return rim, outline, face


def logo():
    words = [_word("ZUBBO", 290, 68, 1, GOLD, 3), _word("ZUBBO", 310, 182, 1, CYAN, 3), _word("RUN", 330, 306, 1.18, PINK, 0, -11)]
    streaks = together(tube(f"M{x} {y}H170", 11, WHITE) for x, y in ((92, 296), (60, 326), (104, 356)))
    trinkets = coin().placed(536, 306, 0.62, 14) + star_shape(GOLD).placed(44, 196, 0.46, -16) + star_shape(PINK).placed(556, 84, 0.4, 18)
    rims, outlines, faces = ("".join(layer) for layer in zip(*words))
    plate = fill("M100 60L480 60L500 210L450 240L430 330H200L190 230L110 210Z", INK)  # Closes the chinks between letters.
    lettering = streaks.markup() + rims + plate + outlines + faces + trinkets.markup()
    return document(600, 400, group("translate(15 4) scale(0.95)", lettering))
