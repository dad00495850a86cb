// Plain-text helpers. Marks and separators are never patterns.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marrowick {

/// Empty pieces count, so there is always at least one.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Every piece that lies between a `startMark` and the next `endMark`.
std::vector<std::string> extractString(std::string_view text, std::string_view startMark,
                                       std::string_view endMark);

/// From left to right, at most `limit` times (1000 when absent). What is put in is not searched.
std::string stringReplaceAll(std::string_view text, std::string_view old,
                             std::string_view replacement, std::optional<int> limit = {});

std::string longestCommonPrefix(std::string_view a, std::string_view b);

/// Only ASCII letters change.
std::string toLower(std::string_view text);

bool contains(std::string_view text, std::string_view part);

/// The text without any of `characters`.
std::string without(std::string_view text, std::string_view characters);
/// Without blanks of any kind.
std::string withoutSpace(std::string_view text);

/// Nothing unless the whole text is a decimal integer.
std::optional<int> parseInt(std::string_view text);

}  // namespace marrowick
