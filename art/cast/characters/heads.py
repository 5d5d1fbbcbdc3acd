"""Heads, faces, hair and hats. Everything here is modelled about the middle of the head, which faces +z."""

from mathutils import Vector

from kit import arc, extrude, join, lathe, loft, mix, shade, torus

from ..forms import Surface, ball, bead, cos, dome, line, oval, patch, sin, strand
from ..palette import INK, WHITE
from ..rig import EYE_HEIGHT, HEAD_CENTRE

SIZE, SQUARENESS = (0.27, 0.24, 0.25), 2.3
SKULL = Surface(ball(*SIZE, sides=40, rings=28, squareness=SQUARENESS))
EYE_X, EYE_Y = 0.104, EYE_HEIGHT - HEAD_CENTRE.y
MOUTH_COLOUR, TONGUE = "#7a1f3a", "#ff7d8e"


def on_skull(azimuth, elevation, swell=1):
    """A point of the head. The azimuth is 0 at the nose and 90 at the right ear."""
    d = Vector((sin(azimuth) * cos(elevation), sin(elevation), cos(azimuth) * cos(elevation)))
    return d * Vector(SIZE) * swell / sum(abs(c) ** SQUARENESS for c in d) ** (1 / SQUARENESS)


def skull(colour):
    return ball(*SIZE, colour, 20, 12, SQUARENESS)


def paint_on(f, *shapes, lift=0.003):
    f.head(SKULL.front(join(shapes), lift), shaded=False)


def human_head(f, skin, ears=True):
    f.head(skull(skin))
    f.head(
        ball(0.027, 0.02, 0.024, skin, 8, 4)
        .gradient(mix(skin, "#d9503c", 0.55), shade(skin, 1.15))
        .at(0, -0.068, 0.244),
        shaded=False,
    )
    if ears:
        f.head(ball(0.036, 0.05, 0.026, skin, 6, 4).turn(y=25).at(0.272, -0.045, 0.01).mirrored())
    cheeks(f, skin)


def cheeks(f, skin, lift=0.001):
    rosy = patch(oval(0.05, 0.036, 8), skin).recolour(lambda p, c: c if p.length > 0.01 else mix(c, "#ff4d6a", 0.55))
    paint_on(f, rosy.at(0.165, -0.1).mirrored(), lift=lift)


def eye(iris, lashes=False, size=1):
    """The right eye, flat, about its own middle."""
    colouring = (
        patch(oval(0.047, 0.06, 14), iris).gradient(shade(iris, 1.3), shade(iris, 0.25)).at(-0.007, 0.003, 0.005)
    )
    parts = [
        patch(oval(0.061, 0.072, 16), INK).at(0.002, 0.009),
        patch(oval(0.057, 0.066, 16), WHITE).at(z=0.003),
        colouring,
        patch(oval(0.03, 0.039), INK).at(-0.008, 0.007, 0.008),
    ]
    if lashes:
        parts.append(line([(0.02, 0.07), (0.055, 0.052), (0.088, 0.066)], 0.022, INK))
    return join(parts).scale(size, size, 1).glow()


def _glints(size):
    return (
        join(patch(oval(0.018, sides=8), WHITE).at(0.016, 0.03), patch(oval(0.008, sides=5), WHITE).at(-0.016, -0.024))
        .scale(size)
        .glow()
    )


def eyes(f, iris, lashes=False, size=1, places=(-EYE_X, EYE_X), lift=0.006):
    for x in places:
        shape = eye(iris, lashes, size).scale(-1 if x < 0 else 1, 1, 1) + _glints(size).at(
            -0.007 if x >= 0 else 0.007, 0, 0.011
        )
        f.add("Eyes", SKULL.front(shape.at(x, EYE_Y), lift).at(*HEAD_CENTRE), shaded=False)


def brows(f, colour, frown=0, width=0.022, lift=0.008):
    """A frown of 1 is determined; below 0, the face looks anxious."""
    points = [(0.06, 0.097 - 0.028 * frown), (0.105, 0.107 - 0.012 * frown), (0.152, 0.088 + 0.008 * frown)]
    paint_on(f, line(points, width, colour).mirrored(), lift=lift)


