"""The ground and the scenery round each city of the maps."""

from collections import namedtuple

from kit.palette import BINGO, BLUE, CYAN, GOLD, GREEN, PINK, RED, WHITE
from kit.shapes import star
from kit.svg import place

from .cities import atlantis, hollywood, las_vegas, london, new_york, north_pole, rome, san_francisco
from .cities import spooky_hollow
from .land import (bush, cactus, cypress, fir, flower_bed, mesa, mound, palm, pond, rock, stone_pine, tree)
from .route import Prop
from .town import car, column, cottage, ferris_wheel, fountain, sailboat, street_lamp, tower

# `far` and `near` colour the ground; `afloat` sails on the river along the region's far edge.
Region = namedtuple("Region", "far near props afloat", defaults=(None,))

WORLD = (
    Region("#ffb067", "#d94c94", (
        Prop(mound("#7cbf4f"), 0.9, 110, 80, 3),
        Prop(cottage("#fff0d8", "#17a5a0"), 0.9, 50, 84, 4), Prop(pond("#3cd4f0", WHITE), 0.7, 84, 64, 2),
        Prop(car(CYAN, False), 0.55, 90, 66, 2), Prop(hollywood.film_camera(), 0.55, 50, 156, 2),
        Prop(palm(), 0.55, 66, 250, 20), Prop(bush(bloom=PINK), 0.8, 36, 42, 12),
        Prop(place(star(0, -20, 22), scale=(1, 0.65)), 1, 24, 28, 12)), sailboat(PINK)),
    Region("#8fe0a4", "#23a892", (
        Prop(place(san_francisco.terrace(3, 0), -70), 0.62, 108, 156, 4),
        Prop(mound("#4cb878"), 0.9, 110, 80, 3), Prop(san_francisco.lighthouse(), 0.85, 44, 134, 1),
        Prop(san_francisco.cable_car(), 0.6, 84, 106, 1), Prop(fir(), 0.8, 46, 130, 18),
        Prop(bush(bloom=GOLD), 0.7, 36, 42, 6),
        Prop(flower_bed("#ff7a2c", WHITE), 1, 28, 28, 12)), sailboat()),
    Region("#5a1a8c", "#c8407c", (
        Prop(las_vegas.casino("#9a45e6"), 0.62, 94, 210, 2),
        Prop(ferris_wheel(70, CYAN, BINGO), 0.85, 80, 170, 1), Prop(mesa("#f07a4a"), 0.85, 90, 104, 6),
        Prop(las_vegas.die(), 0.7, 42, 72, 3), Prop(las_vegas.chips(*BINGO[:4]), 0.8, 32, 50, 3),
        Prop(cactus(), 0.68, 36, 118, 16), Prop(rock("#d9708c"), 0.6, 40, 36, 10))),
    Region("#6f9cf0", "#2f48b0", (
        Prop(new_york.crowned_tower(), 0.55, 38, 340, 1), Prop(tower(70, 150, "#d0705a"), 0.8, 40, 164, 6),
        Prop(tower(62, 190, "#38b0d8"), 0.75, 36, 204, 6), Prop(new_york.cab(), 0.52, 90, 80, 3),
        Prop(tower(76, 100, "#a478e8"), 0.8, 42, 114, 8), Prop(tree("#ffa02c"), 0.62, 50, 116, 7),
        Prop(tree(), 0.55, 50, 116, 7), Prop(street_lamp(), 0.42, 30, 204, 6)), new_york.ferry()),
    Region("#8cc878", "#2c7a58", (
        Prop(ferris_wheel(70, WHITE, (RED,)), 0.9, 80, 170, 1), Prop(pond(bank="#b8dc90"), 0.85, 84, 64, 2),
        Prop(cottage("#c8705a", london.SLATE), 0.9, 50, 84, 7), Prop(london.bus(), 0.55, 90, 116, 2),
        Prop(london.phone_box(), 0.58, 30, 114, 3), Prop(london.guard(), 0.58, 24, 126, 3),
        Prop(tree("#2f9c4c"), 0.72, 50, 116, 16),
        Prop(flower_bed(RED, WHITE), 1, 28, 28, 12)), sailboat(BLUE)),
    Region("#ffe08a", "#d9903c", (
        Prop(place(rome.aqueduct(4), -100), 0.8, 104, 90, 2), Prop(mound("#a8b845"), 0.85, 110, 80, 2),
        Prop(rome.ruin(), 0.58, 72, 160, 3), Prop(fountain(), 0.65, 76, 124, 1),
        Prop(cottage("#fff0d0", rome.TILE), 0.85, 50, 84, 4), Prop(stone_pine(), 0.6, 84, 184, 6),
        Prop(cypress(), 0.7, 22, 140, 18), Prop(bush("#6ca83c", "#7a2ca8"), 0.7, 36, 42, 9))),
    Region("#0c58a8", "#2fd4d8", (
        Prop(atlantis.turret(110), 0.7, 34, 186, 4), Prop(atlantis.clam(), 0.7, 48, 80, 2),
        Prop(column(90, atlantis.MARBLE), 0.7, 26, 98, 4), Prop(atlantis.coral(PINK), 0.75, 54, 96, 6),
        Prop(atlantis.coral(atlantis.ORANGE), 0.65, 54, 96, 5), Prop(atlantis.kelp(), 0.6, 36, 176, 12),
        Prop(atlantis.sponge(atlantis.VIOLET), 0.7, 32, 68, 6),
        Prop(place(atlantis.fish(GOLD), y=-26), 0.6, 42, 50, 8),
        Prop(place(atlantis.jellyfish(), y=-54), 0.6, 32, 86, 4))),
)

SEASONS = {
    "Halloween": Region("#3c2678", "#2a1a5e", (
        Prop(cottage("#6a4a9c", "#251548"), 0.95, 50, 84, 3),
        Prop(spooky_hollow.dead_tree(), 0.62, 72, 224, 7), Prop(fir("#1f6a70"), 0.9, 46, 130, 14),
        Prop(spooky_hollow.pumpkin(), 0.55, 44, 74, 8), Prop(spooky_hollow.headstone(), 0.7, 30, 62, 4),
        Prop(spooky_hollow.ghost(), 0.7, 42, 76, 2), Prop(street_lamp(spooky_hollow.SOOT), 0.5, 30, 204, 4),
        Prop(rock("#6a5ca0"), 0.55, 40, 36, 8))),
    "Christmas": Region("#d4e8ff", "#a8c8f5", (
        Prop(cottage("#c9743a", RED), 0.95, 50, 84, 3), Prop(pond("#8fdcf8", WHITE), 0.8, 84, 64, 2),
        Prop(north_pole.trimmed_fir(), 0.9, 46, 146, 4), Prop(fir(snow=True), 0.85, 46, 130, 16),
        Prop(north_pole.snowman(), 0.62, 50, 140, 3), Prop(north_pole.candy_cane(), 0.55, 40, 130, 5),
        Prop(north_pole.gift(RED), 0.7, 28, 58, 4), Prop(north_pole.gift(GREEN), 0.6, 28, 58, 4))),
}
