"""Las Vegas: neon on a black desert night."""

from kit.lettering import BLACK, SCRIPT, text
from kit.palette import BINGO, CREAM, CYAN, GOLD, INK, PINK, RED, WHITE
from kit.shapes import glow, shaded, star, star_points
from kit.svg import circle, group, line, linear, mirrored, path, place, polygon

from ..frames import island
from ..land import cactus, glitter, mesa, palm
from ..paint import HIGH, arcade, box, bulbs, dusk, footing, form, neon, panes, pipe, wash
from ..sky import beam, firework, stars
from ..town import car, ferris_wheel, fountain, skyline, tower

NAME, COLOUR = "Las Vegas", "#b81fc4"
LIME = "#7dff5c"


def welcome_sign():
    board = "M-150-150Q-164-160-150-172L-14-236Q0-242 14-236L150-172Q164-160 150-150L14-84Q0-78-14-84Z"
    coins = [circle(x, -222, 16, WHITE, RED, 2.5) + text(char, x, -213, 25, RED, font=BLACK)
             for char, x in zip("LUCKY", range(-68, 69, 34))]
    return group(glow(0, -165, 210, PINK, 0.55), pipe("M-30 0V-268H30V0", "#2b9cf0", 9),
                 path(board, shaded(GOLD), "#8a4708", 16), line(board, "#f5a516", 11),
                 path(board, linear(WHITE, "#ffe9c4")), bulbs(board, 6, 14), coins,
                 text("Fabulous", 0, -177, 28, "#2266d8", font=SCRIPT),
                 text("LAS VEGAS", 0, -139, 42, RED, font=BLACK), star(0, -112, 15),
                 polygon(star_points(0, -276, 36, 12, 8), RED, GOLD, 3))


def pyramid():
    return group(beam(0, -126, 0, 330, 16, CYAN, 0.9),
                 path("M-112 0L0-130 30 0Z", linear("#5a3cc8", "#231466")),
                 path("M30 0L0-130 112 0Z", "#1a0e4a"),
                 line("M-90-26H90M-67-52H67M-45-78H45", CYAN, 1.5, opacity=0.6),
                 neon("M-112 0L0-130 112 0M0-130L30 0", CYAN, 2.5), glow(0, -130, 30))


def needle():
    return group(form("M-26 0Q-6-110-9-230H9Q6-110 26 0Z", "#d9c8f5"),
                 form("M-12-226L-34-256H34L12-226Z", "#8a4ae0"), box(-24, -272, 48, 16, "#d9c8f5", 5),
                 neon("M-34-256H34M0-274V-326", LIME), neon("M0-10V-220", PINK, 2))


def casino(colour):
    return group(form("M-84 0V-150Q0-186 84-150V0Z", colour), panes(-72, -140, 10, 5, (15, 17), (9, 9)),
                 neon("M-84-150Q0-186 84-150", PINK), box(-66, -208, 132, 40, "#2a0f52", 10),
                 text("CASINO", 0, -178, 29, WHITE, "#ff2f92", 2.5, font=BLACK),
                 bulbs("M-66-208H66V-168H-66Z", 4, 11), box(-94, -52, 188, 14, RED, 5),
                 bulbs("M-88-45H90", 4, 11), arcade(-56, 0, 5, 28, 19, 32, GOLD))


def die(colour=RED):
    pips = [circle(x, y - 30, 5.5, WHITE) for x, y in ((-15, -15), (15, -15), (0, 0), (-15, 15), (15, 15))]
    return group(form("M-26-58L-12-72H38Q42-72 42-66V-16L28-2Z", "#a3123a" if colour == RED else colour),
                 box(-30, -60, 60, 60, colour, 9), pips)


def chips(*colours):
    return group(footing(40), [box(-28 + i % 2 * 4, -13 - i * 12, 56, 12, colour, 5)
                  + panes(-20 + i % 2 * 4, -11 - i * 12, 3, 1, (16, 0), (8, 8), CREAM)
                  for i, colour in enumerate(colours)])


