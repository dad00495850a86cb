"""Small icons: those set within text, status marks, links, the pointer and the window's own."""

from tools.jobs import picture
from tools.palette import ACCENT, BALL, BLUE, CREAM, FRAME, GOLD, INK
from tools.props import ball
from tools.svg import (centred_document, circle, document, ellipse, group, path, pen, place, rect,
                       stroke)
from tools.symbols import block_arrow, bust, cross, heart, lighter, playing_card, tick

GREEN = "#3fb45f"


def icon(size, *drawing):
    """A square picture of a drawing that is at most 110 across."""
    return centred_document(size, size, place(*drawing, scale=size / 110))


def layers(fill):
    """Three cards lying on one another."""
    lower = [stroke(f"M-46 {y}L0 {y + 24}L46 {y}", fill, 11) for y in (2, 23)]
    return path("M0-46L48-21L0 4L-48-21Z", fill, **pen(fill, 5)) + "".join(lower)


def fanned_deck():
    cards = [place(playing_card("white", FRAME, 8), x=x, angle=x * 0.7, scale=0.82)
             for x in (-15, 15)]
    return group(*cards, opacity=0.7)


def status_mark(colour, mark):
    return circle(0, 0, 52, colour) + place(mark, scale=0.8)


def exclamation(colour):
    return stroke("M0-30V6", colour, 17) + circle(0, 31, 10, colour)


def warning():
    triangle = path("M0-42L47 42H-47Z", ACCENT, **pen(ACCENT, 14))
    return triangle + place(exclamation(CREAM), y=8, scale=0.75)


def robot():
    eyes = "".join(circle(x, 4, 9, INK) for x in (-17, 17))
    return (stroke("M0-22V-40", CREAM, 6) + circle(0, -43, 8, CREAM)
            + rect(-52, -2, 104, 24, "#9fb0cc", 7) + rect(-41, -25, 82, 70, "#cfd9ea", 17)
            + eyes + stroke("M-14 28H14", INK, 6))


def globe():
    grid = (ellipse(0, 0, 22, 48, "none", **pen(CREAM, 6))
            + stroke("M-44-17H44M-44 17H44", CREAM, 6))
    return circle(0, 0, 48, BLUE, **pen(CREAM, 7)) + grid


def tile(colour, *drawing):
    return rect(-52, -52, 104, 104, colour, 24) + "".join(drawing)


def gamepad():
    body = path("M-22-22H22C36-22 40-4 42 14C43 28 30 31 23 21L17 13H-17L-23 21C-30 31-43 28-42 14"
                "C-40-4-36-22-22-22Z", CREAM)
    return (body + stroke("M-29-4H-13M-21-12V4", INK, 5.5)
            + circle(16, 0, 4.5, ACCENT) + circle(26, -8, 4.5, BLUE))


def conversation():
    def bubble(fill):
        return rect(-28, -22, 56, 40, fill, 12) + path("M-19 14H0L-19 30Z", fill)

    dots = "".join(circle(x, -2, 4, INK) for x in (-13, 0, 13))
    return place(bubble(GOLD), x=14, y=10, flip=True) + place(bubble(CREAM), dots, x=-12, y=-13)


def spanner():
    jaw = path("M-8-42A21 21 0 1 0 8-42V-24H-8Z", CREAM)
    return place(jaw, stroke("M0-6V36", CREAM, 17), circle(0, 35, 4, FRAME), angle=45)


def bracket_branch():
    """Joins a series' two boxes, then runs to the next round; the game cuts it to length."""
    return document(54, 360, stroke("M0 3H24V51H0M24 27H51V360", "white", 5))


def pointer():
    outline = "M2 2V33L10 26L16 39L22 36L16 24H27Z"
    return document(32, 42, path(outline, CREAM, **pen(INK, 3)))


def application_icon():
    cards = [place(playing_card(fill, INK, 4), x=x, y=-9, angle=x, scale=0.62)
             for x, fill in ((-17, lighter(BLUE, 0.2)), (17, ACCENT))]
    return tile(FRAME, *cards, ball(0, 13, 31))


def jobs():
    pictures = {
        "ui/card": icon(22, playing_card(CREAM, INK, 6), circle(0, 0, 19, BALL)),
        "ui/stamina": icon(22, heart(line=CREAM, width=8)),
        "ui/stack": icon(22, layers(GOLD)),
        "ui/stackSemiTransparent": icon(26, fanned_deck()),
        "ui/checkmarkGreen": icon(26, status_mark(GREEN, tick("white"))),
        "ui/checkmarkRed": icon(26, status_mark(ACCENT, cross("white"))),
        "ui/alertInfo": icon(40, status_mark("#3d8fdc", place(exclamation(CREAM), angle=180))),
        "ui/alertError": icon(40, warning()),
        "ui/human": icon(30, group(bust("white"), **pen("#39415a", 9))),
        "ui/hr": icon(54, bust(GOLD)),
        "ui/cpu": icon(54, robot()),
        "ui/arrow-right": icon(100, block_arrow("white", **pen("white", 8))),
        "ui/branch": bracket_branch(),
        "ui/cursor": pointer(),
        "lang": icon(60, globe()),
        "icons/pellav": icon(74, tile("#d96c12", gamepad())),
        "icons/discord": icon(74, tile("#2e8b4a", conversation())),
        "icons/steam": icon(74, tile(FRAME, spanner())),
        "icon": icon(128, application_icon()),
    }
    return [picture(name, svg) for name, svg in pictures.items()]
