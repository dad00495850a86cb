// Which team the viewer edits in the team editor, and what follows a change. The team selection
// names the team before it opens the team's deck; the viewer makes the changes.

#pragma once

#include <functional>

#include "rules/match/team.h"

namespace marrowick {

/// The application installs it.
struct TeamEditor {
  Nullable<Team> editingTeam;
  std::function<void(const Team&)> onRenamed;
  Index replacingCardIndex;  ///< The place of the deck that the next chosen card fills.
};

TeamEditor& teamEditor();

}  // namespace marrowick
