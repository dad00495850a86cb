"""The match's displays: clocks, stamina, piles, the home crowd's bonuses and the ball."""

from tools.jobs import picture
from tools.palette import ACCENT, BLUE, CREAM, FRAME, GOLD, INK
from tools.props import ball
from tools.svg import (centred_document, circle, path, pen, place, polar, polygon, rect, stroke,
                       through)
from tools.symbols import HEART, block_arrow, heart, lighter, playing_card, plus

UNLIT = "#4a4f5c"
LIT_CARD = lighter(BLUE, 0.08)
# Each segment of a shot-clock digit: its centre, its angle, and the digits that light it.
SEGMENTS = [(0, -30, 0, "02356789"), (0, 0, 0, "2345689"), (0, 30, 0, "0235689"),
            (-16, -15, 90, "045689"), (16, -15, 90, "01234789"),
            (-16, 15, 90, "0268"), (16, 15, 90, "013456789")]


def clock_frame():
    """A stopwatch. The dial shows through the gap between its rim and its face."""
    crown = rect(-9, -120, 18, 20, INK) + rect(-20, -126, 40, 13, GOLD, 5, **pen(INK, 3))
    pushers = [place(rect(-10, -116, 20, 16, "#8792ad", 4, **pen(INK, 3)), angle=angle)
               for angle in (-42, 42)]
    quarters = [stroke(through([polar(78, angle), polar(98, angle)]), INK, 3)
                for angle in range(0, 360, 90)]
    rim = (circle(0, 0, 100.5, "none", **pen(INK, 11))
           + circle(0, 0, 101, "none", **pen("#566180", 2)))
    face = circle(0, 0, 78, INK) + circle(0, 0, 73, FRAME)
    return centred_document(220, 236, place(crown, *pushers, *quarters, rim, face, y=10))


def shot_clock_digit(digit):
    """`digit` is None for a display with nothing lit."""
    bar = [(-14, 0), (-9.5, -4.5), (9.5, -4.5), (14, 0), (9.5, 4.5), (-9.5, 4.5)]
    return centred_document(52, 76, *(
        place(polygon(bar, "#ff4a36" if str(digit) in lit_by else "#2b1715"), x=x, y=y, angle=angle)
        for x, y, angle, lit_by in SEGMENTS))


def card_stack():
    """Grey and white, because each pile has its own tint."""
    def card(x, y, fill):
        return rect(x - 34, y - 50, 68, 100, fill, 9, **pen("#4c4c4c", 2))

    border = rect(-23, -48, 56, 88, "none", 5, **pen("#cfcfcf", 2))
    return centred_document(82, 112, card(-5, 4, "#a8a8a8"), card(0, 0, "#cccccc"),
                            card(5, -4, "white"), border)


def plus_badge(x, y):
    return place(circle(0, 0, 52, GOLD, **pen(INK, 12)), plus(INK, 16), x=x, y=y, scale=0.2)


def bonus_icons():
    """A lit icon is off centre, to make room for its badge."""
    return {
        "card-dark": centred_document(56, 76, place(playing_card(UNLIT), scale=0.68)),
        "card-lit": centred_document(62, 82, place(playing_card(LIT_CARD, CREAM), x=-3, y=3,
                                                   scale=0.68), plus_badge(18, -28)),
        "card-big": centred_document(76, 102, place(playing_card(LIT_CARD, CREAM), scale=0.95)),
        "stamina-dark": centred_document(78, 76, place(heart(UNLIT), y=2, scale=0.72)),
        "stamina-lit": centred_document(82, 82, place(heart(line=CREAM), x=-1, y=5, scale=0.72),
                                        plus_badge(28, -27)),
        "stamina-big": centred_document(106, 102, place(heart(), y=3)),
    }


def loose_ball(diameter):
    return centred_document(diameter, diameter, ball(0, 0, diameter / 2 - 2))


def tutorial_arrow():
    arrow = block_arrow(ACCENT, **pen(CREAM, 5))
    return centred_document(114, 102, place(arrow, scale=1.1, flip=True))


def jobs():
    pictures = {
        "ui/clock-frame": clock_frame(),
        "ui/clock-circle": centred_document(204, 204, circle(0, 0, 101, "white")),
        "digits/empty": shot_clock_digit(None),
        **{f"digits/d{digit}": shot_clock_digit(digit) for digit in range(10)},
        "ui/heart": centred_document(168, 154, place(heart(width=4), scale=1.6)),
        "ui/heart-white": centred_document(168, 154, place(path(HEART, "white"), scale=1.6)),
        "ui/cardstack": card_stack(),
        **{f"ui/bonus-{name}": svg for name, svg in bonus_icons().items()},
        "ball": loose_ball(92),
        "ui/ball": loose_ball(110),
        "ui/arrowRed": tutorial_arrow(),
    }
    return [picture(name, svg) for name, svg in pictures.items()]
