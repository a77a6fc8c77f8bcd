"""Masks, glows and outlines of the seven jigsaw grids."""

from kit.palette import GOLD, GOLD_LIGHT, WHITE
from kit.shapes import xy
from kit.svg import line, linear, path, rect, save

BOARD, MARGIN = 600, 50
GRIDS = ((2, 2), (3, 2), (3, 3), (4, 3), (4, 4), (5, 4), (5, 5))
# Four cubic curves as (along, across) from the middle of a side, in tab heights. Symmetric, so that two
# neighbours, which walk their shared side in opposite directions, cut the same line.
TAB = ((-0.5, 0), (-0.15, 0), (-0.2, 0.2), (-0.33, 0.38), (-0.58, 0.75), (-0.3, 1), (0, 1),
       (0.3, 1), (0.58, 0.75), (0.33, 0.38), (0.2, 0.2), (0.15, 0), (0.5, 0))


def side(start, end, tab):
    """Path data on to `end`. The tab stands out to the left of the way travelled, or in when negative."""
    if not tab:
        return f"L{xy(end)}"
    length = abs(end[0] - start[0]) + abs(end[1] - start[1])
    dx, dy = (end[0] - start[0]) / length, (end[1] - start[1]) / length
    x, y = (start[0] + end[0]) / 2, (start[1] + end[1]) / 2
    points = [xy((x + dx * along * abs(tab) + dy * across * tab,
                  y + dy * along * abs(tab) - dx * across * tab))
              for along, across in TAB]
    return f"L{points[0]}C{' '.join(points[1:])}L{xy(end)}"


def piece(columns, rows, column, row):
    w, h = BOARD / columns, BOARD / rows
    x, y = column * w, row * h
    corners = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    tab = min(42, w * 0.25) * (-1) ** (column + row)
    tabs = (tab * (row > 0), -tab * (column < columns - 1), tab * (row < rows - 1), -tab * (column > 0))
    return f"M{xy(corners[0])}" + "".join(side(corners[i], corners[i - 3], tabs[i]) for i in range(4)) + "Z"


def render():
    for columns, rows in GRIDS:
        folder = f"Items/Puzzle/{columns * rows}"
        w, h = BOARD / columns, BOARD / rows
        size = (w + 2 * MARGIN, h + 2 * MARGIN)
        shapes = []
        for index in range(columns * rows):
            row, column = divmod(index, columns)
            shape = piece(columns, rows, column, row)
            view = (column * w - MARGIN, row * h - MARGIN, *size)
            # The stroke overlaps the neighbours by a hair, so that no seam shows between two masks.
            save(f"{folder}/Piece{index}", *size, path(shape, WHITE, WHITE, 1), view=view)
            save(f"{folder}/Glow{index}", *size,
                 [line(shape, GOLD, width, opacity=0.25) for width in (16, 12, 8)],
                 path(shape, linear(WHITE, GOLD_LIGHT, GOLD, end=(1, 1)), WHITE, 3), view=view)
            shapes.append(shape)
        save(f"{folder}/Outline", BOARD, BOARD, line("".join(shapes), WHITE, 3),
             rect(1.5, 1.5, BOARD - 3, BOARD - 3, "none", WHITE, 3))
