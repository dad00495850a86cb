#include "script/stack.h"

#include <type_traits>

#include <fmt/core.h>

#include "script/proxies.h"

namespace marrowick {
namespace {

/// Keeps a script's table or function alive for the game, for as long as the state lives.
class Handle {
 public:
  Handle(lua_State* lua, int index)
      : interpreter_(Interpreter::of(lua).weak_from_this()),
        address_(reinterpret_cast<std::uintptr_t>(lua_topointer(lua, index))) {
    lua_pushvalue(lua, index);
    reference_ = luaL_ref(lua, LUA_REGISTRYINDEX);
  }
  ~Handle() {
    if (const auto interpreter = interpreter_.lock()) interpreter->release(reference_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  std::uintptr_t address() const { return address_; }

  /// Pushes nothing, and says so, when it belongs to another state.
  bool push(lua_State* lua) const {
    if (interpreter_.lock().get() != &Interpreter::of(lua)) return false;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, reference_);
    return true;
  }

 protected:
  /// Runs `work` with the table or function at index 1.
  void use(const Interpreter::Work& work) const {
    const auto interpreter = interpreter_.lock();
    if (!interpreter) throw ScriptError("the script is no longer loaded");
    interpreter->protect([&](lua_State* lua) {
      push(lua);
      work(lua);
    });
  }

 private:
  std::weak_ptr<Interpreter> interpreter_;
  std::uintptr_t address_;
  int reference_ = LUA_NOREF;
};

/// All access is raw, so that no script runs while the game is copying the table into a record.
class ScriptTable final : public Table, public Handle {
 public:
  using Handle::Handle;

  Value get(const Value& key) const override {
    Value value;
    use([&](lua_State* lua) {
      pushValue(lua, key);
      lua_rawget(lua, 1);
      value = readValue(lua, -1);
    });
    return value;
  }

  void set(const Value& key, const Value& value) override {
    use([&](lua_State* lua) {
      pushValue(lua, key);
      pushValue(lua, value);
      lua_rawset(lua, 1);
    });
  }

  Values keys(Audience) const override {
    Values all;
    use([&](lua_State* lua) {
      for (lua_pushnil(lua); lua_next(lua, 1) != 0; lua_pop(lua, 1)) {
        all.push_back(readValue(lua, -2));
      }
    });
    return all;
  }

  Identity identity() const override { return {address()}; }
};

class ScriptFunction final : public Function, public Handle {
 public:
  using Handle::Handle;

  Values call(const Values& arguments) const override {
    Values results;
    use([&](lua_State* lua) {
      lua_call(lua, pushValues(lua, arguments), LUA_MULTRET);
      results = readValues(lua, 1);
    });
    return results;
  }

  std::uintptr_t identity() const override { return address(); }

  std::string origin() const override {
    lua_Debug info;
    use([&](lua_State* lua) { lua_getinfo(lua, ">S", &info); });
    return fmt::format("{}:{}", info.short_src, info.linedefined);
  }
};

template <class Object>
void pushObject(lua_State* lua, const std::shared_ptr<Object>& object) {
  // The game's own records are the most of what is pushed, and they are never the script's.
  if constexpr (std::is_same_v<Object, Table>) {
    if (object->native()) return pushProxy(lua, object);
  }
  const auto* handle = dynamic_cast<const Handle*>(object.get());
  if (!handle || !handle->push(lua)) pushProxy(lua, object);
}

void makeRoom(lua_State* lua) {
  constexpr int workingSlots = 8;
  luaL_checkstack(lua, workingSlots, "too many values");
}

}  // namespace

void pushValue(lua_State* lua, const Value& value) {
  makeRoom(lua);
  if (const auto* flag = value.getIf<bool>()) {
    lua_pushboolean(lua, *flag);
  } else if (const auto* integer = value.getIf<std::int64_t>()) {
    lua_pushinteger(lua, *integer);
  } else if (const auto* real = value.getIf<double>()) {
    lua_pushnumber(lua, *real);
  } else if (const auto* text = value.getIf<std::string>()) {
    lua_pushlstring(lua, text->data(), text->size());
  } else if (const auto* table = value.getIf<TablePtr>()) {
    pushObject(lua, *table);
  } else if (const auto* function = value.getIf<FunctionPtr>()) {
    pushObject(lua, *function);
  } else {
    lua_pushnil(lua);
  }
}

int pushValues(lua_State* lua, const Values& values) {
  for (const Value& value : values) pushValue(lua, value);
  return static_cast<int>(values.size());
}

Value readValue(lua_State* lua, int index) {
  makeRoom(lua);
  index = lua_absindex(lua, index);
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(lua, index)) return lua_tointeger(lua, index);
      return lua_tonumber(lua, index);
    case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
    case LUA_TTABLE: return std::make_shared<ScriptTable>(lua, index);
    case LUA_TFUNCTION:
      if (FunctionPtr function = findProxiedFunction(lua, index)) return function;
      return std::make_shared<ScriptFunction>(lua, index);
    default:
      if (TablePtr table = findProxiedTable(lua, index)) return table;
      throw ScriptError(fmt::format("the game cannot take a {}", luaL_typename(lua, index)));
  }
}

Value readKey(lua_State* lua, int index) {
  // A text is not asked first whether it reads as a number, which would take longer than the rest.
  if (lua_type(lua, index) != LUA_TNUMBER) return readValue(lua, index);
  int isWhole = 0;
  const lua_Integer whole = lua_tointegerx(lua, index, &isWhole);
  return isWhole ? whole : readValue(lua, index);
}

Values readValues(lua_State* lua, int first) {
  Values values;
  for (int index = first; index <= lua_gettop(lua); ++index) {
    values.push_back(readValue(lua, index));
  }
  return values;
}

}  // namespace marrowick
