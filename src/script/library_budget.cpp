#include "script/library_budget.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include <lualib.h>

#include "script/string_search.h"

namespace marrowick {
namespace {

using Work = std::int64_t;

/// Lua's largest text from `string.rep`.
constexpr std::size_t maxTextSize = std::numeric_limits<int>::max();
/// Library loops charge their work in batches of this many steps.
constexpr Work stepsPerCharge = 4096;
/// Raising an error and catching it unwinds the machine's stack, which costs as much as this.
constexpr Work errorCost = 1000;
/// Starting a short copy is this much quicker than running an instruction.
constexpr Work copiesPerStep = 8;

/// The integer argument at `index`, if there is one.
std::optional<lua_Integer> integerAt(lua_State* lua, int index) {
  int isInteger = 0;
  const lua_Integer value = lua_tointegerx(lua, index, &isInteger);
  return isInteger ? std::optional(value) : std::nullopt;
}

/// The length of a script's own list; the game's are short, and measured elsewhere.
Work lengthOfList(lua_State* lua) {
  return lua_type(lua, 1) == LUA_TTABLE ? static_cast<Work>(lua_rawlen(lua, 1)) : 0;
}

/// Reads a size in a format of `string.pack`, as it does: it stops short of overflowing.
int readSize(const char*& format, int otherwise) {
  constexpr int mostBeforeDigit = (static_cast<int>(maxTextSize) - 9) / 10;
  if (!std::isdigit(static_cast<unsigned char>(*format))) return otherwise;
  int size = 0;
  do {
    size = size * 10 + (*format++ - '0');
  } while (std::isdigit(static_cast<unsigned char>(*format)) && size <= mostBeforeDigit);
  return size;
}

/// The fixed-size texts of `string.pack` are padded a byte at a time. Only those that come before
/// the first fault of the format or of its arguments are packed.
Work packing(lua_State* lua) {
  constexpr int maxIntegerSize = 16;
  constexpr std::string_view takesValue = "bBhHlLjJTfndz";
  constexpr std::string_view layout = " <>=x";
  const auto isIn = [](std::string_view options, char option) {
    return options.find(option) != options.npos;
  };
  const char* format = lua_tostring(lua, 1);
  if (!format) return 0;
  Work bytes = 0;
  for (int argument = 2; *format != '\0';) {
    const char option = *format++;
    if (option == 'X') {
      // It aligns as the next option would, and packs nothing for it.
      if (*format == '\0' || *format == 'c') return bytes;
      readSize(++format, 0);
      continue;
    }
    if (option == 'i' || option == 'I' || option == 's' || option == '!') {
      if (const int size = readSize(format, 1); size < 1 || size > maxIntegerSize) return bytes;
    } else if (option == 'c') {
      const int size = readSize(format, -1);
      std::size_t length = 0;
      if (size < 0 || !lua_tolstring(lua, argument, &length) ||
          length > static_cast<std::size_t>(size)) {
        return bytes;
      }
      bytes += size;
    } else if (!isIn(takesValue, option) && !isIn(layout, option)) {
      return bytes;
    }
    if (!isIn(layout, option) && option != '!') ++argument;
  }
  return bytes;
}

/// `table.move` visits every place of its range, even where there is nothing, once Lua has found
/// the range sound.
Work moving(lua_State* lua) {
  const auto first = integerAt(lua, 2);
  const auto last = integerAt(lua, 3);
  const auto to = integerAt(lua, 4);
  if (!first || !last || !to || *last < *first) return 0;
  constexpr lua_Integer most = std::numeric_limits<lua_Integer>::max();
  if (*first <= 0 && *last >= most + *first) return 0;
  const lua_Integer count = *last - *first + 1;
  return *to > most - count + 1 ? 0 : count;
}

/// Putting in or taking out shifts every item after the place, if the place is in the list.
Work inserting(lua_State* lua) {
  const auto position = integerAt(lua, 2);
  const Work end = lengthOfList(lua) + 1;
  if (lua_gettop(lua) != 3 || !position) return 0;
  const bool inList = static_cast<lua_Unsigned>(*position) - 1U < static_cast<lua_Unsigned>(end);
  return inList ? end - *position : 0;
}

Work removing(lua_State* lua) {
  const Work size = lengthOfList(lua);
  const auto position =
      lua_isnoneornil(lua, 2) ? std::optional<lua_Integer>(size) : integerAt(lua, 2);
  if (!position || *position >= size) return 0;
  const bool inList = static_cast<lua_Unsigned>(*position) - 1U <= static_cast<lua_Unsigned>(size);
  return inList ? size - *position : 0;
}

/// Comparisons of a sort, besides those that a script's own order runs.
Work sorting(lua_State* lua) {
  const Work length = lengthOfList(lua);
  if (length >= std::numeric_limits<int>::max()) return 0;
  return length * std::bit_width(static_cast<std::uint64_t>(length));
}

/// Runs the library function that it replaced in the same call, so that the function's messages
/// still name it and the script's line, once the budget has taken `measure`'s work. The library's
/// functions are the same for every state.
template <Work (*measure)(lua_State*)>
struct Charged {
  static inline lua_CFunction replaced = nullptr;

