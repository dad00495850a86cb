"""What a piece of music is made of, and how it is written down.

Everything is in 4/4 and counted in sixteenths; `|` or a new line ends a bar.

tune    "C5 Eb5:1 F5:3 r:10"  notes and rests (r), each an eighth unless `:` gives its sixteenths.
bass    "1:3 5:1 r 8 >:8"     the same, in degrees of the chord; `>` leads into the next chord.
chords  "Fm9 | Gm7b5 C7b9"    the chords of a bar share it equally.
rhythm  "X--...x-..o....."    one sign per sixteenth: X hard, x plain, o ghosted, - held, . silent.

A bass line or rhythm that is shorter than its section repeats.
"""

import re
from dataclasses import dataclass
from typing import NamedTuple

from music.band import Instrument

BAR = 16
STRENGTHS = {"X": 112, "x": 90, "o": 52}
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "b": -1, "#": 1}

# The four notes that the keys play, in semitones above the root, which is left to the bass.
VOICINGS = {
    "maj9": (4, 7, 11, 14),
    "69": (4, 7, 9, 14),
    "m7": (3, 7, 10, 12),
    "m9": (3, 7, 10, 14),
    "m7b5": (3, 6, 10, 12),
    "9": (4, 7, 10, 14),
    "9sus": (5, 7, 10, 14),
    "13": (4, 9, 10, 14),
    "7b9": (4, 7, 10, 13),
    "7#9": (4, 7, 10, 15),
}


@dataclass(frozen=True)
class Section:
    chords: str
    lead: Instrument
    tune: str
    bass: str
    comping: dict  # instrument: the rhythm in which it plays the chords
    drums: dict  # drum: rhythm
    fill: dict  # drums that play something else in the last bar


@dataclass(frozen=True)
class Score:
    tempo: int
    swing: float  # how late every second sixteenth comes, as a share of one
    kit: Instrument
    bassist: Instrument
    form: tuple  # the sections, in order

    def sixteenths(self):
        return BAR * sum(len(bars(section.chords)) for section in self.form)

    def seconds(self):
        return self.sixteenths() / 4 * 60 / self.tempo


class Chord(NamedTuple):
    root: int  # semitones above C
    voicing: tuple


def bars(text):
    return [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]


def _root_and_rest(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([b#]?)(.+)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def key_of(name):
    """The MIDI key of a note such as "Eb5"."""
    semitones, octave = _root_and_rest(name)
    return semitones + 12 * (int(octave) + 1)


def harmony(text):
    """The chord that sounds at each sixteenth."""
    steps = []
    for bar in bars(text):
        for root, quality in map(_root_and_rest, bar):
            steps += [Chord(root, VOICINGS[quality])] * (BAR // len(bar))
    return steps


def line(text, length):
    """Yields (start, sixteenths, name) for each note of a tune or bass line."""
    written = bars(text)
    for number in range(length // BAR):
        bar = written[number % len(written)]
        start = number * BAR
        for name, _, sixteenths in (token.partition(":") for token in bar):
            sixteenths = int(sixteenths or 2)
            if name != "r":
                yield start, sixteenths, name
            start += sixteenths
        if start != (number + 1) * BAR:
            raise ValueError(f"this bar is not {BAR} sixteenths long: {' '.join(bar)}")


def hits(rhythm, length):
    """Yields (start, sixteenths, velocity) for each stroke of a rhythm."""
    written = ["".join(bar) for bar in bars(rhythm)]
    if any(len(bar) != BAR for bar in written):
        raise ValueError(f"a bar of this rhythm is not {BAR} sixteenths long: {rhythm}")
    steps = "".join(written[number % len(written)] for number in range(length // BAR))
    for stroke in re.finditer(r"[^.-]-*", steps):
        yield stroke.start(), len(stroke[0]), STRENGTHS[stroke[0][0]]
