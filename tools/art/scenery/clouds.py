"""The clouds that hide the part of a map still to come."""

from math import cos, sin
from random import Random

from kit.palette import WHITE, mix
from kit.svg import circle, place, rect

from .paint import WIDE


def _billows(puffs, light, shade):
    """Shade below each puff first, then light on top, so that they merge into one soft mass."""
    middle = mix(light, shade, 0.4)
    return [[circle(x, y, r, shade) for x, y, r in puffs],
            [circle(x - r * 0.03, y - r * 0.1, r * 0.9, middle) for x, y, r in puffs],
            [circle(x - r * 0.1, y - r * 0.22, r * 0.76, light) for x, y, r in puffs]]


def heap(seed, light=WHITE, shade="#c0b4f0"):
    """One cloud, on 520 x 280."""
    chance = Random(seed)
    ring = [(260 + 196 * cos(i * 0.393), 162 + 54 * sin(i * 0.393), chance.uniform(38, 58))
            for i in range(16)]
    core = [(x + chance.uniform(-16, 16), y, chance.uniform(72, 96))
            for x, y in ((160, 132), (360, 136), (260, 104))]
    return _billows(ring + core + [(x, 176, 76) for x in (140, 220, 300, 380)], light, shade)


def bank(light=WHITE, shade="#c0b4f0"):
    """A ceiling of cloud, on 1112 x 560."""
    rows = ((250, 1, (-230, 110, 450, 790)), (90, 1.15, (-130, 280, 690)), (-90, 1.3, (-300, 150, 600)))
    return [rect(0, 0, WIDE, 420, light),
            [place(heap(x, light, shade), x, y + x % 7 * 6, scale) for y, scale, xs in rows for x in xs]]
