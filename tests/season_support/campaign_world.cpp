/*
 * Builds and prepares the catalogue, and only then sets the achievement names and loads the teams;
 * a catalogue that fails its preparation throws, so no test runs on it.
 */
#include "season_support/campaign_world.h"

#include "catalogue/catalogue.h"
#include "core/text.h"

namespace marrowick {

CampaignWorld::CampaignWorld() : files(findDataDirectory().value(), userDirectory.path()) {
  buildCatalogue();
  if (!prepareCatalogue()) throw std::logic_error("the catalogue is not valid");
  setAchievementNames();
  loadTeams();
}

std::string idsOf(const Pile& pile) {
  std::vector<std::string> ids;
  for (const CardPtr& card : pile) ids.push_back(card->cardID);
  return join(ids, " ");
}

}  // namespace marrowick
