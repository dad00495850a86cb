"""The stands: seats many fans left to right, near and far, under one roof."""

import random

from sound.synth import Signal, hiss, mix, pan_gains, tone
from sound.voice import any_fan, clap, singer
from tools.audio import amplitude, levelled, loudest_level, processed

ECHO_SECONDS = 1.2
HALL = f"pad 0 {ECHO_SECONDS} highpass 110 reverb 64 45 100 100 25 1"


def any_seat():
    """The gains of the two channels for a seat. Far seats outnumber near ones."""
    nearness = amplitude(-14 * random.random() ** 0.6)
    return [gain * nearness for gain in pan_gains(random.uniform(-0.9, 0.9))]


class Arena:
    """Each method adds something that the crowd does. Times are in seconds."""

    def __init__(self):
        self._sides = (Signal(), Signal())

    def place(self, signal, start, seat, gain=1):
        for side, share in zip(self._sides, seat):
            side.add(signal, start, share * gain)

    def shout(self, fans, sounds, seconds, melody, start=0, spread=0.3, gain=1):
        """Fans shout the same thing, each in their own time and to their own length."""
        for _ in range(fans):
            cry = any_fan().say(sounds, seconds * random.uniform(0.65, 1.15), melody)
            self.place(cry, start + random.triangular(0, spread, 0), any_seat(), gain)

    def roar(self, loudness, seconds, gain=1):
        """The far stands, where no voice can be told from another; `loudness` is a curve."""
        for seat in ((1, 0), (0, 1)):
            bands = ((650, 1), (1200, 0.6), (2700, 0.2))
            wash = mix(hiss(hertz, seconds, 1.4) * share for hertz, share in bands)
            self.place(wash.shaped(*loudness), 0, seat, gain)

    def applaud(self, fans, start, end, gain=1):
        """Fans clap at their own pace, and give up one by one."""
        for _ in range(fans):
            hands, seat, pace = clap(), any_seat(), random.uniform(0.17, 0.3)
            time, stop = start + random.uniform(0, 0.4), end - random.triangular(0, 1, 0)
            while time < stop:
                self.place(hands, time, seat, gain * random.uniform(1.5, 3))
                time += pace * random.uniform(0.92, 1.08)

    def beat(self, sound, fans, times, gain=1):
        """Fans clap or stamp together, as well as a crowd can; `sound` makes each one's own."""
        for _ in range(fans):
            hit, seat = sound(), any_seat()
            for time in times:
                self.place(hit, time + random.triangular(0, 0.07), seat, gain)

    def sing(self, fans, hertz, syllables, starts):
        """Fans sing (sounds, start, seconds, melody) syllables, once from each of `starts`."""
        for _ in range(fans):
            fan, seat, line = singer(hertz), any_seat(), Signal()
            for sounds, start, seconds, melody in syllables:
                line.add(fan.say(sounds, seconds, melody), start + random.uniform(0, 0.03))
            for start in starts:
                self.place(line, start + random.triangular(0, 0.08), seat)

    def whistle(self, start, melody, seconds):
        """Someone whistles through their fingers; `melody` is a curve in hertz."""
        note = tone(melody, seconds) + hiss(melody, seconds, 8) * 0.4
        self.place(note.faded(0.04, 0.1), start, pan_gains(random.uniform(-0.7, 0.7)), 0.2)

    def heard(self):
        """The left and right channels, with the echo of the hall."""
        for side in self._sides:
            side.pad(max(map(len, self._sides)))
        dry = levelled([side.samples for side in self._sides], -28, loudest_level)
        return tuple(Signal(side).faded(0, ECHO_SECONDS / 2) for side in processed(dry, HALL))
