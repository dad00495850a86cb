"""Small emblems that icons share. Each is centred on the origin and about 100 across."""

from .palette import ACCENT, CREAM, GOLD, INK
from .svg import circle, element, group, path, pen, polar, polygon, rect, stroke

HEART = ("M0 45C-14 34-50 10-50-17C-50-34-38-45-25-45C-14-45-5-39 0-29"
         "C5-39 14-45 25-45C38-45 50-34 50-17C50 10 14 34 0 45Z")
SEAMS = "M-50 0H50M0-50V50M-34-36.6C-14-18-14 18-34 36.6M34-36.6C14-18 14 18 34 36.6"


def mix(colour, other, share):
    """`colour` with `share` (0 to 1) of `other` stirred in."""
    channels = [(int(colour[at:at + 2], 16), int(other[at:at + 2], 16)) for at in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def darker(colour, share=0.3):
    return mix(colour, INK, share)


def lighter(colour, share=0.3):
    return mix(colour, "#ffffff", share)


def clipped(name, outline, *children):
    """`children` as seen through the shape `outline`; `name` is unique within the picture."""
    return element("clipPath", outline, id=name) + group(*children, clip_path=f"url(#{name})")


def radial_fade(name, *stops):
    """A gradient to fill with `url(#name)`, from (offset, colour, opacity) stops."""
    return element("radialGradient", *(
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
        for offset, colour, opacity in stops), id=name)


def sunburst(radius, count, fill, **attributes):
    """`count` wedges about the origin, with equal gaps between them."""
    half = 90 / count
    return group(*(polygon([(0, 0), polar(radius, angle - half), polar(radius, angle + half)], fill)
                   for angle in (index * 360 / count for index in range(count))), **attributes)


def seams(colour, width):
    return circle(0, 0, 50, "none", **pen(colour, width)) + stroke(SEAMS, colour, width)


def heart(fill=ACCENT, line=INK, width=5):
    shadow = path("M0 45C14 34 50 10 50-17C50-26 46-34 41-38C48-8 16 20-9 38Z", darker(fill, 0.18))
    shine = stroke("M-39-17C-39-26-34-33-26-34", lighter(fill, 0.55), 5)
    return path(HEART, fill) + shadow + shine + path(HEART, "none", **pen(line, width))


def playing_card(fill, line=INK, width=5):
    return rect(-35, -50, 70, 100, fill, 10, **pen(line, width))


def tick(colour, width=16):
    return stroke("M-32 2L-10 25L33-24", colour, width)


def cross(colour, width=16):
    return stroke("M-25-25L25 25M25-25L-25 25", colour, width)


def plus(colour, width=18):
    return stroke("M-30 0H30M0-30V30", colour, width)


def block_arrow(fill, **attributes):
    """Points right."""
    return path("M-48-16H2V-42L48 0L2 42V16H-48Z", fill, **attributes)


def bolt(fill=GOLD, **attributes):
    return path("M14-50L-32 8H-5L-14 50L32-10H5Z", fill, **attributes)


def bullseye():
    rings = (50, INK), (46, CREAM), (35, ACCENT), (23, CREAM), (10, ACCENT)
    return "".join(circle(0, 0, radius, colour) for radius, colour in rings)


def bust(fill):
    """A person's head and shoulders."""
    return circle(0, -22, 23, fill) + path("M-42 46C-42 18-24 7 0 7S42 18 42 46Z", fill)
