"""Path tools for figures. Path data here uses absolute M, L, Q and C commands only."""

import math
import re

from kit.palette import NIGHT, WHITE, darken, lighten, mix
from kit.shapes import polar, shaded, xy
from kit.svg import circle, join, line, linear, outline, path, radial, rect


def _segments(d):
    """Each segment's control points, starting with the end of the one before."""
    segments, last = [], None
    for command, text in re.findall(r"([MLQC])([^MLQCZ]+)", d):
        values = [float(value) for value in text.split()]
        points = list(zip(values[::2], values[1::2]))
        if command != "M":
            segments.append([last, *points])
        last = points[-1]
    return segments


def sym(half):
    """Closes the right half of an outline with its mirror image."""
    segments = _segments(half)
    x, y = segments[-1][-1]
    back = ("LQC"[len(points) - 2] + " ".join(xy((-px, py)) for px, py in points[-2::-1])
            for points in reversed(segments))
    return f"{half}L{xy((-x, y))}{''.join(back)}Z"


def oval(cx, cy, rx, ry):
    return f"M{cx - rx} {cy}A{rx} {ry} 0 0 1 {cx + rx} {cy}A{rx} {ry} 0 0 1 {cx - rx} {cy}Z"


def trace(d, steps=12):
    """Points along the path."""
    def at(points, t):
        while len(points) > 1:
            points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                      for a, b in zip(points, points[1:])]
        return points[0]

    segments = _segments(d)
    return [segments[0][0]] + [at(points, (i + 1) / steps) for points in segments for i in range(steps)]


def spaced(d, count):
    """`count` points at even distances along the path, including both ends."""
    points = trace(d, 80)
    lengths = [0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    marks = (lengths[-1] * i / (count - 1) for i in range(count))
    return [min(zip(lengths, points), key=lambda pair: abs(pair[0] - mark))[1] for mark in marks]


def ribbon(d, *widths):
    """The outline of a stroke whose width passes through `widths` from end to end."""
    points = trace(d)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        a, b = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        along = i / (len(points) - 1) * (len(widths) - 1)
        k = min(int(along), len(widths) - 2)
        reach = (widths[k] + (widths[k + 1] - widths[k]) * (along - k)) / 2 / math.dist(a, b)
        dx, dy = (b[1] - a[1]) * reach, (a[0] - b[0]) * reach
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return outline(left + right[::-1])


def brush(d, colour, width=4, **more):
    """A stroke that swells in the middle, as an inking brush leaves it."""
    return path(ribbon(d, width * 0.2, width * 0.85, width, width * 0.85, width * 0.2), colour, **more)


def scallops(cx, cy, rx, ry, count, bulge=1.2):
    """An ellipse edged with puffs."""
    def at(share, step):
        x, y = polar(share, step * 360 / count)
        return xy((cx + x * rx, cy + y * ry))

    puffs = (f"C{at(bulge, i + 0.1)} {at(bulge, i + 0.9)} {at(1, i + 1)}" for i in range(count))
    return f"M{at(1, 0)}{''.join(puffs)}Z"


def ink(colour):
    """The outline that goes with a colour."""
    return mix(darken(colour, 0.62), NIGHT, 0.4)


def part(d, colour, width=3, rim=None):
    return path(d, shaded(colour, 0.28, 0.16), rim or ink(colour), width)


def form(d, colour, *markings, width=3.4, shade=None):
    """A rounded body: the markings lie under its shading and its outline."""
    shade = shade or darken(colour, 0.5)
    light = radial((0, WHITE, 0.3), (0.42, WHITE, 0), (0.62, shade, 0), (1, shade, 0.5),
                   centre=(0.42, 0.34), r=0.72)
    return join([path(d, colour), markings, path(d, light, ink(colour), width)])


def tubes(colour, *strokes, rim=None, edge=3):
    """Round-ended strokes (path data, width) merged under one outline."""
    return join([[line(d, rim or ink(colour), width + edge * 2) for d, width in strokes],
                 [line(d, colour, width) for d, width in strokes]])


def bead(x, y, r, colour):
    paint = radial((0, lighten(colour, 0.85)), (0.45, colour), (1, darken(colour, 0.25)),
                   centre=(0.36, 0.3), r=0.75)
    return circle(x, y, r, paint, darken(colour, 0.5), min(2.4, r * 0.28))


def dots(points, r, colour, **more):
    return join(circle(x, y, r, colour, **more) for x, y in points)


def silhouette(drawing, colour, lines=None):
    flat = re.sub(r'fill="(?!none)[^"]*"', f'fill="{colour}"', join(drawing))
    flat = re.sub(r'stroke="[^"]*"', f'stroke="{lines or colour}"', flat)
    return re.sub(r' opacity="[^"]*"', "", flat)


def box(x, y, w, h, colour, r=4, width=2.6):
    return rect(x, y, w, h, shaded(colour, 0.28, 0.16), ink(colour), width, r=r)


def pane(x, y, w, h, r=2.5):
    """A window."""
    return rect(x, y, w, h, linear("#e6faff", "#5fb4ea"), "#2b1230", 1.8, r=r)


def wheel(x, y, r):
    return circle(x, y, r, "#33294f", NIGHT, 2.6) + bead(x, y, r * 0.52, "#d8dcf0")
