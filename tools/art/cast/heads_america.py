"""The heads of Marlowe, Otis, Ruby and Frankie."""

from kit.palette import CREAM, GOLD, RED, WHITE, lighten
from kit.shapes import gloss, polar, rounded, star_points, xy
from kit.svg import circle, ellipse, join, line, linear, mirrored, path, place

from .face import CHEER, DARK, TALK, blush, brows, eye, eyes, freckles, mouth, nose, whiskers
from .pen import bead, brush, form, ink, oval, part, spaced, sym, tubes

LION, OTTER, FLAMINGO, RACCOON = "#ffc04d", "#96603a", "#ff86b4", "#9a96a8"


def _locks(radius, count, colour):
    """A ring of locks that all sweep down from the parting."""
    def at(share, lock):
        return xy(polar(radius * share, min(180, lock * 180 / count)))

    edge = "".join(f"C{at(1.07, i + 0.25)} {at(1.07, i + 0.8)} {at(1, i + 1.2)}L{at(0.89, i + 1)}"
                   for i in range(count))
    strands = [brush(f"M{at(0.84, i + 0.1)}Q{at(0.97, i + 0.35)} {at(0.96, i + 0.85)}",
                     lighten(colour, 0.25), 4) for i in range(count)]
    return form(sym(f"M0 {-radius * 0.9}{edge}"), colour, mirrored(strands))


def lion_mane():
    return place(_locks(106, 7, "#b04a1c") + _locks(88, 6, "#dd6f22"), y=-8)


def lion(mood):
    lens = path(rounded(star_points(23, 0, 25, 15), 4), linear("#5b2bb0", "#ff5fa8"), "#fff2a8", 3.6)
    shades = [line("M-6 -5Q0 -9 6 -5", "#fff2a8", 3.6), mirrored(lens), gloss(-27, -5, 7, 3, -30),
              gloss(19, -5, 7, 3, -30)]
    return join([
        mirrored([form(oval(55, -52, 19, 19), LION), circle(55, -51, 10, "#d9763a")]),
        form(sym("M0 -62C34 -62 58 -46 60 -12C61 8 68 20 61 38C54 56 30 76 0 76"), LION,
             path(sym("M0 14C20 8 42 20 42 38C42 50 32 54 28 62Q16 76 0 76"), CREAM)),
        part("M-50 -42C-54 -78 -16 -98 20 -90C44 -84 56 -62 50 -42Q40 -58 24 -58Q12 -46 -6 -46Q0 -52 -2 -58"
             "Q-30 -62 -50 -42Z", "#dd6f22"),
        place(shades, 0, -80, rotate=-5), blush(48, 20, opacity=0.4),
        eyes(mood, "#3a9be8", 27, -10, 0.95, droop=True, lid="#e89a34"), brows(mood, "#8a3a12", 29, -35, 8),
        mirrored(brush("M9 -4Q10 6 15 14", "#d98a2a", 2.6)), freckles(21, 32, "#c99560"),
        mouth(CHEER if mood == CHEER else TALK, 32, 31, 29 if mood == CHEER else 25, fangs=True),
        nose(33, 17, 20, "#8a3f38")])


def otter(mood):
    anchor = [line("M0 -7L0 8M-4 -3L4 -3M-8 3Q0 14 8 3", "#e08a0c", 2.8),
              circle(0, -9, 2.4, "none", "#e08a0c")]
    cap = [form("M-46 0C-72 -22 -52 -42 0 -44C52 -42 72 -22 46 0Z", "#f6f2ff", shade="#6a70b8"),
           part("M-47 -7Q0 -16 47 -7L45 8L-45 8Z", "#1d3a78"),
           part("M-47 6Q0 -4 47 6Q30 22 0 22Q-30 22 -47 6Z", "#222a50"),
           tubes(GOLD, ("M-42 3Q0 -6 42 3", 3), edge=1), gloss(-14, 11, 16, 3, opacity=0.4),
           place(anchor, y=-26)]
    face = "C66 56 36 72 0 72"
    return join([
        mirrored([form(oval(70, -26, 14, 15), OTTER), ellipse(72, -25, 6, 8, "#55301e")]),
        form(sym("M0 -62C42 -62 70 -40 75 -6Q78 4 85 12L78 15Q80 22 84 28L75 31" + face), OTTER,
             path(sym("M0 -22C12 -44 52 -42 58 -10Q62 14 75 31" + face), "#ecd0a6")),
        place(cap, 6, -66, rotate=9), blush(52, 20),
        eyes(mood, "#8a4a1c", 31, -8, 0.92), brows(mood, "#55301e", 33, -32, 5),
        path(sym("M0 12C18 6 40 16 38 34C36 48 14 50 0 42"), CREAM), freckles(20, 29, "#b08658"),
        mouth(mood, 30, 28, 28), path("M-6 43L0 39L6 43L5 50L-5 50Z", WHITE, DARK, 1.6),
        nose(31, 17, 22), whiskers(38, 31, WHITE, 56)])


