// Finds and loads mods. A mod is a folder that holds "code.lua", under "mods/" of the data
// directory or of the user's. An "info.txt" beside it may give its name, on the first line, and a
// description, on the others. There is no workshop, so every mod is a local one.

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"

namespace marrowick {

class Files;

struct ModFolder {
  std::string name;
  std::string description;
  std::string shortDir;  ///< The folder's own name, which no other listed mod has.
  std::string fullPath;
};

class Mods {
 public:
  explicit Mods(Files& files) : files_(files) {}

  void clear() { found_.clear(); }
  /// Lists the mods by folder name. One of the user's hides one of the game's with the same name.
  Outcome search();
  const std::vector<ModFolder>& found() const { return found_; }

  /// Makes the mod's files available and gives its code to `run`.
  Outcome load(std::size_t index);

  /// Has the next `update` tell `onStatusUpdate` that nothing came of it.
  void upload(std::string_view shortDir);
  std::string workshopStatus(std::string_view shortDir) const;
  /// Once a frame.
  void update();

  /// `name` is what error messages call the source text.
  std::function<Outcome(std::string_view source, std::string_view name)> run;
  std::function<void()> onStatusUpdate;

 private:
  Files& files_;
  std::vector<ModFolder> found_;
  std::optional<std::string> refusedUpload_;
  bool statusChanged_ = false;
};

}  // namespace marrowick
