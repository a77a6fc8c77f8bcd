"""Features shared by all faces. A head's origin lies between the eyes, just above the nose."""

from kit.palette import WHITE, darken, lighten
from kit.shapes import gloss
from kit.svg import circle, ellipse, join, line, linear, mirrored, path, place, radial

from .pen import brush, dots, part, sym

NEUTRAL, TALK, CHEER, SAD = "neutral", "talk", "cheer", "sad"
DARK = "#2b1230"


def eye(mood, iris, side, lid=None, lashes=False, droop=False, slit=False, crease=DARK):
    """One eye about its centre; `side` is 1 on the viewer's right and -1 on the left."""
    def outward(*children):
        return place(children, flip=side < 0)

    if mood == CHEER:
        return outward(brush("M-15 7C-11 -13 11 -14 17 6", crease, 7),
                       brush("M12 0Q19 0 24 -6", crease, 4.5) if lashes else None)
    x, y = -side * 1.8, 3.5 if mood == SAD else 1.5
    ball = [ellipse(0, 0, 15.5, 18.5, linear((0, "#c9c4e8"), (0.35, WHITE), (1, WHITE)), DARK, 1.8),
            ellipse(x, y, 11.5, 13.5, linear(darken(iris, 0.55), iris, lighten(iris, 0.45)),
                    darken(iris, 0.65), 1.3),
            ellipse(x, y, 4.2 if slit else 7, 10.5 if slit else 8.6, "#170a22"),
            circle(x - 4.2, y - 4.5, 4.2, WHITE), circle(x + 4.5, y + 6, 1.9, WHITE, opacity=0.9)]
    if mood == SAD:
        cover, edge = "M-11 -14C-2 -25 17 -18 17 1Q0 -4 -11 -14Z", "M-13 -15Q0 -4 19 1"
    elif droop:
        cover, edge = "M-16 -3C-14 -25 14 -25 16 -4Q0 -12 -16 -3Z", "M-17 -2Q0 -13 19 -4"
    else:
        cover, edge = None, "M-16 0C-16 -24 15 -25 17 0"
    return join([ball, outward(
        path(cover, lid, DARK, 1.6) if cover else None, brush(edge, DARK, 4.8),
        [brush("M11 -6Q20 -5 26 -12", DARK, 4.5), brush("M10 -11Q17 -12 21 -19", DARK, 3.6)]
        if lashes else None)])


def eyes(mood, iris, gap=29, y=-8, size=1, **style):
    return join(place(eye(mood, iris, side, **style), side * gap, y, size) for side in (-1, 1))


def brows(mood, colour, gap=30, y=-37, width=6):
    """The right brow sits a little higher, which reads as interest."""
    d = "M-13 -6Q-2 5 15 6" if mood == SAD else "M-13 2Q0 -9 15 3"
    lift = 3 if mood in (TALK, CHEER) else 0
    return (place(brush(d, colour, width), -gap, y - lift, flip=True)
            + place(brush(d, colour, width), gap, y - lift - (3 if mood != SAD else 0)))


def mouth(mood, y, w=26, depth=30, colour=DARK, cleft=8, fangs=False):
    """Hangs from the nose at y."""
    stem = line(f"M0 {-cleft}L0 0", colour, 2.6) if cleft else None
    if mood == SAD:
        return place([line("M0 -8L0 6", colour, 2.6), brush("M-17 16Q0 -4 17 16", colour, 4.2)], y=y + cleft)
    dip = 0 if cleft else 6
    lip = f"M0 {dip}C{w * 0.25} {9 - dip / 2} {w * 0.72} {8 - dip} {w} -6"
    parts = [stem]
    if mood != NEUTRAL:
        d = depth if mood == CHEER else depth * 0.76
        parts += [path(sym(f"{lip}C{w * 0.9} {d * 0.5} {w * 0.5} {d} 0 {d}"), "#6d1230", colour, 2.6),
                  path(sym(f"M0 {d * 0.62}Q{w * 0.3} {d * 0.42} {w * 0.5} {d * 0.72}"
                           f"Q{w * 0.3} {d - 1.5} 0 {d - 1.3}"), linear("#ff8fa3", "#f0506e"))]
        if fangs:
            parts.append(mirrored(path(f"M{w * 0.42} 5.5L{w * 0.58} 12L{w * 0.72} 2Z", WHITE)))
    parts.append(mirrored([line(lip, colour, 3), brush(f"M{w - 4} -10Q{w + 2} -8 {w + 4} -2", colour, 2.8)]))
    return place(parts, y=y + cleft)


def nose(y, w=12, h=15, colour="#3a1c38"):
    d = sym(f"M0 {-h}C{w * 0.6} {-h} {w} {-h * 0.9} {w} {-h * 0.62}C{w} {-h * 0.3} {w * 0.35} 0 0 0")
    return place([part(d, colour, 2), gloss(-w * 0.22, -h * 0.7, w * 0.45, h * 0.17, opacity=0.9)], y=y)


def blush(x, y, colour="#ff5f7e", opacity=0.55):
    return mirrored(ellipse(x, y, 16, 11, radial((0, colour, opacity), (1, colour, 0))))


def whiskers(x, y, colour, reach=42):
    return mirrored([brush(f"M{x} {y + i * 5}Q{x + reach / 2} {y + i * 8 - 5} {x + reach} {y + i * 13}",
                           colour, 2.2) for i in (-1, 0, 1)])


def freckles(x, y, colour):
    return mirrored(dots([(x, y), (x + 7, y - 3), (x + 5, y + 4)], 1.3, colour))


def tear(x, y):
    return place([part(sym("M0 -10C3 -4 7 0 7 4C7 9 3 11 0 11"), "#6fd4ff", 1.6, "#2b86f0"),
                  circle(-2, 4, 1.8, WHITE)], x, y)
