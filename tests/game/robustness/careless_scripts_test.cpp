// Whatever a script passes to whichever operation, the worst that comes of it is an error.

#include "core/lists.h"
#include "core/scripting/globals.h"
#include "engine/lifecycle.h"
#include "game/mods/mod_fixture.h"
#include "support/core_fixture.h"

namespace marrowick {
namespace {

constexpr int callsEach = 40;
/// An operation without parameters accepts everything, and shows nothing new.
constexpr int enoughAccepted = 6;
constexpr int longestArgumentList = 8;

/// With the families', such as "TShoot.onCardPlay".
std::vector<std::string> operationNames() {
  std::vector<std::string> names;
  for (const Value& key : gameGlobals()->keys()) {
    const std::string& name = key.asString();
    const Value value = gameGlobals()->get(key);
    if (value.getIf<FunctionPtr>()) names.push_back(name);
    if (!name.starts_with('T') || !value.getIf<TablePtr>()) continue;
    for (const Value& member : value.asTable()->keys()) {
      if (value.asTable()->get(member).getIf<FunctionPtr>())
        names.push_back(name + "." + member.toString());
    }
  }
  // These have no parameters to get wrong, and take long or would stop at the debugger's prompt.
  for (const char* name : {"screenshotAllCards", "main", "initOnce", "onMenuDebuggerEnable"}) {
    std::erase(names, name);
  }
  return names;
}

Values oddValues() {
  Values values{Value(),
                Value(),
                true,
                0,
                1,
                1,
                2,
                3,
                -1,
                7,
                0.5,
                "",
                "dunk",
                makeTable({}),
                makeTable({{1, 1}}),
                makeFunction([](const Values&) { return Values(); })};
  for (const char* path :
       {"Game", "Game.player", "Game.player.hand", "Cards.dunk", "Season.teams.1", "Season"}) {
    values.push_back(global(path));
  }
  return values;
}

class CarelessScripts : public ModFixture, public testing::WithParamInterface<bool> {
 protected:
  void abuse(const std::string& name) {
    Random dice(name.size());
    const Values values = oddValues();
    int accepted = 0;
    for (int call = 0; call < callsEach; ++call) {
      // The same value throughout fits more signatures than a mixture does.
      const Value usual = values.at(call % values.size());
      Values arguments(longestArgumentList, usual);
      for (Value& argument : arguments) {
        if (call >= length(values) && dice.between(0, 1))
          argument = values.at(dice.between(0, length(values) - 1));
      }
      try {
        callGlobal(name, arguments);
        if (++accepted == enoughAccepted) break;
      } catch (const std::exception&) {
        // A script would get it as an error.
      }
    }
    current<Lifecycle>() = {};
    step();
    takeErrors();
  }
};

TEST_P(CarelessScripts, GetErrorsAndNeverACrash) {
  constexpr int operationsPerStart = 25;
  const std::vector<std::string> names = operationNames();
  ASSERT_THAT(names,
              testing::IsSupersetOf({"moveCard", "TShoot.onCardPlay", "createSeasonScreen"}));
  for (int index = 0; index < length(names); ++index) {
    if (index % operationsPerStart == 0) {
      restart();
      if (GetParam()) startMatchWith({"dunk", "pass", "block"});
    }
    abuse(names[index]);
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAMatch, CarelessScripts, testing::Bool());

}  // namespace
}  // namespace marrowick
