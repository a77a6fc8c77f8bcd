"""Shadow-card subjects of Hollywood, San Francisco, Las Vegas and New York."""

from kit.lettering import text
from kit.palette import CREAM, GOLD, GOLD_RIM, GREEN, RED, SILVER, WHITE, WOOD
from kit.shapes import gloss, polar, star
from kit.svg import circle, ellipse, join, line, mirrored, path, place, polygon, rect

from .pen import bead, box, brush, dots, form, ink, oval, pane, part, spaced, sym, tubes, wheel

BLACK = "#3a3358"


def clapperboard():
    def stick(slant):
        return [box(0, -9, 112, 18, BLACK, 3),
                [polygon([(x + slant, -8), (x + 13 + slant, -8), (x + 13 - slant, 8), (x - slant, 8)], WHITE)
                 for x in (14, 40, 66, 92)]]

    return place([box(-56, -12, 112, 72, BLACK, 7),
                  line("M-46 20L46 20M-46 50L-4 50M-46 36L-14 36", WHITE, 2.4),
                  text("TAKE 1", 0, 15, 17, WHITE), star(27, 40, 15), place(stick(-5), -56, -14),
                  place(stick(5), -56, -32, rotate=-17), box(-60, -40, 17, 34, SILVER),
                  dots([(-51.5, -31), (-51.5, -15)], 2.6, BLACK)], 2, 6)


def film_reel():
    strip = "M-10 42C20 66 40 34 66 56"
    holes = [circle(*polar(31, a), 13, "#2a2148", "#6d74a0", 2.2) for a in range(0, 360, 60)]
    return join([line(strip, "#2a2148", 24, stroke_linecap="butt"),
                 [rect(x - 4, y - 5, 8, 10, "#ffd98a", r=1) for x, y in spaced(strip, 8)[1:-1]],
                 place([form(oval(5, 3, 55, 55), "#7d84b0"), form(oval(0, 0, 55, 55), SILVER),
                        circle(0, 0, 49, "none", WHITE, 1.8), holes, bead(0, 0, 10, GOLD)], -6, -12)])


def directors_chair():
    wood = "#dc9a4c"
    return join([mirrored(tubes(wood, ("M-38 22L38 66", 7))), mirrored(tubes(wood, ("M40 -64L40 18", 7))),
                 part("M-44 -58Q0 -52 44 -58L44 -20Q0 -14 -44 -20Z", RED), star(0, -36, 16),
                 part("M-38 8L38 8L48 20Q0 34 -48 20Z", RED),
                 mirrored(tubes(wood, ("M50 -2L48 22", 6), ("M40 -10L56 -2", 8))), bead(0, 44, 4, GOLD)])


def cable_car():
    return place([line("M-64 52L64 52", "#4a4470", 5), wheel(-32, 40, 11), wheel(32, 40, 11),
                  box(-36, -48, 72, 14, CREAM), box(-54, -32, 108, 44, CREAM),
                  [pane(x, -24, 19, 28, 7) for x in (-47, -22, 3, 28)], box(-58, 9, 116, 28, "#d02a3c"),
                  rect(-50, 16, 100, 14, "none", GOLD, 2, r=3), bead(0, 23, 7, GOLD),
                  part("M-63 -29Q-58 -40 -44 -40L44 -40Q58 -40 63 -29Z", "#d02a3c"),
                  part("M-8 -49Q-8 -62 0 -62Q8 -62 8 -49Z", GOLD, 2)], rotate=-10)


def sourdough():
    cuts = [place([path("M-4 -22C10 -12 12 10 2 26C-2 10 -10 -6 -4 -22Z", "#ffeec4", "#8f4a14", 2)], x, y, s,
                  -14)
            for x, y, s in ((-30, 2, 0.85), (-1, -4, 1.05), (29, 0, 0.88))]
    return join([box(-66, 38, 132, 14, WOOD, 7),
                 form("M-60 22C-62 -18 -30 -36 0 -36C32 -36 62 -16 60 22"
                      "C58 42 30 44 0 44C-30 44 -58 42 -60 22Z",
                      "#e09a3e", cuts,
                      dots([(-46, 18), (-16, 30), (16, 31), (44, 22), (-40, 27), (32, 32)], 1.5, CREAM)),
                 [brush(f"M{x} -42C{x - 12} -52 {x + 12} -60 {x} -72", WHITE, 5, opacity=0.8) for x in (-24,
                                                                                                        0,
                                                                                                        24)]])


def fortune_cookie():
    dough = "#f5b955"
    slip = [rect(0, -10, 66, 20, WHITE, "#7a6a90", 2, r=1), text("7  21  75", 37, 4, 13, RED)]
    cookie = [form("M0 -38C34 -38 58 -6 64 40L22 26Q6 14 0 -6Z", "#e8a03c"),
              path("M64 40Q50 16 22 26Q40 42 64 40Z", "#8f4a14", ink(dough), 2.6),
              form("M14 -36C-26 -48 -60 -10 -64 44C-36 40 -6 24 4 -4Q8 -22 14 -36Z", dough),
              line("M-56 34C-50 -6 -26 -36 6 -31", "#c9822a", 2.2), gloss(-24, -4, 17, 6, -52)]
    return place(cookie, y=-10, rotate=-8) + place(slip, -32, 52, rotate=-14)


