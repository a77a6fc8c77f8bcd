#!/usr/bin/python3
"""Regenerates the pictures under assets/: every module of sets/, or only those named."""

import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True


def main():
    names = sorted(module.name for module in pkgutil.iter_modules([str(Path(__file__).parent / "sets")]))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sets", nargs="*", metavar="SET", help="one of: " + ", ".join(names))
    chosen = parser.parse_args().sets or names
    for name in chosen:
        if name not in names:
            parser.error(f"no such set: {name}")
        importlib.import_module(f"sets.{name}").render()
        print(name)


if __name__ == "__main__":
    main()
