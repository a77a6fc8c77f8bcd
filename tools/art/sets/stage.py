"""The theatre pictures: splash, logo, transition and casino hall."""

from random import Random

from kit.lettering import BLACK, SCRIPT, text
from kit.palette import (BINGO, CREAM, CYAN, GOLD, GOLD_RIM, INK, NIGHT, PINK, RED, VIOLET, WHITE, darken,
                         lighten)
from kit.shapes import GOLD_PAINT, domed, gloss, glow, shaded, shadow, sparkle, star
from kit.svg import circle, ellipse, line, linear, mirrored, path, place, radial, rect, save
from scenery.cities import las_vegas, london, new_york, rome, san_francisco
from scenery.land import palm, paving
from scenery.paint import HIGH, WIDE, arch, box, bulbs, disc, dusk, form, neon, pipe, wash
from scenery.sky import beam, firework, rays, stars
from scenery.town import column, skyline

VELVET = linear((0, "#6a0828"), (0.35, "#d8204a"), (0.55, "#ee3c5e"), (1, "#7a0a2e"), end=(1, 0))
MIDDLE = WIDE // 2


def valance(width, swags, drop):
    step = width / swags
    swag = [path(f"M0 0V{drop * 0.45}Q{step / 2} {drop * 1.5} {step} {drop * 0.45}V0Z",
                 linear("#7a0a2e", "#e62c54")),
            [line(f"M0 {drop * 0.4 * t}Q{step / 2} {drop * 1.4 * t} {step} {drop * 0.4 * t}", "#6a0828", 5,
                  opacity=0.45)
             for t in (0.3, 0.55, 0.8)],
            pipe(f"M0 {drop * 0.45}Q{step / 2} {drop * 1.5} {step} {drop * 0.45}", GOLD, 8)]
    tassel = [line("M0 0V40", GOLD, 4), form("M-5 44L-12 82H12L5 44Z", GOLD), disc(0, 42, 8, GOLD),
              star(0, 0, 22)]
    return [[place(swag, i * step) for i in range(swags)],
            [place(tassel, i * step, drop * 0.45) for i in range(swags + 1)]]


def drape():
    """The left curtain, tied back far enough in for a phone to see its edge."""
    def edge(i):
        return i * 48, i * 31, i * 36

    folds = [path(f"M{a} 0Q{a} 480 {b} 720Q{c} 860 {c} 1010Q{(c + z) / 2} 1030 {z} 1010"
                  f"Q{z} 860 {y} 720Q{x} 480 {x} 0Z",
                  VELVET)
             for (a, b, c), (x, y, z) in ((edge(i), edge(i + 1)) for i in range(7))]
    return [folds, pipe("M336 0Q336 480 217 720Q252 860 252 1010", GOLD, 5),
            pipe("M-10 690Q110 760 220 720", GOLD, 13), star(214, 724, 26)]


def confetti(count, top, bottom):
    chance = Random(5)
    return [place(rect(-7, -4, 14, 8, lighten(BINGO[i % 5], 0.2), r=2), chance.uniform(200, 912),
                  chance.uniform(top, bottom), chance.uniform(0.6, 1.2), chance.uniform(0, 180))
            for i in range(count)]


