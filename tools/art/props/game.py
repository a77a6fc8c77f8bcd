"""The pieces of a bingo round: balls, cards, daubs and puzzle pieces."""

from kit.lettering import BLACK, text
from kit.palette import BINGO, CREAM, GOLD, INK, PANEL_LIGHT, PINK, PURPLE, RED, WHITE, darken, lighten
from kit.shapes import domed, gloss, rounded, star, star_points
from kit.svg import circle, line, linear, path, place, radial, rect

from .finish import PAPER, box, label, part, scalloped, shine, slab

ROW = {(column, 2) for column in range(5)}
DIAGONAL = {(i, i) for i in range(5)}
CORNERS = {(0, 0), (4, 0), (0, 4), (4, 4)}
PIECE = ("M-36 -22H-15C-12 -24 -19 -29 -18 -35C-16 -48 4 -48 6 -35C7 -29 0 -24 3 -22H24V-1"
         "C26 2 31 -5 37 -4C50 -2 50 18 37 20C31 21 26 14 24 17V38H3C0 36 6 32 5 27C3 15 -15 15 -17 27"
         "C-18 32 -12 36 -15 38H-36V17C-34 14 -30 20 -25 19C-13 17 -13 -1 -25 -3C-30 -4 -34 2 -36 -1Z")
BOLT = rounded([(-8, -45), (25, -45), (9, -13), (31, -13), (-16, 46), (-5, 6), (-28, 6)], 3)
HEART = "M0 42C-22 26 -45 10 -45 -14C-45 -42 -10 -48 0 -24C10 -48 45 -42 45 -14C45 10 22 26 0 42Z"


def blank_ball(column):
    colour = BINGO[column]
    return [circle(0, 0, 49, domed(colour), darken(colour, 0.5), 2),
            path("M-34 30A45 45 0 0 0 44 10A54 54 0 0 1 -34 30Z", lighten(colour, 0.4), opacity=0.6),
            circle(0, 0, 37.5, "none", WHITE, 2, opacity=0.9),
            circle(0, 0, 33, radial((0.55, WHITE), (1, "#d9d2ee"), centre=(0.42, 0.36), r=0.7)),
            gloss(-21, -35, 15, 6, -31, 0.95)]


def ball(column, number=None):
    """Without a number the letter fills the face."""
    letter, colour = "BINGO"[column], darken(BINGO[column], 0.15)
    if number is None:
        return [blank_ball(column), text(letter, 0, 16, 49, colour, font=BLACK)]
    # Small over the number, so darker than the ball; a bare I reads as a scratch, so it gets serifs.
    ink = darken(BINGO[column], 0.3)
    serifs = [rect(-5.9, y, 11, 2.8, ink, r=0.6) for y in (-26.9, -15.8)] if letter == "I" else None
    return [blank_ball(column), text(letter, 0, -13, 21, ink, font=BLACK), serifs,
            text(number, 0, 20, 36, INK) if number else None]


def three_balls():
    return [place(ball(3), 0, -21, 0.55, 6), place(ball(2), 23, 19, 0.55, 14),
            place(ball(0), -21, 17, 0.6, -12)]


def mini_card(marks=(), frame=GOLD, mat=PANEL_LIGHT):
    def cell(column, row):
        x, y = column * 13.4 - 26.8, row * 13.4 - 21.5
        marked = (column, row) in marks
        return [rect(x - 6, y - 6, 12, 12, "#ffe27a" if marked else CREAM, r=2.2),
                circle(x, y, 5, RED) if marked else None]

    return [slab(box(-39, -47, 78, 91, 9), frame, 3, 2, 1), rect(-35, -43, 70, 83.5, mat, r=6),
            [rect(i * 13.4 - 32.8, -40.6, 12, 11.5, colour, r=2.5) for i, colour in enumerate(BINGO)],
            [cell(column, row) for column in range(5) for row in range(5)],
            None if (2, 2) in marks else path(rounded(star_points(0, 5.6, 6), 0.5), "#f59b16")]


def daub(colour=RED):
    return [slab(scalloped(39, 12), colour, 3), circle(0, 0, 30, "none", WHITE, 2, opacity=0.55)]


def dauber(colour=PINK):
    """The marker itself, tip down."""
    return [part("M-11 30C-11 48 11 48 11 30Z", darken(colour, 0.1)), part(box(-14, 20, 28, 12, 3), PAPER),
            part("M-18 -34C-18 -50 18 -50 18 -34V8Q18 16 11 20H-11Q-18 16 -18 8Z", colour),
            rect(-18, -24, 36, 27, linear(WHITE, CREAM, "#e3cfc0", end=(1, 0))), star(0, -10, 12),
            shine("M-11 -31Q-11 -39 -3 -40")]


def puzzle_piece(colour="#3fd45e"):
    return place([slab(PIECE, colour), shine("M-31 -8V-17H-23M-12 -35Q-10 -40 -5 -40", 3)], -5, 2)


def bolt(colour=GOLD):
    return [slab(BOLT, colour, 3), shine("M-5 -39L-19 -1", 3)]


def xp_badge():
    return [slab(rounded(star_points(0, -2, 48, 37, 8), 5), PURPLE),
            circle(0, -2, 31, linear("#4a1d9e", "#7a36d6"), GOLD, 3), label("XP", 0, -3, 36, GOLD, INK)]


def shadow_card(colour=PURPLE):
    return [slab(box(-31, -44, 62, 85, 8), GOLD, 3, 2, 1),
            rect(-26, -39, 52, 75, radial(lighten(colour, 0.35), darken(colour, 0.35), r=0.7), r=4),
            line(box(-22, -35, 44, 67, 3), WHITE, 1, opacity=0.5), star(0, 0, 21)]


def card_fan():
    return [place(shadow_card(BINGO[3]), -18, 0, 0.76, -18), place(shadow_card(RED), 18, 0, 0.76, 18),
            place(shadow_card(), 0, 1, 0.88)]
