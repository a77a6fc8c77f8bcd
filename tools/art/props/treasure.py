"""Coins, gems, their piles, and the things that hold them."""

import random

from kit.palette import CYAN, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_RIM, PINK, RED, SILVER, WHITE, WOOD
from kit.palette import darken, lighten
from kit.shapes import GOLD_PAINT, domed, gloss, glow, rounded, shadow, sparkle, star_points
from kit.svg import circle, ellipse, line, linear, mirrored, path, place, polygon, rect

from .finish import box, disc, part, shine, slab, tube

COIN_EDGE = linear("#d97c0c", "#ffd95a", "#f2a51c", "#c4690a", end=(1, 0))
CHEST_TIERS = ((WOOD, GOLD, None), ("#3a78dc", SILVER, CYAN), ("#d9283f", GOLD, "#35d97a"),
               ("#8a3fe0", GOLD, PINK))


def coin():
    emblem = rounded(star_points(0, -1, 26, 13), 3)
    return [slab(disc(0, -2, 43), GOLD, 5),
            circle(0, -2, 33, linear("#e8880e", "#ffcb3a"), linear("#b8620a", GOLD_LIGHT), 2.5),
            place(path(emblem, "#b8620a"), y=2.5), path(emblem, linear(WHITE, "#ffdf5e")),
            shine("M-36 -14A38 38 0 0 1 -12 -38", opacity=0.9)]


def gem(colour=CYAN):
    left, right, tip = (-46, -11), (46, -11), (0, 43)
    a, b, c, d, e = (-27, -36), (0, -36), (27, -36), (-19, -11), (19, -11)
    facets = (((left, a, d), lighten(colour, 0.45)), ((a, b, d), lighten(colour, 0.85)),
              ((d, b, e), lighten(colour, 0.55)), ((b, c, e), lighten(colour, 0.25)), ((c, right, e), colour),
              ((left, d, tip), darken(colour, 0.1)), ((d, e, tip), linear(colour, lighten(colour, 0.65))),
              ((e, right, tip), darken(colour, 0.3)))
    return [polygon((left, a, c, right, tip), colour, darken(colour, 0.6), 7),
            [polygon(points, fill, lighten(colour, 0.7), 0.9) for points, fill in facets],
            sparkle(-22, -22, 12)]


def flat_coin(x, y, tilt=0):
    return place([path("M-17 0v5a17 7.5 0 0 0 34 0v-5Z", COIN_EDGE, GOLD_RIM, 1.3),
                  ellipse(0, 0, 17, 7.5, GOLD_PAINT, GOLD_RIM, 1.3),
                  ellipse(0, 0, 11, 4.3, "#ffc02a", GOLD_LIGHT, 1.1)], x, y, rotate=tilt)


def coin_stack(x, y, count):
    return [flat_coin(x + (0, 1.3, -1, 0.6)[i % 4], y - i * 6) for i in range(count)]


def coin_heap(y, rows):
    """A mound `rows` coins wide at its foot, which lies at y."""
    jitter = random.Random(rows).uniform
    half = rows * 11
    return [path(f"M{-half} {y + 4}L0 {y - rows * 8 + 6}L{half} {y + 4}Z", GOLD_DARK),
            [flat_coin((i - row / 2) * 21 + jitter(-3, 3), y - (rows - 1 - row) * 8 + jitter(-2, 2),
                       (i - row / 2) * 7 + jitter(-18, 18)) for row in range(rows) for i in range(row + 1)]]


def gem_heap(y, rows):
    jitter = random.Random(rows).uniform
    return [place(gem(), (i - row / 2) * 20, y - (rows - 1 - row) * 9 + jitter(-2, 2), 0.32, jitter(-40, 40))
            for row in range(rows) for i in range(row + 1)]


def sack(colour, heap, emblem):
    body = "M-19 -14C-48 4 -52 45 -18 45H18C52 45 48 4 19 -14Z"
    return [ellipse(0, -29, 29, 8, darken(colour, 0.45), darken(colour, 0.58), 4),
            place(heap, y=-29, scale=0.7),
            part("M-18 -12L-31 -28Q-22 -20 -14 -24Q0 -17 13 -24Q22 -20 31 -28L18 -12Z", colour),
            path(body, domed(colour), darken(colour, 0.58), 3),
            line("M-12 -8Q-20 0 -22 7M12 -8Q20 0 22 7", darken(colour, 0.35)),
            shine("M-30 8Q-36 17 -35 26", 3, 0.5),
            tube("M-20 -13Q0 -7 20 -13M17 -12Q28 -10 30 0", GOLD, 4, 1.5), place(emblem, y=20, scale=0.38)]


def _chest_base(body, trim):
    return [part("M-42 2H42L39 42H-39Z", body), line("M-40 17H40M-39 29H39", darken(body, 0.35), 1.5),
            mirrored(part("M-43 2H-30L-29 42H-40Z", trim, 1.5)), part(box(-43, 36, 86, 8, 3), trim, 1.5),
            part(box(-46, -1, 92, 8, 3), trim, 1.5),
            mirrored([circle(-35.5, y, 1.8, darken(trim, 0.4)) for y in (15, 28)])]


def _clasp(trim, jewel):
    inset = ([circle(0, 3, 7, domed(jewel), darken(jewel, 0.5), 1.5), circle(-2, 0.5, 2, WHITE)] if jewel
             else path(disc(0, 1, 4) + "M-2 2H2L3.5 12H-3.5Z", "#4a2208"))
    return [part("M-12 -7Q0 -14 12 -7V9Q11 17 0 22Q-11 17 -12 9Z", trim, 2), inset]


