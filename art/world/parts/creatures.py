"""Faces, statues and the walking enemies. An enemy is about 1 tall, and frowns."""

from kit import box, cone, disc, join, lathe, polygon, shade, sphere, tube

from .common import CREAM, INK, ORANGE, WHITE, ball, block, bulb, plate, post


def eyes(spread=0.14, radius=0.1, angry=False):
    """Centred, on a surface at z = 0."""
    eye = sphere(radius, WHITE, 7, 4).scale(1, 1.15, 0.55) + disc(radius * 0.48, INK, 6).at(
        -radius * 0.12, 0, -radius * 0.6
    )
    brow = box(radius * 2.3, radius * 0.5, radius * 0.5, INK).turn(z=24).at(0, radius * 0.75, -radius * 0.5)
    return join(eye, brow if angry else None).at(spread, 0, 0).mirrored()


def feet(colour, spread=0.2):
    return ball(0.14, colour, 6, 3).scale(1, 0.6, 1.5).at(spread, 0.07, -0.08).mirrored()


def grin(width=0.3):
    teeth = polygon([(-0.1, 0), (0.1, 0), (0, -0.2)], WHITE).row(2, x=0.5).at(0, 0.16, -0.04)
    return (plate(1, 0.36, "#5a1030", 0.14) + teeth).scale(width)


def grump(colour, hat):
    """The towns' round little troublemaker, in the hat of its district."""
    body = sphere(0.42, colour, 9, 6).gradient(shade(colour, 0.8), shade(colour, 1.2)).at(0, 0.48, 0)
    arm = tube([(0.36, 0.45, 0), (0.52, 0.55, -0.1)], 0.06, colour, 4) + ball(0.1, WHITE, 6, 3).at(0.55, 0.6, -0.12)
    return join(
        body,
        eyes(angry=True).at(0, 0.62, -0.36),
        grin().at(0, 0.39, -0.425),
        feet(ORANGE),
        arm.mirrored(),
        hat.turn(z=10).at(-0.04, 0.84, 0),
    )


def party_hat(colours):
    return lathe([(0.2, 0), (0.13, 0.14), (0.07, 0.27), (0, 0.42)], [colours[0], colours[1], colours[0]], 7) + ball(
        0.06, WHITE, 5, 3
    ).at(0, 0.43, 0)


def brimmed_hat(colour, ribbon, brim=0.36):
    return lathe([(brim, 0.04), (0.2, 0.02), (0.19, 0.1), (0.16, 0.26), (0, 0.24)], [colour, ribbon, colour, colour], 8)


def teddy(fur, bow):
    light = shade(fur, 1.5)
    half = join(
        ball(0.17, fur, 6, 4).at(0.33, 1.45, 0),
        disc(0.09, light, 6).at(0.33, 1.46, -0.17),
        ball(0.2, fur, 6, 4).scale(0.9, 1.3, 1).at(0.44, 0.66, -0.16),
        ball(0.25, fur, 6, 4).at(0.34, 0.22, -0.38),
        disc(0.13, light, 6).at(0.34, 0.23, -0.63),
        disc(0.05, INK, 6).at(0.15, 1.27, -0.385),
        polygon([(0, 0), (0.24, 0.12), (0.24, -0.12)], bow).at(0, 0.84, -0.42),
    )
    return join(
        sphere(0.5, fur, 9, 5).at(0, 0.48, 0),
        ball(0.3, light).scale(1, 1.1, 0.5).at(0, 0.45, -0.38),
        sphere(0.41, fur, 9, 6).at(0, 1.17, 0),
        ball(0.16, light, 6, 4).at(0, 1.09, -0.35),
        ball(0.06, INK, 5, 3).at(0, 1.14, -0.5),
        half.mirrored(),
    )


def gnome(hat, coat):
    return join(
        lathe([(0.17, 0), (0.19, 0.14), (0.12, 0.3)], coat, 6),
        ball(0.115, "#ffc9a0", 6, 3).at(0, 0.33, 0),
        polygon([(-0.11, 0.31), (0.11, 0.31), (0, 0.1)], WHITE).at(0, 0, -0.18),
        cone(0.135, 0.27, hat, 6).at(0, 0.38, 0),
    )


