/*
 * Builds the two scoreboards and keeps their values up to date. `createScoreboard` stores the ids
 * of a board in the HUD, and the later calls find them again by asking which side a participant
 * is. The plain setters for fouls, stamina, cards to draw and hand size write a label at once,
 * while the functions ending in `Delayed` and `updateHandSize` copy the present values into a
 * queued step that calls such a setter when its turn comes. The score always goes through the
 * queue, with a short swell.
 */
#include "match/hud/scoreboard.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/input/pointer.h"
#include "engine/languages.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/hud.h"
#include "match/hud/piles.h"
#include "match/hud/stamina.h"
#include "match/hud/warnings.h"
#include "rules/cards/hints.h"
#include "season/season.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

/// The top board is the bottom one mirrored: the two name boxes face each other.
struct BoardLayout {
  // The tops of the parts count from the panel, but `tooltipTop` goes to the tooltip without the
  // panel's offset. The name box of the top board ends at -121 + 1 + 77 = -43 and that of the
  // bottom board starts at -35 + 7 = -28, so 15 units lie between them.
  Point panel;
  double backTop;
  double nameBoxTop;
  double nameTop;
  double scoreMiddle;
  double rowsTop;
  double tooltipTop;
  Color color;
  Color venueColor;
};

constexpr BoardLayout bottomBoard{{-950, -35},    1, 7, 10, 43, 89, -20, palette::blue,
                                  {210, 210, 250}};
constexpr BoardLayout topBoard{{-950, -121},   -99, 1, 6, 39, -91, -120, palette::red,
                               {250, 210, 210}};

constexpr Size backSize{422, 183};
constexpr Size nameBoxSize{410, 77};
constexpr double nameLeft = 26;
constexpr double rowLeft = 20;
constexpr double rowPitch = 28;
constexpr double rightEdge = 405;
constexpr double scoreRightEdge = 402;

constexpr TextStyle valueStyle{.wrapWidth = 500, .color = palette::gold};

// The side is recognised by its address. Anything but the game's own player object, even a copy of
// it, leads to the enemy's board.
Scoreboard& boardOf(const Game& game, const Participant& side) {
  return &side == game.player.get() ? matchHud().player : matchHud().enemy;
}

// A text of "3" with a bonus of 1 becomes "3 +1", and with a bonus of -1 it becomes "3 -1".
std::string withBonus(std::string text, int bonus) {
  return bonus == 0 ? text : fmt::format("{} {:+}", text, bonus);
}

// The crowd helps the home side alone, and the bonus is there as soon as the noise equals the
// threshold.
int crowdBonus(const Game& game, const Participant& side, int threshold) {
  return isActorHome(game, side) && game.noise >= threshold ? 1 : 0;
}

std::string nameWithSeriesWins(const Participant& side) {
  if (const Series* series = currentSeries()) {
    for (const SeriesEntry& entry : *series) {
      // The address is compared with the team that the participant was made from, so a team of the
      // same name is not mistaken for it. A side that has no entry keeps its plain name.
      if (&season().team(entry.team) == side.originalTeam.get())
        return fmt::format("{} ({})", side.name, entry.points);
    }
  }
  return side.name;
}

ActorId createNameBox(ActorId panel, const BoardLayout& layout, bool isTop) {
  const Rectangle area{6, layout.nameBoxTop, nameBoxSize.w, nameBoxSize.h};
  // The glow is created before the box so that it lies beneath it and shows around the edge.
  const ActorId glow = createLayer(panel, glowName);
  createBoxGlow(glow, {area.x + area.w / 2, area.y + area.h / 2}, {370, area.h});
  rkRegisterActorInGroup(glow, glowName);

  const auto explain = [isTop, at = Point{-495, layout.tooltipTop}] {
    showTooltip(at, isTop ? tr("Opposing team") : tr("Your team"),
                isTop ? tr("Select to show cards in their main deck",
                           "click or tap the box with team name to see the deck")
                      : tr("Select to show cards in your main deck",
                           "click or tap the box with team name to see the deck"));
  };
  // The caller has to store this id as `teamNamePanelID`, since that is how the click handler
  // finds out whose deck to show.
  const ActorId box = createBox(panel, area, layout.color);
  hookHandlers(
      box, {.onClickLeft = onClickLeftPileIcon, .onMouseIn = explain, .onMouseOut = clearTooltips});
  return box;
}