  static int call(lua_State* lua) {
    if (const Work work = measure(lua); work > 0) Interpreter::charge(lua, work);
    return replaced(lua);
  }

  static void install(lua_State* lua, const char* library, const char* name) {
    lua_getglobal(lua, library);
    lua_getfield(lua, -1, name);
    replaced = lua_tocfunction(lua, -1);
    lua_pushcfunction(lua, &call);
    lua_setfield(lua, -3, name);
    lua_pop(lua, 2);
  }
};

/// The values that a function takes and gives, each of which is copied.
Work values(lua_State*, int arguments, int results) {
  return 1 + arguments + results;
}

/// Formatting costs as much as an instruction for every few characters that it writes. Some numbers
/// cost far more to write; the time stops a loop of those.
Work formatting(lua_State* lua, int, int) {
  constexpr Work charactersPerStep = 4;
  return 1 + static_cast<Work>(lua_rawlen(lua, -1)) / charactersPerStep;
}

/// As `Charged`, but for a function whose work is known once it is done, and which is charged
/// then: a single call is bounded by the stack, but a loop of them is not. `slot` tells apart the
/// functions that are measured alike.
template <int slot, Work (*measure)(lua_State*, int arguments, int results)>
struct Counted {
  static inline lua_CFunction replaced = nullptr;

  static int call(lua_State* lua) {
    const int arguments = lua_gettop(lua);
    const int results = replaced(lua);
    Interpreter::charge(lua, measure(lua, arguments, results));
    return results;
  }

