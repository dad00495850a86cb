"""The game's logo in each script, and the medal that ends the credits."""

from tools.jobs import picture
from tools.palette import ACCENT, BLUE, CREAM, FRAME, GOLD, INK
from tools.props import ball
from tools.svg import centred_document, circle, group, path, pen, place, rect, star, text
from tools.symbols import darker, heart, lighter, playing_card

# The name's suffix: what the ribbon says, and the font that suits its script.
RIBBONS = {
    "": ("BASKETBALL DECK-BUILDER", "League Spartan"),
    "sc": ("马罗威克 · 篮球卡牌", "Noto Sans CJK SC"),
    "tc": ("馬羅威克 · 籃球卡牌", "Noto Sans CJK TC"),
    "ja": ("マロウィック・バスケカード", "Noto Sans CJK JP"),
    "ko": ("매로윅 · 농구 카드 게임", "Noto Sans CJK KR"),
}
BALL_X, BALL_Y = 26, -44


def lettering(fill, **attributes):
    """The name, with a gap where the ball stands for its O."""
    return group(text("MARR", BALL_X - 56, 0, 124, fill, "end"),
                 text("WICK", BALL_X + 50, 0, 124, fill, "start"),
                 transform="skewX(-9)", **attributes)


def wordmark():
    def outline(drop):
        return place(lettering(INK, **pen(INK, 26)), circle(BALL_X + 5, BALL_Y, 68, INK), y=drop)

    return (outline(0) + outline(10) + place(lettering(ACCENT), y=7) + lettering(CREAM)
            + ball(BALL_X + 5, BALL_Y, 58))


def fanned_cards():
    def card(angle, fill, pip):
        face = playing_card(fill, INK, 6) + rect(-28, -43, 56, 86, "none", 5, **pen(CREAM, 2))
        return place(place(face, place(pip, y=-22, scale=0.3), y=-118, scale=1.3), angle=angle)

    return place(card(-31, lighter(BLUE, 0.15), star(52, CREAM)), card(31, ACCENT, heart(CREAM)),
                 card(0, GOLD, star(52, INK)), x=BALL_X + 5, y=12)


def ribbon(words, font):
    tail = path("M240 6H318L298 31L318 56H240Z", darker(ACCENT), **pen(INK, 7))
    return (tail + place(tail, flip=True) + rect(-272, -6, 544, 52, ACCENT, 5, **pen(INK, 7))
            + text(words, 0, 32, 32, CREAM, letter_spacing=2, style=f"font-family:{font}"))


def emblem(suffix=""):
    """About 770 by 280, centred."""
    return place(fanned_cards(), place(ribbon(*RIBBONS[suffix]), y=36), wordmark(),
                 x=-12, y=42)


def medal():
    straps = [place(path("M-130-250H-50L40-80H-40Z", colour), flip=flip)
              for colour, flip in ((BLUE, True), (ACCENT, False))]
    studs = [place(place(star(9, GOLD), y=-133), angle=angle) for angle in range(0, 360, 24)]
    disc = place(circle(0, 0, 160, INK, **pen(GOLD, 9)), *studs,
                 circle(0, 0, 110, FRAME, **pen(GOLD, 3)), ball(0, -42, 44, colour=GOLD),
                 text("THANKS FOR", 0, 40, 27, CREAM), text("PLAYING", 0, 74, 33, GOLD), y=70)
    return centred_document(340, 500, *straps, disc)


def jobs():
    return [*(picture(f"logo{suffix}", centred_document(800, 290, emblem(suffix)))
              for suffix in RIBBONS),
            picture("loading", centred_document(640, 232, place(emblem(), scale=0.8))),
            picture("darkmedal", medal())]
