#!/usr/bin/env python3
"""Measures the baked audio: nothing is missing, silent, clipped or uneven, and the loops join.

Music is decoded by libmpg123, as in the game, so that what is measured is what will be played.
"""

import argparse
import ctypes
import ctypes.util
import math
import sys
import wave
from array import array
from pathlib import Path

import music.recipes
import sound.crowd
import sound.recipes
from tools.audio import RATE, average_level, loudest_level, samples_in, split

FULL_SCALE = 32768
MPG123_ENC_SIGNED_16 = 0xD0
EFFECT_LEVELS = (-30, -9)  # of the loudest moment, in decibels
CHEER_LEVELS = (-18, -13)
LOOP_LEVELS = (-21, -17)  # on average


def decode_mp3(path):
    """The 16-bit stereo samples, as bytes."""
    library = ctypes.CDLL(ctypes.util.find_library("mpg123"))
    library.mpg123_new.restype = ctypes.c_void_p
    decoder = ctypes.c_void_p(library.mpg123_new(None, None))
    library.mpg123_open_fixed(decoder, bytes(path), 2, MPG123_ENC_SIGNED_16)
    block, size, blocks = ctypes.create_string_buffer(1 << 20), ctypes.c_size_t(1), []
    while size.value:
        library.mpg123_read(decoder, block, ctypes.c_size_t(len(block)), ctypes.byref(size))
        blocks.append(block.raw[:size.value])
    library.mpg123_delete(decoder)
    return b"".join(blocks)


def read_channels(path):
    """Each channel as 16-bit samples, or None when the file is missing or of another format."""
    if not path.is_file():
        return None
    if path.suffix == ".mp3":
        samples, count = decode_mp3(path), 2
    else:
        with wave.open(str(path)) as file:
            if (file.getframerate(), file.getsampwidth()) != (RATE, 2):
                return None
            samples, count = file.readframes(file.getnframes()), file.getnchannels()
    return split(array("h", samples), count) if samples else None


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
    faults = []
    for name, faults_of, expected in checks():
        channels = read_channels(directory / name)
        found = faults_of(channels, expected) if channels else ["is missing or cannot be played"]
        faults += [f"{name} {fault}" for fault in found]
    if faults:
        sys.exit("\n".join(faults))
    print("The audio is in order.")


if __name__ == "__main__":
    main()
