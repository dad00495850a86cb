/*
 * Wires the console, the mods and the scripts of a running game to each other, then drives them. A
 * start passes on the window's size and builds the game; after that, each update advances the
 * clock, pumps the waiting events and steps the parts in turn, and each draw renders a frame.
 * Steps that can run game code are wrapped, so that a failure costs only the rest of that step.
 */
#include "app/runtime.h"

#include <exception>

#include "app/start_up.h"
#include "app/terminal.h"
#include "app/tools/match_commands.h"
#include "core/scripting/moddable.h"
#include "engine/input/devices.h"
#include "engine/input/text_entry.h"
#include "engine/scene/display.h"
#include "engine/scene/scaling.h"
#include "platform/input/event_pump.h"
#include "platform/input/key_names.h"
#include "script/completion.h"

namespace marrowick {
namespace {

// Separate steps get separate calls, so that one that throws does not keep the next from running.
// What does not derive from std::exception passes through.
template <class Action>
void showingFailure(const Action& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    // Not through `reportError`, which a mod may have replaced.
    current<LogOutput>().showError(ErrorLevel::fault, failure.what());
  }
}

/// Tab in the console.
void onAutocomplete() {
  MODDABLE(onAutocomplete);
  rkSetEnteredText(completeLine(rkGetEnteredText(), current<ScriptState>().globals()));
}

ScriptOptions scriptOptions(const ApplicationOptions& options, const PlatformSettings& settings) {
  ScriptOptions scripts{.limits = options.scriptLimits};
  if (settings.debugger) {
    scripts.debugger = DebuggerTerminal{.readLine = promptForLine, .writeLine = printLine};
  }
  return scripts;
}

}  // namespace

// Members are built in the order of their declaration, whatever the order here: the console has to
// be declared before the log output that takes it, and the files before the translator and the
// audio.
Runtime::Runtime(const ApplicationOptions& options, const PlatformSettings& settings,
                 LogFile& logFile)
    : logOutput_(logFile, *console_),
      files_(options.dataDirectory, options.userDirectory),
      translator_(*files_, settings.language),
      desktop_(options.desktop),
      audio_(*files_, options.audio),
      scripts_(scriptOptions(options, settings)) {
  console_->onOutput = options.onConsoleOutput;
  overlays_->console = [this] { return console_->view(); };
  overlays_->setErrorLevel(settings.errorLevel);
  overlays_->setShowFrameRate(settings.showFrameRate);
  engine_->lang = settings.language;
  engine_->touchUI = options.touchUI;
  connectInputDevices();
  connectScripts();
  consoleCommands_->byWord = matchCommands();
}

void Runtime::start() {
  showingFailure([this] {
    // Shares one guarded call with the start, so a failure here also leaves the game unbuilt.
    followWindowSize();
    startGame();
  });
}

void Runtime::update(double seconds) {
  clock_->advance(seconds);
  overlays_->countFrame(seconds);
  handleEvents();
  // An event may have ended this run, and then nothing in it is stepped any more.
  if (lifecycle_->isEnding()) return;

  showingFailure([&] { pointer_->update(seconds); });
  showingFailure([&] { joysticks_->update(seconds); });
  showingFailure([&] { followWindowSize(); });
  showingFailure([&] { achievements_->update(); });
  showingFailure([&] { mods_->update(); });
  showingFailure([&] { timeline_->advance(seconds); });
  keys_->update();
  audio_->update();
}

void Runtime::draw() {
  showingFailure(drawFrame);
}

// Goes through the console's own input, as if the line had been typed. A console that was closed
// before is closed again, and one that was open stays open.
void Runtime::enterConsoleLine(std::string_view line) {
  const bool wasOpen = console_->isOpen();
  console_->open();
  console_->input().setText(line);
  showingFailure([this] { console_->pressKey(keys::enter); });
  if (!wasOpen) console_->close();
}

void Runtime::connectScripts() {
  // These handlers keep the address of this runtime, so it must stay where it was built.
  console_->onLine = [this](std::string_view line) { runConsoleLine(line); };
  console_->onAutocomplete = onAutocomplete;
  codeTextRunner_->run = [this](const std::string& text) { scripts_->run("code step", text); };
  // The mods hand over the source first, while `runMod` takes the name first.
  mods_->run = [this](std::string_view source, std::string_view name) {
    return scripts_->runMod(name, source);
  };
}

void Runtime::runConsoleLine(std::string_view line) {
  if (line == "clear") {
    rnSetError(ErrorLevel::notice, "");
  } else if (line.starts_with('%')) {
    // The command goes on without its sign: "%time 480" becomes "time 480".
    consoleCommand(line.substr(1));
  } else {
    scripts_->evaluate(line);
  }
}

void Runtime::handleEvents() {
  Pumped pumped = Pumped::event;
  while (pumped == Pumped::event && !lifecycle_->isEnding()) {
    // A failing event leaves `pumped` at `event`, so the loop goes on with the next one.
    showingFailure([&] { pumped = pumpEvent(); });
  }
  if (pumped == Pumped::quit) lifecycle_->quitRequested = true;
}

void Runtime::followWindowSize() {
  const PixelSize size = current<Window>().size();
  // The new size is stored before the game hears of it, so a handler that fails is not called
  // again until the size changes once more.
  if (std::exchange(windowSize_, size) != size) onWindowSizeChange(scene_->root(), size.w, size.h);
}

}  // namespace marrowick
