"""What the jointed figure wears."""

from dataclasses import dataclass, replace

from .palette import ACCENT, BLUE, CREAM, GOLD, INK, SHADED_CREAM

SLATE = "#3f5482"
DARK_SLATE = "#2e3f66"
FAR_INK = "#262f45"


@dataclass(frozen=True)
class Kit:
    top: str
    shade: str  # the far sleeve
    trim: str
    bottom: str
    far_bottom: str
    shoes: str = CREAM
    skin: str = INK
    far_skin: str = FAR_INK  # a little lighter, so that crossing limbs stay apart
    cut: str = "vest"  # vest, shirt, stripes or suit; all but the vest come with trousers
    hair: str = "band"  # bald, band, afro, flat, tail or cap
    number: str = ""  # shows from the front

    def but(self, **changes):
        return replace(self, **changes)


def strip(colour, shade, trim, **details):
    """Vest and shorts of one colour."""
    return Kit(colour, shade, trim, colour, shade, **details)


def silhouette(colour):
    return strip(colour, colour, colour, shoes=colour, skin=colour, far_skin=colour)


def casual(colour, hair="bald", trim=CREAM):
    """A T-shirt and jeans."""
    return Kit(colour, colour, trim, SLATE, DARK_SLATE, cut="shirt", hair=hair)


HOME = strip(CREAM, SHADED_CREAM, ACCENT, number="7")
RIVAL = strip(SLATE, DARK_SLATE, "#a9c1ec", shoes="#a9c1ec", hair="bald", number="4")
STAR = strip(CREAM, SHADED_CREAM, ACCENT, shoes=GOLD, hair="afro", number="1")
REFEREE = Kit(CREAM, SHADED_CREAM, INK, INK, FAR_INK, shoes=INK, cut="stripes", hair="bald")
COACH = Kit(BLUE, "#164777", ACCENT, "#164777", "#11375d", shoes=INK, cut="suit", hair="flat")
