"""San Francisco: the red bridge over a teal bay on a foggy morning."""

from kit.palette import CREAM, GOLD, RED, WHITE, darken
from kit.svg import circle, ellipse, group, line, linear, mirrored, path, place, rect

from ..frames import island
from ..land import bush, fir, glitter, hills, mound, ripples, rock, tree, water
from ..paint import HIGH, LAMPLIGHT, arcade, arch, box, bulbs, dusk, form, panes, pipe, wash
from ..sky import balloon, birds, cloud, sun, wisp
from ..town import GLASS, sailboat, skyline, street_lamp, wheels

NAME, COLOUR = "San Francisco", "#e8502a"
STEEL = "#f4502c"
PASTELS = ("#ff9ec0", "#8fdcc8", "#ffd86e", "#b4a2f5", "#8cc8ff")


def bridge(half_span, reach):
    top, deck = -300, -72
    inner = [(x, -96 + (top + 96) * (x / half_span) ** 2) for x in range(10, half_span - 20, 20)]
    outer = [(half_span + reach * t, top + (deck - top) * (1 - (1 - t) ** 2)) for t in
             (i / reach for i in range(34, reach, 20))]
    end = half_span + reach
    cable = f"M0-96Q{half_span / 2} -96 {half_span} {top}Q{half_span + reach / 2} {deck} {end} {deck}"
    pylon = [box(-34, -20, 68, 22, "#d8c8b4", 4),
             [box(-18, y, 36, 15, STEEL) for y in (-298, -244, -188, -130)],
             line("M-14-60L14-24M14-60L-14-24", darken(STEEL), 5),
             mirrored(form("M-27-20L-22-310H-12L-13-20Z", STEEL))]
    half = [line("".join(f"M{x} {y}V{deck}" for x, y in inner + outer), darken(STEEL, 0.1), 2),
            pipe(cable, STEEL, 4), bulbs(cable, 3, 20)]
    return group(mirrored(half),
                 rect(-end, deck, end * 2, 15, linear(STEEL, darken(STEEL)), darken(STEEL, 0.5)),
                 line(f"M{-end} {deck + 12}" + "l9-9 9 9" * (end // 9), darken(STEEL, 0.5), 1.5),
                 place(pylon, -half_span), place(pylon, half_span))


def town_house(colour):
    return group(box(-34, -112, 68, 112, colour), form("M-34-112L0-152 34-112Z", colour),
                 pipe("M-39-109L0-155 39-109", WHITE, 4), circle(0, -126, 7, GLASS, WHITE, 3),
                 line("M-34-108H34M-34-58H34", WHITE, 4), arcade(-19, -68, 3, 19, 13, 31, GLASS, WHITE),
                 box(-29, -48, 32, 36, WHITE, 2, 1), panes(-26, -44, 2, 1, (14, 0), (12, 27), LAMPLIGHT),
                 path(arch(18, -2, 17, 44), darken(colour, 0.5), WHITE))


def terrace(count, drop):
    return [place(town_house(PASTELS[i % 5]), i * 70, i * drop) for i in range(count)]


def cable_car():
    return group(wheels(-44, 44, r=11), box(-46, -106, 92, 14, RED, 4), box(-72, -88, 144, 48, CREAM),
                 arcade(-54, -48, 5, 27, 19, 34, GLASS, "#8a4708"), box(-76, -44, 152, 30, "#d8283c", 4),
                 [rect(x, -37, 38, 15, stroke=GOLD, r=3) for x in (-66, -19, 28)],
                 form("M-84-86Q0-106 84-86V-81H-84Z", "#8c4a2a"), pipe("M-80-80V-16H80V-80", GOLD, 2),
                 circle(80, -32, 6, LAMPLIGHT, "#8a4708"))


def lighthouse():
    return group(place(rock(), y=6, scale=1.4), form("M-17-24L-11-100H11L17-24Z", WHITE),
                 path("M-15-46L-14-62H14L15-46ZM-13-76L-12-90H12L13-76Z", RED), box(-9, -118, 18, 18, GOLD),
                 form("M-14-118L0-134 14-118Z", RED), line("M-16-100H16", "#40305e", 4))


def background():
    return [wash(0, 520, "#0d5f96", "#23a9c0", "#9fe6d6", "#ffe7b0"), sun(556, 330, 70, WHITE, "#ffe08a"),
            cloud(150, 190, 1.2, shade="#a8e0e6", opacity=0.85),
            cloud(960, 230, 1.4, shade="#a8e0e6", opacity=0.85),
            cloud(590, 150, 0.7, shade="#a8e0e6", opacity=0.6), birds(470, 200),
            hills(440, 46, 540, "#58b6a8", "#8fd6c8", 3),
            skyline(512, 30, 90, "#5aa2b8", "#d8f6f0", 4, 420, 700), water(510, HIGH, "#37bfc4", "#08386e"),
            glitter(556, 524, 330, 150, "#fff2c0"),
            [cloud(x, 514, s, shade="#c8f0ec", opacity=0.8)
             for x, s in ((70, 1.3), (270, 0.9), (850, 1), (1050, 1.3))],
            glitter(346, 560, 150, 60, STEEL, 0.4), glitter(766, 560, 150, 60, STEEL, 0.4),
            place(bridge(160, 270), 556, 548, 1.32), place(sailboat(), 440, 720),
            place(sailboat(GOLD), 690, 650, 0.7), place(lighthouse(), 880, 760, 1.4),
            place(sailboat("#9a45e6"), 1030, 860, 1.1), birds(640, 780), place(terrace(5, 19), 30, 868, 1.25),
            place(tree(), 450, 990, 1.1), path("M0 850L1112 1150V1334H0Z", linear("#3f9c78", "#123c58")),
            path("M0 900L1112 1200V1310L0 1010Z", "#4b5688", "#c9d2e8", 6),
            line("M0 946L1112 1246M0 972L1112 1272", "#aab4d6", 3), place(cable_car(), 720, 1160, 1.5, 15),
            place(street_lamp("#17485a"), 920, 1140, 1.2), place(bush("#2f9c68", "#ffb13c"), 200, 1160, 1.8),
            dusk("#07234a")]


def landmark():
    return [cloud(190, 110, 0.6), island("#2fbfd6", "#3d7f9c"),
            ripples(200, 250, 14, left=70, right=270, opacity=0.6),
            place(mound("#52b85c"), 62, 212, (0.44, 0.9)), place(mound("#52b85c"), 318, 212, (0.44, 0.9)),
            place(bridge(120, 130), 190, 218, 0.64), ellipse(92, 238, 58, 13, "#6cc65c"),
            place(terrace(3, 10), 58, 234, 0.44), place(sailboat(), 192, 254, 0.46),
            ellipse(292, 241, 50, 12, "#6cc65c"), place(cable_car(), 290, 246, 0.52, -8),
            birds(176, 36, scale=0.7)]


def puzzle():
    return [wash(0, 300, "#2496e0", "#8fe0ec", "#fff0c0", width=600), sun(310, 130, 40), cloud(80, 100, 0.6),
            cloud(400, 70, 0.45), place(balloon("#9a45e6"), 530, 126, 0.7), birds(230, 60),
            hills(240, 34, 310, "#5cb87c", "#9fdcb4", 3, 600),
            skyline(296, 26, 70, "#7fa8cc", WHITE, 4, 230, 380), water(292, 600, "#35c4d4", "#1268b0", 600),
            glitter(310, 304, 100, 70, "#fff2c0"), cloud(40, 300, 0.7), cloud(560, 300, 0.7),
            place(bridge(160, 220), 300, 326, 0.84), place(sailboat(), 370, 396, 0.7),
            place(lighthouse(), 534, 420, 0.9), place(sailboat(GOLD), 276, 362, 0.4),
            place(terrace(4, 11), 48, 436, 0.86), place(fir(), 290, 484, 0.7),
            path("M0 424L600 520V600H0Z", "#55b85c"), path("M0 450L600 546V600L0 510Z", "#77799f", CREAM, 4),
            place(cable_car(), 420, 526, 1.05, 9), place(bush(bloom="#ff7a3c"), 50, 570, 1.3),
            wisp(90, 190, 80)]
