"""The four card skins, the frames of the win animation, and the verdicts on a claim."""

from collections import namedtuple

from kit.lettering import BLACK, text
from kit.palette import BINGO, CREAM, CYAN, GOLD, GREEN, INK, NIGHT, PINK, RED, WHITE, darken, lighten, mix
from kit.shapes import GOLD_PAINT, domed, glow, shaded, sparkle, star
from kit.svg import circle, ellipse, line, linear, mirrored, place, polygon, rect, save
from props.finish import PAPER, box, bulb, label, part, rim_of, slab
from props.game import DIAGONAL, blank_ball, mini_card
from props.showbiz import bulb_spots, marquee, rays, ribbon

Skin = namedtuple("Skin", "name metal mat ornament")


def jewel(colour):
    return [polygon([(0, -9), (7, 0), (0, 9), (-7, 0)], domed(colour), darken(colour, 0.55), 1.5),
            sparkle(-1.5, -2, 4)]


SKINS = (
    Skin("Bronze", "#dc8746", "#3f1a5e", circle(0, 0, 4, domed("#f2b078"), "#5a2808", 1.2)),
    Skin("Silver", "#bcc6e2", "#1d2f80", circle(0, 0, 5, domed("#4f9cff"), "#28305a", 1.2)),
    Skin("Gold", GOLD, "#701238", star(0, 0, 9.5, RED)),
    Skin("Platinum", "#b4f0f2", "#083c62", jewel(PINK)),
)


def frame(w, h, skin, inside, studded=True):
    light, dark = lighten(skin.metal, 0.7), darken(skin.metal, 0.22)
    sheen = linear(light, skin.metal, dark, skin.metal, light, skin.metal, dark, end=(0.6, 1))
    studs = [(x, y) for x in (8.5, w - 8.5) for y in (h * 0.25, h * 0.5, h * 0.75)]
    studs += [(x, y) for y in (9.5, h - 9.5) for x in (w * 0.25, w * 0.5, w * 0.75)]
    corner = part("M2 62V34Q2 2 34 2H62Q58 13 46 14H34Q14 14 14 34V46Q13 58 2 62Z", skin.metal, 1.2)
    return [rect(1.5, 1.5, w - 3, h - 3, sheen, rim_of(skin.metal), 3, 33),
            rect(4.5, 4.5, w - 9, h - 9, "none", WHITE, 1.5, 30, opacity=0.7),
            rect(15, 15, w - 30, h - 30, inside, rim_of(skin.metal), 2.5, 20),
            mirrored([corner, place(corner, y=h, scale=(1, -1))], w / 2),
            [place(skin.ornament, x, y) for x, y in studs if studded],
            mirrored([place(skin.ornament, 15, y) for y in (15, h - 15)], w / 2)]


def grid(skin):
    return [rect(6 + 112 * column - 1.5, 6 + 112 * row - 1.5, 109, 109, darken(skin.mat, 0.45),
                 mix(skin.mat, skin.metal, 0.35), 1.5, 16) for column in range(5) for row in range(5)]


def cell():
    return [rect(0.5, 4, 105, 101.5, "#c9ab78", r=15),
            rect(1.5, 1.5, 103, 97, linear(WHITE, CREAM, "#ffeccb"), WHITE, 2, 14)]


def letter(skin, column, heat):
    """heat runs from 0, at rest, to 1."""
    colour = BINGO[column]
    face = lighten(colour, heat * 0.22)
    ink = linear((0.3, WHITE), (1, mix(CREAM, "#ffd83a", heat)))
    return [rect(1, 6, 104, 89, darken(colour, 0.45), r=19),
            rect(2, 2, 102, 86, shaded(face, 0.22, 0.15), lighten(skin.metal, 0.2 + heat * 0.6), 3.5, 18),
            rect(9, 8, 88, 34, linear((0, WHITE, 0.45), (1, WHITE, 0.06)), r=13),
            place([rays(44, count=10), glow(0, 0, 44, "#fff6b0", heat)], 53, 45,
                  opacity=heat) if heat else None,
            place(text("BINGO"[column], 0, 23, 70, ink, darken(colour, 0.45), 2.5, 3, BLACK), 53, 44,
                  1 + heat * 0.18),
            [sparkle(x, y, r * heat) for x, y, r in ((17, 17, 15), (90, 70, 12))] if heat else None]


def win_square(is_lit, wash):
    return place([rect(-52, -52, 104, 104, "#fff2a8", r=16, opacity=wash),
                  rect(-49, -49, 98, 98, "none", "#8a4708", 14, 15),
                  rect(-49, -49, 98, 98, "none", GOLD_PAINT, 11, 15),
                  [bulb(x, y, 4.2, is_lit(i)) for i, (x, y) in enumerate(bulb_spots(98, 98, 5, 5))]], 58, 58)


