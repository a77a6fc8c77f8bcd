"""City signs and stars. `progress` runs from 0 (locked) to 1 (unlocked)."""

import math

from kit.lettering import SCRIPT, text_outline, text_width
from kit.palette import GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_RIM, NIGHT, WHITE, darken, lighten, mix
from kit.shapes import glow, polar, rounded, sparkle, star_points
from kit.svg import circle, join, line, linear, path, place, radial

from .character import SLATE, SLATE_DARK, SLATE_LIGHT, cameo, shadow_cameo, sunburst
from .pen import box, dots, spaced, sym, tubes

# Name, board colour, letter colour and the right half of the board, from top centre to bottom centre.
SIGNS = (
    ("Hollywood", "#b01c64", GOLD, "M0 -57Q100 -57 172 -40Q174 -22 196 -20L196 26Q174 28 172 50L0 54"),
    ("San Francisco", "#c4401c", "#ffe9b8",
     "M0 -42Q90 -42 140 -57Q166 -42 196 -40L196 36Q196 52 180 52L0 52"),
    ("Las Vegas", "#5a1cb8", "#ff9fd8", "M0 -58L150 -44L198 0L150 46L0 56"),
    ("New York", "#1c3a90", "#ffe14a",
     "M0 -57L110 -57L110 -47L172 -47L172 -28L196 -28L196 30L172 30L172 53L0 53"),
    ("London", "#b8182f", "#dfeaff", "M0 -57Q50 -57 70 -46L150 -46C210 -46 210 52 150 52L0 52"),
    ("Rome", "#15703f", "#ffe08a", "M0 -59L194 -34L194 -20L178 -20L178 38L194 38L194 53L0 53"),
    ("Atlantis", "#0a68a8", "#8ff8ea",
     "M0 -56Q36 -58 56 -46Q92 -62 122 -44Q170 -56 178 -24Q214 2 178 28Q170 60 122 48Q92 60 56 50Q30 57 0 55"),
    ("Spooky Hollow", "#3a1668", "#ffa028",
     "M0 -56Q50 -38 100 -53Q150 -36 197 -52Q184 0 197 52Q150 42 100 54Q50 46 0 56"),
    ("North Pole", "#1458b8", "#d8f4ff", "M0 -50L160 -50Q194 -50 194 -18L194 22Q194 53 160 53L0 53"),
)


def _metal(progress):
    """The frame's (rim, paint)."""
    top, middle, bottom = (mix(dull, lit, progress) for dull, lit in
                           ((SLATE_LIGHT, GOLD), ("#7a76a6", "#f8ac1c"), (SLATE, GOLD_DARK)))
    return mix(SLATE_DARK, GOLD_RIM, progress), linear(top, middle, bottom)


def _bulbs(points, lit):
    on = [point for point in points if lit(point)]
    halo = radial((0.3, "#fffbe0", 0.95), (1, "#fff2a8", 0))
    return join([dots([point for point in points if point not in on], 3, "#3f3a68"), dots(on, 8, halo),
                 dots(on, 3.2, WHITE, stroke=GOLD_DARK, width=1)])


def _lettering(name, colour, rim, front):
    """Letters left of `front` are lit."""
    size = min(76, 316 / text_width(name, 1, SCRIPT))
    left, base = -text_width(name, size, SCRIPT) / 2, size * 0.3
    count = sum(left + text_width(name[:i], size, SCRIPT) < front for i in range(len(name)))
    paint = linear((0, WHITE), (0.45, lighten(colour, 0.45)), (1, colour),
                   start=(0, base - size * 0.75), end=(0, base), user_space=True)
    whole = text_outline(name, left, base, size, SCRIPT, 0)
    return join([place(line(whole, rim, 8), y=2),
                 path(whole, "#c4c0e4", fill_rule="nonzero") if count < len(name) else None,
                 path(text_outline(name[:count], left, base, size, SCRIPT, 0), paint, fill_rule="nonzero")
                 if count else None])


