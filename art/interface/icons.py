"""The icons, each drawn in a square of 128 units. A function's name, with dashes, is its file's."""

from .drawing import *

ICONS = {}
BRONZE = Tone("#ffd0a1", "#e8924e", "#bf642c", "#7d3a18")


def icon(draw):
    ICONS[draw.__name__.replace("_", "-")] = draw
    return draw


def _disc(tone, radius=52):
    return part(ellipse(64, 62, radius), tone) + shine("M26 48A41 41 0 0 1 48 24")


def _times_two(tone):
    return tube("M24 62L50 90M50 62L24 90", 13, tone) + tube("M70 50C72 28 104 30 102 52C100 66 78 74 70 90H104", 15, tone)


def _struck_out(art):
    return art + tube("M24 24L104 102", 12, RED).in_front()


# Currencies and items


@icon
def coin():
    return (
        part(ellipse(64, 66, 52, 50), ORANGE)
        + part(ellipse(64, 60, 52, 50), GOLD)
        + Art("", stroke(ellipse(64, 60, 38, 36), 3, "#e08200", inside=shaded("#ffa811", "#ffd435")))
        + patch(star(64, 65, 31, 16, radius=6), "#d97800")
        + patch(star(64, 61, 31, 16, radius=6), "#fff8b8")
        + shine("M22 46A45 43 0 0 1 46 20")
        + sparkle(100, 30, 14)
    )


def _pile(x, y, count):
    layers = Art()
    for level in range(count):
        top = y - level * 13
        layers += part(f"M{x - 27} {top}v11a27 11 0 0 0 54 0v-11Z", ORANGE) + part(ellipse(x, top, 27, 11), GOLD)
    return layers + line(ellipse(x, y - (count - 1) * 13, 17, 6), 2.5, "#f0980a")


@icon
def coins():
    return _pile(76, 76, 5) + _pile(37, 90, 3).in_front() + coin().placed(88, 88, 0.56).in_front()


@icon
def coin_bag():
    sack = part("M46 40C18 58 10 86 22 104C34 118 94 118 106 104C118 86 110 58 82 40Z", WOOD)
    neck = part("M48 40L36 16Q48 8 55 17Q64 6 73 17Q80 8 92 16L80 40Z", WOOD) + tube("M44 41H84", 9, RED)
    return sack + neck + shine("M27 78Q29 64 39 56", 4) + coin().placed(64, 80, 0.48).flat()


@icon
def gem():
    return (
        part(rounded([(34, 20), (94, 20), (120, 52), (64, 116), (8, 52)], 5), PINK)
        + patch("M35 22L12 52H42Z", "#ff9bd4")
        + patch("M35 22H64L42 52Z", "#ffd5ee")
        + patch("M64 22L42 52H86Z", "#ff8ccd")
        + patch("M64 22H93L86 52Z", "#ffbfe4")
        + patch("M93 22L116 52H86Z", "#f558ad")
        + patch("M42 52H86L64 112Z", shaded("#ff74c1", "#f53c9c"))
        + patch("M86 52H116L64 112Z", "#c21c7c")
        + line("M14 52H114", 2, "#ffe3f3", 0.8)
        + sparkle(38, 34, 15)
    )


@icon
def gems():
    small = gem().placed(36, 52, 0.52, -20) + gem().placed(92, 48, 0.52, 18)
    return small + gem().placed(64, 80, 0.7).in_front()


@icon
def key():
    shaft = part(box(68, 88, 21, 11, 3), CYAN) + part(box(68, 105, 25, 11, 3), CYAN) + part(box(55, 50, 18, 72, 7), CYAN)
    bow = part(ellipse(64, 31, 30, 28), CYAN) + patch(ellipse(64, 28, 11), INK) + part(box(49, 56, 30, 10, 5), BLUE)
    return (shaft + bow + shine("M42 30A22 21 0 0 1 56 11") + shine("M61 73V108", 3)).placed(66, 64, 0.98, -42)


@icon
def keys():
    return key().placed(74, 52, 0.78, -16) + key().placed(52, 70, 0.8, 26).in_front()


