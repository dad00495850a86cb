"""The layers of a card around its art, and the masks that tear it into three."""

import random

from interface.panels import chamfered
from tools.jobs import picture
from tools.palette import CREAM, FRAME, GOLD, INK
from tools.svg import (centred_document, circle, document, element, group, path, pen, place,
                       polygon, rect, through)
from tools.symbols import clipped, tick

WIDTH, HEIGHT = 310, 453
BODY = (-153, -222.5, 306, 447)  # leaves the cost disc room to stand proud of the top edge
TRIM = (-147, -216.5, 294, 435)
INSIDE_WIDTH, INSIDE_HEIGHT, ART_HEIGHT = 268, 378, 192
# The openings are a pixel smaller than what lies behind them, so that no court shows at the edge.
ART_WINDOW = "M-133 25V-157q0-8 8-8H125q8 0 8 8V25Z"
TEXT_WINDOW = "M-133 53H133V203q0 8-8 8H-125q-8 0-8-8Z"


def frame(body, trim, ring):
    windows = element("mask", rect(-160, -230, 320, 460, "white"),
                      path(ART_WINDOW + TEXT_WINDOW, "black"), id="windows")
    cost_disc = circle(-115, -196.5, 28.5, CREAM, **pen(ring, 3))
    return centred_document(WIDTH, HEIGHT, windows, group(body, mask="url(#windows)"),
                            trim, cost_disc)


def deck_frame():
    return frame(rect(*BODY, FRAME, 20, **pen(INK, 3)),
                 rect(*TRIM, "none", 15, **pen("#566180", 2)), INK)


def reward_frame():
    """Bright blue, with cut corners and a gold trim."""
    return frame(polygon(chamfered(*BODY, 24), "#17569c", **pen("#0c2c52", 3)),
                 polygon(chamfered(*TRIM, 21), "none", **pen(GOLD, 2.5)), "#0c2c52")


def temporary_frame():
    """Grey and dashed like a coupon: the card lasts for this match only."""
    return frame(rect(*BODY, "#5d6573", 20, **pen("#2b303a", 3)),
                 rect(*TRIM, "none", 15, stroke_dasharray="11 10", **pen(CREAM, 3)), "#2b303a")


def back():
    return document(INSIDE_WIDTH, INSIDE_HEIGHT, rect(0, 0, INSIDE_WIDTH, INSIDE_HEIGHT, "white"))


def overlay():
    """Pale discs behind the art, and the shade that makes white text readable on any tint."""
    discs = [circle(134, 110, radius, "white", opacity=opacity)
             for radius, opacity in ((140, 0.08), (94, 0.13))]
    return document(INSIDE_WIDTH, INSIDE_HEIGHT,
                    clipped("art", rect(0, 0, INSIDE_WIDTH, ART_HEIGHT, "white"), *discs),
                    rect(0, ART_HEIGHT, INSIDE_WIDTH, INSIDE_HEIGHT, "#0b0d14", opacity=0.6))


def rip(start, end, seed):
    """The points of a ragged line, its ends included."""
    chance = random.Random(seed)
    steps = 13
    between = [tuple(a + (b - a) * step / steps + chance.uniform(-8, 8) for a, b in zip(start, end))
               for step in range(1, steps)]
    return [start, *between, end]


def tear_masks():
    """The right, lower and left piece: three rips that meet in the middle of the card."""
    middle = (160, 245)
    up, right, left = (rip(middle, end, seed)
                       for seed, end in enumerate([(138, 0), (WIDTH, 325), (0, 345)]))
    outlines = [up + [(WIDTH, 0)] + right[::-1],
                right + [(WIDTH, HEIGHT), (0, HEIGHT)] + left[::-1],
                left + [(0, 0)] + up[::-1]]
    return [document(WIDTH, HEIGHT, path(through(points) + "Z", "white")) for points in outlines]


def selection_marker():
    return centred_document(140, 140, circle(0, 5, 64, INK, opacity=0.45),
                            circle(0, 0, 60, "#2e9e4f", **pen(CREAM, 8)), place(tick(CREAM), y=1))


def jobs():
    parts = {"okvir": deck_frame(), "blue": reward_frame(), "clone": temporary_frame(),
             "back": back(), "overlay": overlay(), "marker": selection_marker(),
             **{f"piece{index}": mask for index, mask in enumerate(tear_masks(), 1)}}
    return [picture(f"cards/parts/{name}", svg) for name, svg in parts.items()]
