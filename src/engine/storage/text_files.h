// The text files that the game reads and writes: the teams and the controller database.

#pragma once

#include "platform/storage/files.h"
#include "platform/storage/stored_file.h"

namespace marrowick {

struct CsvFile {
  CsvRows rows;
  int count = -1;  ///< Negative when the file cannot be read.
};

void describe(Fields<CsvFile>& fields);

CsvFile rkLoadCSV(Directory directory, std::string_view name, std::string_view separator);

/// Writes `baseName` + ".txt" in the user's directory.
StorageError rkSaveFile(std::string_view baseName, std::string_view text);

/// Copies a file of the game, or else one of the user, into the user's directory.
StorageError rnDuplicateFile(std::string_view source, std::string_view target);

}  // namespace marrowick
