"""Piles of coins and gems, and the milestone chests."""

from kit.svg import save
from props.finish import save_item
from props.treasure import CHEST_TIERS, chest, coin_pile, gem_heap, gem_pile, open_chest

PILE_VIEW = (-65, -52, 130, 104)


def render():
    for size in range(6):
        save(f"Textures/FortuneWheel/Coins/WheelMiniGameElements_{size}_100%", 120, 96, coin_pile(size),
             view=PILE_VIEW)
        save(f"Items/Coins/{size}", 180, 144, coin_pile(size), view=PILE_VIEW)
        save(f"Items/Gems/{size}", 180, 144, gem_pile(size), view=PILE_VIEW)
    for tier in range(len(CHEST_TIERS)):
        save_item(f"Chests/Closed{tier}", 160, chest(tier))
        save_item(f"Chests/Open{tier}", 160, open_chest(tier, gem_heap(-2, 4)))
