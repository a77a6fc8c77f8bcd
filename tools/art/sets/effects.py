"""Light, confetti and banners for celebrations."""

import random

from kit.palette import BLUE, CYAN, GOLD, GOLD_RIM, GREEN, NIGHT, ORANGE, PINK, RED, VIOLET, WHITE, lighten
from kit.shapes import glow, polar, rounded, shaded, sparkle, star_points
from kit.svg import circle, line, mirrored, path, place, radial, rect, save
from props.finish import bulb, save_item, slab
from props.showbiz import rays, ribbon


def firework(colour):
    jitter = random.Random(colour).uniform
    trail = radial((0.08, colour, 0), (0.5, colour, 0.9), (1, lighten(colour, 0.6)), centre=(0, 0), r=140,
                   user_space=True)

    def spark(reach, angle):
        return place([path(f"M0 {-reach * 0.2}L-3.6 {-reach}Q0 {-reach - 7} 3.6 {-reach}Z", trail),
                      glow(0, -reach, 12, colour), circle(0, -reach, 2.6, WHITE)], rotate=angle)

    return [glow(0, 0, 130, colour, 0.45),
            [spark(reach + jitter(-9, 9), (i + turn) * 360 / count)
             for reach, count, turn in ((134, 16, 0), (100, 16, 0.5), (60, 12, 0.3)) for i in range(count)],
            [sparkle(*polar(jitter(120, 148), i * 45 + 11), jitter(5, 10)) for i in range(8)],
            glow(0, 0, 34, WHITE, 1), sparkle(0, 0, 26)]


def bat():
    wing = path("M6 -6Q26 -26 50 -12Q40 -8 40 4Q30 -2 24 10Q14 4 6 14Z", shaded(VIOLET), NIGHT, 1.6)
    body = path("M-8 -18L-3 -12H3L8 -18Q13 12 0 20Q-13 12 -8 -18Z", shaded(VIOLET), NIGHT, 1.6)
    return place([mirrored(wing), body, mirrored(circle(-3.6, -5, 2, GOLD))], 52, 26)


def render():
    save("Items/Effects/bat", 104, 52, bat())
    wet = radial((0, WHITE, 0.95), (0.5, WHITE, 0.4), (1, WHITE, 0), centre=(0.38, 0.12), r=0.85)
    save_item("Effects/shine", 104, rect(-52, -52, 104, 104, wet))
    save_item("Effects/bulb", 20, bulb(0, 0, 24))
    save_item("Effects/splash", 200, circle(0, 0, 34, "none", GOLD, 1.6, opacity=0.8),
              [sparkle(*polar(44, i * 45), 7) for i in range(8)],
              [circle(*polar(42, i * 45 + 22), 2.2, GOLD, GOLD_RIM, 0.5) for i in range(8)])
    save_item("Effects/sparkle", 64, glow(0, 0, 44, "#fff2a8"), place(sparkle(0, 0, 36), rotate=45),
              sparkle(0, 0, 50))
    save_item("Effects/glow", 256, glow(0, 0, 52, "#fff8d8", 1))
    save_item("Effects/rays", 600, rays(52), glow(0, 0, 26, WHITE, 0.8))
    save_item("Effects/burst", 160, slab(rounded(star_points(0, -1, 49, 39, 14), 2), RED, 2, 1.5, 1),
              circle(0, -1, 35, "none", GOLD, 1.4))
    bits = (place(rect(-40, -22, 80, 44, shaded(RED), r=5), rotate=-25), circle(0, 0, 32, shaded(CYAN)),
            path(rounded(star_points(0, 4, 48), 4), shaded(GOLD)),
            line("M-34 34C-44 -14 0 34 0 0S44 14 34 -34", PINK, 20),
            path(rounded([(0, -38), (38, 30), (-38, 30)], 6), shaded(GREEN)),
            path("M-40 -10Q0 -50 40 -24L30 16Q0 -4 -26 28Z", shaded(ORANGE)))
    for index, bit in enumerate(bits):
        save_item(f"Effects/confetti{index}", 32, bit)
    for index, colour in enumerate((GOLD, PINK, lighten(BLUE, 0.25))):
        save(f"Items/Effects/firework{index}", 320, 320, place(firework(colour), 160, 160))
    for suffix, colour in (("", RED), ("_violet", VIOLET), ("_gold", GOLD)):
        save(f"Items/Effects/ribbon{suffix}", 600, 130, place(ribbon(colour), 300, 66))
