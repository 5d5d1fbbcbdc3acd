"""A small vocabulary for the interface's SVG art, limited to what the game's SVG reader understands."""

import math
import re
from typing import NamedTuple

INK = "#1c1850"  # every outline


class Tone(NamedTuple):
    """A material lit from above: its highlight, body, shade and edge."""

    light: str
    body: str
    shade: str
    edge: str


GOLD = Tone("#fff58a", "#ffcf24", "#ff9d0a", "#c46200")
ORANGE = Tone("#ffc061", "#ff8d1f", "#f2600c", "#a83a06")
RED = Tone("#ff8f80", "#f9443f", "#d61f38", "#8f1230")
PINK = Tone("#ffa6d8", "#ff5cb0", "#e82f8f", "#9c1766")
PURPLE = Tone("#d3a0ff", "#a659fa", "#8034e0", "#501ca3")
BLUE = Tone("#7fdcff", "#2ba6ff", "#1679ee", "#0e48ad")
CYAN = Tone("#d4fdff", "#5fe6fa", "#1cb8ea", "#0b76b5")
GREEN = Tone("#c0fa63", "#68d72b", "#35b022", "#1c7420")
GREY = Tone("#d5dbea", "#a6afc9", "#838cad", "#555c80")
STEEL = Tone("#ffffff", "#d7e1f3", "#9fb0d2", "#5e6c96")
WHITE = Tone("#ffffff", "#ffffff", "#d6e4fb", "#9db2dc")
CREAM = Tone("#fffdf4", "#fff3d6", "#ffe2ab", "#cf9650")
WOOD = Tone("#e9a562", "#c4763a", "#9a5226", "#5f2e17")
SKIN = Tone("#ffe6c9", "#ffc999", "#f5a56e", "#bd6b3d")
NIGHT = Tone("#4a4c9c", "#33337c", "#26245f", "#1c1850")


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    arc = f"A{number(rx)} {number(ry)} 0 0 1"
    left, right = f"{number(x - rx)} {number(y)}", f"{number(x + rx)} {number(y)}"
    return f"M{left}{arc} {right}{arc} {left}Z"


def box(x, y, width, height, radius, bottom_radius=None):
    low = radius if bottom_radius is None else bottom_radius
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], [radius, radius, low, low])


def rounded(points, radius):
    """A polygon whose corners are rounded from `radius` (one for all, or one each) before each point."""
    radii = radius if isinstance(radius, list) else [radius] * len(points)
    path = ""
    for i, corner in enumerate(points):

        def towards(other, share):
            reach = share * min(radii[i] / math.dist(corner, other), 0.5)
            return " ".join(number(c + (o - c) * reach) for c, o in zip(corner, other))

        before, after = points[i - 1], points[(i + 1) % len(points)]
        path += f"{'L' if i else 'M'}{towards(before, 1)}"
        path += f"C{towards(before, 0.448)} {towards(after, 0.448)} {towards(after, 1)}"
    return path + "Z"


def polar(x, y, radius, degrees):
    """The point at a bearing clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5, radius=4):
    corners = [polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(points * 2)]
    return rounded(corners, [radius / 3 if i % 2 else radius for i in range(points * 2)])


def wedge(x, y, radius, start, end):
    a, b = (" ".join(map(number, polar(x, y, radius, angle))) for angle in (start, end))
    return f"M{x} {y}L{a}A{radius} {radius} 0 0 1 {b}Z"


def twinkle(x, y, size):
    return f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}Q{x} {y} {x - size} {y}Q{x} {y} {x} {y - size}Z"


def shaded(*colours):
    """A paint that runs through the colours from the top of a shape to its bottom."""
    return "url(#v" + "-".join(colour[1:] for colour in colours) + ")"


def lit(tone):
    return shaded(tone.light, tone.body, tone.shade)


def radial(*colours):
    return "url(#r" + "-".join(colour[1:] for colour in colours) + ")"


def fill(path, paint, opacity=1):
    faded = f' fill-opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="{paint}"{faded}/>\n'


def stroke(path, width, paint, opacity=1, inside="none"):
    faded = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="{inside}" stroke="{paint}" stroke-width="{number(width)}"{faded}/>\n'


def group(transform, markup):
    return f'<g transform="{transform}">\n{markup}</g>\n' if markup else ""


def _gradient(name):
    colours = name[1:].split("-")
    stops = ""
    for i, colour in enumerate(colours):
        opacity = f' stop-opacity="{number(int(colour[6:], 16) / 255)}"' if colour[6:] else ""
        stops += f'<stop offset="{number(i / (len(colours) - 1))}" stop-color="#{colour[:6]}"{opacity}/>'
    if name[0] == "r":
        return f'<radialGradient id="{name}" cx="50%" cy="50%" r="50%">{stops}</radialGradient>\n'
    return f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient>\n'


def document(width, height, markup, borders=None):
    """A whole file; `borders` (left, top, right, bottom) makes it a nine-slice."""
    gradients = "".join(map(_gradient, sorted(set(re.findall(r"url\(#([^)]+)\)", markup)))))
    sliced = f' data-slice="{" ".join(map(str, borders))}"' if borders else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"{sliced}>\n'
        f'<defs>\n{gradients}</defs>\n<g stroke-linecap="round" stroke-linejoin="round">\n{markup}</g>\n</svg>\n'
    )


class Art:
    """A drawing in two layers, so that however many parts it has, one dark outline runs round them all."""

    OUTLINE = 5.5

    def __init__(self, outline="", face=""):
        self.outline, self.face = outline, face

    def __add__(self, other):
        return Art(self.outline + other.outline, self.face + other.face)

    def placed(self, x=64, y=64, scale=1, turn=0, mirror=False):
        """Moves the middle of a 128-unit drawing to x, y. The outline keeps most of its weight when scaled."""
        transform = f"translate({x} {y}) rotate({turn}) scale({-scale if mirror else scale} {scale}) translate(-64 -64)"
        extra = 2 * Art.OUTLINE * (scale**-0.6 - 1)
        outline = re.sub(r'width="([\d.]+)"', lambda m: f'width="{number(float(m[1]) + extra)}"', self.outline)
        return Art(group(transform, outline), group(transform, self.face))

    def in_front(self):
        """Keeps its own outline where it overlaps what was drawn before."""
        return Art(self.outline, self.outline + self.face)

    def flat(self):
        return Art("", self.face)

    def markup(self, drop=3):
        return group(f"translate(0 {drop})", self.outline) + self.outline + self.face


def together(drawings):
    return sum(drawings, Art())


def part(path, tone, edge=2.5):
    """A solid piece of a drawing."""
    face = stroke(path, edge, tone.edge, inside=lit(tone)) if edge else fill(path, lit(tone))
    return Art(stroke(path, 2 * Art.OUTLINE + edge / 2, INK, inside=INK), face)


def tube(path, width, tone):
    """A fat rounded line, lit from above."""
    face = stroke(path, width, tone.shade)
    face += group(f"translate(0 {number(-width * 0.09)})", stroke(path, width * 0.8, tone.body))
    face += group(f"translate(0 {number(-width * 0.24)})", stroke(path, width * 0.24, tone.light, 0.85))
    return Art(stroke(path, width + 2 * Art.OUTLINE, INK), face)


def patch(path, paint, opacity=1):
    return Art("", fill(path, paint, opacity))


def line(path, width, paint, opacity=1):
    return Art("", stroke(path, width, paint, opacity))


def shine(path, width=4.5):
    return line(path, width, "#ffffff", 0.8)


def sparkle(x, y, size):
    return patch(twinkle(x, y, size), "#ffffff")
