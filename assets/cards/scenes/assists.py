"""The Assist cards."""

from tools.figure import Pose, figure, standing
from tools.kits import RIVAL
from tools.palette import CREAM, GOLD
from tools.poses import CHEST_PASS, DRIBBLE, FACING, GUARD, RUN, SET_SHOT, STANCE
from tools.props import arrow, ball, flight, hoop, impact, sparkle, speed_lines
from tools.svg import stroke

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import CENTRE_KIT, GUARD_KIT, WING_KIT, floor, ghost, ring

SCREEN = FACING.but(hands=((8, -30, "fist"), (-8, -24, "fist")), feet=((-26, 73), (26, 73)))


@CloseUp
def lob_pass():
    toss = Pose(((38, -72, "open", -20), (28, -80)), lean=-4, nod=-28)
    rise = Pose(((-26, -10), (14, -92, "open", -20)), ((12, 44, 50), (-40, 60, 90)), 10, -30)
    return [hoop(232, 62, 0.85), figure(toss, 68, 182, 1.15, GUARD_KIT),
            flight("M116 68Q124 20 156 18", GOLD, 4), ball(176, 22, 13),
            figure(rise, 176, 118, 0.74, CENTRE_KIT)]


@CloseUp
def pass_():
    return [figure(CHEST_PASS, 62, 150, 1.5), speed_lines(206, 84, 20, gap=16), ball(234, 84, 23),
            arrow((172, 136), (200, 136), (236, 136), GOLD, 5)]


@CloseUp
def skip_pass():
    """Over everyone's heads, to the far side."""
    overhead = Pose(((30, -80, "open", 30), (40, -76, "open", 30)), lean=10, nod=-14)
    target = FACING.but(hands=((-30, -70), (26, -74)))
    return [figure(overhead, 50, 160, 1.15, WING_KIT), figure(STANCE, 122, 176, 0.66, RIVAL),
            figure(GUARD, 180, 178, 0.66, RIVAL, flip=True),
            figure(target, 228, 166, 0.7, GUARD_KIT),
            arrow((112, 50), (186, -4), (222, 84), GOLD), ball(170, 34, 15)]


@Scene
def behind_the_back_pass():
    wrap = Pose(((-44, -6, "open", 30), (66, -44, "point")), ((36, 62), (-46, 60, 45)), 16, -10)
    return [stroke("M186 92Q210 124 150 124", GOLD, 4), standing(wrap, 158, FLOOR, 1.15, GUARD_KIT),
            arrow((150, 124), (100, 124), (72, 96), GOLD), ball(42, 68, 17), sparkle(78, 42, 10)]


@Scene
def pick_and_roll():
    return [hoop(232, 50, 0.8), standing(GUARD, 58, 158, 0.8, RIVAL),
            standing(SCREEN, 118, 172, 0.98, CENTRE_KIT), impact(92, 100, 14),
            arrow((142, 96), (206, 140), (228, 96), GOLD, 5),
            standing(DRIBBLE, 190, 187, 0.76, GUARD_KIT)]


@Scene
def pick_and_pop():
    """The screener springs back out, and the ball finds him."""
    feed = CHEST_PASS.but(lean=12)
    return [ghost(SCREEN, 148, 118, 0.62),
            impact(98, 32, 29), standing(SET_SHOT, 72, FLOOR, 1, CENTRE_KIT),
            arrow((166, 150), (140, 176), (106, 160), GOLD, 5),
            standing(feed, 226, FLOOR, 0.72, GUARD_KIT, flip=True), flight("M172 98L126 54")]


@Scene
def full_court_pass():
    hurl = Pose(((-50, -58, "open", 30, -1), (52, -56, "point")), ((40, 62, -10), (-36, 64, 25)),
                lean=-12, ball=(-58, -76))
    catch = RUN.but(hands=((40, -74), (52, -70)))
    return [floor([(24, 188), (258, 188), (240, 146), (48, 146)]), ring(146, 166, 24, 9),
            stroke("M146 146V188", CREAM, 2.6), hoop(242, 96, 0.42, pole=130),
            standing(hurl, 88, 178, 0.98), arrow((60, 20), (190, -14), (220, 92), GOLD),
            standing(catch, 204, 166, 0.4, WING_KIT)]
