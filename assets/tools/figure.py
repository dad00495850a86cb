"""The jointed figure that plays every athlete, referee, coach and fan.

A pose is written with the hip at (0, 0), facing right, y downwards. It says where the wrists and
ankles go; elbows and knees follow, and a limb that cannot reach points straight at its target.
Upright, the shoulder is at (0, -39), the head at (0, -60) and the ankles at y = 77; an arm
reaches 54, and the hand 14 more. The whole figure is about 155 tall.
"""

import math
from dataclasses import dataclass, replace
from typing import NamedTuple

from . import anatomy
from .anatomy import along, cuff, heading, muscle
from .kits import HOME
from .palette import CREAM
from .props import ball, shadow
from .svg import group, path, pen, place

UPPER_ARM, FOREARM, THIGH, SHIN = 28, 26, 39, 39
SOLE = 7  # below the ankle
TOE = 10  # how much lower a pointed foot reaches


class Hand(NamedTuple):
    x: float
    y: float
    shape: str = "open"  # a key of anatomy.FINGERS
    bend: float = 0  # at the wrist, clockwise
    elbow: int = 1  # -1 bends the elbow the other way


class Foot(NamedTuple):
    x: float
    y: float
    tilt: float = 0  # 0 is flat on the floor, 90 points the toe straight down


@dataclass(frozen=True)
class Pose:
    """`hands` and `feet` are (near, far) from the side, and (left, right) from the front."""

    hands: tuple = ((4, 14, "flat"), (-4, 14, "flat"))
    feet: tuple = ((7, 77), (-9, 77))
    lean: float = 0  # of the torso, clockwise: forwards, from the side
    nod: float = 0  # of the head against the torso; negative looks up
    front: bool = False
    ball: tuple = None  # its centre
    holding: str = ""  # a prop, drawn between the body and the near hand

    def but(self, **changes):
        return replace(self, **changes)


def figure(pose, x, y, scale=1, kit=HOME, flip=False, angle=0, **attributes):
    """The figure with its hip at (x, y); `flip` faces it left."""
    near_arm, far_arm = (_arm(pose, kit, side) for side in (0, 1))
    near_leg, far_leg = (_leg(pose, kit, side) for side in (0, 1))
    carried = pose.holding + (ball(*pose.ball) if pose.ball else "")
    trunk = _trunk(pose, kit, flip)
    if pose.front:
        layers = far_leg, near_leg, trunk, carried, far_arm, near_arm
    else:
        layers = far_arm, far_leg, near_leg, trunk, carried, near_arm
    return place(*layers, x=x, y=y, scale=scale, flip=flip, angle=angle, **attributes)


def standing(pose, x, floor, scale=1, kit=HOME, flip=False, **attributes):
    """The figure with its hip above x and its lower foot on the floor, over its shadow."""
    across = [foot[0] * scale * (-1 if flip else 1) for foot in pose.feet]
    height = max(_lowest_point(Foot(*foot)) for foot in pose.feet) * scale
    shade = shadow(x + sum(across) / 2, floor, abs(across[0] - across[1]) / 2 + 22 * scale)
    return shade + figure(pose, x, floor - height, scale, kit, flip, **attributes)


def _lowest_point(foot):
    return foot.y + SOLE + max(0, TOE * math.sin(math.radians(foot.tilt)))


def _reach(root, target, first, second, side):
    """The middle joint and the end of a limb of two bones; `side` (1 or -1) picks the bend."""
    distance = min(max(math.dist(root, target), abs(first - second) + 1), first + second - 0.01)
    aim = math.radians(heading(root, target))
    spread = math.acos((first**2 + distance**2 - second**2) / (2 * first * distance))
    return _step(root, first, aim + side * spread), _step(root, distance, aim)


def _step(start, distance, radians):
    return start[0] + distance * math.cos(radians), start[1] + distance * math.sin(radians)


def _leaning(pose, x, y):
    """Where a point of the upright torso is in this pose."""
    return _step((0, 0), math.hypot(x, y), math.atan2(y, x) + math.radians(pose.lean))


def _outwards(side):
    return 1 if side else -1


def _arm(pose, kit, side):
    hand = Hand(*pose.hands[side])
    shoulder = _leaning(pose, 15.5 * _outwards(side) if pose.front else 0, -39)

    def solve(bend):
        return _reach(shoulder, hand[:2], UPPER_ARM, FOREARM, bend)

    def slackness(bend):
        """From the front, a relaxed elbow hangs out and down."""
        elbow_x, elbow_y = solve(bend)[0]
        return elbow_x * _outwards(side) + elbow_y * 0.8

    elbow, wrist = solve((max((1, -1), key=slackness) if pose.front else 1) * hand.elbow)
    is_far = side and not pose.front
    skin, cloth = (kit.far_skin, kit.shade) if is_far else (kit.skin, kit.top)
    upper, lower = muscle(UPPER_ARM, 6.2, 4.2, skin), muscle(FOREARM, 4.2, 2.7, skin)
    if kit.cut == "suit":
        sleeve = cloth if pose.front else kit.shade
        upper = muscle(UPPER_ARM, 6.6, 5, sleeve, bulge=0)
        lower += cuff(FOREARM - 1, 5, 4, sleeve, CREAM)
    elif kit.cut != "vest":
        upper += cuff(14, 6.8, 6.8, cloth, kit.trim)
    fingers = anatomy.hand(hand.shape, skin, mirrored=pose.front and not side)
    limb = along(elbow, wrist, lower) + along(shoulder, elbow, upper)
    # A thin rim keeps a raised arm apart from the head behind it.
    rim = group(limb, **pen(kit.far_skin, 1.6)) if kit.cut == "vest" and not is_far else ""
    return (rim + place(fingers, x=wrist[0], y=wrist[1], angle=heading(elbow, wrist) + hand.bend)
            + limb)


def _leg(pose, kit, side):
    foot = Foot(*pose.feet[side])
    hip = _leaning(pose, 5.5 * _outwards(side) if pose.front else 0, 0)
    knee, ankle = _reach(hip, foot[:2], THIGH, SHIN, -_outwards(side) if pose.front else -1)
    is_far = side and not pose.front
    skin, cloth = (kit.far_skin, kit.far_bottom) if is_far else (kit.skin, kit.bottom)
    if kit.cut == "vest":
        bare = muscle(THIGH, 8.6, 5.6, skin, bulge=0.6)
        thigh = bare + cuff(THIGH * 0.72, 10.4, 9.4, cloth, kit.trim)
        shin = muscle(SHIN, 5.6, 3.1, skin, 2.6) + path("M29-4.1L39-3.4V3.4L29 4.1Z", kit.shoes)
    else:
        thigh, shin = muscle(THIGH, 10, 6.6, cloth, 0), muscle(SHIN - 3, 6.6, 4.6, cloth, 0)
    turned_out = pose.front and not side
    shoe = place(anatomy.shoe(kit.shoes, kit.trim), x=ankle[0], y=ankle[1], flip=turned_out,
                 angle=-foot.tilt if turned_out else foot.tilt)
    return along(knee, ankle, shin) + shoe + along(hip, knee, thigh)


def _trunk(pose, kit, flip):
    head = place(place(anatomy.head(kit, pose.front), x=0 if pose.front else 1.5, y=-9),
                 y=-51, angle=pose.nod)
    # Mirrored once more on a mirrored figure, so that it can still be read.
    number = place(anatomy.shirt_number(kit), flip=flip) if pose.front else ""
    return place(anatomy.torso(kit, pose.front), number, head, angle=pose.lean)
