"""One fan: a buzz of vocal folds and some breath, shaped by the resonances of a mouth."""

import math
import random
from dataclasses import dataclass
from typing import NamedTuple

from sound.synth import Signal, hiss, value_at
from tools.audio import RATE, average_level, samples_in

BLOCK = 240  # samples for which the mouth and the pitch hold still
ONSET = 0.08  # seconds from a syllable's first sound to its second
BANDWIDTHS = (130, 160, 260)
BRIGHTNESS = 11  # lifts the treble, standing in for the resonances above the third


class Phoneme(NamedTuple):
    first: float  # the three lowest resonances of a man's mouth when he shouts, in hertz
    second: float
    third: float
    voicing: float = 1


PHONEMES = {
    "ah": Phoneme(800, 1250, 2600),
    "a": Phoneme(740, 1700, 2500),
    "eh": Phoneme(620, 1850, 2600),
    "ee": Phoneme(340, 2250, 2950),
    "oh": Phoneme(560, 920, 2500),
    "oo": Phoneme(380, 800, 2350),
    "uh": Phoneme(620, 1250, 2500),
    "w": Phoneme(300, 620, 2250, 0.5),
    "y": Phoneme(290, 2200, 3000, 0.5),
    "l": Phoneme(340, 1100, 2750, 0.5),
    "n": Phoneme(280, 1500, 2600, 0.4),
    "d": Phoneme(250, 1750, 2650, 0.3),
    "g": Phoneme(250, 1500, 2100, 0.3),
    "f": Phoneme(380, 1150, 2300, 0),
    "h": Phoneme(600, 1600, 2550, 0),
}


@dataclass(frozen=True)
class Fan:
    pitch: float  # of a raised voice, in hertz
    mouth: float  # how much higher than a man's the resonances lie
    breath: float

    def say(self, sounds, seconds, melody):
        """One syllable, such as "y eh a", to a curve of semitones above the fan's own pitch."""
        phonemes = [PHONEMES[name] for name in sounds.split()]
        output, state = [], (0,) * 7
        waver = 0
        count = samples_in(seconds)
        for start in range(0, count, BLOCK):
            waver = 0.93 * waver + random.gauss(0, 0.1)
            hertz = self.pitch * 2 ** ((value_at(melody, start / count) + waver) / 12)
            state = self._sound(_blend(phonemes, start / RATE, seconds), hertz, state, output)
        spoken = Signal(output)
        return spoken.faded(0.03, seconds / 3) * (0.25 / average_level([spoken.samples]))

    def _sound(self, phoneme, hertz, state, output):
        """Appends one block. The three resonators are written out because this loop is hot."""
        (a1, b1, c1), (a2, b2, c2), (a3, b3, c3) = (
            _resonator(centre * self.mouth, width) for centre, width in zip(phoneme, BANDWIDTHS))
        folds, first, old_first, second, old_second, third, old_third = state
        step, voicing, breath, chance = hertz / RATE, phoneme.voicing, self.breath, random.random
        for _ in range(BLOCK):
            folds = (folds + step) % 1.0
            source = (folds - 0.5) * voicing + (chance() - 0.5) * breath
            first, old_first = a1 * source + b1 * first + c1 * old_first, first
            second, old_second = a2 * first + b2 * second + c2 * old_second, second
            third, old_third = a3 * second + b3 * third + c3 * old_third, third
            output.append(third + BRIGHTNESS * (third - old_third))
        return folds, first, old_first, second, old_second, third, old_third


def _resonator(hertz, bandwidth):
    """The weights of the input and the last two outputs, for a gain of one at low frequencies."""
    radius = math.exp(-math.pi * bandwidth / RATE)
    last, before_last = 2 * radius * math.cos(math.tau * hertz / RATE), -radius * radius
    return 1 - last - before_last, last, before_last


def _blend(phonemes, time, seconds):
    """The mouth leaves the first phoneme quickly and moves through the others at leisure."""
    if time < ONSET:
        path, progress = phonemes[:2], time / ONSET
    else:
        path, progress = phonemes[1:], (time - ONSET) / (seconds - ONSET)
    if len(path) == 1:
        return path[0]
    return Phoneme(*(value_at(curve, progress) for curve in zip(*path)))


def any_fan():
    if random.random() < 0.6:
        return Fan(random.uniform(150, 250), random.uniform(0.92, 1.08), random.uniform(0.6, 1.4))
    return Fan(random.uniform(280, 420), random.uniform(1.1, 1.25), random.uniform(0.6, 1.2))


def singer(hertz):
    """A fan who aims for `hertz`, or the octave above, and comes near."""
    fan = any_fan()
    octave = 2 if fan.mouth > 1.09 else 1
    return Fan(hertz * octave * 2 ** (random.gauss(0, 0.4) / 12), fan.mouth, fan.breath)


def clap():
    """Every pair of hands has its own pitch, from cupped and hollow to flat and bright."""
    hertz = random.uniform(800, 2400)
    return (hiss(hertz, 0.06, 1.3) + hiss(hertz * 2.2, 0.06, 0.6) * 0.4).struck()
