"""The designed stretches of track. Coins trace the good line, and the prize waits on the bolder one."""

from dataclasses import dataclass

from obstacle_shapes import DECK, ROOF
from track import LEFT, MIDDLE, RIGHT, TILE

# The least and the most run speed at which a pattern is met; 0 is no limit.
EASY, ALWAYS, BRISK, HARD = (0, 0.5), (0, 0), (0.5, 0), (0.55, 0)


@dataclass
class Pattern:
    name: str
    draw: callable
    speeds: tuple
    tiles: int
    where: str  # "open" needs the sky, "tunnel" is for tunnels alone, "any" fits both


PATTERNS = []


def pattern(speeds, where="any", tiles=3):
    def add(draw):
        PATTERNS.append(Pattern(draw.__name__.replace("_", " ").title(), draw, speeds, tiles, where))
        return draw
    return add


# First steps: one idea at a time, with a second and a half between questions.

@pattern(EASY)
def bus_stops(t):
    t.rows(20, 28, ".B. B.. .BB ..V")
    t.weave((LEFT, 14), (LEFT, 30), (MIDDLE, 40), (MIDDLE, 58), (LEFT, 68), (LEFT, 86))
    t.prize(LEFT, 96)
    t.portal(MIDDLE, 110)


@pattern(EASY)
def first_hurdles(t):
    t.rows(22, 28, "jJj X.. jJj ..X")
    t.coins(MIDDLE, 36, 64)
    t.prize(MIDDLE, 100)


@pattern(EASY)
def low_bridges(t):
    t.rows(22, 30, "sss .X. sss")
    t.coins(MIDDLE, 17, 32)
    t.weave((MIDDLE, 38), (RIGHT, 46), (RIGHT, 62))
    t.coins(RIGHT, 76, 91)
    t.prize(RIGHT, 104)


@pattern(EASY)
def gentle_slalom(t):
    t.rows(20, 28, "XX. .XX XX. .X.")
    t.weave((RIGHT, 14), (RIGHT, 26), (LEFT, 42), (LEFT, 54), (RIGHT, 70), (RIGHT, 84))
    t.prize(RIGHT, 96)


@pattern(EASY)
def parked_cars(t):
    t.rows(20, 26, "cc. .cc c.c .c.")
    t.arc(MIDDLE, 21)
    t.arc(MIDDLE, 47)
    t.coins(MIDDLE, 62, 82)
    t.prize(LEFT, 100)


@pattern(EASY)
def up_the_ramp(t):
    t.ramp(LEFT, 18, 3)
    t.row(30, ".B.")
    t.row(62, "..T")
    t.ramp(RIGHT, 78, 2)
    t.row(88, ".V.")
    t.prize(RIGHT, 106)


@pattern(EASY)
def three_gates(t):
    t.rows(22, 34, "##. #.# .##")
    t.weave((RIGHT, 14), (RIGHT, 32), (MIDDLE, 46), (MIDDLE, 66), (LEFT, 80), (LEFT, 98))
    t.prize(LEFT, 106)


@pattern(EASY)
def puddles(t):
    t.rows(22, 28, ".W. w.w .Ww e..")
    t.coins(MIDDLE, 40, 62)
    t.prize(MIDDLE, 100)


@pattern(EASY)
def over_or_under(t):
    t.rows(22, 30, "hhh Xh. hhh")
    t.arc(MIDDLE, 22)
    t.coins(MIDDLE, 45, 60)
    t.arc(MIDDLE, 82)
    t.prize(MIDDLE, 104)
    t.portal(RIGHT, 108)


@pattern(EASY)
def first_rail(t):
    t.rail(RIGHT, 18, "start low low low low")
    t.rows(28, 24, ".X. V..")
    t.rail(LEFT, 72, "start low low low")
    t.row(86, ".T.")
    t.prize(LEFT, 110)


@pattern(EASY)
def road_works(t):
    t.rows(20, 28, "XO. .oX XOX")
    t.coins(RIGHT, 14, 30)
    t.coins(LEFT, 42, 58)
    t.prize(MIDDLE, 102)


