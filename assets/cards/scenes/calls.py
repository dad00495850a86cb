"""What the referee whistles for: the Free Throw and Hindrance cards."""

from tools.figure import Pose, figure, standing
from tools.kits import REFEREE, RIVAL
from tools.palette import ACCENT, CREAM, GOLD, INK
from tools.poses import FACING, FLEX, RUN, SET_SHOT
from tools.props import arrow, ball, drop, flight, hoop, impact, rays, shadow, whistle
from tools.svg import path, place, polygon, rect, stroke, text

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import CENTRE_KIT, GUARD_KIT, WING_KIT, bubble, display, floor, ring


@Scene
def free_throw():
    aim = SET_SHOT.but(hands=((28, -56, "flat", -25), (34, -56, "flat")), ball=(33, -73),
                       feet=((12, 64), (-2, 64)), lean=10)
    return [ring(100, 174, 46, 13),
            floor([(108, 161), (92, 187), (258, 187), (244, 161)], GOLD, 0.6),
            stroke("M150 157v4M180 157v4M210 157v4", CREAM, 4), hoop(210, 66, 0.95, pole=112),
            flight("M132 32Q184-14 208 54"), standing(aim, 76, 178, 1.05, WING_KIT)]


@CloseUp
def technical_free_throw():
    """The referee calls the T, and hands the ball to the shooter."""
    signal = FACING.but(hands=((-44, -22, "open", 10), (19, -6, "fist")), ball=(-52, -37), nod=-6)
    letter = stroke("M-16-16H16M0-16V18", ACCENT, 11, stroke_linecap="square")
    return [figure(signal, 176, 176, 1.8, REFEREE), bubble(92, 42, 72, 64, (152, 72), letter),
            whistle(196, 82, 0.55, 20)]


@Scene
def and_one():
    roar = FLEX.but(feet=((-30, 70), (30, 70)), nod=-8)
    return [impact(202, 136, 52), text("+1", 200, 156, 58, INK), ball(206, 42, 13),
            hoop(206, 48, 0.9), standing(roar, 98, FLOOR, 1.12),
            rays(96, 36, 20, 29, (-35, 0, 35), GOLD)]


@CloseUp
def goaltending():
    """An arm up through the net, just as the ball comes down."""
    poke = FACING.but(hands=((-30, 10, "fist"), (34, -90, "open", -10)), lean=4, nod=-10)
    return [flight("M30 50Q90-10 138 18"), impact(166, 36, 31, ACCENT), ball(166, 28, 17),
            figure(poke, 116, 186, 1.4, CENTRE_KIT), hoop(164, 72, 1.45), whistle(228, 146, 1, -12)]


@CloseUp
def backcourt_violation():
    """Back over the halfway line."""
    retreat = Pose(((36, -10, "open", -20), (-40, -14)), ((36, 68), (-44, 62, 40)), -10, 20,
                   ball=(50, 14))
    return [polygon([(8, 192), (44, 128), (224, 128), (260, 192)], CREAM, opacity=0.18),
            ring(134, 160, 58, 17),
            polygon([(131, 128), (137, 128), (141, 192), (127, 192)], ACCENT),
            standing(retreat, 130, 176, 1.02, GUARD_KIT),
            stroke("M200 96H222C258 96 258 40 222 40", ACCENT, 10),
            arrow((222, 40), (210, 40), (192, 40), ACCENT, 10), whistle(56, 74, 0.9, -15)]


@Scene
def out_of_bounds():
    teeter = Pose(((76, -36), (-22, -70)), ((4, 76, 25), (-66, 30, 110)), lean=40, nod=-20)
    return [polygon([(34, 126), (96, 126), (150, 188), (14, 188)], CREAM, opacity=0.25),
            polygon([(84, 126), (98, 126), (172, 188), (142, 188)], ACCENT),
            rays(152, 172, 16, 25, (20, 50, 80), GOLD), figure(teeter, 132, 88, 1),
            shadow(232, FLOOR, 18), flight("M222 84Q236 104 236 132"), ball(234, 154, 15),
            drop(188, 20, 1.2, 30)]


@Scene
def shotclock_violation():
    frozen = FACING.but(hands=((-11, -64, "flat", 35), (11, -64, "flat", -35)),
                        feet=((-18, 74), (18, 74)))
    return [display(182, 72, 116, 92, "00"), stroke("M182 120V182M160 183H204", INK, 6),
            rays(182, 72, 68, 80, (-40, 40, 70, 90, 110, 135), GOLD, 4),
            standing(frozen, 78, FLOOR, 1.06, WING_KIT), shadow(132, FLOOR, 14), ball(132, 170, 13)]


@Scene
def brick():
    block = (polygon([(-44, -14), (-28, -30), (56, -30), (40, -14)], "#e8825e")
             + polygon([(40, -14), (56, -30), (56, 6), (40, 22)], "#8f2f1d")
             + rect(-44, -14, 84, 36, "#c4482b")
             + stroke("M-22-22h10M2-22h10M26-22h10", "#6d2114", 5)
             + stroke("M-30 0h6M12 10h8M-8 4h2", "#8f2f1d", 2.4))
    chips = path("M176 54l10-8 2 11ZM96 130l-11 5 9 7ZM122 150l-3 11 10-4Z", "#c4482b")
    return [place(hoop(0, 0, 2), x=186, y=110, angle=-7), impact(144, 106, 36),
            flight("M14 96Q22 44 52 30"), place(block, x=106, y=66, angle=22, scale=1.1), chips]


@Scene
def turnover():
    """A fumble, straight into the other side's hands."""
    trip = Pose(((76, -14), (70, -52)), ((10, 64, 10), (-64, 34, 110)), lean=46, nod=-36)
    gift = RUN.but(hands=((52, -34, "open", -20), (50, -50)), lean=10,
                   feet=((24, 70), (-30, 68, 35)))
    return [standing(trip, 78, FLOOR, 0.88), standing(gift, 226, FLOOR, 0.88, RIVAL, flip=True),
            arrow((124, 46), (156, 6), (192, 36), ACCENT, 6), ball(164, 60, 13),
            bubble(66, 40, 34, 38, (96, 66), text("!", 0, 12, 34, ACCENT))]
