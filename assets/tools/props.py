"""The court's furniture, and the marks that show movement and feeling."""

import random

from .palette import ACCENT, BALL, BLUE, CREAM, GOLD, INK, MAPLE, SHADED_CREAM
from .svg import circle, ellipse, group, path, pen, place, polar, rect, star, stroke, through


def ball(x, y, radius=12, angle=25, colour=BALL, **attributes):
    seams = "M-12 0H12M0-12V12M-8.4-8.4Q-2 0-8.4 8.4M8.4-8.4Q2 0 8.4 8.4"
    weight = min(1.1, 0.55 + 7 / radius)
    shade = path("M10-6.6A12 12 0 0 1-6.6 10A15 15 0 0 0 10-6.6Z", INK, opacity=0.18)
    return place(circle(0, 0, 12, colour), shade, place(stroke(seams, INK, weight), angle=angle),
                 circle(0, 0, 12, "none", **pen(INK, weight)),
                 x=x, y=y, scale=radius / 12, **attributes)


def shadow(x, y, radius):
    return ellipse(x, y, radius, 4, INK, opacity=0.22)


def net():
    """The rim, 40 wide about the origin, and what hangs from it."""
    mesh = ("M-18 1Q-10 16-10 32M18 1Q10 16 10 32M-18 1L8 26 3 32-12 17-6 1 12 17-3 32-8 26 18 1"
            "M-12 17L6 1 12 17M-10 32L-8 26M10 32L8 26")
    return stroke(mesh, CREAM, 1.5) + stroke("M-20 0H20", INK, 6) + stroke("M-20 0H20", BALL, 3.6)


def hoop(x, y, scale=1, flip=False, pole=0):
    """From the side: the rim's centre at (x, y), the board on its right, a pole `pole` long."""
    stand = stroke(f"M30-14H38Q46-14 46-4V{pole}M30 6L46 20", INK, 5) if pole else ""
    return place(stand, path("M18-2H27V10Z", INK), rect(26, -46, 6, 62, CREAM, 3), net(),
                 x=x, y=y, scale=scale, flip=flip)


def backboard(x, y, scale=1, behind_net=""):
    """From the front, 104 wide, with the rim's centre at (x, y)."""
    board = (rect(-52, -58, 104, 68, CREAM, 5, fill_opacity=0.3, **pen(CREAM, 3.5))
             + rect(-18, -28, 36, 27, "none", **pen(CREAM, 2.6)))
    return place(board, behind_net, net(), x=x, y=y, scale=scale)


def flight(data, colour=CREAM, width=3.2):
    """The dotted way of a ball, along path data."""
    return stroke(data, colour, width, stroke_dasharray=f"0.1 {width * 2.4:.1f}")


def arrow(start, bend, end, colour=CREAM, width=4, **attributes):
    """Curves from `start` towards `bend` and on to its head at `end`."""
    run, rise = end[0] - bend[0], end[1] - bend[1]
    unit = width * 2 / (run**2 + rise**2) ** 0.5
    run, rise = run * unit, rise * unit
    head = through([(end[0] - rise, end[1] + run), (end[0] + run * 1.5, end[1] + rise * 1.5),
                    (end[0] + rise, end[1] - run)]) + "Z"
    shaft = "M{} {}Q{} {} {} {}".format(*start, *bend, *end)
    return group(stroke(shaft, colour, width), path(head, colour), **attributes)


def speed_lines(x, y, length=44, angle=0, gap=11):
    """Trails behind something at (x, y) that moves `angle` degrees clockwise from the right."""
    lines = f"M-6 {-gap}h{-length * 0.7:.1f}M0 0h{-length}M-10 {gap}h{-length * 0.55:.1f}"
    return place(stroke(lines, CREAM, 3, opacity=0.7), x=x, y=y, angle=angle)


def rays(x, y, inner, outer, angles=range(0, 360, 45), colour=CREAM, width=3):
    """Short strokes away from (x, y); the angles count clockwise from straight up."""
    lines = "".join(through([polar(inner, angle), polar(outer, angle)]) for angle in angles)
    return place(stroke(lines, colour, width), x=x, y=y)


def impact(x, y, radius, colour=GOLD):
    return place(star(radius, colour, points=9, waist=0.58), x=x, y=y, angle=8)


def sparkle(x, y, radius, colour=CREAM):
    return place(star(radius, colour, points=4, waist=0.3), x=x, y=y)


