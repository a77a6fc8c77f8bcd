"""The maps' geometry: where the cities stand, how the road winds, and what ground is left for scenery."""

from bisect import bisect_left
from collections import namedtuple
from itertools import accumulate
from math import dist
from random import Random

from kit.svg import place

from .paint import WIDE

TILE, TILES, CITIES = 720, 9, 7
MAP_HEIGHT = TILE * TILES
MIDDLE = WIDE // 2
ISLAND_DROP = 70  # from a landmark's centre to the middle of its island, where the road ends

# `radius` and `height` bound the drawing at scale 1; `most` is how many a region may hold.
Prop = namedtuple("Prop", "drawing scale radius height most", defaults=(99,))
Placed = namedtuple("Placed", "x y radius height drawing")


def side(city):
    return 1 if city % 2 else -1


def city_point(city):
    return MIDDLE + 150 * side(city), MAP_HEIGHT - 560 - TILE * city


def sign_point(city):
    return MIDDLE - 280 * side(city), city_point(city)[1]


def leg(city):
    """The road from a city to the next as cubic curves of four points each."""
    y, turn = city_point(city)[1] + ISLAND_DROP, -side(city)
    knots = ((-150, 0), (-20, -70), (236, -110), (236, -250), (236, -400), (-236, -340), (-236, -490),
             (-236, -640), (20, -600), (150, -TILE))
    points = [(MIDDLE + dx * turn, y + dy) for dx, dy in knots]
    return [points[i:i + 4] for i in (0, 3, 6)]


def trace(curves):
    return "M{} {}".format(*curves[0][0]) + "".join(
        "C" + " ".join(f"{x} {y}" for x, y in curve[1:]) for curve in curves)


def sample(curves, steps=24):
    def at(curve, t):
        weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
        return tuple(sum(w * point[axis] for w, point in zip(weights, curve)) for axis in (0, 1))

    return [at(curve, i / steps) for curve in curves for i in range(steps + 1)]


def spaced(curves, gap):
    """Points about `gap` apart. Each curve is divided by itself, so neighbouring tiles agree on them."""
    marks = []
    for curve in curves:
        points = sample([curve], 400)
        lengths = [0, *accumulate(map(dist, points, points[1:]))]
        count = round(lengths[-1] / gap)
        marks += [points[bisect_left(lengths, lengths[-1] * i / count)] for i in range(count)]
    return marks


def scatter(props, top, bottom, road, clearings, seed, placed=()):
    """Plants the props in order, clear of the road, the clearings (x, y, rx, ry) and each other."""
    chance, planted = Random(seed), []
    road = [point for point in road if top - 300 < point[1] < bottom + 100]

    def fits(x, y, radius, height):
        body = [(x, y - height * share) for share in (0.1, 0.4, 0.7)]
        return not (any(dist(point, spot) < radius * 0.8 + 46 for point in road for spot in body)
                    or any(dist((0, 0), ((bx - cx) / (rx + radius), (by - cy) / (ry + 20))) < 1
                           for cx, cy, rx, ry in clearings for bx, by in body)
                    or any(abs(x - other.x) < (radius + other.radius) * 0.9
                           and -height * 0.62 - 14 < other.y - y < other.height * 0.62 + 14
                           for other in (*placed, *planted)))

    for prop in props:
        left = prop.most
        for attempt in range(260):
            # Phones see only the middle, so it gets the first half of each kind.
            reach = 340 if attempt < 130 else MIDDLE
            x, y = MIDDLE + chance.uniform(-reach, reach), chance.uniform(top, bottom)
            scale = prop.scale * chance.uniform(0.88, 1.1)
            size = prop.radius * scale, prop.height * scale
            if left > (prop.most // 2 if attempt < 130 else 0) and fits(x, y, *size):
                planted.append(Placed(x, y, *size, place(prop.drawing, x, y, scale)))
                left -= 1
    return planted


def standing(planted, top, bottom):
    """The props that show between two heights, back to front."""
    return [prop.drawing for prop in sorted(planted, key=lambda prop: prop.y)
            if prop.y + 70 > top and prop.y - prop.height - 70 < bottom]
