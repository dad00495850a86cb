/*
 * Reads CSV files and writes or copies files through `current<Files>()`, and turns the outcome
 * into something that a caller can test: a row count for reading, a `StorageError` for writing. A
 * failed write or copy is also logged, by `resultOfWriting`.
 */
#include "engine/storage/text_files.h"

#include "core/installed.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

StorageError resultOfWriting(std::string_view name, bool written) {
  if (written) return StorageError::none;
  rkLog("ERROR: Cannot write", name);
  return StorageError::notWritten;
}

}  // namespace

void describe(Fields<CsvFile>& fields) {
  fields.spread();
  fields.add("rows", &CsvFile::rows);
  fields.add("count", &CsvFile::count);
}

CsvFile rkLoadCSV(Directory directory, std::string_view name, std::string_view separator) {
  MODDABLE(rkLoadCSV, directory, name, separator);
  std::optional<CsvRows> rows = current<Files>().readCsv(directory, name, separator);
  // The default count of -1 tells an unreadable file from an empty one, which has 0 rows.
  if (!rows) return {};
  // Taken before the move, after which `rows` can no longer be counted on.
  const int count = length(*rows);
  return {std::move(*rows), count};
}

StorageError rkSaveFile(std::string_view baseName, std::string_view text) {
  MODDABLE(rkSaveFile, baseName, text);
  const std::string name = std::string(baseName) + ".txt";
  return resultOfWriting(name, current<Files>().write(name, text));
}

StorageError rnDuplicateFile(std::string_view source, std::string_view target) {
  MODDABLE(rnDuplicateFile, source, target);
  return resultOfWriting(target, current<Files>().duplicate(source, target));
}

}  // namespace marrowick