def mouth_shape(kind):
    """A flat mouth about its own middle: "laugh", "grin", "smile", "smirk", "muzzle" or "fangs"."""
    if kind in ("laugh", "fangs", "grin"):
        width, depth = (0.046, 0.058) if kind == "laugh" else (0.068, 0.062)
        outline = [(x * width, y * depth + 0.018) for x, y in arc(1, 180, 360, 10)] + [
            (0.5 * width, 0.011),
            (0, 0.009),
            (-0.5 * width, 0.011),
        ]
        parts = [patch(outline, MOUTH_COLOUR), patch(oval(0.56 * width, 0.016, 10), TONGUE).at(0, 0.038 - depth, 0.002)]
        if kind == "fangs":
            parts.append(
                patch([(-0.016, 0), (0.016, 0.001), (0, -0.026)], WHITE).row(4, x=0.03).at(0, 0.013, 0.004).glow()
            )
        elif kind == "grin":
            teeth = [
                (-0.8 * width, 0.012),
                (0, 0.006),
                (0.8 * width, 0.012),
                (0.66 * width, -0.002),
                (0, -0.007),
                (-0.66 * width, -0.002),
            ]
            parts.append(patch(teeth, WHITE).at(z=0.003).glow())
        return join(parts)
    if kind == "muzzle":
        return line([(0, 0.022), (0.016, -0.002), (0.042, -0.004), (0.062, 0.018)], 0.012, INK).at(
            z=0.004
        ).mirrored() + join(
            patch(oval(0.026, 0.026, 8), MOUTH_COLOUR).at(0, -0.016),
            patch(oval(0.018, 0.014, 6), TONGUE).at(0, -0.026, 0.002),
        )
    return line(
        [(-0.055, 0.012), (-0.005, -0.012), (0.06, 0.012 if kind == "smile" else 0.026)], 0.016, MOUTH_COLOUR, 3
    )


def mouth(f, kind, lift=0.006):
    paint_on(f, mouth_shape(kind).at(0, -0.122), lift=lift)


def face(f, skin, iris, brow, kind="laugh", lashes=False, frown=0, ears=True):
    """A whole human head but for the hair. A `kind` of None leaves the mouth out."""
    human_head(f, skin, ears)
    eyes(f, iris, lashes)
    brows(f, brow, frown, 0.016 if lashes else 0.024)
    if kind:
        mouth(f, kind)


def snout(f, colour, kind="muzzle", nose=INK, size=(0.11, 0.075, 0.08), nose_size=0.032):
    """An animal's muzzle, which carries its nose and mouth."""
    centre = (0, -0.118, 0.185)
    f.head(ball(*size, colour, 12, 6, 2.4).at(*centre))
    surface = Surface(ball(*size, colour, 24, 14, 2.4).at(*centre))
    f.head(surface.front(mouth_shape(kind).at(0, -0.132), 0.003), shaded=False)
    if nose:
        f.head(
            ball(nose_size, nose_size * 0.7, nose_size * 0.7, nose).at(0, -0.08, surface.depth(0, -0.085)), shaded=False
        )


def hair(colour, front=33, side=2, back=-42, jag=7, swell=1.08, parting=0):
    """A cap of hair. The first three are the elevations of its edge; `jag` cuts the edge into points."""

    def edge(azimuth, tooth):
        forehead = min(max((cos(azimuth) - 0.25) / 0.55, 0), 1)
        base = side + (front - side) * forehead + (back - side) * min(max(-cos(azimuth), 0) * 1.8, 1)
        return base - jag * tooth + parting * sin(azimuth) * forehead

    # Every other column is the ridge of a lock, and those between are the darker partings.
    columns = [(15 * i, edge(15 * i, i % 2), i % 2) for i in range(24)]
    levels = (
        (0, 0.96, 0),
        (0.02, swell - 0.02, 0.07),
        (0.22, swell, 0.06),
        (0.42, swell, 0.04),
        (0.6, swell, 0.02),
        (0.8, swell, 0),
    )
    rings = [
        [on_skull(a, e + (90 - e) * t, s + ridge * lock * min(jag / 5, 1)) for a, e, lock in columns]
        for t, s, ridge in levels
    ]
    cap = loft(rings + [[on_skull(0, 90, swell)]], colour, caps=False, smooth=70)
    tones = {
        tuple(p): shade(colour, (0.8, 0.85, 0.92, 1, 1.08, 1)[level] + 0.14 * (i % 2))
        for level, ring in enumerate(rings)
        for i, p in enumerate(ring)
    }
    return cap.recolour(lambda p, plain: tones.get(tuple(p), plain))


