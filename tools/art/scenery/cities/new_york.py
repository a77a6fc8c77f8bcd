"""New York: the statue and the skyline under a full moon."""

from kit.palette import CREAM, GOLD, INK, RED, WHITE, darken
from kit.shapes import glow, polar, xy
from kit.svg import ellipse, group, line, linear, path, place

from ..frames import island
from ..land import bush, glitter, tree, water
from ..paint import HIGH, LAMPLIGHT, arcade, arch, box, bulbs, dusk, form, panes, pipe, wash
from ..sky import birds, cloud, firework, moon, stars
from ..town import car, skyline, street_lamp, tower

NAME, COLOUR = "New York", "#1f66d6"
COPPER = "#5fdcb8"


def statue():
    fold = darken(COPPER, 0.35)
    spikes = "".join(f"M{xy(polar(13, a - 17, 0, -258))}L{xy(polar(38, a, 0, -258))}"
                     f" {xy(polar(13, a + 17, 0, -258))}Z"
                     for a in range(-78, 79, 26))
    return group(glow(-43, -332, 52, GOLD), box(-60, -22, 120, 22, "#c8ac88"),
                 form("M-42-22L-34-80H34L42-22Z", "#e6cfa8"), arcade(-19, -36, 3, 19, 11, 32, "#7a5c48"),
                 box(-42, -90, 84, 12, "#e6cfa8", 2), form("M-26-212L-48-296-37-300-8-232Z", COPPER),
                 form("M-32-90Q-24-150-26-218Q-18-236 0-236T28-220Q34-170 27-150L33-90Z", COPPER),
                 line("M22-226Q0-186-25-176M26-204Q6-166-24-152M-14-146L-18-94M2-150V-94M16-160L19-94", fold,
                      2.5),
                 place(box(-11, -22, 22, 42, COPPER, 2), 33, -202, rotate=14),
                 pipe("M24-218L38-184 24-178", COPPER, 9), form(spikes, COPPER, 1.5),
                 ellipse(0, -250, 14, 17, "#8cefd2", fold), pipe("M-14-259Q0-271 14-259", COPPER, 4),
                 line("M-8-251h4M4-251h4M-3-241q3 2 6 0", fold, 1.8),
                 form("M-46-294L-49-312H-37L-39-294Z", COPPER), box(-55, -318, 24, 7, GOLD, 3),
                 path("M-43-318C-62-326-46-340-42-354C-36-340-24-326-43-318Z", linear(CREAM, "#ff9a1f"),
                      "#d8660c"))


