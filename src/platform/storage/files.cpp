/*
 * Turns the game's file names into paths under the data directory, the user's or a mod's, and
 * reads and writes files there. Reads by name go through `find`, and named writes end in
 * `replaceFile`. On both ways `pathWithin` first refuses a name that leads out of its folder.
 * Writing is for the user's directory alone, where `write` also refuses the settings and the mods,
 * so settings go through `writeSettings`.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "core/log.h"
#include "core/scripting/fields.h"
#include "core/text.h"

namespace marrowick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view dataFolder = "wrenfold/";
/// What `mkostemp` replaces by letters and digits, after the name of the file that is written.
constexpr std::string_view temporarySuffix = ".XXXXXX";

std::string_view withoutPrefix(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

std::optional<fs::path> fileWithin(const fs::path& folder, std::string_view name) {
  std::error_code error;
  const std::optional<fs::path> path = pathWithin(folder, name);
  return path && fs::is_regular_file(*path, error) ? path : std::nullopt;
}

// The system may take only part of the content, so the rest is offered again. An interrupted call
// is repeated, while a write of nothing counts as a failure, or the loop might not end.
bool writeAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

/// Makes a renaming in `folder` outlast a power cut.
void flushFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Not reported, since the new file is already in place by then.
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

// Replaces the file in one step, so that a reader finds the old content or the new, never a part.
// The temporary copy lies in the same folder because a renaming cannot cross file systems. It is
// flushed before the renaming, or a power cut could leave the new name on incomplete content.
bool replaceFile(const fs::path& path, std::string_view content) {
  std::string temporary = path.string().append(temporarySuffix);
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return false;
  const bool flushed = writeAll(file, content) && fsync(file) == 0;
  // `close` comes first in the condition so that the file is closed even if the writing failed.
  if (close(file) != 0 || !flushed || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  flushFolder(path.parent_path());
  return true;
}

bool isAsciiLetterOrDigit(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9');
}

/// Whether `file` is named as `replaceFile` names the temporary copy of one of `names`.
bool isTemporaryOf(std::string_view file, const std::vector<std::string>& names) {
  // At least one character must be left for the target's name. "achievements.storage.a1B2c3" parts
  // into "achievements.storage" and ".a1B2c3".
  if (file.size() <= temporarySuffix.size()) return false;
  const std::string_view target = file.substr(0, file.size() - temporarySuffix.size());
  const std::string_view suffix = file.substr(target.size());
  return suffix.starts_with('.') && std::ranges::all_of(suffix.substr(1), isAsciiLetterOrDigit) &&
         std::ranges::find(names, target) != names.end();
}

/// What decides which code runs at the next start, and how freely.
bool isReserved(const fs::path& user, const fs::path& target) {
  return std::ranges::any_of(std::array{Files::settingsFile, Files::modsFolder}, [&](auto name) {
    const std::optional<fs::path> reserved = pathWithin(user, name);
    // Compares whole path components, so everything inside a reserved folder is caught, but not a
    // neighbour whose name merely begins alike. Both paths have their links resolved, so a link to
    // a reserved place is caught too.
    return reserved && std::ranges::mismatch(*reserved, target).in1 == reserved->end();
  });
}

/// Empty unless the variable holds an absolute path.
fs::path pathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

}  // namespace

void describe(Enumerators<Directory>& directories) {
  directories.add("data", Directory::data);
  directories.add("user", Directory::user);
}

// Absolute from the start, so that a later change of the working directory does not move them.
Files::Files(const fs::path& dataDirectory, const fs::path& userDirectory)
    : data_(fs::absolute(dataDirectory)), user_(fs::absolute(userDirectory)) {
  // Without it the game still runs, and each write reports its own failure.
  std::error_code ignored;
  fs::create_directories(user_, ignored);
}

const fs::path& Files::path(Directory directory) const {
  return directory == Directory::data ? data_ : user_;
}

void Files::addModFolder(const fs::path& folder) {
  // The folder added last is searched first. Adding one again moves it to the front instead of
  // listing it twice.
  std::erase(modFolders_, folder);
  modFolders_.insert(modFolders_.begin(), folder);
}

std::optional<fs::path> Files::find(Directory directory, std::string_view name) const {
  // With the mark, `directory` and whatever precedes the mark are ignored, and a file that no mod
  // folder has is not looked for elsewhere.
  if (const std::size_t mark = name.find(modMark); mark != std::string_view::npos) {
    for (const fs::path& folder : modFolders_) {
      if (auto found = fileWithin(folder, name.substr(mark + modMark.size()))) return found;
    }
    return std::nullopt;
  }
  // Makes "wrenfold/images/a.png" and "images/a.png" the same file.
  if (directory == Directory::data) name = withoutPrefix(name, dataFolder);
  return fileWithin(path(directory), name);
}

std::optional<std::string> Files::read(Directory directory, std::string_view name) const {
  const std::optional<fs::path> found = find(directory, name);
  return found ? readFile(*found) : std::nullopt;
}

std::optional<CsvRows> Files::readCsv(Directory directory, std::string_view name,
                                      std::string_view separator) const {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  const std::optional<std::string> text = read(directory, name);
  if (!text) return std::nullopt;

  // A byte order mark left in place would become part of the first cell.
  std::vector<std::string> lines = splitString(withoutPrefix(*text, byteOrderMark), "\n");
  // The newline that ends the file yields one empty line too many: "a\r\nb\r\n" gives "a\r", "b\r"
  // and "", hence two rows. Empty lines further up stay.
  if (lines.back().empty()) lines.pop_back();
  CsvRows rows;
  rows.reserve(lines.size());
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
    rows.push_back(splitString(line, separator));
  }
  return rows;
}

bool Files::write(std::string_view name, std::string_view content) const {
  const std::optional<fs::path> target = pathWithin(user_, name);
  // Checked before the folders are made, so a refused name leaves nothing behind.
  if (!target || isReserved(user_, *target)) return false;
  std::error_code error;
  fs::create_directories(target->parent_path(), error);
  return !error && replaceFile(*target, content);
}

bool Files::writeSettings(std::string_view content) const {
  const std::optional<fs::path> target = pathWithin(user_, settingsFile);
  return target && replaceFile(*target, content);
}

// The game's own file is preferred as the source. The copy goes through `write`, with its
// refusals.
bool Files::duplicate(std::string_view source, std::string_view target) const {
  std::optional<std::string> content = read(Directory::data, source);
  if (!content) content = read(Directory::user, source);
  return content && write(target, *content);
}

// Must not run during a save, whose temporary copy looks just like a stale one. Subfolders are not
// searched.
int Files::removeStaleTemporaries(const std::vector<std::string>& names) const {
  std::vector<fs::path> stale;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(user_, error)) {
    // A link is not the game's, whatever it leads to.
    const bool isPlainFile = entry.symlink_status(error).type() == fs::file_type::regular;
    if (isPlainFile && isTemporaryOf(entry.path().filename().string(), names)) {
      // Removed only after the listing, since a directory that changes under its iterator may or
      // may not show the change.
      stale.push_back(entry.path());
    }
  }
  int removed = 0;
  for (const fs::path& path : stale) {
    if (!fs::remove(path, error)) continue;
    rkLog("Removed what an interrupted save left:", path.filename().string());
    ++removed;
  }
  return removed;
}

std::optional<fs::path> pathWithin(const fs::path& folder, std::string_view name) {
  // System calls would end the name at the null character and so open another path than the one
  // checked.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  std::error_code error;
  // Fails if the folder does not exist, and then no name is within it.
  const fs::path root = fs::canonical(folder, error);
  if (error) return std::nullopt;
  // Normal first: the part of a path that does not exist yet is not searched for links.
  const fs::path path = fs::weakly_canonical((root / name).lexically_normal(), error);
  const auto [inRoot, inPath] = std::ranges::mismatch(root, path);
  // All of the root's components must match and at least one more follow, so the folder itself is
  // refused, as is a name that ends in a slash. An absolute name replaces the root when joined,
  // and fails here unless it leads back inside.
  const bool inside = !error && inRoot == root.end() && inPath != path.end() && path.has_filename();
  return inside ? std::optional(path) : std::nullopt;
}

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > Files::maxFileSize) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that shrank since its size was taken gives nothing. An empty one gives an empty string.
  if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

std::optional<fs::path> findDataDirectory() {
  std::error_code error;
  // For a program at "/usr/bin/game" the prefix is "/usr", and the candidates are "/usr/wrenfold"
  // and "/usr/share/marrowick/wrenfold". The first with an "images" folder is taken.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  for (const fs::path& candidate : {prefix / "wrenfold", prefix / "share/marrowick/wrenfold"}) {
    if (fs::is_directory(candidate / "images", error)) return candidate;
  }
  return std::nullopt;
}

fs::path findUserDirectory() {
  const fs::path dataHome = pathFromEnvironment("XDG_DATA_HOME");
  // With HOME as "/home/a" and no absolute XDG_DATA_HOME, this is
  // "/home/a/.local/share/marrowick".
  return (dataHome.empty() ? pathFromEnvironment("HOME") / ".local/share" : dataHome) / "marrowick";
}

}  // namespace marrowick
