"""The controller database: the game's own Xbox rows, then every pad the installed SDL knows."""

import ctypes
import ctypes.util
import os
from functools import partial
from pathlib import Path

from tools.jobs import Job

SDL_INIT_GAMECONTROLLER = 0x2000


def _sdl_rows(library):
    # Mappings and hints in the environment belong to whoever builds the game, not to its players.
    for name in [name for name in os.environ if name.startswith("SDL_")]:
        del os.environ[name]
    sdl = ctypes.CDLL(library)
    for function in (sdl.SDL_GameControllerMappingForIndex, sdl.SDL_GetError, sdl.SDL_GetPlatform):
        function.restype = ctypes.c_char_p
    if sdl.SDL_Init(SDL_INIT_GAMECONTROLLER) != 0:
        raise RuntimeError(f"SDL did not start: {sdl.SDL_GetError().decode()}")
    indices = range(sdl.SDL_GameControllerNumMappings())
    rows = [sdl.SDL_GameControllerMappingForIndex(index).decode() for index in indices]
    sdl.SDL_Quit()
    return [_tidied(row, sdl.SDL_GetPlatform().decode()) for row in rows]


def _tidied(row, platform):
    """The game drops a row that names an input twice, so each input keeps only its last role."""
    guid, name, *fields = row.split(",")
    pairs = (field.split(":") for field in fields if field.count(":") == 1)
    roles = {source: role for role, source in pairs if source and role not in ("platform", "crc")}
    links = (f"{role}:{source}" for source, role in roles.items())
    return ",".join((guid, name, *links, f"platform:{platform}"))


def _write(own_rows, library, path):
    path.write_text("".join(f"{row}\n" for row in own_rows + _sdl_rows(library)), encoding="utf-8")


def jobs():
    here = Path(__file__)
    lines = here.with_name("xbox.txt").read_text().splitlines()
    own_rows = [line for line in lines if not line.startswith("#")]
    library = ctypes.util.find_library("SDL2-2.0")
    if library is None:
        raise FileNotFoundError("the controller database needs the SDL2 library")
    recipe = repr((own_rows, library, here.read_text()))
    return [Job("gamecontrollerdb.txt", recipe, partial(_write, own_rows, library))]
