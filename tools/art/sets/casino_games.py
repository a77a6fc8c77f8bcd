"""The two wheels, the slot machine and the scratch card."""

from kit.palette import CREAM, CYAN, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_RIM, GREEN, INK, NIGHT
from kit.palette import PURPLE, RED, VIOLET, WHITE, darken, lighten
from kit.shapes import domed, gloss, glow, polar, shaded, shadow, sparkle, star
from kit.svg import circle, line, linear, mirrored, path, place, radial, rect, save
from props import casino, treasure
from props.finish import around, bulb, disc, label, part, save_item, scalloped, slab, wedge
from props.showbiz import bulb_spots, rays, ribbon, sign

# Name, segment colours, colour of the rim's band, words on the sign.
WHEELS = (("Lucky", ("#e8304f", "#ee7a10", "#17a24e", "#2b7cf0", "#9a45e6", "#ec3f92", "#0f9db0", "#5f3fe0"),
           VIOLET, "Lucky Wheel"),
          ("Casino", ("#d81e3e", "#2e2260", "#d81e3e", "#12894a") * 2, "#b8142f", "Fortune Wheel"))
POLISHED = linear(GOLD_LIGHT, GOLD, GOLD_DARK, GOLD, GOLD_LIGHT, GOLD, GOLD_DARK, end=(1, 1))
REEL_LEFTS = (52, 228, 404)


def face(colours):
    def paint(colour):
        return radial((0.15, darken(colour, 0.4)), (0.55, lighten(colour, 0.12)), (0.85, colour),
                      (1, darken(colour, 0.3)), centre=(0, 0), r=280, user_space=True)

    spoke = [line("M0 0V-276", GOLD_RIM, 8), line("M0 0V-276", "#ffe27a", 4.5),
             circle(0, -260, 8, domed(GOLD), GOLD_RIM)]
    return [[path(wedge(280, i * 45, i * 45 + 45), paint(colour)) for i, colour in enumerate(colours)],
            circle(0, 0, 88, "none", GOLD_LIGHT, 2, opacity=0.5),
            around(sparkle(0, -88, 9, GOLD_LIGHT), 8, 22.5),
            around(spoke, 8)]


def rim(colour, phase):
    return [circle(0, 0, 270, "none", NIGHT, 12, opacity=0.25), circle(0, 0, 295, "none", GOLD_RIM, 48),
            circle(0, 0, 295, "none", POLISHED, 42), circle(0, 0, 295, "none", darken(colour, 0.55), 27),
            circle(0, 0, 295, "none", shaded(colour, 0.15), 23),
            around(sparkle(0, -295, 7, GOLD), 24, 7.5),
            [bulb(*polar(295, i * 15), 9.5, i % 2 == phase) for i in range(24)]]


def render_wheels():
    for name, colours, colour, words in WHEELS:
        folder = f"Wheels/{name}"
        save(f"Items/{folder}/Face", 560, 560, place(face(colours), 280, 280))
        for phase, suffix in enumerate(("", "Lit")):
            save(f"Items/{folder}/Rim{suffix}", 640, 640, place(rim(colour, phase), 320, 320))
        save_item(f"{folder}/Hub", 130, slab(scalloped(42, 16), GOLD, 2, 1.8),
                  circle(0, 0, 35, domed(colour), GOLD_RIM), star(0, 2, 30), gloss(0, -18, 24, 14, 0, 0.3))
        save(f"Items/{folder}/Pointer", 80, 110,
             slab("M40 100C30 80 8 58 8 37C8 -4 72 -4 72 37C72 58 50 80 40 100Z", GOLD, 3),
             circle(40, 36, 20, domed(RED if name == "Lucky" else GREEN), GOLD_RIM, 3),
             gloss(34, 27, 9, 6, -30, 0.9))
        save_sign(folder, words, colour)


def save_sign(folder, words, colour, size=62):
    for lit, suffix in enumerate(("", "Lit")):
        save(f"Items/{folder}/Sign{suffix}", 520, 170, place(sign(words, colour, lit, size), 260, 88))


def cabinet(w, h, colour, across, down):
    spots = bulb_spots(w - 44, h - 44, across, down)
    return [rect(2, 2, w - 4, h - 4, POLISHED, GOLD_RIM, 4, 42),
            rect(10, 10, w - 20, h - 20, shaded(colour, 0.12, 0.3), GOLD_RIM, 2, 34),
            [bulb(x + w / 2, y + h / 2, 6) for x, y in spots]]


