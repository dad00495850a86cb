"""Team Bus: a sunny cruise in E flat over a drum machine."""

from dataclasses import replace

from music import band
from music.score import Score, Section

THEME = Section(
    chords="Ebmaj9 | Cm9 | Fm9 | Bb13 | Gm7 | C9 | Fm9 | Bb9sus",
    lead=band.FLUTE,
    tune="""
        G4 Bb4 C5:1 Bb4:3 D5:4 Bb4:4  | r G4:1 Bb4:1 D5 Eb5 D5:3 C5:3 G4
        Ab4 C5 Eb5:1 C5:3 G5:4 F5:4   | D5:3 C5:3 Bb4:6 r:4
        Bb4 D5 F5:1 D5:3 G5:4 F5:4    | E5:3 D5:3 C5 G4:4 r Bb4
        Ab4:3 C5:3 Eb5 G5 F5 Eb5 C5   | Bb4:10 r:6
    """,
    bass="1:4 r 5:1 8:1 r 1 r:1 5:1 1 | 1:4 r 1 r:1 8:1 7 5 >",
    comping={band.ELECTRIC_PIANO: "x-----x-----.o-.", band.RHYTHM_GUITAR: "....x..o....x.o."},
    drums={
        band.KICK:  "X.....x...X..... | X.....x..xX.....",
        band.CLAP:  "....x.......x...",
        band.SNARE: "....x.......x...",
        band.HAT:   "x.xox.x.x.xox.xo",
    },
    fill={band.SNARE: "....x....o.ox.xx"},
)

DETOUR = Section(
    chords="Abmaj9 | Db9 | Gm7 | Cm9 | Abmaj9 | G7#9 | Cm9 F9 | Fm9 Bb13",
    lead=band.SOLO_ORGAN,
    tune="""
        r:4 Eb5:1 Eb5:1 r G5 Eb5 C5:4  | r:4 Eb5:1 Eb5:1 r F5 Eb5 Cb5:4
        Bb4:6 D5 F5:6 D5               | Eb5:3 D5:3 C5:6 r:4
        r:4 Eb5:1 Eb5:1 r G5 Bb5 G5:4  | F5:6 D5 B4:4 G4:4
        Eb5:3 D5:3 C5 A4:3 C5:3 G5     | F5:6 Eb5 D5:4 r:4
    """,
    bass="1 r:1 1:1 r 5 1:3 8:1 r >",
    comping={band.ELECTRIC_PIANO: "x-.x--..x-.x--..", band.STRINGS: "x-------x-------"},
    drums=THEME.drums | {band.KICK: "X..x....X..x....", band.SHAKER: "o.ooo.ooo.ooo.oo"},
    fill={band.CLAP: "....x.....x.x.xx"},
)

REPRISE = replace(
    THEME,
    lead=band.JAZZ_GUITAR,
    comping={band.ELECTRIC_PIANO: "x--...x---..o-..", band.STRINGS: "x---------------"},
)

SCORE = Score(98, 0.12, band.DRUM_MACHINE, band.FINGERED_BASS, (THEME, DETOUR, REPRISE))
