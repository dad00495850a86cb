#include "platform/services/translation_catalogue.h"

#include <algorithm>

#include <boost/locale/encoding_errors.hpp>
#include <boost/locale/gnu_gettext.hpp>

#include "core/log.h"
#include "core/scripting/fields.h"
#include "core/text.h"
#include "platform/services/mo_file.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

using Messages = boost::locale::message_format<char>;

/// Counts up to this are tried when a catalogue loads, so that a faulty plural rule is told of at
/// once, and not first when a count that shows it comes up.
constexpr std::uint64_t triedCounts = 1000;

/// What a text holds that the game reads rather than shows: its card references and the keywords of
/// its glossary words. The cards' texts are checked for these at every start, so a translation that
/// changed one would stop the game there.
std::vector<std::string> marksOf(std::string_view text) {
  std::vector<std::string> marks = extractString(text, "[card:", "]");
  for (const std::string& segment : extractString(text, "{", "}")) {
    const std::vector<std::string> parts = splitString(segment, ":");
    marks.push_back("{" + parts.front() + "} of " + std::to_string(parts.size()));
  }
  std::ranges::sort(marks);
  return marks;
}

std::string fileNameOf(std::string_view language) {
  return "translations/" + std::string(language) + ".mo";
}

std::string charsetOf(std::string_view header) {
  constexpr std::string_view key = "charset=";
  const std::size_t start = header.find(key);
  if (start == std::string_view::npos) return "UTF-8";
  const std::string_view rest = header.substr(start + key.size());
  return std::string(rest.substr(0, rest.find_first_of(" ;\r\n")));
}

/// Boost.Locale chooses the form by the number it is given, which is then the form itself. So its
/// recursive reader of plural rules never sees the catalogue's own.
std::string headerForLookup(const std::string& charset, const PluralForms& plurals) {
  return "Content-Type: text/plain; charset=" + charset +
         "\nPlural-Forms: nplurals=" + std::to_string(plurals.count) + "; plural=n;\n";
}

std::variant<LoadedCatalogue, std::string> readCatalogue(std::string path, std::string_view file) {
  const auto layout = MoFile::read(file);
  if (const auto* fault = std::get_if<std::string>(&layout)) return *fault;
  const MoFile& mo = std::get<MoFile>(layout);
  auto plurals = readPluralForms(mo.header());
  if (const auto* fault = std::get_if<std::string>(&plurals)) return *fault;

  const std::string charset = charsetOf(mo.header());
  boost::locale::gnu_gettext::messages_info source;
  // Boost makes up a file name from these, which the callback has no use for.
  source.language = "any";
  source.encoding = "UTF-8";
  source.domains.emplace_back("marrowick");
  source.paths.emplace_back("");
  const std::vector<char> copy =
      mo.forLookup(headerForLookup(charset, std::get<PluralForms>(plurals)));
  source.callback = [&copy](const std::string&, const std::string&) { return copy; };
  try {
    return LoadedCatalogue{
        .file = std::move(path),
        .texts = {std::locale::classic(),
                  boost::locale::gnu_gettext::create_messages_facet<char>(source)},
        .plurals = std::move(std::get<PluralForms>(plurals))};
  } catch (const boost::locale::conv::invalid_charset_error&) {
    return "Its header names the charset \"" + charset + "\", which the game cannot read.";
  } catch (const boost::locale::conv::conversion_error&) {
    return "Its texts are not all in the charset " + charset + " that its header names.";
  } catch (const std::exception&) {
    return "It cannot be read as a gettext catalogue.";
  }
}

/// The user's catalogue, or else the game's, whichever can be read first.
std::optional<LoadedCatalogue> loadCatalogue(const Files& files, std::string_view language) {
  for (const Directory directory : {Directory::user, Directory::data}) {
    const auto path = files.find(directory, fileNameOf(language));
    if (!path) continue;
    const std::string file = files.read(directory, fileNameOf(language)).value_or("");
    auto catalogue = readCatalogue(path->string(), file);
    if (auto* loaded = std::get_if<LoadedCatalogue>(&catalogue)) return std::move(*loaded);
    rkLog("ERROR: Cannot load", path->string() + ":", std::get<std::string>(catalogue));
  }
  return std::nullopt;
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

TranslationCatalogue::TranslationCatalogue(const Files& files, std::string_view language)
    : TranslationCatalogue(loadCatalogue(files, language)) {}

TranslationCatalogue::TranslationCatalogue(std::optional<LoadedCatalogue> catalogue)
    : catalogue_(std::move(catalogue)) {
  if (!catalogue_) return;
  for (std::uint64_t count = 0; count <= triedCounts && !toldOfRule_; ++count) {
    const auto form = catalogue_->plurals.rule.formFor(count);
    if (!form || *form >= static_cast<std::uint64_t>(catalogue_->plurals.count)) {
      tellOfRule(count, form);
    }
  }
}

const char* TranslationCatalogue::find(const std::string& text, const std::string& context) const {
  return lookUp(text, context, [&](const Messages& messages, const char* inContext) {
    return messages.get(0, inContext, text.c_str());
  });
}

const char* TranslationCatalogue::findPlural(int count, const std::string& singular,
                                             const std::string& context) const {
  return lookUp(singular, context, [&](const Messages& messages, const char* inContext) {
    return messages.get(0, inContext, singular.c_str(), formFor(count));
  });
}

template <class Lookup>
const char* TranslationCatalogue::lookUp(const std::string& text, const std::string& context,
                                         const Lookup& lookup) const {
  // Under the empty text a catalogue keeps its own header.
  if (!catalogue_ || text.empty()) return nullptr;
  try {
    const auto& messages = std::use_facet<Messages>(catalogue_->texts);
    // To gettext an empty context and none are two things. To the game they are one.
    const char* found = lookup(messages, context.c_str());
    if (!found && context.empty()) found = lookup(messages, nullptr);
    if (found && marksOf(found) != marksOf(text)) {
      tellOfMarks(text, context);
      return nullptr;
    }
    return found;
  } catch (...) {
    rkLog("ERROR: Stopped translating with", catalogue_->file + ":",
          "A text could not be looked up in it. The texts stay English.");
    catalogue_.reset();
    return nullptr;
  }
}

int TranslationCatalogue::formFor(int count) const {
  // A count below zero takes the form of its amount, "-3 cards" that of "3 cards".
  const std::uint64_t amount =
      count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count) : count;
  const auto form = catalogue_->plurals.rule.formFor(amount);
  if (form && *form < static_cast<std::uint64_t>(catalogue_->plurals.count)) {
    return static_cast<int>(*form);
  }
  tellOfRule(amount, form);
  return 0;
}

void TranslationCatalogue::tellOfMarks(const std::string& text, const std::string& context) const {
  if (!toldOfMarks_.insert(context + '\4' + text).second) return;
  rkLog(
      "ERROR:", catalogue_->file + ":", "The translation of \"" + text + "\"",
      "changes its card references or the words before a colon in braces, which must stay as they "
      "are. The text stays English.");
}

void TranslationCatalogue::tellOfRule(std::uint64_t count,
                                      std::optional<std::uint64_t> form) const {
  if (std::exchange(toldOfRule_, true)) return;
  const PluralForms& plurals = catalogue_->plurals;
  const std::string answer =
      form ? "answers form " + std::to_string(static_cast<std::int64_t>(*form)) : "divides by zero";
  rkLog("ERROR:", catalogue_->file + ":", "The plural rule \"" + plurals.rule.text() + "\"", answer,
        "for", count, "where there are", plurals.count,
        "forms. The texts take their first form then.");
}

}  // namespace marrowick
