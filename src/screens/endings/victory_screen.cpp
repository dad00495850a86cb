/*
 * Fills a modal panel on the season's root, from back to front: rays, the trophy with its swaying
 * figures and confetti, the bands, and then the texts that stand on them. The trophy and the
 * figures move in endless transitions. The continue button lifts the panel away and opens the
 * trophy room, passing on whether the click came from the keyboard.
 */
#include "screens/endings/victory_screen.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/languages.h"
#include "engine/scene/transitions.h"
#include "screens/endings/ending_parts.h"
#include "screens/endings/trophy_room.h"
#include "season/season.h"
#include "widgets/decorations.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

constexpr int confettiCount = 80;
constexpr double topBandBottom = -320;
constexpr Color topEdgeColor{90, 12, 12};

struct Reveller {
  std::string_view image;
  Point at;
  int alpha = 0;
  double sway = 0;
  double seconds = 0;
};

constexpr Reveller revellers[] = {
    {"ui/winRaiseHands", {-680, 40}, 160, -12, 5},
    {"ui/winPlayer", {-340, 40}, 100, 10, 3},
    {"ui/winHF", {600, 40}, 160, 10, 3},
};

void createCelebration(ActorId panel) {
  const ActorId trophy = createPicture(panel, season().competition.pic, {.at = {0, 70}});
  repeatTransition(trophy, forever, [] {
    rkScaleTo(1.03, 1);
    rkScaleTo(1, 1);
  });
  for (const Reveller& reveller : revellers) {
    const ActorId figure = createPicture(
        panel, reveller.image, {.at = reveller.at, .tint = white.withAlpha(reveller.alpha)});
    // Each figure moves by its sway and back by the same amount, so it does not drift however
    // often this repeats. The first goes 12 units left in 5 seconds and returns in another 5.
    repeatTransition(figure, forever, [&] {
      rkMoveBy({reveller.sway, 0}, {reveller.seconds, Interpolation::sinIn});
      rkMoveBy({-reveller.sway, 0}, {reveller.seconds, Interpolation::sinIn});
    });
  }
  for (int index = 1; index <= confettiCount; ++index) createConfetti(panel, index);
}

/// A final of one game shows its points; a longer one, the games won.
void createFinalScore(ActorId panel, const Series& finalPair) {
  // Points count the games won, so a sum of 1 means a final of a single game, while a longer one
  // that ends 2:1 sums to 3. The game itself is looked up as the last one of the last fixture; if
  // there is none, the pair's own line is shown instead.
  const bool wasOneGame = finalPair[0].points + finalPair[1].points == 1;
  const std::vector<Fixture>& fixtures = season().fixtures;
  if (wasOneGame && !fixtures.empty() && !fixtures.back().games.empty()) {
    createScoreLineOfGame(panel, *fixtures.back().games.back());
  } else {
    createScoreLine(panel, finalPair[0], finalPair[1]);
  }
}

}  // namespace

void createVictoryScreen(const Series& finalPair, bool isKeyboard) {
  MODDABLE(createVictoryScreen, finalPair, isKeyboard);
  rkLog("Creating VICTORY screen");
  const ActorId root = screenRoot(ScreenId::season);
  const ActorId panel = createModalLayer(root, "victory panel");
  rkTransition(root);
  rkTransitionVisible(true);
  rkShift(toTop);

  createRays(panel, white);
  createCelebration(panel);
  createBand(panel, backdropTop, topBandBottom + bandEdge, topEdgeColor);
  createBand(panel, backdropTop, topBandBottom, palette::red);
  createFootBand(panel);

  createHeadline(panel, season().team(getMatchupWinner(finalPair)).name, 236, palette::gold);
  // The scripts of these languages stand taller in the band.
  const double championsTop = isCJK() ? -445 : -415;
  createHeadline(panel, tr("CHAMPIONS", "the team has won the competition"), championsTop);
  createFinalScore(panel, finalPair);

  // The panel is captured by value, since this function has returned by the time of the click.
  const auto goOn = [panel](const PointerEvent& click) {
    liftPanelAway(panel);
    createRoomScreen(click.isKeyboard, RoomVisit::afterVictory);
  };
  takeInput(createContinueButton(panel, footButtonY, goOn), keyboardNavigation, isKeyboard);
}

}  // namespace marrowick
