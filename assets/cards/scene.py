"""A card's picture: a function that lists what is drawn in the window, back to front."""

from dataclasses import dataclass
from typing import Callable

from tools.svg import document, element, group, rect

WIDTH, HEIGHT = 268, 192
FLOOR = 184


@dataclass(frozen=True)
class Scene:
    """Decorates a scene that stays clear of the window's edges, so it can stand on the court."""

    draw: Callable[[], list]

    @property
    def name(self):
        """The function's name as the catalogue spells it: `hook_shot` is "hookShot"."""
        first, *rest = self.draw.__name__.split("_")
        return first + "".join(word.capitalize() for word in rest)

    def svg(self):
        return document(WIDTH, HEIGHT, *self.draw())


class CloseUp(Scene):
    """Decorates a scene that the window's lower edge cuts off."""

    def faded_svg(self):
        """The copy for the court, where no frame hides the cut."""
        stops = (element("stop", offset=0.62, stop_color="white"),
                 element("stop", offset=0.99, stop_color="black"))
        ramp = element("linearGradient", *stops, id="ramp", x2=0, y2=1)
        mask = element("mask", rect(0, 0, WIDTH, HEIGHT, "url(#ramp)"), id="fade")
        return document(WIDTH, HEIGHT, ramp, mask, group(*self.draw(), mask="url(#fade)"))
