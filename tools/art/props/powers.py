"""The six power-ups and the six charms."""

from kit.lettering import BOLD
from kit.palette import BLUE, CREAM, CYAN, GOLD, GOLD_RIM, GREEN, INK, ORANGE, PINK, PURPLE, RED
from kit.palette import SILVER, WHITE, darken
from kit.shapes import domed, gloss, glow, polar, rounded, sparkle, star, star_points, xy
from kit.svg import circle, ellipse, line, linear, mirrored, path, place, polygon, rect

from .finish import PAPER, around, box, disc, label, part, shine, slab, tube
from .game import ball, bolt, daub, dauber
from .treasure import chest, coin


def instant_bingo():
    return [part(rounded(star_points(0, 0, 50, 38, 12), 2), GOLD, 2), place(ball(0), scale=0.72, rotate=-10),
            place(bolt(CYAN), 30, 20, 0.56, 8)]


def random_daub():
    return [place(daub(), -12, 12, 0.8), label("?", -12, 13, 54, font=BOLD),
            place(dauber(BLUE), 25, -16, 0.68, 32)]


def bonus_square():
    return [place([slab(box(-36, -38, 72, 72, 14), PURPLE, 5),
                   rect(-29, -31, 58, 58, linear("#4a1d9e", "#8a45e6"), r=9), star(0, 0, 31)], rotate=-8),
            part("M26 14h10v10h10v10h-10v10h-10v-10h-10v-10h10Z", "#3fdc6a"), sparkle(-36, -36, 11)]


def candle():
    return [glow(0, -24, 28, "#ffe27a", 1), tube(disc(34, 26, 9), GOLD, 4, 2),
            part("M-38 33H38Q32 46 16 46H-16Q-32 46 -38 33Z", GOLD),
            ellipse(0, 33, 38, 6, "#ffe27a", GOLD_RIM, 2.5),
            path("M-17 -6V31Q0 39 17 31V-6Z", linear("#ff6f80", RED, "#a81434", end=(1, 0)), "#6a0a20", 2.5),
            path("M-19 -7Q0 -14 19 -7V6Q15 12 12 6Q9 0 6 5V14Q2 20 -2 14V6Q-6 0 -9 6Q-15 16 -19 7Z",
                 linear(CREAM, "#ffc9b8"), "#8a2a20", 2),
            line("M0 -5V-15", "#4a2208", 2.5),
            path("M2 -49C4 -38 14 -33 13 -23C12 -8 -13 -8 -13 -23C-13 -34 -2 -38 2 -49Z",
                 linear("#ff6a1a", GOLD), "#b8420a", 2),
            path("M1 -34C10 -22 6 -15 0 -15C-7 -15 -8 -23 1 -34Z", "#fffbd8"), sparkle(-32, -22, 9),
            sparkle(30, -10, 6)]


def auto_daub():
    arc = f"M{xy(polar(38, -62))}A38 38 0 0 1 {xy(polar(38, 62))}"
    arrow = [tube(arc, CYAN, 9), place(part("M-1 -13L18 0L-1 13Z", CYAN), *polar(37, 60), rotate=68)]
    return [around(arrow, 2, -20), place(dauber(), scale=0.76, rotate=24)]


def purse():
    return [place(coin(), -22, -30, 0.33, -15), place(coin(), 23, -28, 0.28, 15),
            path("M-30 -14C-56 14 -50 45 -20 45H20C50 45 56 14 30 -14Z", domed(PINK), darken(PINK, 0.6), 3),
            line("M-22 -8Q-34 12 -29 32M22 -8Q34 12 29 32", darken(PINK, 0.3)), shine("M-36 6Q-41 15 -40 24"),
            mirrored(circle(-5.5, -28, 7, domed(GOLD), GOLD_RIM)),
            tube("M-33 -8Q-32 -18 -22 -18H22Q32 -18 33 -8", GOLD, 7),
            label("XP", 0, 16, 34, GOLD)]


