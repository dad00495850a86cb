// The options that go with an actor's picture, text and pointer events.

#pragma once

#include <string>

#include "core/geometry.h"
#include "core/ids.h"

namespace marrowick {

/// Which point of a picture lies on the actor's origin, along one axis.
enum class Anchor { start = 0, centre = 1 };

struct ImageOptions {
  std::string region;  ///< A picture inside the named one, or a variant such as "::grayscale".
  Anchor horizontal = Anchor::centre;
  Anchor vertical = Anchor::centre;
};

inline const ImageOptions topLeft{.horizontal = Anchor::start, .vertical = Anchor::start};

enum class Align { left = -1, centre = 0, right = 1 };
enum class VerticalAlign { top = -1, middle = 0, bottom = 1 };

/// How much of the room to spare lies before something that is aligned so: none, half or all.
template <class Alignment>
constexpr double shareBefore(Alignment alignment) {
  return (static_cast<int>(alignment) + 1) / 2.0;
}

/// To fade or tint a text, colour the child actor that shows it.
struct TextColor {
  int r = 255;
  int g = 255;
  int b = 255;

  constexpr TextColor() = default;
  constexpr TextColor(int red, int green, int blue) : r(red), g(green), b(blue) {}
  constexpr TextColor(Color color) : TextColor(color.r, color.g, color.b) {}
  bool operator==(const TextColor&) const = default;
};

/// Text is laid out in a box that starts at the actor's origin and is `wrapWidth` wide.
struct TextStyle {
  double wrapWidth = 0;  ///< With 0 the box is as wide as the longest line.
  TextColor color;
  Align align = Align::left;
  VerticalAlign lineAlign = VerticalAlign::middle;  ///< Of an inline icon within its line.
  int shadow = 0;                                   ///< How far it falls.
  double maxHeight = 0;  ///< The height of the box; taller text is scaled to fit. 0 is no limit.
  VerticalAlign verticalAlign = VerticalAlign::middle;  ///< Within `maxHeight`.
};

/// The size of the lines, not of their box, before they were scaled to fit its height.
struct TextSize {
  double w = 0;
  double h = 0;
  double scale = 1;
};

struct FontStyle {
  int size = 0;
  int outline = 0;
  std::string glyphs;        ///< A hint of which characters will be used.
  int adjustLineHeight = 0;  ///< Added to the distance between lines.
};

struct FrameAnimation {
  std::string frameListFile;
  std::string framesDirectory;
  double fps = 24;
  int loops = 0;  ///< 0 is for ever.
  bool fromAtlas = false;
};

struct FoundRectangle {
  Flag found;
  Rectangle rectangle;
};

/// What the engine reports for an actor, and what the actor hides from the pointer.
enum class Event {
  none = 0,
  onMouseHover = 1,
  onClickLeft = 2,
  onClickRight = 4,
  onMouseWheel = 8,
  blockCursor = 128,    ///< The pointer keeps its shape over the actor.
  blockSiblings = 256,  ///< Siblings beneath the actor get no events.
  blockEvents = 512,    ///< The actor's children get no events.
};

/// A sum of `Event`s.
struct Events {
  int bits = 0;

  constexpr Events(Event event = Event::none) : bits(static_cast<int>(event)) {}
  constexpr bool has(Event event) const { return (bits & static_cast<int>(event)) != 0; }
};

constexpr Events operator|(Events events, Event event) {
  events.bits |= static_cast<int>(event);
  return events;
}

constexpr Events operator|(Event first, Event second) {
  return Events(first) | second;
}

/// Steps in the drawing order that reach either end.
inline constexpr int toTop = 10000;
inline constexpr int toBottom = -10000;

void describe(Enumerators<Anchor>& anchors);
void describe(Enumerators<Align>& alignments);
void describe(Enumerators<VerticalAlign>& alignments);
void describe(Enumerators<Event>& events);
void describe(Fields<ImageOptions>& fields);
void describe(Fields<TextColor>& fields);
void describe(Fields<TextStyle>& fields);
void describe(Fields<TextSize>& fields);
void describe(Fields<FontStyle>& fields);
void describe(Fields<FrameAnimation>& fields);
void describe(Fields<FoundRectangle>& fields);
void describe(Fields<Events>& fields);

}  // namespace marrowick
