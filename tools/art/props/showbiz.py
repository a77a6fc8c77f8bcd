"""Theatre dressing: ribbons, rays and marquee signs. These are drawn at their full size."""

from kit.lettering import SCRIPT, text
from kit.palette import GOLD, GOLD_RIM, WHITE, darken, lighten
from kit.shapes import GOLD_PAINT, shaded, star
from kit.svg import line, linear, mirrored, path, radial, rect

from .finish import around, box, bulb, part, rim_of, slab, wedge


def ribbon(colour):
    """600 x 130, centred on the origin."""
    trim = WHITE if colour == GOLD else GOLD
    tail = [path("M-200 -22Q-250 -20 -294 -10L-268 22L-290 60Q-246 50 -200 50Z",
                 shaded(darken(colour, 0.2), 0.1),
                 rim_of(colour), 4), path("M-238 38L-200 50V30Z", darken(colour, 0.55), rim_of(colour), 3)]
    return [mirrored(tail), part("M-240 -44Q0 -76 240 -44L236 38Q0 22 -236 38Z", colour, 3),
            path("M-238 -42Q0 -74 238 -42V-8Q0 -34 -238 -8Z", WHITE, opacity=0.12),
            line("M-236 -36Q0 -68 236 -36M-233 30Q0 15 233 30", trim, 3)]


def rays(r, colour="#ffdc5e", count=14):
    paint = radial((0, colour, 0.95), (0.5, colour, 0.4), (1, colour, 0), centre=(0, 0), r=r, user_space=True)
    return [around(path(wedge(r, -6, 6), paint), count),
            around(path(wedge(r * 0.85, -1.2, 1.2), paint), count, 180 / count)]


def bulb_spots(w, h, across, down):
    """Points clockwise round a w x h rectangle, its corners drawn in to follow a rounded frame."""
    half = ([(w * (i / across - 0.5), -h / 2) for i in range(1, across)] + [(w / 2 - 5, 5 - h / 2)]
            + [(w / 2, h * (i / down - 0.5)) for i in range(1, down)] + [(w / 2 - 5, h / 2 - 5)])
    return half + [(-x, -y) for x, y in half]


def marquee(w, h, colour, phase=None):
    """A gold board edged with bulbs: all lit, or every other one by phase."""
    spots = bulb_spots(w - 22, h - 22, round(w / 36), round(h / 40))
    return [slab(box(-w / 2, -h / 2, w, h, 30), GOLD, 6, 3),
            rect(22 - w / 2, 22 - h / 2, w - 44, h - 44,
                 linear(darken(colour, 0.45), colour, lighten(colour, 0.1)),
                 GOLD_RIM, 3, 13),
            rect(11 - w / 2, 11 - h / 2, w - 22, h - 22, "none", "#a8540a", 13, 20),
            [bulb(x, y, 6.5, phase is None or i % 2 == phase) for i, (x, y) in enumerate(spots)]]


def sign(words, colour, lit, size=62):
    """520 x 170, centred on the origin."""
    letters = linear(WHITE, "#fff2a8") if lit else GOLD_PAINT
    return [marquee(500, 140, colour, int(lit)), mirrored(star(-34, -63, 15)), star(0, -62, 24),
            text(words, 0, size * 0.36, size, letters, darken(colour, 0.7), 3, 3, SCRIPT)]