def tuft(azimuth, elevation, reach, colour, radius=0.06):
    """A pointed lock that grows from the head and ends `reach` (x, y, z) from its root."""
    root = on_skull(azimuth, elevation, 0.98)
    middle = root + Vector(reach) * 0.45 + root.normalized() * 0.035
    return strand([(*root, radius), (*middle, radius * 0.85), (*(root + Vector(reach)), 0)], colour, 6)


def fringe(colour, sweep=0.05):
    return join(tuft(a, 48, (sweep + a / 900, -0.085, 0.085), colour, 0.055) for a in (-42, -12, 20))


def curls(places, radius, colours, swell=1.08):
    """A ball of hair at each (azimuth, elevation)."""
    return join(
        bead(radius, colours[i % len(colours)], 8).at(*on_skull(a, e, swell)) for i, (a, e) in enumerate(places)
    )


def hood(colour, opening=52, swell=1.14):
    """Covers the head but for a round hole, `opening` degrees from the nose to its edge."""
    profile = arc(1, -90, 90 - opening, 6) + [(sin(opening) * 0.85, cos(opening) * 0.8)]
    return lathe(profile, colour, 16, 80, caps=False).turn(x=90).scale(*(s * swell * 1.03 for s in SIZE))


def hood_rim(colour, thickness, opening=52, swell=1.14):
    radius = SIZE[0] * swell * sin(opening)
    return torus(radius, thickness, colour, 16, 5).turn(x=90).scale(1, 0.9, 1).at(z=SIZE[2] * swell * cos(opening))


def band(colour, y=0.13, height=0.05, radius=0.272):
    profile = [(radius - 0.03, 0), (radius + 0.008, 0.004), (radius - 0.008, height), (radius - 0.05, height + 0.004)]
    return lathe(profile, colour, 16, caps=False).scale(1, 1, 0.95).at(0, y)


def peak(colour, length=0.19):
    """The bill of a cap, pointing along +z from a head-sized band at y = 0."""
    outline = [(x * 0.2, 0.2 + y * length) for x, y in arc(1, 0, 180, 8)] + [(-0.2, 0.12), (0.2, 0.12)]
    return (
        extrude(outline, 0.022, colour).turn(x=90).warp(lambda p: (p.x, p.y - p.x * p.x * 0.7 + 0.02, p.z)).smooth(40)
    )


def crown(colour, height=0.2, radius=0.288):
    return dome(radius, height, colour, 24).scale(1, 1, 0.96)


def worn(*parts, tilt=-12, y=0.1, roll=0):
    """Puts a hat whose rim is at y = 0 on the head, pushed back by `tilt`."""
    return join(parts).at(0, y).turn(x=tilt, z=roll)


def moustache(colour, curl=0.03, thickness=0.03):
    return strand(
        [
            (0, -0.09, 0.245, thickness * 0.6),
            (0.055, -0.104, 0.24, thickness),
            (0.11, -0.1, 0.22, thickness * 0.65),
            (0.15, -0.1 + curl, 0.205, 0),
        ],
        colour,
        5,
    ).mirrored()


def round_ears(colour, inside, radius=0.085, azimuth=90, elevation=48):
    ear = ball(radius, radius, radius * 0.5, colour, 10, 5) + patch(oval(radius * 0.6, sides=8), inside, 0.012).at(
        z=radius * 0.42
    )
    return ear.at(*on_skull(azimuth, elevation, 1.14)).mirrored()
