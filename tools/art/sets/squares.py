"""Special squares, what they open into, and the other marks a cell can carry."""

from kit.palette import CYAN, GOLD, ORANGE, PINK, WHITE
from kit.shapes import glow, sparkle, star
from kit.svg import circle, place, radial, rect
from props.finish import around, save_item, tube
from props.game import bolt, puzzle_piece
from props.powers import candle
from props.showbiz import rays
from props.squares import SQUARES, special_cell
from props.treasure import coin_pile, gem_pile, open_chest


def revealed(subject):
    return [rays(52, GOLD, 10), glow(0, 0, 46, "#fff6b0", 1), place(subject, scale=0.76),
            sparkle(-36, -32, 10), sparkle(38, 30, 8)]


def render():
    pictures = {
        "free": [rays(52, GOLD, 10), star(0, 3, 45)],
        "chest_open": open_chest(),
        "bonus_open": revealed(star(0, 4, 52)),
        "puzzle_open": revealed(puzzle_piece()),
        "reward_coins": place(coin_pile(2), scale=0.92),
        "reward_gems": place(gem_pile(1), scale=0.92),
        "reward_powerup": revealed(bolt(CYAN)),
        "highlight": [circle(0, 0, 52, radial((0.6, PINK, 0), (0.82, PINK, 0.7), (1, PINK, 0))),
                      circle(0, 0, 42, "none", "#e81f7a", 7), circle(0, 0, 42, "none", WHITE, 2),
                      around(sparkle(0, -42, 10), 4, 45)],
        "illuminate": [rect(-49.5, -49.5, 99, 99, radial("#fffde8", "#ffee70", "#ffb01a", r=0.72), ORANGE, 4,
                            13),
                       place(candle(), -34, -32, 0.36), sparkle(35, 35, 10), sparkle(36, -34, 7)],
        "wrong": tube("M-30 -30L30 30M30 -30L-30 30", "#ff3a50", 11),
        "random_daub": place(bolt(), scale=0.68),
    }
    for name, (draw, _) in SQUARES.items():
        # The instant bingo's emblem is the player's dauber.
        if name != "instant":
            pictures[name] = draw()
        pictures[f"{name}_cell"] = special_cell(name)
    for name, picture in pictures.items():
        save_item(f"Squares/{name}", 104, picture)