void createNameLabels(ActorId panel, const BoardLayout& layout, const Participant& side) {
  constexpr double nameMiddle = 21;
  constexpr double venueMiddle = 54;
  createLabel(panel, nameWithSeriesWins(side),
              {.font = fonts::teamName,
               .at = {nameLeft, layout.nameTop + nameMiddle},
               .anchor = VerticalAlign::middle,
               .wrapWidth = 600,
               .maxWidth = 295});
  const std::string venue = isActorHome(currentGame(), side)
                                ? tr("HOST", "home team")
                                : tr("VISITOR", "visiting / away team");
  createLabel(panel, venue + " [gfx:DECK]",
              {.font = isCJK() ? fonts::cardType : fonts::cardName,
               .at = {nameLeft, layout.nameTop + venueMiddle},
               .color = layout.venueColor,
               .anchor = VerticalAlign::middle});
}

void createRows(ActorId panel, double top, Scoreboard& board) {
  const std::pair<std::string, ActorId*> rows[] = {
      {tr("Fouls"), &board.foulsID},
      {tr("Draw Cards", "number of cards to draw"), &board.drawCountID},
      {tr("Stamina", "number used as resource in the game. You can say: ENERGY"), &board.energyID}};
  // The titles are translated, so their widths are not known beforehand. They are measured first,
  // and the values then share one column that starts 30 units after the widest title: `rowLeft`
  // takes 20 of the 50.
  double widest = 0;
  for (const auto& [title, value] : rows)
    widest = std::max(widest, measureText(fonts::twentyone, title).w);

  double y = top;
  for (const auto& [title, value] : rows) {
    createLabel(panel, title, {.font = fonts::twentyone, .at = {rowLeft, y}});
    *value = createLayer(panel, "row value", {widest + 50, y});
    y += rowPitch;
  }
  createLabel(panel, tr("In hand", "shown next to number of cards in hand."),
              {.font = fonts::twentyone, .at = {rightEdge, top + rowPitch}, .align = Align::right});
  // Text aligned to the right ends at the layer's place plus the wrap width. The layer therefore
  // starts at 405 - 500 = -95, and the count ends at 405, under its title.
  board.handID =
      createLayer(panel, "hand count", {rightEdge - valueStyle.wrapWidth, top + 2 * rowPitch});
}

}  // namespace

// Null when there is no match or when a single win decides it. The elimination itself may be null
// too, so callers have to test the answer. They do not own it.
const Series* currentSeries() {
  const Nullable<Matchup>& match = season().currentMatch;
  return match && season().winsNeeded() > 1 ? match->elimination.get() : nullptr;
}

ActorId createScoreboard(ActorId parent, const Participant& participant, bool isTop) {
  MODDABLE(createScoreboard, parent, participant, isTop);
  const BoardLayout& layout = isTop ? topBoard : bottomBoard;
  // The board is chosen by `isTop` here but by the participant in `updateScoreboard`, so the two
  // have to agree: the enemy belongs on top. The ids must be stored before that call, which looks
  // them up in the HUD.
  Scoreboard& board = isTop ? matchHud().enemy : matchHud().player;
  const ActorId panel = board.actorID = createLayer(parent, "scoreboard", layout.panel);
  createBox(panel, {0, layout.backTop, backSize.w, backSize.h}, black.withAlpha(220));
  board.teamNamePanelID = createNameBox(panel, layout, isTop);
  createNameLabels(panel, layout, participant);
  board.scoreID = createLayer(panel, "score");
  setVisibleScore(board.scoreID, 0, !isTop);
  createRows(panel, layout.rowsTop, board);
  updateScoreboard(participant);
  return panel;
}

void createBoxGlow(ActorId glow, Point centre, Size size) {
  MODDABLE(createBoxGlow, glow, centre, size);
  shapeGlow(glow, {.at = centre, .scale = whiteSquareScale(size), .alpha = 170});
}

void setScoreLabel(ActorId label, int score) {
  MODDABLE(setScoreLabel, label, score);
  rkSetText(label, fonts::cardCost, std::to_string(score), {.wrapWidth = 300});
}

void setStaminaText(ActorId label, int current, int maximum, int bonus) {
  MODDABLE(setStaminaText, label, current, maximum, bonus);
  rkSetText(label, fonts::twentyone, withBonus(fmt::format("{} / {}", current, maximum), bonus),
            valueStyle);
}

void setFoulsText(ActorId label, int fouls) {
  MODDABLE(setFoulsText, label, fouls);
  std::string text = fmt::format("{} / {}", fouls, foulLimit);
  // The word stays for as long as the count is at the limit or above it.
  if (fouls >= foulLimit) {
    text +=
        " " + tr("Penalty", "when team fills up bonus fouls, the other team shoots free throws");
  }
  rkSetText(label, fonts::twentyone, text, valueStyle);
}

void setDrawCardText(ActorId label, int count, int bonus) {
  MODDABLE(setDrawCardText, label, count, bonus);
  rkSetText(label, fonts::twentyone, withBonus(std::to_string(count), bonus), valueStyle);
}

