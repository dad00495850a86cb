/*
 * Draws a dark panel the size of a card, with the unlocking rule at the top and the checklist
 * below it. The list's height follows from the measured rule, so a longer translation pushes the
 * rows down.
 */
#include "widgets/cards/locked_card.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/text.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "widgets/label.h"
#include "widgets/picture.h"

namespace marrowick {

ActorId createLockedCard(ActorId parent, const BonusChecklist& checklist) {
  constexpr Size size{305, 450};
  constexpr double corner = 30;
  const ActorId card = rkCreateActor(parent, "card");
  createPanel(card, hexWhiteSquare, corner, centredOn({}, size), black.withAlpha(170));

  // The number goes in after the translation, so one translated text serves every `topN`.
  const std::string rule =
      stringReplaceAll(tr("LOCKED\nNeed a top # player in all categories to unlock"), "#",
                       std::to_string(checklist.topN));
  const Label label = createLabel(card, rule,
                                  {.font = fonts::twentyone,
                                   .at = {-126, -200},
                                   .color = {240, 240, 240},
                                   .wrapWidth = 260,
                                   .shadow = dropShadow,
                                   .name = "card descr"});
  // The rule starts at -200, so this leaves 40 between its end and the middle of the first row: a
  // height of 100 gives -60.
  createChecklist(card, checklist, label.size.h - 160);
  rkStackInstant(card, toBottom);
  return card;
}

void createChecklist(ActorId card, const BonusChecklist& checklist, double ypos) {
  constexpr double rowHeight = 34;
  // A label without a place, or a place without a label, gets no row.
  const std::size_t rows = std::min(checklist.labels.size(), checklist.places.size());
  for (std::size_t row = 0; row < rows; ++row, ypos += rowHeight) {
    const int place = checklist.places[row];
    // The limit itself counts: with `topN` 3, place 3 is green and place 4 red.
    createPicture(card, place <= checklist.topN ? "ui/checkmarkGreen" : "ui/checkmarkRed",
                  {.at = {-100, ypos}});
    createLabel(card, fmt::format("{} [color:#ffc855]#{}", checklist.labels[row], place),
                {.font = fonts::sign, .at = {-76, ypos}, .anchor = VerticalAlign::middle});
  }
}

}  // namespace marrowick
