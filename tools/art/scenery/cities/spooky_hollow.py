"""Spooky Hollow: a crooked manor against an orange moon."""

from kit.palette import GOLD, WHITE, darken
from kit.shapes import glow, shaded
from kit.svg import circle, ellipse, group, line, linear, mirrored, path, place

from ..frames import island
from ..land import hills
from ..paint import HIGH, arcade, arch, box, dusk, footing, form, pipe, wash
from ..sky import moon, stars, wisp
from ..town import street_lamp

NAME, COLOUR = "Spooky Hollow", "#6a2ab8"
SOOT, SLIME, PUMPKIN = "#1a0c30", "#9dff5c", "#ff8a1c"


def manor():
    wall, roof = "#6a4a9c", "#33205c"
    lit = linear("#fff2a8", "#ffa01c")
    return group(form("M-118 0L-128-140H-70L-66 0Z", wall),
                 form("M-142-136Q-112-170-116-232Q-90-170-56-142Z", roof),
                 form("M64 0L70-116 132-108 122 0Z", wall),
                 form("M58-112Q96-140 110-190Q114-136 146-102Z", roof),
                 form("M-28-160L-24-240H32L28-160Z", wall),
                 form("M-40-236Q-2-264 14-322Q16-266 48-236Z", roof), form("M-72 0L-78-116H78L72 0Z", wall),
                 form("M-94-110Q-58-134-50-176H52Q58-134 94-110Z", roof),
                 line("M-66-130H66M-56-148H56M-52-164H52", "#55388c"), circle(3, -208, 14, SLIME, SOOT, 3),
                 arcade(-46, -64, 3, 46, 22, 36, lit, SOOT), arcade(-98, -84, 2, 197, 20, 32, lit, SOOT),
                 arcade(-96, -24, 2, 191, 18, 30, SLIME, SOOT), path(arch(0, 0, 38, 54), lit, SOOT, 3),
                 line("M-46-64v-35M0-64v-35M46-64v-35M-57-80h22M-11-80h22M35-80h22"
                      "M3-222v28M-11-208h28M0 0v-53",
                      SOOT, 2.5),
                 box(-34, -4, 68, 9, roof, 2))


def pumpkin():
    face = ("M-24-34L-15-48-7-34ZM24-34L15-48 7-34Z"
            "M-27-26L-15-21-10-26-4-19 4-19 10-26 15-21 27-26Q20-7 0-7T-27-26Z")
    return group(footing(44), glow(0, -30, 72, PUMPKIN, 0.45), pipe("M0-58Q0-70 9-73", "#4c9c3c", 6),
                 [ellipse(x, -30, rx, 31, shaded(PUMPKIN), darken(PUMPKIN, 0.45))
                  for x, rx in ((-20, 23), (20, 23), (0, 21))],
                 path(face, "#fff27a", "#8a2c08", 1.5))


def dead_tree(colour=SOOT):
    boughs = ("M2-90Q-40-104-46-146Q-46-166-64-166M4-120Q44-128 52-166Q56-184 72-180"
              "M0-130Q-12-170 6-200Q14-214 2-222M-38-120Q-62-116-76-130M42-140Q66-134 78-146")
    return group(line(boughs, colour, 8), path("M-30 0Q-6-20-12-70T-6-140H8Q18-90 14-60T32 0Z", colour),
                 path("M-7-76l6 4-6 3ZM9-76l-6 4 6 3Z", GOLD, GOLD, 1))


def ghost():
    return group(glow(0, -36, 64, "#d8ffe8", 0.4),
                 path("M-26-42C-26-84 28-84 28-42L42-40 29-26Q32-8 22 2"
                      "L12-7 2 3-9-6-24 4Q-20-12-26-26L-40-40Z",
                      linear(WHITE, "#c0c8f5")),
                 ellipse(-8, -52, 4, 6, SOOT), ellipse(10, -52, 4, 6, SOOT), ellipse(1, -37, 5, 6, SOOT))


def bats(x, y, scale=1):
    bat = mirrored(path("M0-5L4-12 6-4Q18-18 36-8Q26-6 25 3Q17-3 13 6Q6 2 0 11Z", SOOT))
    return place([place(bat, dx, dy, s, turn)
                  for dx, dy, s, turn in ((0, 0, 1, -12), (62, -34, 0.7, 14), (76, 26, 0.55, 0))],
                 x, y, scale)


