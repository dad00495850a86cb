// Every change of a card's place. The pile that a card lies in decides who owns it.

#pragma once

#include "rules/match/alerting.h"

namespace marrowick {

/// Whether the cards in play hear of a move.
enum class Notify { no, yes };

/// `source` is null for a card that has just been created. Answers false, and changes nothing, when
/// the card refuses its cause, is not in `source`, or is in `destination` already.
bool moveCard(Game& game, const Cause& cause, Participant& receiver, Card& card, Pile* source,
              Pile& destination, CardPosition position = CardPosition::atEnd,
              Notify notify = Notify::yes, const CopySource& copySource = {});

/// A card leaves the table. On its way to a destroy pile it also leaves its team's deck.
void moveCardOffscreen(Game& game, Card& card, const Pile& destination);

/// Asks that the card which `actor` is playing end up in `pile`. The more final place wins.
void upgradeDestination(Game& game, Participant& actor, Pile& pile);

void discardPlayerStack(Alerting& alerting, const IndexFilter& filter = {});
/// The cause is the alerting's.
void discardPlayerHand(Alerting& alerting, Participant& actor, const Pile* ignoreList,
                       Notify notify);

/// Clones `card` into a pile of `receiver`: on top of the draw pile, if a full hand was asked for.
/// A shot that is given no player's `position` gets one at random.
CardPtr createNewCard(Game& game, const Cause& cause, Participant& receiver, Card& card, Pile& pile,
                      CardPosition pilePosition, bool addAnimation, int position,
                      const CopySource& copySource);

/// The usual case: the notified card gives its owner a card for this match only.
CardPtr createOwnCard(Alerting& alerting, Card& entry, Pile& pile, CardPosition pilePosition,
                      int position = teamPosition);

void describe(Enumerators<Notify>& choices);

}  // namespace marrowick