@icon
def hoverboard():
    jets = together(part(f"M{x - 11} 80Q{x - 10} 98 {x} 108Q{x + 10} 98 {x + 11} 80Z", CYAN) for x in (38, 90))
    pods = together(part(box(x - 15, 68, 30, 16, 6), STEEL) for x in (38, 90))
    deck = part(box(4, 42, 120, 34, 18), PURPLE) + part(box(4, 34, 120, 34, 18), PINK)
    stripes = together(patch(f"M{x} 36h11l10 15l-10 15h-11l10 -15Z", "#ffe94d") for x in (42, 62))
    return (jets + pods + deck + stripes + shine("M14 48Q17 41 30 41")).placed(62, 62, 0.96, -28)


@icon
def super_boost():
    flame = part("M50 92Q44 114 64 130Q84 114 78 92Z", ORANGE) + patch("M57 94Q55 108 64 117Q73 108 71 94Z", "#fff37a")
    fins = part("M44 58Q22 72 26 102L50 88Z", RED) + part("M84 58Q106 72 102 102L78 88Z", RED)
    hull = part("M64 0C92 20 94 62 80 94H48C34 62 36 20 64 0Z", STEEL) + part("M64 0Q78 10 84 28Q64 22 44 28Q50 10 64 0Z", RED)
    window = part(ellipse(64, 51, 13), BLUE, 4) + shine("M58 49Q59 45 63 44", 3) + part(box(47, 86, 34, 10, 4), NIGHT)
    return (flame + fins + hull + window).placed(64, 62, 1, 42)


@icon
def score_boost():
    return _arrow(GREEN).placed(58, 60, 1, -90) + star_shape(GOLD).placed(88, 86, 0.58, 10).in_front()


@icon
def bonus_blast():
    bolt = rounded([(74, 24), (42, 69), (60, 69), (53, 102), (87, 55), (68, 55)], 2)
    return part(star(64, 62, 58, 40, 10), RED) + patch(star(64, 62, 45, 32, 10), lit(ORANGE)) + part(bolt, GOLD, 3).flat()


@icon
def magnet():
    iron = part("M18 88V58A46 46 0 0 1 110 58V88H80V58A16 16 0 0 0 48 58V88Z", RED)
    tips = together(part(box(x, 84, 30, 26, 1, 5), STEEL) for x in (18, 80))
    return (iron + tips + shine("M28 56A36 36 0 0 1 56 23", 5.5)).placed(62, 62, 0.92, -32)


@icon
def shoe(tone=RED):
    upper = part("M16 88L18 38Q20 30 28 34Q42 46 56 28Q62 24 66 32Q74 56 98 62Q118 68 116 88Z", tone)
    toe = part("M90 88Q88 70 99 62Q118 68 116 88Z", WHITE) + part(box(11, 84, 109, 18, 8), WHITE)
    laces = line("M58 48L68 43M66 58L76 52M76 65L84 59", 4.5, "#ffffff") + patch(star(38, 65, 13, 6.5, radius=2), "#ffe94d")
    return upper + toe + laces


@icon
def double_jump():
    spring = tube("M40 80L76 90L40 99L76 108L44 114", 7, STEEL)
    return spring + shoe(GREEN).placed(64, 46, 0.86, -12).in_front()


def star_shape(tone):
    facets = together(patch(f"M64 67L{polar(64, 67, 52, a)[0]:.1f} {polar(64, 67, 52, a)[1]:.1f}"
                            f"L{polar(64, 67, 29, a + 36)[0]:.1f} {polar(64, 67, 29, a + 36)[1]:.1f}Z", tone.edge, 0.16)
                      for a in range(0, 360, 72))
    return part(star(64, 67, 62, 31, radius=10), tone) + facets


@icon
def multiplier():
    return star_shape(PURPLE) + _times_two(GOLD).placed(66, 72, 0.68).in_front()


@icon
def coin_multiplier():
    return coin().placed(56, 54, 0.88) + _times_two(GREEN).placed(82, 92, 0.72).in_front()


