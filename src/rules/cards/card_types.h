// The kinds of card. The numbers order them: everything above Franchise can be played.

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/scripting/described.h"

namespace marrowick {

enum class CardTypes {
  none = 0,
  Franchise = 10,  ///< Only the prototype of a match's two sides.
  Shot = 20,
  FreeThrow = 30,
  Defense = 40,
  Assist = 50,
  Action = 60,
  Hindrance = 70,
  Team = 80,
};

inline constexpr std::array allCardTypes{
    CardTypes::Franchise, CardTypes::Shot,   CardTypes::FreeThrow, CardTypes::Defense,
    CardTypes::Assist,    CardTypes::Action, CardTypes::Hindrance, CardTypes::Team};

/// As scripts and the glossary know it: "FreeThrow".
std::string_view getCardTypeKey(CardTypes type);
/// As the player reads it: "Free Throw".
std::string getCardTypeName(CardTypes type);

/// Scripts see a type as a record of `id` and `name`.
template <>
struct Convert<CardTypes> {
  static Value to(CardTypes type);
  static CardTypes from(const Value& value);
};

}  // namespace marrowick
