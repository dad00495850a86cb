"""The badges that head the random team events. Each scene fits a circle of radius 90."""

from tools import poses
from tools.figure import figure, standing
from tools.jobs import picture
from tools.kits import COACH, HOME, casual
from tools.palette import ACCENT, BALL, BLUE, CREAM, GOLD, INK, SHADED_CREAM
from tools.props import (arrow, ball, bottle, clipboard, confetti, flight, hoop, impact, rays,
                         sound_waves, sparkle, speed_lines, stopwatch)
from tools.svg import centred_document, circle, path, pen, place, rect, star, stroke
from tools.symbols import bolt, bullseye, clipped, cross, heart, lighter, playing_card

EDGE = pen(INK, 3)


def cone(x, y, scale):
    return place(path("M-5-44H5L17 0H-17Z", BALL, **EDGE), path("M-8-28H8L11-17H-11Z", CREAM),
                 rect(-23, -2, 46, 7, BALL, 2, **EDGE), x=x, y=y, scale=scale)


def tactics():
    """A play, as a coach would scribble it."""
    return (circle(-12, 20, 6, "none", **pen(BLUE, 3))
            + place(cross(INK, 13), x=-11, y=-12, scale=0.22)
            + arrow((-2, 20), (18, 16), (14, -10), ACCENT, 3))


def training():
    return clipboard(-14, -4, 1.35, -9, tactics()) + cone(40, 50, 1.15)


def trade():
    cards = [place(playing_card(fill, INK, 4), star(20, CREAM), x=x, angle=x / 4, scale=0.68)
             for fill, x in ((BLUE, -32), (ACCENT, 32))]
    swap = arrow((-34, -48), (-2, -76), (26, -54), width=6)
    return "".join(cards) + swap + place(swap, angle=180)


def cardio():
    return (speed_lines(-34, -6, 38) + figure(poses.RUN, 0, 6, 0.9)
            + place(heart(line=CREAM), x=-42, y=-44, scale=0.34))


def shooting_practice():
    return (standing(poses.JUMP_SHOT, -42, 74, 0.68) + flight("M-14-52Q16-78 31-22")
            + hoop(32, -6, 0.85, pole=120) + ball(10, -58, 11))


def team_culture():
    mates = [figure(poses.ARMS_FOLDED, x, 72, 1.1, HOME.but(hair=hair, number=""))
             for x, hair in ((-46, "afro"), (46, "flat"))]
    return "".join(mates) + figure(poses.CHEER, 0, 62, 1.2) + place(star(13, GOLD), y=-52)


def speed_or_skill():
    return (place(bolt(**EDGE), x=-40, y=-14, scale=0.95) + stroke("M16-70L-18 70", CREAM, 4)
            + place(bullseye(), x=38, y=14, scale=0.68))


def home_crowd():
    fans = [figure(poses.CHEER, x, y, 0.95, casual(colour, hair))
            for x, y, colour, hair in ((-46, 78, GOLD, "cap"), (46, 78, ACCENT, "tail"),
                                       (0, 62, CREAM, "afro"))]
    return confetti(-70, -80, 140, 60, 18) + "".join(fans)


def sports_drink():
    return (bottle(0, 6, 3, 12) + place(bolt(**EDGE), x=-52, y=-14, scale=0.5)
            + place(bolt(**EDGE), x=54, y=20, scale=0.42))


def tablet():
    screen = rect(-56, -40, 112, 80, INK, 9) + rect(-47, -33, 94, 66, CREAM, 3)
    bars = "".join(rect(-36 + 19 * index, 26 - height, 14, height, colour, 2)
                   for index, (height, colour)
                   in enumerate(((16, BLUE), (28, BLUE), (22, BLUE), (48, ACCENT))))
    return place(screen, bars, y=20, angle=-6) + sound_waves(-4, -24, 1.3, -94)


def media_day():
    camera = (path("M-24-26L-16-42H16L24-26Z", INK) + rect(-56, -28, 112, 76, INK, 11)
              + rect(-56, -10, 112, 40, SHADED_CREAM) + circle(0, 10, 31, INK)
              + circle(0, 10, 22, BLUE, **pen(CREAM, 4)) + circle(-7, 3, 6, CREAM))
    return place(impact(40, -42, 30), camera, circle(40, -19, 5, ACCENT), y=6, angle=-7)


def film_session():
    def reel(x, y, radius):
        holes = [place(circle(0, -12, 5.5, CREAM), angle=angle) for angle in range(0, 360, 72)]
        return place(circle(0, 0, 22, INK), *holes, x=x, y=y, scale=radius / 22)

    return (path("M30 4L100-34V62L30 22Z", CREAM, opacity=0.55)
            + stroke("M-18 36L-38 72M-18 36L2 72", INK, 6) + reel(-42, -30, 22) + reel(4, -36, 27)
            + rect(-56, -8, 74, 46, INK, 7) + path("M18 6L36-2V30L18 22Z", INK)
            + path("M-27 4L-8 15L-27 26Z", GOLD))


def repetitions():
    plates = rect(26, -32, 15, 64, INK, 5) + rect(42, -22, 12, 44, ACCENT, 4, **EDGE)
    again = arrow((-44, -46), (-4, -84), (34, -56), width=6)
    return place(rect(-64, -6, 128, 12, CREAM, 6, **EDGE), plates, place(plates, flip=True),
                 again, place(again, angle=180), angle=-14)


def veteran_coach():
    bulb = (rays(0, 0, 24, 31, range(-90, 91, 45), CREAM) + rect(-7, 12, 14, 15, CREAM, 3, **EDGE)
            + circle(0, 0, 17, GOLD, **EDGE))
    pose = poses.FACING.but(hands=((-8, -16, "fist"), (42, -46, "point", -10)))
    return figure(pose, -24, 70, 1.55, COACH.but(hair="cap")) + place(bulb, x=34, y=-46, scale=0.85)


def second_nature():
    return (speed_lines(-42, 8, 34, gap=18) + stopwatch(8, 8, 48, 40)
            + sparkle(-42, -46, 15, GOLD))


GREEN, TEAL, VIOLET, AMBER, SKY = "#4a9a3c", "#2a9aa3", "#7d70b8", "#d49a2a", "#4f9bd0"
SCENES = {
    "training": (GREEN, training), "trade": (AMBER, trade), "cardio": (TEAL, cardio),
    "unstoppable": (SKY, shooting_practice), "starter": (VIOLET, team_culture),
    "trickOrTreat": (VIOLET, speed_or_skill), "home": (SKY, home_crowd),
    "double": (GREEN, sports_drink), "drawPlus": (TEAL, tablet), "media": (SKY, media_day),
    "destroy": (VIOLET, film_session), "add": (AMBER, repetitions),
    "veteranCoach": (AMBER, veteran_coach), "clock": (GREEN, second_nature),
}


def badge(colour, scene):
    return centred_document(
        200, 200, circle(0, 0, 92, colour), circle(0, 0, 68, lighter(colour, 0.16)),
        clipped("badge", circle(0, 0, 92, "white"), scene()),
        circle(0, 0, 94, "none", **pen(INK, 11)), circle(0, 0, 94, "none", **pen(CREAM, 5)))


def jobs():
    return [picture(f"events/{name}", badge(*look)) for name, look in SCENES.items()]
