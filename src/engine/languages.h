// The languages that the game can offer, once someone has translated it.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/translation_catalogue.h"

namespace marrowick {

struct Language {
  std::string_view code;
  std::string_view name;  ///< In English.
};

void describe(Fields<Language>& fields);

/// By name, with the two kinds of Chinese under "Chinese".
const std::vector<Language>& languages();

TranslationSource rkHasTranslation(std::string_view code);

/// Whether the game is shown in Chinese, Japanese or Korean.
bool isCJK();

}  // namespace marrowick
