"""Atlantis: a golden-domed temple on the sea floor."""

from random import Random

from kit.palette import CYAN, GOLD, INK, PINK, WHITE, darken, lighten
from kit.shapes import domed, glow, star
from kit.svg import circle, group, line, linear, mirrored, path, place

from ..frames import island
from ..land import hills, rock
from ..paint import HIGH, arch, box, disc, dotted, dusk, footing, form, pipe, wash
from ..sky import beam
from ..town import column

NAME, COLOUR = "Atlantis", "#0c8fa8"
MARBLE, ORANGE, VIOLET = "#b8f2ea", "#ff8a3c", "#b06af5"


def turret(h):
    return group(box(-22, -h, 44, h, "#7fd8dc"),
                 [path(arch(0, y, 16, 32), "#fff2a8", "#1c6a80") for y in range(46 - h, -10, 56)],
                 form(f"M-24 {-h}c-20-34 18-40 24-68c6 28 44 34 24 68Z", VIOLET),
                 box(-28, -h - 3, 56, 8, GOLD, 3), disc(0, -h - 70, 5, WHITE, 1))


def temple():
    trident = "M0-236V-306M-18-298V-280Q-18-268 0-268T18-280V-298"
    tips = "".join(f"M{x - 6} {y}l6-15 6 15Z" for x, y in ((-18, -294), (0, -304), (18, -294)))
    return group(glow(0, -280, 70, "#fff2a8"), mirrored(place(turret(150), 150, -10)), pipe(trident, GOLD, 4),
                 form(tips, GOLD, 1.5), form("M-74-160C-76-266 76-266 74-160Z", GOLD),
                 line("M0-238V-170M-8-238Q-44-220-42-164M8-238Q44-220 42-164", darken(GOLD, 0.25), 2.5),
                 box(-106, -132, 212, 108, "#13658c"), glow(0, -66, 84, CYAN),
                 path(arch(0, -24, 46, 84), linear(WHITE, "#ffe27a")),
                 mirrored([place(column(100, MARBLE), x, -24) for x in (50, 96)]),
                 box(-122, -144, 244, 16, MARBLE), dotted("M-112-136H114", "#1c8ca0", 6, 14),
                 form("M-128-144L0-192 128-144Z", MARBLE), path("M-84-151L0-182 84-151Z", "#1c8ca0"),
                 circle(0, -163, 11, domed("#ffc8ec"), GOLD, 3),
                 [box(-w, y, w * 2, 10, MARBLE, 2) for w, y in ((126, -28), (150, -19), (178, -10))])


def coral(colour):
    return group(footing(32),
                 pipe("M0 0V-40Q-4-62 4-90M0-20Q-30-26-32-62M-28-42Q-46-44-50-60"
                      "M0-34Q28-38 30-76M26-52Q44-54 48-68M0-60Q-14-66-16-82",
                      colour, 9),
                 dotted("M0-6V-40Q-4-62 4-90M-14-25Q-30-32-32-62M16-40Q28-48 30-76", lighten(colour, 0.6), 3,
                        11))


def kelp(colour="#27c48a"):
    blade = "M-5 0C-26-40 12-62-8-104S4-150 2-176C22-140 2-130 12-100S-2-44 7 0Z"
    return group(footing(28), place(form(blade, darken(colour, 0.15)), -16, scale=0.75, rotate=-10),
                 place(form(blade, lighten(colour, 0.15)), 16, scale=0.62, rotate=12), form(blade, colour))


def sponge(colour):
    return group(footing(30), [form(f"M{x - 6} 0L{x * 1.5 - 11} {-h}h22L{x + 6} 0Z", colour)
                  + place(circle(0, 0, 11, darken(colour, 0.5), lighten(colour), 3), x * 1.5, -h, (1, 0.45))
                  for x, h in ((0, 62), (-14, 42), (14, 34))])


def fish(colour):
    return group(form("M-20 0L-42-16Q-36 0-42 16ZM-8-14Q2-30 14-14Z", darken(colour, 0.12)),
                 form("M-26 0C-10-26 22-22 32 0C22 22-10 26-26 0Z", colour),
                 line("M-9-13Q-4 0-9 13M6-15Q11 0 6 15", WHITE, 4), circle(20, -4, 4.5, WHITE),
                 circle(21, -4, 2.5, INK))


def jellyfish(colour=PINK):
    return group(glow(0, -6, 56, colour, 0.5),
                 line("".join(f"M{x} 2q-8 14 0 26t0 26" for x in (-16, -5, 6, 17)), lighten(colour), 3),
                 path("M-28 2C-30-40 30-40 28 2q-7 8-14 0q-7 8-14 0q-7 8-14 0q-7 8-14 0Z",
                      linear(lighten(colour, 0.7), colour)))


def clam():
    return group(footing(50),
                 form("M-20-14L-46-44Q-46-64-28-64Q-20-80 0-74Q20-80 28-64Q46-64 46-44L20-14Z", "#ff9ac8"),
                 line("M-12-18L-28-62M0-18V-72M12-18L28-62", "#d85c9c"), glow(0, -28, 40),
                 circle(0, -28, 16, domed("#f2ecff")), form("M-48-20Q0-10 48-20Q38 4 0 4T-48-20Z", "#f078b4"))


