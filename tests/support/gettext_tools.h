// Catalogues made as a translator makes them, with the real gettext tools.

#pragma once

#include <string>
#include <string_view>

namespace marrowick {

class TemporaryDirectory;

/// Writes `po` to "translations/<language>.po" in `directory`, compiles it there with msgfmt and
/// its `options` to "translations/<language>.mo", and answers the compiled bytes.
std::string compileCatalogue(const TemporaryDirectory& directory, std::string_view language,
                             std::string_view po, std::string_view options = "");

/// A catalogue's source: the header, with these plural forms, and the entries that follow it.
std::string poFile(std::string_view pluralForms, std::string_view entries);

}  // namespace marrowick
