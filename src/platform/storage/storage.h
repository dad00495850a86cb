// Stored documents: trees of objects that hold texts, integers, reals, child objects and an array
// of element objects. The settings are always open, and one file can be open beside them. Both are
// walked with one stack, whose top is the current object.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/scripting/value.h"
#include "platform/storage/stored_file.h"

namespace marrowick {

/// An integer, a real or a text, with its key.
struct StoredEntry {
  std::string key;
  Value value;
};

void describe(Fields<StoredEntry>& fields);

/// Whatever needs a current object throws a `ScriptError` when there is none, and so does a push
/// beyond `maxDepth`.
class Storage {
 public:
  static constexpr std::size_t maxDepth = 128;

  /// The setting that loads the debugger. Once a mod has run, it cannot be switched on.
  static constexpr std::string_view debuggerKey = "debugger";

  /// Reads the settings. They start empty when their file is missing or damaged.
  explicit Storage(const Files& files);
  ~Storage();

  // The file document. Creating or loading one frees the one before, and makes the root current.
  void create();
  StorageError load(std::string_view fileName);
  StorageError save(std::string_view fileName, bool compressed, std::string_view header) const;
  void free();
  StorageHeader readHeader(std::string_view fileName) const;

  void pushSettings();
  StorageError saveSettings() const;

  std::size_t depth() const;
  /// Does nothing on an empty stack.
  void pop();

  bool hasKey(std::string_view key) const;
  void remove(std::string_view key);

  /// Replaces whatever is under `key` by an empty object, which becomes current.
  void storeObject(std::string_view key);
  /// Makes the child object current, if there is one.
  bool pushObject(std::string_view key);

  void storeString(std::string_view key, std::string_view text);
  void storeInt(std::string_view key, std::int64_t number);
  void storeNumber(std::string_view key, double number);

  /// Integers and reals stand in for each other; a real loses its fraction.
  std::optional<std::string> storedString(std::string_view key) const;
  std::optional<std::int64_t> storedInt(std::string_view key) const;
  std::optional<double> storedNumber(std::string_view key) const;

  /// Appends an element to the array, and makes it current.
  void appendElement();
  /// Throws a `ScriptError` when there is no such element.
  void pushElement(std::size_t index);
  void clearElements();
  std::size_t elementCount() const;

  // The plain entries, or the child objects, in the order of their keys. All four share one cursor,
  // so a walk must end before another begins.
  std::optional<StoredEntry> firstEntry();
  std::optional<StoredEntry> nextEntry();
  std::optional<std::string> firstObjectKey();
  std::optional<std::string> nextObjectKey();

 private:
  struct State;

  const Files& files_;
  std::unique_ptr<State> state_;
};

}  // namespace marrowick
