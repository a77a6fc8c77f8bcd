"""The heads of Percy, Livia, Coral, Hex and Nils."""

from kit.palette import CREAM, GOLD, GOLD_RIM, ORANGE, RED, WHITE, lighten
from kit.shapes import gloss, sparkle
from kit.svg import circle, join, line, linear, mirrored, path, place, rect

from .face import CHEER, DARK, NEUTRAL, TALK, blush, brows, eyes, freckles, mouth, nose, whiskers
from .pen import bead, brush, dots, form, ink, oval, part, ribbon, scallops, spaced, sym, trace, tubes

BULLDOG, WOLF, OCTOPUS, CAT, BEAR = "#dfa062", "#9fb2dc", "#d277f2", "#3d3660", "#f8f9ff"


def bulldog(mood):
    hat = [form("M-40 0C-44 -34 -26 -52 0 -52C26 -52 44 -34 40 0Z", "#3a3558"),
           path("M-41 -13Q0 -5 41 -13L40 0Q0 8 -40 0Z", RED, DARK, 2.2), gloss(-16, -36, 13, 6, -30, 0.45),
           part("M-58 -8Q-48 -6 -40 -2Q0 6 40 -2Q48 -6 58 -8C60 8 26 14 0 14C-26 14 -60 8 -58 -8Z",
                "#3a3558")]
    depth = 68 if mood == CHEER else 60
    grin = [path(sym(f"M0 30L40 30Q34 {depth} 0 {depth}"), "#6d1230", DARK, 2.6),
            part(sym(f"M0 46L11 46Q15 {depth + 8} 0 {depth + 8}"), "#ff7f98", 2),
            line(f"M0 50L0 {depth}", "#d84a6a", 1.8)]
    jowls = sym("M0 6C20 2 40 8 52 22C62 36 54 53 36 52Q12 51 0 36")
    tusk = path(f"M17 {depth - 2}Q18 46 24 41Q29 47 27 {depth - 7}Z", WHITE, DARK, 1.8)
    return join([
        form(sym("M0 -58C36 -60 62 -50 68 -20C72 0 84 14 80 38C76 62 44 72 0 72"), BULLDOG,
             path(sym("M0 -58L10 -58C6 -30 10 -6 24 10L0 20"), CREAM),
             path(oval(-35, -12, 24, 26), "#a8683a")),
        mirrored([part("M46 -54C64 -68 88 -60 96 -40C94 -26 86 -14 76 -12C72 -30 62 -44 46 -54Z", "#8f5530"),
                  brush("M58 8Q72 22 68 44", "#a8683a", 3.4)]),
        eyes(mood, "#7a4a22", 33, -12, 0.9), brows(mood, "#5e3418", 34, -36, 8),
        form(oval(0, 48, 42, 27), CREAM, shade="#b0804e", width=2.8), grin,
        form(jowls, CREAM, shade="#b0804e", width=2.8), mirrored(tusk),
        line("M0 22L0 36", DARK, 2.6), freckles(28, 28, "#b08658"),
        brush("M-20 2Q0 -10 20 2", "#a8683a", 3.4),
        nose(25, 18, 21), circle(34, -11, 22, "none", GOLD_RIM, 6), circle(34, -11, 22, "none", GOLD, 3.2),
        line("M54 0C76 20 76 56 58 84", GOLD, 2), brush("M42 -26Q50 -21 51 -12", WHITE, 2.6),
        place(hat, 4, -62, rotate=7)])