  /// A null `library` stands for the globals.
  static void install(lua_State* lua, const char* library, const char* name) {
    if (library) {
      lua_getglobal(lua, library);
    } else {
      lua_pushglobaltable(lua);
    }
    lua_getfield(lua, -1, name);
    replaced = lua_tocfunction(lua, -1);
    lua_pushcfunction(lua, &call);
    lua_setfield(lua, -3, name);
    lua_pop(lua, 2);
  }
};

/// `string.rep`, which charges the copies that it makes as it makes them; the text that it makes is
/// charged as every new text is. An empty text can be repeated as often as a script asks, and each
/// time counts.
int repeat(lua_State* lua) {
  std::size_t length = 0;
  std::size_t separatorLength = 0;
  const char* text = luaL_checklstring(lua, 1, &length);
  const lua_Integer count = luaL_checkinteger(lua, 2);
  const char* separator = luaL_optlstring(lua, 3, "", &separatorLength);
  if (count <= 0) {
    lua_pushliteral(lua, "");
    return 1;
  }
  const std::size_t unit = length + separatorLength;
  if (unit < length || unit > maxTextSize / static_cast<std::size_t>(count)) {
    return luaL_error(lua, "resulting string too large");
  }
  const auto copies = static_cast<std::size_t>(count);
  const std::size_t total = copies * length + (copies - 1) * separatorLength;
  luaL_Buffer buffer;
  char* next = luaL_buffinitsize(lua, &buffer, total);
  for (std::size_t left = copies; left > 0;) {
    const std::size_t batch = std::min<std::size_t>(left, stepsPerCharge);
    for (std::size_t copy = 0; copy < batch; ++copy) {
      next = std::copy_n(text, length, next);
      if (--left > 0) next = std::copy_n(separator, separatorLength, next);
    }
    Interpreter::charge(lua, 1 + static_cast<Work>(batch) / copiesPerStep);
  }
  luaL_pushresultsize(&buffer, total);
  return 1;
}

/// A script's list, or anything that reads like one, as `table.concat` takes it.
void checkList(lua_State* lua) {
  if (lua_type(lua, 1) == LUA_TTABLE) return;
  bool readsLikeOne = lua_getmetatable(lua, 1) != 0;
  for (const char* event : {"__index", "__len"}) {
    if (!readsLikeOne) break;
    lua_getfield(lua, -1, event);
    readsLikeOne = !lua_isnil(lua, -1);
    lua_pop(lua, 1);
  }
  if (!readsLikeOne) luaL_checktype(lua, 1, LUA_TTABLE);
  lua_pop(lua, 1);
}

void addItem(lua_State* lua, luaL_Buffer& buffer, lua_Integer index) {
  lua_geti(lua, 1, index);
  if (!lua_isstring(lua, -1)) {
    luaL_error(lua, "invalid value (%s) at index %I in table for 'concat'", luaL_typename(lua, -1),
               static_cast<LUAI_UACINT>(index));
  }
  luaL_addvalue(&buffer);
}

/// `table.concat`, which charges each item as it joins it, up to the first that is no text.
int join(lua_State* lua) {
  checkList(lua);
  lua_Integer last = luaL_len(lua, 1);
  std::size_t separatorLength = 0;
  const char* separator = luaL_optlstring(lua, 2, "", &separatorLength);
  lua_Integer index = luaL_optinteger(lua, 3, 1);
  last = luaL_optinteger(lua, 4, last);
  luaL_Buffer buffer;
  luaL_buffinit(lua, &buffer);
  Work unpaid = 0;
  for (; index < last; ++index) {
    addItem(lua, buffer, index);
    luaL_addlstring(&buffer, separator, separatorLength);
    if (++unpaid == stepsPerCharge) Interpreter::charge(lua, std::exchange(unpaid, 0));
  }
  if (index == last) addItem(lua, buffer, index);
  luaL_pushresult(&buffer);
  if (unpaid > 0) Interpreter::charge(lua, unpaid);
  return 1;
}

/// The call has failed; once the budget is spent, so has the script that made it.
int failedCall(lua_State* lua) {
  if (Interpreter::isSpent(lua)) lua_error(lua);
  Interpreter::charge(lua, errorCost);
  lua_pushboolean(lua, false);
  lua_insert(lua, -2);
  return 2;
}

int protectedCall(lua_State* lua) {
  luaL_checkany(lua, 1);
  if (lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0) != LUA_OK) return failedCall(lua);
  lua_pushboolean(lua, true);
  lua_insert(lua, 1);
  return lua_gettop(lua);
}

/// Once the budget is spent, the script's handler would run unchecked: Lua stops counting when it
/// handles an error raised by the count itself.
int handleError(lua_State* lua) {
  if (Interpreter::isSpent(lua)) return 1;
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 1);
  lua_call(lua, lua_gettop(lua) - 1, 1);
  return 1;
}

int protectedCallWithHandler(lua_State* lua) {
  constexpr int handler = 2;
  luaL_checktype(lua, handler, LUA_TFUNCTION);
  lua_pushvalue(lua, handler);
  lua_pushcclosure(lua, &handleError, 1);
  lua_replace(lua, handler);
  // The function, its handler, the success, and the function again above its arguments.
  lua_pushboolean(lua, true);
  lua_pushvalue(lua, 1);
  lua_rotate(lua, handler + 1, 2);
  if (lua_pcall(lua, lua_gettop(lua) - 4, LUA_MULTRET, handler) != LUA_OK) return failedCall(lua);
  return lua_gettop(lua) - handler;
}

}  // namespace

void chargeLibraryWork(lua_State* lua) {
  Charged<packing>::install(lua, LUA_STRLIBNAME, "pack");
  Charged<moving>::install(lua, LUA_TABLIBNAME, "move");
  Charged<inserting>::install(lua, LUA_TABLIBNAME, "insert");
  Charged<removing>::install(lua, LUA_TABLIBNAME, "remove");
  Charged<sorting>::install(lua, LUA_TABLIBNAME, "sort");
  Counted<0, values>::install(lua, LUA_STRLIBNAME, "byte");
  Counted<1, values>::install(lua, LUA_STRLIBNAME, "char");
  Counted<2, values>::install(lua, LUA_TABLIBNAME, "unpack");
  Counted<3, values>::install(lua, nullptr, "select");
  Counted<0, formatting>::install(lua, LUA_STRLIBNAME, "format");
  lua_getglobal(lua, LUA_STRLIBNAME);
  lua_pushcfunction(lua, &repeat);
  lua_setfield(lua, -2, "rep");
  lua_getglobal(lua, LUA_TABLIBNAME);
  lua_pushcfunction(lua, &join);
  lua_setfield(lua, -2, "concat");
  lua_pop(lua, 2);
  lua_register(lua, "pcall", &protectedCall);
  lua_register(lua, "xpcall", &protectedCallWithHandler);
  openStringSearch(lua);
}

}  // namespace marrowick
