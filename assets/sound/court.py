"""The sounds of the ball, the net and the officials."""

from sound.synth import crackle, hiss, mix, ring, tone

# The air inside a basketball rings at the modes of a sphere 24 cm across. That faint, high ping
# is what tells it from any other thump.
BALL_MODES = ((955, 1), (1535, 0.7), (2065, 0.45), (2590, 0.3), (3100, 0.15))


def _ping(seconds):
    return mix(ring(hertz, seconds) * strength for hertz, strength in BALL_MODES)


def _thump(hertz, seconds):
    return tone((hertz * 1.6, hertz, hertz * 0.9, hertz * 0.85), seconds, (1, 0.45, 0.2)).struck()


def bounce():
    """One dribble on hardwood: the click of every button."""
    floor = hiss(420, 0.07).struck() * 0.9 + hiss(1900, 0.015).struck() * 0.35
    return _thump(105, 0.18) + floor + _ping(0.26) * 0.11


def catch():
    """A pass lands in two hands, one just after the other."""
    palm = hiss(1000, 0.05, 0.8).struck()
    return _thump(150, 0.11) * 0.7 + palm + palm.after(0.018) * 0.6 + _ping(0.16) * 0.1


def block():
    """A hard slap, and the ball flies off."""
    slap = hiss(1700, 0.1, 0.5).struck() * 1.6 + hiss(600, 0.12).struck()
    flight = hiss((1500, 450), 0.34, 1.4).swelled(0.25) * 0.25
    return _thump(92, 0.26) + slap + _ping(0.4) * 0.2 + flight.after(0.05)


def swish():
    """Nothing but net: the ball brushes down the cords, and the net whips back."""
    brush = hiss((2200, 4600, 3000), 0.34, 0.8).fluttered((60, 35), 0.35).swelled(0.25)
    cords = crackle((1500, 300), 0.3).bandpass(2600).at_full_scale().swelled(0.2)
    whip = hiss(1400, 0.12).struck(0.008) + hiss(300, 0.14).struck(0.01) * 0.7
    return brush + cords * 0.5 + whip.after(0.13) * 0.7


def rim_and_in():
    """The ball kisses the iron twice before it drops."""
    modes = ((318, 1), (547, 0.7), (873, 0.55), (1411, 0.3), (2260, 0.15))
    iron = mix(ring(hertz, 0.3) * strength for hertz, strength in modes).fluttered(31, 0.5)
    touch = iron * 0.22 + _thump(120, 0.12) * 0.35
    return touch + touch.after(0.1) * 0.45 + swish().after(0.12)


def whistle():
    """A referee's whistle. The pea circling inside makes both pitch and loudness warble."""
    seconds, turns = 0.55, 19
    pitch = (2150, 2380) + (2560, 2440) * turns + (2400, 2250)
    note = tone(pitch, seconds, (1, 0.08)).fluttered((turns + 1.5) / seconds, 0.5)
    return (note + hiss(2500, seconds, 2) * 0.35).faded(0.02, 0.07)


def buzzer():
    """The scoreboard's horn: reeds that are not quite in tune with each other."""
    reed = tuple(1 / number ** 0.8 for number in range(1, 17))
    reeds = mix(tone(hertz, 1.1, reed) * gain for hertz, gain in ((220, 1), (223, 0.4), (277, 0.7)))
    return reeds.bandpass(800, 0.6).lowpass(3000).faded(0.015, 0.12)
