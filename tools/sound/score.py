"""Plays ABC scores through abc2midi and fluidsynth, one voice at a time so that each can be mixed.

Two liberties are taken with ABC: the voice `drums` is played on the kit of drums.abh, and a line
`%%reprise ...` is a `%%MIDI ...` line that holds only the second time through.
"""

import os
import re
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

import numpy as np

import dsp

SCORES = Path(__file__).parent / "scores"
SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/TimGM6mb.sf2")


@dataclass
class Score:
    header: str
    voices: dict

    @classmethod
    def parse(cls, text):
        header, *rest = re.split(r"^V:(\w+)\n", text.strip() + "\n", flags=re.M)
        return cls(header, dict(zip(rest[::2], rest[1::2])))

    def field(self, letter):
        return re.search(rf"^{letter}:(.*)", self.header, re.M)[1]

    def bars(self):
        return max(body.count("|") for body in self.voices.values())

    def seconds(self):
        beat, per_minute = self.field("Q").split("=")
        return float(self.bars() * Fraction(self.field("M")) / Fraction(beat) * 60 / int(per_minute))

    def solo(self, voice, reprise=False):
        """One voice as a tune of its own. A shorter voice repeats until the piece ends."""
        body = self.voices[voice]
        if self.bars():
            times, left_over = divmod(self.bars(), body.count("|"))
            if left_over:
                raise ValueError(f"{self.field('T')}: the bars of {voice} do not fill the piece")
            body *= times
        body = re.sub(r"^%%reprise(.*\n)", r"%%MIDI\1" if reprise else "", body, flags=re.M)
        kit = "K:C\n" + (SCORES / "drums.abh").read_text() if voice == "drums" else ""
        return f"{self.header}%%MIDI beat 100 90 76 1\n%%MIDI chordvol 85\n{kit}{body}"

    def midi(self, voice, path, reprise=False):
        """Writes a voice's MIDI file; any complaint of abc2midi, such as a short bar, is an error."""
        source = path.with_suffix(".abc")
        source.write_text(self.solo(voice, reprise))
        report = dsp.run("abc2midi", source, "-o", path).decode()
        if re.search("error|warning", report, re.I):
            raise ValueError(f"{self.field('T')}, voice {voice}:\n{report}")

    def play(self, voice, reprise=False):
        """A voice as a dry mono clip."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "voice.mid"), Path(folder, "voice.raw")
            self.midi(voice, midi, reprise)
            dsp.run("fluidsynth", "-niq", "-R0", "-C0", "-g0.5", "-r", dsp.RATE, "-T", "raw", "-O", "float",
                    "-F", raw, SOUNDFONT, midi)
            clip = np.fromfile(raw, np.float32).astype(float).reshape(-1, 2).mean(axis=1)
        if abs(clip).max() < 1e-3:
            raise ValueError(f"{self.field('T')}: {voice} is silent")
        return clip


def piece(name):
    return Score.parse((SCORES / "music" / f"{name}.abc").read_text())


def jingles():
    tunes = re.findall(r"^X:.*?(?=^X:|\Z)", (SCORES / "jingles.abc").read_text(), re.M | re.S)
    return {tune.field("T"): tune for tune in map(Score.parse, tunes)}
