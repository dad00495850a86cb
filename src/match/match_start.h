// The ways onto the match screen and off it.

#pragma once

namespace marrowick {

/// Once, before start-up: gives input what it asks of a match.
void hookMatchScreen();

/// Builds the screen and both sides for the season's current match, and gives the bottom side its
/// first turn.
void startNewMatch(bool isKeyboard);

/// The crowd falls quiet for a break, or leaves after the game.
void suspendMatch(bool gameIsOver);
/// Starts the period that follows a break.
void resumeMatch(bool isKeyboard);

/// Drops the screen and all that it had queued. The match's record stays as it is.
void abandonMatch();

}  // namespace marrowick
