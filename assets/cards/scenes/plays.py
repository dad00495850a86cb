"""The Action cards that are a moment of the match."""

from tools.figure import Pose, figure, standing
from tools.kits import HOME, REFEREE, RIVAL, SLATE
from tools.palette import ACCENT, BLUE, CREAM, GOLD, INK
from tools.poses import DRIBBLE, FACING, GUARD, RUN, SIT
from tools.props import arrow, ball, drop, flight, hoop, impact, rays, shadow, speed_lines, whistle
from tools.svg import circle, path, pen, place, polygon, rect, stroke, text

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import (CENTRE_KIT, GUARD_KIT, WATER, WING_KIT, bolt, cross, floor, ghost, nought,
                       ring)


@Scene
def backdoor_cut():
    """Through an open door, behind the defender's back."""
    door = (rect(168, 24, 68, 160, GOLD, **pen(INK, 5))
            + polygon([(236, 24), (260, 10), (260, 188), (236, 184)], CREAM, **pen(INK, 3))
            + circle(253, 106, 3, INK))
    sneak = RUN.but(hands=((-24, -8, "fist"), (62, -26)))
    return [door, ball(212, 74, 14), standing(GUARD, 66, 156, 0.78, RIVAL, flip=True),
            standing(sneak, 140, FLOOR, 1, GUARD_KIT), text("?", 80, 48, 38, CREAM)]


@Scene
def illegal_defense():
    """Camping in the lane."""
    tent = (polygon([(150, 76), (204, 84), (246, 166), (196, 172)], BLUE)
            + polygon([(150, 76), (100, 172), (196, 172)], "#a9c1ec")
            + polygon([(150, 104), (126, 172), (172, 172)], GOLD))
    call = Pose(((52, -30, "point"), (-8, 12, "fist")), ((14, 76), (-16, 76)), lean=4)
    return [floor([(118, 146), (238, 146), (260, 186), (84, 186)], ACCENT, 0.8), hoop(218, 46, 0.8),
            tent,
            figure(SIT.but(feet=((60, 8, -50), (68, 6, -50))), 160, 166, 0.74, RIVAL, flip=True),
            standing(call, 56, FLOOR, 0.96, REFEREE), whistle(112, 36, 0.8, -10)]


@Scene
def coast_to_coast():
    waves = "".join(f"M{x} {y}q7-8 14 0t14 0t14 0" for x in (8, 218) for y in (136, 148))
    sprint = DRIBBLE.but(lean=26, nod=-18, feet=((46, 46, -10), (-56, 36, 100)),
                         hands=((54, -12, "open", -10), (-28, -16, "fist")), ball=(70, 14))
    return [stroke(waves, WATER, 3.4), hoop(42, 62, 0.62, True, 104), hoop(226, 62, 0.62, pole=104),
            arrow((60, 34), (134, -14), (204, 30), GOLD, 5), shadow(134, FLOOR, 54),
            figure(sprint, 122, 118, 1.04, WING_KIT.but(number=""))]


@Scene
def sixth_man():
    up = FACING.but(hands=((-19, -6, "fist"), (42, -80, "fist")), feet=((-22, 75), (22, 75)))
    starters = [ghost(FACING, x, 124, 0.56, opacity=0.5) for x in (26, 58, 90)]
    starters += [ghost(FACING, x, 124, 0.56, opacity=0.5) for x in (210, 242)]
    return [*starters, text("6", 62, 76, 92, GOLD),
            standing(up, 150, FLOOR, 1.02, HOME.but(number="6"))]


@Scene
def jump_ball():
    tip = Pose(((-18, 6), (28, -88)), ((0, 72, 60), (-24, 60, 85)), lean=8, nod=-30)
    return [ring(134, 178, 84, 10), rays(134, 20, 20, 30, (-110, -75, 75, 110), GOLD),
            figure(tip, 98, 112, 0.82, CENTRE_KIT), ball(134, 19, 14),
            figure(tip.but(feet=((14, 54, 50), (-14, 72, 70))), 174, 114, 0.82, RIVAL, flip=True)]


