// The library functions that the game replaces answer, and fail, exactly as Lua's own: a seeded
// walk through many thousands of calls is made in both, and every answer compared byte for byte.

#include <fmt/core.h>

#include "core/text.h"
#include "script/script_fixture.h"

namespace marrowick {
namespace {

/// Runs `cases` calls drawn from `seed`, and gives each call and what it answered, %q-quoted and
/// ended by a zero byte. It uses no function that the game replaces but those it is testing.
constexpr std::string_view drawCalls = R"(
local seed, cases = ...
local function draw(n)
  seed = seed * 6364136223846793005 + 1442695040888963407
  return (seed >> 33) % n + 1
end
local function pick(list) return list[draw(#list)] end
-- Now and then nil in place of one of them.
local function maybe(list) return list[draw(#list + 1)] end

local letters = {'a', 'b', 'c', 'A', 'B', '1', '2', ' ', '\0', '\n', '\200', '\255', '(', ')', '[',
                 ']', '%', '.', '-', '^', '$', '_', 'x', 'y'}
local function text(most)
  local parts = {}
  for i = 1, draw(most + 1) - 1 do parts[i] = pick(letters) end
  return table.concat(parts)
end

local classes = {'a', 'c', 'd', 'g', 'l', 'p', 's', 'u', 'w', 'x', 'z'}
local function class()
  local kind = pick(classes)
  return '%' .. (draw(2) == 1 and kind or kind:upper())
end
local setParts = {'a', 'b-d', 'A-Z', '%a', '%d', '%z', '%]', '%%', '%-', ']', '-', '_', '\0', '\200-\255',
                  '^', '(', '.', 'x-', '%'}
local function set()
  local parts = {draw(3) == 1 and '[^' or '['}
  for i = 1, draw(3) do parts[#parts + 1] = pick(setParts) end
  if draw(12) > 1 then parts[#parts + 1] = ']' end
  return table.concat(parts)
end
local singles = {'a', 'b', 'x', '.', '\0', '\255', '%.', '%%', '%(', '%]', ' '}
local function item()
  local kind = draw(4)
  if kind == 1 then return pick(singles) elseif kind == 2 then return class() end
  return set()
end
local specials = {'%b()', '%bab', '%b', '%bx', '%f[%a]', '%f[^a]', '%f[%z]', '%f', '%fa', '%1', '%2',
                  '%0', '%9', '(', ')', '()', '%', '[a', '[%', '[]', '[^]'}
local function pattern()
  local parts = {}
  if draw(4) == 1 then parts[1] = '^' end
  local open = 0
  for i = 1, draw(5) do
    local kind = draw(10)
    if kind <= 5 then
      parts[#parts + 1] = item() .. (draw(2) == 1 and pick({'*', '+', '-', '?'}) or '')
    elseif kind <= 7 then
      parts[#parts + 1] = '('
      open = open + 1
    elseif kind == 8 and open > 0 then
      parts[#parts + 1] = ')'
      open = open - 1
    else
      parts[#parts + 1] = pick(specials)
    end
  end
  while open > 0 and draw(8) > 1 do parts[#parts + 1] = ')' open = open - 1 end
  if draw(5) == 1 then parts[#parts + 1] = '$' end
  return table.concat(parts)
end

local starts = {1, 2, 3, -1, -2, -100, 0, 100, 2.0, '2', 1.5, math.maxinteger, math.mininteger}
local function start() return maybe(starts) end

local function show(value)
  if type(value) == 'string' then return string.format('%q', value) end
  if type(value) == 'table' then
    local items = {}
    for i = 1, #value do items[i] = show(value[i]) end
    return '{' .. table.concat(items, ',') .. '}'
  end
  if type(value) == 'function' then return 'function' end
  return math.type(value) == 'float' and string.format('%a', value) or tostring(value)
end
local function showAll(...)
  local parts = {}
  for i = 1, select('#', ...) do parts[i] = show((select(i, ...))) end
  return table.concat(parts, ' ')
end

local function each(s, p, init)
  local found = {}
  for a, b, c in string.gmatch(s, p, init) do
    found[#found + 1] = showAll(a, b, c)
    if #found == 20 then break end
  end
  return table.concat(found, ';')
end
local replacements = {
  'x', '%0', '%1', '<%2>', '%%', '%', 'x\0y', '%x', '%\0', 12, 1.5, '',
  {a = 'T', b = false, ['1'] = 1, x = {}, [''] = 'E'},
  function(a, b) return a and b and a .. b end,
  function(a) return a end,
  function() return false end,
  function() return {} end,
  function(a) return #a end,
}
local lists = {
  function() return {} end,
  function() return {1, 2, 3} end,
  function() return {'b', 'a', 'c', 'a'} end,
  function() return {3, 1.5, -2, 10, 7, 7} end,
  function() return {'a', 2, 'c'} end,
  function() return {'a', {}, 'c'} end,
  function() return {1, nil, 3} end,
  function() return {true, false} end,
}
local places = {-1e9, -1, 0, 1, 2, 3, 4, 5, 7, 1.5, math.maxinteger, math.mininteger}
local function place() return pick(places) end
local orders = {function(a, b) return a > b end, function() return true end}

local calls = {
  function() local s, p, i = text(10), pattern(), start()
    local plain = maybe({true, false})
    return 'find', s, p, i, plain, pcall(string.find, s, p, i, plain) end,
  function() local s, p, i = text(10), pattern(), start()
    return 'match', s, p, i, pcall(string.match, s, p, i) end,
  function() local s, p, i = text(10), pattern(), start()
    return 'gmatch', s, p, i, pcall(each, s, p, i) end,
  function() local s, p, r = text(10), pattern(), draw(#replacements)
    local n = maybe({0, 1, 2, -1, 2.5})
    return 'gsub', s, p, r, n, pcall(string.gsub, s, p, replacements[r], n) end,
  function() local s, n, sep = text(3), pick({-1, 0, 1, 2, 5, 1.5}), maybe({'', ',', '\0'})
    return 'rep', s, n, sep, pcall(string.rep, s, n, sep) end,
  function() local s, i, j = text(8), start(), start()
    return 'byte', s, i, j, pcall(string.byte, s, i, j) end,
  function() local t, at, v = lists[draw(#lists)](), place(), pick({'v', 9})
    if draw(4) == 1 then return 'insert', show(t), v, pcall(table.insert, t, v), show(t) end
    return 'insert', show(t), at, v, pcall(table.insert, t, at, v), show(t) end,
  function() local t, at = lists[draw(#lists)](), place()
    if draw(4) == 1 then return 'remove', show(t), pcall(table.remove, t), show(t) end
    return 'remove', show(t), at, pcall(table.remove, t, at), show(t) end,
  function() local t, f, e, to = lists[draw(#lists)](), draw(5) - 2, draw(6) - 2, draw(5) - 2
    local into = draw(2) == 1 and {} or nil
    return 'move', show(t), f, e, to, pcall(table.move, t, f, e, to, into), show(t), show(into) end,
  function() local t, sep, i, j = lists[draw(#lists)](), maybe({',', '\0', 5}), start(), start()
    return 'concat', show(t), sep, i, j, pcall(table.concat, t, sep, i, j) end,
  function() local t, i, j = lists[draw(#lists)](), start(), maybe({1, 2, 3, 5, -1})
    return 'unpack', show(t), i, j, pcall(table.unpack, t, i, j) end,
  function() local t, order = lists[draw(#lists)](), draw(#orders + 1)
    return 'sort', show(t), order, pcall(table.sort, t, orders[order]), show(t) end,
  function() local f, x = pick({'%d', '%5.2f', '%q', '%s', '%x', '%c', '%i', '%99.99f', '%', '%y', '%10s|'}),
      pick({1, 2.5, 'a\0b', -1, math.huge, math.mininteger, true})
    return 'format', f, show(x), pcall(string.format, f, x) end,
  function() local a, b = draw(300) - 20, pick({65, 'x', 1.5, 256})
    return 'char', a, show(b), pcall(string.char, a, b) end,
  function() local f = pick({error, string.rep, select, function(...) return ... end})
    local a, b = pick({'x', 2, '#', -1}), pick({3, 'y', 0})
    local handler = pick({tostring, function(m) return 'handled ' .. tostring(m) end, error})
    if draw(2) == 1 then return 'pcall', a, b, pcall(pcall, f, a, b) end
    return 'xpcall', a, b, pcall(xpcall, f, handler, a, b) end,
}
local answers = {}
for n = 1, cases do answers[n] = showAll(calls[draw(#calls)]()) end
return table.concat(answers, '\0')
)";

/// The calls whose every answer and message once differed, each once.
constexpr std::string_view fixedCalls = R"(
local function showAll(...)
  local parts = {}
  for i = 1, select('#', ...) do parts[i] = string.format('%q', tostring((select(i, ...)))) end
  return table.concat(parts, ' ')
end
local t = {1, 2, 3}
return table.concat({
  showAll(pcall(string.rep, 'aa', 1 << 30)),
  showAll(pcall(string.rep, 'a', 1 << 31, 'b')),
  showAll(pcall(table.move, {}, 0, math.maxinteger, 1)),
  showAll(pcall(table.move, {}, 1, math.maxinteger, 2)),
  showAll(pcall(table.move, {}, math.mininteger, -1, 1)),
  showAll(pcall(table.insert, {1, 2}, -1e9, 0)),
  showAll(pcall(table.insert, {1, 2}, 1e9, 0)),
  showAll(pcall(table.remove, t, -1e9)),
  showAll(pcall(table.remove, t, 1e9)),
  showAll(pcall(table.concat, {'a', 'b'}, ',', 1, 1 << 40)),
  showAll(pcall(table.concat, {'a', 'b'}, ',', -(1 << 40), 0)),
  showAll(pcall(table.unpack, {}, 1, 1e8)),
  showAll(pcall(string.pack, 'i17c1000000000000', 1, 'a')),
  showAll(pcall(string.pack, 'c3c2000000000', 'ab', {})),
  showAll(pcall(string.pack, 'Xc5', 'a')),
  showAll(pcall(string.find, 'a\0b', '%z')),
  showAll(pcall(string.find, 'a\0b', '%Z+')),
  showAll(pcall(string.match, '\0\0x', '[%z]+()')),
  showAll(pcall(string.gsub, 'abc', 'b', 'x\0y')),
  showAll(pcall(string.gsub, 'abc', '(b)', '%1\0%0')),
}, '\0')
)";

/// Recursion that never ends, plainly and through the library and the game's records. Lua ends each
/// with its own error, which the script catches. Only the message's tail is compared: where the
/// game enters Lua again, as it does to sort one of its lists, the overflow may come in that entry,
/// which names the line. Of a chain of protected calls only the ends are shown, since how many fit
/// depends on how deep the caller already is.
constexpr std::string_view endlessRecursion = R"(
local record = TheClub or setmetatable({numbers = {}}, {__index = function() return 0 end})
local function ends(...)
  local count = select('#', ...)
  local message = tostring((select(count, ...))):gsub('^mod:%d+: ', '')
  return string.format('%q %q %q', tostring((...)), tostring((select(count - 1, ...))), message)
end
local function plain() return 1 + plain() end
local function throughRecord() return (TheClub or record).score + throughRecord() end
local function throughGsub(s) return (string.gsub(s, '.', throughGsub)) end
local function throughSort()
  table.sort({3, 1, 2}, function(a, b) throughSort() return a < b end)
end
local list = record.numbers
table.insert(list, 2)
table.insert(list, 1)
local function throughSortOfARecord()
  table.sort(list, function(a, b) throughSortOfARecord() return a < b end)
end
local function throughPcall() return pcall(throughPcall) end
local function throughXpcall() return xpcall(throughXpcall, tostring) end
local function failing() error('x') end
local function handler() return select(2, xpcall(failing, handler)) end
return table.concat({
  ends(pcall(plain)),
  ends(pcall(throughRecord)),
  ends(pcall(throughGsub, 'x')),
  ends(pcall(throughSort)),
  ends(pcall(throughSortOfARecord)),
  ends(throughPcall()),
  ends(throughXpcall()),
  ends(xpcall(failing, handler)),
  ends(pcall(plain)),
}, '\0')
)";

/// And through the behaviour that a script gives its own tables, which only the debugger allows.
constexpr std::string_view endlessBehaviour = R"(
local function failure(behaviour, use)
  local t = setmetatable({}, behaviour)
  local ok, message = pcall(use, t)
  return tostring(ok) .. ' ' .. message
end
return table.concat({
  failure({__index = function(t, k) return t[k] end}, function(t) return t.x end),
  failure({__newindex = function(t, k, v) t[k] = v end}, function(t) t.x = 1 end),
  failure({__lt = function(a, b) return a < b end}, function(t) return t < t end),
  failure({__len = function(t) return #t end}, function(t) return #t end),
  failure({__concat = function(a, b) return a .. b end}, function(t) return t .. 'x' end),
  failure({__tostring = function(t) return tostring(t) end}, tostring),
  failure({__call = function(t) return 1 + t() end}, function(t) return t() end),
  failure({__close = function(t) local u <close> = t end}, function(t) local u <close> = t end),
}, '\0')
)";

// Takes a chunk's result apart at the zero bytes that its table.concat puts between answers. The
// drawn and fixed calls quote their strings with %q, which writes a zero byte as an escape, so one
// inside an answer does not split it.
std::vector<std::string> answersOf(const std::string& answers) {
  // The separator is built by count because a literal "\0" would convert to an empty string: the
  // conversion stops at the first zero byte.
  return splitString(answers, std::string(1, '\0'));
}

// Runs one chunk twice, through run() in the game's state and through standardAnswer() in plain
// Lua, and compares the two lists of answers. This works because a chunk makes up its calls
// itself: it carries its own generator, whose 64-bit product wraps the same way on both sides. The
// shift by 33 leaves 31 bits, so the remainder plus 1 lies in 1 to n. A call's arguments are drawn
// before the call is made, so a wrong answer does not shift the calls that follow it.
class LibraryAnswers : public ScriptFixture {
 protected:
  LibraryAnswers() {
    constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();
    // Builds the state again with an instruction limit that no chunk here reaches and with a clock
    // of the test's own. A limit that struck would end the game's run with an error that plain Lua
    // does not give, and the comparison would report that instead of a difference in the library.
    state.emplace(ScriptOptions{.limits = {.instructions = unlimited, .clock = stoppedClock}});
  }

  /// Runs the chunk in the game and in Lua, and expects the same answers.
  void expectLuasAnswers(const std::string& chunk) {
    const std::vector<std::string> game = answersOf(run(chunk));
    const std::vector<std::string> lua = answersOf(standardAnswer(chunk));
    // The loop below uses one index for both lists, so they must be equally long. A chunk that
    // fails as a whole on one side typically gives a single text there, and printing Lua's first
    // answer helps to tell which side it was. The assertion leaves just this function: the test
    // goes on with its next chunk.
    ASSERT_EQ(game.size(), lua.size()) << lua.front();
    int differences = 0;
    // Stops after 20 differences in one chunk, because one faulty function can spoil hundreds of
    // drawn calls. The count starts again with each chunk.
    for (std::size_t index = 0; index < game.size() && differences < 20; ++index) {
      // Compares whole strings by their bytes, so letters such as '\200' and '\255', which are not
      // valid text by themselves, need no special care.
      if (game[index] == lua[index]) continue;
      // Does not end the test, so several differences appear in one run. Each answer begins with
      // the function's name and arguments, which is enough to repeat the call. A gsub shows its
      // replacement, and a sort its order, by position in the chunk's list, since functions have
      // no readable form; order 3 is one past the two orders and means that none was given.
      ADD_FAILURE() << "the game answers\n  " << game[index] << "\nwhere Lua answers\n  "
                    << lua[index];
      ++differences;
    }
  }
};

// Makes 4 times 10,000 calls with short texts, patterns and lists. Many patterns are broken on
// purpose, such as '[a' or a lone '%', and maybe() now and then puts nil in place of an argument
// by drawing one index past the end. Each call goes through pcall, so a failure counts as an
// answer like any other. The lists come from functions because insert, remove, move and sort
// change a table in place, and the next call has to find it fresh.
TEST_F(LibraryAnswers, AgreeWithLuasOwnOnEveryDrawnCall) {
  constexpr int seeds = 4;
  constexpr int callsPerSeed = 10'000;
  // Fixed seeds repeat the same walk in each run, so a difference found once can be found again.
  // More seeds widen the search without making a single chunk longer.
  for (int seed = 1; seed <= seeds; ++seed) {
    // The chunk reads its seed and number of calls from `...`, so it is wrapped in a function that
    // is called with them at once: for seed 1 the text ends in "end)(1, 10000)". The braces of the
    // Lua code do no harm, since they arrive as an argument and fmt reads placeholders in the
    // format string alone.
    expectLuasAnswers(
        fmt::format("return (function(...) {} end)({}, {})", drawCalls, seed, callsPerSeed));
  }
}

TEST_F(LibraryAnswers, FailAsLuasOwnWhereTheyCheckTheirArguments) {
  // These arguments sit at the edges of what fits. Repeating 'aa' 2^30 times asks for 2^31 bytes,
  // one more than a signed 32-bit int holds. Moving 0 to math.maxinteger has one element too many
  // for a 64-bit count, while moving from 1 to position 2 has a count that fits and a last target
  // that does not. Each pcall is the last argument of its showAll, so the message is kept along
  // with the flag.
  expectLuasAnswers(std::string(fixedCalls));
}

TEST_F(LibraryAnswers, EndlessRecursionFailsAsInLuasOwn) {
  // ends() gives the first value, the last but one, and the message. A plain failure (false,
  // message) shows false twice, and a chain of protected calls true, true, and so on, false,
  // message shows true and then false. Plain Lua has no TheClub, so a table that answers 0 to
  // unknown names stands in for it. The list holds two numbers because sorting fewer would not
  // call the comparison. The plain recursion comes again at the end to show that the state still
  // works after the other overflows.
  expectLuasAnswers(std::string(endlessRecursion));
  // A state with a debugger is needed for the second chunk, and the options do not carry over from
  // the first, so the limits are given again. Its terminal has no input and drops what is written,
  // so a stop could not hold up the test.
  state.emplace(ScriptOptions{
      .debugger = DebuggerTerminal{.readLine = [] { return std::optional<std::string>(); },
                                   .writeLine = [](std::string_view) {}},
      .limits = {.instructions = std::numeric_limits<std::int64_t>::max(), .clock = stoppedClock}});
  // Each behaviour uses the very operation it defines: reading t.x calls __index, which reads t.x
  // again, until Lua gives up. Here the whole message is compared, with its chunk name and line if
  // it has them, whereas the chunk before cuts that position off.
  expectLuasAnswers(std::string(endlessBehaviour));
}

}  // namespace
}  // namespace marrowick
