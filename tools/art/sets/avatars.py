"""Player pictures and the window icon."""

from cast.character import sunburst
from cast.face import NEUTRAL, TALK, blush, brows, eyes, mouth, nose, whiskers
from cast.fox import RIVUVE
from cast.pen import bead, brush, dots, form, oval, part, sym
from cast.wardrobe import bow_tie, necklace, necktie, shirt_front
from kit.lettering import text
from kit.palette import (BLUE, CREAM, GOLD, GOLD_RIM, GREEN, INK, ORANGE, PINK, RED, VIOLET, WHITE, darken,
                         lighten)
from kit.shapes import GOLD_PAINT
from kit.svg import circle, ellipse, mirrored, path, place, radial, rect, save

SHOULDERS = sym("M0 50L24 56C44 72 84 74 92 130L0 130")


def _rabbit():
    fur = "#fbeee6"
    ear = [form(oval(0, -32, 17, 42), fur), ellipse(0, -30, 8, 29, "#ffa8c0")]
    return [necklace("#f4ecff", PINK, 68), mirrored(place(ear, 26, -36, rotate=16)),
            form(sym("M0 -52C36 -52 56 -26 58 2C78 40 46 70 0 70"), fur, shade="#b0708a"), blush(44, 30),
            eyes(NEUTRAL, "#7a5ae0", 26, 2, 0.92, lashes=True), mouth(NEUTRAL, 32, 18, cleft=6),
            rect(-7, 43, 14, 12, WHITE, INK, 1.8, r=3), nose(33, 8, 10, "#ff7fa8"),
            whiskers(36, 36, "#b0909a")]


def _panda():
    black = "#3a3358"
    return [shirt_front("#8a1830"), bow_tie(GOLD), mirrored(form(oval(54, -52, 23, 23), black)),
            form(sym("M0 -64C44 -64 76 -28 76 16C76 54 40 70 0 70"), "#faf8ff", shade="#6a70b8"),
            mirrored(place(ellipse(0, 0, 22, 28, black), 32, -2, rotate=-28)), blush(52, 32),
            eyes(NEUTRAL, "#9a6028", 29, -5, 0.78), mouth(TALK, 32, 21, 26), nose(32, 13, 15)]


def _frog():
    skin = "#6fcf3f"
    return [shirt_front("#3a1c80"), bow_tie(RED), mirrored(form(oval(38, -36, 29, 30), skin)),
            form(sym("M0 -34C50 -36 82 -6 82 24C82 58 40 70 0 70"), skin),
            mirrored(circle(38, -34, 26, lighten(skin, 0.08))), eyes(NEUTRAL, ORANGE, 38, -36, 1.1),
            blush(58, 24), dots([(-8, 4), (8, 4)], 2.6, darken(skin, 0.6)), mouth(TALK, 24, 42, 38, cleft=0)]


def _owl():
    down = "#a8683a"
    return [shirt_front("#0c5040"), necktie(ORANGE),
            form(sym("M0 -56Q30 -60 44 -62Q60 -68 72 -84Q80 -56 70 -36C90 20 60 70 0 70"), down),
            path(sym("M0 -18C14 -50 68 -42 66 4C64 40 24 50 0 38"), "#ffe6bc"),
            eyes(NEUTRAL, ORANGE, 31, 0, 1.15), brows(NEUTRAL, "#5e3418", 33, -36, 8),
            mirrored([circle(31, 0, 27, "none", INK, 3.6), brush("M8 54Q16 62 24 52", "#6e3c1c", 3)]),
            part(sym("M0 14Q12 16 11 26L0 44"), GOLD, 2.4)]


def _guest():
    """A bingo ball in a top hat."""
    hat = [part("M-30 0L-36 -46Q0 -56 36 -46L30 0Z", "#3a3358"),
           part("M-32 -16L32 -16L30 0L-30 0Z", RED, 2.4),
           part("M-52 -4Q0 4 52 -4Q48 13 0 13Q-48 13 -52 -4Z", "#3a3358")]
    return [shirt_front("#3a2488"), bow_tie(GOLD), form(oval(0, 8, 66, 66), BLUE),
            circle(0, 14, 47, CREAM), place(hat, 8, -54, rotate=9), blush(30, 26),
            eyes(NEUTRAL, VIOLET, 18, 4, 0.66), mouth(TALK, 28, 18, 24, cleft=0)]


def _avatar(name, ground, cloth, figure):
    backdrop = rect(-116, -116, 232, 232, radial(lighten(ground, 0.5), ground, r=0.7))
    save(f"Avatars/{name}", 160, 160, backdrop, sunburst(200, WHITE), form(SHOULDERS, cloth), figure,
         view=(-116, -116, 232, 232))


def _ball(x, y, number, colour):
    return [bead(x, y, 34, colour), circle(x, y, 21, CREAM), text(number, x, y + 9, 27, INK)]


def render():
    _avatar("guest", VIOLET, "#4f34ac", _guest())
    friends = ((PINK, "#14a8b8", _rabbit), (GREEN, RED, _panda), (ORANGE, VIOLET, _frog),
               (BLUE, "#1c9a6a", _owl))
    for index, (ground, cloth, figure) in enumerate(friends):
        _avatar(f"friend{index}", ground, cloth, figure())
    save("App/icon", 256, 256, place([
        rect(-124, -124, 248, 248, GOLD_PAINT, GOLD_RIM, 4, r=54),
        rect(-114, -114, 228, 228, radial("#b06cff", "#41218f", r=0.7), GOLD_RIM, 2, r=45),
        sunburst(112, WHITE),
        place([bow_tie(RED, 84), RIVUVE.head(TALK)], y=6, scale=0.98),
        _ball(-76, 76, "7", BLUE), _ball(76, 76, "75", GREEN)], 128, 128))
