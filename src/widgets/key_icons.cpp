/*
 * Builds the icons for one key action: a row of keyboard caps, and a glyph for each of five
 * controller styles. They are all created at once under one holder, and each is registered in the
 * group named after its input type. Only the one that matches `engine().inputType` starts visible,
 * and later changes can go by group name without building anything again.
 */
#include "widgets/key_icons.h"

#include <algorithm>

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/input/controller_mapping.h"
#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "widgets/label.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr double capPadding = 9;
constexpr double capGap = 6;
constexpr double capCorner = 8;
constexpr double glyphRadius = 22;

Size createKeyCap(ActorId parent, std::string_view key, double left) {
  const Size text = measureText(fonts::sign, key);
  const Size cap{text.w + 2 * capPadding, text.h + 2 * capPadding};
  createPanel(parent, "ui/key", capCorner, {left, 0, cap.w, cap.h});
  createLabel(parent, key, {.font = fonts::sign, .at = {left + capPadding, capPadding}});
  return cap;
}

void showOnlyFor(std::string_view inputType, ActorId actor) {
  rkRegisterActorInGroup(actor, inputType);
  rkSetVisible(actor, !isTouchUI() && engine().inputType == inputType);
}

}  // namespace

KeyIcons createKeyIcons(ActorId parent, KeyAction key) {
  MODDABLE(createKeyIcons, parent, key);
  const ActorId holder = rkCreateActor(parent, "icon holder");
  const ActorId caps = rkCreateActor(holder, "keyboard");
  showOnlyFor(keyboardInputType, caps);

  // The left edge of the next cap. Caps 40 and 50 wide start at 0 and 46 and leave this at 102,
  // from which the returned size takes off the last gap to give 96.
  double right = 0;
  double height = 2 * capPadding;
  for (const std::string& name : keyboard()[key].keys) {
    const Size cap = createKeyCap(caps, name, right);
    right += cap.w + capGap;
    height = std::max(height, cap.h);
  }

  // An action without a controller mapping gets caps but no glyphs.
  if (const std::optional<std::string> action = key2action(key)) {
    for (const IconStyle style : {IconStyle::xbox, IconStyle::nintendo, IconStyle::ps5,
                                  IconStyle::ps4, IconStyle::steamDeck}) {
      const std::string family = getIconFolder(style);
      // The glyphs share one spot near the end of the caps, 16 left of the last cap's right edge.
      // The returned size does not count them.
      showOnlyFor(family,
                  createPicture(holder, controllerGlyph(style, *action),
                                {.at = {right - glyphRadius, glyphRadius}, .name = family}));
    }
  }
  return {holder, {right - capGap, height}, caps};
}

std::string controllerGlyph(IconStyle style, std::string_view action) {
  return "input/" + getIconFolder(style) + "/" + std::string(action);
}

void describe(Fields<KeyIcons>& fields) {
  fields.spread();
  fields.add("holder", &KeyIcons::holder);
  fields.add("size", &KeyIcons::size);
  fields.add("keyboard", &KeyIcons::keyboard);
}

}  // namespace marrowick