def roulette_wheel():
    pockets = [polygon([polar(r, i * 20 + side) for r, side in ((50, -10), (50, 10), (30, 10), (30, -10))],
                       GREEN if i == 0 else (RED if i % 2 else "#241c40"), GOLD, 1.2) for i in range(18)]
    spokes = [place([tubes(GOLD, ("M0 0L0 -19", 3.4), edge=1.4), bead(0, -20, 4, GOLD)], rotate=a)
              for a in range(25, 385, 90)]
    return join([form(oval(0, 0, 64, 64), "#a8501e"), circle(0, 0, 53, GOLD, GOLD_RIM), pockets,
                 form(oval(0, 0, 30, 30), "#c9742c", width=2), spokes, bead(0, 0, 8, GOLD),
                 bead(*polar(41, 60), 6.5, "#f4f0ff"),
                 brush("M-55 -20Q-44 -50 -14 -57", WHITE, 4, opacity=0.6)])


def royal_flush():
    heart = path(sym("M0 -6C4 -18 18 -15 18 -3C18 6 6 12 0 20"), RED)
    return join(place([rect(-26, -98, 52, 78, WHITE, "#5a4a80", 2.2, r=6), text(rank, -16, -82, 15, RED),
                       place(heart, -16, -74, 0.3), place(heart, 3, -54, 0.95)], 0, 68, 1.12, (i - 2) * 13)
                for i, rank in enumerate(("10", "J", "Q", "K", "A")))


def neon_cactus():
    d = ("M-13 52L-13 22Q-48 22 -48 -6L-48 -24C-48 -38 -28 -38 -28 -24L-28 -8Q-28 2 -13 2L-13 -50"
         "C-13 -70 13 -70 13 -50L13 -12Q28 -12 28 -22L28 -36C28 -50 48 -50 48 -36L48 -20Q48 8 13 8L13 52")
    petals = [circle(*polar(7, a, 38, -50), 5, "#ff5fa8", WHITE, 1.4) for a in range(0, 360, 72)]
    return join([line(d, "#3dff8a", 17, opacity=0.25), path(d, "#0f4a44", "#20e070", 8),
                 line(d, "#eafff0", 2.8),
                 line("M0 -46L0 42", "#8fffb8", 2.4, stroke_dasharray="7 8"), petals,
                 circle(38, -50, 3.6, GOLD),
                 box(-40, 50, 80, 18, "#d8308a", 6),
                 dots([(x, 59) for x in range(-28, 29, 14)], 3.4, "#fff2a8")])


def yellow_cab():
    checks = [rect(-36 + i * 6, 5 + i % 2 * 5, 6, 5, "#241c40") for i in range(12)]
    return join([mirrored([box(32, 34, 20, 26, BLACK, 6), box(52, -16, 13, 10, GOLD)]),
                 box(-21, -60, 42, 18, CREAM),
                 text("TAXI", 0, -46.5, 13, "#241c40"),
                 form(sym("M0 -44L30 -44Q38 -44 41 -34L48 -8Q60 -2 60 14L60 40L0 40"), GOLD),
                 path(sym("M0 -36L31 -36L39 -9L0 -9"), "#8fd8fa", ink(GOLD), 2.2),
                 path("M-14 -35L0 -35L-14 -10L-28 -10Z", WHITE, opacity=0.55), checks,
                 box(-25, 20, 50, 15, BLACK),
                 line("M-15 23L-15 32M-5 23L-5 32M5 23L5 32M15 23L15 32", SILVER),
                 mirrored(bead(45, 19, 10, "#fff6d0")), box(-64, 35, 128, 11, SILVER, 5.5)])


def big_apple():
    skyline = ("M-36 36L-36 16L-26 16L-26 4L-15 4L-15 22L-8 22L-8 -2L-3 -2L0 -18"
               "L3 -2L8 -2L8 16L16 16L16 6L27 6L27 22L36 22L36 36Z")
    return join([tubes("#7a4520", ("M0 -32Q-2 -52 -12 -62", 6), edge=2),
                 form(sym("M0 -34C22 -52 62 -42 62 2C62 38 36 68 16 64Q6 60 0 60"), RED,
                      path(skyline, "#8f0f30"),
                      dots([(-21, 12), (-21, 22), (0, 6), (0, 16), (0, 26), (21, 14), (21, 24), (-31, 26)],
                           1.8, GOLD)),
                 part("M0 -44C4 -68 28 -74 46 -66C40 -46 20 -38 0 -44Z", GREEN, 2.6),
                 line("M6 -47Q22 -60 36 -62", "#0c6a34", 1.8), gloss(-38, -16, 17, 8, -55)])


def pretzel():
    dough = "#cf7a2c"
    belly = "M-52 -6C-62 62 62 62 52 -6"
    loop = "M52 -6C48 -52 4 -48 -4 -14Q-12 16 -36 42"

    def rope(d):
        return tubes(dough, (d, 17)) + place(brush(d, "#f5b860", 6), -1, -3)

    salt = [place(rect(-2, -1.4, 4, 2.8, WHITE), x, y, rotate=i * 50)
            for i, (x, y) in enumerate(spaced(belly, 9) + spaced(loop, 8) + [(-40, -30), (-24, -37),
                                                                             (22, 26)])]
    return join([rope(belly), place(rope(loop), flip=True), rope(loop),
                 mirrored(line("M51 -12L53 2", dough, 16.4)), salt, ellipse(0, 47, 14, 2.2, "#ffe2a8")])
