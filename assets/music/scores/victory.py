"""Cut Down the Nets: horns, hand claps and church piano in C."""

from dataclasses import replace

from music import band
from music.score import Score, Section

FANFARE = Section(
    chords="C69 | Em7 A7b9 | Dm9 | G13 | Fmaj9 | Em7 Am9 | Dm9 G13 | C69",
    lead=band.BRASS,
    tune="""
        G4 C5 E5:1 G5:3 r A5 G5:4  | E5:3 D5:3 B4 C#5:4 E5:4
        F4 A4 D5:1 F5:3 r G5 F5:4  | E5:3 D5:3 B4:6 r G4
        A4 C5 E5:1 A5:3 r G5 A5:4  | B5:3 G5:3 E5 C5:4 E5:4
        F5:3 E5:3 D5 E5:3 D5:3 B4  | C5:8 r C5:1 C5:1 C5 r
    """,
    bass="1:3 8:1 r 5 1:3 3:1 5 8 | 1:3 1:1 5 8 1:3 8:1 5 >",
    comping={band.PIANO: "X--x--x-X--x--o.", band.ORGAN: "x-------x-------"},
    drums={
        band.KICK:       "X.....x.X..x....",
        band.SNARE:      "....X.......X...",
        band.CLAP:       "....x.......x...",
        band.HAT:        "x.x.x.x.x.x.x.xo",
        band.TAMBOURINE: "..o...o...o...o.",
        band.CRASH:      "x..............." + "| ................" * 7,
    },
    fill={band.SNARE: "....X.....xxX.xx"},
)

LAP_OF_HONOUR = Section(
    chords="Fmaj9 | Bb9 | Em7 | Am9 | Abmaj9 | Bb9 | Dm9 | G9sus G13",
    lead=band.ALTO_SAX,
    tune="""
        A4:4 C5:4 G5:6 E5       | F5:6 D5 C5:4 Ab4:4
        G4:4 B4:4 G5:6 D5       | E5:10 r A4 B4
        C5:4 Eb5:4 G5:6 Eb5     | D5:4 F5:4 Ab5:6 F5
        A5:3 F5:3 E5 D5:4 F5:4  | G5:12 r:4
    """,
    bass="1:4 r 1 1:3 5:1 8 >",
    comping={band.PIANO: "x-----x-x-----..", band.STRINGS: "x-------x-------"},
    drums={
        band.KICK:  "X.....x.X.......",
        band.SNARE: "....X..o....X...",
        band.RIDE:  "x.oox.o.x.oox.o.",
    },
    fill={band.SNARE: "....X..oxoxxXxXX"},
)

ENCORE = replace(
    FANFARE,
    lead=band.SOLO_ORGAN,
    comping={band.PIANO: "X--x--x-X--x--o.", band.RHYTHM_GUITAR: "..x.o..x..x.o..x"},
)

SCORE = Score(104, 0.16, band.STUDIO_KIT, band.FINGERED_BASS, (FANFARE, LAP_OF_HONOUR, ENCORE))
