"""The game's colours and ways to vary them."""

import colorsys

NIGHT, PANEL, PANEL_LIGHT, WELL = "#150a38", "#26125e", "#41218f", "#12082e"
GOLD, CREAM, INK, WHITE = "#ffc933", "#fff8ea", "#2a1160", "#ffffff"
RED, ORANGE, GREEN, BLUE, PURPLE = "#e8304f", "#f59b16", "#1fb45a", "#2b86f0", "#9a45e6"
BINGO = (RED, ORANGE, GREEN, BLUE, PURPLE)
VIOLET, PINK, CYAN, SILVER, WOOD = "#7a45d6", "#ff5fa8", "#2fd0f5", "#c3cbe4", "#b4622a"
GOLD_LIGHT, GOLD_DARK, GOLD_RIM = "#fff2a8", "#ee9412", "#8a4708"


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(value * 255):02x}" for value in channels)


def mix(a, b, amount):
    return _colour(x + (y - x) * amount for x, y in zip(_channels(a), _channels(b)))


def lighten(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def darken(colour, amount=0.3):
    """Shadows gain saturation and yellows lean to orange; mixing in black alone looks muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    if 0.06 < hue < 0.18:
        hue -= (hue - 0.05) * min(1, amount * 1.3)
    saturation = min(1, saturation * (1 + amount))
    return _colour(colorsys.hsv_to_rgb(hue, saturation, value * (1 - amount)))
