"""The Team cards about the players and their spirit."""

from tools.anatomy import hand
from tools.figure import Pose, figure, standing
from tools.kits import REFEREE, RIVAL, STAR
from tools.palette import ACCENT, BLUE, CREAM, INK, SHADED_CREAM
from tools.poses import FACING, RUN, SIT, WALK
from tools.props import (arrow, ball, bottle, clipboard, drop, flight, impact, rays, sparkle,
                         speed_lines, stopwatch, whistle)
from tools.svg import circle, ellipse, path, pen, place, polygon, rect, star, stroke, text

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import BIG_RIVAL, BROWN, CENTRE_KIT, GUARD_KIT, WING_KIT, bolt, bubble, ghost


@Scene
def triple_double():
    """Double figures three times over, as three medals."""
    def medal(x, y):
        return (stroke(f"M{x - 16} {y - 62}L{x} {y - 26}L{x + 16} {y - 62}", ACCENT, 11,
                       stroke_linecap="butt")
                + circle(x, y, 32, CREAM, **pen(INK, 4)) + text("10", x, y + 13, 38, BLUE))

    return [medal(48, 96), medal(220, 96), medal(134, 74), ball(134, 150, 32),
            sparkle(84, 150, 10), sparkle(190, 158, 13)]


@Scene
def underdog():
    """He comes up to the giant's waistband, and means to win."""
    loom = Pose(((-2, -6, "fist"), (-8, -8, "fist")), ((14, 76), (-18, 76)), lean=14, nod=26)
    defy = Pose(((34, -52, "fist"), (-16, -4, "open")), ((22, 72), (-24, 72)), -6, -36,
                ball=(-24, 8))
    return [standing(loom, 190, FLOOR, 1.18, BIG_RIVAL, flip=True), standing(defy, 92, FLOOR, 0.62),
            bolt(132, 66, 1.1, 35, CREAM)]


@Scene
def jack_of_all_trades():
    juggle = Pose(((-46, -44, "open", -20), (46, -52, "open", 20)), ((-8, 76), (8, 40, 50)),
                  front=True)
    notes = stroke("M-16-16H16M-16 0H16M-16 16H6", INK, 4)
    return [flight("M62 110C30-20 238-20 206 104"), standing(juggle, 134, FLOOR, 0.9, GUARD_KIT),
            ball(58, 96, 16), whistle(84, 36, 0.85, -25), clipboard(186, 32, 0.52, 20, notes),
            bottle(216, 96, 1, 25), stopwatch(134, 24, 15)]


@Scene
def delay_of_game():
    """The Kick Ball card."""
    kick = Pose(((-44, -26), (44, -56)), ((70, 18, -35), (-6, 76)), lean=-16, nod=26)
    return [impact(194, 98, 26, ACCENT), standing(kick, 98, FLOOR, 1.12, CENTRE_KIT),
            speed_lines(216, 66, 18, -55), ball(232, 44, 18),
            stroke("M132 172Q172 166 186 136", CREAM, 3)]


@Scene
def taunt():
    jeer = Pose(((48, -34, "point"), (-6, -6, "fist")), ((22, 73), (-24, 73)), lean=-10, nod=-14)
    fume = Pose(((8, 12, "fist"), (-10, 10, "fist")), ((16, 74), (-18, 74)), lean=16, nod=6)
    temper = stroke("M-10-3Q-3-3-3-10M10-3Q3-3 3-10M-10 3Q-3 3-3 10M10 3Q3 3 3 10", ACCENT, 4)
    grin = (circle(-9, -7, 2.6, INK) + stroke("M5-7h8", INK, 2.6)
            + path("M-14 1H14Q0 20-14 1Z", INK)
            + rect(-3, 5, 10, 12, ACCENT, 5))
    return [standing(jeer, 86, FLOOR, 1.06, WING_KIT),
            standing(fume, 222, FLOOR, 0.94, RIVAL, flip=True),
            bubble(136, 30, 52, 44, (94, 42), grin),
            place(temper, x=234, y=32, scale=1.3, angle=15)]


@CloseUp
def complain():
    plead = Pose(((34, -12, "open", 0), (50, -44, "open", -20)), lean=12, nod=-8)
    unmoved = FACING.but(nod=14, hands=((-38, -60, "open", 10), (19, -6, "fist")))
    outburst = stroke("M-22-13V4m0 10v.1M22-13V4m0 10v.1", ACCENT, 6)
    return [figure(unmoved, 204, 180, 1.3, REFEREE), figure(plead, 50, 180, 1.5),
            bubble(124, 32, 78, 50, (86, 76), outburst, bolt(0, 0, 0.9, colour=INK))]


