/*
 * Supplies the pieces that the closing panels share: backgrounds, headline, score line, buttons
 * and the way out. Each function adds its actors to the panel it is given and keeps no state, so
 * the order of calls decides what lies on top. Buttons are returned so that the caller can link
 * them or give them the focus.
 */
#include "screens/endings/ending_parts.h"

#include <fmt/core.h>

#include "core/log.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "season/season.h"
#include "widgets/label.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

constexpr Color skyColor{64, 145, 192};
constexpr Color footEdgeColor{15, 45, 77};
constexpr Color teamNameColor{212, 212, 212};
constexpr double footBandTop = 340;

}  // namespace

void createRays(ActorId panel, Color tint) {
  constexpr double pictureSide = 1024;
  createBackdrop(panel, skyColor);
  // The scale makes the picture as wide as the backdrop: a backdrop 2048 wide would give 2.
  const ActorId rays =
      createPicture(panel, "starblue", {.scale = backdropSize.w / pictureSide, .tint = tint});
  // The turn is relative, so each repeat goes on from where the last one ended and the rays never
  // jump back.
  repeatTransition(rays, forever, [] { rkRotateBy(30, 10); });
}

void createFootBand(ActorId panel) {
  // The darker band goes first and starts 6 higher, at 334. The blue one covers it from 340 down,
  // which leaves only the strip between them as an edge. In the other order the blue would vanish.
  createBand(panel, footBandTop - bandEdge, backdropBottom, footEdgeColor);
  createBand(panel, footBandTop, backdropBottom, palette::blue);
}

void createHeadline(ActorId panel, std::string_view text, double top, Color color) {
  createLabel(panel, text,
              {.font = fonts::sixty,
               .at = {0, top},
               .color = color,
               .align = Align::centre,
               .shadow = dropShadow});
}

void createScoreLine(ActorId panel, const SeriesEntry& left, const SeriesEntry& right) {
  constexpr double captionTop = -520;
  constexpr double lineMiddle = -462;
  constexpr double nameGap = 12;
  createLabel(panel, tr("Final score", "at the end of the match or series"),
              {.font = fonts::twentyone, .at = {0, captionTop}, .align = Align::centre});

  // All three texts share the line's middle and differ in x, alignment and colour. Each is limited
  // to a width of 800 on its own.
  const auto write = [panel](std::string_view text, double x, Align align, Color color) {
    return createLabel(panel, text,
                       {.font = fonts::teamName,
                        .at = {x, lineMiddle},
                        .color = color,
                        .align = align,
                        .anchor = VerticalAlign::middle,
                        .maxWidth = 800});
  };
  const std::string score = fmt::format("{} - {}", left.points, right.points);
  const std::string& leftName = season().team(left.team).name;
  const std::string& rightName = season().team(right.team).name;
  // The score is written first because its measured width places the names. A score 200 wide gives
  // 100 + 12 = 112, so the left name ends at -112 and the right one begins at 112.
  const double reach = write(score, 0, Align::centre, white).size.w / 2 + nameGap;
  write(leftName, -reach, Align::right, teamNameColor);
  write(rightName, reach, Align::left, teamNameColor);
  rkLog(leftName, score, rightName);
}

void createScoreLineOfGame(ActorId panel, const Matchup& game) {
  createScoreLine(panel, {game.away, game.ptsA}, {game.home, game.ptsH});
}

ActorId createContinueButton(ActorId panel, double y, EventHandler onClick) {
  return createTextButton(panel, tr("Continue"), std::move(onClick), {.at = {0, y}, .padding = 100})
      .id;
}

ButtonActors createExitButton(ActorId panel, TextButtonStyle style) {
  const auto exit = [](const PointerEvent& click) { navigator().exitToMainMenu(click.isKeyboard); };
  // Replaces whatever skin the caller set. `style` is a copy, so the caller's own is unchanged.
  style.skin = skins::purple;
  return createTextButton(panel, tr("Exit to main menu"), exit, style);
}

void liftPanelAway(ActorId panel) {
  // Must precede the slide, or a second press on the moving panel would run its button's handler
  // again.
  unhookEvents(panel);
  slideOut(panel, offscreen::above, {0.5, Interpolation::sinIn});
}

}  // namespace marrowick
