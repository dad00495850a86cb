"""Controller glyphs: one neutral drawing for each action, lettered as each family of pads is."""

from dataclasses import dataclass

from tools.jobs import picture
from tools.palette import CREAM, FRAME, GOLD
from tools.svg import centred_document, circle, path, pen, place, polar, rect, stroke, text

DIRECTIONS = {"UP": 0, "RIGHT": 90, "DOWN": 180, "LEFT": 270}
FACE_POSITIONS = {"Y": 0, "B": 90, "A": 180, "X": 270}
OUTLINE = pen(CREAM, 2.5)


@dataclass(frozen=True)
class Family:
    lettered: bool  # whether its four face buttons carry letters
    shoulders: tuple  # the names of LB, RB, LT and RT


NUMBERED = ("L1", "R1", "L2", "R2")
FAMILIES = {
    "xbox": Family(True, ("LB", "RB", "LT", "RT")),
    "ns": Family(True, ("L", "R", "ZL", "ZR")),
    "ps5": Family(False, NUMBERED),
    "ps4": Family(False, NUMBERED),
    "deck": Family(True, NUMBERED),
}


def label(words, size):
    return text(words, 0, size * 0.35, size, CREAM)


def round_button(*face):
    return circle(0, 0, 21, FRAME, **OUTLINE) + "".join(face)


def face_button(action, family):
    """Its letter, or else its place among the four."""
    if family.lettered:
        return round_button(label(action, 26))
    return round_button(*(circle(*polar(10.5, angle), 5, GOLD if name == action else "#566180")
                          for name, angle in FACE_POSITIONS.items()))


def bumper(name):
    return rect(-22, -14, 44, 28, FRAME, 9, **OUTLINE) + label(name, 19)


def trigger(name):
    shape = path("M-19 19V-2C-19-14-11-21 0-21S19-14 19-2V19Z", FRAME, **OUTLINE)
    return shape + place(label(name, 19), y=3)


def direction_pad(angle):
    pad = path("M-8-21H8V-8H21V8H8V21H-8V8H-21V-8H-8Z", FRAME, **OUTLINE)
    return pad + place(path("M-5-18H5V-8L0-3L-5-8Z", GOLD), angle=angle)


def stick(side, *marks):
    return circle(0, 0, 14, FRAME, **OUTLINE) + label(side, 18) + "".join(marks)


def glyphs(family):
    """Action -> drawing."""
    drawings = {action: face_button(action, family) for action in FACE_POSITIONS}
    drawings["START"] = round_button(stroke("M-9-7H9M-9 0H9M-9 7H9", CREAM, 3))
    drawings["BACK"] = round_button(path("M-10 0L7-9V9Z", CREAM))
    for action, shape, name in zip(("LB", "RB", "LT", "RT"), (bumper, bumper, trigger, trigger),
                                   family.shoulders):
        drawings[action] = shape(name)
    for direction, angle in DIRECTIONS.items():
        drawings[f"DP{direction}"] = direction_pad(angle)
        for side in "LR":
            push = place(path("M-7-17L0-24L7-17Z", GOLD), angle=angle)
            drawings[f"{side}S{direction}"] = stick(side, push)
    for side in "LR":
        drawings[f"{side}BUTTON"] = stick(side, circle(0, 0, 20, "none", **pen(GOLD, 3)))
    return drawings


def jobs():
    return [picture(f"input/{style}/{action}", centred_document(48, 48, drawing))
            for style, family in FAMILIES.items() for action, drawing in glyphs(family).items()]