def bingo_sign():
    stars = [mirrored(star(-52, -92, 22)), star(0, -94, 34)]
    return place([marquee(544, 180, RED), stars, label("BINGO!", 0, -3, 128, GOLD, "#4a0618"),
                  sparkle(-206, -42, 20), sparkle(150, 34, 15)], 280, 134)


def claim_button(colour, lettering, is_lit):
    spots = bulb_spots(272, 86, 10, 3)
    return place([slab(box(-146, -53, 292, 106, 34), GOLD, 7, 2.5),
                  rect(-136, -43, 272, 86, "none", "#a8540a", 11, 25),
                  rect(-128, -35, 256, 70, shaded(colour, 0.3, 0.2), darken(colour, 0.5), 2.5, 18),
                  rect(-120, -31, 240, 28, linear((0, WHITE, 0.4), (1, WHITE, 0.05)), r=13),
                  [bulb(x, y, 4.6, is_lit(i)) for i, (x, y) in enumerate(spots)],
                  label("BINGO!", 0, -2, 62, lettering, darken(colour, 0.65))], 150, 57)


def sad_ball(column, mood):
    brows = mirrored(line("M-21 -13L-8 -19", INK, 2.8))
    eyes = mirrored([ellipse(-12, -4, 5, 6.5, INK), circle(-13, -6.5, 2, WHITE)])
    drop = part("M0 -9Q11 7 0 8Q-11 7 0 -9Z", CYAN, 1)
    return [blank_ball(column), (
        [brows, eyes, line("M-11 19Q0 8 11 19", INK, 3.2), place(drop, 20, 10, 0.9)],
        [mirrored(line("M-18 -12L-7 -1M-7 -12L-18 -1", INK, 3.2)),
         line("M-15 15Q-10 9 -5 15T5 15T15 15", INK, 3),
         star(-40, -38, 10), star(42, -32, 8), star(24, -50, 6)],
        [brows, eyes, ellipse(0, 17, 6.5, 8, INK), ellipse(0, 21, 4, 3, PINK), place(drop, 38, -30, 1.1, 20),
         place(drop, 50, -14, 0.7, 45)])[mood]]


def failure(index, words):
    cross = slab("M-30 -18L-18 -30L0 -12L18 -30L30 -18L12 0L30 18L18 30L0 12L-18 30L-30 18L-12 0Z", RED)
    return [glow(240, 180, 180, NIGHT, 0.8), place(mini_card(), 130, 175, 1.6, -16),
            place(cross, 112, 170, 1.3, -16),
            place(sad_ball((3, 4, 1)[index], index), 265, 140, 2.35, (6, -8, 4)[index]),
            place([ribbon(RED), label(words, 0, -14, 60)], 240, 296, 0.8)]


def render():
    for skin in SKINS:
        folder = f"Items/Cards/{skin.name}"
        save(f"{folder}/Background", 600, 706, frame(600, 706, skin, linear(skin.mat, darken(skin.mat, 0.2))))
        save(f"{folder}/Grid", 566, 566, grid(skin))
        paper = linear(WHITE, mix(CREAM, skin.metal, 0.15))
        save(f"{folder}/Chart", 720, 340, frame(720, 340, skin, paper, studded=False))
        save(f"{folder}/Thumb", 128, 150, place([mini_card(DIAGONAL, skin.metal, skin.mat),
                                                 place(skin.ornament, y=-44, scale=0.6)], 64, 75, 1.48))
        for column, char in enumerate("BINGO"):
            for step in range(5):
                save(f"{folder}/Letter{char}{step + 1}", 106, 96, letter(skin, column, step / 4))
    save("Items/Cards/Cell", 106, 106, cell())
    save("Items/Cards/Mini", 50, 50, rect(-1, -1, 52, 52, INK, r=3),
         [rect(x + 0.6, y + 0.6, 8.8, 8.8, CREAM, r=1) for x in range(0, 50, 10) for y in range(0, 50, 10)])
    save("Items/Cards/ClaimRest", 300, 120, claim_button(darken(GREEN, 0.2), PAPER, lambda i: False))
    for step, (colour, lettering) in enumerate(((RED, GOLD), (lighten(RED, 0.12), PAPER))):
        save(f"Items/Cards/ClaimLit{step}", 300, 120, claim_button(colour, lettering, lambda i: i % 2 == step))
    for step in range(2):
        save(f"Items/Cards/WinSquare/A{step + 1}", 116, 116,
             win_square(lambda i: not step, 0.3 - step * 0.25))
    for step in range(10):
        save(f"Items/Cards/WinSquare/B{step + 1}", 116, 116,
             win_square(lambda i: (i + step) % 10 < 5, abs(step - 5) * 0.04))
    save("Items/Cards/Bingo", 560, 240, bingo_sign())
    for index, words in enumerate(("NO BINGO!", "TOO SOON!", "FALSE CALL!")):
        save(f"Items/Cards/Failed{index}", 480, 360, failure(index, words))
