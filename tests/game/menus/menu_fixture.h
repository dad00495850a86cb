#pragma once

#include "engine/engine.h"
#include "engine/input/focus.h"
#include "game_support/game_fixture.h"
#include "menus/main_menu.h"
#include "support/temporary_directory.h"
#include "widgets/menu/menu_actions.h"

namespace marrowick {

class MenuFixture : public GameFixture {
 protected:
  using GameFixture::GameFixture;

  /// The last item of the main menu's tree with that label. Throws when there is none.
  static MenuItem& item(std::string_view label) {
    MenuItem* found = nullptr;
    findMenuItem(*mainMenuTree(), [&](MenuItem& candidate) {
      if (candidate.label == label) found = &candidate;
      return false;
    });
    if (!found) throw std::runtime_error("no item \"" + std::string(label) + "\"");
    return *found;
  }

  static std::string focusedLabel() {
    const FoundMenuItem found = actor2menu(inputFocus(), *mainMenuTree());
    return found ? found.item->label : "";
  }

  /// Builds the main menu anew, with a node that a script makes in the place of the team editor's.
  void addEntry(const std::string& node) {
    console("EXEC:function getTeamEditorMenu() return " + node + " end");
    createMainMenu();
    settle();
  }
};

}  // namespace marrowick
