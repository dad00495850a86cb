"""Backgrounds, and the pictures that belong to one screen."""

from screens import backdrops


def jobs():
    return [job for subject in (backdrops,) for job in subject.jobs()]
