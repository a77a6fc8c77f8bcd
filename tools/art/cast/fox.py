"""Rivuve, the mascot."""

from kit.palette import CREAM, GOLD, GOLD_LIGHT, RED, WHITE
from kit.shapes import gloss, shadow, sparkle
from kit.svg import join, line, linear, mirrored, path, place

from .character import Character
from .face import CHEER, NEUTRAL, SAD, TALK, blush, brows, eyes, freckles, mouth, nose, tear
from .pen import bead, brush, form, ink, part, sym, tubes
from .wardrobe import LINEN, bow_tie, buttonhole, microphone, shirt_front

FUR, COAT, TROUSERS = "#ff8a24", "#3f5be0", "#322a78"


def _head(mood):
    ear = [form("M-24 6C-22 -26 -4 -54 14 -66C30 -44 34 -10 24 20Z", FUR,
                path("M-6 -46Q3 -59 14 -66Q23 -53 27 -37L19 -43L13 -37L6 -46Z", "#5a2a22")),
           path("M-11 6C-9 -14 0 -30 11 -39C19 -24 21 -6 16 14Z", linear("#f0907c", "#ffd9bd")),
           path("M-11 6L-4 -14L0 -5L7 -16L8 -3L16 -7L15 14Z", CREAM)]
    cheek = "Q92 17 83 19Q89 24 92 33Q82 37 72 36Q74 42 73 48C52 50 36 74 0 74"
    skull = sym("M0 -64C32 -66 58 -52 66 -24C70 -10 80 3 97 7" + cheek)
    mask = sym("M0 16C10 16 12 10 18 13C34 22 50 14 62 8Q78 2 97 7" + cheek)
    quiff = ("M-20 -58C-20 -72 -10 -82 4 -88Q0 -78 3 -73Q12 -82 25 -80"
             "Q18 -74 17 -68Q24 -70 31 -66Q22 -62 20 -56")
    return join([
        mirrored(place(ear, 46, -52, rotate=48 if mood == SAD else 12)),
        form(skull, FUR, path(mask, CREAM),
             mirrored(path("M13 -6C10 -40 48 -42 49 -8Q34 16 13 -6Z", "#ffb562"))),
        path(quiff, linear("#ffb45e", "#ff9b43"), ink(FUR), 3.2),
        blush(52, 26), eyes(mood, "#22b573", lid="#f07a1c"), brows(mood, "#6b2a12"),
        brush("M-13 12Q0 2 13 12", "#d9620f", 2.4), freckles(20, 28, "#d9a27c"),
        mouth(TALK if mood == NEUTRAL else mood, 30, 29, 23 if mood == NEUTRAL else 31, cleft=7, fangs=True),
        nose(31, 12, 16), tear(44, 20) if mood == SAD else None])


RIVUVE = Character(_head, COAT, shirt_front("#241c66") + bow_tie(RED, 87) + buttonhole("#ff6f8e"), LINEN,
                   "#8a4ce6", prop=place(microphone(), rotate=-6), grips_prop=True)


def _tail(mood):
    tip = "C-120 -112 -104 -140 -88 -158C-82 -136 -62 -126 -52 -100"
    d = f"M0 10C-60 34 -124 -10 -120 -84{tip}C-42 -74 -48 -42 0 -26Z"
    white = path(f"M-120 -84{tip}L-66 -106L-70 -84L-86 -98L-96 -74L-106 -92Z", CREAM)
    fur = [brush("M-100 -52Q-92 -22 -64 -8", "#d9620f", 4), brush("M-76 -62Q-72 -40 -56 -28", "#d9620f", 3.4)]
    return place(form(d, FUR, white, fur), -30, 226, (0.92, 0.72) if mood == SAD else 1,
                 {SAD: -30, CHEER: -4}.get(mood, -2))


def _leg(kicked):
    shoe = [part("M-17 -12C-6 -20 10 -18 18 -12C36 -12 46 -4 45 8L-17 8Q-21 -2 -17 -12Z", "#33294f"),
            part("M-17 -12C-6 -20 10 -18 18 -12Q20 -4 14 2L-18 0Z", LINEN, 2.4), gloss(31, -5, 8, 3, 16),
            line("M-17 9L45 9", "#170a22", 4)]
    d, foot = ("M24 205Q84 236 58 282", (50, 304, 1, 32)) if kicked else ("M23 205Q30 260 27 298", (28, 324))
    return join([tubes(TROUSERS, (d, 35)), place(brush(d, "#5a50b4", 6), 6), place(shoe, *foot)])


def figure(mood):
    """The whole fox, filling 400x560."""
    who = RIVUVE
    holding = who.arm((118, 176), (100, 122))
    left, right = {
        NEUTRAL: (holding, who.arm((132, 140), (72, 178))),
        TALK: (holding, who.arm((86, 130), (114, 108), "point", 8)),
        CHEER: (who.arm((110, 96), (124, 46), "open"),) * 2,
        SAD: (who.arm((80, 120), (72, 186)),) * 2,
    }[mood]
    coat = form(sym("M0 50L24 56C36 70 56 70 62 86C66 120 52 150 54 196Q30 216 8 196L0 176"), COAT)
    glitter = [sparkle(x, y, r, colour) for x, y, r, colour in
               ((-128, -50, 15, GOLD), (134, -62, 12, WHITE), (-104, -104, 9, WHITE),
                (112, -112, 9, GOLD_LIGHT))]
    return place([
        shadow(0, 332, 110, 14), _tail(mood),
        mirrored(part("M20 180L54 180Q72 230 64 272Q30 250 20 180Z", "#2c3fae")),
        place(_leg(False), flip=True), _leg(mood == CHEER), tubes(TROUSERS, ("M-22 196L22 196", 38), edge=0),
        place(left[0], flip=True), right[0], part(sym("M0 150L30 150L30 200L12 206L0 196"), GOLD), coat,
        line("M0 136L0 176", ink(COAT), 2.4), bead(9, 148, 4.2, GOLD), bead(9, 166, 4.2, GOLD),
        mirrored(line("M26 172L44 168", ink(COAT), 3)), who.outfit, who.tilted(who.head(mood), mood),
        place(who.prop, -92, 72, rotate=16) if left is holding else None, place(left[1], flip=True), right[1],
        glitter if mood == CHEER else None], 200, 160, 1.15)