def splash():
    tour = [skyline(860, 60, 150, "#3c1c86", "#b88af5"), place(san_francisco.bridge(90, 120), 330, 862, 0.62),
            place(london.clock_tower(), 700, 860, 0.68), place(new_york.stepped_tower(), 570, 860, 0.62),
            place(rome.amphitheatre(), 810, 858, 0.5), place(new_york.statue(), 450, 862, 0.66),
            place(palm(), 630, 862, 0.5)]
    apron = "M0 1040Q556 1130 1112 1040"
    return [wash(0, 860, NIGHT, "#3a1690", "#8a2cb0", "#ff7a8c"), rays(MIDDLE, 340, 1000, 18, opacity=0.06),
            stars(90, 640), glow(MIDDLE, 340, 420, "#b86aff", 0.5), firework(340, 600, 56, CYAN),
            firework(790, 610, 62, GOLD), tour, wash(856, 1100, "#5a2478", "#b8608c"),
            paving(858, 1100, NIGHT, opacity=0.2),
            mirrored(beam(300, 0, 165, 1100, 150, opacity=0.3), MIDDLE),
            ellipse(MIDDLE, 950, 300, 74, radial((0, CREAM, 0.9), (0.7, GOLD, 0.45), (1, GOLD, 0))),
            confetti(40, 140, 700), mirrored(drape(), MIDDLE), valance(WIDE, 6, 110),
            path(f"{apron}V{HIGH}H0Z", linear("#2c1266", NIGHT)), pipe(apron, GOLD, 16),
            bulbs(apron, 10, 40, WHITE), stars(30, HIGH, top=1130, seed=3, colour="#9a7ae0")]


def ball(letter, colour, r):
    return [circle(0, 0, r, domed(colour), darken(colour, 0.55), r * 0.05),
            circle(0, 0, r * 0.78, stroke=WHITE, width=r * 0.045),
            circle(0, 0, r * 0.67, linear(WHITE, "#e6dcf8")),
            text(letter, 0, r * 0.37, r * 1.12, darken(colour, 0.15), font=BLACK),
            gloss(-r * 0.42, -r * 0.66, r * 0.3, r * 0.14, -32, 0.9)]


def logo():
    board = ("M84 112H210Q340 30 470 112H596Q600 150 640 156V330Q600 336 596 376"
             "H440Q340 452 240 376H84Q80 336 40 330V156Q80 150 84 112Z")
    balls = [place([shadow(0, 14, 72, 68), ball(letter, colour, 66)], 340 + i * 124, 322 - i * i * 5,
                   rotate=-i * 5)
             for i, letter, colour in sorted(zip(range(-2, 3), "BINGO", BINGO),
                                             key=lambda item: -abs(item[0]))]
    name = [text("Headliner", 0, 0, 122, GOLD_RIM, NIGHT, 11, 7, SCRIPT),
            text("Headliner", 0, 0, 122, linear(WHITE, "#ffe066", "#ffab1f"), GOLD_RIM, 4, 3, SCRIPT)]
    return [place(line(board, NIGHT, 36, opacity=0.4), y=10), line(board, GOLD_RIM, 34),
            path(board, radial("#8a45e6", "#2a1070", r=0.6), GOLD_PAINT, 27), bulbs(board, 11, 27, WHITE),
            star(262, 66, 28), star(418, 66, 28), glow(340, 56, 56, GOLD), star(340, 56, 50),
            place(name, 340, 226, rotate=-3), balls, sparkle(590, 136, 26), sparkle(96, 226, 18),
            sparkle(372, 26, 15)]


def cover():
    w, h = 1433, 2048
    folds = [rect(i * w / 16 - 1, 0, w / 16 + 2, h, VELVET) for i in range(16)]
    return [folds, rect(0, 0, w, h, radial((0.2, NIGHT, 0), (1, NIGHT, 0.75), r=0.72)),
            glow(w / 2, 1120, 520, GOLD, 0.4), rect(0, h - 130, w, 46, GOLD_PAINT),
            line(f"M0 {h - 60}H{w}", GOLD, 50, stroke_dasharray="7 9", stroke_linecap="butt"),
            valance(w, 6, 130), circle(w / 2, 1120, 210, shaded(VIOLET, 0, 0.55), GOLD_PAINT, 34),
            bulbs(f"M{w / 2 - 210} 1120a210 210 0 1 0 420 0a210 210 0 1 0-420 0", 15, 43.9, WHITE),
            star(w / 2, 1130, 160)]


