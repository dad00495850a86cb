// A script that would never end, typed at the console or standing in a mod, is stopped and named,
// and the game plays on.

#include "core/installed.h"
#include "core/log.h"
#include "game/mods/mod_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EndlessScripts : public ModFixture {
 protected:
  // A tenth of the game's budget stops them as surely, and sooner. The clock stands still, so that
  // the count of their work, not the machine's speed, is what stops them.
  EndlessScripts()
      : ModFixture(Options{.scriptLimits = {.instructions = 5'000'000, .clock = [] {
                                              return std::chrono::steady_clock::time_point();
                                            }}}) {}
};

TEST_F(EndlessScripts, AreStoppedAtTheConsoleAndAsModsAndTheGamePlaysOn) {
  const char* const lines[] = {
      "string.rep('', 1 << 62)",
      "string.rep('a', 40):find(string.rep('a*', 40) .. 'b')",
      "table.move({}, 1, 1 << 40, 1, {})",
      "xpcall(error, function() while true do end end)",
      "while true do local x = Cards.dunk.color end",
      "while true do local n = #Engine.mods end",
      "while true do for _ in pairs(Cards) do end end",
      "while true do tableClone(Cards.dunk) end",
      "while true do print('x') end",
      "while true do pcall(error, 'x') end",
  };
  const auto stopped = [](const std::string& name) {
    return HasSubstr(
        name + ":1: the script ran over 5 million instructions without returning to the game");
  };
  for (const std::string line : lines) {
    console("EXEC:" + line);
    EXPECT_THAT(takeErrors(), ElementsAre(stopped("console"))) << line;

    const ModLoading loading = addMod("endless", line);
    EXPECT_FALSE(loading.ok) << line;
    EXPECT_THAT(loading.error.value_or(""), stopped("mods/endless/code.lua")) << line;
    takeErrors();
    EXPECT_EQ(console("EXEC:print(#string.rep('ab', 3))"), "6");
    step();
  }
  EXPECT_THAT(startMatchWith({"dunk", "pass"}).hand, testing::SizeIs(2));
}

TEST_F(EndlessScripts, AHugeTextIsLoggedOnlyInPart) {
  console("EXEC:for i = 1, 3 do print(string.rep('ab', 1 << 20)) end");
  const std::vector<std::string> lines = current<Log>().oldestFirst();
  ASSERT_GE(lines.size(), 3);
  for (auto line = lines.end() - 3; line != lines.end(); ++line) {
    EXPECT_LT(line->size(), std::size_t{70'000});
    EXPECT_TRUE(line->ends_with("[...]"));
  }
}

}  // namespace
}  // namespace marrowick
