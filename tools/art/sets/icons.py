"""The interface's icons."""

from kit.lettering import BOLD
from kit.palette import BLUE, CYAN, GOLD, GREEN, INK, ORANGE, RED, VIOLET, WELL, WHITE
from kit.shapes import gloss, polar, rounded, star, star_points
from kit.svg import circle, line, linear, path, place, rect
from props import casino, game, powers, things, treasure
from props.finish import PAPER, box, disc, label, part, save_item, slab, tube

CHECK = "M-30 2L-10 22L31 -23"


def stroked(d, width=18):
    edge = line(d, INK, width + 7)
    return [edge, place(edge, y=4), place(line(d, "#cfc4f2", width), y=1.5),
            place(line(d, WHITE, width - 1), y=-1)]


def filled(d):
    return slab(d, PAPER, 3, 3, 0)


def button(colour, face):
    return [slab(disc(0, -2, 43), colour), gloss(0, -24, 29, 17, 0, 0.45), face]


def glyphs():
    arrow = [(0, -44), (40, 2), (16, 2), (16, 38), (-16, 38), (-16, 2), (-40, 2)]

    def pointing(turn):
        return filled(rounded([turn(x, y) for x, y in arrow], 6))

    nodes = ((24, -27), (-25, -1), (24, 25))
    return {
        "plus": stroked("M-31 0H31M0 -31V31", 20),
        "minus": stroked("M-31 0H31", 20),
        "close": stroked("M-26 -26L26 26M26 -26L-26 26", 20),
        "check": stroked(CHECK, 20),
        "back": stroked("M14 -32L-18 0L14 32", 20),
        "menu": stroked("M-32 -28H32M-32 -1H32M-32 26H32", 14),
        "arrow_up": pointing(lambda x, y: (x, y)),
        "arrow_down": pointing(lambda x, y: (x, -y)),
        "arrow_left": pointing(lambda x, y: (y, x)),
        "arrow_right": pointing(lambda x, y: (-y, x)),
        "play": filled(rounded([(-28, -44), (44, -1), (-28, 42)], 13)),
        "share": [stroked("M24 -27L-25 -1L24 25", 7), [filled(disc(x, y, 14)) for x, y in nodes]],
        "refresh": [stroked("M29 14A32 32 0 1 1 20 -25", 14),
                    filled(rounded([(41, -42), (41, -4), (3, -8)], 4))],
        "spinner": [circle(*polar(36, i * 36), 4 + i * 0.6, WHITE, opacity=0.2 + i * 0.088)
                    for i in range(10)],
    }


def signs():
    slash = tube("M-34 34L34 -34", RED, 10)
    well = rect(-38, -38, 76, 76, linear(WELL, "#35197e"), "#b69cf5", 6, 16)
    link = ((0, -22), (-21, 12), (21, 12))
    return {
        "help": button(ORANGE, label("?", 0, -2, 72, font=BOLD)),
        "info": button(BLUE, [part(disc(0, -24, 7.5), PAPER), part(box(-7, -9, 14, 35, 4), PAPER)]),
        "tick": button(GREEN, place(stroked(CHECK), y=-2, scale=0.68)),
        "social": [slab(box(-42, -44, 84, 84, 22), "#12a9b8"), line("M0 -22L-21 12H21Z", WHITE, 5),
                   [part(disc(x, y, 11), PAPER, 2) for x, y in link]],
        "warning": [slab(rounded([(0, -50), (52, 39), (-52, 39)], 13), GOLD),
                    path("M-7 -17Q0 -24 7 -17L4 11Q0 15 -4 11Z" + disc(0, 25, 6), INK)],
        "no_connection": [tube("M-41 -14Q0 -52 41 -14M-26 5Q0 -20 26 5", CYAN, 11),
                          part(disc(0, 26, 11), CYAN), slash],
        "off": slash,
        "checkbox_off": well,
        "checkbox_on": [well, tube("M-22 -2L-4 18L36 -32", "#4fe57a", 14)],
        "blank": [circle(0, 0, 40, WELL, opacity=0.5), line("M-14 0H14", "#b69cf5", 8),
                  circle(0, 0, 40, "none", "#b69cf5", 5, stroke_dasharray="9 11.9")],
        "star_empty": path(rounded(star_points(0, 4, 50, 27), 6.5), linear("#1a0b45", "#41258f"), "#9478dc",
                           4),
    }


def objects():
    return {
        "coin": treasure.coin(), "gem": treasure.gem(), "star": star(0, 4, 51), "xp": game.xp_badge(),
        "powerup": button(VIOLET, place(game.bolt(), y=-1, scale=0.78)), "store": things.store(),
        "bingo": game.three_balls(), "friends": things.friends(), "you": things.person(ORANGE),
        "map": things.folded_map(), "wheel": casino.mini_wheel(), "slots": casino.mini_slots(),
        "casino": [place(casino.chip(BLUE), 17, -16, 0.68, 15), place(casino.chip(), -11, 9, 0.8, -10)],
        "scratcher": casino.mini_scratcher(), "gift": treasure.gift(), "trophy": things.trophy(),
        "collection": game.card_fan(), "puzzle": game.puzzle_piece(),
        "dauber": place(game.dauber(), scale=1.08, rotate=35), "palette": things.paint_palette(),
        "chart": things.chart(), "exit": things.door(), "settings": things.cog(), "music": things.notes(),
        "sound": things.speaker(), "voice": things.microphone(), "vibrate": things.buzzing_phone(),
        "bell": casino.bell(), "support": things.chat(), "mail": things.mail(), "lock": powers.padlock(),
        "unlock": powers.padlock(opened=True), "video_ad": things.television(), "clock": things.clock(),
        "calendar": things.calendar(), "ticket": things.ticket(),
        "four_corners": game.mini_card(game.CORNERS),
        "heart": things.heart(),
    }


def render():
    for name, picture in {**glyphs(), **signs(), **objects()}.items():
        save_item(f"Icons/{name}", 96, picture)
    save_item("Icons/hand", 128, things.hand())