@pattern(EASY)
def skittles(t):
    t.rows(18, 10, "e.. e.. e..")
    t.row(30, ".V.")
    t.rows(66, 10, "..e ..e ..e")
    t.row(78, "XX.")
    t.weave((LEFT, 42), (LEFT, 47), (RIGHT, 62))
    t.prize(RIGHT, 100)


@pattern(EASY)
def one_bus_coming(t):
    t.oncoming(MIDDLE, 30)
    t.row(30, "X..")
    t.coins(RIGHT, 18, 44)
    t.oncoming(RIGHT, 84, "AVOID6")
    t.weave((RIGHT, 52), (MIDDLE, 62), (MIDDLE, 92))
    t.prize(MIDDLE, 104)


@pattern(EASY)
def through_the_pipe(t):
    t.rows(24, 32, "CpC .X. pC.")
    t.coins(MIDDLE, 16, 36)
    t.weave((MIDDLE, 42), (LEFT, 52), (LEFT, 62))
    t.coins(LEFT, 82, 97)
    t.prize(LEFT, 106)


@pattern(EASY, "open")
def first_spring(t):
    t.row(18, "^..")
    t.row(28, "BB.")
    t.row(66, "..^")
    t.row(76, ".TT")
    t.prize(LEFT, 104)


@pattern(EASY)
def long_way_round(t):
    t.train(MIDDLE, 18, 4)
    t.coins(LEFT, 16, 44)
    t.train(LEFT, 66, 4)
    t.row(78, ".j.")
    t.weave((LEFT, 48), (RIGHT, 62), (RIGHT, 90))
    t.prize(RIGHT, 102)


# Set pieces and breathers, for any speed.

@pattern(ALWAYS, tiles=2)
def coin_river(t):
    t.weave((LEFT, 6), (LEFT, 16), (RIGHT, 31), (RIGHT, 46), (LEFT, 61), (LEFT, 68))
    t.row(44, ".X.")
    t.prize(LEFT, 74)
    t.portal(RIGHT, 72)


@pattern(ALWAYS, tiles=2)
def pay_day(t):
    for lane in (LEFT, MIDDLE, RIGHT):
        t.coins(lane, 12 + 4 * abs(lane), 30 - 2 * abs(lane))
    t.row(48, "jJj")
    t.prize(MIDDLE, 70)


@pattern(ALWAYS)
def depot(t):
    t.ramp(MIDDLE, 18, 4)
    t.train(LEFT, 24, 3)
    t.train(RIGHT, 36, 5, coins=True)
    t.prize(RIGHT, 70, ROOF)
    t.row(94, "XX.")
    t.coins(RIGHT, 86, 104)


@pattern(ALWAYS)
def winding_rail(t):
    t.rail(LEFT, 18, "start low right low right low left low")
    t.row(26, "..B")
    t.row(48, "V..")
    t.row(96, ".XX")
    t.prize(LEFT, 104)


@pattern(ALWAYS, "open")
def sky_rail(t):
    t.rail(RIGHT, 18, "start up high high-left high high-left high down low")
    t.row(32, "TV.")
    t.row(66, "..B")
    t.row(98, ".X.")
    t.prize(LEFT, 104)


@pattern(ALWAYS, "open")
def boardwalk(t):
    t.scaffold(30, "open open sides open", [LEFT])
    t.weave((LEFT, 32), (LEFT, 40), (RIGHT, 55), (RIGHT, 62), y=DECK)
    t.put("SCAFFOLD_AVOID1", LEFT, 56, DECK)
    t.prize(RIGHT, 67, DECK)
    t.row(102, ".X.")


@pattern(ALWAYS, "open")
def spring_to_the_roofs(t):
    t.row(18, "..^")
    t.train(RIGHT, 28, 6)
    t.coins(RIGHT, 48, 62, ROOF)
    t.rows(36, 26, ".V. X..")
    t.row(96, ".J.")
    t.prize(MIDDLE, 112)


