"""The trailer's intro: a huge ball shrinks into the hand of a player, who dribbles and shoots."""

import math
from functools import partial
from pathlib import Path

from screens.backdrops import HEIGHT, WIDTH
from tools import poses
from tools.figure import Pose, figure
from tools.jobs import Job, picture
from tools.kits import silhouette
from tools.palette import BALL, CREAM, INK
from tools.props import ball, flight, hoop
from tools.svg import centred_document, circle, document, rect
from tools.symbols import radial_fade, sunburst

FIRST_FRAME = 601
BOUNCE_FRAMES, BOUNCES, SHOT_FRAMES = 12, 7, 12
SCALE = 3.75
HIP = (131, 173)  # puts the first frame's ball at (-75, 113), where the huge one lands


def bounce(phase):
    """The pose at `phase` (0 to 1) of one bounce, which starts and ends in the hand."""
    fall = 1 - abs(math.cos(math.pi * phase))
    push = math.sin(math.pi * phase)
    return Pose(((46, -32 + 22 * push, "open", 10 + 25 * push), (22, -6, "fist")),
                ((28, 64), (-36, 62, 25)), lean=20 + 6 * push, nod=-16, ball=(55, -16 + 74 * fall))


def between(start, end, share):
    """Blends numbers, and tuples of them; anything else switches to `end`."""
    if isinstance(start, tuple):
        return tuple(between(a, b, share) for a, b in zip(start, end))
    return end if isinstance(start, str) else start + (end - start) * share


def rising(share):
    """From the top of a bounce to the release of a jump shot."""
    start = bounce(0)
    end = Pose(((20, -84, "flat", -40), (26, -80, "flat")), ((2, 76, 55), (-10, 72, 65)),
               nod=-18, ball=(20, -101))
    feet = tuple((*foot, 0)[:3] for foot in start.feet)
    return end.but(feet=between(feet, end.feet, share), **{
        field: between(getattr(start, field), getattr(end, field), share)
        for field in ("hands", "lean", "nod", "ball")})


def frame(pose, lift=0):
    """Ball and all, the player is a silhouette."""
    x, y = HIP[0], HIP[1] - lift
    held = circle(*pose.ball, 12, INK)
    player = figure(pose.but(ball=None, holding=held), x, y, SCALE, silhouette(INK), flip=True)
    return centred_document(720, 960, player)


def frame_list(name, frames):
    lines = "".join(f"{frame_name}.png\n" for frame_name in frames)
    return Job(f"images/trailer/{name}.txt", lines, partial(Path.write_text, data=lines))


def animation_jobs():
    shares = [math.sin(math.pi / 2 * (index + 1) / SHOT_FRAMES) for index in range(SHOT_FRAMES)]
    frames = ([frame(bounce(index / BOUNCE_FRAMES)) for index in range(BOUNCE_FRAMES)]
              + [frame(rising(share), 150 * share) for share in shares])
    names = [f"fino{FIRST_FRAME + index:04}" for index in range(len(frames))]
    return [*(picture(f"trailer/frames/{name}", svg, density=1)
              for name, svg in zip(names, frames)),
            frame_list("list2", names[:BOUNCE_FRAMES] * BOUNCES),
            frame_list("list1", names[BOUNCE_FRAMES:] + names[-1:] * SHOT_FRAMES)]


def ball_shade():
    """Stays still over the spinning ball, and makes it look round."""
    fade = radial_fade("shade", (0.5, INK, 0), (1, INK, 0.45))
    return centred_document(1040, 1040, fade, circle(0, 0, 500, "url(#shade)"))


def three_pointer():
    return document(268, 192, figure(poses.JUMP_SHOT, 70, 104, 0.92), hoop(214, 92, 0.9, pole=120),
                    flight("M108 22Q176-8 211 76"), ball(162, 20))


def jobs():
    backdrop = centred_document(WIDTH, HEIGHT, rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, BALL),
                                sunburst(1600, 16, CREAM, opacity=0.08))
    return [picture("trailer/orange", backdrop, density=1),
            picture("trailer/ball", centred_document(1040, 1040, ball(0, 0, 500)), density=1),
            picture("trailer/shade", ball_shade(), density=1),
            picture("trailer/tri", three_pointer()), *animation_jobs()]
