"""The five balls, lettered but without a number."""

from props.finish import save_item
from props.game import ball


def render():
    for column in range(5):
        save_item(f"Balls/{column}", 144, ball(column, number=""))