@icon
def glider():
    frame = tube("M64 50L44 104H84Z", 6, STEEL)
    sail = part("M64 14Q100 34 122 74Q92 62 64 76Q36 62 6 74Q28 34 64 14Z", ORANGE)
    stripes = patch("M64 16Q84 42 92 67Q78 68 64 74Q50 68 36 67Q44 42 64 16Z", lit(WHITE))
    return (frame + sail + stripes + patch("M64 16Q74 44 76 70L64 74L52 70Q54 44 64 16Z", lit(BLUE))).placed(64, 62, 0.96, 12)


def _question_mark(tone):
    return tube("M47 46C47 24 83 24 82 46C81 58 64 58 64 70", 13, tone) + part(ellipse(64, 92, 8), tone, 0)


@icon
def mystery_box():
    crate = part(box(18, 34, 92, 78, 10), PURPLE) + part(box(12, 16, 104, 26, 8), PINK) + shine("M22 24H50")
    return crate + _question_mark(GOLD).placed(64, 76, 0.66).in_front()


@icon
def chest(wood=WOOD, metal=GOLD):
    body = part(box(14, 58, 100, 52, 2, 8), wood) + line("M16 80H112M16 95H112", 2, wood.edge, 0.6)
    lid = part(box(11, 18, 106, 44, 28, 2), wood) + line("M16 38H112", 2, wood.edge, 0.6)
    bands = together(part(box(x, 17, 15, 94, 5), metal) for x in (24, 89)) + part(box(8, 54, 112, 13, 5), metal)
    clasp = part(box(50, 47, 28, 35, 7, 13), metal) + patch(ellipse(64, 61, 5), INK) + line("M64 62V72", 4.5, INK)
    return body + lid + bands + clasp + shine("M47 26H74", 4)


@icon
def chest_premium():
    return chest(PURPLE, GOLD) + gem().placed(64, 66, 0.36).in_front() + sparkle(104, 26, 15)


@icon
def card():
    def one(tone):
        return part(box(28, 14, 72, 98, 10), WHITE) + part(box(35, 21, 58, 84, 6), tone)

    return one(PINK).placed(52, 62, 0.88, -16) + (one(BLUE) + star_shape(GOLD).placed(64, 62, 0.42).flat()).placed(74, 64, 0.92, 10).in_front()


def _head(tone):
    face = part(ellipse(64, 68, 42, 40), SKIN) + together(patch(ellipse(x, 72, 5.5, 7.5), INK) for x in (48, 80))
    cap = part("M21 56C20 6 108 6 107 56Z", tone) + part(box(14, 46, 100, 14, 7), tone) + shine("M36 34Q42 25 54 23")
    return face + patch("M50 87H78Q76 101 64 101Q52 101 50 87Z", RED.edge) + patch("M52 87H76L75 92H53Z", "#ffffff") + cap


@icon
def token():
    rim = part(rounded([polar(64, 62, 58, a) for a in range(0, 360, 60)], 10), CYAN)
    return rim + part(ellipse(64, 62, 39), BLUE) + _head(ORANGE).placed(64, 62, 0.6).flat()


@icon
def event_token():
    rim = part(star(64, 62, 57, 48, 12, 7), PINK) + part(ellipse(64, 62, 38), PURPLE)
    return rim + star_shape(GOLD).placed(64, 60, 0.56).flat() + sparkle(98, 30, 13)


@icon
def gift():
    loop = part("M64 40C50 4 20 12 30 32Q36 42 64 40Z", GOLD)
    parcel = part(box(20, 56, 88, 56, 2, 9), RED) + patch(box(21, 60, 86, 9, 0), RED.edge, 0.35) + part(box(12, 38, 104, 24, 7), RED)
    return loop + loop.placed(mirror=True) + parcel + part(box(53, 36, 22, 76, 3), GOLD) + shine("M21 46H42", 4)


@icon
def heart():
    return part("M64 112C20 84 10 62 11 44C13 14 52 8 64 36C76 8 115 14 117 44C118 62 108 84 64 112Z", RED) + shine("M23 46Q24 30 39 28", 6)


ICONS["star"] = lambda: star_shape(GOLD) + shine("M52 44L61 25", 4)
ICONS["star-empty"] = lambda: star_shape(NIGHT)


@icon
def letter_tile(tone=CREAM):
    return part(box(12, 18, 104, 98, 20), tone._replace(light=tone.edge, body=tone.edge, shade=tone.edge)) + part(box(12, 10, 104, 96, 20), tone)


