"""Writes notes as a standard MIDI file."""

import struct

TICKS = 120  # to a sixteenth
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
SET_TEMPO, END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _events(notes):
    """Yields (sixteenth, message), with each instrument on a channel of its own."""
    free_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    channels = {}
    for player in sorted({note.instrument for note in notes}):
        channel = channels[player] = DRUM_CHANNEL if player.is_kit else next(free_channels)
        yield 0, (PROGRAM | channel, player.program)
        for control, value in ((VOLUME, player.volume), (PAN, player.pan), (REVERB, player.reverb)):
            yield 0, (CONTROL | channel, control, value)
    for note in notes:
        channel = channels[note.instrument]
        yield note.start, (NOTE_ON | channel, note.key, note.velocity)
        yield note.start + note.length, (NOTE_OFF | channel, note.key, 0)


def midi_file(notes, tempo, end):
    """The bytes of a file that lasts until the sixteenth `end`."""
    events = [(0, SET_TEMPO + round(60e6 / tempo).to_bytes(3, "big")), *_events(notes),
              (end, END_OF_TRACK)]
    track, now = bytearray(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, 4 * TICKS)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track
