// The glossary: the words that card texts mark as "{pull:Pull}", and what the tooltips say of them.

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/scripting/described.h"

namespace marrowick {

struct Hint {
  std::string title;
  std::string text;  ///< May itself hold markup.
};

using Hints = std::map<std::string, Hint, std::less<>>;

/// In the language of the catalogue.
Hints& hints();
/// The entry of the glossary, or an empty hint where a script has removed it.
const Hint& findHint(std::string_view keyword);

/// Thresholds of the crowd's noise, which runs from 0 to 100.
namespace NoiseLine {
inline constexpr int stamina = 45;  ///< From here the home side gets one more stamina each round.
inline constexpr int draw = 20;     ///< From here it draws one more card.
inline constexpr int top = 45;      ///< The segments of the crowd meter.
inline constexpr int bottom = 20;   ///< The segments over which the meter's colour changes.
}  // namespace NoiseLine

/// Puts the thresholds in place of the first "[STAMINA]" and the first "[DRAW]".
std::string insertNoiseLine(std::string_view text);

void describe(Fields<Hint>& fields);

}  // namespace marrowick
