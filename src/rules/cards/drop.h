// When a card may be offered as a reward.

#pragma once

#include <variant>

#include "rules/cards/pile.h"

namespace marrowick {

/// Who can carry a card: one of the five players, the team as a whole, or either.
enum class Drop { unset = -1, never = 0, player = 1, team = 2, both = 3 };

/// Whether a card of scope `has` answers a request for scope `needs`.
bool matchesScope(Drop has, Drop needs);

using CopyLimitRule = std::function<int(const Pile& deck)>;
/// A card is offered only while the deck holds fewer copies of it than this.
using CopyLimit = std::variant<int, CopyLimitRule>;

int getCopyLimit(const CopyLimit& limit, const Pile& deck);

/// Whether the deck holds fewer copies of the card than `limit` allows.
bool hasRoomFor(const Pile& deck, const Card& card, const CopyLimit& limit);

/// The lower the tier, the stronger the card. Those above this one only arise during a match.
inline constexpr int highestOfferedTier = 7;

/// Validation refuses a card that leaves out anything but `minlevel`.
struct DropInfo {
  static constexpr int unset = -1;

  int tier = unset;
  Drop scope = Drop::unset;
  CopyLimit maxCPU = unset;
  CopyLimit maxHuman = unset;
  std::optional<int> minlevel;  ///< The difficulty that unlocks the card.

  bool isUnlockedAt(int level) const { return minlevel.value_or(0) <= level; }
};

void describe(Enumerators<Drop>& scopes);
void describe(Fields<DropInfo>& fields);

}  // namespace marrowick
