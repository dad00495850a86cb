"""The Action cards that are one player's move with the ball."""

from tools.figure import Pose, figure, standing
from tools.kits import RIVAL, STAR
from tools.palette import CREAM, GOLD, INK
from tools.poses import DRIBBLE, FACING, GUARD, SET_SHOT, STANCE
from tools.props import arrow, ball, hoop, impact, rays, shadow, sparkle, speed_lines
from tools.svg import ellipse, path, place, stroke

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import BIG_RIVAL, CENTRE_KIT, GUARD_KIT, WING_KIT, ghost, heart, ring

BITTEN = Pose(((16, -90), (30, -86)), ((-6, 60, 70), (-26, 52, 90)), lean=8, nod=-10)


def _footprint(x, y, angle):
    return place(ellipse(4, 0, 9, 4.6, GOLD), ellipse(-11, 0, 4, 3.8, GOLD), x=x, y=y, angle=angle)


@CloseUp
def ballhog():
    """He hugs it while both team-mates wave."""
    hug = FACING.but(hands=((-10, -12, "open", -20), (12, -30, "open", 10)), nod=14,
                     holding=ball(0, -20, 20))
    wave = FACING.but(hands=((-24, -88), (34, -82)))
    plain = {"number": ""}
    return [figure(wave, 40, 160, 0.8, GUARD_KIT.but(**plain), angle=4),
            figure(wave, 228, 160, 0.8, CENTRE_KIT.but(**plain), flip=True, angle=-4),
            figure(hug, 134, 176, 1.85), heart(176, 30, 1.1), heart(98, 36, 0.7)]


@CloseUp
def postup():
    back_down = Pose(((52, -22, "open", -25), (-14, -6, "fist")), ((34, 56), (-20, 58)), 14, -6,
                     ball=(62, -2))
    hold = Pose(((44, -26, "fist", -40), (12, -88)), ((22, 68), (-40, 64, 30)), lean=8)
    return [hoop(226, 54, 1), figure(hold, 200, 156, 1.3, BIG_RIVAL, flip=True),
            impact(156, 122, 22), figure(back_down, 130, 138, 1.4, CENTRE_KIT, flip=True),
            arrow((24, 50), (50, 44), (76, 48), GOLD, 5)]


@Scene
def jab_step():
    jab = Pose(((-12, -6, "open", 60), (8, -12, "open", 40)), ((62, 44, -8), (-46, 50, 45)), 18,
               -14,
               ball=(-14, 8))
    flinch = GUARD.but(lean=-14, hands=((30, -30), (14, -80)), feet=((36, 64, -25), (-22, 66)),
                       nod=16)
    return [standing(flinch, 224, 176, 0.86, RIVAL, flip=True), impact(164, 172, 18),
            standing(jab, 88, FLOOR, 1.16, WING_KIT),
            arrow((150, 92), (160, 104), (170, 132), GOLD)]


@Scene
def signature_move():
    """A leap with the ball between the legs, autographed."""
    leap = Pose(((18, 10, "open", 40), (52, -66)), ((62, 16, -10), (-56, 40, 110)), 12, -16,
                ball=(14, 32))
    autograph = ("M70 178C150 150 110 128 98 152S100 196 124 166L128 176 138 162 142 174 152 162"
                 "Q156 176 172 166T222 160M112 185L206 175")
    pen_body = path("M0 0L8-5H58V5H8Z", CREAM) + path("M0 0L10-5V5ZM40-5H58V5H40Z", INK)
    return [stroke(autograph, GOLD, 3.4), place(pen_body, x=222, y=160, angle=-58),
            figure(leap, 120, 84, 1, STAR), sparkle(54, 48, 14, GOLD), sparkle(206, 44, 10)]


@Scene
def crossover():
    cross = Pose(((-56, 4, "open", 30), (46, -4, "open", -10)), ((-46, 52), (58, 50, 20)),
                 lean=-16, nod=12, front=True)
    return [standing(cross, 146, FLOOR, 1.32, GUARD_KIT), stroke("M216 122L144 180", GOLD, 4),
            arrow((144, 180), (120, 166), (88, 148), GOLD), rays(144, 180, 12, 20, (-25, 0, 25)),
            ball(58, 134, 17)]


