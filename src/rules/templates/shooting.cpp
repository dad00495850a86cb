/*
 * Carries a shot from its start to the score, rates shots for the computer, and does the simpler
 * work for stamina and noise. `onCardStart` enters the shot's points in the current action, and
 * `onCardPlay` later scores the action's total, so whatever changes the entries in between decides
 * the result. That order is needed, as the total has nothing of the shot before it has started.
 * The rating weighs the defender's stack, the cost and the clock, and leaves its result in the
 * card's `ai` and `removesBlock`.
 */
#include "rules/templates/shooting.h"

#include "core/scripting/moddable.h"
#include "rules/match/match_view.h"
#include "rules/play/computer.h"
#include "rules/play/gains.h"

namespace marrowick {
namespace {

// The values of a card's `removesBlock`.
constexpr int meetsFoul = 1;
constexpr int meetsBlock = 2;

/// Whether a foul is more likely to give free throws than to be shrugged off.
bool foulIsCostly(const Participant& defender, const PeriodTime& time) {
  constexpr int foulsToSpare = 3;
  constexpr int lastSeconds = 10;
  // Costly from the fourth foul in any period, or from the last quarter on while more than 10
  // seconds are left. With 10 seconds or fewer, only the number of fouls counts.
  return defender.fouls > foulsToSpare ||
         (time.period >= quartersInGame && time.secondsLeft > lastSeconds);
}

/// What the shot is worth in points against the defender's stack, and sets its `removesBlock`. A
/// shot that will be stopped is worth a little for clearing the way.
double worthAgainst(Card& shot, const Participant& defender, const PeriodTime& time) {
  constexpr double worthOfAndOne = 1.1;
  constexpr double worthOfClearingBlock = 1.02;
  constexpr double worthOfDrawingFoul = 1.05;
  const int points = shot.param(Param::POINTS);
  const Pile& stack = defender.stack;
  if (shot.param(Param::UNSTOPPABLE) > 0) {
    // Blocks are ignored and `removesBlock` is left as it was. With a foul in the stack, 2 points
    // are worth 2 + 1.1 = 3.1.
    return stack.countCopies("foul") > 0 ? points + worthOfAndOne : points;
  }

  // Only the first block or foul in the stack counts, so a foul that lies behind a block does not
  // change the worth.
  const std::optional<Index> first =
      stack.findFirst([](const Card& card) { return card.is("block") || card.is("foul"); });
  if (!first) return points;
  shot.removesBlock = stack[*first]->is("block") ? meetsBlock : meetsFoul;
  // A shot of 3 points is worth just 1.02 against a block. Against a foul it is worth 1.05 if the
  // foul is costly, and its full 3 if not.
  if (shot.removesBlock == meetsBlock) return worthOfClearingBlock;
  return foulIsCostly(defender, time) ? worthOfDrawingFoul : points;
}

/// In the last minute of a period shots come before almost everything, and free ones first.
double lastMinutePriority(const Card& shot, double worth) {
  constexpr double worthOfBeingFree = 4;
  constexpr double perWorth = 40;
  constexpr double lowest = 120;
  constexpr double highest = 199;
  if (shot.costToPlay < 1) worth += worthOfBeingFree;
  // A 2-point shot that costs 1 arrives with a priority of 65 and a worth of 2, which gives 65 +
  // 80 = 145. If it costs nothing its worth rises to 6, and 65 + 240 = 305 is cut to 199.
  return std::clamp(shot.ai + perWorth * worth, lowest, highest);
}

}  // namespace

namespace TShoot {

void onCardStart(Alerting& alerting, Participant& playingSide, Card& played,
                 const Targets& targets) {
  MODDABLE(TShoot::onCardStart, alerting, playingSide, played, targets);
  if (!alerting.isCard(played)) return;
  const Cause cause(playingSide, played);
  // Entered in the action rather than scored, so that the shot can still be changed before
  // `ifScored` adds up the entries.
  alerting.game.action.points.push_back({.actorReason = cause.actor,
                                         .cardReason = cause.card,
                                         .cardPerformingChange = cause.card,
                                         .unit = cause.actor,
                                         .amount = played.param(Param::POINTS)});
  matchView().shotTaken(played);
}

bool onCardPlay(Alerting& alerting, const Targets& targets) {
  MODDABLE(TShoot::onCardPlay, alerting, targets);
  return ifScored(alerting, [&](Game& game, int points) {
    // Scores the total of the action, which may differ from the card's own POINTS.
    scorePoints(game, alerting.actor, alerting.card, points);
  });
}

bool ifScored(Alerting& alerting, const std::function<void(Game&, int points)>& operation) {
  MODDABLE(TShoot::ifScored, alerting, operation);
  // Read once, before `operation` runs, so the answer does not depend on what that does to the
  // action. A total of 0 or less counts as not scored, and an empty `operation` just asks the
  // question.
  const int points = alerting.game.action.totalPoints();
  if (points > 0 && operation) operation(alerting.game, points);
  return points > 0;
}

std::function<bool(Card&, Game&, Participant&)> computeAI(double base) {
  MODDABLE(TShoot::computeAI, base);
  return [base](Card& card, Game& game, Participant& side) {
    // True means that a priority was there already and is kept; false means that it was worked out
    // here.
    if (aiAlreadyComputed(card, game)) return true;
    rate(card, game, side, base);
    return false;
  };
}

void rate(Card& card, const Game& game, const Participant& side, double base) {
  constexpr double worthlessShot = 55;
  constexpr double perWorth = 5;
  // Cleared first, or a value from an earlier rating would remain after the defender's stack has
  // changed.
  card.removesBlock.reset();
  // A base below 1 is itself the priority. Any other base only asks for the computation below, and
  // its size is not used.
  if (base < 1) {
    card.ai = base;
    return;
  }
  const PeriodTime time = getSecondsAndPeriod(game.gameClock, Border::startsPeriod);
  // A free shot is divided by 1, like one that costs 1. For 3 points at a cost of 2 the worth is
  // 1.5, and the priority 55 + 5 * 1.5 = 62.5.
  const double worth =
      worthAgainst(card, getOtherActor(game, side), time) / std::max(1, card.costToPlay);
  card.ai = worthlessShot + perWorth * worth;
  // Must follow the line above, because the last-minute priority builds on the `ai` just set.
  if (time.secondsLeft < secondsPerMinute && card.param(Param::POINTS) > 0) {
    card.ai = lastMinutePriority(card, worth);
  }
}

Params createParams(int amount) {
  MODDABLE(TShoot::createParams, amount);
  return {Param::points(amount)};
}

}  // namespace TShoot

namespace TEnergy {

void onCardPlay(Alerting& alerting, const Targets& targets) {
  MODDABLE(TEnergy::onCardPlay, alerting, targets);
  addEnergy(alerting.game, alerting.cause(), alerting.actor, alerting.card.param(Param::ENERGY));
}

Params createParam(int amount) {
  MODDABLE(TEnergy::createParam, amount);
  return {Param::energy(amount)};
}

}  // namespace TEnergy

namespace TNoise {

void onCardPlay(Alerting& alerting, const Targets& targets) {
  MODDABLE(TNoise::onCardPlay, alerting, targets);
  addNoise(alerting.game, alerting.actor, &alerting.card, alerting.card.param(Param::NOISE));
}

void addIfScored(Alerting& alerting, const Targets& targets) {
  MODDABLE(TNoise::addIfScored, alerting, targets);
  // Depends on the points in the action, so the shot must have been entered first. The noise is
  // added once, however many points there are.
  TShoot::ifScored(alerting, [&](Game&, int) { onCardPlay(alerting, targets); });
}

void computeAI(Card& card, const Game& game, const Participant& side, double low, double high) {
  MODDABLE(TNoise::computeAI, card, game, side, low, high);
  constexpr int loudEnoughAtHome = 60;
  constexpr int quietEnoughAway = 10;
  constexpr int tooLoudToMatter = 90;
  const bool isContent =
      isActorHome(game, side) ? game.noise > loudEnoughAtHome : game.noise < quietEnoughAway;
  // At home a noise of 60 still gets `high` and 61 gets `low`. Away, 9 gets `low` and 10 to 90 get
  // `high`. Above 90 both sides get `low`.
  card.ai = isContent || game.noise > tooLoudToMatter ? low : high;
}

Params createParam(int amount) {
  MODDABLE(TNoise::createParam, amount);
  return {Param::noise(amount)};
}

}  // namespace TNoise

}  // namespace marrowick
