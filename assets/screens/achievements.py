"""The framed achievements. Each emblem fits a square of 100 about the origin."""

from tools.anatomy import hand
from tools.jobs import picture
from tools.palette import ACCENT, BLUE, CREAM, GOLD, INK, MAPLE
from tools.props import arrow, ball, flame, flight, impact, megaphone, net, sound_waves, whistle
from tools.svg import (centred_document, circle, element, group, path, pen, place, rect, star,
                       stroke, text)
from tools.symbols import bolt, bullseye, heart, lighter, sunburst

SIZE = 336  # the room shows it at a fifth of this
GREEN, PURPLE, TEAL, CRIMSON = "#2e8b4a", "#6a4aa8", "#1f8a96", "#a8232d"
EDGE = pen(INK, 3)


def figures(digits, y, size, fill=CREAM):
    return text(digits, 0, y, size, INK, **pen(INK, size / 5)) + text(digits, 0, y, size, fill)


def open_hand(x, y, angle, scale, colour=CREAM):
    return place(hand("open", colour, False), x=x, y=y, angle=angle, scale=scale)


def crown(y, scale=1):
    shape = path("M-28 16L-34-16L-15-2L0-24L15-2L34-16L28 16Z", GOLD, **EDGE)
    return place(shape, circle(0, 5, 4.5, ACCENT), y=y, scale=scale)


def winners_medal():
    straps = path("M-30-50H-8L10-10H-10Z", CREAM) + path("M30-50H8L-10-10H10Z", ACCENT)
    return straps + circle(0, 13, 29, GOLD, **EDGE) + text("1", 0, 28, 42, INK)


def pulse():
    trace = stroke("M-32-4H-16L-8-20L3 14L11-4H32", CREAM, 6)
    return place(heart(), trace, scale=0.85)


def full_battery():
    cells = "".join(rect(x, -17, 17, 34, "#6fe08a", 2) for x in (-37, -17, 3))
    return (rect(-43, -24, 76, 48, INK, 7) + rect(33, -10, 10, 20, INK, 3) + cells
            + place(bolt(**pen(INK, 5)), x=-6, scale=0.8))


def briefcase():
    return (rect(-15, -34, 30, 24, "none", 6, **pen(INK, 7))
            + rect(-40, -20, 80, 56, MAPLE, 8, **EDGE) + stroke("M-40 3H40", INK, 3)
            + path("M-10-10L15 4L-10 18Z", CREAM, **EDGE))


def broom():
    bristles = path("M-11 6H11L21 44H-21Z", GOLD, **EDGE) + stroke("M-6 22L-8 43M6 22L8 43", INK, 2)
    handle = rect(-4, -52, 8, 58, CREAM, 4, **EDGE) + rect(-13, 2, 26, 10, ACCENT, 3, **EDGE)
    score = place(figures("4-0", 0, 26), x=-25, y=36)
    return place(bristles, handle, x=8, scale=0.9, angle=-30) + score


def gauge():
    return (circle(0, 0, 40, CREAM, **pen(INK, 6)) + stroke("M-24 15A28 28 0 0 1 8-27", GREEN, 8)
            + stroke("M8-27A28 28 0 0 1 24 15", ACCENT, 8) + stroke("M0 0L25 5", INK, 6)
            + circle(0, 0, 7, INK))


def shield():
    return (path("M0-43Q18-32 36-33C38 8 26 32 0 44C-26 32-38 8-36-33Q-18-32 0-43Z", CREAM, **EDGE)
            + open_hand(0, 24, -90, 3.2, INK))


def target():
    return place(bullseye(), scale=0.8) + stroke("M0-45V45M-45 0H45", INK, 4) + ball(0, 0, 15)


def ball_rack():
    return "".join(ball(x, y, 18, angle=x + y) for x, y in ((-19, 19), (19, 19), (0, -14)))


def fireworks():
    small = "".join(place(star(9, CREAM), x=x, y=y) for x in (-36, 36) for y in (-35, 36))
    return small + impact(0, 0, 44) + figures("50", 13, 38)


def lob():
    return (ball(-22, 20, 20) + arrow((-24, -8), (-8, -44), (24, -18), width=7)
            + open_hand(32, 40, -105, 2.4))


def grab():
    left = open_hand(-30, 38, -76, 2.8)
    return ball(0, -15, 25) + left + place(left, flip=True)


def swipe():
    return flight("M44-36L26-12", width=5) + ball(15, 9, 23) + open_hand(-47, 12, -12, 3.6)


EMBLEMS = {
    "win": (BLUE, winners_medal()),
    "score100": (GREEN, place(net(), y=-34, scale=1.25) + figures("100", 38, 46)),
    "score200": (CRIMSON, impact(0, -10, 40) + ball(0, -15, 19) + figures("200", 38, 42)),
    "fire20": (PURPLE, flame(0, 19, 1.45) + ball(0, 20, 19)),
    "cardio": (TEAL, pulse()),
    "stamina": (BLUE, full_battery()),
    "noise": (PURPLE, megaphone(-44, 10, 1.25, -14) + sound_waves(10, -4, 1.05, -14, GOLD)),
    "gm": (TEAL, briefcase()),
    "sweep": (GREEN, broom()),
    "dominate": (CRIMSON, ball(0, 15, 29) + crown(-21, 0.95)),
    "turnover": (BLUE, gauge()),
    "drill": (TEAL, ball_rack()),
    "mark": (PURPLE, fireworks()),
    "pass": (GREEN, lob()),
    "dpoy": (BLUE, shield()),
    "rebound": (CRIMSON, grab()),
    "steal": (TEAL, swipe()),
    "shot": (GREEN, target()),
    "mvp": (PURPLE, place(star(44, GOLD, waist=0.52, **EDGE), y=-2) + figures("MVP", 14, 32)),
    "coach": (CRIMSON, stroke("M30-2C56-50-10-56 24-8", GOLD, 3.5) + whistle(6, 10, 1.45, -10)),
}


def tile(colour, emblem):
    """Slightly blurred, because a sharp picture turns jagged when drawn so much smaller."""
    soften = element("filter", element("feGaussianBlur", stdDeviation=1.5), id="soften")
    art = place(rect(-60, -60, 120, 120, colour), sunburst(80, 10, lighter(colour, 0.12)), emblem,
                scale=SIZE / 104)
    return centred_document(SIZE, SIZE, soften, group(art, filter="url(#soften)"))


def jobs():
    return [picture(f"ach/{key}", tile(*look), density=1) for key, look in EMBLEMS.items()]
