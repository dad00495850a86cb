"""The hardwood court in each of its stains, and the patterns that turn behind other screens."""

import random
from functools import cache

from tools.jobs import picture
from tools.palette import CREAM, MAPLE
from tools.svg import centred_document, circle, group, path, pen, place, rect, stroke
from tools.symbols import radial_fade, seams, sunburst

WIDTH, HEIGHT = 2580, 1440
PLANK_HEIGHT = 36
BASELINE, SIDELINE = 1110, 600
# Name: the wood, the paint of the keys and the centre circle, and how much the pattern shows.
COURTS = {
    "court": (MAPLE, "#8a3d12", 1.0),
    "court-blue": ("#123c5f", "#04182c", 0.28),
    "court-pink": ("#6b2a55", "#2e0c26", 0.28),
    "court-dunk": ("#27505a", "#0e262d", 0.3),
}


def plank(chance, x, y, length):
    """Lighter or darker than its neighbours, with an end joint and two streaks of grain."""
    tone = rect(x, y, length, PLANK_HEIGHT, chance.choice(["#ffe2b0", "#2a1200"]),
                opacity=f"{chance.uniform(0, 0.075):.3f}")
    grain = "".join(f"M{x + chance.randrange(length // 2)} {y + chance.randrange(6, 30)}"
                    f"q{length // 4} {chance.randrange(-5, 6)} {length // 2} 0" for _ in range(2))
    return (tone + stroke(grain, "black", 1.5, stroke_opacity=0.05)
            + rect(x, y, 2, PLANK_HEIGHT, "black", opacity=0.16))


@cache
def boards():
    """Translucent, so that one floor serves every stain."""
    chance = random.Random(1891)
    parts = []
    for y in range(-HEIGHT // 2, HEIGHT // 2, PLANK_HEIGHT):
        x = -WIDTH // 2 - chance.randrange(300)
        while x < WIDTH // 2:
            length = chance.randrange(260, 560)
            parts.append(plank(chance, x, y, length))
            x += length
        parts.append(rect(-WIDTH // 2, y, WIDTH, 1, "black", opacity=0.16))
    return "".join(parts)


def both_ends(*drawing):
    return group(*drawing) + place(*drawing, flip=True)


def paintwork(paint):
    apron = path(f"M-1290-720H1290V720H-1290ZM{-BASELINE} {-SIDELINE}V{SIDELINE}H{BASELINE}"
                 f"V{-SIDELINE}Z", paint)
    return apron + circle(0, 0, 170, paint) + both_ends(rect(660, -150, BASELINE - 660, 300, paint))


def markings():
    lane_marks = "".join(f"M{x}-150v-20M{x} 150v20" for x in (750, 830, 910))
    end = (path(f"M{BASELINE}-150H660V150H{BASELINE}{lane_marks}M660-150a150 150 0 0 0 0 300"
                f"M{BASELINE}-520H860A585 585 0 0 0 860 520H{BASELINE}M1000-90a90 90 0 0 0 0 180",
                "none")
           + path("M660-150a150 150 0 0 1 0 300", "none", stroke_dasharray="20 23"))
    lines = group(rect(-BASELINE, -SIDELINE, 2 * BASELINE, 2 * SIDELINE, "none"),
                  path(f"M0 {-SIDELINE}V-170M0 170V{SIDELINE}", "none"), circle(0, 0, 170, "none"),
                  both_ends(end), **pen(CREAM, 7))
    return lines + place(seams(CREAM, 2.4), scale=2.3, angle=-24, opacity=0.55)


def court(wood, paint, prominence):
    def whole(fill):
        return rect(-WIDTH // 2, -HEIGHT // 2, WIDTH, HEIGHT, fill)

    lighting = radial_fade("light", (0, "white", 0.06), (0.45, "#100800", 0.02),
                           (0.8, "#100800", 0.2), (1, "#100800", 0.36))
    return centred_document(WIDTH, HEIGHT, lighting, whole(wood),
                            group(paintwork(paint), opacity=0.26),
                            group(boards(), opacity=0.45 + 0.55 * prominence),
                            group(markings(), opacity=0.42 * prominence), whole("url(#light)"))


def victory_rays():
    fade = radial_fade("glow", (0, "white", 0.6), (0.45, "white", 0))
    return centred_document(1024, 1024, fade, sunburst(760, 18, "#d6efff", opacity=0.2),
                            circle(0, 0, 512, "url(#glow)"))


def jobs():
    pictures = {name: court(*look) for name, look in COURTS.items()}
    pictures["ball-lines"] = centred_document(1100, 1100, place(seams("white", 3.5), scale=10.5))
    return [picture("starblue", victory_rays()),
            *(picture(name, svg, density=1) for name, svg in pictures.items())]
