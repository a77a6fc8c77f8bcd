#!/usr/bin/python3
"""Measures the Ogg files with sox; fails on one missing, silent, clipped, off level or badly looped."""

import argparse
import re
import subprocess
import sys
from collections import defaultdict

import numpy as np

import dsp
import effects
import levels
import music
import voices

PEAK_CEILING = -0.5
LEVEL_TOLERANCE = 1.5
MEGABYTES = 15
EAR_WEIGHTING = ("highpass", "80", "treble", "4", "1500", "0.5s")


def stats(path, *chain):
    report = subprocess.run(["sox", path, "-n", *chain, "stats", "-w", "0.1"],
                            capture_output=True, text=True, check=True).stderr
    return {name: float(value) for name, value in re.findall(r"^(\w+ \w+) dB +(\S+)", report, re.M)}


def seam_step(clip):
    """The kink where a loop restarts, against the sharpest within 20 ms of it. A click is well above 1."""
    reach = dsp.samples(0.02)
    kinks = abs(np.diff(np.concatenate((clip[-reach:], clip[:reach])), 2, axis=0)).max(axis=1)
    at_seam = [reach - 2, reach - 1]
    # Nothing under -60 dB can be heard as a click.
    return kinks[at_seam].max() / max(np.delete(kinks, at_seam).max(), dsp.gain(-60))


def seam_dip(clip):
    """The quietest 50 ms round the seam against the whole piece, in dB. A gap is far below zero."""
    block = dsp.samples(0.05)
    around = np.concatenate((clip[-4 * block:], clip[:4 * block])).reshape(8, -1)
    return 10 * np.log10(max((around ** 2).mean(axis=1).min(), 1e-12) / (clip ** 2).mean())


def rules(resource):
    """A resource's family, and the range allowed for each measure."""
    name = resource.rpartition("/")[2]
    one_shot = {"edge": (-np.inf, -40), "lead-in": (0, 0.1)}
    if name in ("music", "introMusic"):
        family, target = "music", levels.MUSIC
        more = {"seconds": (30, 120), "step": (0, 1.5), "dip": (-20, 6)}
    elif name in levels.CHARM_LOOPS:
        family, target, more = "charm loops", levels.effect(name), {"seconds": (4, 20), "step": (0, 1.5)}
    elif "/Effects/" in resource:
        family, target, more = "effects", levels.effect(name), {"seconds": (0.04, 6), **one_shot}
    elif "/Calls/" in resource:
        family, target, more = "calls", levels.VOICE, {"seconds": (0.5, 2), **one_shot}
    else:
        family, target, more = "hosts", levels.VOICE, {"seconds": (1, 4.5), **one_shot}
    return family, {"peak": (-30, PEAK_CEILING),
                    "loudness": (target - LEVEL_TOLERANCE, target + LEVEL_TOLERANCE), **more}


def measure(path, family):
    clip = dsp.read(path, channels=2)
    if family == "music":
        loudness = stats(path, "gain", "-6", *EAR_WEIGHTING)["RMS lev"]
    else:
        # sox ignores the first windows while its average settles, hence the padding.
        loudness = stats(path, "gain", "-6", "pad", "1", "1", *EAR_WEIGHTING)["RMS Pk"]
    size = abs(clip).max(axis=1)
    return {
        "peak": stats(path)["Pk lev"],
        "loudness": loudness + 6,
        "seconds": len(clip) / dsp.RATE,
        "step": seam_step(clip),
        "dip": seam_dip(clip) if family == "music" else None,
        "edge": 20 * np.log10(max(size[0], size[-1], 1e-5)),
        "lead-in": np.argmax(size > size.max() * dsp.gain(-36)) / dsp.RATE,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("-v", "--verbose", action="store_true", help="show every clip")
    verbose = parser.parse_args().verbose

    paths = {resource: dsp.ASSETS / f"{resource}.ogg"
             for source in (effects, voices, music) for resource in source.clips()}
    present = set(dsp.ASSETS.rglob("*.ogg"))
    faults = [f"{path}: nothing renders it" for path in sorted(present - set(paths.values()))]
    families = defaultdict(list)
    for resource, path in paths.items():
        if path not in present:
            faults.append(f"{resource}: missing")
            continue
        family, ranges = rules(resource)
        found = {name: value for name, value in measure(path, family).items() if name in ranges}
        families[family].append(found)
        faults += [f"{resource}: {name} is {found[name]:.2f}, outside {low} to {high}"
                   for name, (low, high) in ranges.items() if not low <= found[name] <= high]
        if verbose:
            print(f"{resource:38}", *(f"{name} {value:6.2f} " for name, value in found.items()))

    for family, rows in families.items():
        spans = (f"{name} {min(row[name] for row in rows):.2f} to {max(row[name] for row in rows):.2f}"
                 for name in rows[0])
        print(f"{len(rows)} {family}:", ", ".join(spans))
    megabytes = sum(path.stat().st_size for path in present) / 1e6
    if megabytes > MEGABYTES:
        faults.append(f"more than {MEGABYTES} MB in all")
    print(*faults, f"{len(present)} files, {megabytes:.1f} MB, {len(faults)} faults", sep="\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
