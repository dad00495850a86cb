"""Everyday poses, to use as they are or to vary with `Pose.but`."""

from .figure import Pose

WALK = Pose(((-16, 11, "flat"), (20, 8, "flat")), ((24, 73, -12), (-26, 70, 25)), lean=3)
RUN = Pose(((-20, -6, "fist"), (50, -38, "fist")), ((30, 44, 20), (-52, 54, 65)), lean=22, nod=-14)
DRIBBLE = Pose(((58, 2, "open", -25), (-20, -12, "fist")), ((36, 58), (-54, 50, 55)),
               lean=36, nod=-28, ball=(72, 34))
JUMP_SHOT = Pose(((26, -85, "flat", 65), (12, -88, "flat")), ((2, 76, 55), (-10, 72, 65)), nod=-18)
SET_SHOT = Pose(((28, -60, "flat", -35), (35, -62, "flat")), ((8, 68), (-8, 68)),
                lean=6, nod=-14, ball=(27, -78))
DUNK = Pose(((46, -80, "open", 20), (-32, -8)), ((14, 42, 45), (-48, 56, 85)),
            lean=16, nod=-22, ball=(58, -93))
CHEST_PASS = Pose(((66, -40), (64, -48)), ((32, 66), (-42, 62, 35)), lean=20, nod=-16)
GUARD = Pose(((56, -14, "open", -30), (36, -82)), ((30, 60), (-42, 58, 20)), lean=22, nod=-20)
SIT = Pose(((34, -8, "flat"), (38, -10, "flat")), ((36, 38), (44, 38)), lean=8)

FACING = Pose(((-24, 13, "flat"), (24, 13, "flat")), ((-13, 77), (13, 77)), front=True)
HANDS_ON_HIPS = FACING.but(hands=((-19, -6, "fist"), (19, -6, "fist")), feet=((-20, 76), (20, 76)))
ARMS_FOLDED = FACING.but(hands=((10, -24, "fist"), (-10, -20, "fist")))
CHEER = FACING.but(hands=((-40, -86, "fist"), (40, -86, "fist")), feet=((-22, 75), (22, 75)))
FLEX = CHEER.but(hands=((-38, -64, "fist", 40), (38, -64, "fist", -40)))
STANCE = Pose(((-64, -26, "open", 25), (64, -26, "open", -25)), ((-40, 56), (40, 56)), front=True)