@pattern(ALWAYS, "open")
def kickers(t):
    t.row(18, ".k.")
    t.row(25, ".c.")
    t.row(54, "k..")
    t.row(61, "cX.")
    t.row(92, "..k")
    t.row(99, ".Xc")
    t.prize(LEFT, 84)


@pattern(ALWAYS)
def slippery_when_wet(t):
    t.rows(18, 8, "~.. ~..")
    t.row(30, ".B.")
    t.coins(LEFT, 18, 36)
    t.rows(66, 8, "..~ ..~")
    t.row(78, "TT.")
    t.coins(RIGHT, 66, 84)
    t.prize(RIGHT, 102)


@pattern(ALWAYS)
def level_crossing(t):
    t.crossing(30, -1.6, 0.5)
    t.coins(LEFT, 22, 40)
    t.crossing(68, 1.6, -0.5)
    t.weave((LEFT, 44), (RIGHT, 60), (RIGHT, 76))
    t.crossing(104, -1.6, 0, "JUMP6")
    t.prize(RIGHT, 92)


@pattern(ALWAYS)
def mixed_bag(t):
    t.rows(20, 24, "XJs sXj Jss .X.")
    t.coins(LEFT, 38, 52)
    t.coins(RIGHT, 84, 100)
    t.prize(RIGHT, 108)
    t.portal(LEFT, 108)


@pattern(ALWAYS)
def canyon(t):
    t.train(LEFT, 20, 6)
    t.train(RIGHT, 20, 6)
    t.rows(26, 24, ".J. .s.")
    t.coins(MIDDLE, 42, 58)
    t.row(88, ".V.")
    t.weave((MIDDLE, 66), (RIGHT, 80), (RIGHT, 94))
    t.prize(RIGHT, 104)


@pattern(ALWAYS)
def twin_rails(t):
    t.rail(LEFT, 18, "start low low low low")
    t.rail(RIGHT, 34, "start low low low low low")
    t.rows(26, 22, ".w. .X. .w.")
    t.row(100, "hhh")
    t.prize(RIGHT, 88)


@pattern(ALWAYS)
def side_street(t):
    t.rows(20, 26, "||. ..V .|| e.e")
    t.weave((RIGHT, 14), (RIGHT, 28), (MIDDLE, 38), (MIDDLE, 52), (LEFT, 62), (LEFT, 82))
    t.prize(MIDDLE, 104)
    t.portal(LEFT, 110)


@pattern(ALWAYS, "open")
def staircase(t):
    t.ramp(LEFT, 18, 3)
    t.train(MIDDLE, 34, 4, coins=True)
    t.ramp(RIGHT, 44, 5)
    t.prize(RIGHT, 84, ROOF)
    t.row(102, "X..")


@pattern(ALWAYS)
def convoy(t):
    t.oncoming(LEFT, 26, "BUSLONG4")
    t.oncoming(MIDDLE, 32, "AVOID7")
    t.coins(RIGHT, 18, 48)
    t.oncoming(RIGHT, 86, "BUSLONG4")
    t.row(90, ".s.")
    t.weave((RIGHT, 54), (LEFT, 70), (LEFT, 96))
    t.prize(LEFT, 106)


@pattern(ALWAYS, "open")
def under_the_deck(t):
    t.scaffold(24, "middle open open sides open")
    t.weave((MIDDLE, 18), (MIDDLE, 38), (RIGHT, 48), (RIGHT, 70))
    t.row(98, "jjJ")
    t.prize(RIGHT, 84)


@pattern(ALWAYS)
def plumbing(t):
    t.rows(20, 32, "pCp CpC p.T")
    t.coins(RIGHT, 14, 28)
    t.coins(MIDDLE, 46, 60)
    t.coins(LEFT, 78, 92)
    t.prize(LEFT, 104)


# Brisk: two ideas together, about a second apart.

