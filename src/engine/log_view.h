// The log's ring, shown over the game. The up and down keys scroll it.

#pragma once

#include "engine/input/key_action.h"

namespace marrowick {

void showLogView();
void hideLogView();
void moveLog(KeyAction action);

}  // namespace marrowick
