"""Finishes common to all scenery. Props stand on their origin and rise towards negative y."""

from kit.palette import NIGHT, darken, lighten
from kit.svg import circle, ellipse, line, linear, path, rect

WIDE, HIGH = 1112, 1334
LAMPLIGHT = "#ffe58a"


def side_lit(colour):
    return linear((0, lighten(colour, 0.28)), (0.45, colour), (1, darken(colour, 0.2)), end=(1, 0))


def form(d, colour, rim=2):
    """A solid lit from the left, with a darker rim."""
    return path(d, side_lit(colour), darken(colour, 0.5), rim)


def box(x, y, w, h, colour, r=0, rim=2):
    return rect(x, y, w, h, side_lit(colour), darken(colour, 0.5), rim, r=r)


def disc(x, y, r, colour, rim=2):
    return circle(x, y, r, side_lit(colour), darken(colour, 0.5), rim)


def pipe(d, colour, width):
    return line(d, darken(colour, 0.5), width + 3.5) + line(d, colour, width)


def footing(half_width):
    """The patch of shade that seats a prop on the ground."""
    return ellipse(half_width * 0.1, 0, half_width, half_width * 0.2, NIGHT, opacity=0.22)


def dotted(d, colour, size, gap):
    return line(d, colour, size, stroke_dasharray=f"0.1 {gap}")


def bulbs(d, size=5, gap=13, colour=LAMPLIGHT):
    halo = line(d, colour, size * 2, stroke_dasharray=f"0.1 {gap}", opacity=0.35)
    return halo + dotted(d, lighten(colour, 0.6), size, gap)


def neon(d, colour, width=3):
    return line(d, colour, width * 3.4, opacity=0.35) + line(d, lighten(colour, 0.55), width)


def arch(x, base, w, h):
    """Path data of a round-headed opening centred on x."""
    return f"M{x - w / 2} {base}v{w / 2 - h}c0 {-w * 0.66} {w} {-w * 0.66} {w} 0V{base}Z"


def arcade(x, base, count, step, w, h, fill, rim=None):
    return path("".join(arch(x + i * step, base, w, h) for i in range(count)), fill, rim, 1.5)


def panes(x, y, columns, rows, step, size, fill=LAMPLIGHT, chance=None):
    """A grid of windows; given a random source, some stay dark."""
    (dx, dy), (w, h) = step, size
    return path("".join(f"M{x + c * dx} {y + r * dy}h{w}v{h}h{-w}z"
                        for c in range(columns) for r in range(rows)
                        if not chance or chance.random() < 0.6) or "M0 0", fill)


def wash(top, bottom, *stops, width=WIDE):
    return rect(0, top, width, bottom - top, linear(*stops))


def dusk(colour=NIGHT):
    """Darkens a background's foot, where the buttons stand."""
    return wash(1020, HIGH, (0, colour, 0), (1, colour, 0.8))
