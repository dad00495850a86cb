// From two teams to the two sides of a match. A match starts like this:
//
//   setCurrentGame(createNewGame(setup));
//   prepareBattle(game, home, away);
//   triggerTurnStartEvent(game, *game.player);
//   positionCards(game, {.updateCosts = true, .oneByOne = true});
//
// and goes on as "rules/play/turns.h" describes.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

/// Makes both sides, shuffles their draw piles and deals their opening hands. A human team plays
/// the bottom side; of two, the one at home.
void prepareBattle(Game& game, Team& home, Team& away);

/// Links a side of the match to the team it plays for.
void prepareTeam(Participant& side, Team& sourceTeam, const Game& game);

/// Shuffles clones of the team's deck into the draw pile, and uses up what the team was granted for
/// one match.
void setupDrawPile(Participant& participant, Team& seasonTeam, const Game& game);

struct RampValue {
  int value = 0;
  bool capped = false;
};

/// `startValue` in the first fixture and one more in each after it, up to `endValue`.
RampValue increaseDuringSeason(int startValue, int endValue, int currentFixture);

/// The computer's draw count and stamina in a full season.
void setFullSeasonCPU(Participant& enemy, const MatchSetup& setup);

void describe(Fields<RampValue>& fields);

}  // namespace marrowick