def loading():
    return [[place(ball(letter, colour, 50), 88 + i * 106, 76 - i % 2 * 20, rotate=(i % 2 * 2 - 1) * 8)
             for i, (letter, colour) in enumerate(zip("BINGO", BINGO))],
            text("Loading...", 300, 216, 88, linear(WHITE, GOLD), INK, 6, 4, SCRIPT)]


def chandelier():
    arms = [[pipe(f"M0 150Q{x * 0.7} {y + 74} {x} {y}", GOLD, 5), glow(x, y - 22, 34, GOLD),
             box(x - 5, y - 20, 10, 20, CREAM, 2, 1), ellipse(x, y - 28, 5, 9, WHITE),
             path(f"M{x} {y + 30}l6 14-6 14-6-14Z", "#d8f4ff")]
            for x, y in ((110, 116), (62, 128))]
    return [glow(0, 130, 220, GOLD, 0.45), pipe("M0-200V150", GOLD, 5),
            mirrored([arms, bulbs("M0 50Q30 120 110 116", 4, 10, WHITE)]), form("M-18 146H18L0 196Z", GOLD),
            disc(0, 144, 17, GOLD), disc(0, 50, 10, GOLD)]


def slot_machine(colour):
    return [glow(0, -150, 130, colour, 0.45), pipe("M52-90H66V-140", "#c3cbe4", 4), disc(66, -146, 9, RED),
            form(arch(0, 0, 108, 220), colour), bulbs("M-44-160c0-62 88-62 88 0", 5, 13), star(0, -174, 20),
            rect(-44, -144, 88, 48, CREAM, GOLD, 4, r=6),
            text("777", 0, -107, 40, RED, font=BLACK, spacing=3), box(-60, -84, 120, 18, GOLD, 5),
            rect(-32, -46, 64, 22, darken(colour, 0.6), GOLD, r=5)]


def casino():
    floor = 820
    bays = [[path(arch(x, floor, 210, 600), linear("#1c0a48", "#5a1a78"), GOLD, 5),
             neon(arch(x, floor, 176, 580), PINK, 3)]
            for x in (70, 1042)]
    lozenges = [place(path("M0 0l-18 6 18 6 18-6Z", GOLD, opacity=0.3),
                      MIDDLE + (i + row % 2 / 2) * (90 + row * 26), floor + 22 + row * (30 + row * 7),
                      (1 + row / 3, 1 + row / 2)) for row in range(7) for i in range(-7, 7)]
    return [wash(0, floor, "#24083c", "#5c1050", "#7a1650"), bays,
            path(arch(MIDDLE, floor, 560, 720), linear("#3a1486", "#1c0a48"), GOLD, 8),
            rays(MIDDLE, 500, 262, 16, GOLD, 0.06), bulbs(arch(MIDDLE, floor + 20, 524, 716), 8, 30),
            glow(MIDDLE, 540, 300, VIOLET, 0.5), wash(floor, HIGH, "#b0143f", "#4a0830"), lozenges,
            line(f"M0 {floor}H{WIDE}", GOLD, 7),
            mirrored([place(column(440, "#f5c85c"), 228, floor + 12, 1.6), place(chandelier(), 70, 200, 0.6)],
                     MIDDLE),
            valance(WIDE, 6, 100), place(chandelier(), MIDDLE, 110, 1.1),
            [place(slot_machine(colour), x, y, s)
             for colour, x, y, s in ((BINGO[3], 70, 880, 1.1), (BINGO[2], 1042, 880, 1.1),
                                     (BINGO[4], 210, 980, 1.25), (BINGO[1], 902, 980, 1.25))],
            place(las_vegas.chips(*BINGO), 220, 1190, 1.7), place(las_vegas.die(), 890, 1190, 1.5, 8), dusk()]


def render():
    save("Splash/background", WIDE, HIGH, splash())
    save("Splash/logo", 680, 460, logo())
    save("Transition/cover", 1433, 2048, cover())
    save("Transition/loading", 600, 260, loading())
    save("Casino/background", WIDE, HIGH, casino())
