// One side of a match. It is a card, so that it is notified like the cards it holds.

#pragma once

#include "rules/match/team.h"

namespace marrowick {

struct Participant : Card {
  int energyMax = 3;
  int drawCount = 5;
  int handSize = 10;
  int score = 0;
  int fouls = 0;

  int energyCurrent = 0;
  int energyLeftover = 0;  ///< Carried over into its next turn.
  int drawCountBattle = 0;
  int drawCountNext = 0;  ///< What the next round draws.
  int handSizeCurrent = 0;
  int scoredThisTurn = 0;

  Pile hand;
  Pile stack;
  Pile drawPile;
  Pile discardPile;
  Pile removePile;   ///< Out of this match.
  Pile destroyPile;  ///< Out of the deck for good.
  Pile rewards;      ///< Copies of what it picked at the breaks, of which it may keep one.

  TeamPtr originalTeam = std::make_shared<Team>();
  PilePtr deck = std::make_shared<Pile>();  ///< The team's own, during a match.
  Value screen;                             ///< Its scoreboard, for scripts alone.

  bool isHuman() const { return originalTeam->isHuman(); }
  ParticipantPtr shared() { return std::static_pointer_cast<Participant>(shared_from_this()); }
};

/// A clone of the catalogue's prototype. Those of the prototype's `extras` that are named like a
/// side's fields, as "energyMax" is, set these fields.
ParticipantPtr createParticipant();

/// Empties the piles, and sets the current stamina, draw count and hand limit to the starting ones.
void prepareParticipant(Participant& participant);

/// Whether it is one of the side's piles that are not on the table.
bool isPlayerPile(const Participant& side, const Pile& pile);

/// False for the piles whose order the player must not learn.
bool isPileShownInOrder(const Participant& owner, const Pile& pile);

/// The card of the team's deck that `card` descends from, if any.
Card* findCardInMainActorDeck(Card& card, const Participant& actor);

/// Applies `upgrade` to the card, and to whichever counterpart of it outlives the match.
void permanentCardUpgrade(Card& card, Participant& actor,
                          const std::function<void(Card&)>& upgrade);

/// Takes that counterpart out of the deck or the rewards.
void destroyCardFromDeckDuringMatch(Participant& actor, Card& card);

void describe(Fields<Participant>& fields);

}  // namespace marrowick
