"""The body that every character wears in its own colours, and things to put on it."""

from kit import box, join, lathe, loft, shade, torus

from ..forms import Surface, ball, bead, cos, oval, pad, patch, sin, strand
from ..palette import WHITE
from ..rig import ARM, CLOAK, LEG, TORSO, on_arm

_TORSO = [
    (0, 0.3),
    (0.1, 0.314),
    (0.143, 0.355),
    (0.152, 0.4),
    (0.156, 0.435),
    (0.153, 0.48),
    (0.148, 0.525),
    (0.141, 0.57),
    (0.125, 0.62),
    (0.08, 0.665),
    (0.05, 0.71),
]


def torso(f, top, bottom=None, belt=None, belly=0):
    """`top` may be a list of stripes. Returns the surface, for badges."""
    stripes = top if isinstance(top, list) else [top]
    bands = [bottom or stripes[0]] * 3 + [belt or stripes[-1]] + [stripes[i % len(stripes)] for i in range(6)]
    profile = [(r * (1 + belly * max(1 - ((y - 0.44) / 0.24) ** 2, 0)), y) for r, y in _TORSO]
    mesh = lathe(profile, bands, 14, 70, caps=False).scale(1, 1, 0.84)
    f.add(TORSO, mesh)
    return Surface(mesh)


def badge(f, surface, shape, y=0.53, back=False, lift=0.007):
    f.add(TORSO, (surface.back if back else surface.front)(shape.at(0, y), lift), shaded=False)


def arms(f, skin, sleeve=None, long=False, cuff=None, hand=None, thickness=1):
    sleeve, forearm = sleeve or skin, sleeve if long else skin
    if long:
        profile = [
            (0.036, -0.23),
            (0.052, -0.225),
            (0.052, -0.19),
            (0.047, -0.16),
            (0.047, -0.125),
            (0.05, -0.08),
            (0.054, 0),
            (0.038, 0.032),
            (0, 0.045),
        ]
        bands = [cuff or sleeve] * 2 + [sleeve] * 6
    else:
        wide = 0.056 if sleeve != skin else 0.042
        profile = [
            (0.035, -0.24),
            (0.039, -0.2),
            (0.037, -0.16),
            (0.037, -0.125),
            (0.039, -0.09),
            (wide, -0.088),
            (wide, 0),
            (wide * 0.7, 0.032),
            (0, 0.045),
        ]
        bands = [cuff or forearm] + [forearm] * 3 + [sleeve] * 4
    f.pair(ARM, on_arm(lathe([(r * thickness * 1.1, y) for r, y in profile], bands, 8, 70, caps=False)))
    thumb = ball(0.026, 0.042, 0.026, hand or skin, 6, 4).turn(x=-40).at(-0.024, -0.268, 0.062)
    f.pair("Forearm", on_arm(ball(0.061, 0.072, 0.07, hand or skin, 10, 6, 2.4).at(0, -0.285) + thumb))


def legs(f, skin, shorts=None, long=False, sock=None):
    shorts = shorts or skin
    shin = shorts if long else skin
    if long:
        radii = (0.06, 0.062, 0.066, 0.07, 0.07, 0.077)
    else:
        radii = (0.047, 0.049, 0.051, 0.054) + ((0.076, 0.077) if shorts != skin else (0.054, 0.06))
    profile = list(zip(radii, (0.085, 0.17, 0.215, 0.255, 0.258, 0.38)))
    f.pair(LEG, lathe(profile, [sock or shin, shin, shin, shorts, shorts], 8, 70, caps=False).at(0.08))


def shoes(f, colour, sole=WHITE, toe=None, boot=None, length=1):
    """`boot` is the colour of a turned-down top."""
    upper = (
        ball(0.068, 0.112, 0.066, colour, 10, 8, 2.5)
        .turn(x=90)
        .warp(lambda p: (p.x, max(p.y * (1 - 2.2 * p.z), -0.03), p.z))
    )
    upper = upper.without(lambda c, _: c.y < -0.029).paint(toe or colour, lambda c, _: c.z > 0.048).at(0, 0.055)
    tread = lathe([(0.92, 0), (1, 0.012), (1, 0.036)], sole, 12, 60).scale(0.074, 1, 0.12)
    tread += box(0.09, 0.004, 0.024, colour).row(3, z=0.05).at(0, -0.004)
    f.pair("Foot", (upper + tread).scale(1.16, 1.15, 1.1 * length).at(0.094, 0, 0.035 + 0.08 * (length - 1)))
    if boot:
        f.pair(
            "Shin",
            lathe(
                [(0.064, 0.08), (0.068, 0.14), (0.082, 0.145), (0.082, 0.19), (0.04, 0.195)],
                [colour, boot, boot, boot],
                8,
                caps=False,
            ).at(0.083),
        )


