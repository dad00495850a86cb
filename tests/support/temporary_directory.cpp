/*
 * Makes a uniquely named directory under the system's temporary one and deletes it at the end.
 */
#include "support/temporary_directory.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace marrowick {

TemporaryDirectory::TemporaryDirectory() {
  std::string name = std::filesystem::temp_directory_path() / "marrowick-XXXXXX";
  // `mkdtemp` writes the final name over the X's in place.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = std::filesystem::canonical(name);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // With an error code this reports failure without throwing, which would end the program in a
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

void TemporaryDirectory::write(std::string_view name, std::string_view content) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
}

}  // namespace marrowick
