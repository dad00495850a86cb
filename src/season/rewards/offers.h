// What a human team is offered before a game, at its breaks and after it, and where a pick goes.
// An offer is answered once, by `takeReward` or `skipReward`.

#pragma once

#include "rules/match/game.h"
#include "rules/match/rewards.h"
#include "season/rewards/reward_period.h"

namespace marrowick {

/// An offer that is due. It is made up only when its turn comes.
struct ScheduledReward {
  RewardPeriod period = RewardPeriod::preGame;
  TeamRef team;
};

using ScheduledRewards = std::vector<ScheduledReward>;

struct RewardOffer {
  RewardPeriod period = RewardPeriod::preGame;
  TeamPtr team = std::make_shared<Team>();
  /// The side that plays for the team, at a break and after the game.
  Nullable<Participant> side;
  /// In the order in which they are shown, each with its `origin`. Those of an event are the cards
  /// of its `data.drops`.
  Pile pile;
  /// At halftime: the team has not earned the third card, whose place is shown as locked.
  bool isBonusLocked = false;
};

/// At a break and after the game, the team must be playing in `game`.
RewardOffer createRewardOffer(const TeamRef& team, RewardPeriod period, const Game& game);

/// Takes the card at that place of the offer's pile; a break's card joins the side's draw pile in
/// `game`.
void takeReward(const RewardOffer& offer, Index choice, Game& game);
void skipReward(const RewardOffer& offer);

struct Tiers {
  int min = 1;
  int max = 1;
};

/// `pickRewards`, among the cards that the season's level has unlocked. A full season unlocks all.
void addRewards(Pile& pile, const RewardRequest& request, Drop dropScope, const TeamRef& team,
                const IndexFilter& filter = {});

// The parts of an offer. Each appends to `pile` what the team may still take.

/// The first card before the fixture that has this number, counted from 1.
void offerPreGameCard(Pile& pile, const TeamRef& team, int fixtureNumber);
/// What follows it, unless an essential card does.
void offerFurtherPreGameCards(Pile& pile, const TeamRef& team);
void offerBreakCards(Pile& pile, const TeamRef& team, RewardPeriod period, bool withBonus);

/// At a few fixtures, a card that no deck should be without. Answers whether one was added.
bool givePlayerEssentialCards(Pile& pile, const TeamRef& team);
/// Adds one of the `templates` unless the pile or the deck holds any. Answers whether it did.
bool ensurePlayerHasOneOfCards(Pile& pile, const TeamRef& team, const Pile& templates);

void describe(Fields<ScheduledReward>& fields);
void describe(Fields<RewardOffer>& fields);

}  // namespace marrowick
