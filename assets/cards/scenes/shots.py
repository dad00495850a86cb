"""The Shot cards."""

from tools.figure import Pose, figure, standing
from tools.kits import RIVAL, STAR
from tools.palette import ACCENT, BLUE, CREAM, GOLD, INK
from tools.poses import DUNK, JUMP_SHOT, RUN, SET_SHOT
from tools.props import (arrow, backboard, ball, drop, flame, flight, hoop, impact, net, rays,
                         shadow, sparkle, speed_lines)
from tools.svg import circle, path, pen, place, polygon, rect, star, stroke, text

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import (BIG_RIVAL, CENTRE_KIT, GUARD_KIT, WATER, WING_KIT, display, floor, ring,
                       spotlight)

CONTEST = Pose(((-10, 8), (30, -88)), ((16, 70, 40), (-22, 70, 55)), lean=10, nod=-24)


@Scene
def on_fire():
    throw = Pose(((50, -62, "flat", 50), (-34, -22)), ((20, 48, 40), (-22, 70, 60)), 8, -16)
    return [flame(108, 136, 2.85), figure(throw, 106, 112, 0.86),
            flame(226, 42, 1.3, -108), ball(228, 41, 17)]


@Scene
def corner_three():
    return [floor([(14, 132), (112, 188), (258, 140), (170, 112)]),
            floor([(66, 162), (112, 188), (166, 170), (120, 150)], GOLD, 0.9),
            stroke("M166 170L108 144Q80 130 104 121", CREAM, 2.6), hoop(216, 72, 0.75, pole=88),
            flight("M158 22Q200 4 214 62"), standing(SET_SHOT, 112, 172, 0.97, GUARD_KIT)]


@CloseUp
def three():
    release = JUMP_SHOT.but(hands=((36, -78, "flat", 75), (22, -86, "flat")), lean=-3)
    return [text("3", 206, 180, 150, CREAM), figure(release, 92, 178, 1.55),
            flight("M214 22Q238 26 252 50", GOLD, 4), ball(190, 26, 19)]


@Scene
def heat_check():
    """A one-legged heave that bursts the thermometer."""
    heave = Pose(((40, -72, "flat", 60), (-38, -14)), ((38, 40, 20), (-6, 76, 30)), -10, -8)
    glass = (stroke("M0-62V44", CREAM, 28) + circle(0, 52, 25, CREAM) + circle(0, 52, 18, "#e02020")
             + stroke("M0-60V44", "#e02020", 13) + stroke("M6-44h7M6-24h7M6-4h7M6 16h7", INK, 2.4))
    return [standing(heave, 88, FLOOR, 1, WING_KIT), flame(166, 28, 0.7, -110), ball(167, 28, 11),
            flame(222, 46, 0.95), place(glass, x=222, y=120, scale=0.84),
            stroke("M190 78q-7 9 0 18t0 18M254 78q7 9 0 18t0 18", GOLD, 3)]


@CloseUp
def open_three():
    """Alone in the light, with the defender far too late."""
    late = RUN.but(hands=((-24, -8), (62, -62)))
    return [spotlight(100, 100, 196, 82), figure(SET_SHOT, 90, 156, 1.55, CENTRE_KIT),
            standing(late, 226, 150, 0.44, RIVAL, flip=True), drop(244, 88, 0.9, 30),
            arrow((172, 168), (190, 168), (222, 168), GOLD),
            arrow((172, 168), (160, 168), (146, 168), GOLD)]


@CloseUp
def layup():
    scoop = Pose(((30, -18, "fist"), (44, -72, "open", 25)), ((30, 36, 35), (-20, 76, 70)), 6, -24,
                 ball=(55, -90))
    return [hoop(214, 66, 1.3), speed_lines(58, 96, 34, -55),
            figure(scoop, 100, 146, 1.3, GUARD_KIT), flight("M192 16Q226 6 216 52")]


@Scene
def fadeaway_jump_shot():
    fade = Pose(((6, -78, "flat", -45), (14, -78, "flat")), ((44, 34, 20), (26, 72, 50)),
                lean=-26, nod=10, ball=(0, -95))
    reach = Pose(((-14, 6), (62, -66)), ((26, 68), (-36, 66, 35)), lean=22, nod=-30)
    return [shadow(112, FLOOR, 34), arrow((70, 132), (46, 126), (34, 96), opacity=0.7),
            standing(reach, 214, FLOOR, 0.88, RIVAL, flip=True), figure(fade, 98, 106, 0.9),
            flight("M118 14Q190-4 250 34")]


@CloseUp
def hook_shot():
    sweep = Pose(((-42, -84, "open", 45), (46, -48, "fist", -20)), ((-14, 76), (30, 44)),
                 lean=6, nod=8, front=True, ball=(-32, -106))
    return [figure(CONTEST, 228, 186, 1.1, RIVAL, flip=True),
            figure(sweep, 116, 166, 1.33, CENTRE_KIT),
            arrow((42, 124), (22, 84), (40, 52), opacity=0.7),
            flight("M98 16Q190-6 250 40", GOLD, 4)]


