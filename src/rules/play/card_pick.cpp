/*
 * Lets a side choose cards from a pile and passes the choice to the asking card's callback.
 * selectCards settles a computer's choice on the spot by score. For a human it gives the view a
 * CardPick whose resume function holds the remainder of the play, and confirmCardPick later checks
 * the answer and runs it.
 */
#include "rules/play/card_pick.h"

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "rules/match/match_view.h"

namespace marrowick {
namespace {

void reportChoice(const Pile& chosen) {
  rkLog("Selected cards count =", chosen.size());
  for (Index index; index < chosen.size(); ++index) rkLog(index.ordinal(), chosen[index]->name);
}

/// Of cards that score the same, the earlier.
Pile chooseBest(Alerting& alerting, const Pile& pile, int count, const PickScorer& scorer) {
  // A multimap keeps equal keys in the order of insertion, which is what settles ties. With scores
  // 5, 8, 5 and a count of 2, the second card is chosen, then the first.
  std::multimap<double, CardPtr, std::greater<>> bestFirst;
  // Walks a copy, so a scorer that changes the pile cannot upset the loop.
  for (const CardPtr& card : Pile(pile)) {
    bestFirst.emplace(scorer(alerting.game, *card, alerting.actor), card);
  }
  Pile chosen;
  for (const auto& [score, card] : bestFirst) {
    if (length(chosen) == count) break;
    rkLog("INFO: Pile select. AI selected card:", card->name);
    chosen.push_back(card);
  }
  return chosen;
}

/// What follows the human's choice: the card's use of it, then the rest of the play.
PickCallback suspendPlay(Alerting& alerting, const PickCallback& callbackSelected) {
  alerting.delayedCallback = true;
  // Holding the alerting keeps it alive until the answer comes. Its callback is read only then, so
  // it may still be set after this function returns. It is emptied before it is called, so it
  // cannot run twice.
  return [callbackSelected, play = alerting.weak_from_this().lock()](const Pile& chosen) {
    callbackSelected(chosen);
    if (play && play->callback) std::exchange(play->callback, {})();
  };
}

}  // namespace

void selectCards(Alerting& alerting, Participant& pileOwner, Pile& sourcePile, PickCounts counts,
                 const PickScorer& scoreFunctionAI, const PickCallback& callbackSelected) {
  MODDABLE(selectCards, alerting, pileOwner, sourcePile, counts, scoreFunctionAI, callbackSelected);
  if (counts.max < 1 || sourcePile.empty()) return;
  Game& game = alerting.game;
  // Auto-play sends the human's side down this path too.
  if (!actorIsPlayer(game, alerting.actor) || game.isAutoPlayActive) {
    if (counts.computer < 1) return;
    const Pile chosen = chooseBest(alerting, sourcePile, counts.computer, scoreFunctionAI);
    reportChoice(chosen);
    return callbackSelected(chosen);
  }

  // A pile smaller than the minimum lowers it: a minimum of 3 with 2 cards becomes 2. Otherwise
  // confirmCardPick would refuse every possible answer.
  const int countMin = std::min(counts.min, length(sourcePile));
  matchView().cardsMustBePicked(std::make_shared<CardPick>(CardPick{
      .title = alerting.actor.name,
      .subtitle = alerting.card.name + ": " + getCardSelectText(countMin, counts.max),
      .pile = sharePile(game, sourcePile),
      .shownInOrder = isPileShownInOrder(pileOwner, sourcePile),
      .selectMin = countMin,
      .selectMax = counts.max,
      .isKeyboard = alerting.isKeyboard,
      .resume = suspendPlay(alerting, callbackSelected),
  }));
}

bool confirmCardPick(CardPick& pick, const Pile& chosen) {
  const int count = length(chosen);
  if (!pick.resume || count < pick.selectMin || count > pick.selectMax) return false;
  reportChoice(chosen);
  // Emptied before the call, so a second confirmation is refused even if it comes from inside the
  // callback.
  std::exchange(pick.resume, {})(chosen);
  return true;
}

std::string getCardSelectText(int countMin, int countMax) {
  MODDABLE(getCardSelectText, countMin, countMax);
  // Equal bounds give one plain phrase, 0 to 3 gives just the upper bound, and 1 to 3 joins both
  // phrases.
  if (countMin == countMax) return nf(countMin, "Select # card", "Select # cards");
  const std::string atMost = nf(countMax, "Select up to # card", "Select up to # cards");
  if (countMin <= 0) return atMost;
  return nf(countMin, "Select at least # card", "Select at least # cards") + " " + atMost;
}

void describe(Fields<PickCounts>& fields) {
  fields.spread();
  fields.add("min", &PickCounts::min);
  fields.add("max", &PickCounts::max);
  fields.add("computer", &PickCounts::computer);
}

}  // namespace marrowick
