"""Colours: (red, green, blue) display values from 0 to 1. Every function also takes "#rrggbb"."""


def rgb(colour):
    if isinstance(colour, str):
        return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(colour)


def to_hex(colour):
    return "#" + "".join(f"{round(255 * min(max(c, 0), 1)):02x}" for c in rgb(colour))


def mix(a, b, amount):
    amount = min(max(amount, 0), 1)
    return tuple(x + (y - x) * amount for x, y in zip(rgb(a), rgb(b)))


def shade(colour, factor):
    """Darker below 1; above 1, towards white (which 2 reaches)."""
    if factor > 1:
        return mix(colour, (1, 1, 1), factor - 1)
    return tuple(c * factor for c in rgb(colour))


def to_linear(colour):
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb(colour))
