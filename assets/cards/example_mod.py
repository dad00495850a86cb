"""The picture that the example mod gives to its louder Dunk."""

from tools.figure import Pose, figure
from tools.kits import STAR
from tools.palette import GOLD
from tools.props import confetti, hoop, impact, sound_waves

from .scene import Scene


@Scene
def dunk6():
    """A tomahawk, wound up from behind the head."""
    slam = Pose(((46, -34, "open"), (-36, -76, "open", -20)), ((-50, 30, 130), (-38, 52, 100)),
                lean=-6, nod=4, ball=(-52, -88))
    return [impact(128, 90, 84), confetti(14, 16, 240, 160, 22), hoop(208, 78, 1.25),
            sound_waves(58, 96, 1.1, 180, GOLD), figure(slam, 138, 118, 1, STAR)]
