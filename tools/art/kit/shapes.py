"""Outlines and finishes that recur: stars, sparkles, glows, gloss and rims. Angles are degrees from 12."""

import math

from .palette import GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_RIM, NIGHT, WHITE, darken, lighten
from .svg import circle, ellipse, linear, num, path, place, polygon, radial

GOLD_PAINT = linear((0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DARK))


def polar(r, angle, cx=0, cy=0):
    return cx + r * math.sin(math.radians(angle)), cy - r * math.cos(math.radians(angle))


def xy(point):
    return f"{num(point[0])} {num(point[1])}"


def star_points(cx, cy, outer, inner=None, points=5):
    radii = (outer, inner or outer * 0.5)
    return [polar(radii[i % 2], i * 180 / points, cx, cy) for i in range(points * 2)]


def rounded(points, radius):
    """Path data of a polygon whose corners are rounded off `radius` along each side."""
    def towards(a, b):
        share = min(0.5, radius / math.dist(a, b))
        return xy((a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, a)}Q{xy(p)} {towards(p, b)}" for a, p, b in corners) + "Z"


def shaded(colour, light=0.35, dark=0.2):
    """The usual paint of a surface lit from above."""
    return linear((0, lighten(colour, light)), (0.5, colour), (1, darken(colour, dark)))


def domed(colour):
    """The paint of a ball lit from the upper left."""
    return radial((0, lighten(colour, 0.5)), (0.5, colour), (1, darken(colour, 0.38)),
                  centre=(0.38, 0.3), r=0.75)


def solid(d, colour, width=3, **more):
    """A shaded shape with a darker rim."""
    return path(d, shaded(colour), darken(colour, 0.55), width, **more)


def gloss(cx, cy, rx, ry, rotate=0, opacity=0.7):
    return place(ellipse(0, 0, rx, ry, linear((0, WHITE, opacity), (1, WHITE, opacity * 0.1))),
                 cx, cy, rotate=rotate)


def glow(cx, cy, r, colour=WHITE, opacity=0.8):
    return circle(cx, cy, r, radial((0, colour, opacity), (0.45, colour, opacity * 0.4), (1, colour, 0)))


def shadow(cx, cy, rx, ry, opacity=0.45):
    return ellipse(cx, cy, rx, ry, radial((0, NIGHT, opacity), (0.6, NIGHT, opacity * 0.7), (1, NIGHT, 0)))


def sparkle(cx, cy, r, colour=WHITE, **more):
    curves = "".join(f"Q{xy(polar(r * 0.16, a - 45, cx, cy))} {xy(polar(r, a, cx, cy))}"
                     for a in (90, 180, 270, 360))
    return path(f"M{xy((cx, cy - r))}{curves}Z", colour, **more)


def star(cx, cy, r, colour=GOLD, rim=None):
    """A bevelled five-pointed star."""
    rim = rim or (GOLD_RIM if colour == GOLD else darken(colour, 0.55))
    inner = star_points(cx, cy, r * 0.84, r * 0.45)
    facets = [polygon([(cx, cy), inner[i], inner[i + 1]], darken(colour, 0.2), opacity=0.45)
              + polygon([(cx, cy), inner[i], inner[i - 1]], WHITE, opacity=0.3) for i in range(0, 10, 2)]
    body = path(rounded(star_points(cx, cy, r, r * 0.54), r * 0.13), shaded(colour, 0.5, 0.08), rim, r * 0.08)
    return body + "".join(facets)
