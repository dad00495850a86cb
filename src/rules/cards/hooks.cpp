#include "rules/cards/hooks.h"

#include "core/scripting/fields.h"
#include "rules/match/alerting.h"

namespace marrowick {
namespace {

/// Calls `visit(name, member)` for each hook that every card is taken to have.
template <class Visit>
void forEachCommonHook(Visit visit) {
  visit("onTurnStart", &Hooks::onTurnStart);
  visit("onCardPrepare", &Hooks::onCardPrepare);
  visit("onCardStart", &Hooks::onCardStart);
  visit("onCardPlay", &Hooks::onCardPlay);
  visit("onCardEnd", &Hooks::onCardEnd);
  visit("onCardMoved", &Hooks::onCardMoved);
  visit("onTurnEnd", &Hooks::onTurnEnd);
  visit("onRoundEnd", &Hooks::onRoundEnd);
  visit("onComputeCost", &Hooks::onComputeCost);
  visit("canBeAffectedBy", &Hooks::canBeAffectedBy);
  visit("onBattleStart", &Hooks::onBattleStart);
  visit("onDeckShuffled", &Hooks::onDeckShuffled);
  visit("onBattleEnd", &Hooks::onBattleEnd);
  visit("onChangeHP", &Hooks::onChangeHP);
}

/// What an empty hook stands for: it does nothing, and refuses nothing.
template <class Hook>
Hook idleHook() {
  return [](auto&&...) { return static_cast<typename Hook::result_type>(true); };
}

}  // namespace

Cause::Cause(Participant& side) : actor(side.shared()) {}

Cause::Cause(Participant& side, Card& by) : actor(side.shared()), card(by.shared_from_this()) {}

void copyMissingHooks(Hooks& hooks, const Hooks& defaults) {
  forEachCommonHook([&](const char*, auto hook) {
    if (!(hooks.*hook)) hooks.*hook = defaults.*hook;
  });
}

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
  // The rules pass an empty hook by, but a mod must find a function there to call or to wrap.
  forEachCommonHook([&]<class Hook>(const char* name, Hook Hooks::*hook) {
    fields.addComputed(
        name, [hook](const Hooks& hooks) { return hooks.*hook ? hooks.*hook : idleHook<Hook>(); },
        [hook](Hooks& hooks, const Value& value) { hooks.*hook = fromValue<Hook>(value); },
        Saved::no);
  });
  fields.add("onBlock", &Hooks::onBlock, Saved::no);
  fields.add("onUpdateStats", &Hooks::onUpdateStats, Saved::no);
}

}  // namespace marrowick
