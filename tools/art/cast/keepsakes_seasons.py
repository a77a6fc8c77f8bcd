"""Shadow-card subjects of Spooky Hollow and the North Pole."""

from kit.palette import GOLD, GREEN, ORANGE, RED, WHITE
from kit.shapes import gloss, sparkle, star
from kit.svg import circle, ellipse, join, line, linear, mirrored, path, place, radial, rect

from .pen import bead, box, brush, dots, form, oval, part, sym, tubes
from .wardrobe import bow_tie


def jack_o_lantern():
    skin, fire = "#ff8418", linear("#fff8b0", "#ffc21e")
    grin = sym("M0 26L8 26L10 33L19 31L20 23Q32 20 42 12C38 36 22 46 8 48L6 41L0 41")
    return join([part("M-9 -36Q-8 -58 6 -66L16 -57Q7 -50 9 -36Z", "#4f9a2c"),
                 line("M10 -46C26 -64 40 -46 28 -46C20 -50 36 -64 46 -56", "#6fc83c", 2.8),
                 mirrored(form(oval(30, 9, 35, 46), skin)), form(oval(0, 9, 36, 50), skin, width=2.2),
                 mirrored(path("M12 4L26 -18L38 4Z", fire, "#7a2a08", 2.6)),
                 path("M-6 17L0 6L6 17Z", fire, "#7a2a08", 2.2), path(grin, fire, "#7a2a08", 2.6)])


def cauldron():
    iron, brew = "#4a4470", "#7fe83a"
    return join([mirrored([tubes(iron, ("M30 50L38 64", 11)), circle(56, 14, 9, "none", "#b4aed8", 4)]),
                 form(sym("M0 -12L44 -12C68 16 56 60 0 60"), iron), gloss(-32, 20, 14, 6, 70, 0.35),
                 box(-54, -20, 108, 16, iron, 8),
                 part("M-46 -18C-44 -34 -28 -32 -22 -28C-14 -42 6 -40 12 -30C24 -38 44 -34 46 -18L32 -16"
                      "C34 14 18 14 19 -8Q10 -16 -4 -14C-4 2 -18 2 -18 -15Z", brew, 2.4),
                 [bead(x, y, r, brew) for x, y,
                  r in ((-20, -50, 8), (14, -56, 11), (-4, -70, 4.5), (36, -48, 5))],
                 star(0, 32, 14)])


def witchs_hat():
    felt = "#8a45e0"
    return join([form("M-68 42C-56 20 54 16 68 36C56 64 -46 68 -68 42Z", felt),
                 form("M-36 36C-28 0 -22 -46 4 -64C26 -74 46 -56 54 -34Q36 -50 22 -42"
                      "C22 -14 30 12 36 34Q0 50 -36 36Z",
                      felt),
                 part("M-36 36L-31 15Q0 27 31 13L36 34Q0 50 -36 36Z", ORANGE, 2.4),
                 rect(-11, 20, 22, 22, "#7a3a10", GOLD, 4.6, r=3),
                 brush("M22 -42Q12 -42 6 -34", "#4a1c90", 3.4),
                 sparkle(-8, -18, 9, GOLD), sparkle(12, 0, 6, GOLD), star(55, -24, 10)])


def snow_globe():
    tree = [part(sym(f"M0 {y}L{w} {y + 24}Q{w / 2} {y + 28} 0 {y + 28}"), GREEN, 2)
            for y, w in ((-12, 27), (-27, 21), (-41, 15))]
    flakes = [(-34, -26), (-24, -46), (30, -38), (38, -14), (-38, -4), (20, -52), (28, 2), (-20, -20)]
    return join([circle(0, -14, 54, radial("#7fd0ff", "#2b62d8"), "#e0f4ff", 3.4),
                 path("M-44 15Q-20 6 0 14Q22 4 44 15A53 53 0 0 1 -44 15Z", WHITE), tree, star(0, -43, 8),
                 dots([(-8, -6), (10, 8), (6, -20), (-14, 10)], 2.8, RED), dots(flakes, 2.3, WHITE),
                 brush("M-45 -24Q-40 -52 -14 -60", WHITE, 6, opacity=0.75),
                 part(sym("M0 36L36 34L48 64Q24 70 0 70"), RED),
                 line("M-36 41Q0 47 36 41M-43 59Q0 67 43 59", GOLD, 3.4)])


def gingerbread_man():
    limbs = (("M0 -42L0 -43", 52), ("M-46 -14L0 -2L46 -14", 24), ("M0 -10L0 20", 42), ("M-26 56L-8 18", 26),
             ("M26 56L8 18", 26))
    icing = line("M38 -22L43 -17L38 -12L45 -8L42 -3M13 52L17 45L23 49L26 42L33 44", WHITE, 2.8)
    return place([tubes("#b8682a", *limbs), [line(d, "#d88c42", width - 7) for d, width in limbs],
                  mirrored(icing),
                  mirrored([circle(10, -48, 4.6, WHITE), circle(10, -47.5, 2.4, "#2b1230"),
                            circle(17, -37, 4, "#ff7f8a")]),
                  line("M-10 -35Q0 -24 10 -35", WHITE, 3), place(bow_tie(RED, 0), y=-14, scale=0.55),
                  bead(0, 5, 5, GREEN), bead(0, 20, 5, RED)], rotate=-8)


def sleigh_bell():
    holly = part("M6 -44Q14 -62 28 -60Q34 -72 50 -66Q52 -54 60 -48Q48 -44 44 -34Q24 -42 6 -44Z", GREEN, 2.2)
    return join([mirrored(holly), form(oval(0, 16, 50, 50), GOLD),
                 tubes("#ffe58a", ("M-50 10Q0 26 50 10", 6), edge=2),
                 line("M0 40L0 63M-24 40Q-20 52 -12 61M24 40Q20 52 12 61", "#5a2a08", 4.4),
                 dots([(0, 38), (-24, 37), (24, 37)], 6, "#5a2a08"), gloss(-24, -8, 14, 7, -35),
                 mirrored(part("M2 -38L30 -12L18 -12L16 0Z", RED, 2.2)),
                 place(bow_tie(RED, 0), y=-38, scale=1.3),
                 ellipse(30, 0, 3, 5, WHITE, opacity=0.5)])
