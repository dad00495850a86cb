/*
 * Turns a position number into its translated abbreviation. The numbers 1 to 5 run from center to
 * point guard, and any other number, 0 and negatives included, gives the team's letter.
 */
#include "rules/cards/positions.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"

namespace marrowick {

std::string getPositionString(int position) {
  MODDABLE(getPositionString, position);
  switch (position) {
    case 1: return tr("C", "Center. Use one or two letters");
    case 2: return tr("PF", "Power Forward. Use one or two letters");
    case 3: return tr("SF", "Small Forward. Use one or two letters");
    case 4: return tr("SG", "Shooting Guard. Use one or two letters");
    case 5: return tr("PG", "Point Guard. Use one or two letters");
    default: return tr("T", "Team. Use one or two letters");
  }
}

}  // namespace marrowick