def paws(f, colour, pads):
    under = ball(0.045, 0.012, 0.06, pads, 6, 3).at(0, 0.005, -0.005)
    toes = bead(0.034, colour, 5).row(3, x=0.044).at(0, 0.036, 0.082)
    f.pair(
        "Foot",
        join(ball(0.072, 0.058, 0.1, colour, 8, 5, 2.5).at(0, 0.058), under, toes).scale(1.15).at(0.094, 0, 0.025),
    )


def furry_body(f, fur, tummy, pads, limbs=None, belly=0.15):
    surface = torso(f, fur, belly=belly)
    if tummy:
        badge(f, surface, patch(oval(0.105 + 0.08 * belly, 0.125, 14), tummy, rings=3), 0.48)
    arms(f, limbs or fur, thickness=1.25)
    legs(f, limbs or fur, long=True)
    paws(f, limbs or fur, pads)
    return surface


def skirt(f, colour, hem=None, radius=0.235, y=0.27, pleats=0.06):
    mesh = lathe(
        [(0.1, y + 0.05), (radius, y), (radius - 0.012, y + 0.035), (0.185, 0.38), (0.15, 0.44)],
        [shade(colour, 0.7), hem or colour, colour, colour],
        16,
        60,
        caps=False,
    )
    for point in mesh.points[16:48:2]:
        point.xz *= 1 - pleats * 2
    f.add("Hips", mesh.scale(1, 1, 0.9))


def collar(f, colour, thickness=0.034, radius=0.1):
    f.add("Chest", torus(radius, thickness, colour, 10, 5).at(0, 0.66))


def scarf(f, colours, length=0.3):
    collar(f, colours[0], 0.045, 0.115)
    for x, reach in ((0.07, length), (-0.02, length * 0.7)):
        tail = strand([(0, 0.67 - reach * i / 4, 0, 0.042 + 0.003 * i) for i in range(5)], colours, 6, 1).scale(
            1, 1, 0.4
        )
        f.add(
            CLOAK, tail.warp(lambda p, x=x: (p.x + x * (0.4 + (0.67 - p.y) * 5), p.y, p.z - 0.15 - (0.67 - p.y) * 0.2))
        )


def cape(f, colour, lining, length=0.42, ragged=0):
    def ring(t):
        width, drop = 0.11 + 0.15 * t**0.7, length * t
        outer = [
            (
                width * sin(a),
                0.67 - drop + ragged * (t == 1) * (i % 2),
                -0.02 - 0.08 * t - (0.095 + 0.035 * t**0.5) * cos(a) - 0.022 * t * (i % 2),
            )
            for i, a in enumerate(range(-72, 73, 18))
        ]
        return outer + [(x, y, z + 0.012) for x, y, z in reversed(outer)]

    mesh = loft([ring(t) for t in (0, 0.2, 0.45, 0.72, 1)], colour, caps=False, smooth=60)
    f.add(CLOAK, mesh.paint(lining, lambda _, n: n.z > 0.2), layer="Pack")
    collar(f, colour, 0.026)


def straps(f, colour):
    f.pair(
        "Chest",
        strand(
            [
                (0.075, 0.63, -0.1, 0.016),
                (0.088, 0.655, 0, 0.016),
                (0.085, 0.59, 0.095, 0.016),
                (0.1, 0.48, 0.1, 0.016),
            ],
            colour,
            4,
        ),
    )


def backpack(f, colour, pocket):
    straps(f, pocket)
    f.pack(pad(0.125, 0.125, 0.07, colour).at(0, 0.53, -0.17), pad(0.085, 0.05, 0.03, pocket, 8, 4).at(0, 0.485, -0.24))


def slung(mesh, roll=35, y=0.53, z=-0.165):
    """Lays something that is modelled upright about the origin across the back."""
    return mesh.turn(z=roll).at(0, y, z)