@CloseUp
def offensive_rebound():
    """Straight back up, over a rival's back."""
    snatch = Pose(((40, -76, "open", -10), (50, -70)), ((16, 50, 50), (-30, 66, 80)), 14, -30,
                  ball=(54, -88))
    low = Pose(((22, -80), (-8, -90)), nod=-34)
    return [hoop(220, 78, 1.1), figure(low, 176, 226, 1.05, RIVAL, flip=True),
            figure(snatch, 88, 136, 1.25, WING_KIT), arrow((182, 18), (222, 4), (222, 54), GOLD, 5)]


@Scene
def recovery():
    """Catching his breath while the battery fills."""
    rest = Pose(((24, 24, "flat", 20), (30, 22, "flat", 20)), ((18, 64), (6, 64)), lean=58, nod=-14)
    cells = [rect(186, 138 - 30 * level, 50, 25, GOLD, 4, opacity=1 if level < 3 else 0.3)
             for level in range(4)]
    return [standing(rest, 74, FLOOR, 1.25), drop(158, 84, 1.1), drop(146, 108, 0.9),
            drop(124, 22, 1.1, -20), rect(199, 28, 24, 14, CREAM, 3),
            rect(178, 40, 66, 131, INK, 10, **pen(CREAM, 4)), *cells,
            bolt(211, 104, 1.7, colour=CREAM)]


@Scene
def plan_ahead():
    ponder = Pose(((18, -42, "fist", -20), (-6, 12, "flat")), lean=2, nod=-14)
    puffs = [(150, 58, 36), (186, 42, 36), (222, 60, 36), (208, 92, 32), (164, 92, 32),
             (108, 30, 7), (94, 24, 4)]
    return [standing(ponder, 70, FLOOR, 1.1, GUARD_KIT), *(circle(*puff, CREAM) for puff in puffs),
            nought(140, 70, 7), cross(176, 78, 7), cross(206, 50, 7),
            arrow((148, 58), (176, 22), (192, 64), BLUE, 3),
            arrow((196, 78), (204, 106), (218, 84), BLUE, 3), ball(232, 64, 11)]


@CloseUp
def rebound():
    rip = Pose(((-15, -84, "open", 25), (15, -84, "open", -25)), ((-44, 54, 40), (44, 54, 40)),
               lean=-4, front=True, ball=(0, -97))
    return [hoop(220, 66, 1.15), flight("M198 58Q176 8 132 18", GOLD, 4), impact(198, 62, 13),
            figure(rip, 110, 156, 1.38, CENTRE_KIT)]


@Scene
def fast_break():
    return [bolt(92, 42, 2.6, 48), standing(RUN, 46, 150, 0.5, RIVAL), speed_lines(120, 132, 50),
            figure(RUN.but(feet=((56, 34, -10), (-60, 30, 110)), lean=32, nod=-24,
                           hands=((-26, -22, "fist"), (70, -20))), 156, 122, 1.12),
            ball(246, 122, 14), shadow(166, FLOOR, 56)]


@CloseUp
def timeout():
    """Two hands make a T."""
    def flat_hand(x, y, angle):
        """Edge on, from the wrist to the fingertips."""
        edge = path("M-8-9Q20-15 44-10L88-7Q98 0 88 6L30 10Q8 12-8 9Z", INK)
        return place(edge, stroke("M16-3Q30 3 46 0M62-1H88", SLATE, 1.6), x=x, y=y, angle=angle)

    forearms = (path("M78 22L94 42Q66 90 52 192H12Q30 76 78 22Z", INK)
                + path("M123 134H142L176 192H138Z", INK))
    wristbands = stroke("M60 42L82 62M127 157L153 146", CREAM, 12, stroke_linecap="butt")
    pause = circle(0, 0, 34, CREAM) + stroke("M-10-14V14M10-14V14", ACCENT, 11)
    return [forearms, flat_hand(86, 31, 0), flat_hand(132, 134, -90), wristbands,
            place(pause, x=216, y=112), rays(176, 32, 16, 30, (55, 90, 125), GOLD, 4)]


@Scene
def double_double():
    both = FACING.but(hands=((-54, -62, "open", -40), (54, -62, "open", 40)),
                      feet=((-24, 74), (24, 74)))
    return [standing(both, 134, FLOOR, 1.08, WING_KIT), ball(64, 22, 16), ball(204, 22, 16),
            text("10", 52, 140, 62, GOLD), text("10", 216, 140, 62, GOLD)]
