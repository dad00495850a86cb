// The random events that a human team meets after a game: a little story with two or three
// options, each of which changes the team's deck.

#pragma once

#include "rules/match/team.h"
#include "season/rewards/reward_period.h"

namespace marrowick {

struct EventOffer {
  std::string title;  ///< The caption; it may be empty.
  CardPtr card = std::make_shared<Card>();
};

/// An event's options, from one `prepare` to the next.
struct EventData {
  TeamPtr team = std::make_shared<Team>();
  std::vector<EventOffer> drops;
  Pile cards;            ///< Where the options preview a change: the deck card behind each.
  Nullable<Team> other;  ///< The partner in a trade.
};

struct RewardEvent {
  // What `allow` answers. Less than these, and the event cannot happen.
  static constexpr int firstChoice = 3;
  static constexpr int secondChoice = 2;

  std::string icon;  ///< Its id, and its picture in "events/".
  std::string name;
  std::string info;
  bool hasArrow = false;  ///< The first option is the team's card, which the others would replace.

  std::function<int(const TeamRef&)> allow;
  std::function<void(RewardEvent&, Team&)> prepare;
  std::function<void(RewardEvent&, Index option)> activate;
  /// Undoes what `prepare` did to the deck. Most events need none.
  std::function<void(RewardEvent&)> skip;

  EventData data;
  Extras extras;
};

struct RewardEvents : std::vector<RewardEvent> {};

/// In the current language.
RewardEvents createRewardEvents();
RewardEvents& rewardEvents();

/// Throws unless the period `isEvent`.
RewardEvent& getRewardEvent(RewardPeriod period);

/// One of the events that suit the team best, or `noEvent`.
RewardPeriod getRandomEvent(const TeamRef& team);

/// The catalogue entries that training can turn the card into, at this level and with this deck.
Pile getCardUpgrades(const Card& card, const Pile& deck);

bool trickOrTreatFilter(std::optional<Index> index, const Card& card);

/// For the console.
void disableAllEventsExcept(std::string_view icon);

void describe(Fields<EventOffer>& fields);
void describe(Fields<EventData>& fields);
void describe(Fields<RewardEvent>& fields);

}  // namespace marrowick
