/*
 * Turns a marked-up string into plain text plus two maps that tell where colours begin and where
 * icons stand. parseMarkup first makes the input valid UTF-8, then offers the front of what is
 * left to takeTag and, when that declines, hands one character to takeCharacter. Both append to
 * the same output text, and its length at that moment is the position of a mark, so offsets count
 * output bytes and not source bytes.
 */
#include "platform/text/markup.h"

#include <charconv>
#include <memory>
#include <optional>

#include <glib.h>

namespace marrowick {
namespace {

constexpr std::string_view thinSpaceMark = "‡";
constexpr std::string_view thinSpace = "\u202F";  // The kind at which no line breaks.

using GlibText = std::unique_ptr<char, decltype(&g_free)>;

std::optional<Color> parseColor(std::string_view tag) {
  constexpr std::string_view opening = "color:#";
  constexpr std::size_t digits = 6;
  if (!tag.starts_with(opening) || tag.size() != opening.size() + digits) return std::nullopt;
  const char* end = tag.data() + tag.size();
  unsigned rgb = 0;
  // Parsing stops at the first character that is not a hex digit, so the comparison with the end
  // refuses "color:#12x456". From "color:#ff8000" the channels come out as 255, 128 and 0.
  if (std::from_chars(end - digits, end, rgb, 16).ptr != end) return std::nullopt;
  const auto channel = [rgb](int shift) { return static_cast<int>(rgb >> shift & 0xff); };
  return Color{channel(16), channel(8), channel(0)};
}

/// Answers whether `rest` started with a known tag.
bool takeTag(std::string_view& rest, const KeywordImages& keywords, MarkedText& marked) {
  if (!rest.starts_with('[')) return false;
  // A second '[' before any ']' means that this bracket opens no tag. In "[a[keyword]" the "[a"
  // stays text and the icon is still found.
  const std::size_t end = rest.find_first_of("[]", 1);
  if (end == rest.npos || rest[end] != ']') return false;

  const std::string_view tag = rest.substr(1, end - 1);
  if (const std::optional<Color> color = parseColor(tag)) {
    marked.colors[marked.text.size()] = *color;
  } else if (const auto keyword = keywords.find(tag); keyword != keywords.end()) {
    marked.icons[marked.text.size()] = keyword->second;
    marked.text += MarkedText::iconMark;
  } else {
    return false;
  }
  rest.remove_prefix(end + 1);
  return true;
}

void takeCharacter(std::string_view& rest, bool inCapitals, std::string& text) {
  const std::string_view character(rest.data(), g_utf8_next_char(rest.data()));
  rest.remove_prefix(character.size());
  if (character == thinSpaceMark) {
    text += thinSpace;
  } else if (character == "\t") {
    text += ' ';
  } else if (character != "\n" && g_ascii_iscntrl(character.front())) {
    return;
  } else if (inCapitals) {
    // One character can become several, as "ß" becomes "SS". Later marks stay right because they
    // are measured on the output.
    text += GlibText(g_utf8_strup(character.data(), std::ssize(character)), g_free).get();
  } else {
    text += character;
  }
}

}  // namespace

MarkedText parseMarkup(std::string_view source, const KeywordImages& keywords, bool inCapitals) {
  MarkedText marked;
  if (source.empty()) return marked;
  // The character steps rely on whole sequences: a cut-off one at the end would carry
  // g_utf8_next_char past the buffer. Empty input has returned by now, as its view may hold a null
  // pointer.
  const GlibText valid(g_utf8_make_valid(source.data(), std::ssize(source)), g_free);
  for (std::string_view rest = valid.get(); !rest.empty();) {
    if (!takeTag(rest, keywords, marked)) takeCharacter(rest, inCapitals, marked.text);
  }
  return marked;
}

}  // namespace marrowick
