"""The kit's furniture: buttons, panels, bars and backdrops, most of them nine-slices."""

from .drawing import *

COLOURS = {"green": GREEN, "blue": BLUE, "red": RED, "purple": PURPLE, "yellow": GOLD, "pink": PINK, "grey": GREY}
DEEP_BLUE = Tone("#62c4ff", "#2a7ae6", "#1f5ccb", "#15399a")
DEEP_PURPLE = Tone("#c48cff", "#7d45dd", "#6130c0", "#40198e")
SHADOW = "#0c0836"


def _slab(width, height, radius, lip, tone, face):
    """A thick shape seen from a little above: shadow, outline, lip and face."""
    height -= 5
    return (
        fill(box(1, 6, width - 2, height - 1, radius), SHADOW, 0.3)
        + fill(box(0, 0, width, height, radius), INK)
        + fill(box(4, 4, width - 8, height - 8, radius - 4), tone.edge)
        + fill(box(4, 4, width - 8, height - 8 - lip, radius - 4), shaded(tone.light, tone.body))
        + fill(box(7, 8, width - 14, height - 14 - lip, radius - 7), face)
    )


def button(tone):
    gloss = fill(box(11, 11, 98, 33, 17, 8), shaded("#ffffff66", "#ffffff1c"))
    glint = stroke("M16 27Q17 18 25 16", 4.5, "#ffffff", 0.9)
    return document(120, 104, _slab(120, 104, 28, 10, tone, shaded(tone.body, tone.body, tone.shade)) + gloss + glint, (32, 30, 32, 40))


def round_button(tone):
    return document(96, 96, (
        fill(ellipse(48, 51, 45), SHADOW, 0.3) + fill(ellipse(48, 46, 46), INK) + fill(ellipse(48, 46, 42), tone.edge)
        + fill(ellipse(48, 42.5, 41, 38.5), shaded(tone.light, tone.body))
        + fill(ellipse(48, 43.5, 38, 35.5), shaded(tone.body, tone.body, tone.shade))
        + fill("M14 42C14 2 82 2 82 42Q48 32 14 42Z", shaded("#ffffff66", "#ffffff14"))
        + stroke("M21 28Q25 19 34 15", 4, "#ffffff", 0.9)))


def badge(tone):
    rim = fill(box(0, 0, 52, 48, 24), INK) + fill(box(3, 3, 46, 42, 21), "#ffffff")
    return document(52, 48, rim + fill(box(6, 6, 40, 36, 18), lit(tone)), (24, 24, 24, 24))


def tab(tone):
    return document(120, 90, (
        fill(box(0, 0, 120, 90, 28, 6), INK) + fill(box(4, 4, 112, 82, 24, 3), shaded(tone.light, tone.shade))
        + fill(box(7, 8, 106, 78, 21, 2), shaded(tone.body, tone.shade))
        + fill(box(11, 11, 98, 30, 17, 6), shaded("#ffffff59", "#ffffff14"))), (32, 30, 32, 12))


def card(tone):
    return document(120, 120, _slab(120, 120, 26, 7, tone, shaded(tone.body, tone.shade)), (28, 28, 28, 38))


def panel(frame, inside):
    rivets = "".join(fill(ellipse(x, y, 3.2), "#ffffff", 0.8) for x in (19, 181) for y in (19, 167))
    return document(200, 200, (
        _slab(200, 200, 44, 9, frame, shaded(frame.body, frame.body))
        + fill(box(16, 16, 168, 154, 30), frame.edge) + fill(box(19, 19, 162, 149, 27), inside.edge)
        + fill(box(19, 24, 162, 144, 27), shaded(inside.body, inside.shade)) + rivets), (50, 54, 50, 62))


def ribbon(tone):
    tail = stroke("M70 30H6L26 66L6 104H92V84Z", 8, INK, inside=INK) + fill("M70 32H10L29 66L10 102H90V84Z", shaded(tone.shade, tone.edge))
    tail += fill("M54 88H90V102Z", INK, 0.7)
    return document(300, 116, (
        tail + group("translate(300 0) scale(-1 1)", tail) + fill(box(46, 2, 208, 92, 16), INK)
        + fill(box(50, 6, 200, 84, 12), tone.edge) + fill(box(50, 6, 200, 77, 12), shaded(tone.light, tone.body))
        + fill(box(53, 10, 194, 72, 10), shaded(tone.body, tone.shade))
        + fill(box(57, 13, 186, 30, 8, 4), shaded("#ffffff4d", "#ffffff0f"))), (100, 0, 100, 0))


def bar(tone):
    gloss = fill(box(8, 4, 48, 10, 5), "#ffffff", 0.45)
    return document(64, 36, fill(box(0, 0, 64, 36, 18), shaded(tone.light, tone.body, tone.body, tone.shade)) + gloss, (18, 18, 18, 18))


