// The unit of the whole game. Catalogue entries, deck cards, rewards, the cards of a match and its
// two sides are all cards. Every one outside the catalogue is a clone that knows its `source`,
// which is how an upgrade or a destruction during a match reaches the deck.

#pragma once

#include "core/geometry.h"
#include "core/scripting/value.h"
#include "rules/cards/card_types.h"
#include "rules/cards/drop.h"
#include "rules/cards/hooks.h"
#include "rules/cards/params.h"

namespace marrowick {

// A card's `position` is one of the five players, from 1 (centre) to 5 (point guard), or the team.
inline constexpr int playersInTeam = 5;
inline constexpr int teamPosition = 6;

constexpr bool isPlayerPosition(int position) {
  return position >= 1 && position <= playersInTeam;
}

int randomPlayerPosition();

/// Where a card of a match came from, and so what a lasting change to it reaches.
enum class Origin { mainDeck = 1, temporary = 2, rewards = 3 };

enum class TargetTypes {
  enemyUnit,
  enemyHand,
  enemyStack,
  enemyRemovePile,
  enemyDrawPile,
  enemyDiscardPile,
  enemyDeck,
  ownUnit,
  hand,
  stack,
  removePile,
  drawPile,
  discardPile,
  deck,
  none,
};

/// The edge of a picture at which its figure is cut off, so that a silhouette must fade out there.
enum class ArtCut { none, bottom };

struct CardArt {
  std::string file;
  std::string name;  ///< A region of the image; empty for all of it.
  bool shotIsRight = false;
  ArtCut cut = ArtCut::none;
  bool transparent = false;

  bool operator==(const CardArt&) const = default;
};

/// What a few cards remember between their hooks. Each is present only on the card that uses it.
struct OwnState {
  std::optional<int> cornerThreeCostReduction;
  std::optional<bool> isFirstCardThisTurn;
  std::optional<bool> defensePlayedThisTurn;
  std::optional<std::string> lastPeriod;
};

using TextLines = std::vector<std::string>;
/// Builds a card's text from its current values.
using Description = std::function<TextLines(const Card&, bool duringBattle)>;
/// Sets `ai` of a card for the side that holds it. It must begin with `aiAlreadyComputed`.
using PriorityRule = std::function<void(Card&, Game&, Participant&)>;

struct Card : Shared<Card> {
  // What a catalogue entry states.
  std::string name = "-";
  CardTypes cardType = CardTypes::none;
  int cost = 0;   ///< For the rest of the match. Below 0 the card cannot be played.
  double ai = 0;  ///< The computer plays the highest first, and nothing that is not above 0.
  Params params;
  DropInfo drop;
  /// Who may carry it, from 1 (point guard) to 5 (centre).
  std::vector<InRange<1, playersInTeam>> positions;
  CardArt gfx;
  std::optional<Color> color;
  TargetTypes targetType = TargetTypes::none;
  bool isPassiveEffect = false;  ///< It draws from the stack, not when it is played.
  std::optional<int> burden;     ///< Its extra cost for the rest of the turn.
  OwnState state;
  Description description;
  Hooks hooks;
  PriorityRule computeAI;
  Extras extras;

  // What it gains in use.
  std::string cardID;
  Nullable<Card> source;
  Origin origin = Origin::mainDeck;
  int position = teamPosition;
  std::optional<std::string> playerName;
  int costThisTurn = 0;
  int costToPlay = 0;  ///< What a play takes: `costThisTurn`, as the cards in play change it.
  std::optional<int> removesBlock;  ///< As last rated: 2 when a Block would stop it, 1 a Foul.

  // While it is shown.
  ActorId actorID;
  ActorId okvirID;  ///< The frame, which takes clicks and the focus.
  ActorId slikaID;  ///< The art.
  ActorId opisID;   ///< The description's label.
  ActorId costID;
  int costText = -1;
  std::string descriptionText;
  bool selected = false;
  std::optional<Point> activationPosition;
  double activationOffsetY = 0;

  /// Whether it is a copy of that catalogue entry.
  bool is(std::string_view id) const { return cardID == id; }
  bool is(CardTypes type) const { return cardType == type; }

  /// 0 for a parameter that the card lacks.
  int param(std::string_view key) const;
  void setParam(const Param::Entry& entry);
  /// Does nothing to a card that lacks the parameter.
  void addToParam(std::string_view key, int amount);
  /// Sets all three costs.
  void setCost(int newCost) { cost = costThisTurn = costToPlay = newCost; }
};

CardPtr getDefaultCard();

/// A card that a player can carry and that has no player yet gets one at random.
CardPtr cloneCard(Card& card);

/// Visits the card, its source, and so on, until `visit` answers true. Answers whether it did.
bool iterateAncestors(Card* card, const std::function<bool(Card&)>& visit);

enum class CostField { cost, costThisTurn, costToPlay };

/// By 1 unless told otherwise, and never below 0.
void reduceCost(Card& card, CostField field, std::optional<int> amount = {});

/// How many cards playing it brings into the hand.
int getObtainCount(const Card& card);

/// Raises every number of the card by 1, but neither its flags nor PULL.
void boostCard(Card& card);

/// "Dunk" becomes "Dunk+", then "Dunk+2", "Dunk+3".
std::string upgradeCardName(std::string_view name);

void describe(Enumerators<Origin>& origins);
void describe(Enumerators<TargetTypes>& targets);
void describe(Enumerators<ArtCut>& cuts);
void describe(Enumerators<CostField>& costs);
void describe(Fields<CardArt>& fields);
void describe(Fields<OwnState>& fields);
void describe(Fields<Card>& fields);

}  // namespace marrowick
