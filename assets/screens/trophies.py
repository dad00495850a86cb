"""Trophies. Each is drawn standing on (0, 0), 150 tall, and scaled for the place that shows it."""

from screens import coastlines
from screens.world import outline
from tools.jobs import picture
from tools.palette import ACCENT, BLUE, CREAM, FRAME, GOLD, INK
from tools.props import ball
from tools.svg import circle, document, path, pen, place, polar, polygon, rect, star, stroke
from tools.symbols import clipped, darker, lighter

HEIGHT = 150
OLD_GOLD = "#d9972b"
SILVER = "#cfd8e6"
EDGE = pen(INK, 2)


def plinth(width, colour=FRAME):
    half = width / 2
    return (rect(-half + 5, -27, width - 10, 22, colour, 3, **EDGE)
            + rect(-half, -8, width, 7, darker(colour), 2, **EDGE)
            + rect(-half / 2, -22, half, 9, GOLD, 1.5))


def metal(name, shape, colour=GOLD, shade=OLD_GOLD):
    """A shape that is lit from the left."""
    return (path(shape, colour) + clipped(name, path(shape, "white"), rect(4, -150, 70, 150, shade))
            + path(shape, "none", **EDGE))


def star_trophy():
    facets = [polygon([(0, 0), polar(37, angle), polar(37 * 0.48, angle + 36)], OLD_GOLD)
              for angle in range(0, 360, 72)]
    top = star(37, GOLD, waist=0.48) + "".join(facets) + star(37, "none", waist=0.48, **EDGE)
    return (metal("stem", "M-17-27Q-5-45-7-100H7Q5-45 17-27Z", SILVER, darker(SILVER, 0.22))
            + place(top, y=-111) + plinth(60, BLUE))


def ball_trophy():
    arms = "M-16-27Q-4-42-6-58Q-28-72-31-104L0-90L31-104Q28-72 6-58Q4-42 16-27Z"
    return metal("arms", arms) + ball(0, -117, 31) + plinth(62, "#7a2730")


def cup(colour=GOLD, shade=OLD_GOLD):
    handle = "M32-132C66-140 58-92 22-88"
    handles = [place(stroke(handle, INK, 10), stroke(handle, tone, 6), flip=flip)
               for tone, flip in ((colour, True), (shade, False))]
    bowl = "M-36-142C-37-100-26-80-6-72V-50Q-8-36-22-27H22Q8-36 6-50V-72C26-80 37-100 36-142Z"
    return ("".join(handles) + metal("bowl", bowl, colour, shade)
            + rect(-40, -148, 80, 8, lighter(colour), 4, **EDGE)
            + rect(-12, -64, 24, 7, colour, 3.5, **EDGE)
            + stroke("M-26-130Q-26-108-18-95", "white", 3.5, opacity=0.7)
            + place(star(14, CREAM, **pen(INK, 1.5)), y=-113) + plinth(70))


def season_cup():
    return cup(SILVER, darker(SILVER, 0.22))


def laurel_branch(radius):
    """Climbs the left of a circle about the origin."""
    def leaves(angle):
        leaf = "M0 0Q9-9 23 0Q9 9 0 0Z"
        pair = [place(path(leaf, colour, **pen(INK, 1.4)), angle=splay)
                for colour, splay in (("#3f9a52", 28), ("#62bd68", -38))]
        return place(place(*pair, y=-radius), angle=angle)

    start, end = polar(radius, 195), polar(radius, 312)
    twig = "M{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}".format(*start, *end, r=radius)
    return stroke(twig, INK, 3) + "".join(leaves(angle) for angle in range(312, 200, -15))


def laurelled_cup():
    branch = laurel_branch(62)
    return place(branch, place(branch, flip=True), y=-72) + place(cup(), scale=0.86)


def globe_trophy(colour, coasts, longitude, latitude, zoom):
    """A globe turned so that the given place faces us."""
    def project(east, north):
        return (east - longitude) * zoom, (latitude - north) * zoom * 1.15

    globe = (circle(0, 0, 35, colour)
             + clipped("globe", circle(0, 0, 35, "white"), path(outline(coasts, project), CREAM))
             + circle(0, 0, 35, "none", **pen(INK, 2.5)))
    stem = "M-17-27Q-4-38-5-62Q-22-68-28-88H28Q22-68 5-62Q4-38 17-27Z"
    return metal("stem", stem) + place(globe, y=-113) + plinth(58, darker(colour, 0.2))


def regional_trophies():
    americas = coastlines.NORTH_AMERICA + coastlines.LATIN_AMERICA
    everywhere = americas + coastlines.EUROPE + coastlines.AFRICA + coastlines.ASIA
    return {
        "region": globe_trophy("#1f8fc4", everywhere, -15, 15, 0.36),
        "eu": globe_trophy(BLUE, coastlines.EUROPE, 17, 53, 1.1),
        "a": globe_trophy("#d96c12", americas, -85, 12, 0.42),
        "africa": globe_trophy("#2e8b4a", coastlines.AFRICA, 17, 3, 0.68),
        "asia": globe_trophy(ACCENT, coastlines.ASIA, 97, 40, 0.5),
        "o": globe_trophy("#6a4aa8", coastlines.OCEANIA, 139, -24, 0.98),
    }


def stood(drawing, width, height):
    """The picture of a trophy that reaches from its bottom edge to its top."""
    return document(width, height, place(drawing, x=width / 2, y=height, scale=height / HEIGHT))


def jobs():
    # The heights put each trophy of the room exactly on its shelf.
    pictures = {
        "ui/cup-star": stood(star_trophy(), 160, 290),
        "ui/cup-bball": stood(ball_trophy(), 160, 290),
        "ui/cup": stood(season_cup(), 240, 290),
        "ui/cup-full": stood(laurelled_cup(), 330, 300),
        "room/star": stood(star_trophy(), 80, 150),
        "room/ball": stood(ball_trophy(), 80, 160),
        "room/cup": stood(season_cup(), 120, 144),
        "room/laurels": stood(laurelled_cup(), 160, 142),
        **{f"room/{name}": stood(trophy, 76, 144) for name, trophy in regional_trophies().items()},
    }
    return [picture(name, svg) for name, svg in pictures.items()]
