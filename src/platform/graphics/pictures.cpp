/*
 * Turns the names of pictures into graphics, and keeps those it has found so that later requests
 * share them. A lookup tidies the name, tries the store of found pictures, and then searches the
 * files, reading just a header for the size. The pixels are decoded when a graphic is rasterised,
 * and anew each time, since PictureFile holds only the path.
 */
#include "platform/graphics/pictures.h"

#include "core/log.h"
#include "platform/graphics/bitmap.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

constexpr std::string_view picturesFolder = "images/";
constexpr std::string_view picturesFolderAlias = "gfx/";
constexpr std::string_view grayVariant = "::grayscale";
constexpr std::string_view extension = ".png";

struct FileKind {
  std::string_view ending;
  double density;
};

// The order matters, as the first usable file wins and the denser one is preferred. An @2x file of
// 100 by 60 pixels measures 50 by 30 units.
constexpr FileKind fileKinds[] = {{"@2x.png", 2}, {".png", 1}};

class PictureFile : public Graphic {
 public:
  PictureFile(std::filesystem::path path, PixelSize pixels, double density, bool gray)
      : Graphic({pixels.w / density, pixels.h / density}, {.finest = density}),
        path_(std::move(path)),
        gray_(gray) {}

  Bitmap rasterise(PixelSize pixels) const override {
    std::optional<Bitmap> decoded = loadPng(path_);
    // The header was readable when the picture was found, but decoding can still fail. A
    // transparent bitmap of the requested size stands in.
    if (!decoded) {
      rkLog("ERROR: Cannot read picture:", path_.string());
      return Bitmap(pixels);
    }
    Bitmap bitmap = resized(std::move(*decoded), pixels);
    if (gray_) return grayscale(std::move(bitmap));
    return bitmap;
  }

 private:
  std::filesystem::path path_;
  bool gray_;
};

/// Answers whether the text had that ending.
bool dropEnding(std::string_view& text, std::string_view ending) {
  if (!text.ends_with(ending)) return false;
  text.remove_suffix(ending.size());
  return true;
}

std::string inPicturesFolder(std::string_view name) {
  // Both "gfx/hero" and "hero" lead to "images/hero".
  if (name.starts_with(picturesFolderAlias)) name.remove_prefix(picturesFolderAlias.size());
  return std::string(picturesFolder).append(name);
}

}  // namespace

SharedGraphic Pictures::find(std::string_view image, std::string_view region) {
  // Has to come before the extension is dropped, because the variant stands after it:
  // "hero.png::grayscale" becomes "hero", in gray.
  const bool gray = dropEnding(region, grayVariant) || dropEnding(image, grayVariant);
  // A name with an extension means a whole file, so the region is ignored. Without one, "hero" and
  // region "arm" make "hero/arm".
  if (dropEnding(image, extension)) region = {};
  if (image.empty()) return nullptr;
  std::string name(image);
  if (!region.empty()) name.append("/").append(region);

  // The gray flag is part of the key, so the plain and gray versions of a picture are kept apart.
  if (const auto known = found_.find({name, gray}); known != found_.end()) return known->second;
  // What is missing is looked for again, since a mod may bring it.
  SharedGraphic picture = open(name, gray);
  if (picture) {
    found_.emplace(std::pair(name, gray), picture);
  } else {
    reportMissing(name);
  }
  return picture;
}

std::vector<SharedGraphic> Pictures::findFrames(std::string_view listFile,
                                                std::string_view directory) {
  const std::optional<CsvRows> rows =
      files_.readCsv(Directory::data, inPicturesFolder(listFile), ",");
  if (!rows) {
    reportMissing(std::string(listFile));
    return {};
  }
  std::vector<SharedGraphic> frames;
  for (const std::vector<std::string>& row : *rows) {
    if (row.empty() || row.front().empty()) continue;
    // The directory is joined as it is, so it must bring its own closing slash. Frames not found
    // are left out, which can make the result shorter than the list.
    if (SharedGraphic frame = find(std::string(directory) + row.front())) frames.push_back(frame);
  }
  return frames;
}

SharedGraphic Pictures::open(const std::string& name, bool gray) const {
  for (const FileKind& kind : fileKinds) {
    const auto path = files_.find(Directory::data, inPicturesFolder(name).append(kind.ending));
    if (!path) continue;
    // A file that is not a usable PNG is passed over, and the next kind gets its turn.
    if (const std::optional<PixelSize> pixels = readPngSize(*path)) {
      return std::make_shared<PictureFile>(*path, *pixels, kind.density, gray);
    }
  }
  return nullptr;
}

void Pictures::reportMissing(const std::string& name) {
  constexpr std::size_t mostRemembered = 1000;
  // Bounds the memory taken by missing names. Once they are forgotten, each can be logged once
  // more.
  if (missing_.size() >= mostRemembered) missing_.clear();
  if (missing_.insert(name).second) rkLog("ERROR: Missing picture:", name);
}

}  // namespace marrowick