def headstone():
    return group(footing(38), form(arch(0, 0, 44, 62), "#9a94c0"), line("M0-46v26M-9-37H9", "#554c84", 4),
                 box(-28, -6, 56, 9, "#7a74a4", 3))


def _fence(x, base, count):
    pales = "".join(f"M{x + i * 22} {base}l{i % 3 * 3 - 3} -56l-5 6m5-6l5 6" for i in range(count))
    return line(f"{pales}M{x - 8} {base - 16}h{count * 22}M{x - 8} {base - 38}h{count * 22}", SOOT, 4)


def _lane(x, top, length, w):
    return path(f"M{x - 22} {top}c-60 {length * 0.3} 110 {length * 0.4} {22 - w} {length}h{2 * w}"
                f"C{x + w} {top + length * 0.4} {x - 10} {top + length * 0.3} {x + 22} {top}Z",
                linear("#d9964f", "#5a3470"))


def background():
    return [wash(0, 620, "#10061f", "#32105c", "#3c4a5c", "#7ad04a"), stars(60, 340, seed=9),
            moon(556, 290, 180, "#ffab3c"), wisp(330, 230, 220, "#5a2c8c", 0.7),
            wisp(790, 330, 240, "#5a2c8c", 0.7), bats(690, 180, 1.2), bats(290, 150),
            hills(520, 44, 760, "#2c3c48", "#1c1238", 3),
            path("M130 720Q330 540 556 540T982 720Z", "#35205e"),
            hills(690, 20, HIGH, "#35205e", "#120828", 2), _lane(556, 556, 780, 230),
            place(manor(), 556, 560, 1.4),
            mirrored([place(dead_tree(), 200, 720, 2.3), _fence(10, 800, 16)], 556),
            place(ghost(), 340, 470, 1.1, -10), place(ghost(), 900, 900, 1.4, 10),
            [wisp(x, y, 260, SLIME, 0.14) for x, y in ((160, 830), (860, 740), (760, 980))],
            place(headstone(), 110, 960, 1.7, -6), place(headstone(), 1020, 1020, 1.7, 7),
            place(street_lamp(SOOT), 330, 950, 1.2, -4),
            [place(pumpkin(), x, y, s)
             for x, y, s in ((230, 1120, 2), (880, 1140, 1.7), (690, 720, 0.8), (430, 660, 0.6))],
            dusk("#0a0418")]


def landmark():
    return [moon(226, 104, 76, "#ffab3c")[1:], island("#5c8a48", "#4a2c78"),
            place(dead_tree("#7a5490"), 66, 222, 0.68), _lane(190, 224, 38, 30),
            place(manor(), 190, 226, 0.66), bats(290, 50, 0.6), place(ghost(), 326, 170, 0.7, 10),
            place(headstone(), 316, 234, 0.6, 8), place(pumpkin(), 104, 252, 0.7),
            place(pumpkin(), 266, 256, 0.55)]


def puzzle():
    return [wash(0, 420, "#2a0f5c", "#7a2ca8", "#a8e05c", width=600), stars(44, 260, 600, seed=9),
            moon(330, 170, 124, "#ffb84c"), bats(70, 90), bats(460, 76, 0.9), wisp(130, 190, 120, "#b47ae0"),
            hills(340, 30, 460, "#4a5c6c", "#35205e", 3, 600),
            hills(396, 10, 600, "#5a3c8c", "#2c1850", 2, 600), _lane(300, 400, 200, 110),
            place(dead_tree(), 70, 420, 1.15), place(dead_tree(), 550, 410, 0.9, flip=True),
            place(manor(), 300, 404, 1.08), _fence(20, 446, 8), _fence(426, 446, 8),
            place(ghost(), 500, 230, 1.1, 12), place(ghost(), 140, 340, 0.7, -12),
            place(headstone(), 186, 496, 0.9, -6), place(pumpkin(), 84, 526, 1.25),
            place(pumpkin(), 420, 502, 0.85), place(pumpkin(), 526, 526, 1.05)]
