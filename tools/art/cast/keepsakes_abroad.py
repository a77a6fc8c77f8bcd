"""Shadow-card subjects of London, Rome and Atlantis."""

from kit.lettering import text
from kit.palette import CREAM, CYAN, GOLD, GOLD_RIM, RED, SILVER, WHITE
from kit.shapes import gloss, polar, sparkle, xy
from kit.svg import circle, join, line, mirrored, path, place, rect

from .pen import bead, box, brush, dots, form, ink, oval, pane, part, ribbon, scallops, sym, tubes, wheel


def double_decker():
    return join([form("M-64 42L-64 -38Q-64 -52 -50 -52L46 -52Q60 -52 60 -38L62 12Q66 14 66 22L66 42Z", RED),
                 [pane(x, -42, 19, 20) for x in range(-56, 40, 23)], box(-46, -16, 88, 12, CREAM, 2, 1.6),
                 text("PICCADILLY", -2, -6.6, 10, "#2a1160"),
                 [pane(x, 2, 19, 19) for x in (-33, -10, 13, 36)],
                 rect(-58, 2, 18, 38, "#4a1430", r=3), line("M-49 3L-49 39", GOLD),
                 line("M-38 27L64 27", GOLD),
                 wheel(-22, 44, 14), wheel(40, 44, 14), bead(63, 32, 4.4, "#fff2a8")])


def teapot():
    china, blue = "#f6f4ff", "#2b6fe0"
    rose = [part(scallops(0, 18, 10, 10, 6, 1.45), "#ff7fa8", 1.6), bead(0, 18, 3.6, GOLD),
            mirrored(part("M15 20Q22 10 32 16Q26 26 15 20Z", "#3fbf70", 1.4))]
    return join([tubes(china, ("M38 -6C72 -22 72 30 36 34", 7)),
                 part("M-36 36C-60 32 -52 0 -68 -18L-55 -20C-44 -10 -48 4 -36 4Z", china),
                 box(-26, 46, 52, 11, blue),
                 form(sym("M0 -26L24 -26C54 -10 54 40 22 50L0 50"), china, shade="#5f6fc0"),
                 line("M-37 -10Q0 2 37 -10", blue, 6),
                 dots([(x, 4 - x * x / 260) for x in range(-36, 37, 12)], 1.8, blue),
                 rose, part("M-27 -25C-22 -46 22 -46 27 -25Z", blue),
                 tubes(GOLD, ("M-27 -25L27 -25", 3.4), edge=1.6),
                 bead(0, -47, 7, GOLD), brush("M-62 -28C-72 -40 -48 -48 -58 -64", WHITE, 5, opacity=0.8)])


def phone_box():
    return join([part("M-35 -52C-30 -78 30 -78 35 -52Z", RED), box(-34, -54, 68, 118, RED),
                 box(-39, 60, 78, 12, "#b01c3a"), box(-38, -56, 76, 6, RED, 3, 2),
                 box(-28, -46, 56, 11, CREAM, 1, 1.6),
                 text("TELEPHONE", 0, -37.5, 8.4, "#2a1160"),
                 [pane(x, y, 14, 15, 1) for x in (-24, -7, 10) for y in range(-28, 30, 19)],
                 path("M-7 -60L-9 -68L-4 -64L0 -70L4 -64L9 -68L7 -60Z", GOLD), line("M29 6L29 18", GOLD, 3)])


def helmet():
    bristles = "".join(f"M{xy(polar(40, a, 0, -8))}L{xy(polar(60, a, 0, -8))}" for a in range(-66, 67, 12))
    crest = f"M{xy(polar(66, -78, 0, -8))}A66 66 0 0 1 {xy(polar(66, 78, 0, -8))}L0 -4Z"
    return join([form(crest, RED, line(bristles, "#9a1230", 2.2)), box(-8, -48, 16, 20, GOLD),
                 part(sym("M0 10L40 10Q44 38 58 50Q30 58 0 52"), "#8a5a1c"),
                 form(sym("M0 -36C28 -36 42 -16 42 12L0 12"), GOLD),
                 path(sym("M0 10L28 10L26 52L0 52"), "#3a1c28"),
                 mirrored([part("M42 10L24 12Q30 26 16 36Q14 56 22 70C38 60 46 36 42 10Z", GOLD),
                           bead(31, 44, 3.6, GOLD)]),
                 part(sym("M0 -12Q20 2 46 2L46 14Q20 12 0 18"), "#ffdc6a"), bead(0, 4, 6, RED),
                 gloss(-18, -20, 12, 5, -35)])


