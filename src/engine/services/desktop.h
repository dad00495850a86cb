// What the game asks of the system around it.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ids.h"
#include "core/scripting/described.h"
#include "platform/services/desktop.h"

namespace marrowick {

enum class GameFolder { assets = 1, settings = 2, mods = 3, teams = 4 };

void describe(Enumerators<GameFolder>& folders);

// These answer whether it opened, and only then does `minimize` put the game's window away.

/// Reads the game's pages, with their digests, from its data. Only these can then be opened.
void loadWebPages();
std::optional<WebPage> findWebPage(std::string_view name);

/// Opens one of the game's pages in the browser, given with its digest; refuses any other.
Flag rkOpenWebsite(std::string_view address, std::string_view digest, Flag minimize);
Flag rkOpenDirectory(GameFolder folder, Flag minimize);

std::string rkGetPlatform();
std::string rkGetVersion();
/// Mods can call it, so it knows only the two variables that the game itself asks for.
std::optional<std::string> rnGetEnv(std::string_view name);

Flag rnIsSteamDeck();
/// Also believes the environment, which the platform's launcher sets.
bool isRunningOnSteamDeck();

}  // namespace marrowick
