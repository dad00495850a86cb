/*
 * Translates controller input step by step: a numeric code becomes database inputs such as "b0",
 * their role gives an action such as "A", and the action gives a KeyAction that the game
 * understands. The player's own bindings skip the database steps and go straight from code to
 * action. The same tables are read backwards to find an action for a key, and to count which
 * required keys a controller cannot send. The controller records come from controllers(), so what
 * is answered here depends on what has been loaded there.
 */
#include "engine/input/controller_mapping.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"

namespace marrowick {
namespace {

using Kind = ControllerInput::Kind;

/// What a role of the database does. A stick does one thing on either side.
struct RoleActions {
  std::string_view role;
  std::string_view positive;
  // A role given with one action does the same at both ends: {"a", "A"} answers "A" whether the
  // input is positive or not.
  std::string_view negative = positive;
};

constexpr RoleActions roleActions[] = {
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"start", "START"},
    {"back", "BACK"},
    {"dpdown", "DPDOWN"},
    {"dpleft", "DPLEFT"},
    {"dpup", "DPUP"},
    {"dpright", "DPRIGHT"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"lefttrigger", "LT"},
    {"righttrigger", "RT"},
    {"leftstick", "LBUTTON"},
    {"rightstick", "RBUTTON"},
    {"leftx", "LSRIGHT", "LSLEFT"},
    {"rightx", "RSRIGHT", "RSLEFT"},
    {"lefty", "LSDOWN", "LSUP"},
    {"righty", "RSDOWN", "RSUP"},
};

/// Of several actions for one key, the first gives the glyph.
constexpr std::pair<std::string_view, KeyAction> actionKeys[] = {
    {"A", KeyAction::confirm},
    {"DPLEFT", KeyAction::left},
    {"LSLEFT", KeyAction::left},
    {"RSLEFT", KeyAction::left},
    {"DPRIGHT", KeyAction::right},
    {"LSRIGHT", KeyAction::right},
    {"RSRIGHT", KeyAction::right},
    {"DPUP", KeyAction::up},
    {"LSUP", KeyAction::up},
    {"RSUP", KeyAction::up},
    {"DPDOWN", KeyAction::down},
    {"LSDOWN", KeyAction::down},
    {"RSDOWN", KeyAction::down},
    {"Y", KeyAction::endTurn},
    {"RB", KeyAction::deck},
    {"RT", KeyAction::drawPile},
    {"LT", KeyAction::discardPile},
    {"LB", KeyAction::removePile},
    {"B", KeyAction::buttonB},
    {"X", KeyAction::buttonX},
    {"START", KeyAction::buttonStart},
    {"BACK", KeyAction::buttonBack},
    {"LBUTTON", KeyAction::leftStickButton},
    {"RBUTTON", KeyAction::rightStickButton},
};

/// For scripts, which read `ActionKeys` as a table.
std::map<std::string, KeyAction> actionKeyTable() {
  std::map<std::string, KeyAction> table;
  for (const auto& [name, key] : actionKeys) table.emplace(name, key);
  return table;
}

/// What a controller must be able to send for the game to be played with it.
constexpr KeyAction requiredKeys[] = {
    KeyAction::confirm,     KeyAction::buttonB,    KeyAction::endTurn, KeyAction::drawPile,
    KeyAction::discardPile, KeyAction::removePile, KeyAction::deck,    KeyAction::buttonStart,
    KeyAction::left,        KeyAction::right,      KeyAction::up,      KeyAction::down,
};

const Controller* findController(std::string_view guid) {
  const auto found = controllers().find(guid);
  return found == controllers().end() ? nullptr : &found->second;
}

// Takes the first database spelling of the input that the controller has a link for; without one
// there is no action.
std::optional<std::string> actionInDatabase(const Controller& controller, ControllerCode code) {
  for (const std::string& input : code2dbValue(code)) {
    const auto link = controller.links.find(input);
    if (link == controller.links.end()) continue;
    const bool inverted = input.ends_with('~');
    // A trailing "~" swaps the ends of the axis. If "a1~" is linked to "lefty", a positive move on
    // axis 1 gives true != true, which is false, and so "LSUP"; with a plain "a1" it would be
    // "LSDOWN".
    return sdlCode2action(link->second, decodeControllerInput(code).positive != inverted);
  }
  return std::nullopt;
}

// Gathers the keys from the player's bindings and from the database links together, so either
// source is enough to cover a key.
std::set<KeyAction> reachableKeys(const Controller& controller) {
  std::set<KeyAction> keys;
  for (const auto& [code, action] : controller.codes.value_or(ControllerBindings())) {
    keys.insert(action2key(action));
  }
  // The links also hold the "platform" entry. Its value is no known role, so it ends as
  // otherButton, which no required key asks for.
  for (const auto& [input, role] : controller.links) {
    for (const bool positive : {true, false}) {
      // Both ends are tried, so "leftx" adds right and left. Stripping the signs lets a role such
      // as "-leftx" be found as "leftx".
      keys.insert(action2key(sdlCode2action(lettersOnly(role), positive)));
    }
  }
  return keys;
}

}  // namespace

EXPOSE(ActionKeys, actionKeyTable());