@Scene
def comeback():
    """The score dives, then climbs higher than before."""
    charge = RUN.but(hands=((-22, -6, "fist"), (40, -82, "fist")), lean=12, nod=-24,
                     feet=((36, 40, -15), (-26, 72, 30)))
    return [stroke("M16 70L46 112 62 96 102 176", ACCENT, 9), stroke("M102 176L170 140", CREAM, 9),
            arrow((170, 140), (210, 96), (240, 46), CREAM, 9), figure(charge, 146, 90, 0.86)]


@Scene
def huddle():
    """Seen from above: arms round shoulders, and one hand each on the ball."""
    def player(angle):
        inwards = (stroke("M-68 22L-46 18-30 7", INK, 9)
                   + place(hand("open", INK, False), x=-30, y=7, angle=-25, scale=1.3))
        head = circle(-66, 0, 13, INK) + stroke("M-64-12Q-49 0-64 12", ACCENT, 3.6)
        return place(inwards, ellipse(-73, 0, 13, 26, CREAM), head, x=134, y=100, angle=angle)

    return [circle(134, 100, 72, SHADED_CREAM, **pen(INK, 10)), ball(134, 100, 27),
            rays(134, 100, 98, 122, (-105, -90, -75, 75, 90, 105), CREAM, 4),
            *(player(angle) for angle in range(90, 450, 72))]


@Scene
def superstar():
    icon = FACING.but(hands=((-19, -6, "fist"), (42, -62, "point")), feet=((-24, 74), (24, 74)),
                      ball=(48, -89))
    return [place(star(100, BLUE, waist=0.52, **pen(CREAM, 4)), x=134, y=104),
            standing(icon, 134, FLOOR, 0.98, STAR), sparkle(40, 36, 16), sparkle(228, 140, 14),
            sparkle(234, 30, 9), sparkle(48, 128, 9)]


@Scene
def clutch():
    """Seconds left, and ice in his veins."""
    calm = FACING.but(hands=((-50, -14, "open", 30), (19, -6, "fist")), ball=(-58, -28),
                      feet=((-20, 75), (20, 75)))
    flake = (rays(0, 0, 0, 13, range(0, 360, 60), CREAM, 2.6)
             + circle(0, 0, 7, "none", **pen(CREAM, 1.6)))
    return [stopwatch(200, 120, 58, 335), standing(calm, 94, FLOOR, 1.12, CENTRE_KIT),
            place(flake, x=46, y=28), place(flake, x=134, y=22, scale=0.7)]


@CloseUp
def next_man_up_mentality():
    """One is down; the next has already raised his hand."""
    volunteer = FACING.but(hands=((-19, -6, "fist"), (30, -90)))
    hurt = SIT.but(lean=30, nod=26, hands=((44, 8, "flat"), (30, -44, "flat")),
                   feet=((44, 30), (66, 22, -30)))
    first_aid = (circle(62, 56, 17, CREAM)
                 + stroke("M53 56H71M62 47V65", ACCENT, 7, stroke_linecap="butt"))
    return [figure(hurt, 44, 144, 0.9, GUARD_KIT), first_aid,
            arrow((112, 130), (128, 100), (128, 46), BLUE, 8),
            figure(volunteer, 198, 170, 1.5, WING_KIT)]


@Scene
def backup_point_guard():
    """The starter hands over the ball."""
    give = WALK.but(hands=((48, -26, "open", -20), (-14, 10, "flat")), nod=14, lean=8)
    take = Pose(((46, -36, "open", -20), (44, -52)), ((24, 68), (-32, 66, 30)), lean=14, nod=-10)
    return [ghost(give, 70, 104, 1, opacity=0.65),
            standing(take, 206, FLOOR, 1.05, GUARD_KIT, flip=True), ball(138, 66, 16),
            arrow((104, 34), (138, 6), (168, 26), BLUE, 5)]


@Scene
def persistence():
    """Rolling an enormous ball uphill."""
    push = Pose(((72, -46, "flat", -50), (74, -56, "flat", -50)), ((26, 44, -20), (-48, 60, 10)),
                44, -30)
    return [polygon([(36, 186), (258, 186), (258, 112)], BROWN, **pen(BROWN, 4)), ball(198, 74, 52),
            figure(push, 84, 118, 0.9), drop(104, 44, 1.2, -40), drop(86, 58, 0.9, -60)]


@Scene
def leadership():
    flag = (stroke("M30-4L42-104", INK, 3)
            + path("M42-104Q18-112-2-102T-40-102L-28-88-42-72Q-22-64-2-74T39-76Z", ACCENT))
    lead = Pose(((34, -34, "fist"), (60, -54, "point")), ((34, 48), (-22, 74)), 6, -10,
                holding=flag)
    return [standing(RUN, 44, 156, 0.56, CENTRE_KIT), standing(RUN, 98, 178, 0.66, GUARD_KIT),
            rect(190, 162, 62, 24, BLUE, 4), standing(lead, 176, 186, 0.94)]