void setHandSizeText(bool isBottomSide, int cards, int maximum) {
  MODDABLE(setHandSizeText, isBottomSide, cards, maximum);
  const Game& game = currentGame();
  const Participant& side = isBottomSide ? *game.player : *game.enemy;
  const ActorId label = boardOf(game, side).handID;
  // Without a label the notice of a full hand is left out as well.
  if (!label) return;
  TextStyle style = valueStyle;
  style.align = Align::right;
  rkSetText(label, fonts::twentyone, fmt::format("{} / {}", cards, maximum), style);
  if (side.isHuman()) rkExecuteCode([isFull = cards >= maximum] { showHandFullNotice(isFull); });
}

// The position of the label is its corner, so it has to move as the scale changes for the number
// to swell about its middle. A score measuring 40 by 60 on the bottom board has its middle at
// (382, 43). It jumps to (352, -2) at scale 1.5 and settles at (362, 13), where its right edge is
// at 402 however many digits it has.
void setVisibleScore(ActorId label, int score, bool isPlayer) {
  MODDABLE(setVisibleScore, label, score, isPlayer);
  constexpr double swell = 1.5;
  constexpr double settleSeconds = 0.1;
  const Size size = measureText(fonts::cardCost, std::to_string(score));
  const Point half{size.w / 2, size.h / 2};
  const Point middle{scoreRightEdge - half.x, (isPlayer ? bottomBoard : topBoard).scoreMiddle};

  rkTransition(label);
  const Sequence pulse;
  rkScaleTo(swell, atOnce);
  rkMoveTo(middle - half * swell, atOnce);
  // The font here and in the measurement above must be the same, or the number would settle off
  // its place.
  rkExecuteCode([label, score] { setScoreLabel(label, score); });
  // Opened inside the sequence, so the shrinking and the moving run together, but after the jump
  // and the new text.
  const Parallel settle;
  rkScaleTo(1, settleSeconds);
  rkMoveTo(middle - half, settleSeconds);
}

void setScoreDelayed(const Participant& participant) {
  const Game& game = currentGame();
  setVisibleScore(boardOf(game, participant).scoreID, participant.score,
                  &participant == game.player.get());
}

void setStaminaTextDelayed(const Game& game, const Participant& participant,
                           std::optional<int> forcedValue) {
  MODDABLE(setStaminaTextDelayed, game, participant, forcedValue);
  // A forced value replaces the current energy alone. The maximum and the crowd's bonus still come
  // from the match.
  const int value = forcedValue.value_or(participant.energyCurrent);
  rkExecuteCode([label = boardOf(game, participant).energyID, value,
                 maximum = participant.energyMax,
                 bonus = crowdBonus(game, participant, NoiseLine::stamina)] {
    setStaminaText(label, value, maximum, bonus);
  });
  // The large heart belongs to the side whose turn it is, so the other side's change stops at its
  // board.
  if (&participant != &game.sideToPlay()) return;

  rkExecuteCode([label = matchHud().staminaTextID, value] { setStaminaTextIcon(label, value); });
  rkSetActor(matchHud().staminaID);
  queuePulse(1.4, 0.1);
}

void setFoulsTextDelayed(const Participant& participant) {
  MODDABLE(setFoulsTextDelayed, participant);
  rkExecuteCode([label = boardOf(currentGame(), participant).foulsID, fouls = participant.fouls] {
    setFoulsText(label, fouls);
  });
}

void setDrawCardTextDelayed(const Game& game, const Participant& participant) {
  MODDABLE(setDrawCardTextDelayed, game, participant);
  rkExecuteCode([label = boardOf(game, participant).drawCountID, count = participant.drawCount,
                 bonus = crowdBonus(game, participant, NoiseLine::draw)] {
    setDrawCardText(label, count, bonus);
  });
}

void updateHandSize(const Game& game, const Participant& participant) {
  MODDABLE(updateHandSize, game, participant);
  // The step carries a flag and two numbers, not the participant, whose hand may have changed by
  // the time it plays.
  rkExecuteCode(
      [isBottomSide = &participant == game.player.get(),
       cards = static_cast<int>(participant.hand.size()),
       maximum = participant.handSizeCurrent] { setHandSizeText(isBottomSide, cards, maximum); });
}

// Fouls, stamina and cards to draw are written at once and without the crowd's bonus, which the
// delayed versions add. The hand size is queued even here. The score is not touched, so a new
// board keeps the 0 that `createScoreboard` gives it until `setScoreDelayed` is called.
void updateScoreboard(const Participant& participant) {
  MODDABLE(updateScoreboard, participant);
  const Scoreboard& board = boardOf(currentGame(), participant);
  setFoulsText(board.foulsID, participant.fouls);
  setStaminaText(board.energyID, participant.energyCurrent, participant.energyMax, 0);
  setDrawCardText(board.drawCountID, participant.drawCount, 0);
  updateHandSize(currentGame(), participant);
}

}  // namespace marrowick
