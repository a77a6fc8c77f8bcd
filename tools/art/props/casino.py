"""Slot symbols, and the casino's games in miniature."""

from kit.palette import BINGO, CREAM, CYAN, GOLD, GOLD_RIM, GREEN, INK, ORANGE, PINK, PURPLE, RED
from kit.palette import SILVER, WHITE
from kit.shapes import GOLD_PAINT, domed, gloss, glow, polar, rounded, shaded, sparkle, star, star_points
from kit.svg import circle, line, mirrored, path, place, rect

from .finish import box, disc, part, rim_of, shine, slab, tube, wedge
from .treasure import coin

WHEEL_COLOURS = (*BINGO, PINK, "#12a9b8", "#6a45e6")
LEAF = "M0 0C6 -16 24 -16 34 -8C26 6 10 8 0 0Z"


def berry(x, y, r, colour):
    return [circle(x, y, r, domed(colour), rim_of(colour), 2.5),
            gloss(x - r * 0.35, y - r * 0.45, r * 0.36, r * 0.22, -35, 0.95)]


def cherries():
    return [tube("M-22 6Q-14 -22 6 -38Q20 -18 22 10", "#6ab52a", 4, 2), place(part(LEAF, GREEN, 2), 7, -36),
            berry(-23, 18, 22, RED), berry(22, 24, 22, RED)]


def lemon():
    body = "M-47 0Q-46 -6 -40 -9C-28 -40 28 -40 40 -9Q46 -6 47 0Q46 6 40 9C28 40 -28 40 -40 9Q-46 6 -47 0Z"
    return [place([path(body, domed("#ffe32e"), "#8a6208", 3), gloss(-8, -18, 20, 8, -6, 0.95),
                   [circle(x, y, 1.3, "#d9a010") for x, y in ((18, 12), (26, 5), (10, 19), (24, 16))]], 0, 6,
                  1, -28),
            place(part(LEAF, GREEN, 2), 32, -24, 1, 28, flip=True)]


def grapes():
    spots = ((0, 34), (-12, 16), (12, 16), (-23, -3), (23, -3), (0, -1), (-12, -18), (12, -18))
    return [tube("M0 -26Q0 -40 -9 -45", "#9a5a28", 5, 2), [berry(x, y, 13.5, PURPLE) for x, y in spots],
            place(part(LEAF, GREEN, 2), 3, -35, 1.1, 8)]


def bell():
    return [part(disc(0, -39, 7), GOLD), berry(0, 36, 10, ORANGE),
            part("M-38 26C-24 14 -34 -36 0 -36C34 -36 24 14 38 26Z", GOLD),
            part(box(-42, 22, 84, 11, 5.5), GOLD),
            shine("M-20 6Q-20 -22 -8 -27", 5)]


def horseshoe():
    shoe = ("M-36 -42H-12V-33C-26 -10 -24 20 0 20C24 20 26 -10 12 -33V-42H36V-32H32"
            "C52 4 40 42 0 42C-40 42 -52 4 -32 -32H-36Z")
    return [slab(shoe, "#2fc46a"), mirrored([circle(x, y, 3.2, GOLD, "#0a4a22", 1.2)
                                             for x, y in ((-25, -20), (-30, -2), (-26, 16), (-11, 29))])]


def seven():
    digit = rounded([(-33, -39), (36, -39), (36, -22), (14, 8), (6, 39), (-22, 39), (-10, 8), (9, -18),
                     (-18, -18),
                     (-20, -10), (-33, -10)], 3)
    return [place(path(digit, GOLD_RIM, GOLD_RIM, 14), y=3), path(digit, GOLD, GOLD_RIM, 14),
            path(digit, GOLD, GOLD_PAINT, 9), path(digit, shaded(RED), "#8a0a24", 1.5),
            shine("M-27 -33H24", 3),
            sparkle(33, 16, 13, GOLD), sparkle(-35, 14, 8, GOLD)]


def bomb():
    return [tube("M17 -24Q24 -42 35 -34", "#e0b878", 4, 1.8),
            place(part(box(-10, -44, 20, 14, 3), SILVER), -7, 11, 1, 32),
            circle(-7, 11, 35, domed("#3d3868"), "#0d0820", 3), gloss(-20, -6, 13, 8, -40, 0.8),
            line("M-4 39Q16 36 21 17", "#8f86d6", 2.5, opacity=0.7), glow(36, -35, 16, ORANGE, 1),
            path(rounded(star_points(36, -35, 14, 6, 7), 1), GOLD, "#e8501a", 1.5),
            circle(36, -35, 3.5, WHITE)]


def explosion():
    def blast(r, twist):
        return rounded([polar(r * ((1, 0.84, 0.94)[i // 2 % 3] if i % 2 else 0.58), i * 15 + twist)
                        for i in range(24)], 1.5)

    return [part(blast(50, 0), "#f2451f", 2), path(blast(39, 15), shaded(ORANGE)),
            path(blast(28, 0), "#ffe45e"),
            path(blast(15, 15), WHITE)]


def mini_wheel():
    return [slab(disc(0, 1, 44), GOLD, 3),
            place([[path(wedge(36, i * 45, i * 45 + 45), colour, CREAM, 1.4)
                    for i, colour in enumerate(WHEEL_COLOURS)],
                   circle(0, 0, 36.5, "none", GOLD_RIM, 1.6), gloss(0, -17, 28, 17, 0, 0.35),
                   [circle(*polar(40.5, i * 30), 2.2, WHITE, "#c9720c", 0.7) for i in range(12)]], y=1,
                  rotate=22.5),
            circle(0, 1, 9, domed(GOLD), GOLD_RIM), part("M-9 -43Q0 -54 9 -43L0 -25Z", RED, 2)]


def mini_slots():
    return [tube("M34 16H43V-16", SILVER, 4, 2), berry(43, -20, 7, RED),
            part("M-36 -22C-34 -52 24 -52 26 -22Z", GOLD), star(-5, -34, 11, RED),
            slab(box(-45, -24, 80, 56, 9), RED), part(box(-39, -17, 68, 36, 5), GOLD, 1.2),
            [[rect(x - 10, -14, 20, 30, CREAM, GOLD_RIM, 1, 3), place(seven(), x, 1, 0.22)]
             for x in (-26.5, -5, 16.5)],
            part(box(-48, 27, 86, 18, 6), PURPLE), rect(-34, 33, 32, 6, INK, r=3), berry(11, 36, 4.5, GREEN),
            berry(25, 36, 4.5, CYAN)]


def mini_scratcher():
    def field(x, y):
        if x == y:
            return [rect(x - 10, y - 10, 20, 20, CREAM, r=4), star(x, y + 0.5, 9, RED)]
        return rect(x - 10, y - 10, 20, 20, GOLD_PAINT, GOLD_RIM, 1, 4)

    return [place([slab(box(-41, -41, 82, 82, 9), GOLD, 3), rect(-37, -37, 74, 74, shaded("#6a2cc4"), r=6),
                   [field(x, y) for x in (-23, 0, 23) for y in (-23, 0, 23)]], -3, -4, 0.96, -9),
            place(coin(), 30, 29, 0.42, 15)]


def chip(colour=RED):
    return [slab(disc(0, 0, 43), colour, 5),
            [place(rect(-7, -43, 14, 12, WHITE, r=1.5), rotate=i * 60) for i in range(6)],
            circle(0, 0, 26, CREAM, rim_of(colour), 2),
            path("M0 -18C10 -8 17 -3 16 4C15 11 6 11 2 6L6 16H-6L-2 6C-6 11 -15 11 -16 4"
                 "C-17 -3 -10 -8 0 -18Z", INK)]
