#!/usr/bin/python3
"""Renders the game's sound into assets/: all of it, or the resources whose paths contain one of the words."""

import argparse

import dsp
import effects
import music
import voices

# With the Vorbis quality of each family.
FAMILIES = ((effects, 4), (voices, 2), (music, 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("words", nargs="*", help="for example Cities/3 or btnSound")
    words = parser.parse_args().words or [""]
    chosen = [(resource, render, quality) for family, quality in FAMILIES
              for resource, render in family.clips().items() if any(word in resource for word in words)]
    if not chosen:
        parser.error("no resource matches")
    for resource, render, quality in chosen:
        clip = render()
        dsp.write(resource, clip, quality)
        print(f"{resource}  {len(clip) / dsp.RATE:.2f} s", flush=True)


if __name__ == "__main__":
    main()
