#!/usr/bin/python3
"""Start-up time, memory and idle load of the real game in a real window, on the software renderer.

Run it in a display of its own: xvfb-run -s "-screen 0 1400x1500x24" bench/window.py
"""
import os
import sqlite3
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

GAME = Path(__file__).resolve().parent.parent / "build/bin/headliner-bingo"
STARTS = 7
IDLE_SECONDS = 20


class Game:
    def __init__(self, data):
        self.log = Path(data, "headliner-bingo.log")
        self.log.unlink(missing_ok=True)
        environment = dict(os.environ, SDL_AUDIODRIVER="dummy", QT_QUICK_BACKEND="software")
        self.began = time.monotonic()
        self.process = subprocess.Popen([GAME, "--data", data, "--size", "750x1334"], env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def milliseconds_until(self, scene):
        while not (self.log.exists() and f"The scene {scene} is on screen" in self.log.read_text()):
            if time.monotonic() - self.began > 30:
                raise SystemExit(f"the scene {scene} did not appear")
            time.sleep(0.002)
        return (time.monotonic() - self.began) * 1000

    def proc(self, name):
        return Path(f"/proc/{self.process.pid}/{name}").read_text()

    def megabytes(self):
        return int(self.proc("statm").split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20

    def percent_of_a_core(self):
        def ticks():
            return sum(map(int, self.proc("stat").split()[13:15]))

        before = ticks()
        time.sleep(IDLE_SECONDS)
        return (ticks() - before) / os.sysconf("SC_CLK_TCK") / IDLE_SECONDS * 100


def pass_the_tutorial(data):
    with sqlite3.connect(Path(data, "settings.db")) as settings:
        settings.execute("INSERT OR REPLACE INTO settings VALUES('MapCount', 9)")
        settings.execute(
            "UPDATE settings SET value = json_set(value, '$.TotalGames', 2, '$.Coins', 500, '$.TotalCoins', 500)"
            " WHERE key = 'PlayerProfileData'")


def measure(data):
    with Game(data) as game:
        first_picture, on_the_map = game.milliseconds_until("Splash"), game.milliseconds_until("Map")
        print(f"very first start: first picture {first_picture:.0f} ms, map {on_the_map:.0f} ms")
    pass_the_tutorial(data)

    starts = []
    for _ in range(STARTS):
        with Game(data) as game:
            starts.append((game.milliseconds_until("Splash"), game.milliseconds_until("Map")))
    first_picture, on_the_map = map(statistics.median, zip(*starts))
    print(f"later starts (median): first picture {first_picture:.0f} ms, map {on_the_map:.0f} ms")

    with Game(data) as game:
        game.milliseconds_until("Map")
        time.sleep(15)
        print(f"the map left alone: {game.percent_of_a_core():.1f} % of a core, {game.megabytes():.0f} MB")
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Headliner Bingo", "windowminimize"], check=True)
        time.sleep(2)
        print(f"minimised: {game.percent_of_a_core():.1f} % of a core")


if __name__ == "__main__":
    # Minimising needs a window manager.
    manager = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        with tempfile.TemporaryDirectory() as folder:
            measure(folder)
    finally:
        manager.kill()
