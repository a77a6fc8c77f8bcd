"""One module per city, each with NAME, COLOUR, background(), landmark() and puzzle()."""

from . import atlantis, hollywood, las_vegas, london, new_york, north_pole, rome, san_francisco, spooky_hollow

BY_ID = (hollywood, san_francisco, las_vegas, new_york, london, rome, atlantis, spooky_hollow, north_pole)
