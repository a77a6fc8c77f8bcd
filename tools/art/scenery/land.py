"""Ground, water and everything that grows."""

import math
from random import Random

from kit.palette import NIGHT, WHITE, darken, lighten
from kit.shapes import shaded
from kit.svg import circle, ellipse, group, line, linear, path, place, rect

from .paint import WIDE, footing, form, pipe, wash


def crest(y, swell, seed, width=WIDE, humps=5):
    """Path data of a rolling line from the left edge to the right."""
    chance, step = Random(seed), width / humps
    heights = [y + swell * (-1) ** (i + seed) * chance.uniform(0.35, 1) for i in range(humps + 1)]
    return f"M0 {heights[0]}" + "".join(
        f"C{(i + 0.5) * step} {a} {(i + 0.5) * step} {b} {(i + 1) * step} {b}"
        for i, (a, b) in enumerate(zip(heights, heights[1:])))


def hills(y, swell, bottom, top_colour, foot_colour, seed=1, width=WIDE, humps=5):
    edge = crest(y, swell, seed, width, humps)
    return [path(f"{edge}V{bottom}H0Z", linear(top_colour, foot_colour)),
            line(edge, lighten(top_colour, 0.25), 3, opacity=0.7)]


def ripples(top, bottom, count, colour=WHITE, left=0, right=WIDE, seed=3, opacity=0.3):
    chance = Random(seed)
    strokes = [f"M{chance.uniform(left, right)} {chance.uniform(top, bottom)}h{chance.randint(12, 52)}"
               for _ in range(count)]
    return line("".join(strokes), colour, 3, opacity=opacity)


def water(top, bottom, far, near, width=WIDE):
    return [wash(top, bottom, far, near, width=width),
            ripples(top + 8, bottom, int((bottom - top) * width / 6000), right=width)]


def glitter(x, top, length, w, colour, opacity=0.55):
    """A light's broken reflection."""
    chance, rows = Random(int(x)), int(length / 13)
    halves = [w * (1 - i / rows * 0.7) * chance.uniform(0.25, 0.55) for i in range(rows)]
    return line("".join(f"M{x - half + chance.uniform(-7, 7)} {top + i * 13}h{half * 2}"
                        for i, half in enumerate(halves)), colour, 5, opacity=opacity)


def paving(top, bottom, colour, width=WIDE, opacity=0.3):
    """Joints between flagstones, running to a point above the middle of their far edge."""
    middle = width / 2
    along = [f"M{middle + i * width / 22} {top}L{middle + i * width / 7} {bottom}" for i in range(-11, 12)]
    across = [top + (bottom - top) * (i / 10) ** 1.8 for i in range(1, 10)]
    # Qt is far slower over crossing lines when they share a path.
    return [[line(joint, colour, 2, opacity=opacity) for joint in along],
            [rect(0, round(y), width, 2, colour, opacity=opacity) for y in across]]


def palm(leaf="#23b26b", trunk="#b9763c", height=200):
    frond = "M0 0C20-30 66-30 92 10L76 0 74 10 60-5 56 6 43-8 38 3 26-7 20 3Z"
    fan = ((-62, 0.8), (38, 0.8), (-25, 1), (8, 0.95))
    crown = [place(path(frond, shaded(leaf, 0.2, 0.3), darken(leaf, 0.5), 1.5), scale=size,
                   rotate=-turn if flip else turn, flip=flip) for turn, size in fan for flip in (False, True)]
    stem = [form("M-10 0Q-6-110 16-200h10Q8-110 11 0Z", trunk),
            line("M-8-24l17 3M-6-52l16 3M-3-80l14 3M0-108l13 3M5-136l12 3M10-164l11 3", darken(trunk, 0.35))]
    return group(footing(30), place(stem, scale=(1, height / 200)),
                 place([crown, circle(-6, 7, 7, darken(trunk)), circle(7, 9, 7, darken(trunk))], 21, -height))


def _foliage(puffs, colour):
    return [[circle(x, y, r + 2, darken(colour, 0.5)) for x, y, r in puffs],
            [circle(x, y, r, shaded(colour, 0.25, 0.25)) for x, y, r in puffs]]


def tree(colour="#39b54f"):
    return group(footing(36), form("M-9 0Q-4-20-6-44H6Q4-20 9 0Z", "#8a5430"),
                 _foliage(((0, -88, 28), (-25, -62, 24), (25, -62, 24), (0, -56, 24)), colour))