def stepped_tower(colour="#8fa6e6"):
    tiers = ((20, 318), (38, 292), (58, 262), (78, 130), (102, 70))
    return group(glow(0, -310, 60, "#ff7ab8", 0.6), form("M-5-316L0-392 5-316Z", WHITE),
                 [[box(-w / 2, -h, w, h, colour),
                   panes(-(w // 14) * 6 + 3, 9 - h, w // 14, (h - 10) // 16, (12, 16), (6, 11))]
                  for w, h in tiers])


def crowned_tower(colour="#a8b8e8"):
    crown = [path(arch(0, -190, w, h), linear(WHITE, "#8f9cd0"), darken(colour, 0.5))
             + bulbs(f"M{-w * 0.32} {-186 - h + w * 0.5}q{w * 0.32} {-w * 0.6} {w * 0.64} 0", 3, 7)
             for w, h in ((18, 98), (32, 78), (46, 56), (58, 32))]
    return group(form("M-4-280L0-340 4-280Z", WHITE), crown, tower(62, 184, colour))


def cab():
    return group(box(-18, -81, 28, 12, CREAM, 3), car("#ffc61f"),
                 panes(-66, -34, 11, 1, (12, 0), (6, 4), INK), panes(-60, -30, 11, 1, (12, 0), (6, 4), INK))


def ferry():
    return group(line("M-84 2H90", WHITE, 4, opacity=0.6), box(-8, -72, 16, 24, RED),
                 box(-44, -54, 88, 18, CREAM, 3), box(-62, -38, 124, 20, CREAM, 3),
                 panes(-54, -33, 8, 1, (14, 0), (9, 9), "#2b66c8"),
                 panes(-37, -49, 6, 1, (13, 0), (8, 8), "#2b66c8"), form("M-80-20H84L68 0H-68Z", "#ff8a24"))


def apple():
    return group(form("M0-56C30-76 52-40 32-12Q18 6 0-2Q-18 6-32-12C-52-40-30-76 0-56Z", RED),
                 pipe("M0-56Q0-68 5-75", "#8a5430", 3), form("M5-66Q14-84 32-76Q24-60 5-66Z", "#39b54f"),
                 line("M-27-40q2-11 12-13", WHITE, 4, opacity=0.7))


def _railing(y, width):
    return [line("".join(f"M{x} {y}v-52" for x in range(8, width, 24)), "#141c4e", 4),
            line(f"M0 {y - 52}h{width}M0 {y - 12}h{width}", "#27357c", 7)]


def background():
    return [wash(0, 600, "#050f3c", "#0f2f8c", "#2a6ee0", "#8fc8ff"), stars(80, 320, seed=4),
            moon(470, 220, 84), cloud(140, 220, 1.1, "#5c86e0", "#2450b8", 0.6),
            cloud(960, 170, 1, "#5c86e0", "#2450b8", 0.6), skyline(590, 170, 290, "#2c55b8", "#8fb8ff", 2),
            place(stepped_tower(), 600, 590, 1.24), place(crowned_tower(), 790, 590, 1.26),
            [place(tower(w, h, c), x, 590)
             for x, w, h, c in ((60, 84, 330, "#4a62c4"), (170, 70, 270, "#7a62c8"),
                                (490, 74, 240, "#3f7ad0"), (700, 62, 260, "#6a5cc0"),
                                (900, 84, 330, "#3f7ad0"), (1030, 96, 290, "#7a62c8"))],
            skyline(600, 50, 140, "#142466", seed=9), water(598, 1060, "#1c46a8", "#0a1850"),
            bulbs("M0 598H1112", 4, 22),
            [glitter(x, 614, 240, 70, c, 0.4)
             for x, c in ((70, GOLD), (470, CREAM), (600, GOLD), (790, WHITE), (920, GOLD))],
            ellipse(330, 672, 140, 24, "#1a6a62"), place(statue(), 330, 670, 1.56),
            place(bush("#1f8a6c"), 220, 682, 1.2), place(bush("#1f8a6c"), 440, 682, 1.2),
            place(ferry(), 760, 800, 1.3), _railing(1040, 1112), wash(1038, HIGH, "#3c4488", "#141a48"),
            line("M0 1066H1112", "#7c88c8", 5), line("M0 1230H1112", GOLD, 7, stroke_dasharray="70 56"),
            [place(street_lamp("#141c4e"), x, 1056, 1.5) for x in (215, 897)], place(cab(), 400, 1180, 1.6),
            place(cab(), 990, 1150, 1.3, flip=True), dusk("#060c30")]


def landmark():
    return [island("#7f90c8", "#3a4a9c"), place(tower(60, 190, "#4a86e0"), 168, 204, 0.66),
            place(tower(60, 150, "#c86a5a"), 330, 220, 0.62), place(crowned_tower(), 286, 214, 0.56),
            place(stepped_tower(), 222, 220, 0.55), place(tower(60, 110, "#9a6ad8"), 44, 220, 0.62),
            ellipse(108, 236, 62, 15, "#4cb860"), place(statue(), 108, 242, 0.62),
            place(tree(), 166, 238, 0.42), place(cab(), 222, 256, 0.52), place(apple(), 304, 246, 0.55)]


def puzzle():
    return [wash(0, 380, "#1c3cb0", "#4a96f0", "#ffd0b0", width=600), stars(36, 150, 600, seed=6),
            moon(236, 96, 44), firework(530, 80, 48, "#ff7ab8"), firework(410, 60, 28, GOLD),
            cloud(50, 190, 0.6), birds(36, 110), skyline(370, 110, 190, "#5a7cd8", "#c8dcff", 2, right=600),
            place(stepped_tower(), 336, 372, 0.88), place(crowned_tower(), 458, 372, 0.84),
            [place(tower(w, h, c), x, 372)
             for x, w, h, c in ((250, 60, 150, "#d0705a"), (402, 48, 120, "#9a6ad8"),
                                (542, 72, 190, "#2fa8c8"), (44, 60, 110, "#9a6ad8"))],
            water(370, 480, "#2c8ce0", "#1852b0", 600), glitter(336, 380, 70, 60, LAMPLIGHT),
            place(ferry(), 480, 420, 0.8), ellipse(140, 432, 104, 18, "#3aa860"),
            place(statue(), 140, 432, 1.1), place(tree(), 226, 436, 0.5),
            wash(468, 600, "#6a70a8", "#3a3f78", width=600), line("M0 468H600", CREAM, 6),
            place(cab(), 340, 508, 0.9), place(apple(), 76, 526, 0.95), place(street_lamp(), 552, 540, 0.8)]
