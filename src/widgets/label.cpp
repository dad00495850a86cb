/*
 * Measures, scales and places text so that the chosen edge or middle lies at `style.at`.
 * `setLabel` does all the work, and `createLabel` only supplies a new actor for it.
 */
#include "widgets/label.h"

#include "engine/scene/actors.h"

namespace marrowick {

Label createLabel(ActorId parent, std::string_view text, const LabelStyle& style) {
  const ActorId actor = rkCreateActor(parent, style.name);
  return {actor, setLabel(actor, text, style)};
}

Size setLabel(ActorId actor, std::string_view text, const LabelStyle& style) {
  const TextSize size = rkSetText(actor, style.font, text,
                                  {.wrapWidth = style.wrapWidth,
                                   .color = style.color,
                                   .align = style.align,
                                   .shadow = style.shadow});
  const bool tooWide = style.maxWidth > 0 && size.w > style.maxWidth;
  // A text 500 wide with a `maxWidth` of 400 gets a scale of 0.8. The division runs only for a
  // width above zero.
  const double scale = tooWide ? style.maxWidth / size.w : 1;
  // Lines are aligned within the wrap width, not within the width of the text, so the horizontal
  // share is taken of `wrapWidth`.
  const Point anchor{style.wrapWidth * shareBefore(style.align),
                     size.h * shareBefore(style.anchor)};
  rkSetScale(actor, scale);
  rkSetPosition(actor, style.at - anchor * scale);
  forEachChild(actor, [&](ActorId glyphs) { rkSetColor(glyphs, white.withAlpha(style.color.a)); });
  return {size.w * scale, size.h * scale};
}

Size measureText(std::string_view font, std::string_view text, double wrapWidth) {
  const TextSize size = rkGetTextSize(font, text, {.wrapWidth = wrapWidth});
  return {size.w, size.h};
}

}  // namespace marrowick
