"""Everyday objects that stand for screens and settings."""

from kit.palette import BINGO, BLUE, CREAM, CYAN, GOLD, GOLD_RIM, GREEN, INK, ORANGE, PINK, RED
from kit.palette import SILVER, VIOLET, WHITE, WOOD
from kit.shapes import domed, gloss, polar, rounded, shaded, star
from kit.svg import circle, ellipse, line, linear, mirrored, path, place, polygon, rect

from .finish import PAPER, around, box, disc, part, rim_of, shine, slab, tube
from .game import HEART


def store():
    stripes = [path(f"M{x * 0.82} -40h15.1L{x + 18.4} -14v5a9.2 9.2 0 0 1 -18.4 0v-5Z",
                    shaded(CREAM if i % 2 else RED, 0.2, 0.08), "#6a0a20", 2)
               for i, x in enumerate((-46, -27.6, -9.2, 9.2, 27.6))]
    return [part(box(-38, -14, 76, 56, 3), "#ffd98a"), part(box(-30, 8, 32, 21, 3), CYAN, 2),
            shine("M-23 23L-14 13M-14 24L-9 18", 2.5), part(box(11, 8, 20, 33, 3), VIOLET, 2),
            circle(15, 26, 2, GOLD),
            part(box(-44, 39, 88, 7, 3), WOOD, 2), stripes, part(box(-41, -45, 82, 8, 4), GOLD, 2)]


def person(colour, hair="#7a3a18"):
    return [part("M-36 44C-38 4 38 4 36 44Z", colour), path("M-11 15L0 32L11 15Z", WHITE),
            circle(0, -14, 26, linear("#ffe0bd", "#f7b585"), "#7a3a18", 3),
            part("M-26 -14C-34 -54 34 -54 26 -14Q18 -20 12 -28Q-4 -18 -26 -14Z", hair, 1.5),
            mirrored([ellipse(-9, -10, 2.8, 3.6, INK), circle(-16, -2, 3.5, PINK, opacity=0.4)]),
            line("M-7 0Q0 7 7 0", "#8a2a20", 2.5)]


def friends():
    return [place(person(PINK, "#f2b02a"), 21, -6, 0.76), place(person(CYAN), -17, 8, 0.86)]


def trophy():
    return [mirrored(tube("M-24 -32H-41C-42 -10 -32 -2 -18 0", GOLD, 5)),
            part("M-6 6H6Q5 22 16 29H-16Q-5 22 -6 6Z", GOLD), part("M-28 -40H28C30 28 -30 28 -28 -40Z", GOLD),
            part(box(-32, -46, 64, 8, 4), GOLD, 2), part(box(-26, 29, 52, 17, 4), VIOLET),
            rect(-13, 34, 26, 7, GOLD, r=2), star(1, -15, 14, RED), shine("M-20 -31Q-20 -14 -14 -5")]


def pin(colour=RED):
    return [part("M0 46C-12 26 -32 8 -32 -14C-32 -56 32 -56 32 -14C32 8 12 26 0 46Z", colour, 4),
            circle(0, -14, 13, WHITE, rim_of(colour), 3), shine("M-23 -20Q-21 -33 -9 -37", 4)]


def folded_map():
    return [part("M-45 -20L-15 -29L15 -20L45 -29V34L15 43L-15 34L-45 43Z", PAPER),
            path("M-40 -16L-15 -24L15 -15L40 -22V30L15 38L-15 29L-40 36Z", shaded("#4fb8f5")),
            path("M-40 0Q-22 -14 -8 -2Q8 -16 26 -6Q40 10 24 22Q8 14 -4 24Q-24 14 -40 26Z", shaded("#62d05a")),
            polygon([(-15, -29), (15, -20), (15, 43), (-15, 34)], INK, opacity=0.15),
            line("M-32 14Q-16 0 -4 11T14 8", WHITE, 3, stroke_dasharray="3 6"), place(pin(), 14, -19, 0.6)]


