/*
 * Turns the markup in card texts into coloured words and builds the lines shown for a card.
 * `renderMarkup` wraps a text in a one-line list for `processDescriptionLine`, which finds the
 * marks, renders them and writes the line back. `extractKeywordsRecursively` reads the same marks
 * but leaves the text alone, and follows them through the glossary into two lists that the caller
 * owns. Both find the marks through `findGlossarySegments` and `findCardSegments`, so they agree
 * on what a mark is.
 */
#include "rules/cards/card_text.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "rules/cards/cards.h"

namespace marrowick {
namespace {

// The closing colour tag gives the rest of the line its colour back: on a card face "Pull" becomes
// "[color:#ffc855]Pull[color:#ffffff]".
std::string inGold(std::string_view word, std::string_view defaultColour) {
  return fmt::format("[color:#ffc855]{}{}", word, defaultColour);
}

std::string renderCardReference(const std::string& segment, std::string_view defaultColour) {
  const std::vector<std::string> parts = splitString(segment, ":");
  const Card* entry = findCardEntry(parts.front());
  const std::string name = inGold(entry ? entry->name : parts.front(), defaultColour);
  // "dunk:3" gives "3‡×‡" and the gold name, while "dunk" and "dunk:1" give the name alone. An id
  // that the catalogue lacks stands in for its name.
  return parts.size() > 1 && parts[1] != "1" ? parts[1] + "‡×‡" + name : name;
}

bool isFlagShown(int flag) {
  return flag == permanentFlag || flag == temporaryFlag;
}

std::string flagLine(const std::string& word, int flag) {
  return flag == temporaryFlag ? word + "*" : word;
}

}  // namespace

TextLines getCardDescription(const Card& card) {
  return card.description ? card.description(card, false) : TextLines();
}

TextLines getFullCardDescription(const Card& card) {
  MODDABLE(getFullCardDescription, card);
  TextLines lines = getCardDescription(card);
  if (const int flag = card.param(Param::UNSTOPPABLE); isFlagShown(flag)) {
    lines.push_back(flagLine(tr("{unstoppable:Unstoppable}"), flag));
  }
  if (const int flag = card.param(Param::INSTANT); isFlagShown(flag)) {
    lines.insert(lines.begin(), flagLine(tr("{instant:Instant}"), flag));
  }
  // Goes in front after Instant has, so that Starter ends up first. A temporary flag adds no line
  // here.
  if (card.param(Param::ESSENTIAL) == permanentFlag) {
    lines.insert(lines.begin(), tr("{essential:Starter}"));
  }
  return lines;
}

void processDescriptionLine(TextLines& lines, Index index, std::string_view text,
                            std::string_view defaultColour) {
  MODDABLE(processDescriptionLine, lines, index, text, defaultColour);
  if (index >= lines.size()) {
    throw ScriptError(fmt::format("there is no line {}, for the description has {}",
                                  index.ordinal(), lines.size()));
  }
  // `text` may be the line itself, which therefore changes only at the end.
  std::string line = lines[index];
  for (const std::string& segment : findGlossarySegments(text)) {
    const std::string word = inGold(splitString(segment, ":").back(), defaultColour);
    // The segment is put back between its braces to find the mark, and the limit of 1 replaces one
    // mark per segment.
    line = stringReplaceAll(line, "{" + segment + "}", word, 1);
  }
  for (const std::string& segment : findCardSegments(text)) {
    const std::string name = renderCardReference(segment, defaultColour);
    line = stringReplaceAll(line, "[card:" + segment + "]", name, 1);
  }
  lines[index] = line;
}

std::string renderMarkup(std::string_view text, std::string_view defaultColour) {
  TextLines lines{std::string(text)};
  processDescriptionLine(lines, 0, text, defaultColour);
  // A replacement is handed the list, and may leave it empty.
  return lines.empty() ? std::string() : lines.front();
}

void extractKeywordsRecursively(std::string_view text, std::vector<std::string>& keywords,
                                std::vector<std::string>& cardIds) {
  MODDABLE(extractKeywordsRecursively, text, keywords, cardIds);
  for (const std::string& segment : findGlossarySegments(text)) {
    const std::string keyword = splitString(segment, ":").front();
    // A mod or a translation may mark a word that the glossary lacks.
    const auto hint = hints().find(keyword);
    if (hint == hints().end() || holds(keywords, keyword)) continue;
    // Listed before its explanation is read, because an explanation may name its own word, as that
    // of "period" does, and the recursion would then never end.
    keywords.push_back(keyword);
    extractKeywordsRecursively(std::string(hint->second.text), keywords, cardIds);
  }
  // Cards named by explanations are listed by now: "{unstoppable:Unstoppable} [card:dunk]" gives
  // andOne, then dunk.
  for (const std::string& segment : findCardSegments(text)) {
    const std::string id = splitString(segment, ":").front();
    if (!holds(cardIds, id)) cardIds.push_back(id);
  }
}

std::vector<std::string> findGlossarySegments(std::string_view text) {
  return extractString(text, "{", "}");
}

std::vector<std::string> findCardSegments(std::string_view text) {
  return extractString(text, "[card:", "]");
}

}  // namespace marrowick
