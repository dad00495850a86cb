"""What several card scenes share: the cast, floor markings, signs and a coach's chalk marks."""

from tools import symbols
from tools.figure import figure
from tools.kits import HOME, RIVAL, silhouette
from tools.palette import ACCENT, CREAM, GOLD, INK
from tools.svg import circle, ellipse, group, path, pen, place, polygon, rect, stroke, text

GUARD_KIT = HOME.but(hair="tail", number="3")
WING_KIT = HOME.but(hair="afro", number="8")
CENTRE_KIT = HOME.but(hair="flat", number="0")
BIG_RIVAL = RIVAL.but(hair="flat", number="8")

WATER = "#bfe6ff"
GREEN = "#1f8a44"
BROWN = "#7a4a24"


def ghost(pose, x, y, scale=1, flip=False, opacity=0.35):
    """Where a player was a moment ago."""
    return figure(pose, x, y, scale, silhouette(CREAM), flip, opacity=opacity)


def floor(corners, colour=CREAM, opacity=0.22):
    """A marked-out piece of the court, in perspective."""
    return polygon(corners, colour, fill_opacity=opacity, **pen(CREAM, 2.6))


def ring(x, y, radius_x, radius_y, colour=CREAM, opacity=0.2):
    """A circle painted on the floor."""
    return ellipse(x, y, radius_x, radius_y, colour, fill_opacity=opacity, **pen(colour, 2.6))


def spotlight(source_x, x, y, radius):
    """A beam from above that lands on (x, y)."""
    beam = path(f"M{source_x - 7} 4h14L{x + radius} {y}a{radius} 7 0 0 1 {-2 * radius} 0Z", CREAM)
    return group(beam, opacity=0.3)


def display(x, y, width, height, digits, colour=ACCENT):
    """A lit panel of the scoreboard, about its centre."""
    panel = rect(x - width / 2, y - height / 2, width, height, INK, 6, **pen(CREAM, 2.6))
    return panel + text(digits, x, y + height * 0.28, height * 0.8, colour)


def bubble(x, y, width, height, tip, *contents):
    """A speech bubble about (x, y), pointing at `tip`; `contents` are drawn about its centre."""
    return (polygon([(x - 9, y), (x + 9, y), tip], CREAM)
            + place(rect(-width / 2, -height / 2, width, height, CREAM, 12), *contents, x=x, y=y))


def cross(x, y, radius=5, colour=ACCENT):
    return place(symbols.cross(colour), x=x, y=y, scale=radius / 25)


def nought(x, y, radius=5, colour=INK):
    return circle(x, y, radius, "none", **pen(colour, radius * 0.5))


def tick(x, y):
    return place(symbols.tick(GREEN), x=x, y=y, scale=0.19)


def bolt(x, y, scale=1, angle=0, colour=GOLD):
    return place(symbols.bolt(colour), x=x, y=y, scale=scale * 0.38, angle=angle)


def heart(x, y, scale=1):
    return place(symbols.heart(), x=x, y=y, scale=scale * 0.3)


def snore(x, y):
    """Three growing zigzags that drift up and to the right."""
    return "".join(place(stroke("M-4-4H4L-4 4H4", CREAM, 2.2),
                         x=x + 15 * step, y=y - 15 * step, scale=1 + step * 0.4, angle=-10)
                   for step in range(3))
