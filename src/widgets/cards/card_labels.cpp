/*
 * Writes a card's cost and description, and remembers in `costText` and `descriptionText` what was
 * last written so as to skip equal values. Whoever gives the card new, empty labels must reset
 * both, as `createCardActor` does.
 */
#include "widgets/cards/card_labels.h"

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "rules/cards/card_text.h"
#include "widgets/label.h"

namespace marrowick {
namespace {

// The fields of the frame's picture, from the card's centre.
constexpr Point costDisc{-115, -196.5};
constexpr double costWidth = 46;
constexpr Rectangle textPanel{-126, 56, 252, 152};

Color costColor(int cost, int usual) {
  if (cost == usual) return black;
  return cost < usual ? Color{0, 200, 0} : Color{200, 0, 0};
}

}  // namespace

void setVisibleCardCost(Card& card, bool delayed) {
  MODDABLE(setVisibleCardCost, card, delayed);
  if (card.costToPlay == card.costText) return;
  // Noted before a delayed write has run, so a second call with the same cost queues nothing more.
  card.costText = card.costToPlay;
  // Captures values and not the card: the code may run later, and must show the cost of this
  // moment even if the card has changed since.
  const auto write = [label = card.costID, cost = card.costToPlay, usual = card.cost] {
    setCardCostLabel(label, cost, usual);
  };
  delayed ? rkExecuteCode(write) : write();
}

void setCardCostLabel(ActorId label, int cost, int defaultCardCost) {
  MODDABLE(setCardCostLabel, label, cost, defaultCardCost);
  // Comes before the test, so that a cost that turns negative also removes the old number.
  rkRemoveChildren(label);
  if (cost < 0) return;
  setLabel(label, std::to_string(cost),
           {.font = fonts::cardCost,
            .at = costDisc,
            .color = costColor(cost, defaultCardCost),
            .align = Align::centre,
            .anchor = VerticalAlign::middle,
            .maxWidth = costWidth});
}

void setVisibleCardDescription(Card& card) {
  MODDABLE(setVisibleCardDescription, card);
  // Leaves `descriptionText` as it was, so the text is still written once the actor exists.
  if (!rkActorExists(card.opisID)) return;
  TextLines lines = getFullCardDescription(card);
  for (std::string& line : lines) line = renderMarkup(line, cardFaceTextColor);
  std::string text = join(lines, "\n");
  if (text == card.descriptionText) return;

  card.descriptionText = std::move(text);
  rkSetPosition(card.opisID, textPanel.position());
  rkSetText(card.opisID, fonts::twentyone, card.descriptionText,
            {.wrapWidth = textPanel.w,
             .align = Align::centre,
             .shadow = dropShadow,
             .maxHeight = textPanel.h});
}

}  // namespace marrowick
