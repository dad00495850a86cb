// The game's texts in one language, from the gettext catalogue "translations/<code>.mo". The user's
// catalogue is taken before the game's own. See docs/translating.md.
//
// No catalogue can stop the game: one that is damaged, or fails when a text is looked up, is named
// in the log and left, and the texts stay English. So does a translated text that changes what the
// game reads in it.

#pragma once

#include <locale>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/scripting/described.h"
#include "core/translate.h"
#include "platform/services/plural_rule.h"

namespace marrowick {

class Files;

enum class TranslationSource { none = 0, game = 1, user = 2 };

void describe(Enumerators<TranslationSource>& sources);

TranslationSource findTranslation(const Files& files, std::string_view language);

/// A catalogue that has been read.
struct LoadedCatalogue {
  std::string file;   ///< Where it was read from, for the log.
  std::locale texts;  ///< Holds Boost.Locale's messages facet, which chooses a form by its number.
  PluralForms plurals;  ///< Which form a count takes.
};

class TranslationCatalogue final : public Translator {
 public:
  TranslationCatalogue(const Files& files, std::string_view language);
  explicit TranslationCatalogue(std::optional<LoadedCatalogue> catalogue);

  const char* find(const std::string& text, const std::string& context) const override;
  const char* findPlural(int count, const std::string& singular,
                         const std::string& context) const override;

 private:
  template <class Lookup>
  const char* lookUp(const std::string& text, const std::string& context,
                     const Lookup& lookup) const;
  /// A form outside the texts' forms takes the first, as in GNU gettext.
  int formFor(int count) const;
  void tellOfRule(std::uint64_t count, std::optional<std::uint64_t> form) const;
  void tellOfMarks(const std::string& text, const std::string& context) const;

  // A catalogue that fails at a lookup is left then.
  mutable std::optional<LoadedCatalogue> catalogue_;
  mutable bool toldOfRule_ = false;
  mutable std::set<std::string> toldOfMarks_;
};

}  // namespace marrowick
