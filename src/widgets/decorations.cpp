/*
 * Makes falling confetti and wandering spotlights. Each strip or light is a single actor with its
 * own endless transition, so nothing has to be updated or kept by the caller.
 */
#include "widgets/decorations.h"

#include <array>
#include <initializer_list>

#include "core/random.h"
#include "core/scripting/moddable.h"
#include "engine/scene/transitions.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr std::array<Color, 8> confettiColors{{{61, 95, 192},
                                               {65, 180, 243},
                                               {247, 91, 79},
                                               {208, 50, 124},
                                               {242, 49, 114},
                                               {73, 127, 51},
                                               {103, 203, 45},
                                               {245, 226, 48}}};

double randomSeconds(int shortest, int longest) {
  return rkGetRandomInt(shortest * 100, longest * 100) / 100.0;
}

double randomWithin(int reach) {
  return rkGetRandomInt(-reach, reach);
}

/// The light starts at `start`, and goes round `path` for ever. Its times are in beats.
void createSpotlight(ActorId root, Point start, double pauseBeats, double legBeats,
                     std::initializer_list<Point> path) {
  // Turns beats into seconds: a leg of 2 beats takes 7.4.
  constexpr double beatSeconds = 3.7;
  const ActorId light =
      createPicture(root, "ui/clock-circle",
                    {.at = start, .scale = 3, .tint = white.withAlpha(5), .name = "spotlight"});
  repeatTransition(light, forever, [&] {
    rkWait(pauseBeats * beatSeconds);
    for (const Point turn : path) rkMoveTo(turn, {legBeats * beatSeconds, Interpolation::sinIn});
  });
}

}  // namespace

void createConfetti(ActorId parent, int index) {
  MODDABLE(createConfetti, parent, index);
  constexpr int firstInMiddle = 60;
  constexpr double fallFrom = -500;
  constexpr int drift = 400;

  const Color color = randomElement(confettiColors);
  const double height = rkGetRandomInt(6, 12);
  const double width = height * rkGetRandomInt(2, 3);
  const Point start{randomWithin(index < firstInMiddle ? 800 : 450), fallFrom};
  const ActorId strip = createPicture(
      parent, whiteSquare,
      {.at = start, .scale = whiteSquareScale({width, height}), .tint = color, .name = "confetti"});

  repeatTransition(strip, forever, [&] {
    // The turn runs beside the fall, while `fall`, opened after it, puts its own two moves one
    // after the other. The round lasts as long as the longer of them: a strip that falls in 1
    // second and turns for 5 spends the rest turning at its start.
    const Parallel tumbling;
    const double turn = rkGetRandomInt(0, 1) ? 360 : -360;
    rkRotateBy(turn, randomSeconds(1, 5));
    const Sequence fall;
    const Point end{start.x + randomWithin(drift), -fallFrom};
    rkMoveTo(end, randomSeconds(1, 3));
    // The jump happens above the screen's content, at y = -500, so that the next fall can begin
    // there.
    rkMoveTo(start, atOnce);
  });
}

void createSpotlights(ActorId root) {
  MODDABLE(createSpotlights, root);
  // Rounds of about 29.6, 16.2 and 21.1 seconds keep the three lights out of step. The first path
  // ends at y = -700 and not at its start, so later rounds set out from there; the other two paths
  // close.
  createSpotlight(root, {1500, -500}, 0, 2,
                  {{-1500, 500}, {1500, -500}, {-1500, 700}, {1500, -700}});
  createSpotlight(root, {-1500, -400}, 0.57, 1.9, {{1500, 400}, {-1500, -400}});
  createSpotlight(root, {-900, -1000}, 0.69, 2.5, {{900, 1000}, {-900, -1000}});
}

}  // namespace marrowick
