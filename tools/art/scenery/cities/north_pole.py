"""The North Pole: the toy workshop under the northern lights."""

from math import sin

from kit.palette import BINGO, BLUE, CREAM, GOLD, GREEN, INK, RED, WHITE
from kit.shapes import domed, glow, star
from kit.svg import circle, ellipse, group, line, linear, mirrored, path, place

from ..frames import island
from ..land import fir, hills
from ..paint import HIGH, LAMPLIGHT, WIDE, arcade, arch, box, bulbs, disc, dusk, footing, form, pipe, wash
from ..sky import moon, snowfall, stars

NAME, COLOUR = "North Pole", "#15905a"
SNOW = "#f4faff"


def _drift(d, width):
    return line(d, "#8fb4e6", width + 3) + line(d, SNOW, width)


def workshop():
    timber, lit = "#c9743a", linear(CREAM, GOLD)
    wing = [box(-150, -76, 90, 76, timber), line("M-150-58h90M-150-38h90M-150-18h90", "#8a4420", 1.5),
            form("M-164-74L-140-122H-50V-74Z", RED), _drift("M-142-120H-60", 15),
            arcade(-126, -20, 2, 34, 20, 38, lit, "#6a3418"), bulbs("M-160-72q22 16 44 0q22 16 44 0", 5, 12)]
    return group(box(100, -158, 24, 44, "#b8443c"), _drift("M98-158h28", 9), mirrored(wing),
                 box(-26, -226, 52, 80, CREAM), form("M-38-222Q-8-250 0-292Q8-250 38-222Z", GREEN),
                 glow(0, -300, 50, GOLD), star(0, -300, 19), circle(0, -200, 15, WHITE, GOLD, 4),
                 line("M0-210v10l7 4", INK), form("M-72 0V-104L0-172 72-104V0Z", timber),
                 line("M-72-84H72M-72-62H72M-72-40H72M-72-18H72", "#8a4420", 1.5),
                 pipe("M-84-94L0-170 84-94", RED, 11), _drift("M-86-102L0-180 86-102", 11),
                 circle(0, -112, 18, lit, GREEN, 8), disc(0, -93, 5, RED, 1), glow(0, -30, 70, GOLD, 0.6),
                 path(arch(0, 0, 48, 68), lit, RED, 5), line("M0 0V-66", "#b8641c"),
                 _drift("M-152 2H-34M34 2H152", 10))


def candy_cane():
    d = "M0 0V-96C0-130 42-130 42-98"
    return group(footing(16), line(d, "#8a1c34", 17), line(d, WHITE, 13),
                 line(d, RED, 13, stroke_dasharray="12 12", stroke_linecap="butt"))


def snowman():
    return group(footing(38), line("M-22-62L-52-84M-42-77l-12 2M22-62L52-80", "#7a4a2c", 4),
                 [circle(0, y, r, linear(WHITE, "#c0d8f8"), "#7fa0d8")
                  for y, r in ((-28, 32), (-66, 24), (-100, 19))],
                 pipe("M-17-84Q0-76 17-84M10-80l6 22", RED, 7), box(-13, -140, 26, 26, "#33285e", 3),
                 box(-22, -118, 44, 6, "#33285e", 3),
                 [circle(x, y, 2.6, INK) for x, y in ((-7, -104), (7, -104), (0, -64), (0, -50), (0, -30))],
                 path("M0-100l19 4-19 3Z", "#ff8a1c"))


def gift(colour):
    return group(footing(32), box(-22, -36, 44, 36, colour, 3), box(-25, -44, 50, 11, colour, 3),
                 box(-4, -44, 8, 44, GOLD, rim=1), pipe("M0-45C-26-68-24-40 0-45C26-68 24-40 0-45", GOLD, 3))


def trimmed_fir():
    baubles = ((-24, -26), (4, -22), (26, -30), (-14, -58), (16, -60), (-2, -42), (-7, -88), (9, -92))
    return group(fir("#1fa060"), bulbs("M-34-36Q0-24 26-50M-24-68Q0-60 18-80", 2.5, 7),
                 [circle(x, y, 4.5, domed(BINGO[i % 5])) for i, (x, y) in enumerate(baubles)],
                 glow(0, -132, 30, LAMPLIGHT), star(0, -132, 12))


