"""Noises that no instrument makes: clicks, coins, air, explosions. Each peaks near 1."""

import numpy as np

import dsp


def _time(seconds):
    return np.arange(dsp.samples(seconds)) / dsp.RATE


def _fall(seconds):
    return dsp.gain(np.linspace(0, -55, dsp.samples(seconds)))


def _swell(seconds):
    return np.hanning(dsp.samples(seconds))


def _noise(seconds, low, high, seed=0):
    white = np.random.default_rng(seed).standard_normal(dsp.samples(seconds))
    band = dsp.filtered(white, "bandpass", (low, high))
    return band / abs(band).max()


def _glide(seconds, start, end):
    return np.sin(2 * np.pi * np.cumsum(np.geomspace(start, end, dsp.samples(seconds))) / dsp.RATE)


def _struck(seconds, hertz, overtones):
    time = _time(seconds)
    ring = sum(np.sin(2 * np.pi * hertz * ratio * time) * _fall(seconds) ** (1 + index / 2) / (1 + index)
               for index, ratio in enumerate(overtones))
    return ring / abs(ring).max()


def bubble(start, end, seconds=0.12):
    return _glide(seconds, start, end) * _fall(seconds) * np.minimum(_time(seconds) / 0.003, 1)


def knock(hertz, seconds=0.07):
    return dsp.mix((0, 0.8 * _struck(seconds, hertz, (1, 2.4, 4.1))),
                   (0, 0.3 * _noise(0.015, 1500, 6000) * _fall(0.015)))


def splat():
    return _noise(0.11, 500, 3200) * _fall(0.11)


def coin(hertz):
    return _struck(0.35, hertz, (1, 1.51, 2.32, 3.1))


def coins(count, seconds, start=2100, end=3100):
    """A shower whose pitch drifts from start to end."""
    random = np.random.default_rng(count)
    return dsp.mix(*((seconds * (index + random.uniform(0, 0.6)) / count,
                      random.uniform(0.4, 0.8) * coin(hertz * random.uniform(0.94, 1.06)))
                     for index, hertz in enumerate(np.geomspace(start, end, count))))


def whoosh(seconds, start, end):
    """Air rushing past: a band of noise carried along a glide."""
    return _noise(seconds, 30, 0.6 * min(start, end)) * _glide(seconds, start, end) * _swell(seconds)


def creak(seconds):
    times = seconds * np.linspace(0, 1, 22) ** 0.7
    return dsp.mix(*((time, 0.5 * knock(380 + 900 * time, 0.025)) for time in times))


def rattle(times, hertz):
    """Pegs or dice: a knock at each time, no two quite alike."""
    random = np.random.default_rng(len(times))
    return dsp.mix(*((time, random.uniform(0.65, 1) * knock(hertz * random.uniform(0.92, 1.08), 0.05))
                     for time in times))


def scratch():
    return dsp.mix(*((0.11 * stroke, _swell(0.14) * _noise(0.14, low, 2.5 * low, stroke)
                      * abs(_noise(0.14, 40, 300, stroke)) * 2)
                     for stroke, low in enumerate((1700, 2300, 1800, 2500))))


def boom(seconds):
    return dsp.mix((0, _noise(seconds, 50, 700) * _fall(seconds)),
                   (0, 0.6 * _noise(seconds / 3, 500, 5000) * _fall(seconds / 3)),
                   (0, 0.6 * bubble(150, 40, seconds / 2)))


def rocket(seed):
    random = np.random.default_rng(seed)
    whistle = 0.1 * _glide(0.4, 1000 + 150 * seed, 2600) * _swell(0.4)
    sparks = ((0.55 + late, (0.5 - late / 2) * _noise(0.012, 2500, 9000, spark) * _fall(0.012))
              for spark, late in enumerate(random.uniform(0, 0.9, 40)))
    return dsp.mix((0, whistle), (0.4, boom(0.8)), *sparks)
