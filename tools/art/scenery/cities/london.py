"""London: the clock tower and the river on a drizzly evening."""

from random import Random

from kit.palette import BINGO, CREAM, GOLD, INK, RED, WHITE, darken
from kit.shapes import glow, polar, xy
from kit.svg import circle, group, line, linear, mirrored, path, place, rect

from ..frames import island
from ..land import bush, glitter, paving, tree, water
from ..paint import HIGH, LAMPLIGHT, arcade, box, disc, dusk, footing, form, panes, pipe, wash
from ..sky import birds, cloud
from ..town import GLASS, ferris_wheel, sailboat, skyline, street_lamp, wheels

NAME, COLOUR = "London", "#c81f3c"
STONE, SLATE = "#e8bf78", "#46608c"


def clock_tower():
    hours = "".join(f"M{xy(polar(20, a, 0, -246))}L{xy(polar(24, a, 0, -246))}" for a in range(0, 360, 30))
    return group(box(-30, -210, 60, 210, STONE), line("M-22 0V-206M22 0V-206", darken(STONE), 2),
                 [arcade(-12, y, 3, 12, 6, 36, "#8a5a2c") + box(-33, y + 4, 66, 5, STONE, rim=1)
                  for y in (-14, -64, -114, -164)],
                 form("M-13-340L0-396 13-340Z", SLATE), box(-15, -342, 30, 16, GOLD),
                 form("M-33-298L-16-328H16L33-298Z", SLATE), box(-33, -300, 66, 18, STONE),
                 arcade(-22, -284, 5, 11, 6, 13, "#6a4020"),
                 mirrored(form("M-40-282L-36-314-31-282Z", GOLD, 1.5)), box(-39, -284, 78, 76, STONE, 3),
                 glow(0, -246, 74, LAMPLIGHT, 0.7), circle(0, -246, 29, CREAM, "#a8680f", 5),
                 line(hours, INK, 2), line("M-11-254L0-246 14-262", INK, 3.5), disc(0, -398, 4, GOLD, 1))


def parliament(bays):
    w = bays * 22
    return group(form(f"M0-84L12-106H{w - 12}L{w} -84Z", SLATE), box(0, -86, w, 86, STONE),
                 form("".join(f"M{x - 3} 0V-92l3-22 3 22V0Z" for x in range(0, w + 1, 22)), STONE, 1.2),
                 [arcade(11, y, bays, 22, 9, 28, LAMPLIGHT, "#8a5a2c") for y in (-10, -48)])


def tower_bridge():
    stone, blue = "#d9d2c8", "#4ab4ee"
    pier = [pipe("M-96-150Q-130-70-200-48", blue, 5),
            line("M-118-108V-46M-142-80V-46M-168-62V-46", blue, 2.5), box(-108, -28, 76, 28, "#a89e98", 4),
            form("M-92-176L-70-226-48-176Z", SLATE), box(-96, -178, 52, 150, stone),
            [arcade(-79, y, 2, 18, 9, 22, LAMPLIGHT, "#6a6070") for y in (-72, -108, -144)],
            [form(f"M{x - 6} -28V-184l6-24 6 24V-28Z", stone, 1.5) for x in (-97, -43)],
            disc(-70, -228, 4, GOLD, 1)]
    return group(box(-46, -166, 92, 16, blue), line("M-44-152" + "l5.5-12 5.5 12" * 8, WHITE, 1.5),
                 mirrored(pier), box(-204, -50, 408, 10, blue))


def bus():
    return group(footing(96), box(-88, -116, 176, 104, "#e8243c", 14),
                 panes(-78, -104, 6, 1, (27, 0), (22, 22), GLASS),
                 panes(-50, -58, 5, 1, (27, 0), (22, 22), LAMPLIGHT), rect(-80, -58, 22, 42, "#6a0c24", r=3),
                 rect(-86, -75, 172, 9, CREAM), circle(82, -26, 5, LAMPLIGHT), wheels(-36, 54, r=15))


def phone_box():
    return group(footing(38), form("M-25-102Q0-124 25-102Z", RED), box(-25, -104, 50, 104, RED, 3),
                 rect(-18, -98, 36, 8, CREAM, r=2), panes(-17, -83, 3, 5, (12, 14), (10, 11), LAMPLIGHT),
                 box(-29, -7, 58, 7, "#a3123a"), circle(0, -108, 3, GOLD))


def guard():
    return group(footing(24), box(-12, -38, 11, 38, "#2a2450"), box(1, -38, 11, 38, "#2a2450"),
                 box(-21, -74, 42, 34, RED, 7), box(-14, -76, 28, 42, RED, 4), line("M-13-46H13", WHITE, 4),
                 panes(-1.5, -71, 1, 3, (0, 7), (3, 3), GOLD), circle(0, -85, 11, "#ffcfa8"),
                 box(-14, -126, 28, 39, "#2a2450", 13), line("M-11-86Q0-66 11-86", GOLD),
                 circle(-4, -84, 1.4, INK), circle(4, -84, 1.4, INK))


