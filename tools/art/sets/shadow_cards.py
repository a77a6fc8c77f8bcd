"""The three collectable cards of each city, held and locked."""

from cast.character import SLATE, SLATE_DARK, SLATE_LIGHT, sunburst
from cast.keepsakes import KEEPSAKES
from cast.marquee import padlock
from cast.pen import silhouette
from kit.palette import GOLD_LIGHT, GOLD_RIM, WHITE, darken, lighten
from kit.shapes import GOLD_PAINT, shadow, sparkle, star
from kit.svg import line, linear, mirrored, place, radial, rect, save

# Chosen to set off each city's subjects.
GROUNDS = ("#d8388c", "#1a9fb0", "#6a2fd0", "#2b6fe0", "#7a1838", "#e0702c", "#0f86c8", "#5a2a9a", "#1c9a6a")


def _card(card, held):
    ground = GROUNDS[card // 3] if held else SLATE
    subject = KEEPSAKES[card]()
    trim = GOLD_LIGHT if held else SLATE_LIGHT
    corners = mirrored([line("M52 -101L62 -101Q71 -101 71 -92L71 -82", trim, 2),
                        line("M52 101L62 101Q71 101 71 92L71 82", trim, 2)])
    stars = [star((i - card % 3 / 2) * 25, 92, 12) for i in range(card % 3 + 1)]
    return place([
        rect(-88, -118, 176, 236, GOLD_PAINT if held else linear(SLATE_LIGHT, SLATE),
             GOLD_RIM if held else SLATE_DARK, 3, r=20),
        rect(-79, -109, 158, 218,
             radial(lighten(ground, 0.55 if held else 0.25), ground, darken(ground, 0.4), r=0.72),
             darken(ground, 0.6), 2.4, r=13),
        place(sunburst(84, WHITE, 14), y=-4, scale=(1, 1.3)) if held else None, corners,
        shadow(0, 68, 60, 10),
        place(subject if held else silhouette(subject, SLATE_DARK), y=-8, scale=1.04),
        [stars, sparkle(-52, -82, 9), sparkle(56, -74, 6)] if held else place(padlock(), y=84, scale=0.72),
    ], 90, 120)


def render():
    for card in range(len(KEEPSAKES)):
        name = f"Cities/{card // 3}/card{card % 3}"
        save(name, 180, 240, _card(card, True))
        save(f"{name}_locked", 180, 240, _card(card, False))
