"""Every effect, as layers of jingles (scores/jingles.abc) and noises (foley.py)."""

from functools import partial

import numpy as np

import dsp
import levels
import score
from foley import boom, bubble, coin, coins, creak, knock, rattle, rocket, scratch, splat, whoosh

CHARM_SECONDS = 8
FLOWER_NOTES = "C, D, E, G, A, C D E G A c d e g a".split()


def band(tune):
    clip = dsp.mix(*((0, tune.play(voice)) for voice in tune.voices))
    clip = dsp.reverb(dsp.filtered(clip, "bandpass", (50, 7500)), 0.9, 0.2)
    return clip / abs(clip).max()


def jingle(title):
    return band(score.jingles()[title])


def pluck(note):
    abc = f"X:1\nT:pluck\nM:none\nL:1/4\nQ:1/4=70\nK:C\nV:1\n%%MIDI program 24\n{note}"
    return band(score.Score.parse(abc))


def wheel():
    # A peg for each step of a spin of average length; at full speed only every other one can be told apart.
    return rattle(np.cumsum([0] + [0.025] * 8 + [0.05] * 50 + [0.1] * 13 + [0.15] * 7), 1250)


def reels():
    whirr = rattle(np.arange(0, 3, 0.06), 620)
    blips = dsp.mix(*((0.12 * step, bubble(hertz, hertz, 0.2))
                      for step, hertz in enumerate((523, 784, 659, 1047) * 6)))
    return [(0, whirr), (0, 0.4 * blips)]


def reel_stop(title):
    return [(0, knock(240, 0.14)), (0, 0.7 * jingle(title))]


