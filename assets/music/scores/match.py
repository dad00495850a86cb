"""Full Court: clavinet funk in E minor. It is heard the longest, so it has the most to say."""

from dataclasses import replace

from music import band
from music.score import Score, Section

RIFF = Section(
    chords="Em9 | Em9 | A9 | A9 | Em9 | Em9 | C9 | B7#9",
    lead=band.BRASS,
    tune="""
        E5:1 r:1 E5:1 r D5:1 B4 r D5:1 E5:3 r    | r:8 G4:1 A4:1 B4 A4 G4
        E5:1 r:1 E5:1 r C#5:1 A4 r G5:1 F#5:3 r  | r:8 E5:1 C#5:1 B4 A4:4
        E5:1 r:1 E5:1 r D5:1 B4 r D5:1 E5:3 r    | r:8 B4:1 D5:1 E5 G5 A5
        G5:3 E5:3 D5 Bb4:4 r G4                  | A4:3 B4:3 D5 B4 r:6
    """,
    bass="1:3 8:1 r 1:1 1:1 r 7:1 8:1 r 5 | 1 r:1 1:1 r 3 r:1 5:1 7 5 >",
    comping={
        band.CLAVINET:       "x..o.xo..x.ox.o.",
        band.ELECTRIC_PIANO: "x-----.......... | ..x-..x-........",
    },
    drums={
        band.KICK:     "X..x..x...X..... | X..x......X..x..",
        band.SNARE:    "....X..o.o..X... | ....X..o.o..X..o",
        band.HAT:      "xoxoxoxoxoxoxoxo | xoxoxoxoxoxoxo..",
        band.OPEN_HAT: "................ | ..............x.",
    },
    fill={band.SNARE: "....X..o..xoXoxx"},
)

LIFT = Section(
    chords="Am9 | Bm7 | Cmaj9 | Bm7 | Am9 | Bm7 | Cmaj9 | D9sus B7#9",
    lead=band.SOLO_ORGAN,
    tune="""
        E5:6 G5 B5:4 A5:4        | F#5:6 D5 B4:6 r
        r E5 G5 B5:4 A5 G5 E5    | F#5:10 r:6
        C5:6 E5 G5:4 B5:4        | A5:6 F#5 D5:6 r
        E5 G5 r E5 D5:3 B4:3 G4  | A4:6 C5 B4:4 r:4
    """,
    bass="1:3 1:1 r 8 1:3 5:1 8 >",
    comping={band.ELECTRIC_PIANO: "x-----x-x-----..", band.RHYTHM_GUITAR: "..xo..x...xo..x."},
    drums={
        band.KICK:       "X..x....X.x.....",
        band.SNARE:      "....X.......X...",
        band.RIDE:       "x.o.x.o.x.o.x.oo",
        band.TAMBOURINE: "....o.......o...",
    },
    fill={band.HIGH_TOM: "..........xx....", band.LOW_TOM: ".............xxx"},
)

TIME_OUT = Section(
    chords="Em9 | G13 | F#m7 | Fmaj9 | Em9 | G13 | Am9 | B7#9",
    lead=band.JAZZ_GUITAR,
    tune="""
        r:4 B4:1 D5:1 E5 r G5 E5:4    | r:4 F5:1 E5:1 D5 B4:4 r:4
        r:4 A4:1 C#5:1 E5 r A5 F#5:4  | E5:3 C5:3 A4:6 r:4
        r:4 B4:1 D5:1 E5 r G5 B5:4    | A5:3 G5:3 E5 D5:4 r B4
        C5:3 E5:3 G5 B5 A5 G5 E5      | D5:3 B4:3 A4 B4:4 r:4
    """,
    bass="1:5 r 1:1 r 5 7:1 8:1 r",
    comping={band.ELECTRIC_PIANO: "x---------o-x---"},
    drums={
        band.KICK:  "X......x..x.....",
        band.RIM:   "....X.......X...",
        band.HAT:   "x.o.x.o.x.o.x.o.",
        band.CONGA: "..xo..x..o.x..xo",
    },
    fill={band.SNARE: "........ooxoxxXX"},
)

SECOND_HALF = replace(RIFF, lead=band.ALTO_SAX, drums=RIFF.drums | {band.CLAP: "....x.......x..."})

SCORE = Score(102, 0.1, band.STUDIO_KIT, band.SLAP_BASS, (RIFF, LIFT, SECOND_HALF, TIME_OUT))
