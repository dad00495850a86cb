// One integer for each button, direction of a hat, and side of an axis of a game controller.

#pragma once

namespace marrowick {

using ControllerCode = int;

inline constexpr ControllerCode firstButtonCode = 100;
inline constexpr ControllerCode firstHatCode = 200;
inline constexpr ControllerCode firstAxisCode = 300;
inline constexpr ControllerCode endOfCodes = 400;
inline constexpr int codesPerHat = 10;

constexpr ControllerCode buttonCode(int button) {
  return firstButtonCode + button;
}

/// `direction` is 1 for up, 2 for right, 4 for down and 8 for left.
constexpr ControllerCode hatCode(int hat, int direction) {
  return firstHatCode + codesPerHat * hat + direction;
}

constexpr ControllerCode axisCode(int axis, bool positive) {
  return firstAxisCode + 2 * axis + (positive ? 1 : 0);
}

/// A code, taken apart again.
struct ControllerInput {
  enum class Kind { unknown, button, hat, axis };

  Kind kind = Kind::unknown;
  int number = 0;
  int hatDirection = 0;
  bool positive = true;
};

constexpr ControllerInput decodeControllerInput(ControllerCode code) {
  using Kind = ControllerInput::Kind;
  if (code < firstButtonCode || code >= endOfCodes) return {};
  if (code < firstHatCode) return {Kind::button, code - firstButtonCode};
  if (code < firstAxisCode) {
    return {Kind::hat, (code - firstHatCode) / codesPerHat, (code - firstHatCode) % codesPerHat};
  }
  return {Kind::axis, (code - firstAxisCode) / 2, 0, (code - firstAxisCode) % 2 == 1};
}

}  // namespace marrowick
