#include "script/string_search.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <lualib.h>

#include "script/pattern_matcher.h"
#include "script/proxies.h"

namespace marrowick {
namespace {

/// A plain search runs at the speed of copying.
constexpr std::size_t bytesPerStep = 16;
constexpr std::string_view specials = "^$*+?.([%-";
constexpr char escape = '%';

enum class Search { find, match };

std::string_view textAt(lua_State* lua, int index) {
  std::size_t length = 0;
  const char* text = luaL_checklstring(lua, index, &length);
  return {text, length};
}

/// Where a search begins, from 0: counted from the end when negative, as Lua's functions do.
std::size_t startAt(lua_State* lua, int index, std::size_t length) {
  const lua_Integer position = luaL_optinteger(lua, index, 1);
  if (position > 0) return static_cast<std::size_t>(position) - 1;
  if (position == 0 || position < -static_cast<lua_Integer>(length)) return 0;
  return length - static_cast<std::size_t>(-position);
}

/// Drops a leading "^", and says whether there was one.
bool takeAnchor(std::string_view& pattern) {
  if (!pattern.starts_with('^')) return false;
  pattern.remove_prefix(1);
  return true;
}

/// A search in linear time, whatever the text sought, so that what it is charged is what it costs.
int findPlainly(lua_State* lua, std::string_view subject, std::string_view text,
                std::size_t start) {
  const void* at = memmem(subject.data() + start, subject.size() - start, text.data(), text.size());
  const std::size_t found =
      at ? static_cast<std::size_t>(static_cast<const char*>(at) - subject.data()) : subject.npos;
  const std::size_t searched = (at ? found : subject.size()) - start + text.size();
  Interpreter::charge(lua, 1 + static_cast<std::int64_t>(searched / bytesPerStep));
  if (!at) {
    luaL_pushfail(lua);
    return 1;
  }
  lua_pushinteger(lua, static_cast<lua_Integer>(found) + 1);
  lua_pushinteger(lua, static_cast<lua_Integer>(found + text.size()));
  return 2;
}

int pushFound(lua_State* lua, PatternMatcher& matcher, Search search, std::size_t start,
              std::size_t end) {
  if (search == Search::match) return matcher.pushCaptures(start, end, true);
  lua_pushinteger(lua, static_cast<lua_Integer>(start) + 1);
  lua_pushinteger(lua, static_cast<lua_Integer>(end));
  return matcher.pushCaptures(start, end, false) + 2;
}

int searchFor(lua_State* lua, Search search) {
  const std::string_view subject = textAt(lua, 1);
  std::string_view pattern = textAt(lua, 2);
  const std::size_t start = startAt(lua, 3, subject.size());
  if (start > subject.size()) {
    luaL_pushfail(lua);
    return 1;
  }
  const bool isPlain = lua_toboolean(lua, 4) || pattern.find_first_of(specials) == pattern.npos;
  if (search == Search::find && isPlain) return findPlainly(lua, subject, pattern, start);

  const bool anchored = takeAnchor(pattern);
  PatternMatcher matcher(lua, subject, pattern);
  for (std::size_t from = start; from <= subject.size(); ++from) {
    if (const auto end = matcher.matchAt(from)) {
      matcher.settle();
      return pushFound(lua, matcher, search, from, *end);
    }
    if (anchored) break;
  }
  matcher.settle();
  luaL_pushfail(lua);
  return 1;
}

int find(lua_State* lua) {
  return searchFor(lua, Search::find);
}

int match(lua_State* lua) {
  return searchFor(lua, Search::match);
}

// The iterator of `gmatch` keeps its subject, pattern, next start and the end of its last match,
// with -1 for none, so that an empty match right after another is skipped.
constexpr int subjectSlot = 1;
constexpr int patternSlot = 2;
constexpr int startSlot = 3;
constexpr int lastEndSlot = 4;

int nextMatch(lua_State* lua) {
  const std::string_view subject = textAt(lua, lua_upvalueindex(subjectSlot));
  const std::string_view pattern = textAt(lua, lua_upvalueindex(patternSlot));
  const auto start = static_cast<std::size_t>(lua_tointeger(lua, lua_upvalueindex(startSlot)));
  const lua_Integer lastEnd = lua_tointeger(lua, lua_upvalueindex(lastEndSlot));
  PatternMatcher matcher(lua, subject, pattern);
  for (std::size_t from = start; from <= subject.size(); ++from) {
    const auto end = matcher.matchAt(from);
    if (!end || static_cast<lua_Integer>(*end) == lastEnd) continue;
    matcher.settle();
    lua_pushinteger(lua, static_cast<lua_Integer>(*end));
    lua_copy(lua, -1, lua_upvalueindex(startSlot));
    lua_replace(lua, lua_upvalueindex(lastEndSlot));
    return matcher.pushCaptures(from, *end, true);
  }
  matcher.settle();
  return 0;
}

/// A "^" here is a plain character: an anchor would end the walk at its first step.
int matchEach(lua_State* lua) {
  const std::string_view subject = textAt(lua, 1);
  textAt(lua, 2);
  const std::size_t start = std::min(startAt(lua, 3, subject.size()), subject.size() + 1);
  lua_settop(lua, patternSlot);
  lua_pushinteger(lua, static_cast<lua_Integer>(start));
  lua_pushinteger(lua, -1);
  lua_pushcclosure(lua, &nextMatch, lastEndSlot);
  return 1;
}

constexpr int replacementArgument = 3;

/// What one gsub works with.
struct Replacing {
  std::string_view subject;
  /// The replacement, when it is a text.
  std::string_view text;
  int kind = LUA_TNIL;
};

/// Adds the replacement text, in which "%0" to "%9" stand for the captures and "%%" for "%".
void addReplacementText(lua_State* lua, luaL_Buffer& buffer, PatternMatcher& matcher,
                        const Replacing& replacing, std::size_t start, std::size_t end) {
  const std::string_view text = replacing.text;
  std::size_t at = 0;
  for (std::size_t mark; (mark = text.find(escape, at)) != text.npos;) {
    luaL_addlstring(&buffer, text.data() + at, mark - at);
    const char kind = mark + 1 < text.size() ? text[mark + 1] : '\0';
    at = mark + 2;
    if (kind == escape) {
      luaL_addchar(&buffer, escape);
    } else if (kind == '0') {
      luaL_addlstring(&buffer, replacing.subject.data() + start, end - start);
    } else if (kind >= '1' && kind <= '9') {
      matcher.addCapture(buffer, kind - '1', start, end);
    } else {
      luaL_error(lua, "invalid use of '%c' in replacement string", escape);
    }
  }
  luaL_addlstring(&buffer, text.data() + at, text.size() - at);
}

/// Adds what replaces one match. Answers whether it differs from the match: a replacement that is
/// false or nil keeps the match.
bool addReplacement(lua_State* lua, luaL_Buffer& buffer, PatternMatcher& matcher,
                    const Replacing& replacing, std::size_t start, std::size_t end) {
  if (replacing.kind == LUA_TNUMBER || replacing.kind == LUA_TSTRING) {
    addReplacementText(lua, buffer, matcher, replacing, start, end);
    return true;
  }
  if (replacing.kind == LUA_TFUNCTION) {
    lua_pushvalue(lua, replacementArgument);
    lua_call(lua, matcher.pushCaptures(start, end, true), 1);
  } else {
    matcher.pushCapture(0, start, end);
    lua_gettable(lua, replacementArgument);
  }
  if (!lua_toboolean(lua, -1)) {
    lua_pop(lua, 1);
    luaL_addlstring(&buffer, replacing.subject.data() + start, end - start);
    return false;
  }
  if (!lua_isstring(lua, -1)) {
    luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
  }
  luaL_addvalue(&buffer);
  return true;
}

int replace(lua_State* lua) {
  const std::string_view subject = textAt(lua, 1);
  std::string_view pattern = textAt(lua, 2);
  const int kind = lua_type(lua, replacementArgument);
  const lua_Integer most = luaL_optinteger(lua, 4, static_cast<lua_Integer>(subject.size()) + 1);
  // A game record stands in for a table.
  const bool isTable = kind == LUA_TTABLE || findProxiedTable(lua, replacementArgument);
  luaL_argexpected(lua,
                   kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || isTable,
                   replacementArgument, "string/function/table");
  Replacing replacing{.subject = subject, .kind = kind};
  if (kind == LUA_TNUMBER || kind == LUA_TSTRING) {
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, replacementArgument, &length);
    replacing.text = {text, length};
  }
  const bool anchored = takeAnchor(pattern);
  PatternMatcher matcher(lua, subject, pattern);
  luaL_Buffer buffer;
  luaL_buffinit(lua, &buffer);
  std::size_t at = 0;
  std::optional<std::size_t> lastEnd;
  lua_Integer count = 0;
  bool changed = false;
  while (count < most) {
    const auto end = matcher.matchAt(at);
    if (end && end != lastEnd) {
      ++count;
      changed = addReplacement(lua, buffer, matcher, replacing, at, *end) || changed;
      at = *end;
      lastEnd = end;
    } else if (at < subject.size()) {
      luaL_addchar(&buffer, subject[at++]);
    } else {
      break;
    }
    if (anchored) break;
  }
  matcher.settle();
  if (changed) {
    luaL_addlstring(&buffer, subject.data() + at, subject.size() - at);
    luaL_pushresult(&buffer);
  } else {
    lua_pushvalue(lua, 1);
  }
  lua_pushinteger(lua, count);
  return 2;
}

}  // namespace

void openStringSearch(lua_State* lua) {
  constexpr luaL_Reg functions[] = {
      {"find", &find}, {"match", &match}, {"gmatch", &matchEach}, {"gsub", &replace}, {}};
  lua_getglobal(lua, LUA_STRLIBNAME);
  luaL_setfuncs(lua, functions, 0);
  lua_pop(lua, 1);
}

}  // namespace marrowick
