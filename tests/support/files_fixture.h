#pragma once

#include "platform/storage/files.h"
#include "support/core_fixture.h"
#include "support/temporary_directory.h"

namespace marrowick {

/// The core's services, and `Files` over two empty directories.
class FilesFixture : public CoreFixture {
 protected:
  TemporaryDirectory dataDirectory;
  TemporaryDirectory userDirectory;
  Installed<Files> files{dataDirectory.path(), userDirectory.path()};
};

}  // namespace marrowick
