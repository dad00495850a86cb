/*
 * Splits, joins, searches and edits text byte by byte. The scanning loops shorten a view from the
 * front, so each search starts behind the last match, and they copy pieces out, so results do not
 * depend on the caller's buffer. An empty mark is found at position 0 without moving forward, so
 * each loop has a guard against scanning forever.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "core/script_split.h"
#include "core/scripting/moddable.h"

namespace marrowick {

constexpr auto notFound = std::string_view::npos;

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // "a,,b" split at "," gives "a", "" and "b". An empty separator skips the loop, leaving the
  // whole text as one piece.
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != notFound;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::variant<std::vector<std::string>, std::string> splitStringForScripts(
    std::string_view text, std::string_view separator) {
  MODDABLE_AS("splitString", splitStringForScripts, text, separator);
  // Here an empty separator gives the bare string, where `splitString` gives a list of one.
  if (separator.empty()) return std::string(text);
  return splitString(text, separator);
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not texts, so a later piece equal to the first still gets its separator.
    // With no pieces the loop never runs and `front` is not called.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::vector<std::string> extractString(std::string_view text, std::string_view startMark,
                                       std::string_view endMark) {
  MODDABLE(extractString, text, startMark, endMark);
  std::vector<std::string> pieces;
  // One non-empty mark is enough to move the scan forward, so only two empty ones are turned away.
  if (startMark.empty() && endMark.empty()) return pieces;
  for (std::size_t start = 0; (start = text.find(startMark)) != notFound;) {
    text.remove_prefix(start + startMark.size());
    const std::size_t end = text.find(endMark);
    // A start without an end gives no piece: "a<b>c<d" with "<" and ">" yields just "b".
    if (end == notFound) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + endMark.size());
  }
  return pieces;
}

std::string stringReplaceAll(std::string_view text, std::string_view old,
                             std::string_view replacement, std::optional<int> limit) {
  MODDABLE(stringReplaceAll, text, old, replacement, limit);
  constexpr int defaultLimit = 1000;
  std::string result;
  // Matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba". An empty `old`, or a limit
  // of zero or less, returns the text unchanged.
  for (int left = limit.value_or(defaultLimit); left > 0 && !old.empty(); --left) {
    const std::size_t start = text.find(old);
    if (start == notFound) break;
    result.append(text.substr(0, start)).append(replacement);
    text.remove_prefix(start + old.size());
  }
  return result.append(text);
}

std::string longestCommonPrefix(std::string_view a, std::string_view b) {
  MODDABLE(longestCommonPrefix, a, b);
  return {a.begin(), std::ranges::mismatch(a, b).in1};
}

std::string toLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != notFound;
}

std::optional<int> parseInt(std::string_view text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12a" stops early, and an empty or too large number sets `error`; each gives nothing.
  // `std::from_chars` also takes no leading blank or plus sign.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

// `characters` is a set of single bytes, not a phrase: without "ab", "cabbage" becomes "cge".
std::string without(std::string_view text, std::string_view characters) {
  std::string rest(text);
  std::erase_if(rest, [&](char character) { return characters.find(character) != notFound; });
  return rest;
}

std::string withoutSpace(std::string_view text) {
  return without(text, " \t\r\n\f\v");
}

}  // namespace marrowick