def wolf(mood):
    cheek = "L76 14L86 30L70 32L74 48L56 48L54 60C36 60 26 78 0 78"
    ear = [form("M-22 10C-22 -22 -10 -48 4 -64C22 -44 28 -12 22 18Z", "#7d8fc0"),
           path("M-11 8C-11 -14 -5 -32 4 -44C13 -30 16 -10 12 14Z", linear("#c987b0", "#ffdbe6"))]
    leaf = part("M0 0C-8 -6 -7 -16 0 -23C7 -16 8 -6 0 0Z", GOLD, 1.8, GOLD_RIM)
    wreath = [place([place(leaf, rotate=-32), place(leaf, rotate=32)], x, y, 0.92, -28 - i * 16)
              for i, (x, y) in enumerate(spaced("M64 -28Q52 -54 20 -57", 5))]
    return join([
        mirrored([place(ear, 44, -56, rotate=10), circle(76, 56, 11, "none", GOLD_RIM, 6.5),
                  circle(76, 56, 11, "none", GOLD, 3.4)]),
        form(sym("M0 -64C32 -64 56 -52 63 -24Q68 -2 84 10" + cheek), WOLF,
             path(sym("M0 18L10 14C8 -16 16 -36 32 -34C50 -32 52 -4 60 6Q70 12 84 10" + cheek), "#f6f6ff"),
             path(sym("M0 -64L22 -62L14 -44L8 -46L0 -22"), "#7d8fc0")),
        mirrored(wreath[::-1]), bead(0, -58, 6.5, RED), blush(48, 22),
        eyes(mood, "#f0a81e", 29, -8, 0.95, lashes=True, droop=True, lid="#a77be0"),
        brows(mood, "#4a5688", 31, -33, 4), mirrored(brush("M11 8Q14 22 24 32", "#b4bedf", 2.8)),
        mouth(mood, 38, 23, 25, cleft=7, fangs=True), nose(39, 13, 17)])


def octopus(mood):
    branch = tubes("#ff7a62", ("M20 -4Q30 -18 30 -34", 6), ("M28 -18L42 -26", 5), ("M36 2L52 -10", 5), edge=2)
    shell = [part("M-9 2L-24 -18Q-24 -32 -13 -31Q-9 -42 0 -38Q9 -42 13 -31Q24 -32 24 -18L9 2Z", "#ffe2a8",
                  2.4),
             line("M0 0L0 -34M-4 0L-12 -28M4 0L12 -28", "#d9923a", 1.8)]
    crown = [mirrored(branch), shell, tubes(GOLD, ("M-42 8Q0 -10 42 8", 6), edge=2),
             bead(0, -2, 8, "#f4ecff")]
    spots = [circle(x, y, r, "#ecb4ff", opacity=0.8) for x, y, r in
             ((50, -50, 8), (62, -30, 5), (36, -62, 4), (-56, -40, 6), (-64, -24, 3.5))]
    return join([
        form(sym("M0 -88C48 -88 78 -58 76 -18C75 4 66 14 66 30C66 56 36 70 0 70"), OCTOPUS, spots),
        gloss(-34, -60, 20, 9, -35, 0.6), place(crown, 0, -82), blush(46, 28, "#ff4f8a", 0.7),
        eyes(mood, "#14b8b0", 30, 0, 1.1, lashes=True), brows(mood, "#6a2590", 32, -32, 4),
        mouth(TALK if mood == NEUTRAL else mood, 36, 21, 26, "#a0124a", 0),
        brush("M-5 24Q0 28 5 24", "#8f3cb8", 2.6),
        mirrored([bead(67, 42, 3.4, GOLD), bead(68, 52, 6.5, "#f4ecff")])])


def _tentacle(d):
    suckers = trace(d, 5)[2:-1]
    return join([part(ribbon(d, 30, 26, 20, 13, 4), OCTOPUS),
                 [circle(x, y, 5.4 - i * 0.5, "#ffd4ec", "#9a3fb0", 1.2) for i,
                  (x, y) in enumerate(suckers)]])


def octopus_arms(mood):
    high = _tentacle("M44 100C100 104 112 56 98 26C88 0 100 -24 114 -10" if mood == CHEER
                     else "M44 100C84 116 112 92 106 62C102 40 80 44 86 62")
    low = _tentacle("M40 140C70 168 112 152 110 126C108 108 88 110 92 124")
    return mirrored([high, _tentacle("M40 116C70 122 84 140 76 160C72 170 64 174 60 178"), low])


