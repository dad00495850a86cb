"""The map behind the region buttons. It is bent a little to bring each region under its button."""

from screens import coastlines
from tools.jobs import picture
from tools.svg import centred_document, element, group, path, pen, place, rect, stroke, through
from tools.symbols import darker, radial_fade

WIDTH, HEIGHT = 2040, 1080


def project(longitude, latitude):
    # High latitudes spread out, as on a school map.
    northing = latitude * (5.5 + abs(latitude) * 0.005)
    return (longitude - 14) * 5.35, 66 - northing


def project_americas(longitude, latitude):
    """The south leans west, and Alaska is squeezed to stay on the screen."""
    x, y = project(max(longitude, -125 + (longitude + 125) * 0.7), latitude)
    return x - 70 * min(1, max(0, (26 - latitude) / 34)), y


def project_oceania(longitude, latitude):
    """Australia is a little wider, and New Zealand lies clear of the button."""
    x, y = project(longitude, latitude)
    return 610 + (x - 590) * 1.12, y + (100 if longitude > 160 else 6)


REGIONS = [
    (coastlines.NORTH_AMERICA, project_americas, "#e8905a"),
    (coastlines.LATIN_AMERICA, project_americas, "#e9c46a"),
    (coastlines.EUROPE, project, "#8fb8e8"),
    (coastlines.ASIA, project, "#df7d86"),
    (coastlines.AFRICA, project, "#e3d3a8"),
    (coastlines.OCEANIA, project_oceania, "#b09be0"),
]


def outline(coasts, projection):
    return "".join(through(projection(*map(float, point.split(","))) for point in coast.split())
                   + "Z" for coast in coasts)


def graticule():
    """Fades out before the picture's edge, so that the sea has no border."""
    lines = ("".join(f"M{x}-540V540" for x in range(-960, 961, 120))
             + "".join(f"M-1020 {y}H1020" for y in range(-414, 540, 120)))
    veil = rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, "url(#fade)")
    return (radial_fade("fade", (0.4, "white", 1), (1, "white", 0))
            + element("mask", veil, id="sea")
            + stroke(lines, "#7fb0f0", 2, mask="url(#sea)", opacity=0.14))


def jobs():
    lands = [(outline(coasts, projection), colour) for coasts, projection, colour in REGIONS]
    shallows = group(*(path(land, "none") for land, _ in lands), opacity=0.13, **pen("#7fb0f0", 26))
    cliffs = [place(path(land, darker(colour, 0.55), **pen(darker(colour, 0.55), 3)), y=7)
              for land, colour in lands]
    tops = [path(land, colour, **pen(colour, 3)) for land, colour in lands]
    chart = centred_document(WIDTH, HEIGHT, graticule(), shallows, *cliffs, *tops)
    return [picture("world-map", chart, density=1)]
