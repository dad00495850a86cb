/*
 * Applies gains to a side or to the crowd meter, then passes the result to the match view. Sums
 * are clamped or saturated, so repeated bonuses cannot wrap round. The stamina and points of a
 * human are then measured against the milestone tables at the top, which name the achievements to
 * grant. Noise is a single meter shared by both sides through the game, and the two crowd bonus
 * tests read it when a round is prepared.
 */
#include "rules/play/gains.h"

#include <limits>

#include "core/log.h"
#include "core/numbers.h"
#include "core/scripting/moddable.h"
#include "rules/cards/hints.h"
#include "rules/match/sounds.h"

namespace marrowick {
namespace {

struct Milestone {
  int atLeast;
  std::string_view achievement;
};

using Milestones = std::array<Milestone, 2>;

constexpr Milestones staminaMilestones{{{50, "cardio"}, {100, "stamina"}}};
constexpr Milestones scoreMilestones{{{100, "score100"}, {200, "score200"}}};
constexpr Milestones turnScoreMilestones{{{20, "drill"}, {50, "mark"}}};

// The tests do not exclude one another, so one big jump grants both steps: a score that goes from
// 90 to 210 reaches 100 and 200. A value that stays above a step has the same name sent again on
// the next call.
void grantReached(const Milestones& milestones, int value) {
  for (const Milestone& milestone : milestones) {
    if (value >= milestone.atLeast) matchView().achieved(milestone.achievement);
  }
}

// The sum is made in 64 bits, so two large ints cannot overflow before the clamp. With a lowest of
// 0, a value of 8 and an amount of -12 give -4, which becomes 0.
int addWithin(int value, int amount, int lowest, int highest) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, lowest, highest));
}

void cheer() {
  static const SoundChoice cheers =
      std::vector<std::string>{"cheer/03-woohoo.wav",        "cheer/03-yeah.wav",
                               "cheer/06-cheer-longer.wav",  "cheer/07-cheer-nice.wav",
                               "cheer/07-cheer2.wav",        "cheer/09-cheer-aplauz.wav",
                               "cheer/09-cheer-aplauz2.wav", "cheer/09-cheer-aplauz3short.wav",
                               "cheer/14-cheer-mild2.wav",   "cheer/14-cheer-woo-cut.wav",
                               "cheer/14-cheer-aplauz5.wav"};
  crowdSfx(cheers);
}

void chantOncePerPeriod(Game& game) {
  const int period = getSecondsAndPeriod(game.gameClock, Border::startsPeriod).period;
  // The exchange stores the current period and hands back the one stored before, so a second call
  // in the same period finds them equal and leaves without a sound.
  if (std::exchange(game.cheerSfxPeriod, period) == period) return;
  crowdSfx(std::vector<std::string>{"cheer/02-chant1.wav", "cheer/02-chant2.wav",
                                    "cheer/02-chant3.wav"});
}

}  // namespace

void addEnergy(Game& game, const Cause& cause, Participant& target, int amount) {
  MODDABLE(addEnergy, game, cause, target, amount);
  // Doubling stamina again and again soon passes any integer.
  using Limits = std::numeric_limits<int>;
  target.energyCurrent = addWithin(target.energyCurrent, amount, Limits::min(), Limits::max());
  // The gain itself is shown just for the player's side, and just when a card raised its stamina.
  // Losses, gains without a card and changes to the enemy have their new total reported instead.
  if (&target != game.player.get() || amount <= 0 || !cause.card) return reportStamina(target);
  if (target.isHuman()) grantReached(staminaMilestones, target.energyCurrent);
  matchView().staminaGained(
      *cause.card, amount,
      game.scheduleStaminaAnimationsOnMain ? GainMoment::roundStart : GainMoment::other);
}

void reportStamina(Participant& side) {
  if (side.isHuman()) grantReached(staminaMilestones, side.energyCurrent);
  matchView().staminaChanged(side);
}

void addNoise(Game& game, Participant& side, const Card* card, int amount) {
  MODDABLE(addNoise, game, side, card, amount);
  const int change = isActorHome(game, side) ? amount : -amount;
  // This looks at the direction of the meter, not at the sign of the amount: visitors with an
  // amount of -3 raise it by 3 and are cheered for it.
  if (change > 0) cheer();
  // Read before the meter moves, so that the chant belongs to crossing the line from below and not
  // to staying above it.
  const bool wasQuiet = game.noise < NoiseLine::stamina;
  game.noise = addWithin(game.noise, change, 0, loudestNoise);
  if (wasQuiet && game.noise >= NoiseLine::stamina) chantOncePerPeriod(game);
  if (game.isHomeGame && game.noise == loudestNoise) matchView().achieved("noise");
}

void scorePoints(Game& game, Participant& target, Card& card, int amount) {
  MODDABLE(scorePoints, game, target, card, amount);
  static const SoundChoice netSounds = std::vector<std::string>{"shot.wav", "shot2.wav"};
  if (amount <= 0) return;
  matchView().shotScored(card, target);
  sfx(netSounds);
  target.score = addSaturated(target.score, amount);
  rkLog(game.player->name, game.player->score, "vs", game.enemy->score, game.enemy->name);
  matchView().scoreChanged(target);

  if (target.isHuman()) {
    grantReached(scoreMilestones, target.score);
    // Kept for humans alone, and set back to zero by startNewRound.
    target.scoredThisTurn = addSaturated(target.scoredThisTurn, amount);
    grantReached(turnScoreMilestones, target.scoredThisTurn);
  }
  Team& team = *target.originalTeam;
  // One assist is counted for a scoring call, however many points it brings, and it goes to the
  // first entry among the passes.
  if (const Claims& passes = game.action.passes; !passes.empty()) {
    ++team.statsAt(passes.begin()->second->position).assists;
  }
  creditPoints(team.statsAt(card.position), amount);
}

bool hasCrowdDrawBonus(const Game& game, const Participant& side) {
  return game.noise >= NoiseLine::draw && isActorHome(game, side);
}

bool hasCrowdStaminaBonus(const Game& game, const Participant& side) {
  return game.noise >= NoiseLine::stamina && isActorHome(game, side);
}

}  // namespace marrowick
