"""A small synthesiser: sources, envelopes and filters that combine into one-line recipes.

Wherever a `curve` is asked for, a number holds still and a tuple of numbers is travelled through
at an even pace over the length of the sound. Chance comes from `random`, which is seeded per file.
"""

import math
import random
from array import array
from itertools import accumulate, zip_longest

from tools.audio import RATE, samples_in

BLOCK = 48  # samples for which a moving filter keeps its tuning


def value_at(curve, progress):
    """Where the curve is at `progress`, from 0 to 1."""
    if not isinstance(curve, tuple):
        return curve
    place = progress * (len(curve) - 1)
    index = min(int(place), len(curve) - 2)
    return curve[index] + (curve[index + 1] - curve[index]) * (place - index)


def _trace(curve, count):
    return (value_at(curve, index / count) for index in range(count))


class Signal:
    """One channel of sound. `a + b` plays both at once; `a * 0.5` turns one down."""

    def __init__(self, samples=()):
        self.samples = array("f", samples)

    def __len__(self):
        return len(self.samples)

    def __iter__(self):
        return iter(self.samples)

    def __add__(self, other):
        return Signal(a + b for a, b in zip_longest(self, other, fillvalue=0))

    def __mul__(self, gain):
        return Signal(x * gain for x in self)

    def add(self, other, start, gain=1):
        """Mixes `other` in, in place, from `start` seconds on; grows to hold it."""
        begin = samples_in(start)
        end = begin + len(other)
        self.pad(end)
        mixed = [a + b * gain for a, b in zip(self.samples[begin:end], other)]
        self.samples[begin:end] = array("f", mixed)

    def pad(self, count):
        self.samples.extend([0] * (count - len(self)))

    def after(self, seconds):
        return Signal([0] * samples_in(seconds) + list(self))

    def at_full_scale(self):
        return self * (1 / max(map(abs, self)))

    def modulated(self, gains):
        return Signal(x * gain for x, gain in zip(self, gains))

    def shaped(self, *curve):
        """Follows a curve of loudness."""
        return self.modulated(_trace(curve, len(self)))

    def faded(self, attack, release):
        """Eases in and out over so many seconds, and leaves the middle alone."""
        result = Signal(self.samples)
        for seconds, place in ((attack, lambda index: index), (release, lambda index: -1 - index)):
            count = min(samples_in(seconds), len(self))
            for index in range(count):
                result.samples[place(index)] *= math.sin(index / count * math.pi / 2) ** 2
        return result

    def struck(self, attack=0.0005):
        """Starts at once and dies away, by 60 dB at the end."""
        step = math.log(0.001) / len(self)
        return self.modulated(math.exp(step * i) for i in range(len(self))).faded(attack, 0.001)

    def swelled(self, crest):
        """Grows until `crest` (a share of the length) and ebbs, as a thing passing by does."""
        seconds = len(self) / RATE
        eased = self.faded(seconds * crest, seconds * (1 - crest))
        return eased.faded(seconds * crest / 2, seconds * (1 - crest))

    def fluttered(self, hertz, depth):
        return self.modulated(1 - depth * (0.5 + 0.5 * x) for x in tone(hertz, len(self) / RATE))

    def lowpass(self, hertz, sharpness=0.7):
        return self._filtered(hertz, sharpness, low_gain=1, band_gain=0)

    def bandpass(self, hertz, sharpness=1.0):
        return self._filtered(hertz, sharpness, low_gain=0, band_gain=1 / sharpness)

    def _filtered(self, hertz, sharpness, low_gain, band_gain):
        """A state-variable filter, which stays stable while its tuning (a curve) moves."""
        output = []
        band_state = low_state = 0
        for start in range(0, len(self), BLOCK):
            tuning = math.tan(math.pi * value_at(hertz, start / len(self)) / RATE)
            scale = 1 / (1 + tuning * (tuning + 1 / sharpness))
            for x in self.samples[start:start + BLOCK]:
                band = scale * (band_state + tuning * (x - low_state))
                low = low_state + tuning * band
                band_state = 2 * band - band_state
                low_state = 2 * low - low_state
                output.append(low * low_gain + band * band_gain)
        return Signal(output)


def mix(signals):
    return sum(signals, Signal())


def tone(hertz, seconds, harmonics=(1,)):
    """A note whose pitch is a curve; `harmonics` gives the strength of each partial."""
    phases = list(accumulate(math.tau * f / RATE for f in _trace(hertz, samples_in(seconds))))
    return mix(Signal(strength * math.sin(number * phase) for phase in phases)
               for number, strength in enumerate(harmonics, 1))


def ring(hertz, seconds):
    """One mode of a struck body."""
    return tone(hertz, seconds).struck()


def noise(seconds):
    return Signal(2 * random.random() - 1 for _ in range(samples_in(seconds)))


def hiss(hertz, seconds, sharpness=1.0):
    """A band of noise at full scale, whose centre is a curve."""
    return noise(seconds).bandpass(hertz, sharpness).bandpass(hertz, sharpness).at_full_scale()


def crackle(per_second, seconds):
    """Single clicks at a rate that is a curve: fibres parting, cords rubbing."""
    rates = _trace(per_second, samples_in(seconds))
    return Signal(random.uniform(-1, 1) if random.random() < rate / RATE else 0 for rate in rates)


def pan_gains(place):
    """The gains of the left and right channels for a place from -1 (left) to 1 (right)."""
    angle = (place + 1) * math.pi / 4
    return math.cos(angle), math.sin(angle)


def panned(signal, place):
    """The left and right channels of a signal whose place is a curve."""
    gains = zip(*map(pan_gains, _trace(place, len(signal))))
    return tuple(signal.modulated(side) for side in gains)