def flamingo_plumes():
    def plume(colour):
        return [part("M0 0C-12 -22 -24 -52 -12 -72Q0 -86 12 -72C24 -52 12 -22 0 0Z", colour, 2.4),
                line("M0 -6L0 -68M0 -40L-9 -52M0 -40L9 -52M0 -54L-7 -64M0 -54L7 -64", WHITE, 1.5,
                     opacity=0.7)]

    fan = ((-72, "#2fd0f5"), (72, "#2fd0f5"), (-48, "#ff4f9a"), (48, "#ff4f9a"), (-24, GOLD), (24, GOLD),
           (0, "#2fd0f5"))
    return join(place(plume(colour), 4, -42, 1 + abs(angle) / 400, angle) for angle, colour in fan)


def flamingo(mood):
    neck = "M24 10C54 44 8 52 2 84"
    drop = -16 if mood == CHEER else 0
    jaw = [part("M4 -4C-6 14 -26 14 -38 22L-52 40C-60 10 -40 -8 4 -4Z", "#ffd0c4", 2.6),
           path("M-2 0Q-26 6 -46 22L-40 0Z", "#8a1c40") if drop else None]
    beak = form("M-4 -2C-18 -14 -46 -10 -62 8C-74 22 -72 46 -60 62C-56 42 -46 28 -30 23Q-10 20 4 12Z",
                "#ffe6d4",
                path("M-65 12C-74 26 -71 47 -60 62C-57 48 -52 38 -44 31Q-50 16 -65 12Z", "#33203f"), width=3)
    style = {"lid": "#8f6bf0", "lashes": True, "droop": True}
    return join([
        tubes(FLAMINGO, (neck, 27)), place(brush(neck, lighten(FLAMINGO), 8), -4),
        [bead(x, y, 5.5, GOLD) for x, y in spaced("M-15 80C-14 104 18 106 19 82", 6)],
        bead(2, 104, 7, "#2fd0f5"),
        form("M4 -66C40 -66 58 -42 58 -18Q60 -6 70 -2Q62 4 56 3Q58 10 64 14Q54 20 44 17C34 30 18 34 0 32"
             "C-32 30 -50 10 -50 -18C-50 -44 -30 -66 4 -66Z", FLAMINGO),
        tubes(GOLD, ("M-38 -50Q4 -72 46 -50", 7), edge=2), [bead(x, y, 3.4, WHITE) for x, y in
                                                          ((-28, -54), (-14, -59), (22, -59), (36, -54))],
        part("M4 -84L15 -66L4 -50L-7 -66Z", RED, 2.4), gloss(2, -70, 3, 7),
        place(eye(mood, "#20b8c8", -1, **style), -25, -23, 0.88),
        place(eye(mood, "#20b8c8", 1, **style), 20, -21),
        ellipse(34, 6, 11, 7, "#ff4f8a", opacity=0.5), place(jaw, 0, 16, rotate=drop), beak,
        brush("M-4 15Q6 14 11 5", ink(FLAMINGO), 3.4), brush("M-22 -3Q-42 -3 -54 9", WHITE, 4),
        ellipse(-30, 8, 4, 1.6, "#b0687a")])


def raccoon(mood):
    cheek = "L84 24L92 36L74 39L76 50C54 52 34 72 0 72"
    ear = [form("M-20 10C-22 -16 -8 -36 6 -40C22 -30 26 -6 20 16Z", "#eceaf4"),
           path("M-11 10C-12 -10 -4 -24 5 -28C14 -20 16 -4 12 14Z", "#3d3550")]
    hat = [form("M-42 0C-42 -22 -38 -40 -28 -46Q-12 -48 0 -40Q12 -48 28 -46C38 -40 42 -22 42 0Z", "#47507e"),
           path("M-42 -2L-41 -17Q0 -9 41 -17L42 -2Q0 8 -42 -2Z", GOLD, DARK, 2.2),
           part("M-68 -4Q-56 -10 -42 -4Q0 4 42 -4Q58 -14 70 -12C62 12 20 16 -4 16C-34 16 -60 10 -68 -4Z",
                "#47507e"),
           brush("M0 -38Q3 -28 0 -20", "#262a4e", 3.4)]
    return join([
        mirrored(place(ear, 60, -48, rotate=30)),
        form(sym("M0 -62C36 -62 62 -46 70 -18Q78 4 96 18" + cheek), RACCOON,
             path(sym("M0 -18C14 -50 52 -48 64 -20Q74 6 96 18" + cheek), "#f6f2ff"),
             mirrored(path("M5 -12C16 -34 44 -34 56 -16Q64 2 78 16C60 30 40 26 26 16Q14 10 5 10Z",
                           "#3d3550")),
             path(sym("M0 -50L9 -44L6 14L0 16"), "#6f6a84")),
        eyes(mood, "#f0a020", 31, -7, 0.92, crease="#f6f2ff"), brows(mood, "#3d3550", 32, -35, 5),
        place(hat, -4, -64, rotate=-9), freckles(19, 31, "#a8a2bc"),
        place(mouth(CHEER if mood == CHEER else TALK, 30, 27, 29 if mood == CHEER else 23, fangs=True), 2,
              rotate=-3), nose(30, 12, 16)])


def raccoon_tail():
    rings = [line(d, "#3d3550", 13, stroke_linecap="butt")
             for d in ("M80 84Q96 92 114 86", "M72 108Q90 120 111 114", "M60 130Q76 146 98 142")]
    return form("M50 150C70 120 84 84 84 52C122 70 124 130 84 156Z", RACCOON, rings)
