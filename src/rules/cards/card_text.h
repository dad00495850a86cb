// Card texts and their markup: "{pull:Pull}" is a glossary word and its shown form, "[card:dunk]" a
// card's name, and "[card:dunk:3]" three of them. Colours and icons are left to the text renderer.

#pragma once

#include "rules/cards/card.h"

namespace marrowick {

inline constexpr std::string_view cardFaceTextColor = "[color:#ffffff]";
inline constexpr std::string_view tooltipTextColor = "[color:#e6e6e6]";

/// The card's own lines.
TextLines getCardDescription(const Card& card);

/// Starter, Instant, the card's own lines, Unstoppable.
TextLines getFullCardDescription(const Card& card);

/// Turns the markup that `text` holds into gold words, in the line at `index`.
void processDescriptionLine(TextLines& lines, Index index, std::string_view text,
                            std::string_view defaultColour);

/// The same for a text on its own.
std::string renderMarkup(std::string_view text, std::string_view defaultColour);

/// Appends the glossary words and the cards that `text` names, itself or through the explanations
/// of those words, in the order of their first mention.
void extractKeywordsRecursively(std::string_view text, std::vector<std::string>& keywords,
                                std::vector<std::string>& cardIds);

/// What stands between the marks of each glossary word, and of each card reference.
std::vector<std::string> findGlossarySegments(std::string_view text);
std::vector<std::string> findCardSegments(std::string_view text);

}  // namespace marrowick
