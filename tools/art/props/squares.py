"""The overlays that mark a special square without hiding its number."""

from kit.palette import GREEN, ORANGE, PURPLE, RED, lighten
from kit.svg import place, radial, rect

from .game import puzzle_piece
from .powers import bonus_square, instant_bingo
from .treasure import chest

SQUARES = {"chest": (chest, ORANGE), "bonus": (bonus_square, PURPLE), "puzzle": (puzzle_piece, GREEN),
           "instant": (instant_bingo, RED)}


def special_cell(name):
    draw, colour = SQUARES[name]
    wash = radial((0.3, lighten(colour, 0.9), 0.6), (1, lighten(colour, 0.4), 0.9), r=0.7)
    return [rect(-49.5, -49.5, 99, 99, wash, colour, 4, 13), place(draw(), 30, -32, 0.4)]
