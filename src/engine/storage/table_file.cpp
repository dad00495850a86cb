/*
 * Turns a table and the tables in it into a stored document and back. On saving,
 * `storageStoreTable` and `TableWriter` call each other down the nesting and share one
 * `TablesByToken`, which tells a first meeting from a repeated one. On loading,
 * `storageLoadObject` follows the same nesting, enters tables in a registry under their tokens and
 * lists the references as needs. `link` fills these in last, because a reference can be read
 * before the table it names. Both directions work on the storage's current object, so a nested
 * object has to be popped before its parent's next entry.
 */
#include "engine/storage/table_file.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/storage/storage.h"
#include "engine/storage/table_pool.h"

namespace marrowick {
namespace {

// The entries that describe a table, beside its own.
constexpr std::string_view keyTypeEntry = "_keytype";
constexpr std::string_view typesEntry = "_types";
constexpr std::string_view childrenEntry = "_child";
constexpr std::string_view referencesEntry = "_ref";

// What "_keytype" can be.
constexpr std::string_view noKeys = "-";
constexpr std::string_view textKeys = "string";
constexpr std::string_view numberKeys = "int";

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// `rkStoreObject` makes the new object current, so without the pop the table's next entries would
// land inside it.
void storePairs(std::string_view key, const TextPairs& pairs) {
  rkStoreObject(key);
  for (const auto& [name, text] : pairs) rkStoreString(name, text);
  rkStoragePop();
}

/// Writes one table into the current object.
class TableWriter {
 public:
  explicit TableWriter(TablesByToken& written) : written_(written) {}

  void write(const Table& table) {
    for (const Value& key : table.keys(Audience::file)) {
      if (acceptKey(key)) writeEntry(key.toString(), table.get(key));
    }
    rkStoreString(keyTypeEntry, keyType_);
    storePairs(typesEntry, types_);
    if (!children_.empty()) storePairs(childrenEntry, children_);
    if (!references_.empty()) storePairs(referencesEntry, references_);
  }

 private:
  // Texts and numbers can be keys in the file; entries under other keys are skipped. Mixed keys
  // are logged but still saved, and the last one accepted settles the kind: after "a" and then 1
  // it is "int", and `parseKey` reads them back as a text and an integer.
  bool acceptKey(const Value& key) {
    if (const auto* text = key.getIf<std::string>()) {
      if (keyType_ == numberKeys) rkLog("ERROR: mixing key types!!! " + *text);
      keyType_ = textKeys;
      return true;
    }
    if (key.kindName() != "number") return false;
    if (keyType_ == textKeys) rkLog("ERROR: mixing key types!!!");
    keyType_ = numberKeys;
    return true;
  }

  void writeEntry(const std::string& key, const Value& value) {
    // Integers are tried first and get a type name of their own, so that a 3 comes back through
    // `rkStoredInt` and not as a real.
    if (const auto* integer = value.getIf<std::int64_t>()) {
      rkStoreInt(key, *integer);
    } else if (const auto* real = value.getIf<double>()) {
      rkStoreNumber(key, *real);
    } else if (const auto* flag = value.getIf<bool>()) {
      // Stored as 1 or 0; only the type entry tells it from an integer on loading.
      rkStoreInt(key, *flag);
    } else if (const auto* text = value.getIf<std::string>()) {
      rkStoreString(key, *text);
    } else if (value.getIf<TablePtr>()) {
      writeNested(key, value);
    } else {
      // Leaves out the type entry as well. The loader walks "_types", so it does not look for this
      // key.
      return;
    }
    types_.emplace_back(key, value.getIf<std::int64_t>() ? "integer" : value.kindName());
  }

  void writeNested(const std::string& key, const Value& table) {
    // Keeping the table keeps its address from going to another before the save is over.
    const auto [entry, isNew] = written_.try_emplace(getTableAddr(table), table);
    (isNew ? children_ : references_).emplace_back(key, entry->first);
    if (!isNew) return;
    rkStoreObject(key);
    storageStoreTable(table, written_);
    rkStoragePop();
  }

