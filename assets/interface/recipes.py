"""The pictures that widgets and the match's displays are made of."""

from interface import buttons, card_parts, glyphs, hud, icons, panels


def jobs():
    return [job for subject in (buttons, card_parts, glyphs, hud, icons, panels)
            for job in subject.jobs()]