def guitar():
    body = ("M0 -10C-22 -10 -22 4 -17 13C-15 18 -27 23 -27 36C-27 60 27 60 27 36C27 23 15 18 17 13"
            "C22 4 22 -10 0 -10Z")
    return place([slab(body, ORANGE, 3), place(path(body, domed("#ffc04a")), y=4, scale=0.82),
                  part(box(-4.5, -44, 9, 54, 1), "#6a3418", 1.5),
                  mirrored([circle(-11, y, 2.8, CREAM, INK, 1.2) for y in (-54, -46)]),
                  part(box(-7.5, -59, 15, 19, 4), "#b4622a", 2), circle(0, 16, 9, "#3a1a0a", RED, 2.5),
                  rect(-12, 35, 24, 6, "#5a2a10", r=2), line("M-2.5 -44V37M0 -44V37M2.5 -44V37", CREAM, 0.7),
                  shine("M-21 36Q-21 29 -17 25", 3)], 0, 0, 0.92, 45) + place(flower(PINK), 31, 30, 0.32)


def flower(colour):
    petal = part("M0 0C-30 -18 -22 -46 0 -46C22 -46 30 -18 0 0Z", colour, 3)
    return [around([petal, shine("M0 -18V-34", 4, 0.5)], 5), circle(0, 0, 14, domed(GOLD), GOLD_RIM, 3)]


def die(pips, colour):
    dot = WHITE if colour == RED else INK
    return [slab(box(-24, -24, 48, 48, 11), colour, 6), [circle(x * 12, y * 12, 4.8, dot) for x, y in pips]]


def dice():
    return [place(die(((-1, 1), (0, 0), (1, -1)), PAPER), 19, -18, 0.95, 18),
            place(die(((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)), RED), -17, 13, 1.05, -16),
            sparkle(34, 32, 10)]


def cocktail():
    glass = "M-40 -28H40L4 12V36L22 42V45H-22V42L-4 36V12Z"
    return [place([part(disc(0, 0, 15), "#7fdc3a", 2), circle(0, 0, 12, "#e4ffa8"),
                   around(line("M0 2V10", "#7fdc3a", 2), 6)], 32, -31),
            path(glass, linear("#eafaff", "#9fd4f5"), "#1c3f8a", 3),
            polygon([(-28, -20), (28, -20), (0, 10)], linear("#ff8ac0", "#e81f6a")),
            tube("M-24 -46L2 -6", GOLD, 2, 1.2), circle(-8, -21, 8, domed(RED), "#6a0a20"),
            shine("M-24 -16L-9 1", 3), circle(10, -12, 2, WHITE), circle(4, -4, 1.5, WHITE),
            sparkle(-32, 16, 8)]


def crown():
    tips = ((-42, -20), (0, -36), (42, -20))
    return [path("M-32 10C-40 -34 40 -34 32 10Z", domed(RED), "#6a0a20", 2.5),
            slab("M-34 28L-42 -18L-19 4L0 -34L19 4L42 -18L34 28Z", GOLD, 2),
            [circle(x, y, 6.5, domed(GOLD), GOLD_RIM, 2.2) for x, y in tips],
            part(box(-38, 24, 76, 16, 6), GOLD),
            polygon([(0, -6), (8, 7), (0, 19), (-8, 7)], domed(CYAN), GOLD_RIM),
            [circle(x, 32, 4.2, domed(colour), GOLD_RIM, 1.2)
             for x, colour in ((-22, GREEN), (0, RED), (22, GREEN))]]


def wreath(colour="#4fc43a"):
    leaf = [part("M0 0Q-10 -11 0 -24Q10 -11 0 0Z", colour, 1.5), line("M0 -3V-15", darken(colour, 0.35), 1.2)]
    leaves = [place(leaf, *polar(33, angle), 0.88, angle + 90 + lean)
              for angle in range(308, 190, -23) for lean in (-36, 30)]
    return [mirrored([leaves, tube("M8 43Q-4 33 -14 30", GOLD, 3, 1.5)]),
            mirrored(part("M0 35L-16 28V44Z", RED, 2)), circle(0, 36, 5, domed(RED), "#6a0a20")]


def double_wreath():
    return [wreath(), label("x2", 0, -4, 34, GOLD)]


def padlock(opened=False):
    shackle = "M-20 -2V-22C-20 -50 20 -50 20 -22" + ("" if opened else "V-2")
    return [place(tube(shackle, SILVER, 10), y=0 if opened else 5, rotate=-10 if opened else 0),
            slab(box(-34, -6, 68, 47, 11), GOLD), path(disc(0, 12, 8) + "M-3 14H3L6 32H-6Z", "#5a2a08"),
            gloss(-20, 3, 9, 4)]


POWERUPS = (instant_bingo, random_daub, chest, bonus_square, candle, auto_daub)
CHARMS = (purse, guitar, dice, cocktail, crown, double_wreath)
