// The colours that more than one screen uses.

#pragma once

#include "core/geometry.h"

namespace marrowick {

namespace palette {
inline constexpr Color gold{255, 215, 0};  ///< Headings, values and the names of teams.
inline constexpr Color highlight{255, 255, 0};
inline constexpr Color darkText{20, 20, 20};  ///< On the light boxes of tables and lists.

// The two sides of a match. Blue and red are also the bands of other screens.
inline constexpr Color blue{29, 91, 153};
inline constexpr Color red{175, 24, 24};
inline constexpr Color blueDiscards{50, 64, 124};
inline constexpr Color redDiscards{134, 54, 50};
inline constexpr Color removedCards{60, 60, 60};

// What the window shows beyond a screen's backdrop.
inline constexpr Color menuBackground{35, 64, 71};
inline constexpr Color worldBackground{26, 49, 82};
inline constexpr Color courtBackground{163, 113, 45};
inline constexpr Color blueCourtBackground{0, 37, 62};
}  // namespace palette

}  // namespace marrowick
