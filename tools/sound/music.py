"""The map's theme and the cities' loops: each score twice through, the second time with another lead."""

from functools import partial

import numpy as np

import dsp
import levels
import score

# Resource, score, seconds of echo, share of echo.
PIECES = (
    ("Sounds/Music/introMusic", "map", 1.5, 0.25),
    ("Cities/0/music", "hollywood", 2.2, 0.4),
    ("Cities/1/music", "san_francisco", 1.3, 0.22),
    ("Cities/2/music", "las_vegas", 1.3, 0.22),
    ("Cities/3/music", "new_york", 0.9, 0.16),
    ("Cities/4/music", "london", 1.6, 0.28),
    ("Cities/5/music", "rome", 1.2, 0.22),
    ("Cities/6/music", "atlantis", 3.5, 0.6),
    ("Cities/7/music", "halloween", 2.4, 0.4),
    ("Cities/8/music", "christmas", 1.8, 0.3),
)

# Loudness against the lead in dB, and place from left (-1) to right (1).
DESK = {"lead": (0, 0.1), "counter": (-7, -0.45), "chords": (-6, 0.45), "bass": (-5, 0), "drums": (-7, -0.1)}


def playing_loudness(clip):
    """Loudness with the rests left out, so that a voice of few notes is not turned up to make up for them."""
    power = dsp.weighted_power(clip)
    block = dsp.samples(0.4)
    blocks = power[:len(power) // block * block].reshape(-1, block).mean(axis=1)
    return 10 * np.log10(blocks[blocks > blocks.mean() / 4].mean())


def track(tune, voice, reprise):
    decibels, place = DESK[voice]
    clip = dsp.filtered(tune.play(voice, reprise), "highpass", 40 if voice in ("bass", "drums") else 110)
    clip *= dsp.gain(decibels - playing_loudness(clip))
    angle = (place + 1) * np.pi / 4
    return np.outer(clip, (np.cos(angle), np.sin(angle)))


def render(name, echo, wet):
    tune = score.piece(name)
    chorus = tune.seconds()
    tracks = [(chorus * reprise, track(tune, voice, reprise))
              for reprise in (False, True) for voice in tune.voices]
    loop = dsp.wrap(dsp.reverb(dsp.mix(*tracks), echo, wet), dsp.samples(2 * chorus))
    return dsp.level(loop, levels.MUSIC, dsp.average_loudness)


def clips():
    return {resource: partial(render, *settings) for resource, *settings in PIECES}
