// The game's texts in one language, from the gettext catalogue "translations/<code>.mo". The user's
// catalogue is taken before the game's own. See docs/translating.md.

#pragma once

#include <locale>
#include <string>
#include <string_view>

#include "core/scripting/described.h"
#include "core/translate.h"

namespace marrowick {

class Files;

enum class TranslationSource { none = 0, game = 1, user = 2 };

void describe(Enumerators<TranslationSource>& sources);

TranslationSource findTranslation(const Files& files, std::string_view language);

class TranslationCatalogue final : public Translator {
 public:
  /// Translates nothing when the language has no catalogue, or a damaged one.
  TranslationCatalogue(const Files& files, std::string_view language);

  const char* find(const std::string& text, const std::string& context) const override;
  const char* findPlural(int count, const std::string& singular,
                         const std::string& context) const override;

 private:
  std::locale messages_ = std::locale::classic();
};

}  // namespace marrowick