@pattern(BRISK)
def slalom(t):
    t.rows(18, 22, "VV. .VV VV. .VV X.X")
    t.weave((RIGHT, 14), (RIGHT, 23), (LEFT, 36), (LEFT, 45), (RIGHT, 58), (RIGHT, 67), (LEFT, 80), (LEFT, 89))
    t.prize(MIDDLE, 113)


@pattern(BRISK)
def up_and_down(t):
    t.rows(18, 23, "jJj sss jJj sss")
    t.coins(MIDDLE, 36, 50)
    t.coins(MIDDLE, 82, 96)
    t.prize(MIDDLE, 108)
    t.portal(LEFT, 110)


@pattern(BRISK)
def rush_hour(t):
    t.oncoming(MIDDLE, 24)
    t.oncoming(RIGHT, 28, "AVOID8")
    t.oncoming(LEFT, 62, "AVOID6")
    t.oncoming(MIDDLE, 72, "AVOID2")
    t.oncoming(RIGHT, 102)
    t.weave((LEFT, 16), (LEFT, 36), (RIGHT, 54), (RIGHT, 82), (MIDDLE, 94))
    t.prize(MIDDLE, 108)


@pattern(BRISK, "open")
def mind_the_gap(t):
    t.ramp(MIDDLE, 18, 3)
    t.arc(MIDDLE, 45, ROOF)
    t.train(MIDDLE, 48, 4)
    t.arc(MIDDLE, 75, ROOF)
    t.train(MIDDLE, 78, 3)
    t.prize(MIDDLE, 92, ROOF)
    t.rows(34, 28, "X.s s.X j.j")


@pattern(BRISK)
def stepping_stones(t):
    t.rows(18, 26, "wWw Xw. wWw .wX")
    t.coins(RIGHT, 40, 52)
    t.coins(LEFT, 92, 104)
    t.prize(LEFT, 110)


@pattern(BRISK)
def narrow_gates(t):
    t.rows(18, 25, ".## ##. #.# .##")
    t.row(71, ".s.")
    t.weave((LEFT, 14), (LEFT, 25), (RIGHT, 39), (RIGHT, 51), (MIDDLE, 61), (MIDDLE, 78), (LEFT, 88), (LEFT, 100))
    t.prize(LEFT, 108)


@pattern(BRISK)
def rail_hopping(t):
    t.rail(LEFT, 18, "start low low low")
    t.rail(MIDDLE, 44, "start low low low")
    t.rail(RIGHT, 70, "start low low low")
    t.row(26, ".T.")
    t.row(66, "B..")
    t.row(92, "XX.")
    t.prize(RIGHT, 108)


@pattern(BRISK, "open")
def high_road(t):
    t.scaffold(30, "shut open open open open", [LEFT, MIDDLE, RIGHT])
    t.put("SCAFFOLD_AVOID2", MIDDLE, 48, DECK)
    t.put("SCAFFOLD_AVOID1", LEFT, 48, DECK)
    t.put("SCAFFOLD_AVOID1", RIGHT, 68, DECK)
    t.weave((MIDDLE, 33), (RIGHT, 43), (RIGHT, 53), (MIDDLE, 63), (MIDDLE, 70), y=DECK)
    t.prize(MIDDLE, 75, DECK)


@pattern(BRISK)
def barrier_maze(t):
    t.rows(18, 22, "sXX XXh XsX hXX")
    t.weave((LEFT, 14), (LEFT, 23), (RIGHT, 36), (RIGHT, 46), (MIDDLE, 56), (MIDDLE, 68), (LEFT, 78), (LEFT, 92))
    t.prize(LEFT, 104)


@pattern(BRISK, "open")
def bounce(t):
    t.row(18, ".^.")
    t.row(28, "TB.")
    t.row(66, "^.^")
    t.row(76, "B.B")
    t.row(78, ".s.")
    t.prize(MIDDLE, 108)


@pattern(BRISK)
def traffic_jam(t):
    t.rows(18, 20, "Tc. .cB Vc. .Tc c.V")
    t.arc(MIDDLE, 19)
    t.arc(MIDDLE, 39)
    t.arc(MIDDLE, 59)
    t.prize(MIDDLE, 106)


