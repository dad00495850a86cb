"""The Team cards about coaches and their plans."""

from tools.figure import Pose, figure, standing
from tools.kits import COACH, HOME, RIVAL, casual
from tools.palette import ACCENT, BLUE, CREAM, INK, SHADED_CREAM
from tools.poses import DUNK, FACING, JUMP_SHOT, WALK
from tools.props import arrow, ball, clipboard, flight, hoop, rays, whistle
from tools.svg import circle, path, pen, place, polygon, rect, stroke, text

from ..scene import FLOOR, CloseUp, Scene
from ..scenery import BROWN, CENTRE_KIT, GUARD_KIT, WING_KIT, cross, nought, tick

POINTING = Pose(((54, -52, "point"), (-6, 12, "fist")), ((16, 76), (-14, 76)), lean=4)


def _screen(x, y, width, height):
    """A monitor on a stand; (x, y) is its top left corner."""
    middle = x + width / 2
    return (stroke(f"M{middle} {y + height}V182M{middle - 26} 182h52", INK, 6)
            + rect(x, y, width, height, CREAM, 7, **pen(INK, 6)))


@Scene
def coach_challenge():
    """He twirls a finger for the replay."""
    twirl = FACING.but(hands=((-19, -6, "fist"), (34, -76, "point")), feet=((-16, 76), (16, 76)))
    replay = (stroke("M180 56A30 30 0 1 1 166 92", ACCENT, 6)
              + polygon([(166, 46), (190, 62), (168, 72)], ACCENT)
              + text("?", 196, 98, 44, INK))
    return [_screen(138, 36, 116, 92), replay, standing(twirl, 72, FLOOR, 1, COACH),
            stroke("M96 14C78 4 138 2 124 14", CREAM, 3)]


@CloseUp
def assistant_coach():
    notes = "".join(tick(-14, y) + stroke(f"M-2 {y}H18", INK, 3) for y in (-18, 0, 18))
    showing = FACING.but(hands=((-19, -6, "fist"), (52, -16, "flat", -20)), nod=8,
                         holding=clipboard(56, -46, 0.72, 8, notes))
    lanyard = stroke("M96 88L106 126 116 88", CREAM, 2) + whistle(108, 134, 0.42, 60)
    return [figure(showing, 106, 174, 1.85, casual(ACCENT, "cap", BLUE)), lanyard]


@Scene
def tactics():
    half_court = stroke("M-12-34V-8H12V-34M-12-8A12 12 0 0 0 12-8M-23-34V-14A23 26 0 0 0 23-14V-34",
                        SHADED_CREAM, 1.4)
    play = (nought(-17, 24, 3.4) + nought(16, 20, 3.4) + nought(-18, -20, 3.4) + cross(-10, 12, 3)
            + cross(8, 6, 3) + cross(-6, -18, 3) + arrow((-12, 25), (0, 32), (8, 25), BLUE, 1.5)
            + arrow((18, 14), (24, -12), (8, -22), BLUE, 1.5))
    marker = path("M0 0L9-6H70V6H9Z", BLUE) + path("M0 0L9-6V6ZM50-6H70V6H50Z", INK)
    return [clipboard(128, 98, 2.02, -8, half_court + play), place(marker, x=176, y=126, angle=-42)]


@Scene
def analytics():
    heights = (18, 32, 26, 48, 66)
    bars = [rect(122 + 25 * index, 122 - height, 18, height, BLUE, 2)
            for index, height in enumerate(heights)]
    return [_screen(108, 18, 148, 112), *bars, stroke("M126 90L154 70 178 80", ACCENT, 4),
            arrow((178, 80), (200, 58), (220, 40), ACCENT), ball(150, 42, 12),
            standing(POINTING, 58, FLOOR, 1.04, casual(CREAM, "tail", BLUE))]


@Scene
def triangle_offense():
    corners = [(134, 64), (56, 158), (216, 172)]
    hold = FACING.but(hands=((-11, -22), (11, -22)), ball=(0, -26), feet=((-22, 72), (22, 72)))
    ready = FACING.but(hands=((-40, -50), (40, -50)), feet=((-26, 68), (26, 68)))
    return [polygon([(134, 26), (34, 172), (234, 172)], CREAM, fill_opacity=0.3, **pen(BLUE, 7)),
            standing(hold, 134, 104, 0.64, CENTRE_KIT), standing(ready, 66, 182, 0.66, GUARD_KIT),
            standing(ready, 210, 182, 0.66, WING_KIT)]