# Each recipe gives (start in seconds, clip) layers. A bare title is that jingle alone.
RECIPES = {
    "btnSound": lambda: [(0, bubble(620, 1250, 0.11)), (0, 0.35 * knock(1500, 0.03))],
    "failSound": "refuse",
    "popupSFX": lambda: [(0, 0.6 * whoosh(0.16, 700, 2200)), (0.07, bubble(380, 1300, 0.2))],
    "panelSFX": lambda: [(0, whoosh(0.34, 600, 2400)), (0.27, 0.3 * knock(700))],
    "mainMenuSFX": lambda: [(0, whoosh(0.28, 1900, 700)), (0.2, 0.4 * bubble(520, 900))],
    "gainSFX": lambda: [(0, coins(9, 0.5))],
    "looseSFX": lambda: [(0, coins(4, 0.3, 2300, 1400)), (0.3, 0.5 * knock(330, 0.12))],
    "instantGameSFX": lambda: [(0, 0.7 * whoosh(0.4, 600, 3500)), (0.1, jingle("off_we_go"))],
    "continueGameStart": "ready",
    "toastSound": "chime",
    "achievementSFX": "award",
    "daubSound": lambda: [(0, bubble(430, 170, 0.16)), (0, 0.6 * splat()), (0.03, 0.6 * bubble(600, 1500))],
    "ballTimerSFX": lambda: [(0, rattle((0, 0.13, 0.22, 0.28, 0.32), 950))],
    "GettingBingoSFX": "fanfare",
    "wrongBingoSFX": "wrong",
    "fireworksSFX": lambda: [(0, rocket(0)), (0.45, 0.7 * rocket(1)), (0.95, 0.9 * rocket(2))],
    "TreasureChestSFX": lambda: [(0, creak(0.25)), (0.22, jingle("treasure")), (0.5, 0.4 * coins(7, 0.45))],
    "BonusSquareSFX": "bonus",
    "shadowCardSFX": lambda: [(0, 0.4 * whoosh(0.3, 900, 3000)), (0.05, jingle("mystery"))],
    "powerupActiveSound": lambda: [(0, 0.8 * whoosh(0.45, 500, 4000)), (0.03, jingle("power"))],
    "powerupReadySFX": "charged",
    "PurseCharmSFX": lambda: [(0, jingle("purse")), (2.6, 0.25 * coins(3, 0.25))],
    "MartiniCharmSFX": lambda: [(0, jingle("martini")), (2.9, 0.2 * coin(2637))],
    "CrownCharmSFX": "crown",
    "DiceCharmSFX": lambda: [(0, rattle((0, 0.04, 0.12, 0.17, 0.26, 0.3, 0.39), 1700))],
    "guitarFlower15": "strum",
    "breakDownNormal": "row",
    "breakDownLast": "total",
    "levelProgressSFX": "climb",
    "levelUpSFX": "level_up",
    "collectAudio": lambda: [(0, jingle("share")), (0.1, 0.3 * coins(6, 0.4))],
    "collectAndShareAudio": lambda: [(0, jingle("collect")), (0.1, 0.3 * coins(5, 0.3))],
    "UnlockItemSFX": lambda: [(0, 0.5 * rattle((0, 0.06), 1100)), (0.1, jingle("unlocked"))],
    "sfxcollect": lambda: [(0, jingle("sparkle")), (0, 0.4 * coins(5, 0.35))],
    "buyDauberSFX": lambda: [(0, 0.6 * coins(3, 0.15)), (0.12, jingle("till"))],
    "changeDauberSFX": lambda: [(0, 0.5 * splat()), (0, bubble(400, 800)), (0.09, bubble(600, 1400, 0.18))],
    "unlockSFX": "city_unlock",
    "starSFX": "star",
    "puzzleRevealSFX": lambda: [(0, jingle("piece")), (0.25, 0.5 * knock(800))],
    "puzzleCompleteSFX": "picture",
    "purchaseSFX": lambda: [(0, 0.7 * rattle((0, 0.04, 0.08), 700)), (0.05, jingle("till")),
                            (0.3, 0.5 * coins(12, 0.7))],
    "wheelSound": lambda: [(0, wheel()), (0, 0.7 * whoosh(0.6, 1800, 600))],
    "wheelTickSFX": lambda: [(0, knock(1250))],
    "wheelWinSFX": lambda: [(0, jingle("prize")), (0.65, 0.3 * coins(14, 0.9))],
    "spinButtonSound": lambda: [(0, 0.6 * rattle(np.arange(0, 0.22, 0.035), 900)), (0.25, knock(220, 0.16)),
                                (0.25, 0.6 * whoosh(0.5, 400, 1500))],
    "reelSpinSound": reels,
    "Reel1Sound": partial(reel_stop, "stop_low"),
    "Reel2Sound": partial(reel_stop, "stop_middle"),
    "Reel3Sound0": partial(reel_stop, "stop_high"),
    "Reel3Sound1": partial(reel_stop, "stop_top"),
    "PostWinLoop0": lambda: [(0, jingle("prize_swing")), (0.6, 0.3 * coins(18, 1.2))],
    "PostWinLoop1": lambda: [(0, jingle("prize_bells")), (0.5, 0.3 * coins(20, 1.3))],
    "scratchSFX": lambda: [(0, scratch())],
    "scratchWinSFX": lambda: [(0, jingle("lucky")), (0.3, 0.35 * coins(6, 0.4))],
    "bombSFX": lambda: [(0, boom(1.6))],
    **{f"guitarFlower{index}": lambda note=note: [(0, pluck(note))]
       for index, note in enumerate(FLOWER_NOTES)},
}


def render(name):
    recipe = RECIPES[name]
    clip = jingle(recipe) if isinstance(recipe, str) else dsp.mix(*recipe())
    if name in levels.CHARM_LOOPS:
        clip = dsp.wrap(dsp.reverb(dsp.filtered(clip, "lowpass", 4000), 2.5, 0.6), dsp.samples(CHARM_SECONDS))
    else:
        clip = dsp.trim(dsp.filtered(clip, "highpass", 40), floor=-42)
    return dsp.level(clip, levels.effect(name))


def clips():
    return {f"Sounds/Effects/{name}": partial(render, name) for name in RECIPES}
