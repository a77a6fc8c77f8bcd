"""Achievement subjects, the medals that hold them, and the profile's statistics icons."""

from kit.palette import BLUE, GOLD, GREEN, INK, PINK, RED, SILVER, darken, lighten
from kit.shapes import gloss, polar, rounded, sparkle, star, star_points
from kit.svg import circle, line, mirrored, place, polygon, radial
from props import casino, game, powers, things, treasure
from props.finish import disc, part, rim_of, save_item, scalloped, slab

# Metal, ribbon and field. The outline grows richer too, so that colour is not the only cue.
MEDALS = (("#d9853f", GREEN, "#6a3420"), (SILVER, BLUE, "#46508c"), (GOLD, RED, "#8a3a14"),
          ("#2fcc6e", GOLD, "#0c5238"), ("#3f95ff", GOLD, "#16308a"), ("#f23a5c", GOLD, "#6a0c34"),
          ("#c4f4ff", PINK, "#5a2cb8"))


def medal(stage):
    metal, cloth, field = MEDALS[stage]
    edge = (disc(0, 0, 39), scalloped(38, 20), rounded(star_points(0, 0, 45, 37, 16), 2),
            rounded([polar(44, i * 45 + 22.5) for i in range(8)], 3),
            rounded(star_points(0, 0, 46, 37, 8), 3),
            scalloped(37, 10, 0.65), rounded(star_points(0, 0, 45, 35, 12), 1))[stage]
    tail = [part("M-29 20L-39 46L-27 44L-19 53L-6 28Z", cloth, 1.5),
            line("M-19 26L-27 43", lighten(cloth, 0.6), 2.5)]
    feathers = [place(part("M0 0Q-9 -10 0 -23Q9 -10 0 0Z", GOLD, 1.2), *polar(31, angle), rotate=angle + 38)
                for angle in range(310, 310 - 20 * (stage - 1), -20)] if stage > 2 else None
    spots = [polar(36, 180 + (i - stage / 2) * 17) for i in range(stage + 1)]
    pips = [[circle(x, y, 7, INK) for x, y in spots],
            [polygon(star_points(x, y + 0.3, 5.4), "#ffe45e") for x, y in spots]]
    return place([mirrored([tail, feathers]), slab(edge, metal, 2, 1.6, 1),
                  circle(0, 0, 31.5, radial(lighten(field, 0.35), field, darken(field, 0.3)), rim_of(metal),
                         1.5),
                  circle(0, 0, 33, "none", lighten(metal, 0.7), 1.2), gloss(0, -17, 21, 12, 0, 0.25), pips,
                  sparkle(31, -32, 10) if stage == 6 else None], y=-4)


def badged(subject, badge):
    return [place(subject, -5, -4, 0.88), place(badge, 27, 26, 0.46)]


def rosette():
    return [medal(2), star(0, -4, 26)]


def achievement_subjects():
    return (game.mini_card(game.DIAGONAL), game.three_balls(), things.trophy(), treasure.coin(),
            treasure.gem(),
            things.globe(), things.flag(), game.card_fan(), game.mini_card(game.CORNERS), casino.mini_slots(),
            casino.mini_wheel(), casino.mini_scratcher(), game.puzzle_piece())


def profile_icons():
    best = powers.crown()
    return (game.mini_card(game.DIAGONAL), game.three_balls(), things.clock(), things.trophy(), rosette(),
            place(treasure.coin_pile(2), scale=0.92), badged(treasure.coin(), best),
            place(treasure.gem_pile(2), scale=0.86), badged(treasure.gem(), best), things.globe(),
            badged(things.folded_map(), things.heart()), things.flag(),
            badged(powers.purse(), things.heart()),
            game.card_fan(), game.mini_card(game.CORNERS), casino.mini_slots(), casino.mini_scratcher(),
            casino.mini_wheel(), game.puzzle_piece())


def render():
    for stage in range(len(MEDALS)):
        save_item(f"Medals/{stage}", 128, medal(stage))
    for kind, subject in enumerate(achievement_subjects()):
        save_item(f"Achievements/{kind}", 96, subject)
        for stage in range(len(MEDALS)):
            save_item(f"Achievements/{kind}_{stage}", 128, medal(stage), place(subject, y=-5, scale=0.52))
    for row, icon in enumerate(profile_icons()):
        save_item(f"Profile/{row}", 96, icon)