def bush(colour="#39b54f", bloom=None):
    flowers = [circle(x, y, 3.6, bloom) for x, y in ((-22, -16), (-6, -30), (9, -17), (24, -14), (-7, -10))]
    return group(_foliage(((0, -22, 19), (-21, -13, 14), (21, -13, 14), (0, -11, 13)), colour),
                 bloom and flowers)


def fir(colour="#17906a", snow=False):
    def tier(w, h):
        bough = form(f"M0 {-h}Q{w * 0.4} {-h * 0.35} {w} 0Q0 14 {-w} 0Q{-w * 0.4} {-h * 0.35} 0 {-h}Z",
                     colour)
        cap = (f"M{-w} 0Q0 14 {w} 0l{-w * 0.2} -10q{-w * 0.2} 9 {-w * 0.4} 1q{-w * 0.4} 10 {-w * 0.8} 0"
               f"q{-w * 0.2} 8 {-w * 0.4} -1Z")
        return [bough, path(cap, "#f2f9ff") if snow else None]

    return group(footing(42), form("M-7 0V-24H7V0Z", "#7a4a2c"),
                 [place(tier(w, h), y=y) for w, h, y in ((46, 62, -20), (36, 54, -52), (25, 48, -82))])


def cypress(colour="#2f8a45"):
    return group(footing(20), form("M-4 0V-14H4V0Z", "#7a4a2c"),
                 form("M0-140C20-100 30-8 0-8S-20-100 0-140Z", colour),
                 line("M-7-40q-3-14 0-26M5-74q2-12-1-24M7-24q4-10 3-22", darken(colour), 2))


def stone_pine(colour="#3c9440"):
    crown = ("M-78-128C-100-132-90-160-64-158C-58-182-22-186-8-174C10-190 48-182 54-162C88-168 102-132 76-128"
             "Q0-114-78-128Z")
    return group(footing(44), pipe("M0 0Q8-60 0-126M3-80Q-14-104-40-128M4-86Q24-104 40-128", "#8a5430", 7),
                 path(crown, shaded(colour, 0.25, 0.35), darken(colour, 0.5)),
                 line("M-60-146q16-14 34-4M-6-158q18-12 36 0M30-140q16-10 34-2", lighten(colour), 3))


def cactus(colour="#35b368"):
    return group(footing(28), pipe("M0-40H-16Q-27-40-27-52V-72M0-54H16Q27-54 27-66V-88", colour, 14),
                 form("M-12 0V-98C-12-116 12-116 12-98V0Z", colour),
                 line("M-4-6V-98M4-6V-98", darken(colour, 0.25), 1.5), circle(3, -112, 6, "#ff6fb1"))


def rock(colour="#9a93b8"):
    return group(form("M-32 0L-24-24-4-36 20-28 32 0Q0 7-32 0Z", colour),
                 path("M-24-24L-4-36 20-28 0-19Z", lighten(colour)), form("M18 3l6-15 15-2 9 16Z", colour))


def mesa(colour="#d9603b"):
    return group(form("M-90 0L-58-40-52-104H8L14-70H48L56-36 90 0Q0 14-90 0Z", colour),
                 line("M-53-86H10M-56-58H50M-62-34H56", lighten(colour, 0.25), 4, opacity=0.7),
                 path("M-8-104H8L14-70H48L56-36 90 0 30 6 18-36Z", NIGHT, opacity=0.15))


def mound(colour):
    return group(path("M-110 0C-70-20-52-78-6-78S60-24 110 0Q0 16-110 0Z", shaded(colour, 0.3, 0.12)),
                 path("M-6-78C40-78 60-24 110 0Q70 7 30 8Q36-50-6-78Z", NIGHT, opacity=0.12))


def pond(colour="#39b8ea", bank="#f3e2a8"):
    return group(ellipse(0, -28, 84, 36, bank), ellipse(0, -28, 74, 29, linear(darken(colour, 0.2), colour)),
                 line("M-40-34h26M4-20h34M16-40h18", WHITE, 3, opacity=0.6))


def flower_bed(*colours):
    spots = [(math.cos(i * 2.4) * 9 * i ** 0.5, math.sin(i * 2.4) * 5 * i ** 0.5 - 12) for i in range(1, 9)]
    return group([circle(x, y, 5, colours[i % len(colours)]) + circle(x, y, 1.8, "#ffe36b")
                  for i, (x, y) in enumerate(spots)])
