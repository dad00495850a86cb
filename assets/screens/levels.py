"""A career in six pictures, one for each level of difficulty."""

from screens.athletes import SLAM, SPINNING
from screens.events import tactics
from tools import poses
from tools.figure import figure, standing
from tools.jobs import picture
from tools.kits import COACH, RIVAL, STAR
from tools.palette import CREAM, GOLD
from tools.props import (ball, bench, bottle, clipboard, drop, flame, flight, hoop, sparkle,
                         speed_lines)
from tools.svg import circle, document, place, rect, star
from tools.symbols import darker, lighter, sunburst

WIDTH, HEIGHT, FLOOR = 300, 200, 186


def rookie():
    """Chasing the ball that got away."""
    pose = poses.RUN.but(hands=((70, -16), (66, -44)), lean=38, nod=-26)
    return (standing(pose, 112, FLOOR, 1.15) + flight("M196 128Q206 160 216 182Q228 140 246 132")
            + ball(258, 124, 14) + drop(118, 50, angle=120) + drop(104, 66, angle=100))


def bench_player():
    pose = poses.SIT.but(hands=((28, -44, "fist"), (40, -8, "flat")), lean=24, nod=-8)
    return (bench(48, 136, 210, 50) + figure(pose, 128, 125, 1.35) + bottle(226, 116)
            + ball(80, 170, 15))


def starter():
    return (standing(poses.GUARD, 238, FLOOR, 1, RIVAL, flip=True) + speed_lines(62, 84)
            + standing(poses.DRIBBLE, 88, FLOOR, 1.12))


def all_star():
    return (place(star(104, GOLD, waist=0.5), x=150, y=112) + figure(SPINNING, 150, 156, 1.45, STAR)
            + sparkle(58, 140, 14) + sparkle(256, 130, 11))


def superstar():
    return (place(sunburst(320, 12, CREAM, opacity=0.16), x=192, y=30)
            + hoop(226, 70, 1.2, pole=140) + speed_lines(84, 132, 50, -32)
            + flame(192, 30, 0.95, -75) + figure(SLAM, 134, 114, 0.95, STAR))


def coach():
    pose = poses.FACING.but(hands=((-19, -6, "fist"), (50, -30, "point", 10)))
    return clipboard(224, 100, 1.7, 5, tactics()) + figure(pose, 88, 156, 1.6, COACH)


SCENES = {
    "ballhog": ("#58a348", rookie), "benchWarmer": ("#4aa0b0", bench_player),
    "backupPointGuard": ("#8478bd", starter), "star": ("#d9822b", all_star),
    "dunk": ("#d0505f", superstar), "mastermind": ("#d3a439", coach),
}


def poster(colour, scene):
    return document(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, colour),
                    circle(150, 112, 104, lighter(colour, 0.16)),
                    rect(0, FLOOR - 8, WIDTH, HEIGHT, darker(colour, 0.14)), scene())


def jobs():
    return [picture(f"levels/{name}", poster(*look)) for name, look in SCENES.items()]
