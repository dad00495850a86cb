// The game's only way to the disk. It knows the data directory, the user's directory and the
// folders of the loaded mods, and no name that it is given can lead out of them.

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scripting/described.h"

namespace marrowick {

enum class Directory {
  data = 0,  ///< What ships with the game. A name may spell out its folder: "wrenfold/teams.txt".
  user = 1,  ///< Settings, saves and whatever the player adds. The only one that is written to.
};

void describe(Enumerators<Directory>& directories);

/// The lines of a text file, each split into fields.
using CsvRows = std::vector<std::vector<std::string>>;

class Files {
 public:
  /// What follows this mark in a name is a file of a loaded mod, whatever folder stands before it.
  static constexpr std::string_view modMark = "[MOD]";
  /// Holds the mods, in either directory.
  static constexpr std::string_view modsFolder = "mods";
  /// Only `writeSettings` can write it.
  static constexpr std::string_view settingsFile = "settings.storage";
  /// A file that is larger than this cannot be read.
  static constexpr std::size_t maxFileSize = 64 << 20;

  /// Creates the user's directory if it is missing.
  Files(const std::filesystem::path& dataDirectory, const std::filesystem::path& userDirectory);

  const std::filesystem::path& path(Directory directory) const;

  /// Lets names with the `modMark` find the files in `folder`. The latest folder is searched first.
  void addModFolder(const std::filesystem::path& folder);

  bool hasModFolders() const { return !modFolders_.empty(); }

  /// Nothing unless the file is there.
  std::optional<std::filesystem::path> find(Directory directory, std::string_view name) const;
  std::optional<std::string> read(Directory directory, std::string_view name) const;

  /// There is no quoting. A byte order mark and carriage returns at the ends of lines are dropped.
  std::optional<CsvRows> readCsv(Directory directory, std::string_view name,
                                 std::string_view separator) const;

  /// Replaces a file in the user's directory, either wholly or, when it answers false, not at all.
  /// Mods can choose the name, so it may be neither that of the settings nor one among the mods.
  bool write(std::string_view name, std::string_view content) const;
  bool writeSettings(std::string_view content) const;

  /// Copies a file of the game, or else one of the user, into the user's directory.
  bool duplicate(std::string_view source, std::string_view target) const;

  /// Removes the temporary files that a `write` of one of these files of the user's directory left
  /// when it was cut short, and nothing else. Answers how many it removed.
  int removeStaleTemporaries(const std::vector<std::string>& names) const;

 private:
  std::filesystem::path data_;
  std::filesystem::path user_;
  std::vector<std::filesystem::path> modFolders_;
};

/// Where `name` lies in `folder`; nothing if it leads elsewhere, be it through a link.
std::optional<std::filesystem::path> pathWithin(const std::filesystem::path& folder,
                                                std::string_view name);

/// Nothing unless it is an ordinary file of at most `Files::maxFileSize` bytes.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The data directory of the build or the installation that this executable belongs to.
std::optional<std::filesystem::path> findDataDirectory();

/// `$XDG_DATA_HOME/marrowick`, by default `~/.local/share/marrowick`.
std::filesystem::path findUserDirectory();

}  // namespace marrowick
