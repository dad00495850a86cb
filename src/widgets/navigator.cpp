#include "widgets/navigator.h"

#include "core/installed.h"

namespace marrowick {

Navigator& navigator() {
  return current<Navigator>();
}

}  // namespace marrowick
