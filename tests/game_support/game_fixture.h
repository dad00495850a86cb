// Plays the real game as a player would: by input events, without a display, on a virtual clock,
// and in a user's directory of its own.
//
//   TEST_F(GameFixture, OpensTheSettings) {
//     click("Settings");
//     EXPECT_TRUE(shows("Sound"));
//   }
//
// The game has started when the test begins. A test fails if it leaves an error that it has not
// taken with `takeErrors`.

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "core/geometry.h"
#include "core/ids.h"
#include "script/script_limits.h"

namespace marrowick {

class TemporaryDirectory;

class GameFixture : public testing::Test {
 protected:
  /// What a test acts on: an actor, the actor that shows a text, or a pixel of the window.
  struct Target {
    Target(ActorId actor);
    Target(std::string_view text);
    Target(const char* text) : Target(std::string_view(text)) {}
    Target(const std::string& text) : Target(std::string_view(text)) {}
    Target(Point windowPixel) : pixel(windowPixel) {}

    Point pixel;
  };

  struct Options {
    std::uint64_t seed = 1;
    bool touchUI = true;
    /// Each screen that settles is drawn, as a player would look at it.
    bool drawsSettledScreens = false;
    ScriptLimits scriptLimits;
  };

  GameFixture();
  explicit GameFixture(Options options);
  ~GameFixture() override;

  // Time. Nothing is drawn, but for a screenshot or where the options ask for it.

  void step(int frames = 1);
  /// One frame of this length.
  void stepBy(double seconds);
  void wait(double seconds);
  /// Until the main sequence has played to its end, and then as long as a screen takes to slide in.
  void settle();
  /// Throws when the condition has not come true after `maxSeconds` of the game's time.
  void runUntil(const std::function<bool()>& condition, double maxSeconds = 600);

  // The pointer. A target that is not on screen throws. All but `hover` then settle.

  void hover(Target target);
  void click(Target target);
  void clickWithoutSettling(Target target);
  void rightClick(Target target);
  void turnWheel(Target target, int notchesUp);
  /// With the mouse's button held down, over several frames.
  void drag(Target target, Point pixels);
  void tap(Target target);
  void swipe(Target target, Point pixels);

  // The keyboard. Keys go by the engine's names: "ESC", "RETURN", "ARROW UP", "M".

  void press(std::string_view key);
  void pressWithoutSettling(std::string_view key);
  void type(std::string_view text);
  /// Enters a line in the console, and answers what that printed, without blanks at the ends.
  std::string console(std::string_view line);

  // Looking. Only visible actors are found, the topmost first; `noActor` when there is none.

  static ActorId findActor(std::string_view name, ActorId below = noActor);
  /// The actor whose whole text, but for its markup, is `text`.
  static ActorId findText(std::string_view text, ActorId below = noActor);
  /// Whether some text on screen contains `text`.
  static bool shows(std::string_view text);
  /// Without their markup, in drawing order.
  static std::vector<std::string> visibleTexts(ActorId below = noActor);
  void screenshot(const std::filesystem::path& file);

  /// The names of the sounds that were asked for since the last call, without their folder.
  std::vector<std::string> takeSounds();
  /// The pages and folders that the game has asked the system to open.
  const std::vector<std::string>& openedAddresses() const;
  /// What was logged as "ERROR:" or put on the error line since the last call.
  std::vector<std::string> takeErrors();
  /// Runs a script's wrong call at the console, and expects the game's own complaint of it, never
  /// the words of the C++ library beneath.
  void expectRefusal(std::string_view call, std::string_view complaint);

  // The game as a whole.

  /// As after a change of language: all is built anew from what the user's directory holds.
  void restart();
  void resize(Size pixels);
  bool hasQuit() const;
  const TemporaryDirectory& userDirectory() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace marrowick
