"""Sample arithmetic shared by the music, the effects and the voices. A clip is a float array, time first."""

import subprocess
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

RATE = 44100
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def run(*command, feed=None):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]}: {(done.stderr + done.stdout).decode(errors='replace')}")
    return done.stdout


def read(path, *effects, channels=1):
    """Decodes a file, through the given sox effects."""
    raw = run("sox", "-R", path, "-t", "f32", "-r", RATE, "-c", channels, "-", *effects)
    clip = np.frombuffer(raw, np.float32).astype(float)
    return clip if channels == 1 else clip.reshape(-1, channels)


def write(resource, clip, quality):
    path = ASSETS / f"{resource}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number keeps an unchanged clip's file unchanged.
    run("oggenc", "-Q", "-r", "-R", RATE, "-C", clip.ndim, "-q", quality, "--serial", 1, "-o", path, "-",
        feed=np.round(clip * 32767).astype("<i2").tobytes())


def per_channel(curve, clip):
    return curve if clip.ndim == 1 else curve[:, None]


def filtered(clip, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), clip, axis=0)


def mix(*layers):
    """Sums (start in seconds, clip) pairs."""
    length = max(samples(start) + len(clip) for start, clip in layers)
    total = np.zeros((length, *layers[0][1].shape[1:]))
    for start, clip in layers:
        total[samples(start):][:len(clip)] += clip
    return total


def wrap(clip, length):
    """Makes a loop: whatever rings on past the end sounds over the start."""
    loop = np.zeros((length, *clip.shape[1:]))
    for start in range(0, len(clip), length):
        piece = clip[start:start + length]
        loop[:len(piece)] += piece
    return loop


def reverb(clip, seconds, wet):
    """Adds a hall whose echo dies in the given time; the clip grows by that much."""
    shape = (samples(seconds), *clip.shape[1:])
    hall = filtered(np.random.default_rng(1).standard_normal(shape), "bandpass", (250, 5000))
    hall *= per_channel(gain(np.linspace(0, -60, len(hall))), hall)
    hall /= np.sqrt((hall ** 2).sum(axis=0))
    return mix((0, clip), (0.02, wet * signal.fftconvolve(clip, hall, axes=0)))


def trim(clip, floor=-46):
    """Cuts the silence from both ends of a mono clip and fades them, so that neither clicks."""
    loud = np.flatnonzero(abs(clip) > abs(clip).max() * gain(floor))
    clip = clip[max(0, loud[0] - samples(0.002)):loud[-1]].copy()
    rise, fall = samples(0.002), min(len(clip) // 4, samples(0.03))
    clip[:rise] *= np.linspace(0, 1, rise)
    clip[-fall:] *= np.linspace(1, 0, fall)
    return np.pad(clip, (samples(0.003), samples(0.01)))


def weighted_power(clip):
    """Power as the ear weighs it: less bass, more treble."""
    clip = filtered(clip, "highpass", 80)
    treble = signal.lfilter(*signal.butter(1, 1500, "highpass", fs=RATE), clip, axis=0)
    power = (clip + 0.58 * treble) ** 2
    return power if clip.ndim == 1 else power.mean(axis=1)


def average_loudness(clip):
    return 10 * np.log10(weighted_power(clip).mean())


def top_loudness(clip):
    """The loudest tenth of a second, which is what a short sound is judged by."""
    keep = np.exp(-1 / samples(0.1))
    return 10 * np.log10(signal.lfilter([1 - keep], [1, -keep], weighted_power(clip)).max())


def limit(clip, ceiling=-2.5):
    """Ducks the peaks smoothly, leaving room for the encoder's overshoot. Keeps a loop's seam whole."""
    peaks = abs(clip) if clip.ndim == 1 else abs(clip).max(axis=1)
    allowed = gain(ceiling) / np.maximum(peaks, gain(ceiling))
    width = samples(0.008) | 1
    held = ndimage.minimum_filter1d(allowed, width, mode="wrap")
    return clip * per_channel(ndimage.uniform_filter1d(held, width, mode="wrap"), clip)


def level(clip, target, loudness=top_loudness):
    # Limiting takes some loudness away again, hence the repeats.
    for _ in range(3):
        clip = limit(clip * gain(target - loudness(clip)))
    return clip
