// What every hook receives: the card being notified, its owner, and where it lies.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

struct Alerting : Shared<Alerting> {
  Alerting(Game& match, Participant& owner, Card& notified, std::optional<Index> inHand = {},
           std::optional<Index> inStack = {})
      : game(match), actor(owner), card(notified), handIndex(inHand), stackIndex(inStack) {}
  // It owns nothing that it refers to, so no copy may outlive the call. See `createAlerting`.
  Alerting(const Alerting&) = delete;

  Game& game;
  Participant& actor;
  Card& card;  ///< The side itself when no card is being notified.
  /// The played card has neither while it hears of its own play, except in `onCardPlay`.
  std::optional<Index> handIndex;
  std::optional<Index> stackIndex;

  bool isKeyboard = true;
  bool delayedCallback = false;           ///< The play waits for a human to pick cards.
  std::function<void()> callback;         ///< The rest of that play.
  std::map<CardPtr, PilePtr> pullOrigin;  ///< Where each card that this hook pulled came from.

  bool isHeld() const { return handIndex.has_value(); }
  bool isStacked() const { return stackIndex.has_value(); }
  bool isCard(const Card& other) const { return &card == &other; }
  bool isOwner(const Participant& side) const { return &actor == &side; }
  Participant& opponent() const { return getOtherActor(game, actor); }
  /// The owner, and the notified card if there is one.
  Cause cause() const { return isCard(actor) ? Cause(actor) : Cause(actor, card); }
};

using AlertingPtr = std::shared_ptr<Alerting>;

/// One that may be kept, because it keeps the match, the side and the card alive.
AlertingPtr createAlerting(Game& game, Participant& actor, Card* card,
                           std::optional<Index> handIndex = {},
                           std::optional<Index> stackIndex = {});

void describe(Fields<Alerting>& fields);

}  // namespace marrowick
