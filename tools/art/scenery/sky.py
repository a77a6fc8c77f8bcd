"""Skies and what hangs in them."""

from random import Random

from kit.palette import CREAM, WHITE, darken, lighten, mix
from kit.shapes import glow, polar, sparkle, xy
from kit.svg import circle, group, line, linear, path, place, polygon

from .paint import LAMPLIGHT, WIDE, box, form


def stars(count, bottom, width=WIDE, top=0, seed=1, colour=WHITE):
    chance = Random(seed)
    spots = [(chance.uniform(0, width), chance.uniform(top, bottom)) for _ in range(count)]
    return [sparkle(x, y, chance.uniform(5, 10), colour, opacity=0.9) if i % 7 == 0
            else circle(x, y, chance.uniform(1, 2.2), colour, opacity=chance.uniform(0.35, 0.9))
            for i, (x, y) in enumerate(spots)]


def snowfall(count, width, height, seed=2):
    chance = Random(seed)
    return [circle(chance.uniform(0, width), chance.uniform(6, height - 6), chance.uniform(1.8, 4.5), WHITE,
                   opacity=chance.uniform(0.5, 0.95)) for _ in range(count)]


def sun(x, y, r, top="#fffbd0", bottom="#ffc24a"):
    return [glow(x, y, r * 2.8, bottom, 0.8), circle(x, y, r, linear(top, bottom))]


def moon(x, y, r, colour="#fff3c9"):
    craters = ((-0.35, -0.3, 0.2), (0.35, 0.15, 0.25), (-0.2, 0.5, 0.13), (0.25, -0.55, 0.1))
    return [glow(x, y, r * 2.3, colour, 0.6), circle(x, y, r, linear(lighten(colour), colour)),
            [circle(x + a * r, y + b * r, c * r, darken(colour, 0.2), opacity=0.25) for a, b, c in craters]]


def beam(x, y, angle, length=600, spread=70, colour=CREAM, opacity=0.5):
    paint = linear((0, colour, 0), (1, colour, opacity))
    return place(polygon([(-5, 0), (-spread, -length), (spread, -length), (5, 0)], paint), x, y, rotate=angle)


def rays(x, y, r, count=14, colour=WHITE, opacity=0.12):
    step = 360 / count
    return [polygon([(x, y), polar(r, i * step, x, y), polar(r, (i + 0.5) * step, x, y)], colour,
                    opacity=opacity) for i in range(count)]


def cloud(x, y, scale=1, colour=WHITE, shade="#bfd0f5", opacity=1):
    d = ("M-96 0C-122 0-120-32-92-30C-92-54-62-62-46-46C-40-88 22-92 32-52C52-68 84-56 82-30"
         "C118-36 124 0 96 0Z")
    return place(path(d, linear((0.25, colour), (1, shade)), opacity=opacity), x, y, scale)


def wisp(x, y, w, colour=WHITE, opacity=0.4):
    d = f"M{x - w / 2} {y}h{w}M{x - w * 0.2} {y - 12}h{w * 0.45}M{x - w * 0.05} {y + 12}h{w * 0.7}"
    return line(d, colour, 13, opacity=opacity)


def firework(x, y, r, colour):
    def spokes(inner, outer, turn):
        return "".join(f"M{xy(polar(r * inner, a + turn))}L{xy(polar(r * outer, a + turn))}"
                       for a in range(0, 360, 24))

    return place([glow(0, 0, r * 1.2, colour, 0.5), line(spokes(0.45, 0.85, 0), colour, r * 0.05),
                  line(spokes(0.2, 0.58, 12), lighten(colour, 0.7), r * 0.035),
                  line(spokes(0.98, 1, 0), lighten(colour, 0.6), r * 0.07)], x, y)


def birds(x, y, colour=WHITE, scale=1):
    return place([place(line("M-16-3Q-7-11 0 0Q7-11 16-3", colour, 3), dx, dy, size, turn)
                  for dx, dy, size, turn in ((0, 0, 1, -8), (44, -22, 0.8, 10), (58, 18, 0.65, 0))],
                 x, y, scale)


def balloon(colour):
    def gore(w):
        return f"M{-w * 0.25} -26C{-w * 1.7} -84 {-w} -124 0-124C{w} -124 {w * 1.7} -84 {w * 0.25} -26Z"

    return group(line("M-9-26L-7-12M9-26L7-12", "#5a3418"), form(gore(42), colour),
                 path(gore(26), mix(CREAM, LAMPLIGHT, 0.4)), path(gore(9), colour),
                 box(-9, -13, 18, 13, "#b4622a", 3))
