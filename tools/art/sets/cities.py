"""Every city's round background, map landmark and puzzle postcard."""

from kit.svg import save
from scenery.cities import BY_ID
from scenery.frames import postcard
from scenery.paint import HIGH, WIDE
from scenery.route import CITIES


def render():
    for index, city in enumerate(BY_ID):
        save(f"Cities/{index}/background", WIDE, HIGH, city.background())
        if index < CITIES:
            save(f"Cities/{index}/landmark", 380, 300, city.landmark())
        save(f"Cities/{index}/puzzle", 600, 600, city.puzzle(), postcard(city.NAME, city.COLOUR))
