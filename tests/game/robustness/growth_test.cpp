#include "core/installed.h"
#include "engine/input/event_handlers.h"
#include "engine/input/links.h"
#include "game_support/campaign_driver.h"
#include "platform/scene/scene.h"
#include "season/progress/achievements.h"

namespace marrowick {
namespace {

using Growth = CampaignDriver;

TEST_F(Growth, NothingOfAMatchOutlastsTheNextOne) {
  achieve("win", true);
  startInRegion("Oceania");
  enter(CompetitionKind::season);
  playNextGame(Result::win);
  const std::weak_ptr<Game> firstMatch = currentGame().weak_from_this();
  const std::weak_ptr<Card> firstSide = currentGame().player;
  const std::size_t actors = current<Scene>().actorCount();
  const std::size_t handlers = eventHandlers().onMouseIn.size();
  const std::size_t linked = links().size();

  // The last table and the last offer differ by a few cards from one game to the next.
  constexpr double leeway = 1.1;
  for (int game = 0; game < 5; ++game) playNextGame(Result::win);
  EXPECT_TRUE(firstMatch.expired() && firstSide.expired());
  EXPECT_LT(current<Scene>().actorCount(), actors * leeway);
  EXPECT_LT(eventHandlers().onMouseIn.size(), handlers * leeway);
  EXPECT_LT(links().size(), linked * leeway);
}

}  // namespace
}  // namespace marrowick
