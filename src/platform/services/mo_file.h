// A compiled gettext catalogue, an ".mo" file: a table of the original texts and one of their
// translations, the header as the translation of the empty text, and a hash table that finds a
// text without a search. msgfmt writes it in either byte order. The reader of the catalogue follows
// every offset as it finds it, so they are all checked here first.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace marrowick {

class MoFile {
 public:
  /// The layout of `file`, which must outlive it, or what is wrong with the file in plain words.
  static std::variant<MoFile, std::string> read(std::string_view file);

  std::string_view header() const;

  /// A copy without the hash table, which the reader then loads into a map of its own, and with
  /// `header` in place of the file's own.
  std::vector<char> forLookup(std::string_view header) const;

 private:
  explicit MoFile(std::string_view file) : file_(file) {}

  std::uint32_t number(std::size_t offset) const;
  void write(std::vector<char>& copy, std::size_t offset, std::uint32_t number) const;
  /// Whether each entry of the table points to a text within the file that ends in a zero.
  bool textsLieWithin(std::uint32_t table) const;
  bool hashTableIsWhole() const;

  std::string_view file_;
  bool swapped_ = false;
  std::uint32_t count_ = 0;
};

}  // namespace marrowick
