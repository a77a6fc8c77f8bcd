"""The caller's 75 balls and the hosts' lines, spoken by flite from lines.toml."""

import tempfile
import tomllib
from functools import partial
from pathlib import Path

import dsp
import levels

MOODS = ("welcome", "idle", "win", "lose")


def speak(speaker, text):
    # Resampling for size changes the speed too, which the stretch makes up for.
    speed = 2 ** (speaker["size"] / 1200)
    settings = ["--setf", f"duration_stretch={speed / speaker['pace']}"]
    if "hertz" in speaker:
        settings += ["--setf", f"int_f0_target_mean={speaker['hertz']}",
                     "--setf", f"int_f0_target_stddev={speaker['lilt']}"]
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        phones = dsp.run("flite", "-voice", speaker["voice"], *settings, "-psdur", "-t", text, "-o", wave)
        # The opening pause holds a hiss that is too loud to be trimmed as silence.
        start = max(0, float(phones.split()[0].removeprefix(b"pau:")) - 0.04)
        # The presence lift carries the consonants over the music on a small speaker.
        clip = dsp.read(wave, "trim", start, "fade", 0.015, "gain", -12, "speed", speed, "rate", dsp.RATE,
                        "highpass", 70, "equalizer", 3200, "1.2o", 4)
    if speaker["echo"]:
        clip = dsp.reverb(clip, 0.8, speaker["echo"])
    return dsp.level(dsp.trim(clip, floor=-48), levels.VOICE)


def call(ball):
    return f"{'BINGO'[(ball - 1) // 15]}, {ball}!"


def script():
    """Resource -> (speaker, text)."""
    cast = tomllib.loads((Path(__file__).parent / "lines.toml").read_text())
    lines = {f"Sounds/Calls/{ball}": (cast["caller"], call(ball)) for ball in range(1, 76)}
    for city, host in enumerate(cast["hosts"]):
        lines[f"Cities/{city}/voice/select"] = (host, host["select"])
        for mood in MOODS:
            for index, text in enumerate(host[mood]):
                lines[f"Cities/{city}/voice/{mood}{index}"] = (host, text)
    return lines


def clips():
    return {resource: partial(speak, *line) for resource, line in script().items()}
