"""The finishes that give every item the same chunky, glossy look."""

from kit.lettering import BLACK, text
from kit.palette import GOLD, GOLD_RIM, INK, WHITE, darken, lighten
from kit.shapes import GOLD_PAINT, glow, polar, shaded, xy
from kit.svg import circle, line, linear, path, place, radial, save

PAPER = "#f3efff"
WHITE_PAINT = linear((0.4, WHITE), (1, "#dcd3f7"))


def save_item(name, size, *children):
    """Saves a square picture of a prop, with room for its rim."""
    return save(f"Items/{name}", size, size, children, view=(-52, -52, 104, 104))


def rim_of(colour):
    return {GOLD: GOLD_RIM, PAPER: INK}.get(colour) or darken(colour, 0.58)


def paint_of(colour):
    return {GOLD: GOLD_PAINT, PAPER: WHITE_PAINT}.get(colour) or shaded(colour, 0.35, 0.12)


def disc(cx, cy, r):
    return f"M{cx - r} {cy}a{r} {r} 0 0 1 {2 * r} 0a{r} {r} 0 0 1 {-2 * r} 0Z"


def box(x, y, w, h, r):
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}H{x + w - r}{arc} {r} {r}V{y + h - r}{arc} {-r} {r}"
            f"H{x + r}{arc} {-r} {-r}V{y + r}{arc} {r} {-r}Z")


def wedge(r, start, end):
    return f"M0 0L{xy(polar(r, start))}A{r} {r} 0 0 1 {xy(polar(r, end))}Z"


def scalloped(r, count, bulge=0.6):
    """Path data of a disc edged with `count` round lobes."""
    lobe = r * 6.283 / count * bulge
    arcs = "".join(f"A{lobe} {lobe} 0 0 1 {xy(polar(r, (i + 1.5) * 360 / count))}" for i in range(count))
    return f"M{xy(polar(r, 180 / count))}{arcs}Z"


def part(d, colour, rim=2.5):
    """A shaded shape whose rim lies outside it, so that overlapping subpaths merge."""
    return path(d, rim_of(colour), rim_of(colour), rim * 2) + path(d, paint_of(colour))


def slab(d, colour, depth=4, rim=2.5, bevel=1.5):
    """A shape with thickness below it and a bright bevel."""
    dark = path(d, rim_of(colour), rim_of(colour), rim * 2 + bevel)
    side = "#b3a6e0" if colour == PAPER else darken(colour, 0.27)
    edge = lighten(colour, 0.55) if bevel else None
    return [dark, place([dark, path(d, side, edge and side, bevel)], y=depth),
            path(d, paint_of(colour), edge, bevel)]


def tube(d, colour, width, rim=2.5):
    """A round rod along the path."""
    return [line(d, rim_of(colour), width + rim * 2), line(d, darken(colour, 0.14), width),
            place(line(d, colour, width * 0.62), y=-width * 0.14),
            place(line(d, lighten(colour, 0.6), width * 0.2), y=-width * 0.22)]


def shine(d, width=3.5, opacity=0.75):
    return line(d, WHITE, width, opacity=opacity)


def label(words, x, y, size, colour=PAPER, rim=None, font=BLACK):
    """Chunky lettering whose capitals are centred on x, y."""
    return text(words, x, y + size * 0.33, size, paint_of(colour), rim or rim_of(colour),
                rim_width=max(2, size * 0.065), drop=size * 0.06, font=font)


def around(child, count, start=0):
    return [place(child, rotate=start + i * 360 / count) for i in range(count)]


def bulb(x, y, r, lit=True):
    if not lit:
        return circle(x, y, r, radial("#f7c66a", "#c9761a", centre=(0.4, 0.35), r=0.6), GOLD_RIM, r * 0.22)
    return glow(x, y, r * 2.6, "#fff3a0", 0.95) + circle(x, y, r, radial((0.5, WHITE), (1, "#fff08a")),
                                                          "#d98a14", r * 0.2)
