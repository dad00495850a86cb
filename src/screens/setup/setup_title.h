#pragma once

#include "widgets/label.h"

namespace marrowick {

/// The question that a step of the set-up asks, level with its "<" button.
inline void createSetupTitle(ActorId parent, std::string_view text) {
  createLabel(parent, text,
              {.font = fonts::sixty,
               .at = {0, -480},
               .align = Align::centre,
               .anchor = VerticalAlign::middle,
               .maxWidth = 1600});
}

}  // namespace marrowick