# Places


@icon
def home():
    walls = part(box(84, 18, 16, 30, 3), WOOD) + part(rounded([(64, 24), (104, 58), (104, 112), (24, 112), (24, 58)], 6), CREAM)
    return walls + part(box(51, 72, 27, 40, 13, 1), BLUE) + patch(ellipse(72, 94, 2.5), "#ffe94d") + tube("M16 64L64 20L112 64", 17, RED)


@icon
def shop():
    front = part(box(19, 50, 90, 62, 2, 7), CREAM) + part(box(28, 72, 36, 26, 4), CYAN) + part(box(73, 72, 27, 40, 4, 1), BLUE)
    awning = together(part(f"M{22 + i * 16.8:.1f} 16h16.8L{8 + (i + 1) * 22.4:.1f} 52a11.2 12 0 0 1 -22.4 0Z", WHITE if i % 2 else RED, 1.5) for i in range(5))
    return front + awning + shine("M35 88L44 79", 3)


@icon
def characters():
    return _head(PINK).placed(86, 46, 0.68, 12) + _head(BLUE).placed(52, 72, 0.86, -8).in_front()


@icon
def friends():
    def figure(tone):
        return part("M22 110C20 58 108 58 106 110Z", tone) + part(ellipse(64, 42, 27), SKIN)

    return figure(GREEN).placed(86, 56, 0.76) + figure(BLUE).placed(50, 68, 0.9).in_front()


@icon
def missions():
    board = part(box(18, 16, 92, 100, 11), WOOD) + part(box(27, 27, 74, 80, 4), WHITE) + part(box(44, 8, 40, 22, 7), STEEL)
    return board + together(line(f"M35 {y}l6 6l10 -12", 5.5, GREEN.shade) + line(f"M61 {y}H91", 6, "#8fa3d1") for y in (48, 70, 92))


@icon
def trophy(tone=GOLD):
    handle = tube("M36 28H16C12 52 24 62 42 64", 8, tone)
    cup = part(box(56, 70, 16, 26, 2), tone) + part("M32 16H96C98 56 86 78 64 78C42 78 30 56 32 16Z", tone) + part(box(27, 11, 74, 12, 6), tone)
    base = part(box(44, 88, 40, 12, 5), tone) + part(box(33, 97, 62, 18, 5), WOOD)
    return handle + handle.placed(mirror=True) + cup + base + patch(star(66, 47, 17, 8.5, radius=2), tone.edge, 0.55) + shine("M41 31Q41 48 46 58", 4)


ICONS["trophy-silver"] = lambda: trophy(STEEL)
ICONS["trophy-bronze"] = lambda: trophy(BRONZE)


@icon
def medal():
    straps = part("M24 10H52L76 56H50Z", BLUE) + part("M104 10H76L52 56H78Z", RED)
    return straps + part(ellipse(64, 80, 35), GOLD) + part(ellipse(64, 80, 25), ORANGE) + patch(star(64, 81, 21, 10, radius=3), "#fff8b8")


@icon
def crown():
    points = part(rounded([(14, 38), (42, 62), (64, 24), (86, 62), (114, 38), (104, 98), (24, 98)], 3), GOLD)
    pearls = together(part(ellipse(x, y, 8), GOLD) for x, y in ((16, 36), (64, 22), (112, 36)))
    return points + pearls + part(box(20, 92, 88, 17, 7), ORANGE) + part(ellipse(64, 73, 9, 11), RED) + together(part(ellipse(x, 78, 6), CYAN) for x in (38, 90))


@icon
def leaderboard():
    steps = part(box(10, 72, 38, 40, 5), BLUE) + part(box(80, 84, 38, 28, 5), GREEN) + part(box(44, 54, 40, 58, 5), RED)
    return steps + line("M58 74L66 68V98", 7, "#ffffff") + star_shape(GOLD).placed(64, 27, 0.42)


@icon
def statistics():
    bars = ((14, 68, PINK), (49, 42, GOLD), (84, 14, GREEN))
    return together(part(box(x, y, 30, 112 - y, 7), tone) + shine(f"M{x + 8} {y + 9}v14", 4) for x, y, tone in bars)


