/*
 * Writes a catalogue's source to disk, runs msgfmt on it through the shell and reads the compiled
 * bytes back; the other function puts a header before the entries to make such a source.
 */
#include "support/gettext_tools.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/temporary_directory.h"

namespace marrowick {

std::string compileCatalogue(const TemporaryDirectory& directory, std::string_view language,
                             std::string_view po, std::string_view options) {
  // The command puts this in single quotes, so neither the path nor `language` may hold one.
  // `options` goes in unquoted and can carry several.
  const std::string stem = directory.path() / "translations" / language;
  directory.write("translations/" + std::string(language) + ".po", po);
  const std::string command =
      std::string(MSGFMT) + " " + std::string(options) + " -o '" + stem + ".mo' '" + stem + ".po'";
  // A missing tool and a source that msgfmt rejects both end here.
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  std::ostringstream compiled;
  compiled << std::ifstream(stem + ".mo", std::ios::binary).rdbuf();
  return std::move(compiled).str();
}

std::string poFile(std::string_view pluralForms, std::string_view entries) {
  // All that msgfmt --check-header asks for.
  std::string header =
      "msgid \"\"\nmsgstr \"\"\n"
      "\"Project-Id-Version: Marrowick\\n\"\n"
      "\"PO-Revision-Date: 2026-01-01 00:00+0000\\n\"\n"
      "\"Last-Translator: None\\n\"\n"
      "\"Language-Team: None\\n\"\n"
      "\"Language: xx\\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  // Left out when empty, for a catalogue that declares no plural forms.
  if (!pluralForms.empty()) header += "\"Plural-Forms: " + std::string(pluralForms) + "\\n\"\n";
  return header + "\n" + std::string(entries);
}

}  // namespace marrowick
