"""Plain white shapes that the game tints into boxes and glows, and the tooltip's panel."""

from tools.jobs import picture
from tools.palette import INK
from tools.svg import document, pen, polygon, rect


def chamfered(x, y, width, height, cut):
    """The corners of a rectangle whose own corners are cut off."""
    right, bottom = x + width, y + height
    return [(x + cut, y), (right - cut, y), (right, y + cut), (right, bottom - cut),
            (right - cut, bottom), (x + cut, bottom), (x, bottom - cut), (x, y + cut)]


def white_square(radius):
    return document(256, 256, rect(0, 0, 256, 256, "white", radius))


def tooltip_panel():
    return document(128, 128, rect(1, 1, 126, 126, INK, 12, fill_opacity=0.97, **pen("#55627f", 2)))


def jobs():
    return [
        picture("white256x256", white_square(0), density=1),
        picture("white256x256mark", white_square(5)),
        picture("white256x256rr", white_square(22)),
        picture("white256x256hex",
                document(175, 256, polygon(chamfered(0, 0, 175, 256, 16), "white"))),
        picture("hint9patch", tooltip_panel()),
    ]