def umbrella(colour):
    return group(pipe("M0-92V-8q0 10-9 8", "#8a5430", 2.5),
                 form("M-52-50C-46-100 46-100 52-50Q35-62 18-50Q0-62-18-50Q-35-62-52-50Z", colour),
                 path("M-18-50Q-16-78 0-87Q16-78 18-50Q0-62-18-50Z", CREAM))


def _drizzle(count, width, height):
    chance = Random(7)
    drops = [f"M{chance.randint(0, width)} {chance.randint(0, height)}l-7 24" for _ in range(count)]
    return line("".join(drops), WHITE, 2, opacity=0.25)


def background():
    return [wash(0, 580, "#27354f", "#4f6a80", "#9db4b0", "#f2dcc0"), glow(620, 440, 320, "#ffe6c0", 0.6),
            [cloud(x, y, s, "#a9bcc8", "#566e88", 0.75)
             for x, y, s in ((110, 190, 1.6), (560, 170, 1.3), (930, 150, 1.7), (700, 270, 0.8),
                             (250, 320, 0.9))],
            birds(520, 250, "#27354f"), skyline(570, 80, 160, "#6d8494", "#c4d0c8", 3),
            place(ferris_wheel(120, "#e6f0f8", (RED, WHITE)), 130, 520, 1.1),
            place(parliament(13), -10, 572, 1.25), water(570, 940, "#5f8c90", "#1f3f52"),
            place(tower_bridge(), 740, 590, 1.7), place(clock_tower(), 356, 576, 1.2),
            [glitter(x, 600, 250, 80, LAMPLIGHT, 0.4) for x in (120, 356, 620, 860)],
            place(sailboat(), 740, 760, 0.9), wash(930, HIGH, "#5a6480", "#1c2238"),
            paving(930, HIGH, "#b8c8dc", opacity=0.2), rect(-5, 870, 1122, 62, linear("#8d94a8", "#5c647e")),
            arcade(14, 922, 34, 33, 16, 38, "#2c4a5a"), box(-5, 862, 1122, 14, "#a8aec0"),
            [glitter(x, 970, 200, 70, LAMPLIGHT, 0.22) for x in (215, 897)],
            [place(street_lamp("#1c2238"), x, 956, 1.7) for x in (215, 897)], place(bus(), 600, 1100, 1.7),
            place(phone_box(), 300, 1130, 1.8), place(guard(), 1010, 1120, 1.6),
            place(umbrella(RED), 100, 1120, 1.4, -24), _drizzle(150, 1112, 1200), dusk("#10162c")]


def landmark():
    return [cloud(290, 70, 0.5), island("#62b86a", "#6c7490"),
            path("M170 176Q290 172 352 204Q366 226 322 244Q220 226 170 176Z", "#4aa8dc"),
            place(tower_bridge(), 268, 220, (0.47, 0.58)), place(parliament(6), 26, 218, 0.62),
            place(clock_tower(), 138, 228, 0.55), place(tree(), 44, 238, 0.42), place(bus(), 206, 256, 0.52),
            place(phone_box(), 90, 250, 0.48), place(guard(), 290, 252, 0.48)]


def puzzle():
    rainbow = [line(f"M{150 + i * 10} 330a{230 - i * 10} {250 - i * 10} 0 0 1 {460 - i * 20} 0", colour, 10,
                    opacity=0.6)
               for i, colour in enumerate(BINGO)]
    return [wash(0, 350, "#5f8cc0", "#b4d4e0", "#fff0d0", width=600), rainbow, cloud(70, 90, 0.7),
            cloud(520, 110, 0.8), cloud(300, 62, 0.45), birds(360, 150, SLATE),
            place(umbrella("#9a45e6"), 440, 100, 0.6, 20),
            skyline(340, 50, 100, "#8ca4c0", "#e6eef5", 3, right=600),
            place(ferris_wheel(74, WHITE, BINGO), 76, 290), water(338, 440, "#58b0c8", "#2a70a0", 600),
            place(parliament(8), 0, 352, 0.9), place(tower_bridge(), 420, 376, 0.9),
            place(clock_tower(), 186, 372, 0.86), place(sailboat(), 420, 412, 0.45),
            wash(424, 600, "#a8a4bc", "#62628c", width=600), paving(424, 600, WHITE, 600),
            box(-4, 418, 608, 10, "#d9d2c8"), place(street_lamp(), 160, 480, 0.7),
            place(bus(), 300, 506, 0.98), place(phone_box(), 72, 524, 1.15), place(bush(bloom=RED), 450, 470),
            place(guard(), 528, 530, 1.05), _drizzle(30, 600, 300)]
