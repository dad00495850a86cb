"""The players: General MIDI sounds, with volumes that balance them in the TimGM6mb sound font."""

from typing import NamedTuple


class Instrument(NamedTuple):
    program: int
    volume: int
    pan: int = 64
    reverb: int = 40
    is_kit: bool = False


# Leads
ALTO_SAX = Instrument(65, 68, pan=70, reverb=60)
BRASS = Instrument(61, 106, pan=68, reverb=55)
FLUTE = Instrument(73, 78, pan=70, reverb=70)
JAZZ_GUITAR = Instrument(26, 90, pan=72, reverb=55)
MUTED_TRUMPET = Instrument(59, 96, pan=68, reverb=75)
SOLO_ORGAN = Instrument(17, 98, pan=70, reverb=50)
SOLO_PIANO = Instrument(0, 120, pan=68, reverb=70)
VIBRAPHONE = Instrument(11, 88, pan=72, reverb=70)

# Chords
CLAVINET = Instrument(7, 88, pan=92, reverb=20)
ELECTRIC_PIANO = Instrument(4, 74, pan=46)
ORGAN = Instrument(16, 53, pan=86)
PIANO = Instrument(1, 76, pan=46)
RHYTHM_GUITAR = Instrument(27, 80, pan=96, reverb=30)
STRINGS = Instrument(50, 52, pan=82, reverb=80)

# Basses
FINGERED_BASS = Instrument(33, 106, reverb=0)
FRETLESS_BASS = Instrument(35, 94, reverb=0)
SLAP_BASS = Instrument(36, 108, reverb=0)
UPRIGHT_BASS = Instrument(32, 120, reverb=0)

# Kits
STUDIO_KIT = Instrument(0, 95, reverb=15, is_kit=True)
JAZZ_KIT = Instrument(32, 100, reverb=25, is_kit=True)
DRUM_MACHINE = Instrument(25, 100, reverb=20, is_kit=True)

# The drums of every kit
KICK = 36
RIM = 37
SNARE = 38
CLAP = 39
HAT = 42
LOW_TOM = 45
OPEN_HAT = 46
HIGH_TOM = 48
CRASH = 49
RIDE = 51
TAMBOURINE = 54
CONGA = 63
SHAKER = 70
