"""The card art: every scene of every module in `scenes/`, and the example mod's picture."""

import importlib
from dataclasses import replace
from pathlib import Path

from tools.jobs import picture

from .example_mod import dunk6
from .scene import CloseUp, Scene


def _scenes():
    for source in sorted(Path(__file__).parent.glob("scenes/*.py")):
        module = importlib.import_module(f".scenes.{source.stem}", __package__)
        yield from (value for value in vars(module).values() if isinstance(value, Scene))


def jobs():
    for scene in _scenes():
        yield picture(f"cards/{scene.name}", scene.svg())
        if isinstance(scene, CloseUp):
            yield picture(f"cards/{scene.name}_fade", scene.faded_svg())
    yield replace(picture(dunk6.name, dunk6.svg()), output=f"mods/example/{dunk6.name}@2x.png")
