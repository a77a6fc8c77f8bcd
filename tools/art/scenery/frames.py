"""The island under a landmark and the border round a postcard."""

from kit.lettering import SCRIPT, text, text_width
from kit.palette import CREAM, GOLD, WHITE, darken, lighten
from kit.shapes import GOLD_PAINT, shaded, shadow, star
from kit.svg import ellipse, line, linear, mirrored, path, place, rect

from .paint import bulbs, dotted


def island(top, cliff):
    """Drawn on 380 x 300; things stand on it between y 190 and 250."""
    face = "M14 218V238Q22 262 62 272Q120 291 190 291T318 272Q358 262 366 238V218Z"
    return [shadow(190, 268, 190, 32, 0.55), path(face, shaded(cliff, 0.1, 0.35), darken(cliff, 0.6), 3),
            line("M44 250v12M86 262v12M134 268v14M190 272v13M246 268v14M294 262v12M336 250v12",
                 darken(cliff, 0.4), 3),
            ellipse(190, 218, 177, 47, linear(darken(top, 0.15), lighten(top, 0.15)), darken(cliff, 0.6), 3),
            line("M14 222C30 282 350 282 366 222", "#b86a0c", 9),
            line("M14 221C30 280 350 280 366 221", GOLD, 6),
            bulbs("M14 221C30 280 350 280 366 221", 4.5, 19, WHITE)]


def postcard(name, colour):
    """The border and the name ribbon, drawn over a 600 x 600 scene."""
    size = min(56, 56 * 300 / text_width(name, 56, SCRIPT))
    rim = darken(colour, 0.55)
    tail = [path("M-160-18H-226L-208 8-226 34H-160Z", darken(colour, 0.2), rim), star(-196, 8, 10)]
    ribbon = [mirrored(tail), rect(-180, -32, 360, 60, shaded(colour, 0.2), rim, 3, r=10),
              rect(-174, -26, 348, 48, stroke=GOLD, r=7),
              text(name, 0, size * 0.27, size, CREAM, rim, 3, 2, SCRIPT)]
    return [rect(7, 7, 586, 586, stroke=CREAM, width=18), dotted("M8 8H592V592H8Z", colour, 7, 18),
            rect(17, 17, 566, 566, stroke=GOLD_PAINT, width=4), place(ribbon, 300, 548)]