def whale(colour):
    return path("M110 0C110-44 30-50-30-24Q-70-8-92-30Q-92-52-118-58Q-110-40-112-32Q-126-34-140-22"
                "Q-116-14-104-16C-80 30-20 40 20 36Q10 56-6 62Q34 62 48 34Q110 28 110 0Z",
                colour)


def bubbles(count, width, height, seed=4):
    chance = Random(seed)
    spots = [(chance.uniform(0, width), chance.uniform(16, height - 16), chance.uniform(3, 12))
             for _ in range(count)]
    return [circle(x, y, r, WHITE, WHITE, 1.5, fill_opacity=0.12, stroke_opacity=0.5)
            + circle(x - r * 0.35, y - r * 0.35, r * 0.22, WHITE, opacity=0.8) for x, y, r in spots]


def shoal(x, y, colour, scale=0.5, flip=False):
    return place([place(fish(colour), dx, dy) for dx, dy in ((0, 0), (-80, -42), (-96, 36), (-170, -4))], x,
                 y, scale, flip=flip)


def background():
    return [wash(0, 700, "#0fb8c8", "#0a7cb0", "#0a4a94"),
            [beam(x, -80, 180 + turn, 760, 70, "#d0fff4", 0.4)
             for x, turn in ((240, 14), (430, 6), (680, -6), (880, -14))],
            place(whale("#0a6aa0"), 930, 210, 1.2, -8, True), hills(500, 60, 720, "#0c62a0", "#0a4488", 5),
            [place(turret(h), x, 600, 1.2, opacity=0.45)
             for x, h in ((70, 200), (190, 150), (930, 160), (1050, 220))],
            hills(590, 16, HIGH, "#2fa8b4", "#082a66", 2), glow(556, 400, 330, "#a8fff0", 0.5),
            place(temple(), 556, 610, 1.56),
            [place(box(-60, 0, 120, 16, "#6fd0d0", 8), 556 + (-1) ** i * 14, 640 + i * i * 9 + i * 34,
                   1 + i * 0.22)
             for i in range(6)],
            shoal(330, 190, GOLD), shoal(740, 760, ORANGE, 0.7, True), place(jellyfish(), 800, 170, 0.9),
            place(jellyfish(VIOLET), 110, 300, 1.2),
            mirrored([place(kelp(), 205, 800, 2.3), place(kelp("#1fa8a0"), 50, 900, 2.6),
                      place(rock("#3a62b0"), 190, 820, 2)],
                     556),
            place(column(150, MARBLE), 130, 1040, 1.4, -10), place(coral(PINK), 250, 1090, 1.9),
            place(coral(ORANGE), 930, 1020, 2), place(sponge(VIOLET), 1040, 1130, 2),
            place(sponge(GOLD), 70, 1170, 1.7), place(clam(), 810, 1140, 1.7), star(360, 1160, 34, ORANGE),
            bubbles(46, 1112, 1100), dusk("#041644")]


def landmark():
    dome = "M28 218C10-60 370-60 352 218"
    return [island("#f5dfa0", "#1f86a8"),
            path(dome + "Q190 150 28 218Z", linear((0, "#a8f8ff", 0.55), (1, "#1fb4e0", 0.6))),
            line(dome, "#d8ffff", 3, opacity=0.9), line("M66 104Q86 52 136 32", WHITE, 7, opacity=0.6),
            place(kelp(), 56, 222, 0.6), place(kelp(), 326, 222, 0.6), place(temple(), 190, 230, 0.64),
            place(coral(PINK), 76, 246, 0.6), place(coral(ORANGE), 306, 246, 0.55),
            place(clam(), 244, 258, 0.5), place(sponge(VIOLET), 126, 256, 0.55),
            place(fish(GOLD), 126, 74, 0.45), place(fish(ORANGE), 256, 70, 0.4, flip=True)]


def puzzle():
    return [wash(0, 440, "#2fdce0", "#129cd0", "#1660b8", width=600),
            [beam(x, -50, 180 + turn, 480, 50, "#e6fff8") for x, turn in ((130, 12), (300, 0), (470, -12))],
            place(whale("#1678c0"), 470, 90, 0.72, -6, True),
            hills(340, 40, 460, "#1c78c0", "#1858a8", 5, 600),
            hills(410, 12, 600, "#f5e2a8", "#d0a468", 2, 600), place(kelp(), 44, 440, 1.4),
            place(kelp(), 560, 440, 1.3), place(temple(), 300, 430, 1.1), shoal(200, 76, GOLD, 0.6),
            place(jellyfish(), 70, 150, 0.9), place(jellyfish(VIOLET), 536, 176, 0.7),
            place(fish(ORANGE), 190, 164, 0.8), place(fish(PINK), 414, 170, 0.7, flip=True),
            place(coral(PINK), 72, 530, 1.2), place(sponge(VIOLET), 166, 504), place(clam(), 300, 506, 0.9),
            star(388, 480, 22, ORANGE), place(coral(ORANGE), 530, 530, 1.15),
            place(sponge("#27c48a"), 452, 504, 0.85), place(fish(CYAN), 228, 470, 0.55),
            bubbles(30, 600, 520)]
