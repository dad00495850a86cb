"""The sounds of buttons, panels and cards. They are heard all evening, so short, soft and dry."""

from sound.synth import crackle, hiss, mix, panned, ring, tone
from tools.audio import RATE


def hover():
    """A fingertip on felt."""
    return ring((520, 430), 0.06) + hiss(1100, 0.02).struck() * 0.45


def tick():
    """One notch of a dial."""
    return ring(1900, 0.03) + ring(950, 0.04) * 0.6 + hiss(4200, 0.01).struck() * 0.4


def _latch(first, second):
    """Two clicks in a row; whether they rise or fall tells on from off."""
    def click(hertz):
        return ring(hertz, 0.06) + hiss(hertz * 3, 0.012).struck() * 0.5
    return click(first) * 0.7 + click(second).after(0.04)


def mark_card():
    return _latch(880, 1320)


def unmark_card():
    return _latch(880, 660)


def refuse():
    """Two low, falling notes: a shake of the head."""
    def note(hertz, seconds):
        return tone(hertz, seconds, (1, 0.5, 0.55, 0.2, 0.2, 0.08)).faded(0.006, 0.05)
    return note(208, 0.09) + note((165, 156), 0.16).after(0.11)


def pick_reward():
    """A cork leaving a bottle."""
    cork = tone((260, 900, 1150, 1200), 0.16, (1, 0.15)).struck(0.003)
    return cork + hiss(1800, 0.015).struck() * 0.3 + ring(1568, 0.25).after(0.05) * 0.12


def achievement():
    """Bells that run up a major chord and ring on."""
    def bell(hertz):
        return ring(hertz, 1.5) + ring(hertz * 2, 0.8) * 0.3 + ring(hertz * 4.1, 0.25) * 0.12
    run = ((0, 523.3), (0.09, 659.3), (0.18, 784), (0.27, 1046.5), (0.45, 1318.5), (0.45, 784))
    shimmer = hiss(8000, 0.9, 2).fluttered(17, 0.7).swelled(0.3) * 0.1
    return mix(bell(hertz).after(start) for start, hertz in run) + shimmer.after(0.2)


def panel_in():
    return panned(hiss((450, 900, 2600), 0.38, 1.6).swelled(0.55), (0.5, -0.1))


def panel_out():
    return panned(hiss((2300, 800, 380), 0.36, 1.6).swelled(0.3), (-0.1, 0.5))


def hover_card():
    """A card lifted a little out of the hand."""
    return hiss((1500, 3000), 0.13, 0.9).swelled(0.35)


def draw_card():
    """A card slides off the pile, and its edge snaps free."""
    slide = hiss((1200, 2400, 4200), 0.2, 0.8).swelled(0.6)
    return slide + hiss(2600, 0.03).struck().after(0.14) * 0.7


def play_card():
    return hiss((500, 1700, 600), 0.26, 1.3).swelled(0.4)


def activate_card():
    """A card sweeps to the middle of the court."""
    air = hiss((600, 2400, 1100), 0.34, 1.1) + hiss((200, 420, 220), 0.34) * 0.6
    return panned(air.swelled(0.35), (-0.5, 0.5))


def stack_card():
    """A card put down on a wooden table."""
    wood = ring(175, 0.13) + ring(390, 0.08) * 0.7 + ring(710, 0.05) * 0.35
    return wood + hiss(1400, 0.025).struck() * 0.45


def _riffle(hertz, cards):
    """The edges of a few cards slipping off a thumb."""
    edges = mix(hiss(hertz * (1 + 0.05 * card), 0.035, 0.7).struck(0.002).after(0.021 * card)
                for card in range(cards))
    return (edges + hiss(hertz / 3, len(edges) / RATE) * 0.25).shaped(0.5, 1, 0.8, 0)


def shuffle_low():
    return _riffle(2000, 7)


def shuffle_high():
    return _riffle(2700, 6)


def tear_card():
    """A first nick, then the long rip."""
    fibres = crackle((500, 150, 1400, 2600, 1800, 300), 0.42).bandpass((1300, 3400), 0.8)
    paper = hiss((800, 2600), 0.42, 0.6).fluttered((45, 95), 0.8)
    return (fibres.at_full_scale() + paper * 0.4).shaped(0.8, 0.3, 0.9, 1, 0.8, 0)
