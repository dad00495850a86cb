"""Records each score in `scores/` as a seamless loop, named after its file."""

import importlib
import subprocess
import tempfile
from array import array
from functools import partial
from pathlib import Path

from music.midi import midi_file
from music.performance import perform
from music.score import BAR
from tools import audio
from tools.jobs import Job

HERE = Path(__file__).parent
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RING_OUT = 2 * BAR
LEVEL = -18  # the average of every track, in decibels below full scale
TONE = "highpass 32 bass +2 90 equalizer 320 1q -2 treble +2 6000"


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as directory:
        source, result = Path(directory, "score.mid"), Path(directory, "take.raw")
        source.write_bytes(midi)
        subprocess.run(["fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--chorus=0",
                        "--load-config=/dev/null", "--gain=0.3", f"--sample-rate={audio.RATE}",
                        "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4",
                        "--audio-file-type=raw", "--audio-file-format=float",
                        f"--fast-render={result}", SOUND_FONT, source], check=True)
        return audio.split(array("f", result.read_bytes()), 2)


def _record(score, path):
    take = _synthesise(midi_file(perform(score), score.tempo, score.sixteenths() + RING_OUT))
    loop = audio.looped(audio.processed(take, TONE), score.seconds())
    audio.write_mp3(audio.levelled(loop, LEVEL, audio.average_level), path)


def scores():
    """Yields (name, score) for every track."""
    for path in sorted(HERE.glob("scores/*.py")):
        yield path.stem, importlib.import_module(f"music.scores.{path.stem}").SCORE


def jobs():
    for name, score in scores():
        source = audio.source_of([HERE / "scores" / f"{name}.py", *HERE.glob("*.py")])
        yield Job(f"audio/{name}.mp3", source, partial(_record, score))
