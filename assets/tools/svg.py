"""SVG elements as strings. Keyword arguments become attributes: stroke_width is stroke-width."""

import math
from html import escape

HEADING_FONT = "League Spartan, Noto Sans CJK SC"


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    """Attributes that are None are left out."""
    written = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{''.join(children)}</{tag}>" if children else f"<{tag}{written}/>"


def document(width, height, *children):
    """A picture whose origin is its top left corner."""
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def centred_document(width, height, *children):
    """A picture whose origin is its centre."""
    return document(width, height, place(*children, x=width / 2, y=height / 2))


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, angle=0, flip=False, **attributes):
    """Mirrors left to right if `flip`, scales, turns clockwise by `angle` degrees, then moves."""
    transform = (f"translate({number(x)} {number(y)}) rotate({number(angle)}) "
                 f"scale({-scale if flip else scale:.4g} {scale:.4g})")
    return group(*children, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(data, fill, **attributes):
    return element("path", d=data, fill=fill, **attributes)


def pen(colour, width):
    """The attributes of a round-ended outline: `circle(0, 0, 9, "none", **pen(INK, 2))`."""
    return {"stroke": colour, "stroke_width": width,
            "stroke_linecap": "round", "stroke_linejoin": "round"}


def stroke(data, colour, width, **attributes):
    return path(data, "none", **{**pen(colour, width), **attributes})


def through(points):
    """Path data for straight lines through `points`."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points, fill, **attributes):
    return path(through(points) + "Z", fill, **attributes)


def polar(radius, degrees):
    """The point at `radius` from the origin, `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(radius, fill, points=5, waist=0.45, **attributes):
    corners = [polar(radius * (waist if index % 2 else 1), index * 180 / points)
               for index in range(2 * points)]
    return polygon(corners, fill, **attributes)


def text(words, x, y, size, fill, anchor="middle", **attributes):
    """Bold heading type, standing on the baseline `y`."""
    return element("text", escape(words), x=x, y=y, font_size=size, fill=fill, text_anchor=anchor,
                   font_family=HEADING_FONT, font_weight="bold", **attributes)
