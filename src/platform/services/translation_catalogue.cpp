#include "platform/services/translation_catalogue.h"

#include <cstring>

#include <boost/locale/gnu_gettext.hpp>

#include "core/log.h"
#include "core/scripting/fields.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

using Messages = boost::locale::message_format<char>;

std::string fileNameOf(std::string_view language) {
  return "translations/" + std::string(language) + ".mo";
}

/// Boost follows the offsets in a catalogue without looking where they lead, and a catalogue that
/// is cut short would end the game at every start.
bool textsLieWithin(std::string_view file) {
  constexpr std::uint32_t magic = 0x950412de;
  constexpr std::size_t countAt = 8, originalsAt = 12, translationsAt = 16, entrySize = 8;
  const auto numberAt = [file](std::size_t offset) -> std::size_t {
    std::uint32_t number = 0;
    if (offset + sizeof number > file.size()) return file.size();
    std::memcpy(&number, &file[offset], sizeof number);
    return number;
  };

  if (numberAt(0) != magic) return false;
  for (const std::size_t table : {numberAt(originalsAt), numberAt(translationsAt)}) {
    for (std::size_t index = 0; index < numberAt(countAt); ++index) {
      const std::size_t entry = table + index * entrySize;
      const std::size_t end = numberAt(entry) + numberAt(entry + entrySize / 2);
      if (end >= file.size() || file[end] != '\0') return false;
    }
  }
  return true;
}

std::locale parseCatalogue(std::string_view file) {
  if (!textsLieWithin(file)) throw std::runtime_error("It is not a whole catalogue.");
  // Boost makes up a file name from these, which the callback has no use for.
  boost::locale::gnu_gettext::messages_info source;
  source.language = "any";
  source.encoding = "UTF-8";
  source.domains.emplace_back("marrowick");
  source.paths.emplace_back("");
  source.callback = [file](const std::string&, const std::string&) {
    return std::vector<char>(file.begin(), file.end());
  };
  return {std::locale::classic(), boost::locale::gnu_gettext::create_messages_facet<char>(source)};
}

template <class... Count>
const char* lookUp(const std::locale& locale, const std::string& text, const std::string& context,
                   Count... count) {
  // Under the empty text a catalogue keeps its own header.
  if (text.empty() || !std::has_facet<Messages>(locale)) return nullptr;
  const Messages& messages = std::use_facet<Messages>(locale);
  // To gettext an empty context and none are two things. To the game they are one.
  const char* found = messages.get(0, context.c_str(), text.c_str(), count...);
  return found || !context.empty() ? found : messages.get(0, nullptr, text.c_str(), count...);
}

}  // namespace

void describe(Enumerators<TranslationSource>& sources) {
  sources.add("none", TranslationSource::none);
  sources.add("game", TranslationSource::game);
  sources.add("user", TranslationSource::user);
}

TranslationSource findTranslation(const Files& files, std::string_view language) {
  if (files.find(Directory::user, fileNameOf(language))) return TranslationSource::user;
  if (files.find(Directory::data, fileNameOf(language))) return TranslationSource::game;
  return TranslationSource::none;
}

TranslationCatalogue::TranslationCatalogue(const Files& files, std::string_view language) {
  const TranslationSource source = findTranslation(files, language);
  if (source == TranslationSource::none) return;
  const Directory directory = source == TranslationSource::user ? Directory::user : Directory::data;
  try {
    messages_ = parseCatalogue(files.read(directory, fileNameOf(language)).value_or(""));
  } catch (const std::runtime_error& error) {
    rkLog("ERROR: Cannot load", fileNameOf(language) + ":", error.what());
  }
}

const char* TranslationCatalogue::find(const std::string& text, const std::string& context) const {
  return lookUp(messages_, text, context);
}

const char* TranslationCatalogue::findPlural(int count, const std::string& singular,
                                             const std::string& context) const {
  return lookUp(messages_, singular, context, count);
}

}  // namespace marrowick