def globe():
    return [circle(0, 0, 44, domed("#35a5f5"), "#123a80", 3),
            path("M-36 -22Q-24 -40 -6 -40Q2 -30 -8 -24Q-4 -14 -16 -10Q-18 -2 -8 2Q6 6 -2 18Q-8 26 -12 37"
                 "Q-22 26 -22 10Q-36 0 -36 -22ZM16 -36Q38 -26 42 -2Q36 4 34 18Q26 30 22 14Q22 4 12 2"
                 "Q6 -10 18 -14Q8 -26 16 -36Z", shaded("#4fcc52"), "#157a3a", 1.5),
            gloss(-14, -26, 20, 10, -28, 0.6)]


def flag():
    return [ellipse(-16, 40, 26, 7, shaded(GREEN), rim_of(GREEN), 2.5),
            slab("M-24 -36Q-6 -44 8 -36T42 -36V6Q22 14 8 6T-24 6Z", RED, 2), star(9, -14, 15),
            tube("M-26 -40V38", SILVER, 6), circle(-26, -43, 6, domed(GOLD), GOLD_RIM)]


def clock():
    return [part(box(-9, -48, 18, 12, 3), GOLD), place(part(box(-5, -49, 10, 10, 2), GOLD), y=5, rotate=42),
            slab(disc(0, 4, 39), BLUE), circle(0, 4, 30, linear("#dcd3f7", WHITE, WHITE), rim_of(BLUE), 2),
            place([around(line("M0 -26V-22", VIOLET, 2.5), 12), line("M0 -18V0", INK, 5),
                   line("M0 0L14 8", RED, 4),
                   circle(0, 0, 4, INK)], y=4)]


def calendar():
    return [slab(box(-40, -35, 80, 75, 9), PAPER),
            part("M-40 -13V-27Q-40 -36 -31 -36H31Q40 -36 40 -27V-13Z", RED, 2),
            mirrored(tube("M-20 -43V-29", SILVER, 6, 2)),
            [rect(x, y, 13, 11, "#b9a9ec", r=3) for x in (-32, -15, 2, 19) for y in (-4, 10, 24)],
            star(12, 17, 19)]


def ticket():
    stub = "M-44 -25H44V-9A9 9 0 0 0 44 9V25H-44V9A9 9 0 0 0 -44 -9Z"
    return [place(slab(stub, GOLD, 3), 0, -10, 0.92, -24),
            place([slab(stub, RED, 3), rect(-28, -17, 56, 34, "none", CREAM, 2, 4), star(0, 1, 15)], 0, 10,
                  0.96, -10)]


def door():
    return [part(box(-38, -45, 58, 89, 5), GOLD), rect(-31, -38, 44, 82, linear("#1a0b45", "#5a2fb8")),
            part("M-32 -39L-4 -29V48L-32 43Z", WOOD, 2), circle(-11, 9, 3, GOLD),
            slab(rounded([(4, -7), (26, -7), (26, -20), (48, 1), (26, 22), (26, 9), (4, 9)], 2), "#3fdc6a",
                 3)]


def mail():
    return [slab(box(-44, -31, 88, 60, 8), PAPER), line("M-40 25L-10 -2M40 25L10 -2", "#a595dc", 2.5),
            path("M-41 -29H41L5 7Q0 11 -5 7Z", WHITE, "#7f6cc4", 2.5), place(heart(), 0, 6, 0.3)]


def heart():
    return [slab(HEART, "#f53563", 3), gloss(-25, -20, 12, 8, -35, 0.9)]


def notes():
    return [slab("M-18 -32L36 -44V18H28V-22L-10 -14V28H-18Z" + disc(-26, 28, 16) + disc(20, 18, 16), PINK, 3,
                 bevel=0),
            gloss(-30, 21, 8, 5, -25), gloss(16, 11, 8, 5, -25), shine("M-12 -28L30 -37", 3)]


