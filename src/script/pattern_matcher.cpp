/*
 * Matches a pattern against a subject from one given start, walking both with pointers and trying
 * alternatives by recursion. `match` loops over `advance`, which either moves both pointers past
 * one item and answers nothing, or hands the rest of the pattern to a deeper `match` and answers
 * how that ended. The levels share one array of captures, so a level that fails takes back its own
 * change before it returns. Steps gather in `unpaidSteps_` and are charged in batches, and
 * `settle` pays the remainder once a caller is done. Captures are read after a successful
 * `matchAt` and before the next.
 */
#include "script/pattern_matcher.h"

#include <array>
#include <cctype>
#include <cstring>
#include <utility>

namespace marrowick {
namespace {

/// Often enough that a pattern which backtracks without end is stopped soon after its budget.
constexpr std::int64_t stepsPerCharge = 4096;
/// Comparing a back reference is as quick as copying; looking through a set, byte by byte, less so.
constexpr std::ptrdiff_t bytesPerStep = 16;
constexpr std::ptrdiff_t setBytesPerStep = 4;
constexpr const char* noMatch = nullptr;
constexpr char escape = '%';

bool isSpecialEscape(char kind) {
  return kind == 'b' || kind == 'f' || std::isdigit(static_cast<unsigned char>(kind));
}

// Without the cast, bytes above 127 could be negative, which would break the index into the class
// table and the comparisons of ranges.
unsigned char byteAt(const char* text) {
  return static_cast<unsigned char>(*text);
}

enum ClassBit : std::uint16_t {
  alpha = 1 << 0,
  control = 1 << 1,
  digit = 1 << 2,
  graphic = 1 << 3,
  lower = 1 << 4,
  punctuation = 1 << 5,
  space = 1 << 6,
  upper = 1 << 7,
  alphanumeric = 1 << 8,
  hexadecimal = 1 << 9,
  zero = 1 << 10,
};

/// The classes of each byte, in the C locale as Lua's are.
const std::array<std::uint16_t, 256> classesOfByte = [] {
  std::array<std::uint16_t, 256> classes{};
  for (int byte = 0; byte < 256; ++byte) {
    // The C functions may answer any non-zero number for yes, so the answer is turned into the
    // exact bit.
    const auto bitIf = [](int is, ClassBit bit) { return is ? bit : 0; };
    classes.at(byte) = static_cast<std::uint16_t>(
        bitIf(std::isalpha(byte), alpha) | bitIf(std::iscntrl(byte), control) |
        bitIf(std::isdigit(byte), digit) | bitIf(std::isgraph(byte), graphic) |
        bitIf(std::islower(byte), lower) | bitIf(std::ispunct(byte), punctuation) |
        bitIf(std::isspace(byte), space) | bitIf(std::isupper(byte), upper) |
        bitIf(std::isalnum(byte), alphanumeric) | bitIf(std::isxdigit(byte), hexadecimal) |
        bitIf(byte == 0, zero));
  }
  return classes;
}();

/// "%a" and its kind; the capital letter is the complement. Any other character stands for itself.
bool matchesClass(unsigned char character, unsigned char kind) {
  ClassBit bit = alpha;
  // Only a letter becomes a small letter.
  switch (kind | 0x20) {
    case 'a': bit = alpha; break;
    case 'c': bit = control; break;
    case 'd': bit = digit; break;
    case 'g': bit = graphic; break;
    case 'l': bit = lower; break;
    case 'p': bit = punctuation; break;
    case 's': bit = space; break;
    case 'u': bit = upper; break;
    case 'w': bit = alphanumeric; break;
    case 'x': bit = hexadecimal; break;
    case 'z': bit = zero; break;
    default: return kind == character;
  }
  const bool matches = (classesOfByte[character] & bit) != 0;
  // Capital letters come before the small ones in ASCII. For "%D" and the character 7 the digit
  // bit is set, `matches` is true and the answer is false.
  return kind < 'a' ? !matches : matches;
}

/// A set from its "[" to its "]", which is `last`.
bool matchesSet(unsigned char character, const char* set, const char* last) {
  // The answer to give on a hit. "[^0-9]" makes it false, so 5 hits the range and is refused,
  // while x hits nothing and is accepted at the end.
  bool inSet = true;
  if (*++set == '^') {
    inSet = false;
    ++set;
  }
  // A "-" just before `last`, as in "[a-]", fails the range test below and is compared as itself.
  for (; set < last; ++set) {
    if (*set == escape) {
      if (matchesClass(character, byteAt(++set))) return inSet;
    } else if (set[1] == '-' && set + 2 < last) {
      if (byteAt(set) <= character && character <= byteAt(set + 2)) return inSet;
      set += 2;
    } else if (byteAt(set) == character) {
      return inSet;
    }
  }
  return !inSet;
}

}  // namespace

// The ends come from the sizes, so a zero byte inside either text is an ordinary character.
PatternMatcher::PatternMatcher(lua_State* lua, std::string_view subject, std::string_view pattern)
    : lua_(lua),
      subject_(subject.data()),
      subjectEnd_(subject.data() + subject.size()),
      pattern_(pattern.data()),
      patternEnd_(pattern.data() + pattern.size()) {}

// `start` may be at most the length of the subject. A "^" at the start of the pattern is no anchor
// here and would be matched as a character.
std::optional<std::size_t> PatternMatcher::matchAt(std::size_t start) {
  captureCount_ = 0;
  depthLeft_ = maxDepth;
  const char* end = match(subject_ + start, pattern_);
  if (!end) return std::nullopt;
  return static_cast<std::size_t>(end - subject_);
}

int PatternMatcher::pushCaptures(std::size_t start, std::size_t end, bool wholeWithoutCaptures) {
  const int count = captureCount_ == 0 && wholeWithoutCaptures ? 1 : captureCount_;
  luaL_checkstack(lua_, count, "too many captures");
  for (int index = 0; index < count; ++index) pushCapture(index, start, end);
  return count;
}

void PatternMatcher::pushCapture(int index, std::size_t start, std::size_t end) {
  if (index >= captureCount_) {
    // Scripts count captures from 1, so index 2 is reported as %3.
    if (index != 0) luaL_error(lua_, "invalid capture index %%%d", index + 1);
    lua_pushlstring(lua_, subject_ + start, end - start);
    return;
  }
  const Capture& capture = captures_.at(index);
  if (capture.length == unfinished) luaL_error(lua_, "unfinished capture");
  if (capture.length == position) {
    // At the third byte of the subject the difference is 2, and the script gets 3.
    lua_pushinteger(lua_, capture.start - subject_ + 1);
  } else {
    lua_pushlstring(lua_, capture.start, capture.length);
  }
}

void PatternMatcher::addCapture(luaL_Buffer& buffer, int index, std::size_t start,
                                std::size_t end) {
  // Finished text goes straight into the buffer without becoming a Lua string first. Positions,
  // the whole match and the errors take the way over the stack.
  if (index < captureCount_ && captures_.at(index).length >= 0) {
    luaL_addlstring(&buffer, captures_.at(index).start, captures_.at(index).length);
    return;
  }
  pushCapture(index, start, end);
  luaL_addvalue(&buffer);
}

void PatternMatcher::settle() {
  // The count is cleared before the charge is made, so the same steps are not charged again if the
  // charge ends in an error.
  if (unpaidSteps_ > 0) Interpreter::charge(lua_, std::exchange(unpaidSteps_, 0));
}

void PatternMatcher::step(std::int64_t steps) {
  unpaidSteps_ += steps;
  if (unpaidSteps_ >= stepsPerCharge) settle();
}

const char* PatternMatcher::match(const char* text, const char* pattern) {
  // The count starts at 200: the 200th nested level takes it from 1 to 0, and the next one raises
  // the error. Plain items move on in the loop below and use up no depth.
  if (depthLeft_-- == 0) luaL_error(lua_, "pattern too complex");
  Outcome outcome;
  // This asks whether there is an answer, not whether it is a match: a null pointer is an answer
  // too and ends the loop.
  while (!outcome) {
    step();
    outcome = pattern == patternEnd_ ? Outcome(text) : advance(text, pattern);
  }
  ++depthLeft_;
  return *outcome;
}

// `match` has made sure that `pattern` is not at its end. The capture functions answer for the
// whole rest of the pattern, so even their null becomes a set outcome.
PatternMatcher::Outcome PatternMatcher::advance(const char*& text, const char*& pattern) {
  switch (*pattern) {
    case '(':
      if (pattern + 1 < patternEnd_ && pattern[1] == ')') {
        return startCapture(text, pattern + 2, position);
      }
      return startCapture(text, pattern + 1, unfinished);
    case ')': return endCapture(text, pattern + 1);
    case '$':
      // Only at the very end is it an anchor.
      if (pattern + 1 == patternEnd_) return text == subjectEnd_ ? text : noMatch;
      break;
    case escape:
      if (pattern + 1 < patternEnd_ && isSpecialEscape(pattern[1])) {
        return advanceByEscape(text, pattern);
      }
      break;
    default: break;
  }
  return matchItem(text, pattern);
}

/// "%b", "%f" and back references.
PatternMatcher::Outcome PatternMatcher::advanceByEscape(const char*& text, const char*& pattern) {
  const char kind = pattern[1];
  if (kind == 'f') return matchFrontier(text, pattern);
  if (kind == 'b') {
    text = matchBalance(text, pattern + 2);
    // Skips all four characters of "%bxy"; `matchBalance` has already raised an error if x or y is
    // absent.
    pattern += 4;
  } else {
    text = matchBackReference(text, kind);
    pattern += 2;
  }
  return text ? std::nullopt : Outcome(noMatch);
}

PatternMatcher::Outcome PatternMatcher::matchItem(const char*& text, const char*& pattern) {
  const char* itemEnd = endOfItem(pattern);
  // Finding the end of the set has read it through once, which is paid for here: 40 bytes cost 10
  // steps.
  if (*pattern == '[') step((itemEnd - pattern) / setBytesPerStep);
  const char quantifier = itemEnd < patternEnd_ ? *itemEnd : '\0';
  if (!matchesOne(text, pattern, itemEnd)) {
    // An item that does not match can still be skipped if its quantifier allows none of it; "+"
    // and a bare item cannot.
    if (quantifier != '*' && quantifier != '?' && quantifier != '-') return noMatch;
    pattern = itemEnd + 1;
    return std::nullopt;
  }
  switch (quantifier) {
    case '?':
      // Taking the character is tried first, one level deeper. If the rest then fails, this level
      // goes on without it.
      if (const char* end = match(text + 1, itemEnd + 1)) return end;
      pattern = itemEnd + 1;
      return std::nullopt;
    // The one character that "+" demands has just matched, so what remains is the same as "*" from
    // the next character.
    case '+': return matchGreedily(text + 1, pattern, itemEnd);
    case '*': return matchGreedily(text, pattern, itemEnd);
    case '-': return matchLazily(text, pattern, itemEnd);
    default:
      ++text;
      pattern = itemEnd;
      return std::nullopt;
  }
}

const char* PatternMatcher::matchGreedily(const char* text, const char* item, const char* itemEnd) {
  std::ptrdiff_t count = 0;
  while (matchesOne(text + count, item, itemEnd)) {
    step();
    ++count;
  }
  // The longest run is tried first, down to none at all. For "a*ab" on "aaab" the count is 3, the
  // rest fails at "b", and with 2 it matches and ends at 4.
  for (; count >= 0; --count) {
    if (const char* end = match(text + count, itemEnd + 1)) return end;
  }
  return noMatch;
}

// Tries the rest before each further character, so the shortest run wins: ".-b" on "aab" fails at
// 0 and 1 and succeeds at 2, ending at 3.
const char* PatternMatcher::matchLazily(const char* text, const char* item, const char* itemEnd) {
  while (true) {
    if (const char* end = match(text, itemEnd + 1)) return end;
    if (!matchesOne(text, item, itemEnd)) return noMatch;
    ++text;
  }
}

const char* PatternMatcher::startCapture(const char* text, const char* pattern,
                                         std::ptrdiff_t what) {
  if (captureCount_ >= maxCaptures) luaL_error(lua_, "too many captures");
  captures_.at(captureCount_++) = {.start = text, .length = what};
  const char* end = match(text, pattern);
  // Deeper captures have taken themselves back by now, so this removes the one added above and the
  // next attempt numbers its captures afresh.
  if (!end) --captureCount_;
  return end;
}

const char* PatternMatcher::endCapture(const char* text, const char* pattern) {
  Capture& capture = captures_.at(captureToClose());
  capture.length = text - capture.start;
  const char* end = match(text, pattern);
  // Opened again so that another attempt can close it elsewhere. In "(a*)ab" on "aab" it first
  // closes with length 2, fails, and then closes with length 1.
  if (!end) capture.length = unfinished;
  return end;
}

int PatternMatcher::captureToClose() const {
  // The latest open capture closes first: in "((a)b)" the first ")" finds index 1 and the second
  // finds index 0.
  for (int index = captureCount_ - 1; index >= 0; --index) {
    if (captures_.at(index).length == unfinished) return index;
  }
  return luaL_error(lua_, "invalid pattern capture");
}

/// "%bxy" from its "x": a text that starts with x and ends with the y that balances it.
const char* PatternMatcher::matchBalance(const char* text, const char* pattern) {
  if (pattern + 1 >= patternEnd_) {
    luaL_error(lua_, "malformed pattern (missing arguments to '%%b')");
  }
  if (text >= subjectEnd_ || *text != pattern[0]) return noMatch;
  const char opening = pattern[0];
  const char closing = pattern[1];
  for (int open = 1; ++text < subjectEnd_;) {
    step();
    // Closing is tested before opening, so when x and y are the same character the next one ends
    // the match instead of nesting deeper.
    if (*text == closing) {
      if (--open == 0) return text + 1;
    } else if (*text == opening) {
      ++open;
    }
  }
  return noMatch;
}

/// "%f[set]": between a character outside the set and one inside it, with zeros beyond the ends.
PatternMatcher::Outcome PatternMatcher::matchFrontier(const char*& text, const char*& pattern) {
  pattern += 2;
  if (pattern == patternEnd_ || *pattern != '[') {
    luaL_error(lua_, "missing '[' after '%%f' in pattern");
  }
  const char* setEnd = endOfItem(pattern);
  // The set is read up to three times: to find its end, and for the character on either side.
  step(3 * (setEnd - pattern) / setBytesPerStep);
  const unsigned char before = text == subject_ ? '\0' : byteAt(text - 1);
  const unsigned char after = text == subjectEnd_ ? '\0' : byteAt(text);
  // "%f[%a]" matches at the start of "cat", for the zero before it is no letter and "c" is one.
  // `text` stays where it is, as a frontier takes up no characters.
  if (matchesSet(before, pattern, setEnd - 1) || !matchesSet(after, pattern, setEnd - 1)) {
    return noMatch;
  }
  pattern = setEnd;
  return std::nullopt;
}

const char* PatternMatcher::matchBackReference(const char* text, char digit) {
  // "%1" is index 0, and "%0" becomes -1 and is refused. So is a capture that is still open, as in
  // "(a%1)".
  const int index = digit - '1';
  if (index < 0 || index >= captureCount_ || captures_.at(index).length == unfinished) {
    luaL_error(lua_, "invalid capture index %%%d", index + 1);
  }
  const Capture& capture = captures_.at(index);
  // A position matches no text.
  if (capture.length < 0 || subjectEnd_ - text < capture.length) return noMatch;
  step(capture.length / bytesPerStep);
  if (std::memcmp(capture.start, text, capture.length) != 0) return noMatch;
  return text + capture.length;
}

/// Just after one character, class or set of the pattern.
const char* PatternMatcher::endOfItem(const char* item) const {
  if (*item == escape) {
    if (item + 1 == patternEnd_) luaL_error(lua_, "malformed pattern (ends with '%%')");
    return item + 2;
  }
  return *item == '[' ? endOfSet(item) : item + 1;
}

/// The first character of a set, even "]", is in it.
const char* PatternMatcher::endOfSet(const char* set) const {
  const char* next = set + 1;
  if (next < patternEnd_ && *next == '^') ++next;
  do {
    if (next == patternEnd_) luaL_error(lua_, "malformed pattern (missing ']')");
    // An escaped character is skipped with its "%", so "%]" does not close the set. At the end of
    // the pattern the loop goes round once more to raise the error above.
    if (*next++ == escape && next < patternEnd_) ++next;
  } while (next == patternEnd_ || *next != ']');
  return next + 1;
}

bool PatternMatcher::matchesOne(const char* text, const char* item, const char* itemEnd) {
  // Comes before the item is looked at, so that even "." fails at the end and the repeating loops
  // stop there.
  if (text >= subjectEnd_) return false;
  const unsigned char character = byteAt(text);
  switch (*item) {
    case '.': return true;
    case escape: return matchesClass(character, byteAt(item + 1));
    case '[':
      // Charged for every character tested, since each test may read the whole set again.
      step((itemEnd - item) / setBytesPerStep);
      return matchesSet(character, item, itemEnd - 1);
    default: return byteAt(item) == character;
  }
}

}  // namespace marrowick
