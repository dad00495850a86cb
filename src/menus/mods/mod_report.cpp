#include "menus/mods/mod_report.h"

#include "engine/scene/actors.h"

namespace marrowick {

Size setTextBlock(ActorId actor, std::string_view text, double top) {
  const Size size = setLabel(actor, text, {.font = fonts::twentyone, .wrapWidth = reportWrap});
  rkSetPosition(actor, {-size.w / 2, top});
  return size;
}

}  // namespace marrowick
