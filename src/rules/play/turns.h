// The course of a match, from the human's side. Four calls drive it: `play` with a card, `play`
// without one to end the turn, `autoPlay` to have the turn played, and `resumeAfterBreak` once the
// view has dealt with the end of a period. The computer's turn runs whole inside the call that ends
// the human's.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

inline constexpr std::optional<Index> endOfTurn;

/// Plays the card at `index` in the hand of the side to play, or ends its turn.
void play(Game& game, std::optional<Index> index, bool isKeyboard);

/// The computer plays one turn for a human side, and ends it.
void autoPlay(Participant& side, Game* game = nullptr);

/// Starts the next period.
void resumeAfterBreak(Game& game);

void endPlayerTurn(Game& game, Participant& side, bool isKeyboard);
/// Passes the turn between two humans.
void endTurnPvP(Game& game, Participant& side);
void startNewRound(Game& game);
/// Discards both hands, refills the stamina and draws the new hands.
void endRound(Game& game);

}  // namespace marrowick