def render_slots():
    symbols = (casino.cherries, casino.lemon, casino.grapes, casino.bell, casino.horseshoe, treasure.gem,
               casino.seven)
    for index, draw in enumerate(symbols):
        save_item(f"Slots/{index}", 128, draw())
    save_sign("Slots", "Slot Machine", RED)
    save("Items/Slots/Cabinet", 620, 480, cabinet(620, 480, "#c81838", 14, 10),
         rect(39, 36, 542, 408, POLISHED, GOLD_RIM, 3, 18),
         [rect(x, 48, 164, 384, linear("#efe4d4", WHITE, "#efe4d4", end=(1, 0)), GOLD_RIM, 4, 6)
          for x in REEL_LEFTS])
    curve = linear((0, INK, 0.7), (0.14, INK, 0.22), (0.33, INK, 0), (0.67, INK, 0), (0.86, INK, 0.22),
                   (1, INK, 0.7))
    save("Items/Slots/Glass", 620, 480, [rect(x, 48, 164, 384, curve, r=6) for x in REEL_LEFTS],
         rect(46, 172, 528, 136, "none", GOLD_RIM, 8, 12), rect(46, 172, 528, 136, "none", "#ffe27a", 4, 12),
         mirrored(slab("M26 216L66 238L26 260Z", CYAN, 3), 310))


def foil():
    return [rect(2, 2, 156, 156, POLISHED, GOLD_RIM, 3, 20),
            rect(11, 11, 138, 138, "none", GOLD_LIGHT, 2, 13),
            place([around(path(wedge(64, -7, 7), WHITE, opacity=0.28), 12), part(disc(0, 0, 40), GOLD, 1.5),
                   circle(0, 0, 32, linear("#e8880e", GOLD)), star(0, 2, 28),
                   around(sparkle(0, -76, 9), 4, 45)], 80, 80)]


def scratched():
    patch = "M30 48L58 28L26 84L100 28L26 122L132 32L52 132L134 74L98 132L132 114"
    return [rect(2, 2, 156, 156, POLISHED, GOLD_RIM, 3, 20), line(patch, "#b8741a", 38),
            line(patch, CREAM, 34),
            circle(80, 80, 58, CREAM)]


def outcome(subject, light, colour, words):
    return [place([rays(180, light), glow(0, 0, 150, light, 0.6), subject], 240, 180),
            place([ribbon(colour), label(words, 0, -14, 62)], 240, 296, 0.8)]


def render_scratcher():
    save_sign("Scratcher", "Golden Scratcher", PURPLE, 52)
    save("Items/Scratcher/Card", 600, 600, cabinet(600, 600, "#5f2cc0", 12, 12),
         [rect(42 + 176 * column, 42 + 176 * row, 164, 164, "#1d0d4a", "#a884f0", 2, 22)
          for column in range(3) for row in range(3)])
    save("Items/Scratcher/Cover", 160, 160, foil())
    save("Items/Scratcher/Scratched", 160, 160, scratched())
    for name, size in (("SmallWin", 1), ("BigWin", 3), ("Jackpot", 5)):
        save_item(f"Scratcher/{name}", 128, place(treasure.coin_pile(size), scale=0.79))
    save_item("Scratcher/Bomb", 128, casino.bomb())
    save_item("Scratcher/Explosion", 128, casino.explosion())
    save("Items/Scratcher/YouWon", 480, 360,
         outcome(place(treasure.coin_pile(5), y=-40, scale=2.4), GOLD_LIGHT, GREEN, "YOU WON!"))
    blast = [place(casino.explosion(), y=-28, scale=2.85), place(casino.bomb(), 8, -40, 1.7)]
    save("Items/Scratcher/YouLost", 480, 360, outcome(blast, RED, VIOLET, "YOU LOST!"))


def render():
    render_wheels()
    render_slots()
    render_scratcher()
    for name, draw in (("Slots", casino.mini_slots), ("Wheel", casino.mini_wheel),
                       ("Scratcher", casino.mini_scratcher)):
        save_item(f"Casino/{name}", 220, rays(52), shadow(0, 44, 44, 7), place(draw(), y=-2, scale=0.88),
                  place(treasure.coin_stack(0, 0, 4), -36, 41, 0.7), sparkle(40, -40, 8),
                  sparkle(-43, -30, 5))
