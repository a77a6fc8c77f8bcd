"""Power-ups on and off their button, their gift packs, and the charms."""

import re

from kit.palette import BLUE, GOLD, GREEN, PINK, PURPLE, VIOLET, WHITE, darken, lighten, mix
from kit.shapes import gloss, glow, shadow, sparkle
from kit.svg import circle, path, place, radial, save
from props.finish import around, disc, save_item, slab
from props.powers import CHARMS, POWERUPS, flower, padlock

BUTTON_COLOURS = (PURPLE, "#12a9b8", BLUE, "#f2702a", GREEN, VIOLET)
DULL = "#5a5088"
PACKS = (((0, 0, 0.9, 0),), ((-22, -5, 0.72, -12), (20, 6, 0.8, 8)),
         ((-30, -12, 0.62, -14), (28, -12, 0.62, 14), (0, 11, 0.76, 0)))


def button(colour, metal, subject=None):
    return [slab(disc(0, -1, 47), metal, 2, 1.8, 1),
            circle(0, -1, 41.5, radial(lighten(colour, 0.5), colour, darken(colour, 0.4)), darken(metal, 0.5),
                   1.5),
            gloss(0, -23, 28, 17, 0, 0.35), place(subject, y=-1, scale=0.7) if subject else None]


def drain(file):
    """Rewrites a saved picture in violet greys. Doing it on the file also reaches its gradients."""
    def grey(match):
        red, green, blue = bytes.fromhex(match.group()[1:])
        return mix("#1c1440", "#c9c2e6", (0.3 * red + 0.55 * green + 0.15 * blue) / 255)

    file.write_text(re.sub(r"#[0-9a-f]{6}", grey, file.read_text()))


def render_powerups():
    for kind, draw in enumerate(POWERUPS):
        save_item(f"Powerups/{kind}", 128, draw())
        save_item(f"Powerups/Charged{kind}", 128, button(BUTTON_COLOURS[kind], GOLD, draw()))
        drain(save_item(f"Powerups/Uncharged{kind}", 128, button(DULL, GOLD, draw())))
        for tier, spots in enumerate(PACKS):
            save(f"Items/Powerups/Pack{kind}_{tier}", 160, 128, shadow(0, 43, 40 + tier * 8, 8),
                 [place(draw(), *spot) for spot in spots], view=(-65, -52, 130, 104))
    save_item("Powerups/ChargedEmpty", 128, button(VIOLET, GOLD))
    drain(save_item("Powerups/UnchargedEmpty", 128, button(DULL, GOLD)))
    halo = radial((0.55, WHITE, 0), (0.68, "#fff6b0", 1), (0.8, GOLD, 0.55), (1, GOLD, 0))
    save_item("Powerups/Glow", 176, circle(0, 0, 52, halo), around(sparkle(0, -41, 8), 5, 20))


def render_charms():
    for kind, draw in enumerate(CHARMS):
        save_item(f"Charms/{kind}", 128, draw())
    save_item("Charms/Locked", 128, button(DULL, "#a9a2cc", place(padlock(), y=-3, scale=0.85)))
    save_item("Charms/Flower", 64, place(flower("#a98ae0"), scale=0.85))
    save_item("Charms/FlowerLit", 64, glow(0, 0, 52, GOLD, 1), flower(PINK))
    petal = path("M0 18C-20 6 -14 -14 0 -14C14 -14 20 6 0 18Z", lighten(PINK, 0.2), darken(PINK, 0.4))
    for frame in range(5):
        flying = place(petal, y=-28 - frame * 4, scale=1.1 - frame * 0.19, rotate=frame * 25)
        save_item(f"Charms/FlowerBurst{frame}", 64, glow(0, 0, 50, GOLD, 1 - frame * 0.2),
                  around(flying, 5, frame * 8), sparkle(0, 0, (22, 34, 28, 18, 8)[frame]))


def render():
    render_powerups()
    render_charms()
