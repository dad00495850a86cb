// The game's texts are written in English and translated where they are used. Pass literals, so
// that the template for translators can be extracted from the sources.

#pragma once

#include <string>
#include <string_view>

namespace marrowick {

/// The texts of one language. While none is installed the game speaks English.
class Translator {
 public:
  virtual ~Translator() = default;

  /// Both answer null for a text that has no translation.
  virtual const char* find(const std::string& text, const std::string& context) const = 0;
  virtual const char* findPlural(int count, const std::string& singular,
                                 const std::string& context) const = 0;
};

/// `context` tells a translator what the text is about.
std::string tr(std::string_view text, std::string_view context = {});

/// The plural form for `count`, with `count` in place of "#".
std::string nf(int count, std::string_view singular, std::string_view plural,
               std::string_view context = {});

}  // namespace marrowick
