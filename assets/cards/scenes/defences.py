"""The Defense cards."""

from tools.figure import Pose, figure, standing
from tools.kits import HOME, RIVAL
from tools.palette import ACCENT, CREAM, GOLD
from tools.poses import DRIBBLE, FACING, GUARD, JUMP_SHOT, SET_SHOT, STANCE
from tools.props import (arrow, backboard, ball, drop, flight, hoop, impact, sound_waves,
                         speed_lines, whistle)
from tools.svg import stroke

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import BIG_RIVAL, CENTRE_KIT, GUARD_KIT, WING_KIT, floor, ring

HANDS_UP = FACING.but(hands=((-30, -88), (30, -88)), feet=((-24, 73), (24, 73)))


@Scene
def box_and_one():
    """Four hold the corners of a box while the fifth chases the star."""
    corners = [(46, 84), (134, 84), (142, 152), (40, 152)]
    box = [standing(STANCE, x, y, 0.46, HOME.but(number="8")) for x, y in corners]
    return [floor(corners, GOLD, 0.45), *box, ring(212, 176, 48, 11, GOLD),
            standing(SET_SHOT, 240, 178, 0.74, RIVAL, flip=True),
            standing(GUARD.but(hands=((44, -10), (20, -88))), 190, 180, 0.74, GUARD_KIT)]


@Scene
def box_out():
    seal = Pose(((-34, -22, "open", 20), (58, -66)), ((34, 54), (-20, 56)), lean=26, nod=-46)
    stuck = Pose(((52, -62), (40, -80)), ((6, 74), (-34, 66, 35)), lean=16, nod=-26)
    return [hoop(226, 52, 0.9), standing(stuck, 86, FLOOR, 1, RIVAL), impact(106, 122, 20),
            standing(seal, 134, FLOOR, 1.1, CENTRE_KIT), ball(186, 22, 13)]


@Scene
def steal():
    swipe = Pose(((92, -4, "open", -10), (-14, -40)), ((42, 50), (-60, 42, 60)), 56, -46,
                 ball=(108, 10))
    robbed = Pose(((36, -20), (-24, 4)), ((14, 72), (-26, 70, 20)), lean=-12, nod=30)
    return [standing(robbed, 220, FLOOR, 1.02, RIVAL, flip=True), impact(188, 140, 27),
            speed_lines(70, 84, 48), standing(swipe, 86, FLOOR, 0.96, GUARD_KIT),
            drop(244, 22, 1.2, 30), drop(206, 24, 1, -30)]


@Scene
def double_team():
    trapped = FACING.but(hands=((-12, -80, "flat", 30), (12, -80, "flat", -30)), ball=(0, -92),
                         feet=((-12, 72), (12, 72)))
    trap = GUARD.but(hands=((40, -4, "open", -10), (42, -80)), lean=14)
    return [ring(134, 176, 108, 12, GOLD), standing(trapped, 134, 176, 0.92, RIVAL),
            standing(trap, 62, 182, 1, WING_KIT), standing(trap, 206, 182, 1, flip=True)]


@Scene
def full_court_pressure():
    """A defender on every stretch of the floor, bearing down on the ball."""
    hounded = DRIBBLE.but(hands=((-30, 4, "open", 40), (44, -30, "fist")), ball=(-42, 30),
                          lean=10, nod=0, feet=((26, 62), (-26, 62)))
    return [floor([(20, 188), (200, 188), (258, 74), (196, 74)]),
            stroke("M128 118H235", CREAM, 2.4), standing(STANCE, 226, 84, 0.36, CENTRE_KIT),
            standing(STANCE, 202, 126, 0.54, WING_KIT), standing(hounded, 76, 180, 0.9, RIVAL),
            standing(GUARD, 158, FLOOR, 0.95, flip=True),
            arrow((206, 14), (120, 2), (76, 26), GOLD, 5)]


@CloseUp
def deflection():
    """A fingertip, at full stretch."""
    dive = Pose(((8, -4, "fist"), (96, -44, "open", -30)), ((-20, 66, 60), (-40, 60, 70)), 52, -50)
    return [flight("M252 166L214 96"), impact(206, 82, 25), figure(dive, 62, 156, 1.42, WING_KIT),
            arrow((204, 58), (200, 48), (190, 40), CREAM, 3), ball(164, 26, 18)]


@Scene
def perimeter_defense():
    """The three-point arc as a fence."""
    posts = "".join(f"M{134 + step * 20} {170 - step * step * 2:.1f}v-38" for step in range(-6, 7))
    return [backboard(134, 36, 0.52), stroke(posts, CREAM, 4),
            stroke("M14 98Q134 242 254 98M14 70Q134 214 254 70", GOLD, 5),
            standing(STANCE, 134, 186, 0.98)]


@Scene
def zone_defense():
    spots = [(48, 92, 0.5, WING_KIT), (134, 78, 0.5, CENTRE_KIT), (220, 92, 0.5, HOME),
             (96, 172, 0.64, GUARD_KIT), (196, 172, 0.64, HOME.but(number="5"))]
    return [ring(x, y - 2, 82 * size, 24 * size, GOLD, 0.5) + standing(STANCE, x, y, size, kit)
            for x, y, size, kit in spots]


@Scene
def clog_the_paint():
    return [floor([(90, 128), (178, 128), (236, 188), (32, 188)], ACCENT, 0.85),
            backboard(134, 46, 0.7), standing(HANDS_UP, 96, 166, 0.76, WING_KIT),
            standing(HANDS_UP, 172, 166, 0.76, GUARD_KIT),
            standing(STANCE, 134, FLOOR, 0.94, CENTRE_KIT),
            arrow((250, 150), (196, 110), (238, 92), CREAM, 3), ball(244, 66, 12)]


@CloseUp
def block():
    swat = Pose(((56, -62, "open", -35), (42, -84, "open", -15)), ((18, 50, 50), (-26, 70, 70)),
                14, -22)
    stuffed = JUMP_SHOT.but(hands=((24, -84, "flat", -20), (14, -88, "flat")), lean=-10)
    return [impact(178, 40, 36), figure(stuffed, 226, 176, 1.25, RIVAL, flip=True),
            ball(186, 38, 18), figure(swat, 92, 156, 1.38, CENTRE_KIT)]


@CloseUp
def foul():
    chop = Pose(((66, -46, "flat", 10), (-12, -4, "fist")), lean=20, nod=-14,
                feet=((30, 66), (-36, 66)))
    hit = Pose(((44, -48), (34, -76)), lean=-12, nod=-16)
    return [figure(hit, 208, 176, 1.35, BIG_RIVAL, flip=True), impact(160, 108, 26),
            figure(chop, 68, 164, 1.35), ball(148, 34, 16), whistle(226, 30, 0.9, 10),
            sound_waves(196, 22, 0.6, 190, GOLD)]
