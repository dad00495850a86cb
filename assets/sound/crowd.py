"""The cheers, the chants and the murmur under a match.

The game itself turns a cheer down as it plays, so these keep up their strength until late.
"""

import random

from sound.arena import Arena, any_seat
from sound.synth import Signal, hiss, ring
from sound.voice import any_fan, clap

MURMUR_SECONDS = 24
RISE_AND_FALL = (0, 4, 4.5, 4, 3, 0)
WHOOP = (2, 10, 12, 11, 9, 4)
SURGE = (0, 1, 1, 0.9, 0.8, 0.7, 0.5, 0.3, 0)


def woohoo():
    arena = Arena()
    arena.shout(14, "w oo", 0.34, (3, 9, 10), spread=0.1)
    arena.shout(18, "h oo oo", 1.0, (13, 13, 11, 5), start=0.36, spread=0.15)
    arena.roar(SURGE, 1.7, 0.35)
    arena.applaud(8, 0.5, 2)
    return arena.heard()


def yeah():
    arena = Arena()
    arena.shout(36, "y eh a ah", 1.2, (1, 5, 4, 2, -2), spread=0.18)
    arena.roar(SURGE, 1.6, 0.7)
    return arena.heard()


def long_roar():
    arena = Arena()
    arena.shout(24, "y a ah ah", 2.4, RISE_AND_FALL, spread=0.5)
    arena.shout(12, "w oh ah", 1.8, (2, 6, 6, 1), start=1.3, spread=0.9)
    arena.roar(SURGE, 4.2, 1.2)
    arena.applaud(20, 1, 4.3)
    arena.whistle(1.5, (1700, 2500, 2550, 2500, 1900), 0.8)
    return arena.heard()


def admiration():
    """An "ooh" at a fine move, which breaks into clapping."""
    arena = Arena()
    arena.shout(32, "oo oh oh oo", 1.3, (-3, 3, 4, 1, -4), spread=0.2)
    arena.roar(SURGE, 2.4, 0.3)
    arena.applaud(24, 0.8, 2.9)
    return arena.heard()


def hey():
    arena = Arena()
    arena.shout(26, "h eh eh ee", 0.6, (4, 6, 3), spread=0.1)
    arena.shout(16, "y eh ah", 1.4, RISE_AND_FALL, start=0.55, spread=0.5)
    arena.roar(SURGE, 2.5, 0.8)
    arena.applaud(12, 0.5, 2.6)
    return arena.heard()


def ovation():
    arena = Arena()
    arena.applaud(60, 0, 3.6)
    arena.shout(14, "y eh ah", 1.5, RISE_AND_FALL, spread=1)
    arena.roar(SURGE, 3.4, 0.6)
    return arena.heard()


def applause_and_whistles():
    arena = Arena()
    arena.applaud(50, 0, 3.2)
    arena.whistle(0.25, (1500, 2300, 2700), 0.25)
    arena.whistle(0.6, (1600, 2600, 2300, 1500), 0.55)
    arena.whistle(1.4, (2000, 2850, 2800, 2750), 0.6)
    arena.roar(SURGE, 3, 0.4)
    return arena.heard()


def short_applause():
    arena = Arena()
    arena.applaud(45, 0, 1.7)
    arena.shout(6, "h eh ee", 0.5, (3, 5, 2), spread=0.4)
    arena.roar(SURGE, 1.5, 0.3)
    return arena.heard()


def applause_in_time():
    """Loose applause that finds a common beat."""
    arena = Arena()
    arena.applaud(36, 0, 2.1)
    arena.beat(clap, 36, [1 + 0.36 * count for count in range(7)], gain=2)
    arena.shout(10, "w oh oh", 1.1, RISE_AND_FALL, spread=0.5)
    arena.roar(SURGE, 3.4, 0.4)
    return arena.heard()


def mild_cheer():
    arena = Arena()
    arena.shout(16, "y eh eh ee", 1.0, (-3, 0, -1, -4), spread=0.7)
    arena.applaud(14, 0.1, 2.3, gain=0.8)
    arena.roar(SURGE, 2.2, 0.4)
    return arena.heard()


