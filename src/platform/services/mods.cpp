/*
 * Finds mods in the data and user directories and runs the one that is chosen. Mods::search fills
 * `found_`, whose positions are the indices that load() takes, so a new search may change what an
 * index means. Uploads are turned down: upload() only notes the refusal, and the next update()
 * reports it through the callback.
 */
#include "platform/services/mods.h"

#include <map>
#include <utility>

#include "core/text.h"
#include "core/translate.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view codeFile = "code.lua";
constexpr std::string_view infoFile = "info.txt";

std::optional<std::string> readModFile(const fs::path& folder, std::string_view name) {
  const std::optional<fs::path> path = pathWithin(folder, name);
  return path ? readFile(*path) : std::nullopt;
}

std::string trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  // For blank text nothing is found: the prefix becomes the whole text, and below npos + 1 wraps
  // to 0, which gives an empty string.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(blanks) + 1));
}

ModFolder inspect(const fs::path& folder) {
  const std::string info = readModFile(folder, infoFile).value_or("");
  // The first line is the name and the rest the description. Without a line break all of it is the
  // name; without a name the folder's own serves.
  const std::size_t nameEnd = std::min(info.find('\n'), info.size());
  ModFolder mod{.name = trimmed(info.substr(0, nameEnd)),
                .description = trimmed(info.substr(nameEnd)),
                .shortDir = folder.filename(),
                .fullPath = folder};
  if (mod.name.empty()) mod.name = mod.shortDir;
  return mod;
}

}  // namespace

Outcome Mods::search() {
  found_.clear();
  // Keyed by folder name, so a mod in the user directory replaces one of the same name in the data
  // directory, and the list comes out sorted.
  std::map<std::string, fs::path> folders;
  try {
    for (const Directory directory : {Directory::data, Directory::user}) {
      const fs::path parent = files_.path(directory) / Files::modsFolder;
      if (!fs::exists(parent)) continue;
      for (const fs::path& folder : fs::directory_iterator(parent)) {
        // A folder that cannot be examined is passed over and does not end the search.
        std::error_code ignored;
        if (fs::is_regular_file(folder / codeFile, ignored)) folders[folder.filename()] = folder;
      }
    }
  } catch (const fs::filesystem_error& error) {
    // `found_` was cleared and is filled only after both directories are read, so a failure leaves
    // it empty.
    return Outcome::failure(error.path1().string() + ": " + error.code().message());
  }
  for (const auto& [shortDir, folder] : folders) found_.push_back(inspect(folder));
  return {};
}

Outcome Mods::load(std::size_t index) {
  if (index >= found_.size()) return Outcome::failure(tr("There is no such mod."));
  const ModFolder& mod = found_[index];
  const std::string name = fs::path(Files::modsFolder) / mod.shortDir / codeFile;
  const std::optional<std::string> source = readModFile(mod.fullPath, codeFile);
  if (!source) {
    return Outcome::failure(stringReplaceAll(tr("Cannot read [filename]."), "[filename]", name));
  }
  // Added before the code runs, so the folder is already known when the mod's first line executes.
  // It stays added if the code fails.
  files_.addModFolder(mod.fullPath);
  return run(*source, name);
}

void Mods::upload(std::string_view shortDir) {
  refusedUpload_ = shortDir;
  statusChanged_ = true;
}

std::string Mods::workshopStatus(std::string_view shortDir) const {
  const std::string status =
      tr("This version of the game has no workshop.\nTo share a mod, pass on its folder.");
  return shortDir == refusedUpload_ ? tr("The mod was not uploaded.") + "\n" + status : status;
}

void Mods::update() {
  // The flag is cleared before the callback, so an upload made inside it is reported at the next
  // update. Without a callback the change is dropped.
  if (std::exchange(statusChanged_, false) && onStatusUpdate) onStatusUpdate();
}

}  // namespace marrowick
