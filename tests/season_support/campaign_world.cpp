#include "season_support/campaign_world.h"

#include "catalogue/catalogue.h"

namespace marrowick {

CampaignWorld::CampaignWorld() : files(findDataDirectory().value(), userDirectory.path()) {
  buildCatalogue();
  if (!prepareCatalogue()) throw std::logic_error("the catalogue is not valid");
  setAchievementNames();
  loadTeams();
}

}  // namespace marrowick
