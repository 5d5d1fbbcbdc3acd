"""The tutorials' tiles. Their names drive the game: the runner stops in each at a set share of its length."""

from track import LEFT, MIDDLE, RIGHT, TILE, Track


def full_tutorial():
    """Gives the track and its tiles' names. The jump in tile A lays ten cards from 6.4 to 8.2 tiles after A's start."""
    t = Track(tiles=11)
    a, b, c, d, g = (i * TILE for i in range(1, 6))
    t.coins(MIDDLE, 14, 34)
    # Stops at 16 and jumps.
    t.row(a + 21, "jJj")
    # Stops at 16 and slides.
    t.row(b + 22, "sss")
    t.coins(MIDDLE, b + 19, b + 29)
    # Stops at 15.6 and goes left.
    t.row(c + 24, ".BB")
    t.coins(LEFT, c + 21, c + 36)
    # Stops at 4 and goes right, at 14 and jumps, at 20 in the air and goes right again.
    t.row(d + 11, "X..")
    t.row(d + 18, "jjj")
    t.row(d + 27, "TT.")
    t.coins(RIGHT, d + 27, d + 37)
    # Stops at 16 and goes back to the middle, where the runner stays to the end.
    t.row(g + 24, "V.B")
    t.coins(MIDDLE, g + 22, g + 37)
    t.coins(MIDDLE, 6 * TILE + 12, 7 * TILE + 10)
    t.coins(MIDDLE, 10 * TILE + 4, 10 * TILE + 30)
    return t, ["Tut Warm Up", "Tutorial Slow A Jumping", "Tutorial Slow B Sliding", "Tutorial Slow C Swipe Left",
               "Tutorial Slow D Swipe Right", "Tutorial Slow G Jumping", "Tutorial Slow H DoubleTap", "Tut Cards 1",
               "Tut Cards 2", "Tut Cards 3", "Tut End"]


def quick_tutorial():
    return Track(tiles=4), [f"Quick Tutorial {i}" for i in range(1, 5)]
