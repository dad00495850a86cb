// The layout, with every number in four bytes, lowest first:
//
//   signature, compressed (0 or 1), body size, header length, header text, checksum of all that,
//   body, checksum of the body as it is stored

#include "platform/storage/stored_file.h"

#include <cstdint>

#include <zlib.h>

#include "core/scripting/fields.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

constexpr std::string_view signature = "Marrowick storage 1\n";
constexpr std::size_t numberSize = 4;
constexpr int bitsPerByte = 8;

const Bytef* bytesOf(std::string_view text) {
  return reinterpret_cast<const Bytef*>(text.data());
}

Bytef* bufferOf(std::string& text) {
  return reinterpret_cast<Bytef*>(text.data());
}

std::uint32_t checksumOf(std::string_view text) {
  return crc32_z(0, bytesOf(text), text.size());
}

// Shifting gives the same order on every machine: 258 becomes the bytes 2, 1, 0, 0.
void appendNumber(std::string& file, std::uint32_t number) {
  for (std::size_t byte = 0; byte < numberSize; ++byte) {
    file.push_back(static_cast<char>(number >> (byte * bitsPerByte)));
  }
}

/// Takes a file apart from the front. After any mismatch it is no longer `sound`.
class Reader {
 public:
  explicit Reader(std::string_view file) : rest_(file) {}

  bool sound() const { return sound_; }
  std::size_t remaining() const { return rest_.size(); }
  // Once false it stays false, so callers can take several parts in a row and ask `sound` at the
  // end.
  void require(bool condition) { sound_ = sound_ && condition; }

  // Cannot read past the end: when too few bytes are left, it gives those and the reader is no
  // longer sound.
  std::string_view take(std::size_t count) {
    require(count <= rest_.size());
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::uint32_t takeNumber() {
    std::uint32_t number = 0;
    for (int shift = 0; const unsigned char byte : take(numberSize)) {
      number |= std::uint32_t{byte} << shift;
      shift += bitsPerByte;
    }
    return number;
  }

 private:
  std::string_view rest_;
  bool sound_ = true;
};

StorageHeader takeHeader(Reader& reader) {
  const std::size_t fileSize = reader.remaining();
  // A second reader at the same place, to take the header's bytes once more for the checksum.
  Reader again = reader;
  reader.require(reader.take(signature.size()) == signature);
  StorageHeader header;
  header.compressed = reader.takeNumber() != 0;
  header.size = reader.takeNumber();
  header.text = reader.take(reader.takeNumber());
  // Covers everything from the signature to the end of the header text. It must be worked out
  // before the stored checksum is taken, which changes `remaining`.
  const std::uint32_t checksum = checksumOf(again.take(fileSize - reader.remaining()));
  reader.require(reader.takeNumber() == checksum);

  if (!reader.sound()) return {.error = StorageError::damaged};
  // Refused here, before `inflated` sets aside that many bytes; four bytes can claim almost 4 GiB.
  if (header.size > maxStoredBodySize) return {.error = StorageError::tooLarge};
  return header;
}

std::optional<std::string> deflated(std::string_view body) {
  // Goes in as the room for the worst case and comes out as the number of bytes used.
  uLongf size = compressBound(body.size());
  std::string packed(size, '\0');
  if (compress2(bufferOf(packed), &size, bytesOf(body), body.size(), Z_BEST_SPEED) != Z_OK) {
    return std::nullopt;
  }
  packed.resize(size);
  return packed;
}

/// Empty when `packed` is not sound, or holds more than `maxSize` bytes.
std::string inflated(std::string_view packed, uLongf maxSize) {
  // `maxSize` is first the room and then the length. A stream that holds more does not fit, so it
  // fails instead of growing the buffer.
  std::string body(maxSize, '\0');
  const bool sound = uncompress(bufferOf(body), &maxSize, bytesOf(packed), packed.size()) == Z_OK;
  body.resize(sound ? maxSize : 0);
  return body;
}

}  // namespace

void describe(Enumerators<StorageError>& errors) {
  errors.add("none", StorageError::none);
  errors.add("missing", StorageError::missing);
  errors.add("damaged", StorageError::damaged);
  errors.add("tooLarge", StorageError::tooLarge);
  errors.add("notWritten", StorageError::notWritten);
}

void describe(Fields<StorageHeader>& fields) {
  fields.spread();
  fields.add("error", &StorageHeader::error);
  fields.addFlag("compressed", &StorageHeader::compressed);
  fields.add("size", &StorageHeader::size);
  fields.add("text", &StorageHeader::text);
}

// Checks the header alone, so a file whose body is damaged can still give a sound header.
StorageHeader readStoredHeader(const Files& files, std::string_view name) {
  const std::optional<std::string> file = files.read(Directory::user, name);
  if (!file) return {.error = StorageError::missing};
  Reader reader(*file);
  return takeHeader(reader);
}

StoredFile readStoredFile(const Files& files, std::string_view name) {
  const std::optional<std::string> file = files.read(Directory::user, name);
  if (!file) return {.header = {.error = StorageError::missing}};
  Reader reader(*file);
  const StorageHeader header = takeHeader(reader);
  if (header.error != StorageError::none) return {.header = header};

  // With fewer than four bytes left, the subtraction wraps round to a huge count. `take` cannot
  // meet it, so the file counts as damaged.
  const std::string_view stored = reader.take(reader.remaining() - numberSize);
  reader.require(reader.takeNumber() == checksumOf(stored));
  if (reader.sound()) {
    std::string body = header.compressed ? inflated(stored, header.size) : std::string(stored);
    // A body of another length than the header states is damaged, even when its checksum holds.
    if (body.size() == header.size) return {header, std::move(body)};
  }
  return {.header = {.error = StorageError::damaged}};
}

StorageError packStoredFile(std::string_view headerText, std::string_view body, bool compressed,
                            const StoredFileWriter& write) {
  // What could not be read back must not replace what can.
  if (headerText.size() + body.size() > maxStoredBodySize) return StorageError::tooLarge;
  const std::optional<std::string> stored = compressed ? deflated(body) : std::string(body);
  if (!stored) return StorageError::notWritten;

  std::string file(signature);
  // The limit above keeps both sizes well within four bytes. With the header text "Settings", the
  // body starts after 20 + 3 * 4 + 8 + 4 = 44 bytes.
  appendNumber(file, compressed);
  appendNumber(file, body.size());
  appendNumber(file, headerText.size());
  file += headerText;
  // Taken over all that `file` holds so far, so every part of the header has to be in place by
  // now.
  appendNumber(file, checksumOf(file));
  file += *stored;
  // Of the bytes as stored, so that a reader can check them before it inflates them.
  appendNumber(file, checksumOf(*stored));
  return write(file) ? StorageError::none : StorageError::notWritten;
}

StorageError writeStoredFile(const Files& files, std::string_view name, std::string_view headerText,
                             std::string_view body, bool compressed) {
  return packStoredFile(headerText, body, compressed,
                        [&](std::string_view content) { return files.write(name, content); });
}

}  // namespace marrowick
