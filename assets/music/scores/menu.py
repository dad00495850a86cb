"""Open Gym: an easy strut in F minor, with a bridge that looks out into A flat."""

from dataclasses import replace

from music import band
from music.score import Score, Section

THEME = Section(
    chords="Fm9 | Bb13 | Fm9 | Bb13 | Dbmaj9 | Cm7 | Bbm9 | C7#9",
    lead=band.JAZZ_GUITAR,
    tune="""
        r C5 Eb5:1 F5:3 r Eb5 C5 Ab4  | G4:3 Ab4:3 F4:6 r:4
        r C5 Eb5:1 F5:3 r Ab5 G5 Eb5  | F5:3 D5:3 C5:6 r:4
        r F5 Eb5 C5:4 Ab4 C5 Db5      | Eb5:3 C5:3 G4:6 r Bb4
        C5:3 Db5:3 C5 Ab4 F4:4 Ab4    | G4:3 Bb4:3 C5:6 r:4
    """,
    bass="1:3 1:1 r 8:1 r:1 r 7 5 > | 1:3 1:1 r:3 5:1 7 8 5 >",
    comping={band.ELECTRIC_PIANO: "x-----x-..o-x-.. | x--x--....x---.."},
    drums={
        band.KICK:  "X..x......X..... | X..x...x..X.....",
        band.SNARE: "....X..o....X... | ....X....o..X..o",
        band.HAT:   "x.o.x.o.x.oox.o.",
    },
    fill={band.SNARE: "....X..o..oxX.xo"},
)

BRIDGE = Section(
    chords="Dbmaj9 | Eb9 | Cm7 | Fm9 | Bbm9 | Eb9 | Abmaj9 | Gm7b5 C7b9",
    lead=band.ALTO_SAX,
    tune="""
        Ab5:6 F5 Eb5:4 F5:4  | G5:6 F5 Db5:4 r Bb4
        G5:6 Eb5 C5:4 Eb5:4  | F5:10 r Ab4 C5
        F5:6 Db5 C5:4 Db5:4  | F5:3 G5:3 F5 Db5:4 Bb4:4
        C5:3 Eb5:3 G5:8 r    | F5:3 Db5:3 Bb4 E5:3 Db5:3 Bb4
    """,
    bass="1:5 r:1 5 1:3 8:1 5 >",
    comping={band.ELECTRIC_PIANO: "x-------x--x----", band.RHYTHM_GUITAR: "..o.x..o..o.x..."},
    drums={
        band.KICK:     "X.....x.X..x....",
        band.SNARE:    "....X.......X..o",
        band.HAT:      "xoxoxoxoxoxoxo..",
        band.OPEN_HAT: "..............x.",
    },
    fill={band.HIGH_TOM: "..........xx....", band.LOW_TOM: "..............xx"},
)

REPRISE = replace(
    THEME, lead=band.VIBRAPHONE, drums=THEME.drums | {band.CONGA: "..o...xo..o...x."})

SCORE = Score(94, 0.18, band.STUDIO_KIT, band.FINGERED_BASS, (THEME, BRIDGE, REPRISE))
