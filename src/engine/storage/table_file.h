// Saves a whole table in a file and reads it back, with its shared parts still shared. A typed
// record goes by its field list:
//
//   storageSaveTable(Lent(record).value(), "slot1.storage", header);
//
//   const LoadedTable loaded = storageLoadTable("slot1.storage");
//   if (loaded.ok) record = fromValue<SaveRecord>(loaded.table, Audience::file);
//
// Each table is one stored object: its entries under their keys, their types under "_types", and
// the kind of its keys under "_keytype". A nested table is written where it is first met, with a
// token under "_child"; wherever it is met again there is only that token, under "_ref". Functions
// are left out.

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/scripting/described.h"
#include "core/scripting/value.h"

namespace marrowick {

struct LoadedTable {
  bool ok = false;
  Value table;  ///< After a failure, as much as was read.
};

/// Answers whether the file was written. If not, the previous one is as it was.
bool storageSaveTable(const Value& table, std::string_view fileName, std::string_view header);
LoadedTable storageLoadTable(std::string_view fileName);

// The steps of these two.

using TablesByToken = std::map<std::string, Value>;

/// A place that waits for a table which is written elsewhere in the file.
struct TableNeed {
  Value table;
  Value key;
  std::string token;
  std::string path;
};

/// The same for the same table and different for another, for as long as both exist.
std::string getTableAddr(const Value& table);
void storageStoreTable(const Value& table, TablesByToken& written);
void storageLoadObject(const Value& table, TablesByToken& registry, std::vector<TableNeed>& needs,
                       std::string_view path);

void describe(Fields<LoadedTable>& fields);
void describe(Fields<TableNeed>& fields);

}  // namespace marrowick
