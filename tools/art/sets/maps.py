"""The world map's tiles, clouds and signs, and the seasonal maps."""

from random import Random

from kit.lettering import BLACK, text
from kit.palette import BINGO, CREAM, GOLD, GOLD_RIM, GREEN, NIGHT, RED, VIOLET, WHITE, WOOD, darken, lighten
from kit.shapes import GOLD_PAINT, gloss, glow, rounded, shaded, shadow, solid, star, star_points
from kit.svg import circle, ellipse, line, linear, mirrored, path, place, rect, save
from scenery.cities import atlantis, north_pole, spooky_hollow
from scenery.clouds import bank, heap
from scenery.land import crest, glitter, ripples
from scenery.paint import WIDE, box, bulbs, wash
from scenery.regions import SEASONS, WORLD
from scenery.route import (CITIES, ISLAND_DROP, MAP_HEIGHT, MIDDLE, TILE, TILES, city_point, leg, sample,
                           scatter, side, sign_point, spaced, standing, trace)
from scenery.sky import beam, firework, moon, snowfall, stars
from scenery.town import sailboat

HORIZON = 900
SHORE = CITIES - 2


def far_edge(city):
    return city_point(city)[1] - 345 if city < CITIES - 1 else HORIZON


def near_edge(city):
    return far_edge(city - 1) + 50 if city else MAP_HEIGHT


def dry_land(city):
    """The heights between which a region's props may stand."""
    top = max(far_edge(city) + 70, HORIZON + 400)
    if city == 0:
        return top, MAP_HEIGHT + 20
    return top, near_edge(city) - (170 if WORLD[city - 1].afloat or city > SHORE else 90)


def approach():
    """The road from the map's foot to the first city."""
    x, y = city_point(0)
    return [[(MIDDLE + 60, MAP_HEIGHT + 40), (MIDDLE + 60, y + 440), (MIDDLE + 236, y + 420),
             (MIDDLE + 200, y + 260)],
            [(MIDDLE + 200, y + 260), (MIDDLE + 170, y + 120), (x + 130, y + 130), (x, y + ISLAND_DROP)]]


def mottle(top, bottom, colour, seed):
    """Patches and tufts that keep open ground from looking bare."""
    chance = Random(seed)
    spots = [(chance.randint(0, WIDE), chance.randint(top, bottom)) for _ in range(84)]
    return [[ellipse(x, y, 50 + x % 70, 16 + x % 70 / 4, WHITE if y % 2 else NIGHT, opacity=0.06)
             for x, y in spots[:24]],
            line("".join(f"M{x - 7} {y - 7}l4 7M{x} {y - 10}v10M{x + 7} {y - 7}l-4 7" for x, y in spots[24:]),
                 colour, 2.5, opacity=0.4)]


def ground(city):
    """A region's land; its far edge is a river bank, a ridge or the beach."""
    region, top, bottom = WORLD[city], far_edge(city), near_edge(city)
    edge = crest(top, 26, city)
    if region.afloat:
        border = [place([line(edge, "#f7e6b0", 96), line(edge, "#1f86d0", 80), line(edge, "#45bdf0", 58),
                         line(edge, WHITE, 3, stroke_dasharray="26 60", opacity=0.6)], y=-44)]
    elif city == SHORE:
        border = [line(edge, WHITE, 150, opacity=0.2), line(edge, WHITE, 92, opacity=0.8),
                  line(edge, "#fff0c0", 76)]
    else:
        border = [place(line(edge, NIGHT, 30, opacity=0.2), y=-12), line(edge, lighten(region.far, 0.3), 12)]
    return [border, path(f"{edge}V{bottom}H0Z", linear(region.far, region.near)),
            mottle(top + 60, bottom - 60, darken(region.near), city),
            [place(region.afloat, x, top - 34, 0.55) for x in (60, MIDDLE - 330 * side(city), 1040)
             if region.afloat]]


def ocean():
    """The sea round the last city, and the night sky that ends the tour."""
    region = WORLD[-1]
    return [wash(0, HORIZON + 1, NIGHT, "#3a1c8c", "#b84aa8"), stars(170, HORIZON - 60),
            moon(MIDDLE, HORIZON - 30, 130), beam(200, HORIZON, 18, 700), beam(912, HORIZON, -18, 700),
            [firework(x, y, r, BINGO[i % 5])
             for i, (x, y, r) in enumerate(((300, 610, 84), (820, 560, 96), (560, 420, 70), (90, 420, 70),
                                            (1030, 720, 60), (330, 250, 64), (800, 220, 70)))],
            wash(HORIZON, near_edge(CITIES - 1), "#2a2c94", region.far, "#14a0c8", region.near),
            ripples(HORIZON + 10, near_edge(CITIES - 1), 150), glitter(MIDDLE, HORIZON + 10, 230, 260, CREAM),
            place(sailboat(), 300, HORIZON + 90, 0.7),
            place(atlantis.whale("#123c8c"), 800, HORIZON + 220, 1.1, flip=True),
            place(atlantis.bubbles(50, WIDE, 720), y=HORIZON + 300)]


def red_carpet(curves):
    d = trace(curves)
    lights = [glow(x, y, 13, GOLD) + circle(x, y, 4.5, CREAM) for x, y in spaced(curves, 38)]
    return [place(line(d, NIGHT, 84, opacity=0.25), y=8), line(d, GOLD_RIM, 80), line(d, GOLD, 75),
            line(d, "#8f0f34", 60), line(d, "#dc2448", 54), line(d, "#f0405c", 30), lights]


def clearing(x, y):
    """The ground under a marker, from its island down to its figures."""
    return x, y + 90, 215, 260