@CloseUp
def mastermind_coach():
    """Moves the match like a game of chess."""
    king = path("M-13 0Q-5-14-5-28H-10L-6-34-10-46H10L6-34 10-28H5Q5-14 13 0Z"
                "M-2-46V-50H-6V-54H-2V-58H2V-54H6V-50H2V-46Z", CREAM, **pen(INK, 1.5))
    pawn = path("M-11 0Q-4-10-4-20H4Q4-10 11 0Z", INK) + circle(0, -25, 8, INK)
    squares = [rect(104 + 22 * column, 168 + 12 * row, 22, 12, (BROWN, CREAM)[(row + column) % 2])
               for row in range(2) for column in range(7)]
    plotting = Pose(((34, -4, "flat", -10), (68, -42, "open", 50)), lean=18, nod=4)
    bulb = (rays(146, 34, 19, 26, (-80, -40, 0, 40, 80)) + rect(140, 44, 12, 12, INK, 3)
            + circle(146, 34, 14, CREAM))
    return [*squares, place(pawn, x=238, y=170), place(pawn, x=214, y=170), ball(140, 156, 13),
            place(king, x=184, y=162, scale=0.9, angle=8), figure(plotting, 58, 170, 1.7, COACH),
            bulb]


@Scene
def scouting():
    binoculars = (path("M9-66H22L38-70V-52L22-56H9Z", CREAM, **pen(INK, 1.2))
                  + rect(35, -71, 5, 20, INK, 2))
    watch = Pose(((22, -46, "fist", -10), (28, -48, "fist")), ((14, 76), (-16, 76)),
                 holding=binoculars)
    return [polygon([(106, 22), (186, 26), (172, 126), (106, 42)], CREAM, opacity=0.35),
            circle(204, 80, 56, CREAM, **pen(INK, 6)), figure(DUNK, 198, 92, 0.48, RIVAL),
            stroke("M204 24v10M204 136v-10M148 80h10M260 80h-10", INK, 3),
            standing(watch, 62, FLOOR, 1.08, casual(BLUE, "cap", ACCENT))]


@Scene
def free_agent():
    """Off down the road with his bag, the contract torn in two."""
    bag = (stroke("M-24 30L-14 14-4 30", INK, 2) + rect(-40, 26, 52, 26, BLUE, 10)
           + stroke("M-26 27V51M-2 27V51", CREAM, 2.4))
    leaving = WALK.but(hands=((-14, 10, "fist"), (46, -56)), holding=bag)
    left = path("M-34-44H2L-5-26 5-10-4 8 4 26-2 44H-34Z", CREAM)
    right = path("M34-44H2L-5-26 5-10-4 8 4 26-2 44H34Z", CREAM)
    return [place(left, stroke("M-26-30H-10M-26-16H-8M-26-2H-10M-26 12H-10", INK, 3), x=58, y=80,
                  angle=-14),
            place(right, stroke("M10-30H26M12-16H26M10-2H26", INK, 3), circle(18, 26, 8, ACCENT),
                  x=82, y=80, angle=12),
            standing(leaving, 192, FLOOR, 1.1, WING_KIT)]


@Scene
def shooting_drill():
    rack = stroke("M16 100V150M76 100V150M16 116H76M16 146H76", INK, 4)
    racked = [ball(x, y, 9) for x in (27, 46, 65) for y in (105, 135)]
    volley = [ball(x, y, 9, x) for x, y in ((156, 26), (184, 20), (208, 36), (220, 62))]
    cones = [path(f"M{x} {FLOOR}h11v-4h-3l-6-22h-4l-6 22h-3v4Z", ACCENT) for x in (166, 200)]
    return [place(rack, *racked, y=4), *volley, hoop(220, 82, 0.8, pole=126), *cones,
            standing(JUMP_SHOT, 110, FLOOR, 0.86, GUARD_KIT)]


@Scene
def old_school():
    """An underhand toss at a peach basket."""
    toss = Pose(((42, 12), (48, 6)), ((20, 60), (-4, 60)), lean=30, nod=-40)
    basket = (stroke("M244 16V182", BROWN, 8)
              + path("M186 44H240L232 92H194Z", SHADED_CREAM, **pen(BROWN, 2.6))
              + stroke("M200 44L204 92M213 44V92M226 44L222 92", BROWN, 1.6)
              + stroke("M185 45H241M190 70H236", BROWN, 5))
    return [basket, flight("M160 112Q150 6 204 32"), ball(156, 136, 16, colour="#a5622b"),
            standing(toss, 84, FLOOR, 1.16, HOME.but(hair="afro", trim=BROWN, shoes=CREAM))]
