// Everything that lives from a start of the game to the next restart, in the order in which it is
// built. Every call into the game goes through here, so that whatever fails in it is shown on the
// error line, and the game goes on.

#pragma once

#include <string_view>

#include "app/application.h"
#include "app/game_state.h"
#include "app/platform_settings.h"
#include "core/log.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input/input_state.h"
#include "engine/lifecycle.h"
#include "engine/scene/transitions.h"
#include "platform/clock.h"
#include "platform/console/game_log_output.h"
#include "platform/graphics/overlays.h"
#include "platform/input/joysticks.h"
#include "platform/input/pointer_device.h"
#include "platform/scene/scene.h"
#include "platform/scene/timeline.h"
#include "platform/services/mods.h"
#include "platform/services/platform_achievements.h"
#include "platform/services/translation_catalogue.h"
#include "platform/storage/storage.h"
#include "script/script_state.h"

namespace marrowick {

class Runtime {
 public:
  Runtime(const ApplicationOptions& options, const PlatformSettings& settings, LogFile& logFile);

  void start();
  void update(double seconds);
  void draw();
  void enterConsoleLine(std::string_view line);

 private:
  void connectScripts();
  void runConsoleLine(std::string_view line);
  void handleEvents();
  void followWindowSize();

  PixelSize windowSize_;  ///< As the game was last told.

  // The log comes first, since anything may write to it.
  Installed<Log> log_;
  Installed<Console> console_;
  Installed<LogOutput, GameLogOutput> logOutput_;

  // The platform.
  Installed<Lifecycle> lifecycle_;
  Installed<Clock> clock_;
  Installed<Files> files_;
  Installed<Storage> storage_{*files_};
  Installed<Translator, TranslationCatalogue> translator_;
  Installed<Desktop> desktop_;
  Installed<Mods> mods_{*files_};
  Installed<PlatformAchievements> achievements_{*files_};
  Installed<Audio> audio_;
  Installed<Scene> scene_{*files_};
  Installed<Timeline> timeline_{*scene_};
  Installed<Overlays> overlays_{*scene_};
  Installed<PointerDevice> pointer_{*scene_, current<Window>()};
  Installed<KeyDevice> keys_{*console_};
  Installed<Joysticks> joysticks_;

  // The engine, the game, and the scripts, which may hold on to both.
  Installed<Engine> engine_;
  InputState input_;
  Installed<ConsoleCommands> consoleCommands_;
  Installed<CodeTextRunner> codeTextRunner_;
  GameState game_;
  Installed<ScriptState> scripts_;
};

}  // namespace marrowick
