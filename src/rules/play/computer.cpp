#include "rules/play/computer.h"

#include <cmath>

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "rules/match/sounds.h"
#include "rules/play/dispatch.h"
#include "rules/play/play_card.h"
#include "rules/play/timekeeping.h"

namespace marrowick {
namespace {

/// With no more than this many seconds of regulation left, only points matter.
constexpr int endgameSeconds = 120;

/// By how much the side would still trail in the endgame, after scoring with its whole hand.
int pointsStillNeeded(const Game& game, const Participant& side) {
  int needed = getOtherActor(game, side).score - side.score;
  if (needed <= 0) return needed;
  if (game.gameClock.regulationSecondsLeft() > endgameSeconds) return 0;
  for (const CardPtr& card : side.hand) needed -= card->param(Param::POINTS);
  return needed;
}

bool isNeedlessNoise(const Card& card, const Game& game) {
  constexpr int loudEnough = 80;
  constexpr int worthMakingAnyway = 20;
  if (game.noise <= loudEnough || game.gameClock.regulationSecondsLeft() <= endgameSeconds) {
    return false;
  }
  const int noise = card.param(Param::NOISE);
  return noise > 0 && noise < worthMakingAnyway && card.param(Param::POINTS) == 0;
}

void adjustToSituation(Card& card, const Game& game, int pointsNeeded) {
  constexpr int bonusForFindingShots = 80;
  if (pointsNeeded > 0 && getObtainCount(card) > 0 && !card.isPassiveEffect) {
    rkLog("AI +80 for card draw", card.name);
    card.ai += bonusForFindingShots;
  } else if (isNeedlessNoise(card, game)) {
    rkLog("AI /2 for pure noise card", card.name);
    card.ai = std::floor(card.ai / 2);
  }
}

bool meetsDefence(const Card& card) {
  return card.removesBlock.value_or(0) > 0;
}

/// Whether one card is played before another. Among cards that tie on all but their noise this is
/// no consistent order.
struct PlaysBefore {
  int stamina = 0;
  int secondsLeft = 0;

  bool operator()(const Card& a, const Card& b) const {
    constexpr int lowStamina = 4;
    constexpr int lastSeconds = 20;
    if (a.ai != b.ai) return a.ai > b.ai;
    if (const int more = getObtainCount(a) - getObtainCount(b)) return more > 0;
    if (meetsDefence(a) && meetsDefence(b)) {
      if (leavesMoreFor(a, b)) return true;
      if (leavesMoreFor(b, a)) return false;
    }
    if (stamina < lowStamina || secondsLeft < lastSeconds) {
      if (const int more = a.param(Param::POINTS) - b.param(Param::POINTS)) return more > 0;
    }
    const auto costs = [](const Card& card) {
      return std::tuple(card.costToPlay, card.costThisTurn, card.cost);
    };
    if (costs(a) != costs(b)) return costs(a) < costs(b);

    // A shot that will be stopped would waste its noise.
    const int moreNoise = a.param(Param::NOISE) - b.param(Param::NOISE);
    return moreNoise > 0 ? !meetsDefence(a) : moreNoise < 0 && meetsDefence(b);
  }

  /// Whether both can be paid for with `first` first, and more cheaply than the other way round.
  bool leavesMoreFor(const Card& first, const Card& second) const {
    const int total = first.costToPlay + second.costThisTurn;
    return total <= stamina && total < second.costToPlay + first.costThisTurn;
  }
};

/// By insertion, because `std::sort` may leave its bounds when the order is not consistent.
void sortHand(Pile& cards, const PlaysBefore& playsBefore) {
  for (std::size_t next = 1; next < cards.size(); ++next) {
    for (std::size_t at = next; at > 0 && playsBefore(*cards[at], *cards[at - 1]); --at) {
      std::swap(cards[at], cards[at - 1]);
    }
  }
}

/// Answers whether there was a card that could be paid for and was not refused.
bool playBestCard(Game& game, Participant& side) {
  const Pile order = orderCardsByAIscore(game, side);
  matchView().forgetSounds();
  for (const CardPtr& card : order) {
    if (card->costToPlay > side.energyCurrent) continue;
    rkLog("* AI playing card ", card->name, " clock=", game.gameClock.secondsPassed);
    Targets targets;
    if (card->targetType == TargetTypes::enemyUnit) targets = {getOtherActor(game, side).shared()};
    if (playCard(game, side, *card, targets)) return true;
  }
  return false;
}

}  // namespace

bool aiAlreadyComputed(Card& card, Game& game) {
  MODDABLE(aiAlreadyComputed, card, game);
  const bool isFirstTime = game.aiComputed.insert(card.shared_from_this()).second;
  return !isFirstTime || game.isValidatingCards;
}

PriorityRule guarded(PriorityRule rule) {
  return [rule = std::move(rule)](Card& card, Game& game, Participant& side) {
    if (!aiAlreadyComputed(card, game)) rule(card, game, side);
  };
}

PriorityRule defaultComputeAI(double priority) {
  MODDABLE(defaultComputeAI, priority);
  return [priority](Card& card, Game& game, Participant&) {
    if (!aiAlreadyComputed(card, game)) card.ai = priority;
  };
}

double rateCard(Card& card, Game& game, Participant& side) {
  if (card.computeAI) card.computeAI(card, game, side);
  return card.ai;
}

Pile orderCardsByAIscore(Game& game, Participant& side) {
  MODDABLE(orderCardsByAIscore, game, side);
  constexpr std::size_t cardsLogged = 10;
  game.aiComputed.clear();
  const int pointsNeeded = pointsStillNeeded(game, side);
  rkLog("AI.needToScore = ", pointsNeeded);

  Pile order;
  order.reserve(side.hand.size());
  processCards(side.hand, [&](Index, Card& card) {
    if (rateCard(card, game, side) <= 0) {
      return rkLog("INFO: Card has AI score less than 1.", card.name, card.ai);
    }
    adjustToSituation(card, game, pointsNeeded);
    order.add(card);
  });
  sortHand(order, {side.energyCurrent, game.gameClock.regulationSecondsLeft()});

  for (std::size_t index = 0; index < std::min(order.size(), cardsLogged); ++index) {
    rkLog("AI:", order[index]->ai, order[index]->name, order[index]->costToPlay);
  }
  return order;
}

bool aiPlayTurn(Game& game, Participant& side) {
  MODDABLE(aiPlayTurn, game, side);
  rkLog("-------------- aiPlayTurn ---------------");
  game.isAutoPlayActive = true;
  for (Pile before = side.hand; playBestCard(game, side); before = side.hand) {
    playWhooshIfSilent();
    positionCards(game, {.updateCosts = true});
    if (game.action.instant) {
      // Only a mod's replacement keeps a played card where it was, and the same card would be
      // played again for ever.
      if (side.hand == before) return false;
      continue;
    }
    if (isEndOfQuarter(game)) return true;
    if (addShotClock(game, -1)) return false;
  }
  return false;
}

}  // namespace marrowick
