/*
 * Lists the names under which the enum values and struct members of the scene's styles are known
 * to the scripting layer. The type of the argument selects the overload, so each type has its own
 * list. The compiler checks the member pointers but not the strings beside them, so renaming a
 * member in C++ need not change its name here, and a new member has no name until it is added.
 */
#include "platform/scene/styles.h"

#include "core/scripting/fields.h"

namespace marrowick {

void describe(Enumerators<Anchor>& anchors) {
  anchors.add("start", Anchor::start);
  anchors.add("centre", Anchor::centre);
}

void describe(Enumerators<Align>& alignments) {
  alignments.add("left", Align::left);
  alignments.add("centre", Align::centre);
  alignments.add("right", Align::right);
}

void describe(Enumerators<VerticalAlign>& alignments) {
  alignments.add("top", VerticalAlign::top);
  alignments.add("middle", VerticalAlign::middle);
  alignments.add("bottom", VerticalAlign::bottom);
}

// Holds pointer events and blocking flags side by side. findFrontmost() reads blockSiblings and
// blockEvents to decide which actors it may reach.
void describe(Enumerators<Event>& events) {
  events.add("none", Event::none);
  events.add("onMouseHover", Event::onMouseHover);
  events.add("onClickLeft", Event::onClickLeft);
  events.add("onClickRight", Event::onClickRight);
  events.add("onMouseWheel", Event::onMouseWheel);
  events.add("blockCursor", Event::blockCursor);
  events.add("blockSiblings", Event::blockSiblings);
  events.add("blockEvents", Event::blockEvents);
}

// The two anchors act separately in anchoredOffset(), so a picture can be centred across and still
// start at its top.
void describe(Fields<ImageOptions>& fields) {
  fields.spread();
  fields.add("region", &ImageOptions::region);
  fields.add("horizontal", &ImageOptions::horizontal);
  fields.add("vertical", &ImageOptions::vertical);
}

void describe(Fields<TextColor>& fields) {
  fields.spread();
  fields.add("r", &TextColor::r);
  fields.add("g", &TextColor::g);
  fields.add("b", &TextColor::b);
}

void describe(Fields<TextStyle>& fields) {
  fields.spread();
  fields.add("wrapWidth", &TextStyle::wrapWidth);
  fields.add("color", &TextStyle::color);
  fields.add("align", &TextStyle::align);
  fields.add("lineAlign", &TextStyle::lineAlign);
  fields.add("shadow", &TextStyle::shadow);
  fields.add("maxHeight", &TextStyle::maxHeight);
  fields.add("verticalAlign", &TextStyle::verticalAlign);
}

void describe(Fields<TextSize>& fields) {
  fields.spread();
  fields.add("w", &TextSize::w);
  fields.add("h", &TextSize::h);
  fields.add("scale", &TextSize::scale);
}

void describe(Fields<FontStyle>& fields) {
  fields.spread();
  fields.add("size", &FontStyle::size);
  fields.add("outline", &FontStyle::outline);
  fields.add("glyphs", &FontStyle::glyphs);
  fields.add("adjustLineHeight", &FontStyle::adjustLineHeight);
}

// Loops above 0 end on the last frame; 0 or less repeats without end.
void describe(Fields<FrameAnimation>& fields) {
  fields.spread();
  fields.add("frameListFile", &FrameAnimation::frameListFile);
  fields.add("framesDirectory", &FrameAnimation::framesDirectory);
  fields.add("fps", &FrameAnimation::fps);
  fields.add("loops", &FrameAnimation::loops);
  fields.add("fromAtlas", &FrameAnimation::fromAtlas);
}

// When found is false the rectangle carries no answer, as when drawRect() is asked about a hidden
// actor.
void describe(Fields<FoundRectangle>& fields) {
  fields.spread();
  fields.add("found", &FoundRectangle::found);
  fields.add("rectangle", &FoundRectangle::rectangle);
}

// The whole set goes across as one value, not as a list of Event names.
void describe(Fields<Events>& fields) {
  fields.spread();
  fields.add("bits", &Events::bits);
}

}  // namespace marrowick