@icon
def calendar():
    page = part(box(14, 22, 100, 92, 12), WHITE) + part(box(14, 22, 100, 28, 12, 0), RED)
    days = together(patch(box(25 + i % 3 * 28, 59 + i // 3 * 25, 22, 19, 4), "#a9c2ee" if i < 5 else GOLD.shade) for i in range(6))
    return page + days + together(tube(f"M{x} 14V32", 9, STEEL) for x in (40, 88)) + line("M28 67l7 7l13 -16", 6, GREEN.shade)


@icon
def word_hunt():
    back = (letter_tile(BLUE) + line("M44 32V84H70C96 84 92 57 66 57H46H64C88 57 88 32 66 32Z", 12, "#ffffff")).placed(87, 82, 0.58, 12)
    return back + (letter_tile(GOLD) + line("M38 86L64 30L90 86M48 70H80", 14, RED.edge)).placed(48, 50, 0.68, -10).in_front()


@icon
def wheel():
    tones = (RED, CREAM, BLUE, GOLD, PURPLE, CREAM, GREEN, PINK)
    slices = together(patch(wedge(64, 66, 41, i * 45 - 22, i * 45 + 23), tone.body) for i, tone in enumerate(tones))
    bulbs = together(patch(ellipse(*polar(64, 66, 46, a), 2.6), "#ffffff") for a in range(22, 360, 45))
    pointer = part(rounded([(52, 8), (76, 8), (64, 34)], 4), WHITE).in_front()
    return part(ellipse(64, 66, 51), ORANGE) + slices + line(ellipse(64, 66, 41), 2.5, ORANGE.edge) + bulbs + part(ellipse(64, 66, 10), GOLD) + pointer


@icon
def event():
    cone = part(rounded([(12, 116), (40, 42), (88, 88)], 6), GOLD) + line("M31 72L58 98M22 94L36 107", 7, PINK.shade)
    mouth = part(ellipse(64, 64, 32, 11), PURPLE).placed(64, 65, 1, 44)
    streamers = tube("M62 56Q74 38 62 30Q54 20 66 12", 7, CYAN) + tube("M74 68Q90 54 98 66Q106 74 116 64", 7, GREEN)
    return cone + mouth + streamers + star_shape(RED).placed(98, 30, 0.34, 15) + part(ellipse(32, 22, 6), PINK) + part(ellipse(106, 98, 6), GOLD)


SHIELD = "M64 10Q86 24 108 22C112 70 98 100 64 116C30 100 16 70 20 22Q42 24 64 10Z"


@icon
def rank():
    return part(SHIELD, GOLD) + part(SHIELD, PURPLE).placed(64, 62, 0.78).flat() + shine("M38 38Q38 52 40 60", 4)


@icon
def shield():
    return part(SHIELD, STEEL) + part(SHIELD, BLUE).placed(64, 62, 0.78).flat() + line("M47 62L60 75L82 48", 10, "#ffffff")


@icon
def hammer():
    handle = part(box(55, 34, 18, 90, 8), WOOD) + part(box(53, 88, 22, 36, 9), RED)
    head = part(box(28, 12, 72, 34, 5), STEEL) + together(part(box(x, 7, 16, 44, 6), STEEL) for x in (20, 92))
    return (handle + head + shine("M43 20H80")).placed(60, 66, 0.9, 36)


@icon
def more_games():
    pad = part("M38 28H90C112 28 122 70 119 90C116 108 98 106 84 86H44C30 106 12 108 9 90C6 70 16 28 38 28Z", PURPLE)
    buttons = together(part(ellipse(x, y, 7), tone, 1.5) for x, y, tone in ((82, 62, GOLD), (96, 50, GREEN), (101, 69, RED)))
    return pad + line("M27 59H51M39 47V71", 9, "#ffffff") + buttons + shine("M52 36H76", 3.5)


@icon
def settings():
    teeth = [polar(64, 62, r, a + turn) for a in range(0, 360, 45) for r, turn in ((40, -15), (55, -10), (55, 10), (40, 15))]
    return part(rounded(teeth, 4), STEEL) + line(ellipse(64, 62, 24), 3, STEEL.shade) + patch(ellipse(64, 62, 16), INK)


@icon
def flag():
    cloth = part("M30 20Q52 8 72 20Q92 30 112 20V70Q92 80 72 70Q52 58 30 70Z", RED) + patch(star(70, 45, 17, 8.5, radius=2), "#ffffff")
    return cloth + tube("M26 16V110", 10, STEEL) + part(ellipse(26, 16, 8), GOLD)


# Controls


@icon
def play():
    return part(rounded([(26, 8), (118, 62), (26, 116)], 18), WHITE, 0)


@icon
def pause():
    return together(part(box(x, 16, 30, 92, 11), WHITE, 0) for x in (24, 74))


def _arrow(tone):
    corners = [(12, 44), (58, 44), (58, 10), (120, 63), (58, 116), (58, 82), (12, 82)]
    return part(rounded(corners, [9, 2, 11, 9, 11, 2, 9]), tone, 0)


ICONS["back"] = lambda: _arrow(WHITE).placed(mirror=True)
ICONS["arrow-left"] = lambda: tube("M80 22L40 62L80 102", 26, WHITE)
ICONS["arrow-right"] = lambda: tube("M48 22L88 62L48 102", 26, WHITE)
ICONS["arrow-up"] = lambda: tube("M24 82L64 42L104 82", 26, WHITE)
ICONS["arrow-down"] = lambda: tube("M24 44L64 84L104 44", 26, WHITE)
ICONS["plus"] = lambda: tube("M64 24V100M26 62H102", 28, WHITE)
ICONS["tick"] = lambda: tube("M22 66L50 94L106 30", 26, GREEN)
ICONS["cross"] = lambda: tube("M30 28L98 96M98 28L30 96", 27, RED)
ICONS["close"] = lambda: tube("M32 30L96 94M96 30L32 94", 27, WHITE)


@icon
def lock(shackle="M42 60V40C42 10 86 10 86 40V60"):
    body = part(box(21, 52, 86, 62, 14), GOLD) + patch(ellipse(64, 77, 9.5), INK) + line("M64 80V97", 8, INK)
    return tube(shackle, 13, STEEL) + body + shine("M31 76V68Q31 62 38 62", 4)


ICONS["unlock"] = lambda: lock("M42 60V32C42 8 82 6 86 28")


@icon
def retry():
    return tube("M100 78A39 39 0 1 1 88 34", 19, WHITE) + part(rounded([(112, 10), (114, 60), (66, 54)], 7), WHITE, 0)


@icon
def skip():
    return together(part(rounded([(x, 20), (x + 60, 62), (x, 104)], 11), WHITE, 0).in_front() for x in (62, 14))


@icon
def info():
    return _disc(BLUE) + line("M64 58V90", 15, "#ffffff") + patch(ellipse(64, 35, 9), "#ffffff")


@icon
def question():
    return _disc(PURPLE) + _question_mark(WHITE).placed(64, 62, 0.9).flat()


@icon
def warning():
    return part(rounded([(64, 4), (126, 110), (2, 110)], 16), GOLD) + line("M64 44V74", 13, INK) + patch(ellipse(64, 94, 7.5), INK)


@icon
def video():
    slate = part(box(14, 48, 100, 64, 3, 11), WHITE) + part(rounded([(51, 60), (87, 80), (51, 100)], 5), PURPLE)
    stripes = together(patch(f"M{x} 54h13l-9 20h-13Z", "#ffffff") for x in (31, 59, 87))
    return slate + (part(box(13, 53, 102, 22, 5), PINK) + stripes).placed(62, 31, 1, -11).in_front()


@icon
def clock():
    marks = together(patch(ellipse(*polar(64, 69, 29, a), 2.6), BLUE.edge) for a in range(0, 360, 90))
    crown_knob = part(box(58, 12, 12, 16, 1), STEEL) + part(box(49, 7, 30, 11, 5), RED)
    dial = part(ellipse(64, 69, 47), BLUE) + part(ellipse(64, 69, 36), WHITE) + patch(wedge(64, 69, 34, 0, 120), GOLD.body, 0.6)
    return crown_knob + dial + marks + line("M64 47V69L80 78", 6.5, INK)


@icon
def hand():
    glove = part("M42 70V18C42 4 63 4 63 18V48C66 40 79 42 80 52C84 45 95 48 96 57C101 52 111 55 111 66"
                 "C112 84 108 94 101 104H52C40 94 30 84 19 70C12 58 28 52 42 70Z", WHITE)
    return glove + line("M63 50V66M80 54V68M96 59V70", 3, WHITE.edge) + part(box(47, 100, 59, 17, 7), BLUE)


@icon
def music():
    stems = tube("M49 94V30M105 82V20", 9, WHITE) + part(rounded([(44.5, 22), (109.5, 9), (109.5, 33), (44.5, 46)], 5), WHITE, 0)
    return stems + part(ellipse(34, 96, 19, 16), WHITE, 0) + part(ellipse(90, 84, 19, 16), WHITE, 0)


@icon
def sound():
    speaker = part(rounded([(10, 43), (34, 43), (68, 12), (68, 112), (34, 81), (10, 81)], 7), WHITE, 0)
    return speaker + tube("M85 47Q94 62 85 77M102 31Q122 62 102 93", 9, WHITE)


ICONS["music-off"] = lambda: _struck_out(music())
ICONS["sound-off"] = lambda: _struck_out(sound())


@icon
def bell():
    dome = part("M64 18C100 18 92 64 104 80Q118 96 104 97H24Q10 96 24 80C36 64 28 18 64 18Z", GOLD)
    return part(ellipse(64, 101, 14), ORANGE) + part(ellipse(64, 16, 8), ORANGE) + dome + shine("M43 56Q43 34 56 29")


@icon
def mail():
    flap = part(rounded([(11, 26), (117, 26), (64, 76)], 9), WHITE)
    return part(box(10, 26, 108, 76, 10), WHITE) + line("M15 97L50 62M113 97L78 62", 3, WHITE.edge) + flap + part(ellipse(64, 68, 11), RED)


@icon
def document_page():
    page = part(rounded([(24, 10), (80, 10), (106, 36), (106, 114), (24, 114)], [9, 2, 2, 9, 9]), WHITE)
    return page + part("M80 10V36H106Z", CYAN) + line("M39 36H64M39 56H91M39 75H91M39 94H72", 6.5, "#7f9ad6")


ICONS["document"] = ICONS.pop("document-page")


@icon
def gauge():
    zones = together(patch(wedge(64, 62, 39, a, a + 78), tone.body) for a, tone in ((-120, GREEN), (-39, GOLD), (42, RED)))
    needle = line("M64 62L86 40", 7, INK) + patch(ellipse(64, 62, 9), INK)
    return part(ellipse(64, 62, 52), STEEL) + patch(ellipse(64, 62, 43), "#ffffff") + zones + patch(ellipse(64, 62, 24), "#ffffff") + needle


@icon
def globe():
    land = "M34 24Q52 12 62 20Q66 32 52 38Q44 48 56 56Q72 60 66 78Q60 94 52 100Q44 88 44 72Q22 62 20 46Q24 32 34 24Z"
    return part(ellipse(64, 62, 52), BLUE) + part(land, GREEN) + part("M88 24Q110 38 112 62Q108 84 98 86Q94 68 82 60Q76 48 86 44Q78 32 88 24Z", GREEN)


@icon
def cake():
    icing = part("M18 70V62Q18 52 30 52H98Q110 52 110 62V70Q102 86 92 72Q82 88 73 72Q64 88 55 72Q46 88 36 72Q26 86 18 70Z", PINK)
    candles = together(part(box(x - 4, 32, 8, 24, 2), CYAN, 1.5) + part(f"M{x} 9Q{x + 13} 27 {x} 28Q{x - 13} 27 {x} 9Z", GOLD, 1.5) for x in (40, 64, 88))
    return candles + part(box(20, 60, 88, 48, 6), CREAM) + line("M22 94H106", 5, RED.body) + icing + part(box(10, 105, 108, 10, 5), STEEL)


@icon
def sale():
    percent = line("M80 40L48 84", 8, "#ffffff") + together(line(ellipse(x, y, 8), 6.5, "#ffffff") for x, y in ((46, 47), (82, 77)))
    return part(star(64, 62, 58, 46, 12), RED) + percent
