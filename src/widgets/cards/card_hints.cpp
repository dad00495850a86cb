/*
 * Explains the words and cards that a card's text mentions. The description's lines are searched
 * for keywords and card ids, which become a column of tooltips and a column of whole cards under
 * one hidden holder; a queued transition then shows both together. `placeCardHints` and
 * `fitHintColumn` only calculate, so the layout can be changed there without touching the actors.
 */
#include "widgets/cards/card_hints.h"

#include <algorithm>

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "rules/cards/card_text.h"
#include "rules/cards/cards.h"
#include "widgets/cards/card_actor.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

constexpr double hoverDelaySeconds = 0.75;
constexpr double previewDistance = 470;

void createGlossaryColumn(ActorId parent, Point at, const std::vector<std::string>& keywords) {
  const ActorId column = rkCreateActor(parent, "glossary");
  const TooltipOptions options{.fixedWidth = tooltipWidth};
  double height = 0;
  for (const std::string& keyword : keywords) {
    const auto entry = hints().find(keyword);
    if (entry == hints().end()) continue;
    const Hint& hint = entry->second;
    const std::string text = renderMarkup(hint.text, tooltipTextColor);
    // Each panel starts where the one before ended, and an unknown keyword leaves no gap. Only the
    // finished sum tells how far the column must be moved or shrunk, so it is placed after the
    // loop.
    height += createTooltip(column, {0, height}, nullptr, hint.title, text, &options).boxH;
  }
  const FittedColumn fitted = fitHintColumn(at.y, height);
  rkSetPosition(column, {at.x, fitted.top});
  rkSetScale(column, fitted.scale);
}

void createPreviews(ActorId parent, Point at, const std::vector<std::string>& cardIds) {
  for (const std::string& id : cardIds) {
    Card* entry = findCardEntry(id);
    if (!entry) continue;
    // A clone, because `createCardActor` writes actor ids and shown texts into the card that it
    // gets, and the entry found by id must keep its own.
    rkSetPosition(createCardActor(parent, *cloneCard(*entry), false), at);
    at.y += previewDistance;
  }
}

}  // namespace

void createCardDescriptionTooltips(const Card& card, double offsetY) {
  MODDABLE(createCardDescriptionTooltips, card, offsetY);
  const bool isInspecting = engine().infoVisible.has_value();
  if (isTouchUI() && !isInspecting) return;

  std::vector<std::string> keywords;
  std::vector<std::string> cardIds;
  for (const std::string& line : getFullCardDescription(card)) {
    extractKeywordsRecursively(line, keywords, cardIds);
  }
  if (keywords.empty() && cardIds.empty()) return;

  const ActorId holder = rkCreateActor(engine().tooltipLayer, "card descr tooltip");
  rkSetVisible(holder, false);
  actorTransition(holder, [&] {
    if (!isInspecting) rkWait(hoverDelaySeconds);
    rkTransitionVisible(true);
  });
  const HintPlaces places = placeCardHints(rkGetPosition(card.actorID) + Point{0, offsetY});
  createGlossaryColumn(holder, places.firstTooltip, keywords);
  createPreviews(holder, places.firstPreview, cardIds);
}

HintPlaces placeCardHints(Point card) {
  constexpr double highest = -520;
  // A card at x = 0 has its tooltips at 180 and its previews at -760; one at x = 200 has the
  // tooltips at -470 instead.
  return {.firstTooltip = {card.x + (card.x < 100 ? 180 : -670), std::max(highest, card.y - 215)},
          .firstPreview = {card.x < -380 ? 770.0 : -760.0, -270}};
}

FittedColumn fitHintColumn(double top, double height) {
  constexpr double bottom = designSize.h / 2;
  // A column that fits moves up just far enough to end at the bottom edge. A taller one is shrunk
  // to the screen's height: twice as tall means scale 0.5.
  if (height <= designSize.h) return {std::min(top, bottom - height)};
  // The first panel reaches a little above its text.
  constexpr double overhang = 12;
  return {overhang - bottom, designSize.h / height};
}

}  // namespace marrowick
