"""How loud each clip is meant to be, in ear-weighted dB below full scale."""

MUSIC = -18  # over the whole piece; the others are for the loudest tenth of a second
VOICE = -14
EFFECT = -17

CHARM_LOOPS = ("PurseCharmSFX", "MartiniCharmSFX", "CrownCharmSFX")

# Sounds heard over and over, or under the caller's voice, stay in the background.
_BACKGROUND = {
    "PurseCharmSFX": -28,  # the game plays this one at half volume
    "MartiniCharmSFX": -33,
    "CrownCharmSFX": -33,
    "ballTimerSFX": -27,
    "wheelTickSFX": -26,
    "DiceCharmSFX": -24,
    "guitarFlower": -23,
    "wheelSound": -20,
    "reelSpinSound": -21,
    "btnSound": -21,
    "popupSFX": -21,
    "panelSFX": -22,
    "mainMenuSFX": -22,
    "scratchSFX": -21,
}


def effect(name):
    return _BACKGROUND.get(name.rstrip("0123456789"), EFFECT)