@CloseUp
def floater():
    """So soft that it comes down by parachute."""
    push = Pose(((34, -78, "flat", -20), (-22, -6, "fist")), ((28, 38, 40), (-14, 76, 60)), 4, -26)
    canopy = (stroke("M-34 0L0 36 34 0M-12 0L0 36 12 0", CREAM, 1.4)
              + path("M-34 0C-32-34 32-34 34 0Q23-8 12 0Q0-8-12 0Q-23-8-34 0Z", CREAM)
              + path("M-12 0Q-12-20 0-25.5Q12-20 12 0Q0-8-12 0Z", GOLD) + ball(0, 42, 13))
    return [figure(push, 72, 166, 1.1, GUARD_KIT), flight("M112 52Q132 14 176 20"),
            figure(CONTEST, 166, 178, 1.15, BIG_RIVAL, flip=True),
            place(canopy, x=222, y=36, angle=-8)]


@Scene
def deep_three():
    """From the centre circle, at a hoop on the horizon."""
    return [floor([(22, 170), (150, 188), (260, 122), (214, 116)]),
            ring(88, 168, 40, 11, GOLD, 0.8), stroke("M196 121Q176 146 236 136", CREAM, 2.4),
            hoop(230, 88, 0.45, pole=72), flight("M122 46Q190-36 229 80"), ball(176, 16, 10),
            figure(JUMP_SHOT, 84, 108, 0.7, WING_KIT), sparkle(248, 54, 8, GOLD)]


@CloseUp
def buzzer_beater():
    lunge = Pose(((42, -74, "flat", 65), (28, -86, "flat")), lean=2, nod=-20)
    return [rays(196, 30, 50, 62, (-105, -85, -68, 68, 85, 105), GOLD, 4), backboard(196, 126, 1.1),
            rect(139, 62, 114, 75, "none", 6, **pen(GOLD, 6)), display(196, 32, 82, 46, "0.0"),
            figure(lunge, 62, 162, 1.15), ball(190, 104, 16)]


@Scene
def circus_shot():
    """Upside down under the big top."""
    tumble = Pose(((40, -8, "open", -30), (-6, -92, "flat", -80)), ((42, 52, 30), (-46, 52, 80)))
    pennants = [place(polygon([(-10, 0), (10, 0), (0, 19)], (GOLD, CREAM, BLUE)[index % 3]),
                      x=134 + 25 * step, y=20 - step * step * 0.7, angle=-3 * step)
                for index, step in enumerate(range(-4, 5))]
    return [stroke("M14 4Q134 36 254 4", INK, 2), *pennants, hoop(226, 104, 0.85),
            shadow(108, FLOOR, 30), figure(tumble, 100, 100, 0.85, GUARD_KIT, flip=True, angle=176),
            flight("M152 108C216 110 190 50 168 66S200 96 210 72", GOLD), ball(220, 68, 11),
            sparkle(36, 110, 10, GOLD), sparkle(170, 150, 8)]


@Scene
def splash():
    crown = ("M-52 0Q-58-30-92-44Q-56-50-40-28Q-40-54-56-72Q-22-62-14-34L0-56 14-34"
             "Q22-62 56-72Q40-54 40-28Q56-50 92-44Q58-30 52 0Z")
    spray = [drop(134 + side * x, y, size, side * turn)
             for x, y, size, turn in ((108, 30, 1.6, -125), (72, 12, 1.3, -140), (98, 84, 1.8, -50),
                                      (72, 122, 1.4, -20))
             for side in (-1, 1)]
    return [place(path(crown, WATER), x=134, y=88), *spray, ball(134, 76, 35),
            place(net(), x=134, y=92, scale=2.8)]


@Scene
def dunk():
    slam = DUNK.but(hands=((60, -58, "open", 10), (-34, -22)), lean=24, nod=-26, ball=(79, -66))
    return [shadow(116, FLOOR, 44), impact(204, 40, 37), hoop(216, 68, 1.35),
            speed_lines(60, 92, 46, -30), figure(slam, 116, 108, 1.1, STAR)]


@CloseUp
def hero_ball():
    soar = Pose(((-14, -6, "fist"), (58, -68, "open", -10)), ((-4, 60, 70), (-44, 64, 90)),
                lean=22, nod=-30, ball=(73, -85))
    cape = path("M148 86Q92 54 16 74Q44 92 22 116Q58 118 46 150Q104 148 142 106Z", BLUE)
    return [place(star(40, GOLD), x=224, y=44, angle=14), cape,
            stroke("M126 94Q90 84 54 92M122 108Q100 118 72 124", INK, 2, opacity=0.3),
            figure(soar, 128, 152, 1.3), sparkle(228, 130, 11), sparkle(84, 34, 9),
            circle(156, 98, 4, ACCENT)]
