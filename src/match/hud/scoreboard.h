// Each side's panel at the left edge: its name and score, and its fouls, draws, stamina and hand.

#pragma once

#include <optional>

#include "core/geometry.h"
#include "rules/match/game.h"
#include "season/schedule/fixture.h"

namespace marrowick {

/// The series that the match belongs to. Null in a league, and in a round of single games.
const Series* currentSeries();

/// Answers the panel.
ActorId createScoreboard(ActorId parent, const Participant& participant, bool isTop);
void createBoxGlow(ActorId glow, Point centre, Size size);

// These write at once. A bonus of 0 is not shown.
void setScoreLabel(ActorId label, int score);
void setStaminaText(ActorId label, int current, int maximum, int bonus);
void setFoulsText(ActorId label, int fouls);
void setDrawCardText(ActorId label, int count, int bonus);
void setHandSizeText(bool isBottomSide, int cards, int maximum);

// These queue what the side has now.
void setVisibleScore(ActorId label, int score, bool isPlayer);
void setScoreDelayed(const Participant& participant);
/// The heart follows the side to play.
void setStaminaTextDelayed(const Game& game, const Participant& participant,
                           std::optional<int> forcedValue = {});
void setFoulsTextDelayed(const Participant& participant);
void setDrawCardTextDelayed(const Game& game, const Participant& participant);
void updateHandSize(const Game& game, const Participant& participant);

/// All four rows, without the crowd's bonuses.
void updateScoreboard(const Participant& participant);

}  // namespace marrowick
