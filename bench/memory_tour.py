#!/usr/bin/python3
"""Resident memory on each main screen, reached by taps in the driven game and drawn there.

Run it from the repository after `scripts/build`: bench/memory_tour.py
"""
import json
import os
import subprocess
import tempfile
from pathlib import Path

from window import pass_the_tutorial

DRIVE = Path(__file__).resolve().parent.parent / "build/bin/bingo-drive"

# Each screen, and the taps that reach it from the map. Every one is visited from a new start.
SCREENS = {
    "map": [],
    "slot machine": ["tap Casino", "wait 3", "tap SlotButton", "wait 4"],
    "fortune wheel": ["tap Casino", "wait 3", "tap WheelButton", "wait 4"],
    "scratcher": ["tap Casino", "wait 3", "tap ScratcherButton", "wait 4"],
    "store": ["tap Bottombar/Srore", "wait 2"],
    "awards": ["tap Bottombar/You/Image", "wait 2", "tap Tabs/Awards", "wait 2"],
}


def megabytes(pid, field):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) / 1024
    return 0.0


def main():
    with tempfile.TemporaryDirectory() as data:
        # A first start leaves the welcome behind, so that the tour meets no tutorial.
        subprocess.run([DRIVE, "--data", data], input="wait 8\n", capture_output=True, text=True, check=True)
        pass_the_tutorial(data)
        environment = dict(os.environ, QT_QUICK_BACKEND="software")
        shot = Path(data, "shot.png")
        for screen, taps in SCREENS.items():
            game = subprocess.Popen([DRIVE, "--data", data, "--size", "750x1334"], env=environment,
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    text=True)
            try:
                for command in ["wait 8"] + taps + [f"shot {shot}"]:
                    game.stdin.write(command + "\n")
                    game.stdin.flush()
                    answer = json.loads(game.stdout.readline())
                    if not answer["ok"]:
                        raise SystemExit(f"{screen}: {command}: {answer.get('error')}")
                print(f"{screen:14} {megabytes(game.pid, 'VmRSS'):4.0f} MB, at most {megabytes(game.pid, 'VmHWM'):4.0f} MB")
            finally:
                game.stdin.close()
                game.wait()

if __name__ == "__main__":
    main()