def sound_waves(x, y, scale=1, angle=0, colour=CREAM):
    arcs = "M8-8Q13 0 8 8M17-15Q26 0 17 15M26-22Q39 0 26 22"
    return place(stroke(arcs, colour, 3.2), x=x, y=y, scale=scale, angle=angle)


def drop(x, y, scale=1, angle=0, colour="#bfe6ff"):
    return place(path("M0-7Q8 4 0 5Q-8 4 0-7Z", colour), x=x, y=y, scale=scale, angle=angle)


def flame(x, y, scale=1, angle=0):
    """About 60 tall; (x, y) is the centre of its round base, where a ball fits."""
    tongue = ("M0 18C-20 18-23-4-15-20Q-13-12-9-11C-12-26-2-33 1-45C11-35 8-25 11-18Q15-21 15-28"
              "C25-10 24 18 0 18Z")
    return place(path(tongue, "#ff6b2c"), place(path(tongue, GOLD), y=3, scale=0.72),
                 x=x, y=y, scale=scale, angle=angle)


def confetti(x, y, width, height, count=24, colours=(CREAM, ACCENT, BLUE, GOLD)):
    """Scattered over the rectangle, the same way every time."""
    dice = random.Random(count)
    return "".join(place(rect(-3.5, -1.8, 7, 3.6, colours[index % len(colours)]),
                         x=x + width * (index + dice.random()) / count,
                         y=y + height * dice.random(), angle=180 * dice.random())
                   for index in range(count))


def bench(x, y, width, height=36):
    """The seat's top left corner is at (x, y)."""
    legs = stroke(f"M{x + 14} {y + 4}v{height - 6}M{x + width - 14} {y + 4}v{height - 6}", INK, 5)
    return legs + rect(x, y, width, 9, MAPLE, 3, **pen(INK, 1.5))


def whistle(x, y, scale=1, angle=0):
    """About 50 long, with the mouthpiece on the left."""
    body = path("M-34-14H2A14 14 0 1 1-11.6 3L-13-4-34-6Z", CREAM, **pen(INK, 2))
    return place(circle(18, -6, 4.5, "none", **pen(INK, 2)), body, rect(-12, -15, 8, 5, INK),
                 circle(2, 0, 6, SHADED_CREAM), x=x, y=y, scale=scale, angle=angle)


def clipboard(x, y, scale=1, angle=0, page=""):
    """60 by 80 about its centre; `page` is drawn on the paper."""
    return place(rect(-30, -40, 60, 80, INK, 5), rect(-26, -34, 52, 70, CREAM, 2),
                 rect(-11, -44, 22, 12, SHADED_CREAM, 3, **pen(INK, 1.6)), page,
                 x=x, y=y, scale=scale, angle=angle)


def megaphone(x, y, scale=1, angle=0):
    """The mouthpiece is at (x, y); the bell opens 44 to its right."""
    return place(stroke("M12 4L10 17", INK, 5), path("M0-4L42-17V17L0 4Z", CREAM),
                 path("M22-10.8L30-13.3V13.3L22 10.8Z", ACCENT), ellipse(42, 0, 5, 17, INK),
                 x=x, y=y, scale=scale, angle=angle)


def stopwatch(x, y, radius, spent=90):
    """The red wedge covers `spent` degrees of the dial."""
    tip = polar(22, spent)
    wedge = f"M0 0V-22A22 22 0 {int(spent > 180)} 1 {tip[0]:.1f} {tip[1]:.1f}Z"
    return place(stroke("M0-30V-37M-6-38H6M21-21L26-26", INK, 5), circle(0, 0, 30, INK),
                 circle(0, 0, 26, CREAM), path(wedge, ACCENT),
                 rays(0, 0, 20, 23, range(0, 360, 30), INK, 1.5),
                 stroke(through([(0, 0), tip]), INK, 2.6), circle(0, 0, 3, INK),
                 x=x, y=y, scale=radius / 30)


def bottle(x, y, scale=1, angle=0, colour=BLUE):
    """A drinking bottle, 44 tall about its centre."""
    return place(rect(-2.5, -24, 5, 8, CREAM, 2), rect(-7, -18, 14, 7, INK, 2),
                 rect(-9, -13, 18, 33, colour, 5), rect(-9, -3, 18, 12, CREAM),
                 path("M2-2L-4 4H0L-2 8 4 2H0Z", ACCENT), x=x, y=y, scale=scale, angle=angle)
