// What the panels at the end of a competition are made of.

#pragma once

#include <string>

#include "season/schedule/fixture.h"
#include "widgets/button.h"

namespace marrowick {

/// How far a band's darker edge shows beyond it.
inline constexpr double bandEdge = 6;
/// The middle of the band at the foot of a panel, where its buttons are.
inline constexpr double footButtonY = 440;

/// A blue sky with slowly turning rays.
void createRays(ActorId panel, Color tint);
void createFootBand(ActorId panel);
void createHeadline(ActorId panel, std::string_view text, double top, Color color = white);

/// "Final score" at the top of the screen, with the names on either side of the numbers below it.
void createScoreLine(ActorId panel, const SeriesEntry& left, const SeriesEntry& right);
/// The away team first.
void createScoreLineOfGame(ActorId panel, const Matchup& game);

ActorId createContinueButton(ActorId panel, double y, EventHandler onClick);

/// `style` need not name a skin.
ButtonActors createExitButton(ActorId panel, TextButtonStyle style);

/// Up and out of sight. It takes no more clicks on its way.
void liftPanelAway(ActorId panel);

}  // namespace marrowick
