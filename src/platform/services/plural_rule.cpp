/*
 * Turns the text of a plural rule into a flat list of nodes and works it out for a given count.
 * The parser adds an operator's node after those of its operands, so the indexes point backwards
 * and the last node is the root, from which `formFor` starts. The first fault ends a parse: after
 * it no token is taken and no node added, and the calls unwind to `read`. `readPluralForms` finds
 * the header's line, checks the number of forms and completes the parser's fault into a sentence.
 */
#include "platform/services/plural_rule.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/text.h"

namespace marrowick {
namespace {

using Operation = PluralRule::Operation;
using Node = PluralRule::Node;

struct Binary {
  // Empty in the entries that fill a row up to four. `take` refuses an empty token, so they match
  // nothing.
  std::string_view token;
  Operation operation = Operation::n;
};

/// From the loosest to the tightest, below ?:. A longer token comes before its own beginning.
constexpr std::array<std::array<Binary, 4>, 6> binaries{{
    {{{"||", Operation::or_}}},
    {{{"&&", Operation::and_}}},
    {{{"==", Operation::equal}, {"!=", Operation::unequal}}},
    {{{"<=", Operation::atMost},
      {">=", Operation::atLeast},
      {"<", Operation::less},
      {">", Operation::greater}}},
    {{{"+", Operation::plus}, {"-", Operation::minus}}},
    {{{"*", Operation::times}, {"/", Operation::divided}, {"%", Operation::remainder}}},
}};

/// Descends by the grammar's levels. Each level of nesting costs a few calls, so the depth is
/// counted at each parenthesis, each branch of ?: and each !.
class Parser {
 public:
  // Keeps a view only, so the text must outlive the parser.
  explicit Parser(std::string_view text) : text_(text) {}

  // Moves the nodes out, so it is to be called once, and `fault` asked after it. Only blanks may
  // follow the rule: "n 1" stops at "1" and fails.
  std::vector<Node> read() {
    choice();
    skipBlanks();
    if (!fault_ && at_ < text_.size()) fail("cannot be read from \"" + excerpt() + "\" on");
    return std::move(nodes_);
  }

  const std::optional<std::string>& fault() const { return fault_; }

 private:
  std::size_t choice() {
    // A refusal leaves the depth counted up, which no longer matters, as the fault ends the parse.
    if (!deeper()) return 0;
    std::size_t test = binary(0);
    if (!fault_ && take("?")) {
      const std::size_t yes = choice();
      if (!fault_ && !take(":")) fail("lacks the \":\" of a \"?\" before \"" + excerpt() + "\"");
      // A whole choice again, so that "a ? b : c ? d : e" groups as "a ? b : (c ? d : e)".
      const std::size_t no = choice();
      test = add({.operation = Operation::choice, .operands = {test, yes, no}});
    }
    --depth_;
    return test;
  }

  // Reads operands one level tighter and joins them from the left, so "n - 2 - 1" means "(n - 2) -
  // 1". For "n%10" the last level adds n as node 0 and 10 as node 1, then the remainder as node 2
  // with operands 0 and 1.
  std::size_t binary(std::size_t level) {
    if (level == binaries.size()) return unary();
    std::size_t left = binary(level + 1);
    while (!fault_) {
      const auto taken = std::find_if(binaries[level].begin(), binaries[level].end(),
                                      [this](const Binary& it) { return take(it.token); });
      if (taken == binaries[level].end()) break;
      const std::size_t right = binary(level + 1);
      left = add({.operation = taken->operation, .operands = {left, right}});
    }
    return left;
  }

  // Binds tighter than the binary operators: "!n == 0" is "(!n) == 0". A run of "!" recurses here
  // without passing `choice`, so it needs its own count of the depth.
  std::size_t unary() {
    if (!take("!")) return primary();
    if (!deeper()) return 0;
    const std::size_t operand = unary();
    --depth_;
    return add({.operation = Operation::not_, .operands = {operand}});
  }

  std::size_t primary() {
    if (take("n")) return add({.operation = Operation::n});
    if (take("(")) {
      const std::size_t inner = choice();
      if (!fault_ && !take(")")) fail("lacks a \")\" before \"" + excerpt() + "\"");
      // Parentheses leave no node; the inner one stands for them.
      return inner;
    }
    std::uint64_t number = 0;
    // Reads plain decimal digits, with no sign. The blanks before them were skipped by `take`.
    const auto [end, error] =
        std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
    if (error == std::errc::result_out_of_range)
      fail("has a number too large at \"" + excerpt() + "\"");
    // Holds for a number too large as well, but `fail` keeps the message given first.
    if (error != std::errc{}) fail("expects n, a number or \"(\" at \"" + excerpt() + "\"");
    at_ = end - text_.data();
    return add({.operation = Operation::number, .number = number});
  }

  // Each success must be paired with a `--depth_` once the nested part is read, or parts side by
  // side would count as nested.
  bool deeper() {
    if (++depth_ <= PluralRule::maxDepth) return true;
    fail("is nested more than " + std::to_string(PluralRule::maxDepth) + " deep");
    return false;
  }

  bool take(std::string_view token) {
    skipBlanks();
    // Refusing everything after a fault is what lets the callers run out without checks of their
    // own.
    if (fault_ || token.empty() || !text_.substr(at_).starts_with(token)) return false;
    at_ += token.size();
    return true;
  }

  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  std::size_t add(const Node& node) {
    // The 0 is no real index then. It only reaches other calls of `add`, which drop it, and
    // `parse` discards the nodes.
    if (fault_) return 0;
    nodes_.push_back(node);
    return nodes_.size() - 1;
  }

  void fail(std::string why) {
    if (!fault_) fault_ = std::move(why);
  }

