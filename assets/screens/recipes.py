"""Backgrounds, and the pictures that belong to one screen."""

from screens import (achievements, athletes, backdrops, events, levels, logo, room, trailer,
                     trophies, world)

SUBJECTS = achievements, athletes, backdrops, events, levels, logo, room, trailer, trophies, world


def jobs():
    return [job for subject in SUBJECTS for job in subject.jobs()]