def cat_collar():
    return join([part(sym("M0 90L44 90Q78 66 104 22Q84 30 70 22L0 20"), ORANGE),
                 mirrored(line("M44 78L84 36", "#c9580c", 2.4))])


def cat(mood):
    ear = [form("M-24 12C-20 -16 -6 -40 10 -52C24 -32 28 -4 22 22Z", CAT),
           path("M-11 10C-8 -10 0 -26 9 -35C16 -20 17 -4 13 16Z", linear("#e06aa8", "#8a4a94"))]
    hat = [form("M-34 0C-26 -26 -20 -54 4 -64C24 -70 42 -58 52 -40Q34 -50 22 -42Q26 -18 34 0Z", "#8a45e0"),
           path("M-34 0L-29 -17Q0 -11 29 -17L34 0Z", ORANGE, DARK, 2.2),
           part("M-64 4Q-50 -6 -34 -3Q0 4 34 -3Q52 -8 66 0C50 18 -44 22 -64 4Z", "#8a45e0"),
           rect(-8, -16, 16, 15, "#7a3a10", GOLD, 3.4, r=2), sparkle(54, -36, 10, GOLD),
           sparkle(-4, -38, 6, GOLD)]
    return join([
        mirrored(place(ear, 52, -44, rotate=18)),
        form(sym("M0 -58C38 -58 64 -42 70 -12Q74 4 88 12L77 18L86 30L72 34L74 44C54 62 28 68 0 68"), CAT,
             path(sym("M0 18C16 12 34 22 33 38C30 54 14 60 0 60"), "#7a70a8"),
             mirrored(brush("M46 -42Q64 -28 68 2", "#8f84d8", 4))),
        place(hat, -2, -60, rotate=-7), blush(52, 24, opacity=0.45),
        eyes(mood, "#9be02a", 31, -4, 1.14, lashes=True, slit=True, crease="#e4dcff"),
        mouth(CHEER if mood == CHEER else TALK, 28, 22, 25 if mood == CHEER else 22, "#170a22", 6, True),
        nose(28, 8, 10, "#ff7fb0"), whiskers(34, 32, "#e4dcff", 62)])


def bear(mood):
    shade = "#5f7fd0"
    hat = [form("M-48 0C-42 -40 -10 -58 22 -54C54 -50 78 -26 82 4L68 8Q62 -12 46 -18L48 0Z", RED),
           brush("M46 -18Q36 -28 22 -28", "#9a1230", 3.4),
           form(scallops(0, 0, 54, 12, 16, 1.2), "#fffaf0", shade="#b89a70", width=2.6),
           form(scallops(77, 14, 13, 13, 9, 1.25), "#fffaf0", shade="#b89a70", width=2.6),
           place([part("M0 0Q2 -10 10 -9Q14 -16 22 -12Q22 -4 16 -2Q12 6 0 0Z", "#1fb45a", 1.6)], -26, -4),
           dots([(-30, -3), (-24, 1), (-31, 4)], 4, RED, stroke=ink(RED), width=1.2)]
    return join([
        mirrored([form(oval(60, -44, 20, 20), BEAR, shade=shade), circle(61, -43, 10, "#c4b4e0")]),
        form(sym("M0 -62C40 -62 64 -42 70 -10Q74 6 82 18L76 21Q80 30 80 40L73 40C62 64 32 76 0 76"), BEAR,
             shade=shade),
        place(hat, 4, -60, rotate=6), blush(52, 22, opacity=0.6),
        eyes(mood, "#3a8be8", 29, -10, 0.86), brows(mood, "#8a9ad0", 31, -32, 6),
        path(oval(0, 37, 36, 30), linear(WHITE, lighten("#f0dcb8", 0.3)), "#b4bfe6", 2),
        mouth(TALK if mood == NEUTRAL else mood, 31, 24, 26), nose(32, 17, 21)])