  std::string excerpt() const {
    constexpr std::size_t shown = 20;
    return at_ == text_.size() ? "its end" : std::string(text_.substr(at_, shown));
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::vector<Node> nodes_;
  std::optional<std::string> fault_;
};

/// The tree is no higher than the rule is long, which is bounded.
std::optional<std::uint64_t> evaluate(const std::vector<Node>& nodes, std::size_t index,
                                      std::uint64_t n) {
  const Node& node = nodes[index];
  // Operands are worked out on demand, so that ?:, || and && can leave out the ones they do not
  // need.
  const auto operand = [&](std::size_t which) { return evaluate(nodes, node.operands[which], n); };
  switch (node.operation) {
    case Operation::n: return n;
    case Operation::number: return node.number;
    case Operation::not_: {
      const auto value = operand(0);
      return value ? std::optional<std::uint64_t>(*value == 0) : std::nullopt;
    }
    case Operation::choice: {
      const auto test = operand(0);
      // Only the chosen branch is worked out, so a division by zero in the other one does no harm.
      return test ? operand(*test ? 1 : 2) : std::nullopt;
    }
    case Operation::or_:
    case Operation::and_: {
      const auto left = operand(0);
      if (!left) return std::nullopt;
      // The left side settles || when it is not zero and && when it is. For n = 0, "n != 0 && 10 /
      // n > 1" answers 0 here and never reaches the division.
      if ((*left != 0) == (node.operation == Operation::or_)) return *left != 0;
      const auto right = operand(1);
      return right ? std::optional<std::uint64_t>(*right != 0) : std::nullopt;
    }
    default: break;
  }
  const auto left = operand(0);
  const auto right = operand(1);
  if (!left || !right) return std::nullopt;
  const std::uint64_t a = *left, b = *right;
  switch (node.operation) {
    case Operation::equal: return a == b;
    case Operation::unequal: return a != b;
    case Operation::less: return a < b;
    case Operation::greater: return a > b;
    case Operation::atMost: return a <= b;
    case Operation::atLeast: return a >= b;
    case Operation::plus: return a + b;
    // Unsigned, so it wraps below zero: "n - 1" for n = 0 is 18446744073709551615.
    case Operation::minus: return a - b;
    case Operation::times: return a * b;
    case Operation::divided: return b == 0 ? std::nullopt : std::optional(a / b);
    case Operation::remainder: return b == 0 ? std::nullopt : std::optional(a % b);
    default: return std::nullopt;
  }
}

std::string trimmed(std::string_view text) {
  // The lines are split at "\n" alone, so one that ended in "\r\n" still has its "\r".
  constexpr std::string_view blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::optional<std::string> pluralFormsLine(std::string_view header) {
  constexpr std::string_view key = "Plural-Forms:";
  for (const std::string& line : splitString(header, "\n")) {
    // The key has to begin the line, in this very case. The first such line counts.
    if (line.starts_with(key)) return line.substr(key.size());
  }
  return std::nullopt;
}

}  // namespace

// Answers 0 for a count of 1 and 1 for the others. The comparison comes last, as `formFor` expects
// the root there.
PluralRule::PluralRule()
    : text_("n != 1"),
      nodes_{{.operation = Operation::n},
             {.operation = Operation::number, .number = 1},
             {.operation = Operation::unequal, .operands = {0, 1}}} {}

std::variant<PluralRule, std::string> PluralRule::parse(std::string_view text) {
  // The length bounds the recursion of `evaluate`, which `maxDepth` alone does not: "n+n+n" is not
  // nested, yet its tree grows by a level with each operator, to about 500 in 1000 characters.
  if (text.size() > maxLength) {
    return "is longer than " + std::to_string(maxLength) + " characters";
  }
  Parser parser(text);
  PluralRule rule;
  rule.nodes_ = parser.read();
  if (parser.fault()) return *parser.fault();
  rule.text_ = text;
  return rule;
}

// The answer is not held against the number of forms, which the rule does not know. The caller has
// to do that.
std::optional<std::uint64_t> PluralRule::formFor(std::uint64_t n) const {
  return evaluate(nodes_, nodes_.size() - 1, n);
}

std::variant<PluralForms, std::string> readPluralForms(std::string_view header) {
  const std::optional<std::string> line = pluralFormsLine(header);
  // No line at all means two forms and the default rule, while a line that lacks either setting is
  // an error.
  if (!line) return PluralForms{};
  std::optional<int> count;
  std::optional<std::string> ruleText;
  constexpr std::string_view countKey = "nplurals=", ruleKey = "plural=";
  // The settings may come in either order, and a repeated one replaces the earlier. The keys
  // include the "=", so a blank before it hides the setting.
  for (const std::string& part : splitString(*line, ";")) {
    const std::string setting = trimmed(part);
    if (setting.starts_with(countKey)) count = parseInt(trimmed(setting.substr(countKey.size())));
    if (setting.starts_with(ruleKey)) ruleText = trimmed(setting.substr(ruleKey.size()));
  }
  if (!count || *count < 1 || *count > maxPluralForms) {
    return "Its Plural-Forms line needs nplurals from 1 to " + std::to_string(maxPluralForms) + ".";
  }
  if (!ruleText) return "Its Plural-Forms line has no plural rule.";
  auto rule = PluralRule::parse(*ruleText);
  if (const auto* why = std::get_if<std::string>(&rule)) {
    constexpr std::size_t shown = 60;
    const std::string excerpt =
        ruleText->size() > shown ? ruleText->substr(0, shown) + "..." : *ruleText;
    return "Its plural rule \"" + excerpt + "\" " + *why + ".";
  }
  return PluralForms{.count = *count, .rule = std::move(std::get<PluralRule>(rule))};
}

}  // namespace marrowick
