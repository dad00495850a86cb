// Lua's text patterns, matched with backtracking whose every step is charged to the script's
// budget, so that a pattern that would take forever stops the script as an endless loop does.
// Malformed patterns raise the errors that Lua's own matcher does.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "script/interpreter.h"

namespace marrowick {

class PatternMatcher {
 public:
  /// The texts are Lua's, which end with a zero byte, and must outlive the matcher.
  PatternMatcher(lua_State* lua, std::string_view subject, std::string_view pattern);

  /// Where a match that begins at `start` ends, if there is one. It forgets the previous captures.
  std::optional<std::size_t> matchAt(std::size_t start);

  /// After a match from `start` to `end`: pushes its captures, or the whole match when it has none
  /// and `wholeWithoutCaptures` is set. Answers how many it pushed.
  int pushCaptures(std::size_t start, std::size_t end, bool wholeWithoutCaptures);
  /// Capture `index` from 0, or the whole match for 0 when there are none.
  void pushCapture(int index, std::size_t start, std::size_t end);
  /// Adds what `pushCapture` would push to `buffer`, whose place is on top of the stack.
  void addCapture(luaL_Buffer& buffer, int index, std::size_t start, std::size_t end);

  /// Charges what the matching has not paid for yet. Not while an error unwinds, which may be the
  /// budget's own.
  void settle();

 private:
  static constexpr int maxCaptures = 32;
  /// Lua's limit, which also keeps the recursion off the end of the machine's stack.
  static constexpr int maxDepth = 200;
  static constexpr std::ptrdiff_t unfinished = -1;
  static constexpr std::ptrdiff_t position = -2;

  /// Left unset until the matching reaches it: a matcher is made for every call.
  struct Capture {
    const char* start;
    std::ptrdiff_t length;
  };

  /// Nothing while the match goes on, or else where it ended, null for no match.
  using Outcome = std::optional<const char*>;

  const char* match(const char* text, const char* pattern);
  Outcome advance(const char*& text, const char*& pattern);
  Outcome advanceByEscape(const char*& text, const char*& pattern);
  Outcome matchItem(const char*& text, const char*& pattern);
  const char* matchGreedily(const char* text, const char* item, const char* itemEnd);
  const char* matchLazily(const char* text, const char* item, const char* itemEnd);
  const char* startCapture(const char* text, const char* pattern, std::ptrdiff_t what);
  const char* endCapture(const char* text, const char* pattern);
  const char* matchBalance(const char* text, const char* pattern);
  Outcome matchFrontier(const char*& text, const char*& pattern);
  const char* matchBackReference(const char* text, char digit);

  const char* endOfItem(const char* item) const;
  const char* endOfSet(const char* set) const;
  bool matchesOne(const char* text, const char* item, const char* itemEnd);
  int captureToClose() const;
  void step(std::int64_t steps = 1);

  lua_State* lua_;
  const char* subject_;
  const char* subjectEnd_;
  const char* pattern_;
  const char* patternEnd_;
  int depthLeft_ = maxDepth;
  int captureCount_ = 0;
  std::array<Capture, maxCaptures> captures_;
  std::int64_t unpaidSteps_ = 0;
};

}  // namespace marrowick