@Scene
def drive():
    burst = DRIBBLE.but(lean=48, nod=-38, hands=((70, 4, "open", -25), (-18, -30, "fist")),
                        feet=((38, 52), (-62, 42, 65)), ball=(84, 28))
    return [speed_lines(74, 74, 60, gap=16), speed_lines(66, 122, 44), hoop(228, 48, 0.8),
            standing(burst, 126, FLOOR, 1.3)]


@CloseUp
def up_and_under():
    duck = Pose(((82, -28, "open", -25), (72, -44)), ((40, 52), (-50, 50, 50)), 48, -50,
                ball=(92, -44))
    return [hoop(228, 54, 0.85), figure(BITTEN, 84, 90, 0.8, RIVAL, flip=True, angle=-8),
            figure(duck, 104, 172, 1.2, CENTRE_KIT), arrow((32, 116), (26, 76), (34, 36), GOLD, 5),
            arrow((180, 178), (250, 176), (246, 124), GOLD, 5)]


@Scene
def pump_fake():
    """The ball only goes up and down; the defender goes flying."""
    fake = SET_SHOT.but(hands=((30, -52, "flat", -30), (38, -54, "flat")), ball=(37, -68),
                        feet=((20, 58), (-10, 58)), lean=14, nod=-30)
    return [shadow(206, FLOOR, 28), standing(fake, 86, FLOOR, 1.1, GUARD_KIT),
            figure(BITTEN, 206, 98, 0.88, RIVAL, flip=True), speed_lines(214, 164, 14, -90),
            arrow((42, 76), (42, 56), (42, 36), GOLD, 5),
            arrow((42, 76), (42, 90), (42, 106), GOLD, 5)]


@Scene
def control_dribble():
    """Upright and unhurried, calling the play."""
    call = Pose(((-46, 2, "open", 55), (44, -74, "three")), ((-26, 70), (30, 70)), -4, 6,
                front=True)
    return [ring(146, 178, 84, 9), standing(call, 156, 182, 1.02),
            stroke("M76 124v44", CREAM, 3, opacity=0.7),
            ball(98, 168, 13, opacity=0.3), ball(98, 148, 13, opacity=0.5), ball(98, 128, 14),
            rays(202, 18, 14, 22, (60, 95, 130, -70), GOLD)]


@Scene
def stepback():
    hop = Pose(((38, -24, "open", -30), (44, -32)), ((56, 50, -20), (-18, 66, 20)), -8, 4,
               ball=(52, -36))
    lunge = Pose(((76, -26), (-10, -30)), ((36, 56), (-42, 56, 50)), lean=40, nod=-30)
    return [ghost(DRIBBLE.but(ball=None, feet=((26, 62), (-26, 62))), 132, 116, 0.9),
            standing(lunge, 220, 178, 0.66, RIVAL, flip=True),
            standing(hop, 78, FLOOR, 1.1, WING_KIT), arrow((170, 34), (140, 6), (110, 24), GOLD, 5)]


@Scene
def eurostep():
    """One long stride this way, the next one that way."""
    swerve = Pose(((-44, -40, "open"), (56, -34, "open", 20)), ((-58, 46, 50), (30, 68)),
                  lean=20, nod=-12, front=True, ball=(60, -52))
    return [standing(STANCE, 62, 108, 0.66, RIVAL), stroke("M24 142L78 122", GOLD, 5),
            arrow((78, 122), (80, 172), (126, 180), GOLD, 5), _footprint(40, 122, -20),
            _footprint(100, 126, 50), standing(swerve, 180, FLOOR, 1.08, CENTRE_KIT)]


@Scene
def show_and_go():
    """Shows the ball on the left, and is gone on the right."""
    show = SET_SHOT.but(ball=None)
    return [ghost(show, 62, 112, 0.96, opacity=0.45), ball(76, 30, 12, opacity=0.55),
            arrow((104, 28), (170, 10), (224, 44), GOLD, 5), speed_lines(140, 100, 40),
            standing(DRIBBLE.but(feet=((34, 44, 20), (-50, 56, 60))), 170, FLOOR, 1, GUARD_KIT)]
