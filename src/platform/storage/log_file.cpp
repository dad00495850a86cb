/*
 * Appends each line to a log file and flushes it; when a line would pass the limit, the file is
 * first rewritten with its newer half.
 */
#include "platform/storage/log_file.h"

#include "platform/storage/files.h"

namespace marrowick {
namespace {

constexpr std::string_view fileName = "log.txt";
constexpr std::size_t maxLineLength = LogFile::maxSize / 4;

std::FILE* openEmpty(const Files& files) {
  const auto path = pathWithin(files.path(Directory::user), fileName);
  return path ? std::fopen(path->c_str(), "we") : nullptr;
}

}  // namespace

LogFile::LogFile(const Files& files) : files_(files), file_(openEmpty(files), &std::fclose) {}

void LogFile::writeLine(std::string_view line) {
  const std::string text = std::string(line.substr(0, maxLineLength)) + '\n';
  if (size_ + text.size() > maxSize) dropOlderHalf();
  if (!file_) return;
  size_ += std::fwrite(text.data(), 1, text.size(), file_.get());
  std::fflush(file_.get());  // The next thing to happen may be a crash.
}

void LogFile::dropOlderHalf() {
  std::string kept = files_.read(Directory::user, fileName).value_or("");
  // The newline itself is kept, so it ends the notice put before it. Of 1,000,000 bytes, those
  // before the first newline from 500,000 on go.
  kept.erase(0, kept.find('\n', kept.size() / 2));
  // Opening empties the file, so the read has to come first.
  file_.reset(openEmpty(files_));
  size_ = 0;
  if (!file_) return;
  kept.insert(0, "[earlier lines dropped]");
  size_ = std::fwrite(kept.data(), 1, kept.size(), file_.get());
}

}  // namespace marrowick
