/*
 * Builds one competition's card from top to bottom, in coordinates that start at the middle of its
 * top edge. Picture, title and foot stand at fixed heights, while the facts between them flow down
 * from `factsTop`, each taking one or two lines. The foot holds either the "Play" button or the
 * reason for the lock, and the returned id tells the caller which.
 */
#include "screens/setup/competition_card.h"

#include <fmt/core.h>

#include "core/translate.h"
#include "engine/scene/actors.h"
#include "rules/match/game.h"
#include "season/setup/competition_facts.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr double corner = 22;
constexpr double rim = 10;
constexpr double pictureHeight = 330;
constexpr double innerWidth = 360;
constexpr double titleMiddle = 382;
constexpr double factsTop = 428;
constexpr double linePitch = 34;
constexpr double footMiddle = 830;

constexpr Color cardColor{28, 35, 51};
constexpr Color pictureBoxColor{255, 246, 227};
constexpr Color factTitleColor{200, 206, 218};

void createPictureBox(ActorId card, const Competition& competition) {
  const double width = competitionCardSize.w - 2 * rim;
  createPanel(card, roundedWhiteSquare, corner, {-width / 2, rim, width, pictureHeight},
              pictureBoxColor);
  // Pictures are placed by their middle, so this rests every trophy on the same base: one 200 high
  // is centred at 230 and ends at 330, 10 above the box's lower edge.
  const double trophyHeight = rkGetImageSize(competition.pic, "").h;
  createPicture(card, competition.pic, {.at = {0, pictureHeight - trophyHeight / 2}});
  createLabel(
      card,
      fmt::format("{}/{}", findHighestCompetitionAchievement(competition.index), highestLevel),
      {.font = fonts::twentySeven,
       .at = {innerWidth / 2 - 4, 2 * rim},
       .color = cardColor,
       .align = Align::right});
}

/// Answers how many lines it took.
int createFact(ActorId card, double top, const std::string& title, const std::string& value) {
  const Label label = createLabel(
      card, title,
      {.font = fonts::twentyone, .at = {-innerWidth / 2, top}, .color = factTitleColor});
  // No gap is reckoned in: a title of 200 and a value of 160 just share the line of 360, while a
  // value of 161 moves to the next one.
  const bool fitsBeside = label.size.w + measureText(fonts::twentyone, value).w <= innerWidth;
  createLabel(card, value,
              {.font = fonts::twentyone,
               .at = {innerWidth / 2, fitsBeside ? top : top + linePitch},
               .align = Align::right,
               .maxWidth = innerWidth});
  return fitsBeside ? 1 : 2;
}

void createFacts(ActorId card, const Competition& competition) {
  double top = factsTop;
  for (const CompetitionCardRow& row : createSeasonSettings()) {
    // A row without a key stands for the heading of the elimination rounds, set off by an extra
    // half line. After a fact that ends at 530, the heading is at 547 and the next fact at 581.
    if (!row.key) {
      top += linePitch / 2;
      createLabel(card, getEliminationHeader(competition),
                  {.font = fonts::cardType,
                   .at = {0, top},
                   .color = palette::gold,
                   .align = Align::centre,
                   .maxWidth = innerWidth});
      top += linePitch;
    } else if (const std::optional<std::string> value = getCardRowValue(row, competition)) {
      // A row without a value for this competition is skipped and leaves no gap. From 428, a fact
      // of one line moves `top` to 462, and one of two lines to 496.
      top += linePitch * createFact(card, top, row.title, *value);
    }
  }
}

void createLockNotice(ActorId card, const std::string& reason) {
  // "LOCKED" ends at this height, 814, and the reason starts 4 below it and wraps downwards, so a
  // longer reason does not push the heading up.
  constexpr double divide = footMiddle - 16;
  createLabel(card, tr("LOCKED"),
              {.font = fonts::cardName,
               .at = {0, divide},
               .color = palette::gold,
               .align = Align::centre,
               .anchor = VerticalAlign::bottom});
  createLabel(card, reason,
              {.font = fonts::twentyone,
               .at = {0, divide + 4},
               .color = factTitleColor,
               .align = Align::centre,
               .wrapWidth = innerWidth});
}

}  // namespace

ActorId createCompetitionCard(ActorId parent, Point at, const Competition& competition,
                              EventHandler onPlay) {
  const auto [width, height] = competitionCardSize;
  const ActorId card = createLayer(parent, "competition card", at);
  createPanel(card, roundedWhiteSquare, corner, {-width / 2, 0, width, height}, cardColor);
  createPictureBox(card, competition);
  createLabel(card, competition.title,
              {.font = fonts::teamName,
               .at = {0, titleMiddle},
               .align = Align::centre,
               .anchor = VerticalAlign::middle,
               .maxWidth = innerWidth});
  createFacts(card, competition);

  // `locked` holds the reason itself. In this case `onPlay` is dropped, and the caller gets no
  // actor to link or focus.
  if (competition.locked) {
    createLockNotice(card, *competition.locked);
    return noActor;
  }
  return createTextButton(card, tr("Play"), std::move(onPlay),
                          {.at = {0, footMiddle}, .minWidth = 280, .height = 90})
      .id;
}

}  // namespace marrowick
