// The envelope of every stored document: a header text that can be read by itself, and a body that
// may be compressed. Each has a checksum, so a damaged file is always noticed.

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/scripting/described.h"

namespace marrowick {

class Files;

enum class StorageError {
  none = 0,
  missing = 1,  ///< There is no such file, or it cannot be opened.
  damaged = 2,  ///< It is cut short, garbled, nested too deeply, or not a stored document.
  tooLarge = 3,
  notWritten = 4,  ///< The previous file, if there was one, is as it was.
};

struct StorageHeader {
  StorageError error = StorageError::none;
  bool compressed = false;
  std::size_t size = 0;  ///< Of the body, before compression.
  std::string text;
};

void describe(Enumerators<StorageError>& errors);
void describe(Fields<StorageHeader>& fields);

struct StoredFile {
  StorageHeader header;
  std::string body;  ///< Empty when the header holds an error.
};

inline constexpr std::size_t maxStoredBodySize = 16 << 20;

using StoredFileWriter = std::function<bool(std::string_view content)>;

/// Hands the whole content of such a file to `write`.
StorageError packStoredFile(std::string_view headerText, std::string_view body, bool compressed,
                            const StoredFileWriter& write);

// The files are those of the user's directory.
StorageHeader readStoredHeader(const Files& files, std::string_view name);
StoredFile readStoredFile(const Files& files, std::string_view name);
StorageError writeStoredFile(const Files& files, std::string_view name, std::string_view headerText,
                             std::string_view body, bool compressed);

}  // namespace marrowick
