// The game's pictures, by name. "ui/card" is "images/ui/card@2x.png" in the data directory, with
// two pixels to a logical pixel, or else "images/ui/card.png", with one.

#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/sprite.h"

namespace marrowick {

class Files;

class Pictures {
 public:
  explicit Pictures(const Files& files) : files_(files) {}

  /// A region is a picture in the folder `image`; a name that ends in ".png" is a file, and has no
  /// regions. "::grayscale" after either gives the picture in grey. Null for a missing picture,
  /// which is logged once.
  SharedGraphic find(std::string_view image, std::string_view region = {});

  /// The pictures in `directory` that the file names, one a line.
  std::vector<SharedGraphic> findFrames(std::string_view listFile, std::string_view directory);

 private:
  SharedGraphic open(const std::string& name, bool gray) const;
  void reportMissing(const std::string& name);

  const Files& files_;
  std::map<std::pair<std::string, bool>, SharedGraphic> found_;
  std::set<std::string> missing_;
};

}  // namespace marrowick
