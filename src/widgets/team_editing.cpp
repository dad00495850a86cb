/*
 * Hands out the installed `TeamEditor` by reference, so callers change the shared one.
 */
#include "widgets/team_editing.h"

#include "core/installed.h"

namespace marrowick {

TeamEditor& teamEditor() {
  return current<TeamEditor>();
}

}  // namespace marrowick
