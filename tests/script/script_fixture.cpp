/*
 * Lists the fields that scripts see on the sample records and exposes the installed ones as
 * TheClub and TheCup. Three functions pass through MODDABLE, so scripts can call or replace them.
 * The helpers at the end run a chunk, in the fixture's state or in a plain Lua one, and reduce the
 * outcome to one text.
 */
#include "script/script_fixture.h"

#include <lauxlib.h>
#include <lualib.h>

#include "core/scripting/moddable.h"
#include "core/text.h"

namespace marrowick {

struct Cup {};

void describe(Fields<Cup>&) {}

void describe(Fields<Member>& fields) {
  fields.add("name", &Member::name);
  fields.add("rate", &Member::rate);
  fields.allowExtras(&Member::extras);
}

void describe(Fields<Club>& fields) {
  fields.add("score", &Club::score);
  fields.add("members", &Club::members);
  fields.add("spots", &Club::spots);
  fields.add("numbers", &Club::numbers);
  fields.add("fees", &Club::fees);
  fields.add("home", &Club::home);
  fields.add("away", &Club::away);
}

EXPOSE(TheClub, current<Club>());
// The fixture installs no Cup, so scripts read TheCup as nil.
EXPOSE(TheCup, current<Cup>());

int addScore(Club& club, int points) {
  // A script's replacement answers from here; if it fails, the body below runs instead.
  MODDABLE(addScore, club, points);
  return club.score += points;
}

std::vector<int>& numbersOf(Club* club) {
  MODDABLE(numbersOf, club);
  return (club ? *club : current<Club>()).numbers;
}

int numberAt(const Club& club, Index index) {
  MODDABLE(numberAt, club, index);
  return club.numbers.at(index);
}

std::string standardAnswer(const std::string& chunk) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  const bool ran = luaL_loadbufferx(lua, chunk.data(), chunk.size(), "=mod", "t") == LUA_OK &&
                   lua_pcall(lua, 0, 1, 0) == LUA_OK;
  std::size_t length = 0;
  const char* text = lua_tolstring(lua, -1, &length);
  // The text belongs to the Lua state, so it is copied before lua_close frees it.
  std::string answer = (ran ? "" : "failed: ") + std::string(text, length);
  lua_close(lua);
  return answer;
}

std::string ScriptFixture::run(std::string_view source) {
  std::vector<std::string> texts;
  for (const Value& result : state->run("mod", source)) texts.push_back(result.toString());
  return join(texts, " ");
}

std::string ScriptFixture::failure(std::string_view source) {
  return state->runMod("mod", source).message.value_or("it ran");
}

}  // namespace marrowick
