// The last step of a new campaign: one of six levels of difficulty, of which each opens once the
// competition has been won at the one below.

#pragma once

#include "engine/input/event_handlers.h"
#include "engine/input/key_action.h"
#include "engine/screens.h"
#include "season/setup/levels.h"

namespace marrowick {

struct OfferedLevel : Level {
  ActorId actorID;
};

struct LevelView : ScreenView {
  std::vector<OfferedLevel> levels;
};

LevelView& levelView();

/// For the season's competition and teams. It stays hidden.
void createLevelScreen();
void showLevelScreen(bool isKeyboard);

void onButtonSelectedDifficulty(const PointerEvent& click);
void onButtonBackFromLevelScreen(const PointerEvent& click);
void onKeyDownLevelScreen(KeyAction action);

void describe(Fields<OfferedLevel>& fields);
void describe(Fields<LevelView>& fields);

}  // namespace marrowick
