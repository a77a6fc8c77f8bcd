"""Pictures for the waiting room's tips."""

from kit.lettering import text
from kit.palette import CREAM, GOLD, INK, PANEL, PURPLE, VIOLET, WHITE
from kit.shapes import GOLD_PAINT, glow, rounded, sparkle, star
from kit.svg import place, radial, rect, save
from props import game, powers, things, treasure
from props.finish import disc, slab
from props.squares import special_cell

COLUMN = {(1, row) for row in range(5)}


def cell(number, under=None, colour=INK):
    return [rect(-52, -47, 104, 104, "#cdb88f", r=15), rect(-52, -52, 104, 104, CREAM, r=15), under,
            text(number, 0, 18, 48, colour)]


def arrow(x, y, scale=1):
    points = [(-22, -9), (2, -9), (2, -22), (26, 0), (2, 22), (2, 9), (-22, 9)]
    return place(slab(rounded(points, 3), GOLD), x, y, scale)


def scenes():
    def daubed(number):
        return cell(number, game.daub(), WHITE)

    charged = [glow(0, 0, 70, GOLD, 1), slab(disc(0, 0, 47), GOLD, 3), slab(disc(0, 0, 38), PURPLE, 0, 1),
               place(game.bolt(), scale=0.72)]
    return (
        [place(game.ball(3, "52"), -120, -12, 1.3, -8), arrow(-14, -12), place(daubed("52"), 98, -14, 1.25),
         place(things.hand(), 152, 62, 1.05, -28)],
        [place(game.mini_card(game.ROW), -124, 8, 1.45, -8), place(game.mini_card(COLUMN), 124, 8, 1.45, 8),
         place(game.mini_card(game.DIAGONAL), 0, 0, 1.8)],
        [place(game.mini_card(game.CORNERS), -66, 0, 2.35, -5), place(treasure.coin_pile(3), 118, 36, 1.3),
         star(116, -72, 34)],
        [[place(daubed(number), -144 + i % 2 * 80, -42 + i // 2 * 82, 0.7)
          for i, number in enumerate(("7", "25", "41", "68"))], arrow(8, 0), place(charged, 116, 0, 1.4)],
        [[place(cell(number, special_cell(name)), x, 62, 0.95), place(prize, x, -62, 1.05)]
         for x, number, name, prize in ((-124, "12", "chest", treasure.open_chest()),
                                        (0, "33", "bonus", powers.bonus_square()),
                                        (124, "58", "puzzle", game.puzzle_piece()))],
        [[place(game.mini_card(), -144 + i % 2 * 82, -50 + i // 2 * 100, 0.95) for i in range(4)],
         arrow(12, 0),
         place(game.shadow_card(), 120, 0, 1.8, 8)],
    )


def render():
    for index, scene in enumerate(scenes()):
        save(f"Items/Tips/{index}", 420, 280,
             rect(-207, -137, 414, 274, radial(VIOLET, PANEL, r=0.75), GOLD_PAINT, 5, 28),
             sparkle(-176, -108, 11), sparkle(180, -104, 8), sparkle(-170, 114, 7), scene,
             view=(-210, -140, 420, 280))
