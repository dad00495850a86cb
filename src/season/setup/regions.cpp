/*
 * Lists the regions, built anew on each call so that the names are translated at that moment. The
 * id is what ties a region to its teams; the name is its translated text.
 */
#include "season/setup/regions.h"

#include "core/scripting/fields.h"
#include "core/translate.h"

namespace marrowick {

std::vector<Region> getRegions() {
  return {
      {"NA", tr("North America")},
      {"EU", tr("Europe")},
      {"AS", tr("Asia")},
      {"LA", tr("Latin America")},
      {"AF", tr("Africa")},
      {"OC", tr("Oceania")},
      {"NT", tr("National teams")},
      {std::string(allRegionsID),
       tr("Custom game", "select custom season settings. You can use: Free choice.")},
  };
}

void describe(Fields<Region>& fields) {
  fields.add("id", &Region::id);
  fields.add("name", &Region::name);
}

}  // namespace marrowick
