"""Next Year: a late-night ballad in C minor, whose second half lifts its head."""

from music import band
from music.score import Score, Section

LAMENT = Section(
    chords="Cm9 | Abmaj9 | Fm9 | Dm7b5 G7b9 | Cm9 | Abmaj9 | Dm7b5 G7b9 | Cm9",
    lead=band.MUTED_TRUMPET,
    tune="""
        r:4 G5:6 F5 Eb5 D5    | Eb5:6 C5 G4:6 r
        r:4 Eb5:6 C5 Ab4 G4   | Ab4:6 C5 B4:6 r
        r:4 G4 C5 D5 Eb5 G5:4 | Bb5:6 G5 Eb5:6 C5
        F5:6 D5 Ab4:4 B4:4    | C5:10 r:6
    """,
    bass="1:7 1:1 1:6 5",
    comping={band.ELECTRIC_PIANO: "x-------o-------"},
    drums={
        band.KICK: "X......o..x.....",
        band.RIM:  "....x.......x...",
        band.HAT:  "x.o.o.o.x.o.o.oo",
    },
    fill={band.SNARE: "...........o.oox"},
)

RESOLVE = Section(
    chords="Fm9 | Bb13 | Ebmaj9 | Abmaj9 | Dbmaj9 | Cm9 | Fm9 | G9sus G7b9",
    lead=band.SOLO_PIANO,
    tune="""
        r Ab4 C5 Eb5 G5:6 F5   | D5:6 F5 G5:8
        r G4 Bb4 D5 F5:6 Eb5   | C5:6 Eb5 G5:8
        Ab5:3 F5:3 Eb5 C5:6 r  | G5:3 Eb5:3 D5 Bb4:6 r
        Ab4 C5 Eb5 G5 F5:6 Eb5 | D5:6 C5 B4:6 r
    """,
    bass="1:6 5 8:4 5 >",
    comping={band.ELECTRIC_PIANO: "x-----o-x-------", band.STRINGS: "x-------x-------"},
    drums={
        band.KICK:  "X..o......x..... | X......o..x..o..",
        band.SNARE: "....x.......x...",
        band.RIDE:  "x.x.x.xox.x.x.xo",
    },
    fill={band.SNARE: "....x...........", band.LOW_TOM: "............o.o."},
)

SCORE = Score(68, 0.24, band.JAZZ_KIT, band.FRETLESS_BASS, (LAMENT, RESOLVE))
