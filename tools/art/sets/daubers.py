"""The twelve dauber styles, in greys so that the game can multiply them by the daub colour."""

from kit.palette import WHITE
from kit.shapes import polar, rounded, star_points
from kit.svg import circle, ellipse, line, mirrored, path, place, polygon, radial
from props.finish import around, disc, save_item, scalloped
from props.game import HEART

# Darkest in the middle, where the white number goes.
BODY = radial((0, "#c4c4c4"), (0.55, "#d8d8d8"), (1, "#f6f6f6"), centre=(0, 4), r=48, user_space=True)
RIM, GROOVE = "#7c7c7c", "#a4a4a4"


def stamp(d):
    return [place(path(d, RIM, RIM, 4), y=1.5), path(d, RIM, RIM, 4), path(d, BODY)]


def ring(r, **more):
    return circle(0, 0, r, "none", WHITE, 2.2, **more)


def splat():
    reach = (51, 45, 52, 46, 51, 45, 53, 46, 50)
    points = [polar(r, i * 40 + turn) for i, tip in enumerate(reach)
              for r, turn in ((35, -15), (tip - 2, -10), (tip - 2, 10), (35, 15))]
    return stamp(rounded(points, 12) + disc(40, -39, 4) + disc(-41, 38, 4.5) + disc(-40, -38, 3))


def jewel():
    outer, inner = ([polar(r, i * 45 + 22.5) for i in range(8)] for r in (49, 36))
    greys = ("#eeeeee", "#cccccc", "#a8a8a8", "#989898", "#b4b4b4", "#e0e0e0", WHITE, WHITE)
    return [stamp(rounded(outer, 1)),
            [polygon((outer[i], outer[i - 7], inner[i - 7], inner[i]), grey, GROOVE, 1)
                                       for i, grey in enumerate(greys)]]


def paw():
    pad = "M0 -25C28 -25 35 -12 39 8C46 36 28 46 14 42Q0 38 -14 42C-28 46 -46 36 -39 8C-35 -12 -28 -25 0 -25Z"
    toes = [place(ellipse(0, 0, 9.5, 11.5, "#ececec", RIM, 2.2), x, y, rotate=tilt)
            for x, y, tilt in ((-38, -27, -38), (-14, -38, -10))]
    return [stamp(pad), mirrored(toes)]


def styles():
    shield = "M0 -47Q20 -36 41 -37C44 6 34 32 0 47C-34 32 -44 6 -41 -37Q-20 -36 0 -47Z"
    crown = rounded([(-38, 40), (-46, -34), (-20, -20), (0, -44), (20, -20), (46, -34), (38, 40)], 4)
    leaf = "M0 0C-10 -18 -26 -27 -25 -41C-23 -56 -5 -57 0 -45C5 -57 23 -56 25 -41C26 -27 10 -18 0 0Z"
    return (
        [stamp(scalloped(42, 14)), ring(35)],
        [stamp(disc(0, 0, 45)), ring(38, stroke_dasharray="5 6.9")],
        splat(),
        [stamp(rounded(star_points(0, 3, 54, 34), 8)),
         line(rounded(star_points(0, 3, 46, 29.5), 6), WHITE, 1.8)],
        place([stamp(HEART), line("M-37 -14Q-36 -28 -24 -30", WHITE, 4)], y=3, scale=1.05),
        [around(stamp("M-13 -25C-26 -56 26 -56 13 -25Z"), 8), circle(0, 0, 32, BODY, GROOVE)],
        [stamp(shield), place(line(shield, WHITE, 2.4), scale=0.86)],
        jewel(),
        paw(),
        [stamp(crown + disc(-43, -34, 5.5) + disc(0, -43, 5.5) + disc(43, -34, 5.5)),
         line("M-37 28H37", GROOVE, 2),
         [circle(x, 34.5, 2.6, WHITE) for x in (-24, -8, 8, 24)]],
        [around(stamp(leaf), 4, 45), circle(0, 0, 30, BODY),
         around(line("M-19 -41Q-16 -48 -9 -47", WHITE, 2.5), 4, 45)],
        [stamp(rounded(star_points(0, 0, 50, 35, 12), 2)), circle(0, 0, 34, "none", GROOVE, 2), ring(31.5)],
    )


def render():
    for index, picture in enumerate(styles()):
        save_item(f"Daubers/{index}", 104, picture)
