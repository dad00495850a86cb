"""The Team cards about the bench, the stands and the locker room."""

from tools.figure import Pose, figure, standing
from tools.kits import HOME, STAR, casual, strip
from tools.palette import ACCENT, BLUE, CREAM, GOLD, INK, SHADED_CREAM
from tools.poses import CHEER, DRIBBLE, DUNK, RUN, SIT, WALK
from tools.props import (arrow, ball, bench, bottle, confetti, hoop, impact, megaphone, shadow,
                         sparkle, speed_lines)
from tools.svg import circle, ellipse, path, pen, place, polygon, rect, star, stroke, text

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import BROWN, CENTRE_KIT, GREEN, GUARD_KIT, WATER, WING_KIT, bolt, snore


@CloseUp
def superfans():
    foam_finger = place(path("M-9 6L-20-12Q-16-17-10-10V-36Q-5-42 0-36V-19Q16-20 14-8L10 6Z", BLUE),
                        text("1", 2, -2, 16, CREAM), x=-36, y=-80, angle=-12)
    finger_fan = CHEER.but(hands=((-36, -66, "fist"), (30, -70, "fist")), holding=foam_finger)
    scarf = stroke("M-40-92Q0-82 40-92", ACCENT, 13) + stroke(
        "M-40-92Q0-82 40-92", CREAM, 13, stroke_dasharray="8 9", stroke_linecap="butt")
    shouting = Pose(((24, -42, "fist"), (-24, -80, "fist")), lean=4, nod=-10,
                    holding=megaphone(16, -57, 0.7, -22))
    return [confetti(10, 8, 248, 90, 30, (CREAM, ACCENT, BLUE)),
            figure(finger_fan, 72, 184, 1.02, casual(CREAM, "cap", ACCENT)),
            figure(shouting, 204, 190, 1.1, casual(BLUE, "tail")),
            figure(CHEER.but(holding=scarf), 138, 168, 1.35, casual(ACCENT, "afro"))]


@Scene
def energy_drink():
    gulp = Pose(((26, -66, "fist", -30), (-22, -8, "fist")), ((20, 74), (-22, 74)), -8, -32,
                holding=bottle(16, -75, 0.62, -128))
    can = (rect(-30, -56, 60, 112, BLUE, 10) + rect(-26, -62, 52, 9, SHADED_CREAM, 4)
           + rect(-26, 53, 52, 8, SHADED_CREAM, 4) + rect(-24, -46, 6, 92, CREAM, 3, opacity=0.3)
           + bolt(2, 0, 2))
    return [impact(190, 98, 76, CREAM), place(can, x=190, y=98, angle=12),
            standing(gulp, 82, FLOOR, 1.02), bolt(34, 56, 0.9, -20, CREAM),
            bolt(36, 112, 0.7, -50, CREAM)]


@Scene
def free_food():
    heap = (0, -76), (-18, -68), (20, -68), (-32, -54), (33, -54), (-10, -54), (12, -54)
    kernels = [circle(x, y, 12, CREAM, **pen(SHADED_CREAM, 1.6)) for x, y in heap]
    popcorn = (polygon([(-42, -48), (42, -48), (30, 52), (-30, 52)], CREAM)
               + path("M-42-48H-25L-18 52H-30ZM-8-48H8L6 52H-6ZM25-48H42L30 52H18Z", ACCENT))
    hot_dog = (stroke("M-42-8H42", "#e0a560", 26) + stroke("M-56-4Q0-10 56-4", "#a8321f", 18)
               + stroke("M-42-6q7-9 14 0t14 0t14 0t14 0t14 0t14 0", GOLD, 3.4)
               + stroke("M-42 14H42", INK, 25, opacity=0.25) + stroke("M-42 12H42", "#f6d7a0", 24))
    cup = (stroke("M2-44L8-76 26-82", CREAM, 6)
           + polygon([(-28, -42), (28, -42), (20, 46), (-20, 46)], BLUE)
           + rect(-32, -48, 64, 10, CREAM, 4) + ball(0, -8, 14))
    return [place(*kernels, popcorn, x=84, y=102, angle=-8), place(cup, x=194, y=94, angle=8),
            place(hot_dog, x=158, y=154, angle=-6), sparkle(144, 30, 12), sparkle(246, 110, 9)]


@Scene
def cleanup():
    mop = (stroke("M14-34L84 64", BROWN, 4)
           + stroke("M66 78Q70 70 84 64L78 79M90 79L84 64Q96 68 102 78M84 64Q104 64 114 77",
                    CREAM, 5))
    mopping = Pose(((42, 2, "fist"), (22, -22, "fist")), ((20, 72), (-32, 68, 30)), 24, 0,
                   holding=mop)
    bucket = stroke("M220 142Q238 112 256 142", INK, 2.4) + path("M218 142H258L252 182H224Z", BLUE)
    return [ellipse(176, 181, 50, 7, WATER), bucket,
            standing(mopping, 86, FLOOR, 1.1, casual(ACCENT, "cap")), sparkle(196, 120, 13),
            sparkle(220, 84, 9), sparkle(178, 76, 7)]


@Scene
def load_management():
    """The star's night off, in a hammock."""
    doze = Pose(((14, -10, "flat"), (-14, -58, "fist")), ((64, 42, 10), (68, 34, 10)), nod=14)
    return [stroke("M14 50V184M254 50V184", BROWN, 7),
            stroke("M14 62L44 96M254 62L224 96", CREAM, 2.6),
            figure(doze, 126, 130, 1.12, STAR, angle=-48),
            path("M42 94Q134 162 226 94Q134 206 42 94Z", BLUE),
            stroke("M56 112Q134 176 212 112", CREAM, 2.4), snore(104, 52), ball(216, 170, 14)]


