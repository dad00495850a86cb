// The second step of a new campaign: one of the region's four competitions or, for a custom game, a
// menu in which the player composes one.

#pragma once

#include "engine/input/key_action.h"
#include "engine/screens.h"
#include "season/setup/competitions.h"
#include "widgets/menu/menu_item.h"
#include "widgets/screen.h"

namespace marrowick {

struct OfferedCompetition : Competition {
  ActorId actorID;  ///< Its "Play", unless it is locked.
};

struct CupView : ScreenView {
  std::vector<OfferedCompetition> competitions;
  Nullable<MenuItem> customMenu;
  ActorId mainButton;  ///< Takes the focus.
};

CupView& cupView();

void createCupScreen(std::string_view region);
void createCupScreenUI(std::string_view region, CupView& view, ActorId root, ActorId panel);
void showCupScreen(Entrance entrance, bool isKeyboard);

void onButtonSelectedCompetition(const PointerEvent& click);
void onButtonSelectedCompetitionCustom(const PointerEvent& click);
void onButtonBackFromCompetition(const PointerEvent& click);
void onKeyDownCupScreen(KeyAction action);

void describe(Fields<OfferedCompetition>& fields);
void describe(Fields<CupView>& fields);

}  // namespace marrowick