def speaker():
    return [slab(rounded([(-45, -16), (-25, -16), (4, -42), (4, 38), (-25, 14), (-45, 14)], 6), CYAN),
            line("M-24 -13V12", "#1590b8", 2), tube("M18 -15Q28 0 18 15M30 -29Q52 0 30 29", GOLD, 7)]


def microphone():
    return [tube("M-28 -6C-28 32 28 32 28 -6M0 24V40M-18 42H18", GOLD, 6),
            part(box(-18, -46, 36, 58, 18), SILVER),
            mirrored(line("M-17 -30H-6M-17 -22H-6M-17 -14H-6", "#555b86", 3)),
            part(box(-19, -7, 38, 7, 2), RED, 1.5)]


def buzzing_phone():
    return [place([slab(box(-21, -41, 42, 79, 9), PAPER, 3), rect(-16, -33, 32, 58, shaded(BLUE), r=3),
                   circle(0, 31.5, 3, VIOLET), shine("M-9 -12L6 -26M-9 -1L9 -18", 3, 0.5)], rotate=10),
            mirrored(tube("M-36 -22L-44 -11L-36 0L-44 11L-36 22", GOLD, 4.5, 2))]


def cog():
    teeth = [polar(r, i * 45 + turn) for i in range(8)
             for r, turn in ((33, -15), (45, -9), (45, 9), (33, 15))]
    return place([slab(rounded(teeth, 3), SILVER), circle(0, 0, 20, "none", "#8f98c0", 3),
                  circle(0, 0, 13, shaded(VIOLET), rim_of(SILVER), 3)], y=-2)


def bubble(colour):
    return slab("M-26 -32H26Q42 -32 42 -16V4Q42 20 26 20H-4L-26 38V20Q-42 20 -42 4V-16Q-42 -32 -26 -32Z",
                colour)


def chat():
    return [place(bubble(ORANGE), 16, 18, 0.72, flip=True),
            place([bubble(PAPER), [circle(x, -6, 6.5, BLUE) for x in (-20, 0, 20)]], -10, -15, 0.86)]


def television():
    return [tube("M-16 -44L0 -28L16 -44", SILVER, 3.5, 2), slab(box(-45, -28, 90, 67, 13), ORANGE),
            rect(-37, -20, 74, 51, shaded("#5a35d0"), rim_of(ORANGE), 2, 8), gloss(0, -9, 32, 9, 0, 0.3),
            part(rounded([(-12, -13), (20, 5), (-12, 23)], 5), PAPER, 1.5)]


def paint_palette():
    board = "M2 -42C56 -42 58 14 30 12C12 10 14 22 16 28C20 46 -46 50 -46 0C-46 -24 -26 -42 2 -42Z"
    spots = ((-14, 23), (-29, 3), (-19, -20), (5, -27), (28, -14))
    return [slab(board, "#ffdca0"), [circle(*spot, 9, domed(colour), rim_of(colour), 1.5)
                                     for spot, colour in zip(spots, BINGO)]]


def chart():
    called = {(0, 0), (2, 1), (1, 2), (3, 3), (3, 0)}
    return [slab(box(-43, -44, 86, 84, 11), PAPER),
            [circle(c * 19 - 28.5, r * 19 - 30.5, 8, domed(BINGO[(c + r) % 5])) if (c, r) in called
             else rect(c * 19 - 36, r * 19 - 38, 15, 15, "#bfb1ee", r=4) for c in range(4) for r in range(4)]]


def hand():
    glove = ("M-19 4V-36C-19 -48 -1 -48 -1 -36V-14C2 -21 13 -19 13 -10C18 -16 27 -13 27 -4"
             "C33 -9 40 -5 40 3V12C40 24 34 28 31 34H-11C-18 24 -30 16 -37 4C-42 -6 -30 -12 -24 -3Z")
    return [slab(glove, PAPER, 2),
            line("M-1 -14V0M13 -10V2M27 -4V4M2 14V23M12 14V24M22 14L21 23", "#9886d4", 2.2),
            part(box(-15, 33, 50, 13, 5), GOLD)]
