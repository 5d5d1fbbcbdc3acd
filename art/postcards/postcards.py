"""Draws the little landscapes of the statistics page and the banners of the seasonal events."""

import random
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "Screens" / "Art"


def box(x, y, width, height, fill, radius=2):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius}" fill="{fill}"/>'


def disc(x, y, radius, fill):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{radius:g}" fill="{fill}"/>'


def shape(path, fill):
    return f'<path d="{path}" fill="{fill}"/>'


def line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def placed(x, y, scale, *parts, turn=0):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})">{"".join(parts)}</g>'


# Things stand on their origin and are about 40 high.


def cloud():
    return box(-20, -8, 40, 10, "#fff", 5) + disc(-6, -9, 8, "#fff") + disc(6, -8, 6, "#fff")


def tree(leaves, light):
    crown = disc(0, -28, 13, leaves) + disc(-9, -20, 9, leaves) + disc(9, -20, 9, leaves) + disc(-4, -31, 6, light)
    return box(-2.5, -16, 5, 17, "#8a5230") + crown


def pine():
    tiers = (shape(f"M0 {y - 20}L{w} {y}H{-w}Z", "#1f9a7a") + shape(f"M0 {y - 20}L{w / 2} {y - 10}H{-w / 2}Z", "#fff")
             for y, w in ((-4, 15), (-14, 12), (-23, 9)))
    return box(-2, -6, 4, 7, "#7a4a30") + "".join(tiers)


def palm():
    frond = shape("M0 0Q10 -12 24 0Q11 -4 0 0Z", "#22b45a")
    crown = "".join(placed(5, -36, 1, frond, turn=turn) for turn in (-170, -130, -60, -15, 25, 150))
    return line("M0 0Q-1 -20 5 -36", "#a8703a", 5) + crown + disc(4, -33, 3, "#6b3f1f")


def cactus():
    return line("M0 0V-32M-9 -25V-17Q-9 -12 0 -12M9 -29V-22Q9 -17 0 -17", "#2f9e52", 6)


def tower(width, height, wall, window):
    panes = (box(x, -y, 4, 5, window, 1) for x in range(4, width - 5, 8) for y in range(12, height - 2, 10))
    return box(0, -height, width, height, wall) + "".join(panes)


def cottage(wall, roof):
    return (box(-18, -24, 36, 24, wall) + shape("M-23 -22L0 -42L23 -22Z", roof) + box(-12, -15, 9, 15, roof) +
            box(3, -17, 10, 9, "#bfeaff"))


def big_wheel():
    spokes = "".join(placed(0, -34, 1, line("M0 0V-26", "#fff", 1.5), disc(0, -26, 4.5, colour), turn=index * 45)
                     for index, colour in enumerate(["#ff5a8a", "#ffd42a"] * 4))
    rim = '<circle cy="-34" r="26" fill="none" stroke="#fff" stroke-width="3"/>'
    return line("M-12 0L0 -34L12 0", "#d0407a", 4) + rim + spokes


def flower(petal):
    return "".join(placed(0, 0, 1, disc(0, -4, 3, petal), turn=turn) for turn in range(0, 360, 72)) + disc(0, 0, 2.4, "#ffd42a")


def leaf(colour):
    return shape("M-6 0Q0 -7 7 0Q0 6 -6 0Z", colour)


def picture(width, height, sky, ground, scenery, foreground=""):
    """A rounded card: the sky's two colours, the scenery, a hill in the ground's colour and what stands on that."""
    radius, horizon = height // 12 + 4, height * 0.8
    hill = shape(f"M0 {horizon}Q{width / 4} {horizon - height * 0.08} {width / 2} {horizon}T{width} {horizon}"
                 f"V{height - radius}q0 {radius} {-radius} {radius}H{radius}q{-radius} 0 {-radius} {-radius}Z", ground)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" width="{width}" height="{height}">'
            f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="{horizon}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{sky[0]}"/><stop offset="1" stop-color="{sky[1]}"/></linearGradient>'
            f'{box(0, 0, width, height, "url(#sky)", radius)}{scenery}{hill}{foreground}</svg>\n')


def postcard(sky, ground, *scenery):
    return picture(132, 100, sky, ground, "".join(scenery))


