// The plural forms of a language, as a gettext catalogue's header gives them:
// "Plural-Forms: nplurals=3; plural=n==1 ? 0 : n%10>=2 && n%10<=4 && (n<10 || n>20) ? 1 : 2;".
// The rule is C's arithmetic on n without signs: ?:, ||, &&, ==, !=, <, >, <=, >=, +, -, *, /, %,
// ! and parentheses. The game reads it itself, so that a rule from a player's file can neither
// exhaust the stack nor answer a form that the texts do not have.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace marrowick {

class PluralRule {
 public:
  /// The rule of a header without "Plural-Forms", which is that of English.
  PluralRule();

  /// Every real language's rule is far shorter and shallower.
  static constexpr std::size_t maxLength = 1000;
  static constexpr int maxDepth = 100;

  /// The rule, or what is wrong with it in plain words.
  static std::variant<PluralRule, std::string> parse(std::string_view text);

  /// Nothing where the rule divides by zero.
  std::optional<std::uint64_t> formFor(std::uint64_t n) const;

  const std::string& text() const { return text_; }

  enum class Operation {
    n,
    number,
    not_,
    choice,
    or_,
    and_,
    equal,
    unequal,
    less,
    greater,
    atMost,
    atLeast,
    plus,
    minus,
    times,
    divided,
    remainder
  };

  struct Node {
    Operation operation = Operation::n;
    std::uint64_t number = 0;
    std::size_t operands[3] = {};  ///< Indexes of earlier nodes.
  };

 private:
  std::string text_;
  std::vector<Node> nodes_;  ///< The last one is the whole rule.
};

/// No language has more than six.
inline constexpr int maxPluralForms = 100;

struct PluralForms {
  int count = 2;
  PluralRule rule;
};

/// What the header's "Plural-Forms" line says, or what is wrong with it in plain words.
std::variant<PluralForms, std::string> readPluralForms(std::string_view header);

}  // namespace marrowick