def chest(tier=0):
    body, trim, jewel = CHEST_TIERS[tier]
    crown = part("M-15 -34L-19 -47L-8 -41L0 -49L8 -41L19 -47L15 -34Z", GOLD, 2) if tier == 3 else None
    return [crown, part("M-44 0C-46 -24 -38 -35 -26 -35H26C38 -35 46 -24 44 0Z", body),
            line("M-42 -14H42M-38 -25H38", darken(body, 0.3), 1.5), shine("M-16 -30H16", 3.5, 0.5),
            mirrored([part("M-44 0C-46 -24 -38 -36 -28 -36H-20C-29 -31 -32 -18 -31 0Z", trim, 1.5),
                      circle(-36, -16, 1.8, darken(trim, 0.4))]),
            _chest_base(body, trim), part(box(-47, -8, 94, 7, 3), trim, 1.5), _clasp(trim, jewel)]


def open_chest(tier=0, heap=None):
    body, trim, jewel = CHEST_TIERS[tier]
    return [part("M-38 -6L-44 -36Q-44 -47 -30 -47H30Q44 -47 44 -36L38 -6Z", trim),
            path("M-32 -6L-37 -34Q-37 -40 -29 -40H29Q37 -40 37 -34L32 -6Z",
                 linear(darken(body, 0.55), darken(body, 0.1)), darken(trim, 0.5), 1.5),
            part("M-38 -8H38L44 2H-44Z", darken(body, 0.5)), glow(0, -10, 42, "#fff6b0", 1),
            place(heap or coin_heap(0, 4), y=-4, scale=0.8), _chest_base(body, trim),
            place(_clasp(trim, jewel), y=10, scale=0.8), sparkle(-24, -28, 8), sparkle(25, -33, 6)]


def coin_pile(size):
    """Sizes 0 to 5, in a box of 130 x 104."""
    def upright(x, y, scale=0.36):
        return place(coin(), x, y, scale, 12)

    pile = (place([coin_stack(-10, 24, 2), upright(13, 13)], y=-8, scale=1.4),
            place([coin_stack(-3, 18, 5), coin_stack(-19, 28, 2), upright(18, 19)], y=-6, scale=1.3),
            place([coin_stack(0, 20, 8), coin_stack(-28, 27, 5), coin_stack(28, 27, 4), upright(2, 23)],
                  scale=1.15),
            [sack("#d08a45", coin_heap(0, 3), coin()), coin_stack(-43, 37, 3), upright(42, 31)],
            [coin_stack(-24, 4, 6), coin_stack(6, 0, 7), coin_stack(34, 16, 6), coin_stack(-42, 26, 5),
             place(coin_heap(36, 5), scale=0.95), upright(-14, 29), upright(40, 31, 0.32)],
            [open_chest(2), coin_stack(-45, 37, 5), coin_stack(45, 37, 3), upright(24, 35, 0.3)])[size]
    return [shadow(0, 42, 46 + size * 3.5, 9), pile, sparkle(46, -16 - size * 4, 8),
            sparkle(-50, -6 - size * 3, 5)]


def gem_pile(size):
    def stone(x, y, scale, tilt=0):
        return place(gem(), x, y, scale, tilt)

    bowl = [place(gem_heap(0, 4), y=-4, scale=1.1), part("M-12 28H12L24 44H-24Z", GOLD),
            part("M-46 2H46C44 40 -44 40 -46 2Z", GOLD), part(box(-50, -2, 100, 8, 4), GOLD, 2),
            [circle(x, 18 - abs(x) / 8, 4.5, domed(RED), GOLD_RIM, 1.5) for x in (-22, 0, 22)]]
    pile = (stone(0, 8, 0.72), [stone(-20, 6, 0.6, -20), stone(17, 14, 0.66, 14)],
            [stone(0, -14, 0.62), stone(-33, 14, 0.52, -28), stone(33, 14, 0.52, 28), stone(0, 21, 0.55)],
            [sack("#8a4be0", gem_heap(0, 3), gem()), stone(-43, 32, 0.32, -25), stone(43, 32, 0.34, 25)],
            [bowl, stone(-44, 35, 0.28, -25), stone(44, 35, 0.28, 25)],
            [open_chest(3, gem_heap(-2, 4)), stone(-44, 31, 0.36, -25), stone(43, 31, 0.38, 25)])[size]
    return [shadow(0, 42, 40 + size * 4.5, 9), pile, sparkle(48, -20 - size * 3, 8),
            sparkle(-52, -16 - size * 2, 5)]


def gift(colour=PINK):
    loop = "M0 -22C-8 -50 -40 -50 -30 -28Q-22 -20 0 -22Z"
    return [part(box(-35, -6, 70, 51, 5), colour), rect(-35, -2, 70, 7, darken(colour, 0.35), opacity=0.6),
            part(box(-8, 0, 16, 45, 1), GOLD, 1.2), part(box(-42, -22, 84, 21, 5), lighten(colour, 0.1)),
            mirrored([part(loop, GOLD, 2), path("M-6 -25Q-18 -38 -24 -33Q-20 -26 -6 -25Z", "#c9720c")]),
            part(box(-9, -22, 18, 21, 1), GOLD, 1.2), part(box(-7, -31, 14, 12, 5), GOLD, 1.8),
            gloss(-26, -15, 11, 3.5), shine("M-28 12V34", 3, 0.4)]