def whoops():
    arena = Arena()
    arena.shout(22, "w oo oo oh", 0.9, WHOOP, spread=1)
    arena.roar(SURGE, 2.1, 0.45)
    arena.applaud(10, 0.2, 2.1)
    return arena.heard()


def _stamp():
    return ring(random.uniform(120, 190), 0.25) + hiss(450, 0.16, 0.7).struck() * 2


def _sibilant():
    return hiss(random.uniform(4500, 6500), 0.2, 2).swelled(0.4)


def _chant(hertz, syllables, answers, seconds, rounds):
    """Rounds of `seconds` each: the syllables are sung, and each (sound, gain, beats) answers."""
    arena = Arena()
    starts = [seconds * count for count in range(rounds)]
    arena.sing(26, hertz, syllables, starts)
    for sound, gain, beats in answers:
        arena.beat(sound, 30, [start + beat for start in starts for beat in beats], gain)
    arena.roar((0, *[1] * 10, 0), seconds * rounds, 0.25)
    return arena.heard()


def chant_defence():
    """A call of "De-fense!", and two stamps."""
    words = (("d ee", 0, 0.42, (2, 3, 3)), ("f eh eh n", 0.5, 0.4, (0, 0, -1)))
    answers = ((_sibilant, 0.2, [0.8]), (_stamp, 0.8, [1, 1.5]))
    return _chant(196, words, answers, seconds=2, rounds=3)


def chant_lets_go():
    """A call of "Let's go, let's go!", and five claps."""
    words = (("l eh", 0, 0.28, 3), ("g oh oo", 0.42, 0.4, (0, 0, -1)),
             ("l eh", 0.84, 0.28, 3), ("g oh oo", 1.26, 0.4, (5, 5, 3)))
    answers = ((_sibilant, 0.15, [0.22, 1.06]), (clap, 2.5, [1.68, 2.1, 2.52, 2.73, 2.94]))
    return _chant(185, words, answers, seconds=3.36, rounds=2)


def chant_anthem():
    """A song without words, clapped along."""
    words = (("w oh", 0, 0.62, (-1, 0, 0, 0)), ("h oh", 0.66, 0.22, 4), ("l ah", 0.88, 0.42, 7),
             ("l ah", 1.32, 0.42, 9), ("w oh", 1.76, 0.42, 7), ("h oh", 2.2, 0.22, 2),
             ("w oh oh oo", 2.42, 0.85, (4, 4, 4, 3)))
    return _chant(165, words, [(clap, 1.8, [0.44, 1.32, 2.2, 3.08])], seconds=3.52, rounds=2)


def _remark():
    """A few syllables of talk in no language."""
    fan, remark, time = any_fan(), Signal(), 0
    for count in range(random.randint(3, 7)):
        sounds = f"{random.choice('dghlnwy')} {random.choice(('ah', 'a', 'eh', 'ee', 'oh', 'uh'))}"
        seconds, pitch = random.uniform(0.13, 0.32), random.uniform(-6, -1) - 0.5 * count
        syllable = fan.say(sounds, seconds, (pitch, pitch + random.uniform(-2, 2)))
        remark.add(syllable, time, random.uniform(0.5, 1))
        time += seconds * 0.9
    return remark


def murmur():
    """A full house between plays. Whatever runs past MURMUR_SECONDS is folded onto the start."""
    arena = Arena()
    remarks = [_remark() for _ in range(90)]
    count = MURMUR_SECONDS * 26
    for index in range(count):
        start = (index + random.random()) * MURMUR_SECONDS / count
        arena.place(random.choice(remarks), start, any_seat())
    for start in range(0, MURMUR_SECONDS, 3):
        sounds, melody = random.choice((("h eh ee", RISE_AND_FALL), ("w oo oo", WHOOP)))
        arena.shout(2, sounds, 0.8, melody, start, spread=3, gain=0.8)
        arena.applaud(5, start, start + 4, gain=0.7)
    # The first and the last second overlap in the loop, where the two ramps make up one whole.
    arena.roar((0, *[1] * MURMUR_SECONDS, 0), MURMUR_SECONDS + 1, 0.7)
    return arena.heard()
