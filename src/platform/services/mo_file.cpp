/*
 * Checks a gettext catalogue before anything follows its offsets, and makes an altered copy for
 * lookups. MoFile::read settles the byte order first, since every later number goes through it,
 * then the count, both tables of texts, the header entry and the hash table. The other public
 * methods rely on those checks and do not repeat them.
 */
#include "platform/services/mo_file.h"

#include <cstring>

namespace marrowick {
namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::size_t countAt = 8, originalsAt = 12, translationsAt = 16, hashSizeAt = 20,
                      hashAt = 24, headerSize = 28;
/// A table's entry is a length and an offset.
constexpr std::size_t entrySize = 8;

// Turns 0x950412de into 0xde120495.
constexpr std::uint32_t byteSwapped(std::uint32_t number) {
  return (number >> 24) | ((number >> 8) & 0xff00) | ((number << 8) & 0xff0000) | (number << 24);
}

}  // namespace

std::variant<MoFile, std::string> MoFile::read(std::string_view file) {
  MoFile layout(file);
  if (file.size() < headerSize) return "It is not a gettext catalogue.";
  // `swapped_` is still false here, so the first number is read as it stands. From then on
  // number() corrects the order, and the next line holds for either one.
  layout.swapped_ = layout.number(0) == byteSwapped(magic);
  if (layout.number(0) != magic) return "It is not a gettext catalogue.";
  layout.count_ = layout.number(countAt);
  if (!layout.textsLieWithin(layout.number(originalsAt)) ||
      !layout.textsLieWithin(layout.number(translationsAt))) {
    return "It is not a whole catalogue.";
  }
  // The first original must be the empty text, because header() and forLookup() take the first
  // translation for the header.
  if (layout.count_ == 0 || layout.number(layout.number(originalsAt)) != 0) {
    return "It has no header, which would name its charset.";
  }
  if (!layout.hashTableIsWhole()) return "Its hash table is damaged.";
  return layout;
}

std::string_view MoFile::header() const {
  const std::size_t entry = number(translationsAt);
  return file_.substr(number(entry + entrySize / 2), number(entry));
}

std::vector<char> MoFile::forLookup(std::string_view header) const {
  std::vector<char> copy(file_.begin(), file_.end());
  // The new header goes behind the old end, so no other offset changes. For a file of 1000 bytes
  // and a header of 60, the first translation gets length 60 and offset 1000, and the copy has
  // 1061 bytes with the closing zero.
  copy.insert(copy.end(), header.begin(), header.end());
  copy.push_back('\0');
  write(copy, hashSizeAt, 0);
  const std::size_t entry = number(translationsAt);
  write(copy, entry, static_cast<std::uint32_t>(header.size()));
  write(copy, entry + entrySize / 2, static_cast<std::uint32_t>(file_.size()));
  return copy;
}

std::uint32_t MoFile::number(std::size_t offset) const {
  std::uint32_t number = 0;
  // Out of range gives the largest number, which the callers' range checks then refuse. The offset
  // is compared first so that the subtraction cannot wrap.
  if (offset > file_.size() || file_.size() - offset < sizeof number) return ~std::uint32_t{0};
  std::memcpy(&number, &file_[offset], sizeof number);
  return swapped_ ? byteSwapped(number) : number;
}

// Does not check the offset, which must leave room for four bytes in the copy.
void MoFile::write(std::vector<char>& copy, std::size_t offset, std::uint32_t number) const {
  if (swapped_) number = byteSwapped(number);
  std::memcpy(&copy[offset], &number, sizeof number);
}

bool MoFile::textsLieWithin(std::uint32_t table) const {
  // Dividing the room that is left avoids a product that could overflow.
  if (table > file_.size() || (file_.size() - table) / entrySize < count_) return false;
  for (std::size_t index = 0; index < count_; ++index) {
    const std::size_t entry = table + index * entrySize;
    const std::size_t end = std::size_t{number(entry)} + number(entry + entrySize / 2);
    // A text of length 5 at offset 100 needs its zero at byte 105, so `end` itself must lie within
    // the file.
    if (end >= file_.size() || file_[end] != '\0') return false;
  }
  return true;
}

/// Each text is in it once, so that a damaged entry leads nowhere or to a text found twice.
bool MoFile::hashTableIsWhole() const {
  const std::size_t size = number(hashSizeAt), table = number(hashAt);
  if (size == 0) return true;
  if (table > file_.size() || (file_.size() - table) / sizeof(std::uint32_t) < size) return false;
  std::vector<bool> found(count_, false);
  std::size_t entries = 0;
  for (std::size_t slot = 0; slot < size; ++slot) {
    const std::uint32_t entry = number(table + slot * sizeof(std::uint32_t));
    if (entry == 0) continue;
    // Entries count from 1, as 0 marks an empty slot. For three texts, the slots 0, 2, 0, 1, 3 are
    // whole, while a second 2 is refused.
    if (entry > count_ || found[entry - 1]) return false;
    found[entry - 1] = true;
    ++entries;
  }
  // No text was found twice, so equal counts mean that none is missing.
  return entries == count_;
}

}  // namespace marrowick