def _trough(opacity):
    return fill(box(0, 0, 80, 44, 22), INK, opacity) + fill(box(3, 3, 74, 38, 19), shaded("#15123f", "#2e2c78"), opacity)


def _pattern():
    """Pale grey, so that one tinted pass makes a whole backdrop."""
    bolt = rounded([(6, -24), (-15, 4), (-2, 4), (-6, 24), (15, -5), (2, -5)], 2)
    motifs = ((star(0, 0, 27, 14, radius=5), 45, 45, -14), (bolt, 135, 135, 12), (ellipse(0, 0, 7), 135, 45, 0), (twinkle(0, 0, 13), 45, 135, 0))
    marks = "".join(group(f"translate({x} {y}) rotate({turn})", fill(path, "#ffffff")) for path, x, y, turn in motifs)
    return document(180, 180, fill("M-4 -4H184V184H-4Z", "#ebebeb") + marks)


def _rays():
    glow = '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="200" cy="200" r="200"><stop offset="0.1" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
    rays = f"<path d=\"{''.join(wedge(200, 200, 200, a, a + 15) for a in range(0, 360, 30))}\" fill=\"FADE\"/>\n"
    core = fill(ellipse(200, 200, 130), radial("#ffffffcc", "#ffffff44", "#ffffff00"))
    return document(400, 400, rays + core).replace("<defs>", "<defs>" + glow).replace("FADE", "url(#fade)")


def pieces():
    white = "#ffffff"
    files = {
        "panel-blue": panel(BLUE, DEEP_BLUE),
        "panel-purple": panel(PURPLE, DEEP_PURPLE),
        "panel-cream": panel(BLUE, CREAM._replace(edge="#e8c48a")),
        "panel-dark": panel(Tone("#8d92ea", "#5a5dc0", "#4446a0", "#2b2a78"), NIGHT),
        "card-cream": card(CREAM),
        "card-dark": card(NIGHT._replace(light="#7376d6", body="#3f4096", shade="#302f7c", edge="#232064")),
        "well": document(80, 80, fill(box(0, 0, 80, 80, 22), "#0f1260", 0.2) + fill(box(0, 0, 80, 80, 22), "#0f1260", 0.16)
                         + fill("M0 22Q0 0 22 0H58Q80 0 80 22Q78 5 58 5H22Q2 5 0 22Z", SHADOW, 0.22), (24, 24, 24, 24)),
        "trough": document(80, 44, _trough(1), (22, 22, 22, 22)),
        "pill": document(80, 44, _trough(0.72) + stroke(box(3.5, 3.5, 73, 37, 18.5), 1.5, "#9db4ff", 0.45), (22, 22, 22, 22)),
        "bubble": document(120, 120, _slab(120, 120, 36, 5, WHITE, lit(WHITE)), (38, 38, 38, 46)),
        "bubble-tail": document(48, 40, fill("M2 9L24 38L46 9Z", INK) + fill("M2 2L24 31L46 2Z", WHITE.edge) + fill("M3 0L24 24L45 0Z", WHITE.shade)),
        "box": document(64, 64, fill(box(0, 0, 64, 64, 22), white), (24, 24, 24, 24)),
        "capsule": document(140, 128, fill(box(0, 0, 140, 128, 64), white), (64, 64, 64, 64)),
        "frame": document(80, 80, stroke(box(4, 4, 72, 72, 24), 7, white), (30, 30, 30, 30)),
        "hole": document(80, 80, f'<path fill-rule="evenodd" fill="#fff" d="M-2 -2H82V82H-2Z{box(0, 0, 80, 80, 28)}"/>\n', (30, 30, 30, 30)),
        "disc": document(128, 128, fill(ellipse(64, 64, 63), white)),
        "ring": document(128, 128, stroke(ellipse(64, 64, 55), 16, white)),
        "ring-track": document(128, 128, fill(ellipse(64, 64, 63), INK) + fill(ellipse(64, 64, 42), lit(NIGHT))),
        "glow": document(128, 128, fill(ellipse(64, 64, 64), radial("#ffffff", "#ffffff99", "#ffffff2a", "#ffffff00"))),
        "sparkle": document(64, 64, fill(twinkle(32, 32, 31), white)),
        "rays": _rays(),
        "pattern": _pattern(),
        "round-white": round_button(STEEL._replace(body="#f2f6ff")),
    }
    for name, tone in COLOURS.items():
        files[f"round-{name}"] = round_button(tone)
        for draw in (button, badge, tab, card, bar, ribbon):
            files[f"{draw.__name__}-{name}"] = draw(tone)
    return files
