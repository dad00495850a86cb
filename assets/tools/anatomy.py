"""The jointed figure's parts, each drawn about its own joint and facing right."""

import math

from .palette import CREAM, INK
from .svg import circle, group, path, pen, place, polygon, rect, stroke, text, through

PROFILE = "M-8.6-1C-9-13 8-13 8-2L10 2.6 8 3.6 7.6 8.2Q6.8 10.4 3.6 9.8L-3 6.5Q-8.4 4-8.6-1Z"
FACE = "M-8-2C-8.6-13 8.6-13 8-2Q10.4-1 7.6 3.6Q6 10.2 0 10.4Q-6 10.2-7.6 3.6Q-10.4-1-8-2Z"
SIDE_TORSO = "M-11 3Q-9-14-12.4-31Q-13-43-6-47L4-46Q13.6-39 12.8-30Q10-14 11 3Z"
FRONT_TORSO = "M-15.4 3L-13-16-17-43Q-10-47-5-48H5Q10-47 17-43L13-16 15.4 3Z"
CHEST = "M-12-18L-17-43Q-10-47-5-48H5Q10-47 17-43L12-18Z"
FRONT_VEST = ("M-15.4 3L-13.2-15-15-30Q-10-33-11.6-46.4L-6.4-48Q0-33 6.4-48L11.6-46.4"
              "Q10-33 15-30L13.2-15 15.4 3Z")

# Each finger runs from the wrist's side of the palm to its tip; the thumb comes first.
FINGERS = {
    "open": "M3-2L6.5-7M6-2L13-4.8M6-.5L14.4-1.4M6 1L13.8 2M5 2L11.6 5",
    "flat": "M3-2L7.5-4.8M6-1.6L13.4-1.2M6 0H14.2M6 1.8L12.8 1.4",
    "fist": "M4-2.6L7.6-3M7.6-2V2.6M5 2.8H7",
    "point": "M2-2L5-7M5-2.6H15M7.8 0V2.8M4 3H7",
    "three": "M3-2L6-4 8-2M6-1.6L14-4.6M6 0H15M6 1.6L13.6 4.6",
}


def heading(start, end):
    """Degrees clockwise from the right."""
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def along(start, end, *children):
    """Lays a part that was drawn along the x axis on the bone from `start` to `end`."""
    return place(*children, x=start[0], y=start[1], angle=heading(start, end))


def muscle(length, first, last, colour, bulge=1.6):
    """A tapered capsule that swells a third of the way along."""
    belly, swell = length * 0.35, (first + last) / 2 + bulge + 0.6
    return path(f"M0 {-first}Q{belly:.1f} {-swell:.1f} {length} {-last}"
                f"A{last} {last} 0 0 1 {length} {last}Q{belly:.1f} {swell:.1f} 0 {first}"
                f"A{first} {first} 0 0 1 0 {-first}Z", colour)


def cuff(length, first, last, colour, trim):
    """A sleeve or a leg of the shorts: round at the joint, cut square at the hem."""
    outline = [(0, -first), (length, -last), (length, last), (0, first)]
    return (circle(0, 0, first, colour) + polygon(outline, colour)
            + rect(length - 2.4, -last, 2.4, 2 * last, trim))


def hand(shape, colour, mirrored):
    palm = circle(4.4, 0, 3.7, colour) + stroke(FINGERS[shape], colour, 2.3)
    return group(palm, transform="scale(1 -1)" if mirrored else None)


def shoe(colour, trim):
    return (path("M-4.4-4H3.8Q5 0 12 1.6Q16 2.6 16 6H-5.4Q-6 1-4.4-4Z", colour)
            + stroke("M-4.8 6H15.4", trim, 1.8))


def head(kit, front):
    skull = path(FACE if front else PROFILE, kit.skin)
    back = 0 if front else -1.5
    band = path("M-8.2-7Q0-9 7.8-7L8.5-3.6Q0-5.6-8.8-3.4Z", kit.trim)
    wide_band = path("M-11.6-8Q0-11.4 11.6-8L11.4-4.6Q0-8-11.4-4.6Z", kit.trim)
    peak = stroke("M-8-4H8" if front else "M0-4.4H14", kit.trim, 2.6)
    hair = {
        "bald": "",
        "band": band,
        "afro": circle(back, -7, 11.6, kit.skin) + place(wide_band, x=back),
        "flat": path("M-8.2-1L-8.8-8Q-8.8-12-4-12.2H4Q8.8-12 8.6-8L8-3Z", kit.skin),
        "tail": path("M-4-9Q-17-16-18 4Q-12 0-11-5Z", kit.skin) + band,
        "cap": path("M-8.8-3.4C-9-14.6 9-14.6 8.6-3.4Z", kit.trim) + peak,
    }
    return skull + hair[kit.hair]


def torso(kit, front):
    """Stands on the hip, pointing up."""
    neck = stroke("M0-42V-55", kit.skin, 8.6)
    if kit.cut == "vest":
        return neck + (_front_vest(kit) if front else _side_vest(kit))
    cloth = path(FRONT_TORSO if front else SIDE_TORSO, kit.top)
    return neck + cloth + _TAILORING[kit.cut](kit, front)


def _side_vest(kit):
    armhole = circle(0, -38, 7.6, kit.skin, **pen(kit.trim, 1.4))
    return path(SIDE_TORSO, kit.top) + stroke("M0-28V1", kit.trim, 2.6) + armhole


def _front_vest(kit):
    piping = "M-6.4-47.4Q0-33 6.4-47.4M-15-30Q-10-33-11.6-46M15-30Q10-33 11.6-46"
    return path(CHEST, kit.skin) + path(FRONT_VEST, kit.top) + stroke(piping, kit.trim, 1.5)


def shirt_number(kit):
    return text(kit.number, 0, -14, 19, kit.trim) if kit.cut == "vest" and kit.number else ""


def _collar(kit, front):
    return stroke("M-5.4-47Q0-41 5.4-47" if front else "M-5.4-47L4.4-45", kit.trim, 2)


def _stripes(kit, front):
    bars = (-10.5, -3.5, 3.5, 10.5) if front else (-7, 0, 7)
    lines = "".join(through([(x, 3), (x, -45 + abs(x) * (0 if front else 0.4))]) for x in bars)
    return stroke(lines, INK, 3.4, stroke_linecap="butt") + _collar(kit, front)


def _lapels(kit, front):
    if front:
        tie = path("M-2-46H2L1-42 3-27 0-20-3-27-1-42Z", kit.trim)
        return path("M-6.4-48H6.4L0-18Z", CREAM) + tie
    return path("M2-47Q14-40 12.4-24Z", CREAM) + stroke("M8-42Q13-35 12.6-23", kit.trim, 2.8)


_TAILORING = {"shirt": _collar, "stripes": _stripes, "suit": _lapels}