@pattern(BRISK)
def sidings(t):
    t.train(LEFT, 18, 4)
    t.train(MIDDLE, 24, 3)
    t.row(32, "..s")
    t.train(RIGHT, 66, 5)
    t.train(MIDDLE, 72, 4)
    t.row(84, "J..")
    t.weave((RIGHT, 18), (RIGHT, 46), (LEFT, 62), (LEFT, 72))
    t.prize(LEFT, 104)


@pattern(BRISK)
def crossroads(t):
    t.crossing(24, 1.6, -0.5, "JUMP1")
    t.crossing(50, -1.6, 0.5)
    t.row(74, "sss")
    t.crossing(102, 1.6, -0.5)
    t.weave((RIGHT, 16), (RIGHT, 28), (LEFT, 44), (LEFT, 56))
    t.coins(MIDDLE, 68, 82)
    t.prize(RIGHT, 108)


@pattern(BRISK, "open")
def roller_coaster(t):
    t.rail(MIDDLE, 18, "start left up high-right high-right down left low up high")
    t.row(40, "..T")
    t.row(58, "B..")
    t.row(84, "V.V")
    t.prize(MIDDLE, 97, ROOF)


@pattern(BRISK)
def pot_holes(t):
    t.rows(18, 21, "oO. .oo oOo o.o .oe")
    t.coins(LEFT, 34, 46)
    t.coins(MIDDLE, 76, 90)
    t.prize(LEFT, 106)
    t.portal(RIGHT, 112)


@pattern(BRISK, "open")
def head_on(t):
    t.ramp(LEFT, 18, 5)
    t.oncoming(MIDDLE, 36, "BUSLONG6")
    t.row(44, "..J")
    t.row(92, "X.X")
    t.oncoming(MIDDLE, 112, "AVOID2")
    t.prize(LEFT, 58, ROOF)


# Hard: a question every two thirds of a second, and often only one answer.

@pattern(HARD)
def giant_slalom(t):
    t.rows(17, 16, "XX. X.X .XX X.X XX. X.X")
    t.weave((RIGHT, 17), (MIDDLE, 33), (LEFT, 49), (MIDDLE, 65), (RIGHT, 81), (MIDDLE, 97))
    t.prize(MIDDLE, 108)


@pattern(HARD)
def steeplechase(t):
    t.rows(17, 19, "jJj XXs jjJ sXX Jjj")
    t.coins(RIGHT, 32, 42)
    t.coins(LEFT, 70, 80)
    t.prize(LEFT, 110)


@pattern(HARD)
def gauntlet(t):
    t.train(LEFT, 18, 6)
    t.train(LEFT, 54, 6)
    t.rows(22, 19, ".Xs .JX .Xh .sX")
    t.coins(RIGHT, 16, 28)
    t.coins(MIDDLE, 74, 88)
    t.row(104, "jJj")
    t.prize(MIDDLE, 93)


@pattern(HARD)
def wrong_way(t):
    t.oncoming(LEFT, 20, "AVOID6")
    t.oncoming(MIDDLE, 22, "AVOID2")
    t.oncoming(RIGHT, 52, "AVOID7")
    t.oncoming(MIDDLE, 58, "AVOID2")
    t.oncoming(LEFT, 86)
    t.oncoming(MIDDLE, 94, "AVOID8")
    t.row(22, "..s")
    t.row(56, "J..")
    t.row(92, "..h")
    t.prize(RIGHT, 106)


@pattern(HARD, "open")
def rooftops(t):
    t.ramp(RIGHT, 17, 2)
    t.train(MIDDLE, 29, 4, coins=True)
    t.ramp(LEFT, 39, 3)
    t.arc(LEFT, 66, ROOF)
    t.train(LEFT, 69, 3)
    t.train(MIDDLE, 78, 3, coins=True)
    t.rows(58, 22, "..w ..s")
    t.prize(MIDDLE, 99, ROOF)


