// The scripts' text search must answer as Lua's own does, errors included, for it replaces it.

#include "script/script_fixture.h"

namespace marrowick {
namespace {

/// Shows what a call gives, or the error with which it fails, in either state.
constexpr std::string_view harness = R"(
local function show(...)
  local parts = {}
  for i = 1, select('#', ...) do parts[i] = tostring((select(i, ...))) end
  return table.concat(parts, ',')
end
local function each(s, p, init)
  local found = {}
  for a, b in string.gmatch(s, p, init) do found[#found + 1] = show(a, b) end
  return table.concat(found, ';')
end
local function replaced(s, p, r, n) return show(string.gsub(s, p, r, n)) end
local upper = function(...) return show(...):upper() end
return show(pcall()";

using Search = ScriptFixture;

// No expected values are written down, because Lua itself is the reference: the same chunk goes
// through run() and through standardAnswer(), and the two texts must agree. A new case therefore
// needs just its call. Since show counts its arguments with select('#'), nils at the end of an
// answer are compared too.
TEST_F(Search, AnswersAsLuasOwnLibraryDoes) {
  // An entry is the Lua source that goes inside pcall: the function first, then its arguments,
  // with each, replaced and upper taken from the harness. Searching 'hello' for 'l' from -2 begins
  // at the fourth letter and shows as "true,4,4", while -99 falls back to the first letter and
  // shows as "true,3,3". Backslashes are doubled so that the escape reaches Lua and is read there,
  // not by C++.
  const char* const calls[] = {
      // Finding plainly and by pattern, from where the search begins.
      "string.find, 'hello world', 'o w'",
      "string.find, 'hello', 'l', -2",
      "string.find, 'hello', 'l', -99",
      "string.find, 'hello', '', 6",
      "string.find, 'hello', '', 7",
      "string.find, 'a.b', '.', 1, true",
      "string.find, 'a+b', '+', 1, true",
      "string.find, 'hello', 'l+'",
      "string.find, 'hello', '(l)(l)'",
      "string.find, 'hello', '()ll()'",
      "string.find, 'aaa', '^a', 2",
      "string.find, '^a', '^a'",
      "string.match, 'key = value', '(%w+)%s*=%s*(%w+)'",
      "string.match, ' x ', '^%s*(.-)%s*$'",
      "string.match, 'a$b', 'a$b'",
      "string.match, 'ab', 'b$'",
      "string.match, 'hello', '.-l'",
      "string.match, 'hello', 'x?h'",
      "string.match, 'Hello 42 World', '%u%l+ (%d+) (%a+)'",
      "string.match, 'a1_B2-', '[%w_]+'",
      "string.match, 'abc-def', '[^%-]+$'",
      "string.match, 'x]y', '[]]'",
      "string.match, 'x-y', '[a-]'",
      "string.match, 'x^y', '[x^]+'",
      "string.match, '\\0\\1\\2 ', '%c+'",
      "string.match, 'tab\\there', '%S+%s%g+'",
      "string.match, '0x1F!', '%x+%p'",
      "string.match, 'f(a(b)c)d', '%b()'",
      "string.match, '\"q\" \"r\"', '%b\"\"'",
      "string.match, 'THE (quick) fox', '%f[%a]%a+%f[%A]', 5",
      "string.match, 'abcabc', '(abc)%1'",
      "string.match, 'abab', '()(ab)%2()'",
      "string.match, 'x', '()%1'",
      "string.match, 'a', '(a*(.)%w(%s*))'",
      // Each match in turn; an empty match right after another is skipped.
      "each, 'one two  three', '%a+'",
      "each, 'k1=v1, k2=v2', '(%w+)=(%w+)'",
      "each, 'abc', ''",
      "each, 'abc', 'x*'",
      "each, 'abc', '%a', 2",
      "each, 'abc', '%a', 9",
      "each, '^a^a', '^a'",
      // Replacing with texts, captures, tables and functions, within a count.
      "replaced, 'hello world', 'o', '0'",
      "replaced, 'hello world', '(%w+)', '<%1>'",
      "replaced, 'hello', '', '-'",
      "replaced, 'hello', 'l', '%0%0', 1",
      "replaced, 'abc', '%w', '%%'",
      "replaced, 'abc', '^.', 'X'",
      "replaced, 'abc', '()b', '%1'",
      "replaced, 'a b', '%a', 5",
      "replaced, '$x $y', '%$(%w+)', {x = 'one', y = false}",
      "replaced, 'a,b', '%a', upper",
      "replaced, 'abc', 'x*', '-'",
      "replaced, 'abc', '%w', function() return nil end",
      // Malformed patterns and replacements.
      "string.find, 'a', '%'",
      "string.find, 'a', '[a'",
      "string.find, 'a', '[%'",
      "string.find, 'a', '%b'",
      "string.find, 'a', '%fa'",
      "string.find, 'a', '(a'",
      "string.find, 'b', '(a'",
      "string.find, 'a', 'a)'",
      "string.find, 'a', '%1'",
      "string.find, 'aa', '(a)%2'",
      "string.find, 'a', '(a%1)'",
      "string.find, 'a', string.rep('()', 33)",
      "string.find, string.rep('a', 300), string.rep('a?', 300)",
      "string.match, 'a', '%0'",
      "replaced, 'abc', '%w', '%2'",
      "replaced, 'abc', '%w', '%x'",
      "replaced, 'abc', '%w', '%'",
      "replaced, 'abc', '%w', function() return {} end",
      "replaced, 'abc', '%w'",
      "string.gmatch, 'abc'",
  };
  for (const char* call : calls) {
    // The harness breaks off inside an open pcall, so the two brackets added here close first
    // pcall and then show. An error raised by the call thus comes back as "false" and its message,
    // and the chunk still returns a text.
    const std::string chunk = std::string(harness) + call + "))";
    std::string answer;
    try {
      // Errors of the call itself are already caught by pcall, so an exception here means that the
      // chunk as a whole failed, for example because an entry is not valid Lua.
      answer = run(chunk);
    } catch (const ScriptError& error) {
      // Ordinary answers begin with "true" or "false", so this prefix cannot be mistaken for one.
      // Keeping the failure as an answer lets the loop go on to the remaining calls.
      answer = std::string("failed: ") + error.what();
    }
    // Messages are compared word for word, as scripts may see them. EXPECT rather than ASSERT lets
    // one run list all the calls that differ.
    EXPECT_EQ(answer, standardAnswer(chunk)) << call;
  }
}

}  // namespace
}  // namespace marrowick
