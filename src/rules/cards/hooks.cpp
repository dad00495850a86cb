#include "rules/cards/hooks.h"

#include "core/scripting/fields.h"
#include "rules/match/alerting.h"

namespace marrowick {

Cause::Cause(Participant& side) : actor(side.shared()) {}

Cause::Cause(Participant& side, Card& by) : actor(side.shared()), card(by.shared_from_this()) {}

void describe(Fields<Cause>& fields) {
  fields.spread();
  fields.add("actor", &Cause::actor);
  fields.add("card", &Cause::card);
}

void describe(Fields<BlockOutcome>& fields) {
  fields.add("block", &BlockOutcome::block);
  fields.add("discard", &BlockOutcome::discard);
}

void describe(Fields<Hooks>& fields) {
  fields.add("onTurnStart", &Hooks::onTurnStart, Saved::no);
  fields.add("onCardPrepare", &Hooks::onCardPrepare, Saved::no);
  fields.add("onCardStart", &Hooks::onCardStart, Saved::no);
  fields.add("onCardPlay", &Hooks::onCardPlay, Saved::no);
  fields.add("onCardEnd", &Hooks::onCardEnd, Saved::no);
  fields.add("onCardMoved", &Hooks::onCardMoved, Saved::no);
  fields.add("onTurnEnd", &Hooks::onTurnEnd, Saved::no);
  fields.add("onRoundEnd", &Hooks::onRoundEnd, Saved::no);
  fields.add("onComputeCost", &Hooks::onComputeCost, Saved::no);
  fields.add("onBlock", &Hooks::onBlock, Saved::no);
  fields.add("onUpdateStats", &Hooks::onUpdateStats, Saved::no);
  fields.add("canBeAffectedBy", &Hooks::canBeAffectedBy, Saved::no);
  fields.add("onBattleStart", &Hooks::onBattleStart, Saved::no);
  fields.add("onDeckShuffled", &Hooks::onDeckShuffled, Saved::no);
  fields.add("onBattleEnd", &Hooks::onBattleEnd, Saved::no);
  fields.add("onChangeHP", &Hooks::onChangeHP, Saved::no);
}

}  // namespace marrowick
