#pragma once

namespace marrowick {

/// Gives each screen its own kind of view. It comes before anything that builds a screen.
void installScreenViews();

}  // namespace marrowick
