// The icons of both sides' draw, discard and remove piles. A click on one opens the viewer.

#pragma once

#include <functional>
#include <optional>

#include "rules/match/game.h"
#include "widgets/pile_icon.h"

namespace marrowick {

void createPileIcons(const Game& game, ActorId parent);

/// Queues the pile's present size, if it has an icon.
void updateVisiblePileNumber(const Game& game, const Pile& pile, std::string_view context);
void showPileNumbers(const Game& game, Flag show);

/// Stops at the first answer that is not nil, and passes it on.
Value forEachPileIcon(const Game& game, const std::function<Value(PileIcon&)>& visit);

// Both answer an icon without actors when there is none.
PileIcon getPileUI(const Game& game, const Pile& pile);
PileIcon getPileFromIcon(const Game& game, ActorId actor);

PileDescription getPileIconDescription(const Game& game, ActorId actor);

struct PileInfo {
  ParticipantPtr team;
  PilePtr pile;
  std::string name;
};

/// The name box of a scoreboard stands for that side's deck.
std::optional<PileInfo> getPileInfoFromIcon(const Game& game, ActorId actor);

bool onClickLeftPileIcon(const PointerEvent& click);
void onMouseInPileIcon(const PointerEvent& event);
void onMouseOutPileIcon(const PointerEvent& event);

void describe(Fields<PileInfo>& fields);

}  // namespace marrowick
