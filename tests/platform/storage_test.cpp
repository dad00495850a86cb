/*
 * Tests saving and loading of nested data, and how storage behaves when writing fails, files are
 * damaged or calls come in the wrong order. Storage works on a stack: creating or pushing an
 * object makes it current, store and read calls act on it, and pop goes back. Errors come as
 * StorageError values for files and as ScriptError for misuse of the stack.
 */
#include "platform/storage/storage.h"

#include <csignal>

#include <sys/resource.h>

#include "support/files_fixture.h"

namespace marrowick {
namespace {

using namespace std::string_literals;

/// While it lives, writing past `size` bytes of a file fails as on a full disk.
class FullDisk {
 public:
  // Lowers the soft limit and keeps the hard one, so that the destructor may raise it again. The
  // limit holds for the whole process, so keep the object's scope small.
  explicit FullDisk(rlim_t size) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit lowered{size, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
  // fails with an error instead. As a member initializer this runs before the constructor's body
  // lowers the limit.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public FilesFixture {
 protected:
  StorageError saveText(std::string_view text, bool compressed) {
    storage.create();
    storage.storeString("text", text);
    return storage.save("slot", compressed, "Owls\nSeason");
  }

  Storage storage{*files};
};

TEST_F(StorageTest, SettingsOutlastTheRunOnceTheyAreSaved) {
  storage.pushSettings();
  storage.storeNumber("volume", 70);
  // Needs more than 32 bits.
  storage.storeInt("seed", -5'000'000'000);
  // A lone 0xE9 is not valid UTF-8 and must come back unchanged.
  storage.storeString("name", "Caf\xE9");
  storage.storeObject("up");
  for (const char* key : {"W", "ARROW UP"}) {
    storage.appendElement();
    storage.storeString("key", key);
    storage.pop();
  }
  ASSERT_EQ(storage.saveSettings(), StorageError::none);
  // Comes after saving, so it empties the list in memory and not the one that is read back below.
  storage.clearElements();
  EXPECT_EQ(storage.elementCount(), 0);

  Storage next(*files);
  next.pushSettings();
  EXPECT_EQ(next.storedInt("volume"), 70);
  EXPECT_EQ(next.storedNumber("seed"), -5e9);
  EXPECT_EQ(next.storedString("name"), "Caf\xE9");
  EXPECT_FALSE(next.storedInt("name"));
  EXPECT_FALSE(next.pushObject("name"));
  EXPECT_EQ(next.firstObjectKey(), "up");
  EXPECT_FALSE(next.nextObjectKey());
  ASSERT_TRUE(next.pushObject("up"));
  EXPECT_FALSE(next.firstEntry());
  // Elements count from zero: two were stored, so 1 is the last.
  EXPECT_THROW(next.pushElement(2), ScriptError);
  next.pushElement(1);
  EXPECT_EQ(next.storedString("key"), "ARROW UP");
}

TEST_F(StorageTest, DamagedSettingsGiveWayToTheDefaults) {
  userDirectory.write("settings.storage", "volume=70");
  Storage next(*files);
  next.pushSettings();
  EXPECT_FALSE(next.firstEntry());
  EXPECT_THAT(log->lines, testing::ElementsAre(testing::StartsWith("WARNING:")));
}

TEST_F(StorageTest, AWriteThatFailsPartWayLeavesThePreviousFile) {
  ASSERT_EQ(saveText("before", false), StorageError::none);
  {
    const FullDisk fullDisk(1000);
    EXPECT_EQ(saveText(std::string(5000, 'x'), false), StorageError::notWritten);
  }
  // The text alone fills the limit and its key pushes the body over it. Size counts before
  // compression, which would shrink this text to very little.
  EXPECT_EQ(saveText(std::string(maxStoredBodySize, 'x'), true), StorageError::tooLarge);

  ASSERT_EQ(storage.load("slot"), StorageError::none);
  EXPECT_EQ(storage.storedString("text"), "before");
  // A single entry, the slot itself, means that the failed writes left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(userDirectory.path()), {}), 1);
}

TEST_F(StorageTest, NoticesEveryCutAndEveryChangedByte) {
  EXPECT_EQ(storage.load("slot"), StorageError::missing);
  for (const bool compressed : {false, true}) {
    ASSERT_EQ(saveText("some text", compressed), StorageError::none);
    const std::string whole = files->read(Directory::user, "slot").value();
    // Each position gives two damaged files: the first `at` bytes alone, which is an empty file at
    // 0, and the whole with one bit of that byte flipped.
    for (std::size_t at = 0; at < whole.size(); ++at) {
      std::string garbled = whole;
      garbled[at] ^= 0x10;
      for (const std::string& damaged : {whole.substr(0, at), garbled}) {
        userDirectory.write("slot", damaged);
        ASSERT_EQ(storage.load("slot"), StorageError::damaged) << "at byte " << at;
      }
    }
    // The menu still shows whose save it was, so that the slot is not taken for a free one.
    const StorageHeader header = storage.readHeader("slot");
    // The file now on disk is the loop's last one, with its final byte changed: load rejects it,
    // but the header can still be read.
    EXPECT_EQ(header.text, "Owls\nSeason");
    EXPECT_EQ(header.compressed, compressed);
  }
}

TEST_F(StorageTest, RefusesHostileBodiesWithSoundChecksums) {
  const std::string endlesslyNested(1'000'000, '\x91');
  for (const std::string& body : {endlesslyNested, "\xDF\xFF\xFF\xFF\xFF"s, "\x01"s, ""s}) {
    // Writes the body with checksums that fit it, so load has to reject the content itself.
    ASSERT_EQ(writeStoredFile(*files, "slot", "", body, true), StorageError::none);
    EXPECT_EQ(storage.load("slot"), StorageError::damaged);
    EXPECT_EQ(storage.depth(), 0);
  }
}

TEST_F(StorageTest, SurvivesMisuseOfTheStack) {
  storage.pop();
  EXPECT_THROW(storage.storeInt("key", 1), ScriptError);
  EXPECT_EQ(storage.save("slot", true, ""), StorageError::notWritten);

  storage.pushSettings();
  storage.storeObject("keys");
  storage.create();
  storage.storeObject("left open");
  storage.pushSettings();
  storage.remove("keys");
  // Five entries are on the stack before this call and three after it. One pop then uncovers
  // "keys", which was removed while still open and must go on accepting values.
  storage.free();
  EXPECT_EQ(storage.depth(), 3);
  storage.pop();
  storage.storeInt("in the removed object", 1);
  storage.pop();
  EXPECT_FALSE(storage.hasKey("keys"));
}

}  // namespace
}  // namespace marrowick
