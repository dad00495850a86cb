/*
 * Keeps the row of shown cards, game.action.cards, and tells the view about changes to the played
 * card.
 */
#include "rules/play/activation.h"

#include "core/scripting/moddable.h"

namespace marrowick {

void activateCard(Game& game, Card& card, RowSide place, const Participant* side,
                  std::optional<double> wait) {
  MODDABLE(activateCard, game, card, place, side, wait);
  constexpr double offsetTowardsSide = 10;
  constexpr double usualWait = 0.6;
  // Cleared first, so that a card shown without a side does not keep the offset of an earlier
  // showing.
  card.activationOffsetY = 0;
  if (side) {
    card.activationOffsetY = side == game.player.get() ? offsetTowardsSide : -offsetTowardsSide;
  }
  Pile& row = game.action.cards;
  // The row runs from right to left: its last card is the leftmost.
  row.insert(place == RowSide::left ? row.end() : row.begin(), card.shared_from_this());
  matchView().cardsActivated(row, wait.value_or(usualWait));
}

void removeCardFromActive(Game& game, const Card& card) {
  MODDABLE(removeCardFromActive, game, card);
  game.action.cards.remove(card);
}

void bumpPlayedCard(Card& card, const std::function<void()>& change) {
  MODDABLE(bumpPlayedCard, card, change);
  // Checked before bumpBegan, so that a missing function cannot leave a bump begun but not ended.
  if (!change) throw ScriptError("it is given no function to change the card with");
  matchView().bumpBegan(card);
  change();
  matchView().bumpEnded(card);
}

}  // namespace marrowick