def robot(shell, light, angry=False):
    visor = (
        plate(0.56, 0.28, INK, 0.08)
        + join(polygon([(0.06, -0.05), (0.2, -0.05), (0.2, 0.09), (0.06, 0.02 if angry else 0.09)], light).mirrored())
        .at(0, 0, -0.015)
        .glow()
    )
    arm = tube([(0.3, 0.48, 0), (0.45, 0.4, -0.03), (0.46, 0.24, -0.1)], 0.05, INK, 4) + ball(0.09, light, 5, 3).at(
        0.46, 0.2, -0.1
    )
    return join(
        block(0.56, 0.38, 0.44, shade(shell, 0.85), 0.08).at(0, 0.16, 0),
        block(0.72, 0.42, 0.52, shell, 0.1).at(0, 0.56, 0),
        visor.at(0, 0.75, -0.275),
        disc(0.1, light, 6).at(0, 0.35, -0.235).glow(),
        arm.mirrored(),
        block(0.2, 0.17, 0.46, INK, 0.05).row(2, x=0.36),
        post(0.02, 0.16, INK, 3).at(0, 0.97, 0),
        bulb(0.06, light).at(0, 1.14, 0),
    )


def penguin(angry=False, scarf=None):
    dark = "#2c3460"
    body = lathe([(0.22, 0.04), (0.38, 0.3), (0.34, 0.62), (0.25, 0.88), (0, 1.02)], dark, 8, 89)
    return join(
        body,
        ball(0.28, WHITE).scale(1, 1.2, 0.6).at(0, 0.38, -0.23),
        eyes(0.11, 0.08, angry).at(0, 0.8, -0.25),
        cone(0.08, 0.2, ORANGE, 4).turn(x=-90).at(0, 0.68, -0.28),
        feet(ORANGE, 0.16),
        ball(0.2, dark, 5, 3).scale(0.35, 1.2, 0.7).turn(z=35).at(0.42, 0.45, 0).mirrored(),
        lathe([(0.37, 0.55), (0.36, 0.65)], scarf, 8, caps=False) if scarf else None,
    )


def crab(colour):
    claw = join(
        tube([(0.3, 0.35, 0), (0.5, 0.45, -0.05), (0.48, 0.62, -0.1)], 0.05, colour, 4),
        cone(0.11, 0.3, colour, 5).turn(z=-18).at(0.52, 0.6, -0.1),
        cone(0.08, 0.24, CREAM, 5).turn(z=28).at(0.44, 0.6, -0.1),
    )
    legs = [tube([(0.3, 0.25, z), (0.5, 0.25, z), (0.55, 0, z)], 0.035, shade(colour, 0.8), 3) for z in (-0.12, 0.12)]
    shell = sphere(0.42, colour, 9, 5).scale(1, 0.66, 0.8).gradient(shade(colour, 0.8), shade(colour, 1.2))
    return join(
        shell.at(0, 0.38, 0),
        join(claw, legs, post(0.035, 0.2, colour, 4).at(0.15, 0.58, -0.12)).mirrored(),
        eyes(0.15, 0.11, True).at(0, 0.82, -0.14),
        grin(0.28).at(0, 0.38, -0.345),
    )


def snowman(scarf):
    snow = [sphere(r, WHITE, 8, 5).gradient("#cfe2ff", WHITE).at(0, y, 0) for r, y in ((0.58, 0.46), (0.4, 1.14))]
    arm = tube([(0.45, 0.75, 0), (0.72, 1.1, 0)], 0.03, "#6d4526", 3)
    return join(
        snow,
        disc(0.045, INK, 5).at(0.13, 1.26, -0.39).mirrored(),
        arm.mirrored(),
        cone(0.07, 0.3, ORANGE, 5).turn(x=-90).at(0, 1.14, -0.36),
        disc(0.05, INK, 5).row(2, y=0.2).at(0, 0.52, -0.59),
        lathe([(0.43, 0.82), (0.38, 0.96)], scarf, 8, caps=False),
        box(0.14, 0.36, 0.05, scarf).at(0.22, 0.55, -0.5),
        brimmed_hat(INK, scarf, 0.32).scale(1.15).at(0, 1.45, 0),
    )


def carved_head(colour, paint, size=1):
    """One storey of a totem."""
    eye = (
        plate(0.3, 0.24, paint, 0.08)
        + plate(0.17, 0.13, WHITE, 0.04).at(0, 0, -0.012)
        + disc(0.05, INK, 5).at(0, 0, -0.024)
    )
    mouth = plate(0.62, 0.22, paint, 0.07) + plate(0.1, 0.13, WHITE, 0.02).row(4, x=0.125).at(0, 0, -0.012)
    face = join(
        eye.at(0.2, 0.56, 0).mirrored(),
        mouth.at(0, 0.18, 0),
        box(0.16, 0.24, 0.16, shade(colour, 1.15)).taper(0.5).at(0, 0.32, 0),
    )
    return (block(0.92, 0.8, 0.8, colour, 0.12) + face.at(0, 0, -0.415)).scale(size)
