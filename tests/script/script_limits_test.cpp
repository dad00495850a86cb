// Whatever a script does, it comes back to the game within its budget and its memory, and the
// scripts go on working afterwards.

#include "script/script_fixture.h"

namespace marrowick {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

using Limits = ScriptFixture;

TEST_F(Limits, WorkInsideTheLibraryCountsAsAnEndlessLoopWould) {
  const char* const endless[] = {
      "string.rep('', 1 << 62)",
      "string.rep('x', 1 << 40, ',')",
      "local s = string.rep('a', 40) s:find(string.rep('a*', 40) .. 'b')",
      "local s = string.rep('a', 40) s:match(string.rep('a*', 40) .. 'b')",
      "local s = string.rep('a', 40) for _ in s:gmatch(string.rep('a*', 40) .. 'b') do end",
      "local s = string.rep('a', 40) s:gsub(string.rep('a*', 40) .. 'b', '')",
      "local s = string.rep('(', 1e5) s:gsub('%b()', '')",
      "local s = string.rep('a', 1e6) while true do s:find('b', 1, true) end",
      "table.move({}, 1, 1 << 40, 1, {})",
      "table.concat({}, '', 1, 1 << 40)",
      "string.pack('c2000000000', '')",
      "local t = {} for i = 1, 1e5 do t[i] = i end while true do table.insert(t, 1, 0) end",
      "local t = {} for i = 1, 1e5 do t[i] = i end while true do table.sort(t) end",
      "local s = '' for i = 1, 1e7 do s = s .. 'x' end",
      "xpcall(error, function() while true do end end)",
      "pcall(function() while true do end end)",
      "while true do pcall(string.rep, '', 1 << 62) end",
  };
  for (const char* source : endless) {
    EXPECT_THAT(failure(std::string("\n") + source),
                AllOf(StartsWith("mod:2:"), HasSubstr("the script runs without end")))
        << source;
    EXPECT_EQ(run("return ('abc'):rep(2):gsub('b', 'B')"), "aBcaBc 2");
  }
}

TEST_F(Limits, ScriptsThatAskForTooMuchMemoryAreToldSo) {
  constexpr std::size_t smallMemory = std::size_t{8} << 20;
  state.emplace(ScriptOptions{.limits = {.memoryBytes = smallMemory}});
  for (const char* source :
       {"return string.rep('abcdefgh', 1 << 21)", "local t = {} while true do t[#t + 1] = {} end",
        "local s = 'x' while true do s = s .. s end"}) {
    EXPECT_EQ(failure(source), "mod: not enough memory") << source;
    EXPECT_EQ(run("local t = {} for i = 1, 1000 do t[i] = i end return #t"), "1000");
  }
  EXPECT_EQ(run("return pcall(string.rep, 'abcdefgh', 1 << 21)"), "false not enough memory");
  // What the failed scripts left behind is collected for the next.
  EXPECT_EQ(run("return #string.rep('abcdefgh', 1 << 18)"), "2097152");
}

}  // namespace
}  // namespace marrowick
