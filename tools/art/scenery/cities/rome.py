"""Rome: the amphitheatre in golden afternoon light."""

import math

from kit.palette import CREAM, GOLD, RED, WHITE, darken
from kit.svg import circle, group, line, linear, mirrored, path, place, polygon

from ..frames import island
from ..land import bush, cypress, hills, paving, stone_pine
from ..paint import HIGH, arcade, arch, box, disc, dusk, footing, form, pipe, wash
from ..sky import balloon, birds, cloud, rays, sun, wisp
from ..town import column, cottage, fountain, wheels

NAME, COLOUR = "Rome", "#b8382a"
STONE, MARBLE, TILE = "#f2c27e", "#fbeed6", "#d9552c"


def amphitheatre():
    def at(angle, height):
        """A point on the outer wall, which bulges towards the viewer."""
        turn = math.radians(angle)
        return 220 * math.sin(turn), -height - (height / 9 - 10) * math.cos(turn)

    def along(start, end, height):
        return [at(angle, height) for angle in range(start, end + 1, 6)]

    def storey(height, end):
        holes = [(at(a, height + 6), 29 * math.cos(math.radians(a))) for a in range(-72, end, 12)]
        piers = "".join("M{} {}v-46".format(*at(a + 6, height + 2)) for a in range(-72, end - 6, 12))
        cornice = "M" + "L".join(f"{x} {y}" for x, y in along(-90, end, height + 52))
        return [path("".join(arch(x, y, w, 38) for (x, y), w in holes), linear("#4a1c1c", "#a8502a"),
                     "#fde2ae"),
                line(piers, darken(STONE, 0.22), 3), pipe(cornice, "#fde2ae", 4)]

    broken_top = [*along(-90, 6, 200), at(8, 180), at(16, 178), at(18, 156), at(26, 154), at(30, 124),
                  at(38, 120), *along(42, 90, 106)]
    attic = "".join("M{} {}h9v13h-9z".format(*at(a, 186)) for a in range(-62, 0, 12))
    wall = linear("#ffe2a8", STONE, "#c9803f", end=(1, 0))
    return group(form("M0-100V-176Q120-180 206-146V-90Z", "#c9803f"),
                 arcade(76, -128, 6, 23, 12, 26, "#6a2c1c"),
                 polygon(broken_top + along(-90, 90, 0)[::-1], wall, "#7a3c1c", 2.5), storey(0, 90),
                 storey(52, 90), storey(104, 18), path(attic, "#7a3c1c"))


def basilica():
    return group(pipe("M0-196V-226M-8-216H8", GOLD, 2.5), box(-9, -198, 18, 26, MARBLE, 4),
                 form("M-54-108C-54-196 54-196 54-108Z", "#6fb8b0"),
                 line("M0-174V-108M-6-173Q-32-156-30-108M6-173Q32-156 30-108", MARBLE, 2.5),
                 box(-58, -110, 116, 40, MARBLE), arcade(-42, -78, 5, 21, 10, 25, "#8a5a3c"),
                 box(-88, -72, 176, 72, MARBLE), arcade(-66, 0, 7, 22, 12, 46, "#8a5a3c"),
                 form("M-52-60L0-86 52-60Z", MARBLE))


def ruin():
    return group([place(column(h, MARBLE), x) for x, h in ((-46, 130), (0, 130), (48, 74))],
                 form("M-70-136V-158H12L26-148 20-136Z", MARBLE), place(bush("#5ca83c"), 22, 4, 0.6))


def aqueduct(spans):
    openings = "".join(arch(25 + i * 50, 0, 32, 62) for i in range(spans))
    return group(path(f"M0 0V-84H{spans * 50}V0Z{openings}", linear(STONE, "#c9803f"), "#8a4a24",
                      fill_rule="evenodd"),
                 box(-3, -90, spans * 50 + 6, 9, STONE))


