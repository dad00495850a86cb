// How a card reacts to a match. Every hook is told who is being notified, by an `Alerting`; an
// empty hook does nothing.

#pragma once

#include <string>
#include <variant>

#include "rules/cards/pile.h"

namespace marrowick {

struct Alerting;
struct Game;
struct Participant;
struct TeamRef;

using ParticipantPtr = std::shared_ptr<Participant>;
using Targets = std::vector<ParticipantPtr>;

/// The side and the card that make something happen. Either may be absent.
struct Cause {
  Cause() = default;
  Cause(Participant& side);
  Cause(Participant& side, Card& by);

  Nullable<Participant> actor;
  Nullable<Card> card;
};

/// What a new card was made from: the card it copies, or `fromNothing`. Either makes it last for
/// this match only. Absent for a regular card and for an ordinary move.
using CopySource = std::optional<std::variant<CardPtr, bool>>;
inline constexpr bool fromNothing = true;

/// How a stacked defence answers a scoring play.
struct BlockOutcome {
  bool block = false;    ///< The play scores nothing.
  bool discard = false;  ///< The defence is used up.
};

using PlainHook = std::function<void(Alerting&)>;
using TurnHook = std::function<void(Alerting&, Participant& whoseTurn)>;
using PlayEventHook =
    std::function<void(Alerting&, Participant& playingSide, Card& played, const Targets&)>;
using PlayHook = std::function<void(Alerting&, const Targets&)>;
/// `source` is null for a card that has just been created.
using MoveHook = std::function<void(Alerting&, const Cause&, Participant& receiver, Card& moved,
                                    Pile* source, Pile& destination, const CopySource&)>;

struct Hooks {
  TurnHook onTurnStart;
  PlayEventHook onCardPrepare;  ///< May refuse the play, by setting `prevent` of the action.
  PlayEventHook onCardStart;    ///< The stamina is paid.
  PlayHook onCardPlay;          ///< For the played card alone.
  PlayEventHook onCardEnd;      ///< The played card has yet to move to its destination.
  MoveHook onCardMoved;
  TurnHook onTurnEnd;
  PlainHook onRoundEnd;
  /// May change `costToPlay` of the card of `computingFor`.
  std::function<void(Alerting&, Alerting& computingFor)> onComputeCost;
  std::function<BlockOutcome(Alerting&, Card& played, bool canBlock, int points)> onBlock;
  /// Credits the card's statistic, and answers the points that this scored.
  std::function<int(const Card&, const TeamRef&)> onUpdateStats;
  /// Answering false refuses a move that `affecting` causes.
  std::function<bool(const Card&, const Card& affecting)> canBeAffectedBy;

  // No rule calls these; they are there for mods to use among themselves.
  PlainHook onBattleStart;
  TurnHook onDeckShuffled;
  PlainHook onBattleEnd;
  std::function<void(Alerting&, const Cause&, Participant& target, int deltaHP)> onChangeHP;
};

void copyMissingHooks(Hooks& hooks, const Hooks& defaults);

/// One hook made of several, which run in the order given.
template <class... Steps>
auto inOrder(Steps... steps) {
  return [=](auto&&... arguments) { (steps(arguments...), ...); };
}

/// A play event's hook, from a rule that only asks which card was played.
template <class Rule>
auto withPlayedCard(Rule rule) {
  return [=](Alerting& alerting, Participant&, Card& played, const Targets&) {
    rule(alerting, played);
  };
}

void describe(Fields<Cause>& fields);
void describe(Fields<BlockOutcome>& fields);
void describe(Fields<Hooks>& fields);

}  // namespace marrowick