def skyline(walls, window):
    plots = ((8, 26, 50), (37, 28, 70), (68, 26, 44), (97, 28, 60))
    return "".join(placed(x, 88, 1, tower(w, h, wall, window)) for (x, w, h), wall in zip(plots, walls * 2))


def banner(sky, ground, far, landmark, confetti):
    chance = random.Random(7)
    distance = shape("M0 250V200Q90 130 190 195Q300 140 400 200Q540 120 660 190V260Z", far)
    landmarks = "".join(placed(x, 255, size, landmark) for x, size in ((42, 3.2), (236, 1.7), (420, 1.9), (618, 3.2)))
    clouds = "".join(placed(x, y, 2, cloud()) for x, y in ((120, 70), (540, 56)))
    scatter = "".join(placed(20 + index * 19 + chance.uniform(-8, 8), chance.uniform(20, 285), chance.uniform(0.8, 1.5),
                             chance.choice(confetti), turn=chance.uniform(0, 360)) for index in range(33))
    return picture(660, 302, sky, ground, clouds + distance + landmarks, scatter)


DAY = ("#3da8ff", "#d4f2ff")
TRAIN = (box(26, 22, 80, 66, "#0f3f48", 30) + box(40, 32, 52, 52, "#e8eef2", 12) + box(46, 40, 40, 18, "#2b4a70", 5) +
         box(40, 62, 52, 6, "#e8483a", 0) + disc(50, 73, 4, "#ffc43a") + disc(82, 73, 4, "#ffc43a"))
PICTURES = {
    "world-city": postcard(DAY, "#5d6480", placed(90, 22, 0.9, cloud()), skyline(["#d8553f", "#f2b632"], "#fff6d8")),
    "world-suburbs": postcard(DAY, "#7edc8a", placed(100, 24, 0.9, cloud()), placed(48, 84, 1.4, cottage("#fff3e0", "#ff9670")),
                              placed(104, 86, 1.1, tree("#45c48a", "#8af0b8"))),
    "world-park": postcard(DAY, "#58c442", placed(52, 82, 1.1, big_wheel()), placed(106, 86, 1.1, tree("#ff8fc0", "#ffc8e2"))),
    "world-subway": postcard(("#178a8f", "#3fc8c0"), "#e0a030", line("M6 30H126M6 50H126M6 68H126", "#7fdcd8", 1), TRAIN),
    "world-future": postcard(("#1a1260", "#a03ad0"), "#221a58", disc(84, 24, 11, "#ffd0f8"), skyline(["#2c2484", "#4430a8"], "#40f0ff")),
    "world-west": postcard(("#ff7a3a", "#ffe08a"), "#d8923a", disc(84, 44, 18, "#fff4c0"),
                           shape("M6 84L16 44H48L60 84Z", "#b8502e"), placed(100, 86, 1.3, cactus())),
    "world-arctic": postcard(("#27489c", "#8fe4f0"), "#fff", line("M10 30Q40 8 66 24T122 16", "#6affb4", 8),
                             shape("M14 84L54 36L96 84Z", "#c8ecff"), placed(104, 86, 1.2, pine()), placed(26, 84, 0.8, pine())),
    "world-islands": postcard(DAY, "#ffe3a0", disc(102, 24, 12, "#fff090"), box(0, 60, 132, 26, "#22ccd0", 0), placed(48, 84, 1.4, palm())),
    "event-spring": banner(DAY, "#6fd84f", "#a4ea8c", tree("#ff9cc8", "#ffd2e8"), [flower("#fff"), flower("#ff9cc8")]),
    "event-summer": banner(("#1e9cff", "#b8f4ff"), "#ffdf96", "#2fd0d8", palm(), [disc(0, 0, 3, "#e8fcff")]),
    "event-autumn": banner(("#ff8a4a", "#ffe6a0"), "#c8702e", "#f0a850", tree("#e8502a", "#ff9a3a"), [leaf("#e8502a"), leaf("#ffd42a")]),
    "event-winter": banner(("#3050b8", "#a8e0ff"), "#fff", "#d2ecff", pine(), [disc(0, 0, 3, "#fff")]),
}

for name, markup in PICTURES.items():
    (FOLDER / f"{name}.svg").write_text(markup)
