"""Plays a score: turns its tunes, chords and rhythms into notes, with a little human feel."""

import random
from typing import NamedTuple

from music.band import Instrument
from music.score import BAR, harmony, hits, key_of, line

LOWEST_BASS_ROOT = key_of("F1")
LOWEST_CHORD_NOTE = key_of("F3")
LEGATO = 0.9  # the share of its written length for which a note is held


class Note(NamedTuple):
    instrument: Instrument
    start: float  # in sixteenths
    length: float
    key: int
    velocity: int


def _at_or_above(lowest, semitones):
    return lowest + (semitones - lowest) % 12


def _voiced(chord):
    """Built on the third or on the seventh, whichever lies lower, so the hand hardly moves."""
    third, fifth, seventh, ninth = chord.voicing
    shapes = (chord.voicing, (seventh, ninth, third + 12, fifth + 12))
    return min([_at_or_above(LOWEST_CHORD_NOTE, chord.root + shape[0]) + step - shape[0]
                for step in shape] for shape in shapes)


def _bass_key(degree, chord, next_chord):
    if degree == ">":
        return _at_or_above(LOWEST_BASS_ROOT, next_chord.root) - 1
    third, fifth, seventh, _ = chord.voicing
    steps = {"1": 0, "3": third, "5": min(fifth, 7), "7": seventh, "8": 12}
    return _at_or_above(LOWEST_BASS_ROOT, chord.root) + steps[degree]


def _stress(start, length):
    """Long notes and notes on the beat are played a little harder."""
    return 86 + (8 if start % 4 == 0 else 0) + (8 if length > 2 else 0)


def _drumming(section, length):
    last_bar = length - BAR
    for drum, rhythm in section.drums.items():
        for start, _, velocity in hits(rhythm, last_bar if drum in section.fill else length):
            yield start, drum, velocity
    for drum, rhythm in section.fill.items():
        for start, _, velocity in hits(rhythm, BAR):
            yield last_bar + start, drum, velocity


def _notes_of(section, score, following):
    chords = harmony(section.chords)
    length = len(chords)
    chords.append(harmony(following.chords)[0])
    for start, held, name in line(section.tune, length):
        yield Note(section.lead, start, held, key_of(name), _stress(start, held))
    for start, held, degree in line(section.bass, length):
        key = _bass_key(degree, chords[start], chords[start + held])
        yield Note(score.bassist, start, held, key, _stress(start, held))
    for instrument, rhythm in section.comping.items():
        for start, held, velocity in hits(rhythm, length):
            for key in _voiced(chords[start]):
                yield Note(instrument, start, held, key, velocity - 16)
    for start, drum, velocity in _drumming(section, length):
        yield Note(score.kit, start, 1, drum, velocity)


def perform(score):
    """The notes of one time through the piece."""
    feel = random.Random(score.tempo)

    def swung(step):
        return step + score.swing * (step % 2)

    notes, offset = [], 0
    for section, following in zip(score.form, score.form[1:] + score.form[:1]):
        for note in _notes_of(section, score, following):
            start, end = swung(note.start), swung(note.start + note.length)
            notes.append(note._replace(start=offset + start + feel.uniform(0, 0.04),
                                       length=(end - start) * LEGATO,
                                       velocity=note.velocity + feel.randint(-5, 5)))
        offset += len(harmony(section.chords))
    return notes
