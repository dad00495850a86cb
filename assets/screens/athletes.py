"""The large figures that decorate the menu, the events, the trophy room and the two endings."""

from tools import poses
from tools.figure import Pose, figure, standing
from tools.jobs import picture
from tools.kits import HOME, STAR, silhouette, strip
from tools.palette import BLUE, CREAM, GOLD, INK
from tools.props import sparkle, speed_lines
from tools.svg import centred_document, circle, document, place
from tools.symbols import lighter

SKY = "#4f9bd0"
SHADOWY = silhouette(INK)
SPINNING = poses.HANDS_ON_HIPS.but(hands=((-19, -6, "fist"), (37, -58, "point", 14)),
                                   ball=(36, -85))
# With the far arm, so that nothing hides the face.
SLAM = poses.DUNK.but(hands=((-34, -10), (47, -77, "open", 25)), nod=-26, ball=(61, -88))


def sun(x, y, radius, colour):
    """Sets a dark figure off against the menu's dark floor."""
    return (circle(x, y, radius * 1.14, colour, opacity=0.16) + circle(x, y, radius, colour)
            + circle(x, y, radius * 0.72, lighter(colour, 0.18)))


def dribbler():
    """Faces the buttons, and stays left of them."""
    return centred_document(800, 520, place(
        sun(-2, -4, 63, SKY), speed_lines(-34, -26, 44),
        standing(poses.DRIBBLE, -12, 66, 1, HOME), x=-80, y=4, scale=3.4))


def dunker():
    return centred_document(840, 860, place(
        sun(8, -14, 70, GOLD), speed_lines(-38, 22, 40, -42), sparkle(80, -62, 7),
        sparkle(26, -98, 5), figure(SLAM, 0, 0, 1, STAR.but(shoes=CREAM)), x=40, y=80, scale=4.1))


def portrait(width, height, *drawing):
    """`drawing` stands on (0, 0) and is at most 190 tall."""
    return document(width, height, place(*drawing, x=width / 2, y=height - 16, scale=height / 196))


def shadow_of(pose, x=0, flip=False, hair="bald"):
    """A flat figure, which stays one even tone when the game makes it translucent."""
    return figure(pose, x, -83, 1, SHADOWY.but(hair=hair), flip)


def high_five():
    pose = Pose(((34, -80, "flat", -25), (-26, -2, "fist")), ((10, 76), (-34, 62, 60)),
                lean=6, nod=-14)
    return shadow_of(pose, -37, hair="afro") + shadow_of(pose, 37, flip=True)


def ending_figures():
    roar = Pose(((24, -86, "point"), (-24, -10, "fist")), ((24, 75), (-28, 72, 20)),
                lean=-6, nod=-26)
    shrug = poses.FACING.but(hands=((-48, -34, "open", -45), (48, -34, "open", 45)), nod=14)
    despair = Pose(((27, -48, "fist", -10), (24, -52, "fist")), ((8, 76), (-14, 76)),
                   lean=14, nod=32)
    return {
        "winRaiseHands": portrait(400, 640, shadow_of(poses.CHEER, hair="flat")),
        "winPlayer": portrait(340, 640, shadow_of(roar, hair="tail")),
        "winHF": portrait(560, 640, high_five()),
        "loseShrug": portrait(520, 720, shadow_of(shrug, hair="afro")),
        "loseHead": portrait(340, 720, shadow_of(despair, flip=True)),
    }


def jobs():
    away_kit = strip(BLUE, BLUE, GOLD, shoes=GOLD, hair="afro", number="1")  # the wall is cream
    at_ease = poses.HANDS_ON_HIPS.but(hands=((-19, -6, "fist"), (33, 4, "flat", 30)), ball=(27, -8))
    pictures = {
        "dribble": dribbler(),
        "dunk": dunker(),
        "room/baller": portrait(340, 580, standing(SPINNING, -4, 0, 1, away_kit)),
        "events/baller": portrait(300, 560, standing(at_ease, 0, 0, 1.1, HOME.but(hair="flat"))),
        **{f"ui/{name}": svg for name, svg in ending_figures().items()},
    }
    return [picture(name, svg) for name, svg in pictures.items()]
