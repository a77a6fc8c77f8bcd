"""The nine hosts, in city order."""

from kit.palette import GOLD, ORANGE, RED
from kit.svg import join, line, mirrored, place

from . import heads_abroad as abroad
from . import heads_america as america
from .character import Character
from .keepsakes import KEEPSAKES
from .pen import bead, part, tubes
from .wardrobe import boa, bow_tie, buttonhole, necklace, neckline, necktie, sequins, shirt_front


def _held(card, scale=0.48, y=0):
    """Each host shows off one of the city's shadow cards."""
    return place(KEEPSAKES[card](), 2, y, scale, -8)


def _stola():
    drape = [part("M30 64L58 76C52 112 0 134 -60 130L-62 108C-10 116 26 98 30 64Z", RED, 2.6),
             line("M42 78Q24 122 -48 120", "#9a1230", 2), bead(44, 78, 8.5, GOLD)]
    return join([neckline("#e6eaff", GOLD), drape])


def _cape():
    return join([neckline(abroad.CAT, ORANGE), sequins(GOLD),
                 tubes(ORANGE, ("M-26 70Q0 86 26 70", 6), edge=2),
                 bead(0, 88, 9, "#9be02a")])


PINSTRIPES = mirrored(line("M18 124L18 134M30 112L30 130M42 96L42 124M53 84L53 114", "#8f9ad8", 1.2))

HOSTS = (
    Character(america.lion, "#fff4e0", shirt_front("#33294f") + bow_tie("#33294f", 89) + buttonhole(RED),
              america.LION, "#e0408c", _held(0), behind=america.lion_mane(), cuff=GOLD),
    Character(america.otter, "#14a0a0", shirt_front("#0c5f70") + bow_tie("#ff6a3c"), america.OTTER, "#ff8a4c",
              _held(4, y=6)),
    Character(america.flamingo, "#d81b55", neckline(america.FLAMINGO, GOLD) + sequins() + boa("#ffdcee"),
              america.FLAMINGO, "#6a35d0", _held(7, 0.46, 4), behind=america.flamingo_plumes(),
              sleeve=america.FLAMINGO, cuff=GOLD, grip="wing"),
    Character(america.raccoon, "#3d4684", PINSTRIPES + shirt_front("#262a58") + necktie(GOLD), "#5a536e",
              "#2b9bf0", _held(11), tail=america.raccoon_tail()),
    Character(abroad.bulldog, "#2c4fb8", shirt_front("#1a2a6a") + bow_tie(RED, 91) + buttonhole("#ffffff"),
              abroad.BULLDOG, "#e8404f", _held(13, 0.48, 4)),
    Character(abroad.wolf, "#fff4e0", _stola(), "#dfe5fa", "#22a860", _held(17, 0.62, -12),
              grips_prop=True, sleeve=abroad.WOLF, cuff=GOLD),
    Character(abroad.octopus, "#12b0a8",
              neckline(abroad.OCTOPUS, GOLD) + sequins() + necklace("#f4ecff", "#2fd0f5"),
              abroad.OCTOPUS, "#14b4dc", limbs=abroad.octopus_arms),
    Character(abroad.cat, "#7a35d0", _cape(), "#5a5088", "#8fd02a", _held(21, 0.46, 4),
              behind=abroad.cat_collar(),
              cuff=ORANGE),
    Character(abroad.bear, "#d8283f", shirt_front("#fff4e0") + bow_tie("#1fb45a", 89), abroad.BEAR, "#4aa8f0",
              _held(26, 0.46, 2)),
)