def _snow_cap():
    return path("M-200 -26C-204 -62 -170 -62 -140 -60Q-90 -68 -40 -61Q20 -68 70 -61Q130 -67 164 -60"
                "C196 -60 204 -46 200 -24Q192 -12 186 -32Q172 -26 164 -42Q140 -32 120 -45Q70 -38 40 -46"
                "Q-10 -39 -50 -46Q-90 -39 -124 -46Q-150 -36 -168 -42Q-180 -14 -188 -30Q-196 -16 -200 -26Z",
                linear(WHITE, WHITE, "#c4e0ff"), "#6f96d8", 2)


def sign(city, progress):
    """Fills 420x140. The lights come on from left to right."""
    name, board, letters, half = SIGNS[city]
    d = sym(half)
    board = mix("#3a3464", board, progress)
    rim, metal = _metal(progress)
    front = -200 + 400 * progress
    right = spaced(half, 21)
    points = right + [(-x, y) for x, y in right[1:-1]]
    spark = [glow(front, 0, 62, "#fff6c8", 0.85), sparkle(front, -22, 28), sparkle(front - 26, 26, 13)]
    return place([
        place(line(d, NIGHT, 17, opacity=0.4), y=4),
        path(d, radial(lighten(board, 0.14), board, darken(board, 0.4), r=0.62)),
        line(d, rim, 17), line(d, metal, 11.5),
        _bulbs(points, lambda point: progress > 0 and point[0] <= front),
        _snow_cap() if name == "North Pole" else None,
        _lettering(name, letters, mix(darken(board, 0.6), NIGHT, 0.5), front),
        spark if 0 < progress < 1 else None], 210, 69)


def padlock(opened=False):
    shackle = "M-12 -4L-12 -16C-12 -33 12 -33 12 -16L12 -4"
    return join([place(tubes("#dcdcf0", (shackle, 6), edge=2.4), *((-3, -9, 1, -22) if opened else ())),
                 box(-21, -8, 42, 33, GOLD, 7), circle(0, 5, 4.6, "#5a2a08"),
                 line("M0 6L0 15", "#5a2a08", 4)])


def star_frame(who, progress):
    """Fills 240x240. The padlock springs, the shadow flashes white and the host pops out of it."""
    swell = math.sin(progress * math.pi)
    rim, metal = _metal(progress)
    colour = mix("#4a4478", who.backdrop, progress)
    corners = star_points(0, 0, 117, 76)
    d = rounded(corners, 12)
    points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
              for a, b in zip(corners, corners[1:] + corners[:1]) for t in (1 / 6, 1 / 2, 5 / 6)]
    if progress < 0.25:
        shoulders, head = shadow_cameo(who)
    elif progress < 0.45:
        shoulders, head = shadow_cameo(who, WHITE, GOLD)
    else:
        shoulders, head = cameo(who)
    host = [circle(0, 0, 116, radial(lighten(colour, 0.6), lighten(colour, 0.15))), sunburst(114, WHITE),
            shoulders,
            circle(0, 0, 118, "none", rim, 14), circle(0, 0, 118, "none", metal, 8), head]
    lock = place(padlock(progress > 0), 70 * progress, 62 + 40 * progress, 1 - progress * 0.5, progress * 120)
    burst = [sparkle(*polar(50 + 62 * progress, a), 17 * swell, GOLD_LIGHT) for a in range(36, 360, 72)]
    return place([
        place(line(d, NIGHT, 16, opacity=0.4), y=4), path(d, radial(colour, darken(colour, 0.4))),
        line(d, rim, 16), line(d, metal, 11),
        _bulbs(points, lambda point: math.atan2(point[0], -point[1]) % math.tau < progress * math.tau),
        place(host, y=-1, scale=0.63 + 0.07 * swell), lock if progress < 0.55 else None,
        [glow(0, 0, 108, WHITE, 0.9 * swell * (1 - progress)), burst] if 0 < progress < 1 else None], 120,
                 128)
