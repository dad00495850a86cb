#!/usr/bin/env python3
"""Measures the baked audio: nothing is missing, silent, clipped or uneven, and the loops join.

Files are decoded by SDL2_mixer, so that what is measured is what the game will play.
"""

import argparse
import ctypes
import ctypes.util
import math
import os
import sys
from array import array
from pathlib import Path

import music.recipes
import sound.crowd
import sound.recipes
from tools.audio import RATE, average_level, loudest_level, samples_in, split

FULL_SCALE = 32768
AUDIO_S16 = 0x8010
EFFECT_LEVELS = (-30, -9)  # of the loudest moment, in decibels
CHEER_LEVELS = (-18, -13)
LOOP_LEVELS = (-21, -17)  # on average


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


class Decoder:
    def __init__(self):
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self._mixer = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer-2.0"))
        self._mixer.Mix_LoadWAV.restype = ctypes.POINTER(Chunk)
        if self._mixer.Mix_OpenAudioDevice(RATE, AUDIO_S16, 2, 1024, None, 0) != 0:
            sys.exit("SDL2_mixer did not start")

    def channels(self, path):
        """The two channels as 16-bit samples, or None when the file cannot be played."""
        chunk = self._mixer.Mix_LoadWAV(bytes(path))
        if not chunk:
            return None
        samples = array("h", ctypes.string_at(chunk.contents.data, chunk.contents.size))
        self._mixer.Mix_FreeChunk(chunk)
        return split(samples, 2)


def decibels(level):
    return 20 * math.log10(max(level, 0.01) / FULL_SCALE)


def peak(channels):
    return max(max(max(channel), -min(channel)) for channel in channels)


def excerpt(channels, start, end):
    return [channel[start:end] for channel in channels]


def level_faults(channels, measure, limits):
    if decibels(peak(channels)) > -0.3:
        yield "clips"
    level = decibels(measure(channels))
    if not limits[0] <= level <= limits[1]:
        yield f"is at {level:.1f} dB, outside {limits[0]} to {limits[1]}"


def effect_faults(channels, limits):
    yield from level_faults(channels, loudest_level, limits)
    if max(abs(channel[end]) for channel in channels for end in (0, -1)) > FULL_SCALE / 200:
        yield "starts or ends with a click"
    if peak(excerpt(channels, 0, samples_in(0.1))) < peak(channels) / 30:
        yield "starts late"


def loop_faults(channels, seconds):
    yield from level_faults(channels, average_level, LOOP_LEVELS)
    if missing := samples_in(seconds) - len(channels[0]):
        yield f"is {-missing:+} samples off its length"
    reach = samples_in(0.02)
    seam = [channel[-reach:] + channel[:reach] for channel in channels]
    slices = (excerpt(seam, start, start + reach // 4) for start in range(0, 2 * reach, reach // 4))
    if min(map(average_level, slices)) < average_level(channels) / 50:
        yield "has a gap where it loops"
    for side in seam:
        steps = [abs(after - before) for before, after in zip(side, side[1:])]
        jump = steps.pop(reach - 1)
        if jump > 1.5 * max(steps[reach - 48:reach + 48]) + FULL_SCALE / 200:
            yield "clicks where it loops"


def checks():
    """Yields (file, function that yields its faults, that function's second argument)."""
    for name in sound.recipes.EFFECTS:
        limits = CHEER_LEVELS if name.startswith("cheer/") else EFFECT_LEVELS
        yield f"audio/sfx/{name}", effect_faults, limits
    yield sound.recipes.MURMUR_FILE, loop_faults, sound.crowd.MURMUR_SECONDS
    for name, score in music.recipes.scores():
        yield f"audio/{name}.mp3", loop_faults, score.seconds()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("directory", type=Path, help="a baked data directory")
    directory = parser.parse_args().directory
    decoder, faults = Decoder(), []
    for name, faults_of, expected in checks():
        channels = decoder.channels(directory / name)
        found = faults_of(channels, expected) if channels else ["is missing or cannot be played"]
        faults += [f"{name} {fault}" for fault in found]
    if faults:
        sys.exit("\n".join(faults))
    print("The audio is in order.")


if __name__ == "__main__":
    main()