  TablesByToken& written_;
  std::string_view keyType_ = noKeys;
  TextPairs types_;
  TextPairs children_;
  TextPairs references_;
};

template <class Number>
std::optional<Number> parseWhole(const std::string& text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be a finite number: "12a" stops early, "1e999" is out of range, and "inf",
  // which `from_chars` accepts for a double, is not finite.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// In a table whose keys were mixed, a text that is no number stays a text.
Value parseKey(const std::string& text, bool isNumber) {
  if (!isNumber) return text;
  if (const auto integer = parseWhole<std::int64_t>(text)) return *integer;
  if (const auto real = parseWhole<double>(text)) return *real;
  return text;
}

template <class Plain>
Value valueOrNil(const std::optional<Plain>& stored) {
  return stored ? Value(*stored) : Value();
}

/// Nil for a type that is not known.
Value readPlainEntry(std::string_view key, std::string_view type) {
  if (type == "integer") return valueOrNil(rkStoredInt(key));
  if (type == "string") return valueOrNil(rkStoredString(key));
  if (type == "number") return valueOrNil(rkStoredNumber(key));
  // A missing number is not equal to 1, so it gives false here and not nil.
  if (type == "boolean") return rkStoredInt(key) == 1;
  return {};
}

// Replaces the empty tables that hold the places of references. It stops at the first unknown
// token, so the needs after that one keep their empty tables.
bool link(const std::vector<TableNeed>& needs, const TablesByToken& registry) {
  for (const TableNeed& need : needs) {
    const auto found = registry.find(need.token);
    if (found == registry.end()) {
      rkLog("Cannot find reference for key:", need.key, ". Path:", need.path);
      return false;
    }
    need.table.asTable()->set(need.key, found->second);
  }
  rkLog("Linking complete.");
  return true;
}

}  // namespace

bool storageSaveTable(const Value& table, std::string_view fileName, std::string_view header) {
  MODDABLE(storageSaveTable, table, fileName, header);
  bool saved = false;
  rkStorageCreate();
  try {
    TablesByToken written;
    storageStoreTable(table, written);
    saved = rkStorageSave(fileName, true, header) == StorageError::none;
  } catch (const ScriptError& error) {
    rkLog("ERROR: Cannot save", std::string(fileName) + ":", error.what());
  }
  // Reached after a `ScriptError` too, so the document made by `rkStorageCreate` is freed either
  // way.
  rkStorageFree();
  return saved;
}

LoadedTable storageLoadTable(std::string_view fileName) {
  MODDABLE(storageLoadTable, fileName);
  const Value root = makePooledTable();
  const StorageError loadError = rkStorageLoad(fileName);
  rkLog("rkStorageLoad done. Error = ", static_cast<int>(loadError));
  if (loadError != StorageError::none) return {false, root};

  rkLog("Reading the document into a table...");
  TablesByToken registry;
  std::vector<TableNeed> needs;
  try {
    storageLoadObject(root, registry, needs, "root");
  } catch (const ScriptError& error) {
    rkLog("ERROR: Cannot load", std::string(fileName) + ":", error.what());
    rkStorageFree();
    return {false, root};
  }
  rkLog("Reading complete. Releasing the engine's memory...");
  rkStorageFree();
  rkLog("Memory released. Linking table references...");
  return {link(needs, registry), root};
}

std::string getTableAddr(const Value& table) {
  MODDABLE(getTableAddr, table);
  // A record and its first field have the same address.
  const auto [address, kind] = table.asTable()->identity();
  // Address 0x1f40 with kind 0x2a gives "1f40-2a"; with a kind of zero it gives "1f40".
  return kind ? fmt::format("{:x}-{:x}", address, kind) : fmt::format("{:x}", address);
}

void storageStoreTable(const Value& table, TablesByToken& written) {
  MODDABLE(storageStoreTable, table, written);
  TableWriter(written).write(*table.asTable());
}

void storageLoadObject(const Value& table, TablesByToken& registry, std::vector<TableNeed>& needs,
                       std::string_view path) {
  MODDABLE(storageLoadObject, table, registry, needs, path);
  Table& entries = *table.asTable();
  const bool hasNumberKeys = rkStoredString(keyTypeEntry) == numberKeys;
  const StoredPairs children = storageLoadPairs(childrenEntry);

  for (const auto& [name, token] : storageLoadPairs(referencesEntry)) {
    needs.push_back({table, parseKey(name, hasNumberKeys), token.toString(), std::string(path)});
  }
  for (const auto& [name, type] : storageLoadPairs(typesEntry)) {
    // `name` stays the key in the document and `key` is the one in the table: "7" and the integer
    // 7 when the keys are numbers.
    const Value key = parseKey(name, hasNumberKeys);
    if (const std::string typeName = type.toString(); typeName != "table") {
      entries.set(key, readPlainEntry(name, typeName));
      continue;
    }
    // For a reference this table stays empty, and holds the place until the linking.
    const Value nested = makePooledTable(&entries);
    entries.set(key, nested);
    if (const auto token = children.find(name); token != children.end()) {
      registry[token->second.toString()] = nested;
    }
    // A reference has no object stored under its name, so the push fails and its table is left
    // empty for `link`.
    if (rkStoredObjectPush(name)) {
      storageLoadObject(nested, registry, needs, std::string(path) + '/' + name);
      rkStoragePop();
    }
  }
}

void describe(Fields<LoadedTable>& fields) {
  fields.spread();
  fields.add("ok", &LoadedTable::ok);
  fields.add("table", &LoadedTable::table);
}

void describe(Fields<TableNeed>& fields) {
  fields.add("table", &TableNeed::table);
  fields.add("key", &TableNeed::key);
  fields.add("token", &TableNeed::token);
  fields.add("path", &TableNeed::path);
}

}  // namespace marrowick
