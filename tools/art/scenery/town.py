"""Buildings, street furniture and vehicles that more than one city uses."""

from random import Random

from kit.palette import CREAM, GOLD, INK, RED, WHITE, darken, lighten, mix
from kit.shapes import glow, polar, shaded, xy
from kit.svg import circle, ellipse, group, line, linear, path, place, rect

from .paint import LAMPLIGHT, WIDE, arch, box, bulbs, disc, footing, form, neon, panes, pipe

GLASS = linear("#d9f6ff", "#6fb6ec")


def skyline(base, low, high, colour, lit=LAMPLIGHT, seed=1, left=0, right=WIDE):
    chance, x, blocks = Random(seed), left - 10, []
    while x < right:
        w, h = chance.choice((38, 50, 62)), chance.randint(low, high)
        roof = chance.choice((f"h{w}", f"h8v-12h{w - 16}v12h8", f"l{w / 2} -20 {w / 2} 20",
                              f"h{w / 2 - 2}l2-30 2 30h{w / 2 - 2}"))
        blocks += [path(f"M{x} {base}v{-h}{roof}v{h}Z", mix(colour, WHITE, chance.choice((0, 0.05, 0.1)))),
                   panes(x + 7, base - h + 10, w // 12, (h - 12) // 18, (11, 18), (5, 8), lit, chance)]
        x += w + chance.randint(-4, 3)
    return blocks


def tower(w, h, colour, lit=LAMPLIGHT):
    columns = (w - 8) // 13
    return group(box(-w / 2 + 9, -h - 12, w - 18, 14, colour), box(-w / 2, -h, w, h, colour),
                 panes(-columns * 6.5 + 3, -h + 12, columns, (h - 16) // 18, (13, 18), (7, 10),
                       darken(colour, 0.35)),
                 panes(-columns * 6.5 + 3, -h + 12, columns, (h - 16) // 18, (13, 18), (7, 10), lit,
                       Random(h)),
                 box(-w / 2 - 3, -h - 2, w + 6, 6, lighten(colour)))


def cottage(wall, roof):
    return group(footing(54), box(18, -84, 12, 28, darken(wall, 0.15)), box(-40, -46, 80, 46, wall),
                 form("M-48-44L-32-76H32L48-44Z", roof),
                 line("M-41-55H41M-36-66H36", darken(roof, 0.25), 1.5),
                 path(arch(0, 0, 16, 30), darken(roof, 0.4)),
                 [rect(x, -34, 15, 17, LAMPLIGHT, darken(wall, 0.5)) for x in (-32, 17)])


def column(h, colour):
    return group(footing(28), box(-13, -h, 26, h, colour),
                 line(f"M-6-12V{16 - h}M1-12V{16 - h}M8-12V{16 - h}", darken(colour, 0.25), 1.5),
                 box(-20, -10, 40, 10, colour, 2), box(-21, -h - 6, 42, 10, colour, 2),
                 disc(-17, 8 - h, 6, colour), disc(17, 8 - h, 6, colour))


def street_lamp(iron="#2c2a55"):
    return group(footing(22), glow(0, -168, 62, LAMPLIGHT, 0.75),
                 form("M-13 0L-7-14-5-44-3-50V-148H3V-50L5-44 7-14 13 0Z", iron),
                 path("M-9-150L-15-182H15L9-150Z", linear(WHITE, GOLD), iron, 3),
                 form("M-19-182L0-198 19-182Z", iron), circle(0, -201, 4, iron), line("M-15-138H15", iron, 4))


def wheels(*xs, r=14):
    return [circle(x, -r, r, "#231a3d") + circle(x, -r, r * 0.52, "#e6e9f7", "#8d93b5") for x in xs]


def car(colour, roof=True):
    cabin = ([form("M-52-40L-36-70H24L46-40Z", colour),
              path("M-42-44L-31-64H-7V-44ZM-1-44V-64H20L35-44Z", GLASS)]
             if roof else [box(-42, -56, 14, 20, CREAM, 5), box(-8, -56, 14, 20, CREAM, 5),
                           path("M20-42L12-66 20-66 38-42Z", GLASS, WHITE)])
    tail = "M-84-14V-34Q-84-43-72-43" if roof else "M-82-14L-90-56-54-43"
    return group(ellipse(0, 0, 88, 6, INK, opacity=0.3), cabin,
                 path(f"{tail}H58Q84-42 86-26V-14Z", shaded(colour), darken(colour, 0.55)),
                 line("M-74-30H66", CREAM, 3), pipe("M-88-14H-76M76-14H90", "#e6e9f7", 4),
                 circle(80, -31, 5, LAMPLIGHT), wheels(-48, 50))


def sailboat(colour=RED):
    return group(line("M-46 3H50", WHITE, 4, opacity=0.6), form("M-3-20V-100Q-30-66-40-20Z", WHITE, 1.5),
                 form("M3-20V-88Q32-56 36-20Z", colour, 1.5), line("M0-14V-106", "#6a3d22", 3),
                 path("M0-106l17 5-17 5Z", GOLD), form("M-42-15H46L30 2H-32Z", "#a85a2c"))


def ferris_wheel(r, frame, cabins):
    rim = f"M{-r} 0a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0"
    angles = range(0, 360, 30)
    wheel = [line("".join(f"M0 0L{xy(polar(r, a))}" for a in angles), frame, 2),
             circle(0, 0, r * 0.55, stroke=frame), neon(rim, frame, 3.5), bulbs(rim, 3.5, 12),
             [disc(*polar(r + 4, a), r * 0.095, cabins[i % len(cabins)], 1.5) for i, a in enumerate(angles)],
             pipe(f"M{-r * 0.4} {r + 22}L0 0 {r * 0.4} {r + 22}", frame, 5), disc(0, 0, r * 0.11, GOLD)]
    return place(wheel, y=-r - 22)


def fountain(stone="#f1e3c8", spray="#bff1ff"):
    jets = "M0-86Q-30-128-52-26M0-86Q30-128 52-26M0-86Q-14-134-26-70M0-86Q14-134 26-70M0-80V-122"
    return group(footing(88), ellipse(0, -24, 72, 14, "#4cc3ee", stone, 6),
                 form("M-12-22L-5-60H5L12-22Z", stone), form("M-36-68H36Q28-52 0-52T-36-68Z", stone),
                 form("M-4-68V-88H4V-68Z", stone), line(jets, spray, 3.5, opacity=0.85),
                 form("M-75-23Q0 2 75-23V-6Q0 18-75-6Z", stone))
