// A script state, and a small club in place of the game's records.

#pragma once

#include <functional>

#include "core/geometry.h"
#include "script/script_state.h"
#include "support/core_fixture.h"

namespace marrowick {

struct Member : Shared<Member> {
  std::string name;
  std::function<int(const Member&, int)> rate;
  Extras extras;
};

struct Club {
  int score = 0;
  std::vector<std::shared_ptr<Member>> members;
  std::vector<Point> spots;
  std::vector<int> numbers;
  std::map<std::string, int> fees;
  Point home;
  Point away;
};

int addScore(Club& club, int points);
/// Those of the installed club when `club` is null.
std::vector<int>& numbersOf(Club* club);

/// A clock that stands still, so that only the work that a test counts can stop its scripts.
inline std::chrono::steady_clock::time_point stoppedClock() {
  return {};
}

/// What Lua's own library, as the game links it, makes of a chunk: the text that it returns, or
/// "failed: " and its error.
std::string standardAnswer(const std::string& chunk);

class ScriptFixture : public CoreFixture {
 protected:
  /// What the source returns, as one text.
  std::string run(std::string_view source);
  /// The message with which it fails.
  std::string failure(std::string_view source);

  Installed<Club> club;
  std::optional<ScriptState> state{
      ScriptOptions{.limits = {.instructions = 5'000'000, .clock = stoppedClock}}};
};

}  // namespace marrowick