@Scene
def empty_the_bench():
    rush = RUN.but(hands=((-20, -6, "fist"), (36, -84, "fist")),
                   feet=((40, 56, -10), (-46, 48, 90)))
    return [bench(10, 118, 84, 34), speed_lines(80, 76, 50), rect(26, 114, 22, 24, CREAM, 3),
            standing(RUN, 108, 138, 0.7, CENTRE_KIT), standing(rush, 210, 146, 0.8, GUARD_KIT),
            standing(RUN.but(lean=32, nod=-24), 150, 187, 0.86, WING_KIT)]


@Scene
def deluxe_locker_room():
    vest = path("M-13-22H-7Q0-10 7-22H13Q13-8 19-6V30H-19V-6Q-13-8-13-22Z", CREAM)
    lockers = [place(rect(-34, -52, 68, 124, BROWN, 5), rect(-28, -34, 56, 100, INK, 3), vest,
                     text(number, 0, 20, 24, ACCENT), place(star(7, GOLD), y=-43), x=x, y=62)
               for x, number in ((60, "3"), (134, "7"), (208, "8"))]
    buttons = [circle(x, 132, 2.2, INK, opacity=0.4) for x in range(98, 200, 24)]
    sofa = (stroke("M76 176v8M216 176v8", INK, 6) + rect(74, 114, 144, 46, "#b32a34", 16)
            + rect(72, 148, 148, 28, ACCENT, 8) + rect(60, 132, 24, 44, ACCENT, 11)
            + rect(208, 132, 24, 44, ACCENT, 11))
    return [*lockers, sofa, *buttons, ball(186, 136, 14, colour=GOLD), sparkle(246, 140, 13),
            sparkle(14, 40, 9), sparkle(252, 20, 9)]


@Scene
def mascot():
    """A dancing bear."""
    fur = HOME.but(top=BLUE, bottom=BLUE, skin=BROWN, far_skin=BROWN, trim=CREAM, shoes=ACCENT,
                   number="1")
    dance = Pose(((-52, -66), (58, -30)), ((-22, 70), (52, 44, -25)), lean=-6, front=True)
    ears = [circle(x, -24, 11, BROWN) + circle(x, -24, 5.5, SHADED_CREAM) for x in (-24, 24)]
    face = (ellipse(0, 0, 32, 28, BROWN) + ellipse(0, 10, 17, 14, CREAM) + ellipse(0, 3, 6, 4, INK)
            + path("M-10 11H10Q0 26-10 11Z", ACCENT))
    eyes = [circle(x, -9, 6, CREAM) + circle(x, -8, 3, INK) for x in (-12, 12)]
    return [confetti(14, 16, 240, 130, 20, (CREAM, ACCENT, BLUE)),
            standing(dance, 134, FLOOR, 0.92, fur),
            place(*ears, face, *eyes, x=127, y=44, angle=-10), ball(216, 70, 15)]


@Scene
def highlight_reel():
    holes = [rect(x, y, 10, 8, CREAM, 2) for x in range(-112, 112, 19) for y in (-58, 50)]
    frames = [rect(x, -44, 72, 88, CREAM, 4) for x in (-113, -36, 41)]
    kit = strip(ACCENT, "#b32a34", CREAM, shoes=BLUE)
    slam = Pose(((42, -62), (-30, -30)), ((26, 50, 30), (-26, 66, 70)), lean=10)
    return [place(rect(-119, -64, 238, 128, INK, 5), *holes, *frames,
                  figure(DRIBBLE, -82, 10, 0.42, kit), figure(DUNK, -4, 10, 0.46, kit),
                  impact(94, -20, 17), place(hoop(0, 0, 0.5), x=95, y=-18),
                  figure(slam, 64, 6, 0.44, kit), ball(95, -26, 6), x=134, y=92, angle=-8),
            circle(214, 156, 28, ACCENT, **pen(CREAM, 4)),
            polygon([(205, 142), (205, 170), (229, 156)], CREAM)]


@Scene
def bench_warmer():
    """So long on the bench that a spider has moved in."""
    bored = SIT.but(lean=32, nod=-12, hands=((40, -34, "fist", -30), (40, -4, "flat")))
    spokes = stroke("M0 0L-4-66M0 0L-32-56M0 0L-54-32M0 0H-62", CREAM, 1.4)
    thread = "M-4-60Q-14-46-29-51Q-32-34-49-29Q-44-14-58 0"
    threads = [place(stroke(thread, CREAM, 1.4 / size), scale=size) for size in (0.4, 0.7, 1)]
    return [shadow(140, FLOOR, 110), place(spokes, *threads, x=118, y=138), bench(30, 138, 220, 46),
            figure(bored, 128, 128, 1.3, CENTRE_KIT), bottle(226, 118, 0.95)]


@CloseUp
def substitution():
    """A high five: one comes off, one goes on."""
    five = WALK.but(hands=((-18, 8, "flat"), (44, -70, "flat", -35)), lean=6)
    return [impact(134, 52, 28, CREAM), figure(five, 72, 160, 1.32, GUARD_KIT),
            figure(five.but(nod=-10), 196, 160, 1.32, WING_KIT, flip=True),
            arrow((120, 176), (120, 150), (120, 126), GREEN, 7),
            arrow((148, 114), (148, 140), (148, 164), ACCENT, 7)]