def peak():
    return group(path("M-150 0L-10-190 150 0Z", linear("#6f9ce0", "#3a5cb0")),
                 path("M-10-190L150 0H30L6-90Z", INK, opacity=0.2),
                 path("M-10-190L50-118 22-130 4-104-20-130-62-120Z", SNOW))


def _aurora(y, colour, width=WIDE, lift=1):
    """Narrow upright bands along a wave, each fading upwards."""
    paint = linear((0, colour, 0), (0.85, colour, 0.6), (1, colour, 0))
    wave = [(x, y + lift * 46 * sin(x / width * 7 + y), lift * (150 + 26 * sin(x / 23)))
            for x in range(0, width + 16, 16)]
    return [path(f"M{x} {a}L{x2} {b}v{-tall2}L{x} {a - tall}Z", paint)
            for (x, a, tall), (x2, b, tall2) in zip(wave, wave[1:])]


def background():
    return [wash(0, 600, "#06123a", "#0c3468", "#1c7c9c"), stars(90, 400, seed=12), _aurora(230, "#c86aff"),
            _aurora(330, "#4cffb0"),
            [place(peak(), x, 570, s) for x, s in ((90, 1.4), (1010, 1.5), (300, 1.1), (820, 1.2))],
            hills(550, 18, 800, "#d8ecff", "#8fb4ec", 2), place(workshop(), 556, 590, 1.5),
            hills(720, 26, HIGH, "#c4dcfc", "#3450a8", 5), glow(556, 660, 200, LAMPLIGHT, 0.5),
            ellipse(556, 930, 260, 76, linear("#6fc8f0", "#b8ecff"), SNOW, 8),
            line("M420 930q80-44 170-8t100-10", WHITE, 3, opacity=0.7),
            mirrored([place(fir(snow=True), 70, 700, 2), place(fir(snow=True), 205, 740, 2.7),
                      place(candy_cane(), 380, 760, 1.1)],
                     556),
            place(trimmed_fir(), 900, 1100, 2.6), place(snowman(), 220, 1090, 1.9),
            place(gift(RED), 800, 1130, 1.5), place(gift(BLUE), 1000, 1140, 1.3),
            place(candy_cane(), 60, 1100, 1.6, -8), snowfall(110, WIDE, 1250), dusk("#0c1850")]


def landmark():
    return [island("#e6f2ff", "#58a8e0"), place(peak(), 110, 200, (0.56, 0.72)),
            place(peak(), 276, 200, (0.52, 0.62)), place(fir(snow=True), 48, 226, 0.7),
            place(workshop(), 190, 228, 0.66), place(trimmed_fir(), 322, 238, 0.85),
            place(snowman(), 88, 250, 0.55), place(candy_cane(), 140, 256, 0.42),
            place(gift(RED), 276, 254, 0.55), place(gift(BLUE), 246, 258, 0.42)]


def puzzle():
    return [wash(0, 400, "#101c6a", "#1c58a8", "#4cc0d8", width=600), stars(40, 240, 600, seed=12),
            _aurora(130, "#d87aff", 600, 0.7), _aurora(204, "#4cffb0", 600, 0.7), moon(506, 90, 40),
            place(peak(), 90, 370, 1.05), place(peak(), 510, 370),
            hills(362, 12, 600, WHITE, "#a8c8f5", 2, 600), place(fir(snow=True), 52, 420, 1.2),
            place(workshop(), 300, 410, 1.12), ellipse(300, 482, 110, 26, "#8fdcf8", WHITE, 5),
            place(candy_cane(), 196, 480, 0.7), place(trimmed_fir(), 516, 510, 1.6),
            place(snowman(), 96, 530, 1.1), place(gift(RED), 440, 510), place(gift(BLUE), 386, 504, 0.7),
            place(gift("#9a45e6"), 556, 556, 0.8), snowfall(70, 600, 600)]
