"""Buttons. Most are nine-patches, so their rounding and lip stay inside the fixed corners."""

from tools.jobs import picture
from tools.palette import BLUE, CREAM, FRAME, GOLD, INK
from tools.svg import centred_document, circle, document, pen, place, rect, stroke, text
from tools.symbols import darker, lighter

PURPLE = "#6a4aa8"
RED = "#c62f35"
RAISED = {"green": "#2e8b4a", "red": RED, "purple": PURPLE, "brown": "#87572e", "orange": "#d96c12"}
PATCH = 96


def slab(width, height, colour, radius, lip):
    """A face with a bright top edge, resting on a darker lip."""
    return (rect(0, lip, width, height - lip, darker(colour, 0.45), radius)
            + rect(0, 0, width, height - lip, lighter(colour, 0.22), radius)
            + rect(0, 2, width, height - lip - 2, colour, radius))


def patch(colour, radius, lip):
    return document(PATCH, PATCH, slab(PATCH, PATCH, colour, radius, lip))


def tab():
    """Its lower corners fall outside the picture, so that it joins the strip under it."""
    return document(PATCH, PATCH, slab(PATCH, 2 * PATCH, "#af1818", 16, 0))


def glass():
    face = rect(2, 2, PATCH - 4, PATCH - 4, "#12355c", 16, fill_opacity=0.94,
                **pen(lighter(BLUE, 0.25), 4))
    return document(PATCH, PATCH, face)


def scroll_button(angle):
    chevron = place(stroke("M-17 9L0-9L17 9", CREAM, 9), x=35, y=52, angle=angle)
    return document(70, 110, slab(70, 110, BLUE, 12, 6), chevron)


def key_cap():
    return document(64, 64, slab(64, 64, "#46526e", 5, 3))


def square_button(colour, *face):
    return document(75, 75, slab(75, 75, colour, 16, 5), place(*face, x=37.5, y=36))


def cog():
    teeth = [place(rect(-5.5, -26, 11, 52, CREAM, 2.5), angle=angle) for angle in (0, 45, 90, 135)]
    return "".join(teeth) + circle(0, 0, 19, CREAM) + circle(0, 0, 8.5, FRAME)


def letter_i(disc, letter):
    return circle(0, 0, 25, disc) + circle(0, -12, 4.6, letter) + rect(-4, -4, 8, 20, letter, 2)


def language_name(name, region):
    """Spelt out in its own script, whatever fonts the current language has."""
    label = text(name, 0, 13, 36, "white", style=f"font-family:Noto Sans CJK {region}")
    return centred_document(180, 52, label)


def jobs():
    pictures = {
        **{f"btn3d/{name}": patch(colour, 13, 7) for name, colour in RAISED.items()},
        "btn3d/redTab": tab(),
        "btn3d/blueGlass": glass(),
        "btn2d/button": patch(BLUE, 6, 4),
        "btn2d/button-purple": patch(PURPLE, 6, 4),
        "btn2d/button-up": scroll_button(0),
        "btn2d/button-down": scroll_button(180),
        "ui/key": key_cap(),
        "ui/icon-gear": square_button(FRAME, cog()),
        "ui/icon-info": square_button(FRAME, letter_i(CREAM, FRAME)),
        "ui/icon-info-pushed": square_button(GOLD, letter_i(INK, GOLD)),
        "digits/sc": language_name("简体中文", "SC"),
        "digits/tc": language_name("繁體中文", "TC"),
        "digits/ja": language_name("日本語", "JP"),
        "digits/ko": language_name("한국어", "KR"),
    }
    return [picture(name, svg) for name, svg in pictures.items()]