def world():
    curves = approach() + [curve for city in range(CITIES - 1) for curve in leg(city)]
    road = sample(curves)
    clearings = [spot for city in range(CITIES)
                 for spot in (clearing(*city_point(city)), (*sign_point(city), 60, 80))]
    planted = []
    for city, region in enumerate(WORLD):
        planted += scatter(region.props, *dry_land(city), road, clearings, city, planted[-60:])
    for tile in range(TILES):
        top = MAP_HEIGHT - (tile + 1) * TILE
        shown = [city for city in range(CITIES)
                 if far_edge(city) - 130 < top + TILE and near_edge(city) > top]
        lands = [ground(city) for city in reversed(shown) if city < CITIES - 1]
        near = [curve for curve in curves if curve[3][1] - 60 < top + TILE and curve[0][1] + 60 > top]
        save(f"Map/Road/tile_{tile}", WIDE, TILE, ocean() if top < near_edge(CITIES - 1) else None, lands,
             red_carpet(near) if near else None,
             [glow(*city_point(city), 250, WHITE, 0.35) for city in range(CITIES)
              if abs(city_point(city)[1] - top - 360) < 620],
             standing(planted, top, top + TILE), view=(0, top, WIDE, TILE))


def seasonal_tile(region, lane):
    """Everything is drawn three times, a tile apart, so that the picture repeats without a seam."""
    x, y = city_point(1)[0], city_point(1)[1] % TILE + ISLAND_DROP

    def bend(y):
        return [[(x, y), (x, y - 190), (330, y - 170), (330, y - 360)],
                [(330, y - 360), (330, y - 550), (x, y - 530), (x, y - TILE)]]

    curves = [curve for shift in (2, 1, 0) for curve in bend(y + shift * TILE)]
    planted = scatter(region.props, 30, TILE - 10, sample(curves),
                      [(x, y + shift - 40, 150, 140) for shift in (0, TILE)], 5)
    d, shifts = trace(curves), (-TILE, 0, TILE)
    return [wash(0, TILE, region.near, region.far, region.near),
            mottle(40, TILE - 40, darken(region.near), 1), line(d, darken(lane, 0.45), 76), line(d, lane, 66),
            line(d, lighten(lane, 0.15), 40), [circle(px, py, 4.5, CREAM) for px, py in spaced(curves, 38)],
            [place(standing(planted, -shift, TILE - shift), y=shift) for shift in shifts]]


def new_tag(colour):
    return [mirrored(solid("M52 96L34 142 54 136 64 148 76 104Z", darken(colour, 0.15)), 75),
            path(rounded(star_points(75, 68, 65, 54, 14), 5), GOLD_PAINT, GOLD_RIM, 3),
            circle(75, 68, 47, shaded(colour), darken(colour, 0.5), 3), gloss(75, 42, 30, 16, opacity=0.5),
            place(text("NEW", 0, 11, 33, WHITE, darken(colour, 0.6), 3, 2, BLACK), 75, 68, rotate=-10)]


def milestone_sign():
    chest = [solid("M44 76V64Q44 42 64 42H96Q116 42 116 64V76Z", WOOD), solid("M44 74H116V110H44Z", WOOD),
             [rect(x, 43, 9, 67, GOLD_PAINT, GOLD_RIM, 1.5) for x in (54, 97)],
             rect(42, 71, 76, 7, GOLD_PAINT, GOLD_RIM, 1.5, r=2),
             rect(71, 66, 18, 22, GOLD_PAINT, GOLD_RIM, r=5), circle(80, 76, 3.5, GOLD_RIM)]
    return [shadow(80, 178, 56, 11), box(70, 120, 20, 60, WOOD, 4),
            rect(8, 22, 144, 112, GOLD_PAINT, GOLD_RIM, 3, r=24),
            rect(21, 35, 118, 86, shaded(VIOLET, 0.1, 0.45), GOLD_RIM, r=13), glow(80, 78, 52, GOLD, 0.7),
            bulbs("M34 28h92q20 0 20 20v60q0 20-20 20H34q-20 0-20-20V48q0-20 20-20", 5, 16, WHITE),
            place(chest, y=4), star(48, 24, 15), star(112, 24, 15), star(80, 22, 21)]


def here_arrow():
    d = rounded([(8, 26), (70, 26), (70, 2), (128, 48), (70, 94), (70, 70), (8, 70)], 9)
    return [place(path(d, NIGHT, NIGHT, 7, opacity=0.35), y=4), line(d, GOLD_RIM, 10),
            path(d, shaded("#9a45e6"), GOLD, 6), gloss(46, 37, 30, 6), star(84, 49, 15),
            bulbs("M24 52H62", 6, 16)]


def render():
    world()
    for index in range(3):
        save(f"Map/Clouds/cloud_{index}", 520, 280, heap(index))
    save("Map/Clouds/bank", WIDE, 560, bank())
    save("Map/Signs/milestone", 160, 190, milestone_sign())
    save("Map/Signs/here", 130, 100, here_arrow(), view=(-2, -3, 134, 103))
    for name, city, lane, tag, clouds, weather in (
            ("Halloween", spooky_hollow, "#b8703c", VIOLET, ("#b49ae6", "#4a2c88"),
             stars(30, TILE - 12, top=12, colour="#c8ff8a")),
            ("Christmas", north_pole, RED, GREEN, (WHITE, "#8fb4e6"), snowfall(90, WIDE, TILE))):
        folder = f"Map/Seasonal/{name}"
        save(f"{folder}/background", WIDE, TILE, seasonal_tile(SEASONS[name], lane), weather)
        save(f"{folder}/city_Image", 380, 300, city.landmark())
        save(f"{folder}/new_Tag", 150, 150, new_tag(tag))
        save(f"{folder}/clouds", WIDE, 560, bank(*clouds))