bool isXboxName(std::string_view controllerName) {
  return contains(toLower(controllerName), "xbox");
}

std::vector<std::string> code2dbValue(ControllerCode code) {
  MODDABLE(code2dbValue, code);
  const ControllerInput input = decodeControllerInput(code);
  switch (input.kind) {
    case Kind::button: return {fmt::format("b{}", input.number)};
    case Kind::hat: return {fmt::format("h{}.{}", input.number, input.hatDirection)};
    case Kind::axis: {
      const std::string axis = fmt::format("a{}", input.number);
      // Axis 2 moved negatively gives "a2", "-a2" and "a2~": the whole axis, then the half, then
      // the inverted axis. actionInDatabase tries them in this order.
      return {axis, (input.positive ? "+" : "-") + axis, axis + "~"};
    }
    default: return {};
  }
}

std::string sdlCode2action(std::string_view role, bool positive) {
  MODDABLE(sdlCode2action, role, positive);
  const auto* found = std::ranges::find(roleActions, role, &RoleActions::role);
  // An unknown role passes through as its own action, and action2key later turns it into
  // otherButton.
  if (found == std::end(roleActions)) return std::string(role);
  return std::string(positive ? found->positive : found->negative);
}

// The player's binding comes first, then the database. A controller with bindings but none for
// this code still falls through to its links.
std::optional<std::string> code2action(std::string_view guid, ControllerCode code,
                                       std::string_view nameLower) {
  MODDABLE(code2action, guid, code, nameLower);
  const Controller* controller = findController(guid);
  if (controller && controller->codes && controller->codes->contains(code)) {
    return controller->codes->at(code);
  }
  // A controller with no links of its own borrows the common Xbox row if its name fits. If that
  // row is not loaded either, the pointer is null and the answer is empty.
  if ((!controller || controller->links.empty()) && isXboxName(nameLower)) {
    controller = findController(xboxRow);
  }
  return controller ? actionInDatabase(*controller, code) : std::nullopt;
}

KeyAction action2key(std::string_view action) {
  MODDABLE(action2key, action);
  for (const auto& [name, key] : actionKeys) {
    if (name == action) return key;
  }
  return KeyAction::otherButton;
}

// Answers with the first entry for the key, so left gives "DPLEFT" and not "LSLEFT".
std::optional<std::string> key2action(KeyAction key) {
  MODDABLE(key2action, key);
  // The table has no entry for esc, so it shares the action of buttonB.
  const KeyAction wanted = key == KeyAction::esc ? KeyAction::buttonB : key;
  for (const auto& [name, mapped] : actionKeys) {
    if (mapped == wanted) return std::string(name);
  }
  return std::nullopt;
}

// Lists each input bound to the action, in the order of the codes, or "-" if there is none.
std::string getHumanCodes(const ControllerBindings& codes, std::string_view action) {
  MODDABLE(getHumanCodes, codes, action);
  std::vector<std::string> names;
  for (const auto& [code, bound] : codes) {
    if (bound == action) names.push_back(code2human(code));
  }
  return names.empty() ? "-" : join(names, ", ");
}

std::string code2human(ControllerCode code) {
  MODDABLE(code2human, code);
  const ControllerInput input = decodeControllerInput(code);
  if (input.kind == Kind::button) return fmt::format("Button {}", input.number);
  if (input.kind == Kind::axis) {
    return fmt::format("Axis {} {}", input.number, input.positive ? '+' : '-');
  }
  // Whatever is neither a button nor an axis arrives here, and only a hat direction with a name
  // avoids "Unknown".
  const std::optional<std::string> direction = direction2human(input.hatDirection);
  return direction ? fmt::format("Hat {} {}", input.number, *direction) : "Unknown";
}

// The directions are single bits, so a diagonal such as 3, up and right together, has no name.
std::optional<std::string> direction2human(int hatDirection) {
  MODDABLE(direction2human, hatDirection);
  switch (hatDirection) {
    case 1: return "UP";
    case 2: return "RIGHT";
    case 4: return "DOWN";
    case 8: return "LEFT";
    default: return std::nullopt;
  }
}

// Returns how many required keys have no input. An unknown GUID is treated as an empty controller
// and misses all 12; the Xbox row that code2action falls back on is not considered.
int getUnconfiguredControllerSettings(std::string_view guid) {
  MODDABLE(getUnconfiguredControllerSettings, guid);
  rkLog("Checking", guid);
  const Controller* controller = findController(guid);
  const std::set<KeyAction> reachable = reachableKeys(controller ? *controller : Controller());
  int missing = 0;
  for (const KeyAction key : requiredKeys) {
    const bool covered = reachable.contains(key);
    rkLog(keyActionName(key), covered ? "is configured" : "is not configured");
    if (!covered) ++missing;
  }
  return missing;
}

std::string lettersOnly(std::string_view text) {
  MODDABLE(lettersOnly, text);
  std::string letters(text);
  // Compares against ASCII ranges, so the result does not depend on the locale; digits, signs and
  // spaces are removed.
  std::erase_if(letters, [](char c) { return (c < 'a' || c > 'z') && (c < 'A' || c > 'Z'); });
  return letters;
}

}  // namespace marrowick
