"""The subjects of the shadow cards, by card id. Each fits 140x150 about the origin."""

from . import keepsakes_abroad as abroad
from . import keepsakes_america as america
from . import keepsakes_seasons as seasons

KEEPSAKES = (
    america.clapperboard, america.film_reel, america.directors_chair,
    america.cable_car, america.sourdough, america.fortune_cookie,
    america.roulette_wheel, america.royal_flush, america.neon_cactus,
    america.yellow_cab, america.big_apple, america.pretzel,
    abroad.double_decker, abroad.teapot, abroad.phone_box,
    abroad.helmet, abroad.scooter, abroad.gelato,
    abroad.trident, abroad.pearl, abroad.seahorse,
    seasons.jack_o_lantern, seasons.cauldron, seasons.witchs_hat,
    seasons.snow_globe, seasons.gingerbread_man, seasons.sleigh_bell,
)