def scooter():
    paint = "#4fd8c0"
    return join([wheel(-38, 44, 18), wheel(46, 44, 18),
                 tubes(SILVER, ("M30 -42L46 42", 5), ("M24 -46L16 -64", 2), edge=2),
                 bead(15, -65, 5, SILVER),
                 form("M-66 38C-68 8 -52 -4 -30 -4L-8 -4C-14 16 -8 30 6 30C22 30 26 4 24 -34L36 -36"
                      "C46 -10 42 22 26 42L-10 42Z", paint),
                 form("M-66 40C-64 10 -22 6 -14 40Z", paint, line("M-50 26L-32 26M-52 32L-28 32", WHITE, 2),
                      width=2.4),
                 form("M26 38C28 14 62 12 68 38Z", paint, width=2.6), box(-56, -17, 52, 14, "#a8582c", 7),
                 tubes("#a8582c", ("M10 -42L26 -43", 6), edge=2), box(22, -52, 20, 17, paint, 7),
                 bead(43, -43, 8, "#fff2a8")])


def gelato():
    def scoop(x, y, colour):
        return place(form("M-25 8C-30 -32 30 -32 25 8Q32 18 19 19Q13 27 5 21Q-4 28 -11 20Q-30 24 -25 8Z",
                          colour,
                          width=2.6) + gloss(-9, -10, 8, 4, -30), x, y)

    waffle = "M-22 18L10 52M-6 14L16 36M12 14L22 23M22 18L-10 52M6 14L-16 36M-12 14L-22 23"
    return join([place(box(-4, -24, 8, 40, "#d89a4c", 2, 2), 28, -46, rotate=28),
                 form("M-31 6L31 6L3 72Q0 76 -3 72Z", "#f0b45c", line(waffle, "#b06c1c", 1.8), width=2.8),
                 scoop(0, -40, "#fff0c8"), scoop(-20, -8, "#9ade7c"), scoop(20, -8, "#ff8fb4"),
                 bead(-2, -66, 8, RED)])


def trident():
    barb = "M0 -16L10 6L0 2L-10 6Z"
    return place([tubes(GOLD, ("M0 -58L0 74", 8), ("M-32 -46C-36 -2 -16 -4 0 -4C16 -4 36 -2 32 -46", 8),
                        rim=GOLD_RIM),
                  line("M-2 -52L-2 72", "#fff2a8", 2), place(part(barb, GOLD, 2.6, GOLD_RIM), 0, -62, 1.15),
                  mirrored(place(part(barb, GOLD, 2.6, GOLD_RIM), 32, -48)),
                  [box(-8, y, 16, 7, "#14a8b8", 3, 1.8) for y in (14, 24, 60)], bead(0, -4, 11, CYAN)],
                 rotate=14)


def pearl():
    shell = "#f08ad0"
    tips = [polar(62, a, 0, 4) for a in range(-91, 92, 26)]
    lid = "M-24 30L" + xy(tips[0]) + "".join(f"A15 15 0 0 1 {xy(tip)}" for tip in tips[1:]) + "L24 30Z"
    return join([form(lid, shell, path(oval(0, -2, 46, 44), "#ffd0ec"),
                      line("".join(f"M0 26L{xy(tip)}" for tip in tips[1:-1]), "#c050a8", 1.8)),
                 form("M-64 30C-56 70 56 70 64 30Z", shell,
                      line("M-36 40L-26 54M0 42L0 58M36 40L26 54", "#a83c90")),
                 path(scallops(0, 30, 58, 11, 14, 1.16), "#ffc0e4", ink(shell), 2.4),
                 bead(0, 8, 28, "#ece8ff"),
                 gloss(-9, -5, 11, 6, -35, 1), sparkle(20, -12, 11)])


def seahorse():
    skin = "#ffae3c"
    body = "M6 -40C26 -22 -16 -8 -8 18C-4 36 22 38 20 58C18 76 -12 74 -10 58C-8 50 2 50 3 57"
    spikes = [place(part("M-7 0L0 -15L7 0Z", "#ff6a7c", 2), *polar(19, a, 2, -44), rotate=a) for a in (-10,
                                                                                                       28,
                                                                                                       66,
                                                                                                       104)]
    return join([part("M6 4L38 -14Q48 -2 42 6Q48 18 36 26L6 18Z", "#ff6a7c", 2.4),
                 line("M14 8L38 -2M14 13L38 16", WHITE, 1.6), spikes,
                 form(ribbon(body, 24, 42, 18, 10, 4), skin, width=2.8),
                 [brush(f"M{x} {y}Q{x + 8} {y + 5} {x + 17} {y + 2}", "#c9680c", 2.4)
                  for x, y in ((-18, -8), (-25, 2), (-25, 12), (-20, 22))],
                 form("M22 -42C22 -70 -14 -72 -20 -48Q-30 -42 -46 -44Q-52 -34 -45 -27"
                      "Q-28 -32 -14 -26C2 -18 22 -24 22 -42Z",
                      skin, width=2.8),
                 circle(-3, -46, 8, WHITE, ink(skin), 1.6), circle(-4.5, -45.5, 5, "#2b1230"),
                 circle(-6, -48, 1.8, WHITE),
                 circle(6, -33, 4.6, "#ff6a7c", opacity=0.6)])