@pattern(HARD)
def rapids(t):
    t.rows(17, 23, "wWw sXs wwW XsX")
    t.coins(RIGHT, 36, 48)
    t.row(106, "||.")
    t.coins(MIDDLE, 82, 92)
    t.prize(RIGHT, 112)


@pattern(HARD)
def needle(t):
    t.rows(17, 21, "#.# .## #.# ##. #.#")
    t.rows(19, 42, ".s. .h. .s.")
    t.weave((MIDDLE, 14), (MIDDLE, 25), (LEFT, 34), (LEFT, 45), (MIDDLE, 55), (MIDDLE, 66), (RIGHT, 76), (RIGHT, 87))
    t.prize(MIDDLE, 112)


@pattern(HARD)
def limbo(t):
    t.rows(17, 18, "sss XXs sXs sXX sss XhX")
    t.weave((MIDDLE, 14), (MIDDLE, 22), (RIGHT, 31), (RIGHT, 40))
    t.coins(LEFT, 66, 94)
    t.prize(MIDDLE, 114)


@pattern(HARD, "open")
def building_site(t):
    t.scaffold(28, "sides open middle open sides open middle", [MIDDLE])
    for lane, z in ((MIDDLE, 46), (LEFT, 62), (RIGHT, 62), (MIDDLE, 80), (LEFT, 80)):
        t.put("SCAFFOLD_AVOID1" if lane else "SCAFFOLD_AVOID2", lane, z, DECK)
    t.weave((MIDDLE, 31), (RIGHT, 41), (RIGHT, 49), (MIDDLE, 58), (MIDDLE, 66), (RIGHT, 76), (RIGHT, 86), y=DECK)
    t.prize(RIGHT, 92, DECK)


@pattern(HARD)
def brick_walls(t):
    t.rows(17, 19, "||. .|| ||. jjJ .||")
    t.weave((RIGHT, 14), (RIGHT, 20), (LEFT, 33), (LEFT, 39), (RIGHT, 52), (RIGHT, 62))
    t.prize(LEFT, 104)


@pattern(HARD)
def live_rail(t):
    t.rail(MIDDLE, 17, "start low right low")
    t.row(24, "B..")
    t.row(62, ".XX")
    t.rail(LEFT, 56, "start low low right low")
    t.row(88, "T.T")
    t.row(110, "sss")
    t.prize(MIDDLE, 98)


@pattern(HARD)
def kitchen_sink(t):
    t.rows(17, 22, "CpC JwX Xos hXJ")
    t.crossing(108, -1.6, 0.5)
    t.coins(MIDDLE, 12, 24)
    t.coins(RIGHT, 56, 68)
    t.prize(LEFT, 113)


# Tunnels.

def _blocked_end(t, tile):
    """The boost starts 4 into that tile and smashes the block near its end; the track is then laid anew."""
    t.put("TUNNEL_BLOCKER", MIDDLE, tile * TILE + 34)
    t.coins(MIDDLE, tile * TILE + 8, tile * TILE + 28)


@pattern(ALWAYS, "tunnel", tiles=2)
def break_through(t):
    t.row(18, ".X.")
    t.prize(RIGHT, 30)
    _blocked_end(t, 1)


@pattern(BRISK, "tunnel")
def cave_in(t):
    t.rows(18, 22, "XjJ sXX .j.")
    t.coins(LEFT, 34, 48)
    t.prize(LEFT, 66)
    _blocked_end(t, 2)


@pattern(ALWAYS, "tunnel")
def night_train(t):
    t.oncoming(MIDDLE, 26, "BUSLONG8")
    t.row(34, "s.J")
    t.coins(LEFT, 26, 50)
    t.row(96, "V.V")
    t.coins(MIDDLE, 88, 103)
    t.prize(MIDDLE, 110)


@pattern(EASY, "tunnel")
def service_line(t):
    t.rail(LEFT, 18, "start low low right low low")
    t.row(26, ".CX")
    t.row(90, "Cp.")
    t.coins(MIDDLE, 84, 99)
    t.prize(MIDDLE, 108)
    t.portal(RIGHT, 110)
