#include "engine/services/desktop.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "platform/services/desktop.h"

namespace marrowick {

std::string rkGetPlatform() {
  MODDABLE(rkGetPlatform);
  return platformName();
}

std::string rkGetVersion() {
  MODDABLE(rkGetVersion);
  return engineVersion();
}

std::optional<std::string> rnGetEnv(std::string_view name) {
  MODDABLE(rnGetEnv, name);
  return environmentVariable(name);
}

Flag rnIsSteamDeck() {
  MODDABLE(rnIsSteamDeck);
  return isSteamDeckHardware();
}

bool isRunningOnSteamDeck() {
  MODDABLE(isRunningOnSteamDeck);
  return rnIsSteamDeck() || rnGetEnv("SteamDeck") == "1";
}

}  // namespace marrowick
