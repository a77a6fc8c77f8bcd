"""Evening dress, arms and hands, in head coordinates: the collar is at y = 70."""

import math

from kit.palette import GOLD, WHITE, darken, lighten
from kit.shapes import gloss, sparkle
from kit.svg import ellipse, join, line, linear, mirrored, path, place, rect

from .pen import bead, brush, ink, part, scallops, spaced, sym, tubes

LINEN = "#f6f2ff"


def shirt_front(lapel, shirt=LINEN):
    return join([path(sym("M0 60L30 62L20 104L0 134"), linear(darken(shirt, 0.3), shirt, shirt)),
                 bead(0, 104, 2.4, GOLD), bead(0, 115, 2.4, GOLD),
                 mirrored([part("M27 62L42 72L46 92L37 95L43 103Q24 122 0 136Q22 100 27 62Z", lapel, 2.4),
                           brush("M35 76Q33 100 18 117", WHITE, 2.6, opacity=0.3)])])


def bow_tie(colour, y=85):
    wing = [part("M3 -3C12 -12 22 -16 27 -13C31 -5 31 6 27 13C21 16 11 11 3 4Z", colour, 2.4),
            line("M8 -2L17 -5M8 2L16 5", darken(colour, 0.4), 1.8)]
    knot = rect(-6.5, -7.5, 13, 15, lighten(colour, 0.12), ink(colour), 2.4, r=5)
    return place([mirrored(wing), knot, gloss(-19, -7, 6, 2.6, 20)], y=y)


def necktie(colour):
    return join([part(sym("M0 84L5 86L12 114L0 130"), colour, 2.2),
                 line("M-7 104L6 95M-9 115L8 104", darken(colour, 0.45), 2.6),
                 part(sym("M0 74L10 74L6 89L0 90"), colour, 2.2)])


def neckline(skin, trim):
    """A sweetheart neckline that leaves the throat bare."""
    return join([path(sym("M0 52L24 56L48 76Q44 104 22 106Q8 106 0 118"),
                      linear(darken(skin, 0.3), skin, lighten(skin, 0.2))),
                 mirrored(tubes(trim, ("M48 76Q44 104 22 106Q8 106 0 118", 4), edge=1.6))])


def necklace(colour, jewel, y=72):
    beads = [bead(x, by, 4.6, colour) for x, by in spaced(f"M-31 {y}C-22 {y + 27} 22 {y + 27} 31 {y}", 10)]
    return join([beads, bead(0, y + 26, 7.5, jewel)])


def boa(colour):
    puffs = spaced("M-56 82C-40 118 40 118 56 82", 7)
    return join([[path(scallops(x, y, 15, 14, 8, 1.35), colour, "#b0457e", 4.5) for x, y in puffs],
                 [path(scallops(x, y, 15, 14, 8, 1.35), linear(WHITE, colour)) for x, y in puffs],
                 [brush(f"M{x - 7} {y}Q{x} {y + 9} {x + 7} {y + 1}", "#f59cc6", 2.4) for x, y in puffs]])


def sequins(colour=WHITE):
    return join(sparkle(x, y, r, colour) for x, y,
                r in ((-32, 132, 6), (26, 138, 7), (-8, 143, 4), (42, 124, 4)))


def buttonhole(colour):
    return part(scallops(40, 104, 7, 7, 6, 1.5), colour, 1.8) + bead(40, 104, 2.8, GOLD)


def hand(grip, colour):
    """A hand with its wrist at the origin and its fingers upwards; the thumb is on the left."""
    palm = ("M0 -13L0 -14", 27)
    if grip == "wing":
        feathers = [place(part("M0 4C-11 -12 -9 -32 0 -44C9 -32 11 -12 0 4Z", colour, 2.6), rotate=angle)
                    for angle in (-36, 26, -16, 5)]
        return join(feathers)
    if grip == "open":
        return join([tubes(colour, palm, ("M-6 -18L-10 -35", 10), ("M1 -18L2 -39", 10), ("M7 -17L13 -33", 10),
                           ("M-6 -9L-20 -17", 10), edge=2.6),
                     line("M-4 -33L-3 -25M7.5 -31L5.5 -24", ink(colour), 1.6),
                     brush("M-6 -14Q1 -8 8 -14", darken(colour, 0.25), 2.4)])
    finger = [("M-6 -18L-7 -45", 10), ("M-6 -9L-19 -15", 10)] if grip == "point" else []
    return join([tubes(colour, palm, ("M-7 -21L8 -21", 15), *finger, edge=2.6),
                 line("M-2 -27L-2 -18M6 -27L6 -18", ink(colour), 1.8),
                 brush("M-12 -14Q-2 -16 2 -9", ink(colour), 2.2)])


def arm(elbow, wrist, sleeve, skin, grip="fist", cuff=LINEN, turn=0):
    """The arm on the viewer's right, as (sleeve, hand) so that they can lie on different layers."""
    d = f"M50 93Q{elbow[0]} {elbow[1]} {wrist[0]} {wrist[1]}"
    angle = math.degrees(math.atan2(wrist[0] - elbow[0], elbow[1] - wrist[1]))
    cloth = [tubes(darken(sleeve, 0.16), (d, 27), rim=ink(sleeve)), place(line(d, sleeve, 18), -1, -3),
             place(brush(d, lighten(sleeve, 0.3), 5), 0, -6)]
    band = rect(-15, -11, 30, 11, linear(WHITE, cuff, darken(cuff, 0.2)), ink(sleeve), 2.4, r=4)
    return join(cloth), place([place(hand(grip, skin), y=-7, rotate=turn), band], *wrist, rotate=angle)


def microphone():
    return join([part("M-7 -14L7 -14L4 56L-4 56Z", "#3b3560", 2.4), bead(0, -26, 18, GOLD),
                 line("M-14 -33Q0 -28 14 -33M-7 -41Q-11 -26 -7 -11M7 -41Q11 -26 7 -11M0 -43L0 -9",
                      "#b56a0c", 1.3),
                 rect(-19, -24, 38, 6, "#fff2a8", "#8a4708", 1.8, r=3), ellipse(-7, -36, 4, 2.6, WHITE)])
