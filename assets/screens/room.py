"""The trophy room's furniture."""

from screens.logo import emblem
from tools.jobs import picture
from tools.palette import ACCENT, BALL, CREAM, GOLD, INK, MAPLE
from tools.props import rays
from tools.svg import centred_document, circle, document, pen, place, rect, stroke, text
from tools.symbols import darker, lighter, seams

SHELF_WIDTH, SHELF_HEIGHT = 306, 420
WALNUT = "#8a5a2e"


def shelf():
    """The same all along its middle, which the game stretches between the two ends."""
    def board(top, thickness):
        return (rect(0, top + thickness, SHELF_WIDTH, 14, INK, opacity=0.1)
                + rect(0, top, SHELF_WIDTH, thickness, MAPLE)
                + rect(0, top, SHELF_WIDTH, 4, lighter(MAPLE))
                + rect(0, top + thickness - 4, SHELF_WIDTH, 4, darker(MAPLE, 0.25)))

    sides = [rect(x, 0, 20, SHELF_HEIGHT, WALNUT) for x in (0, SHELF_WIDTH - 20)]
    return document(SHELF_WIDTH, SHELF_HEIGHT, rect(0, 0, SHELF_WIDTH, SHELF_HEIGHT, "#ead9b0"),
                    board(205, 18), *sides, board(0, 22), board(385, 35))


def wall_clock():
    face = circle(0, 0, 82, BALL, **pen(INK, 8)) + place(seams(darker(BALL, 0.25), 2), scale=1.55)
    hands = stroke("M-32-22L0 0L46-36", INK, 7) + circle(0, 0, 8, ACCENT, **pen(INK, 3))
    return centred_document(180, 180, face, rays(0, 0, 63, 71, range(0, 360, 30), CREAM, 5), hands)


def picture_frame():
    return document(83, 83, rect(0, 0, 83, 83, WALNUT, 5), rect(5.5, 5.5, 72, 72, GOLD, 2),
                    rect(8, 8, 67, 67, darker(WALNUT, 0.6)))


def question_mark():
    return centred_document(66, 66, rect(-33, -33, 66, 66, "#f3eee0"),
                            text("?", 0, 18, 52, "#a39b88"))


def plaque():
    """The logo on a stand: the prize for having won everything else."""
    return centred_document(290, 136, rect(-90, 48, 180, 20, WALNUT, 3, **pen(INK, 2)),
                            rect(-142, -58, 284, 112, GOLD, 12, **pen(INK, 3)),
                            place(emblem(), y=-2, scale=0.35))


def jobs():
    pictures = {"shelf1374x420np": shelf(), "clock": wall_clock(), "frame": picture_frame(),
                "question": question_mark(), "logo": plaque()}
    return [picture(f"room/{name}", svg) for name, svg in pictures.items()]
