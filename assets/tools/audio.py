"""What effects and music share: levels, loops and the way out to a file.

Sound is passed around as `channels`: one (mono) or two (stereo) arrays of floats at RATE.
"""

import math
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 48000
KNEE = 0.6  # samples beyond this are bent towards CEILING, which they never pass
CEILING = 0.85
MOMENT = RATE // 10  # about as long as the ear takes to judge how loud a sound is


def samples_in(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def average_level(channels):
    """The root mean square of the whole sound: the measure for music and other steady sounds."""
    blocks = (math.hypot(*channel[start:start + RATE])
              for channel in channels for start in range(0, len(channel), RATE))
    return math.hypot(*blocks) / math.sqrt(sum(map(len, channels)))


def loudest_level(channels):
    """The root mean square of the loudest moment: the measure for a sound that comes and goes."""
    moments = ([math.hypot(*channel[start:start + MOMENT]) for channel in channels]
               for start in range(0, len(channels[0]), MOMENT // 4))
    return max(math.hypot(*moment) for moment in moments) / math.sqrt(MOMENT * len(channels))


def levelled(channels, decibels, measure):
    """Scales the sound so that `measure` reads `decibels`, rounding off what would then clip."""
    gain = amplitude(decibels) / measure(channels)
    limit = KNEE / gain
    return [array("f", (x * gain if -limit < x < limit else _bend(x * gain) for x in channel))
            for channel in channels]


def _bend(sample):
    room = CEILING - KNEE
    return math.copysign(KNEE + room * math.tanh((abs(sample) - KNEE) / room), sample)


def looped(channels, seconds):
    """Cuts the sound at `seconds` and folds what rings on past the cut back onto the start."""
    length = samples_in(seconds)
    loops = [channel[:length] for channel in channels]
    for loop, channel in zip(loops, channels):
        for index, sample in enumerate(channel[length:]):
            loop[index] += sample
    return loops


def split(interleaved, count):
    return [interleaved[index::count] for index in range(count)]


def _sox(channels, *output):
    count = len(channels)
    interleaved = array("f", bytes(4 * count * len(channels[0])))
    for index, channel in enumerate(channels):
        interleaved[index::count] = channel
    command = ["sox", "--no-dither", "-t", "f32", "-r", str(RATE), "-c", str(count), "-", *output]
    done = subprocess.run(command, input=interleaved.tobytes(), stdout=subprocess.PIPE, check=True)
    return done.stdout


def processed(channels, effects):
    """Runs a chain of SoX effects. SoX clips at 1, so the sound needs headroom."""
    return split(array("f", _sox(channels, "-t", "f32", "-", *effects.split())), len(channels))


def write_wav(channels, path):
    _sox(channels, "-b", "16", path)


def write_mp3(channels, path):
    """LAME notes its own delay and padding in the first frame, so decoders loop without a gap."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as master:
        write_wav(channels, master.name)
        command = ["lame", "--quiet", "--noreplaygain", "-V", "3", master.name, path]
        subprocess.run(command, check=True)


def source_of(paths):
    """The text of these files and of this one: a sound's recipe is the code that makes it."""
    return "".join(path.read_text() for path in sorted({*paths, Path(__file__)}))