def _strip(x, top, bottom, half):
    edge = f"M{x - 40} {top}L{x - half} {bottom}"
    return [path(f"{edge}H{x + half}L{x + 40} {top}Z", linear("#4a1466", "#170a36")),
            mirrored(neon(edge, PINK, 4), x),
            line(f"M{x} {top + 10}V{bottom}", GOLD, 6, stroke_dasharray="30 34")]


def background():
    glowing_palm = palm("#12c9a0", "#8a2a9c")
    return [wash(0, 640, "#07031c", "#1c0640", "#6a0a6e", "#ff2f7a"), stars(90, 380, seed=5),
            firework(300, 170, 74, CYAN), firework(800, 150, 62, GOLD), firework(80, 230, 54, PINK),
            firework(1030, 190, 70, LIME),
            [place(mesa("#5a1466"), x, 600, 1.7) for x in (60, 420, 700, 1060)],
            skyline(640, 90, 200, "#24093f", "#ff7ac8", 6),
            place(ferris_wheel(130, CYAN, BINGO), 836, 560, 1.1), place(needle(), 318, 640, 1.45),
            place(casino("#7a2fc0"), 170, 650, 1.35), place(pyramid(), 1000, 650, 1.25),
            place(tower(84, 170, "#c42a8c"), 760, 650), wash(640, HIGH, "#3a0c58", "#10052a"),
            [glitter(x, 660, 260, 110, c, 0.3)
             for x, c in ((170, GOLD), (330, PINK), (790, PINK), (1000, CYAN))],
            _strip(556, 640, HIGH, 400), pipe("M513 660V500M599 660V500", "#2b9cf0", 13),
            place(welcome_sign(), 556, 540, 1.42), place(fountain("#c89af0", CYAN), 556, 720, 1.4),
            mirrored([place(glowing_palm, 360, 790, 0.8), place(glowing_palm, 200, 960, 1.3)], 556),
            place(die(), 250, 1130, 1.7, -10), place(chips(*BINGO), 860, 1130, 1.8),
            place(cactus("#12c9a0"), 70, 1120, 1.5), place(cactus("#12c9a0"), 1040, 1120, 1.5),
            dusk("#0a0420")]


def landmark():
    return [island("#6a2aa8", "#c9583a"), place(ferris_wheel(80, CYAN, BINGO), 284, 206, 0.88),
            place(needle(), 112, 200, 0.58), place(casino("#9a45e6"), 72, 220, 0.56),
            place(tower(60, 110, "#e0389c"), 320, 224, 0.7), place(welcome_sign(), 190, 248, 0.7),
            place(die(), 112, 250, 0.62, -8), place(chips(*BINGO[:4]), 262, 252, 0.75),
            place(cactus(), 54, 240, 0.42), place(palm(), 226, 250, 0.24)]


def puzzle():
    return [wash(0, 420, "#140848", "#5a1290", "#ff4a8c", width=600), stars(50, 240, 600, seed=8),
            firework(86, 86, 56, CYAN), firework(516, 78, 50, GOLD), firework(400, 60, 30, LIME),
            firework(206, 56, 28, PINK), skyline(410, 70, 150, "#34105c", "#ff9ad8", 6, right=600),
            place(ferris_wheel(96, CYAN, BINGO), 492, 362), place(needle(), 150, 410, 0.92),
            place(casino("#8a3ad6"), 90, 414, 0.85), place(pyramid(), 480, 414, 0.8),
            wash(410, 600, "#7a2490", "#2a0c56", width=600), _strip(300, 410, 600, 210),
            place(welcome_sign(), 300, 400, 1.08), place(fountain("#e6c8ff", CYAN), 300, 440, 0.8),
            place(car(CREAM, False), 300, 504, 0.8), place(die(), 84, 510, 1.1, -10),
            place(die(INK), 160, 486, 0.7, 12), place(chips(*BINGO), 456, 504, 1.1),
            place(cactus(), 540, 530, 0.95)]
