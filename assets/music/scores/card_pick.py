"""Chalk Talk: a slow head-nodder in D that leaves room to read and think."""

from dataclasses import replace

from music import band
from music.score import Score, Section

THEME = Section(
    chords="Gmaj9 | F#m7 | Em9 | A13 | Gmaj9 | F#m7 B7b9 | Em9 A13 | Dmaj9",
    lead=band.VIBRAPHONE,
    tune="""
        r:4 B4 D5 F#5:6 E5           | C#5:6 A4 E5:6 r
        r:4 G4 B4 D5:3 F#5:3 E5      | C#5:3 B4:3 A4:6 r:4
        r:4 B4 D5 A5:6 F#5           | E5:6 C#5 D#5:4 C5:4
        B4:3 G4:3 B4 C#5:3 F#5:3 E5  | D5:12 r:4
    """,
    bass="1:6 r:1 1:1 r 1:4 5 | 1:6 5 1:4 r >",
    comping={band.ELECTRIC_PIANO: "x-------..x-----"},
    drums={
        band.KICK:  "X......x..X..... | X.....x...X..o..",
        band.SNARE: "....x.......x...",
        band.HAT:   "x.o.x.o.x.o.x.oo",
    },
    fill={band.SNARE: "....x......ox.oo"},
)

ANSWER = Section(
    chords="Bm9 | E9 | Bm9 | E9 | Cmaj9 | Bm9 | Gm9 C9 | Em9 A13",
    lead=band.FLUTE,
    tune="""
        F#5 r:1 F#5:1 r E5 D5 B4:4 r  | r G#4 B4 D5 F#5:4 E5:4
        F#5 r:1 F#5:1 r E5 D5 B4:4 r  | r G#5 F#5 E5 B4:8
        G5:6 E5 D5:4 B4:4             | F#5:6 D5 C#5:4 A4:4
        Bb4:3 D5:3 F5 E5:4 D5:4       | B4:8 A4:4 r:4
    """,
    bass="1:3 1:3 5 1:4 7 5",
    comping={band.ELECTRIC_PIANO: "x--x----x-----.."},
    drums=THEME.drums | {band.SHAKER: "o.xoo.xoo.xoo.xo"},
    fill={band.KICK: "X.....x.X......."},
)

TURNAROUND = replace(
    THEME,
    chords="Gmaj9 | Gm9 | F#m7 B7b9 | Em9 A13",
    lead=band.SOLO_PIANO,
    tune="r A5 F#5 D5 B4:8 | r A5 F5 D5 Bb4:8 | A4:6 C#5 F#5:4 D#5:4 | E5:6 D5 C#5:4 r:4",
    drums={band.KICK: "X.........x.....", band.RIM: "....x.......x...",
           band.SHAKER: "o.x.o.x.o.x.o.xo"},
    fill={band.SNARE: ".............oox"},
)

SCORE = Score(80, 0.28, band.JAZZ_KIT, band.UPRIGHT_BASS, (THEME, ANSWER, TURNAROUND))