def scooter(colour):
    return group(footing(66), wheels(-36, 44, r=15),
                 form("M-62-16C-66-56-12-58-8-30L-4-24H16L26-74H36L34-36Q60-42 64-18H30L22-12H-10Z", colour),
                 box(-54, -60, 46, 11, "#7a4028", 5), pipe("M31-72L29-86 14-88", "#d8dcec", 3),
                 disc(38, -80, 7, CREAM), line("M-50-30h22M-48-24h20", WHITE, 2))


def urn():
    return group(footing(26),
                 form("M-14 0L-8-8C-34-30-26-48-12-54L-16-62H16L12-54C26-48 34-30 8-8L14 0Z", TILE),
                 line("M-23-34H23", GOLD, 4), place(bush("#4c9c3c", "#ff5f8a"), y=-58, scale=0.8))


def _villas(base, xs, scale):
    walls = ("#ffd08a", "#f7a070", "#ffe6b8")
    return [place(cottage(walls[i % 3], TILE), x, base - i % 2 * 10, scale) for i, x in enumerate(xs)]


def background():
    return [wash(0, 560, "#a8341f", "#ee7a24", "#ffc24a", "#fff0b0"), rays(720, 250, 900, 16, opacity=0.09),
            sun(720, 250, 80, WHITE, "#ffe27a"), wisp(230, 170, 220, "#ffd8a0"),
            wisp(950, 200, 200, "#ffe6b8"), birds(560, 150, "#7a2c14"),
            hills(450, 36, 620, "#d9964a", "#a88a3a", 4), place(basilica(), 960, 500, 1.25),
            place(aqueduct(6), -10, 500, 1.1), hills(530, 14, 680, "#8c9a38", "#5c7028", 1),
            _villas(580, (40, 130, 900, 990, 1080), 1), wash(610, HIGH, "#d9964f", "#5a2418"),
            paving(610, HIGH, "#5a2418"), place(amphitheatre(), 546, 600, (1.42, 1.86)),
            place(stone_pine("#4a7a2c"), 170, 660, 2.1),
            [place(cypress("#3c702c"), x, 660, s) for x, s in ((885, 2.3), (940, 1.6), (50, 1.5))],
            place(fountain(), 556, 900, 2), place(ruin(), 170, 960, 1.6),
            place(ruin(), 950, 960, 1.6, flip=True), mirrored(place(urn(), 250, 1130, 1.6), 556),
            place(scooter("#3cc8b4"), 690, 1110, 1.6), dusk("#2c0e14")]


def landmark():
    return [island("#a8c24f", "#c9783c"), place(basilica(), 286, 200, 0.74),
            place(stone_pine(), 84, 204, 0.84), place(amphitheatre(), 182, 230, (0.54, 0.66)),
            place(cypress(), 340, 226, 0.66), place(cypress(), 34, 226, 0.56), place(ruin(), 80, 246, 0.42),
            place(scooter(RED), 272, 254, 0.5), place(urn(), 318, 244, 0.4),
            place(bush(bloom=WHITE), 170, 258, 0.55)]


def puzzle():
    return [wash(0, 340, "#3c9ce0", "#ffe0a0", "#ffb85c", width=600), rays(330, 110, 600), sun(330, 110, 42),
            cloud(190, 76, 0.5, shade="#ffd8b0"), cloud(540, 66, 0.5, shade="#ffd8b0"),
            birds(400, 70, "#7a2c14"), place(balloon(RED), 70, 124, 0.72),
            hills(270, 24, 400, "#a8b850", "#6c9a3c", 4, 600), place(basilica(), 496, 290, 0.88),
            place(aqueduct(3), 0, 310, 0.8), _villas(360, (40, 510, 570), 0.75),
            wash(372, 600, "#f2c27e", "#c9783c", width=600), paving(372, 600, "#7a3c1c", 600),
            place(stone_pine(), 76, 380, 1.12), place(amphitheatre(), 290, 384, (0.88, 1)),
            place(cypress(), 560, 420, 1.2), place(fountain(), 290, 496, 0.95), place(ruin(), 92, 520, 0.9),
            place(scooter(RED), 452, 506), place(urn(), 552, 540, 0.85),
            circle(178, 500, 9, GOLD, darken(GOLD)), circle(192, 506, 9, "#ff9a1f", darken(GOLD))]
