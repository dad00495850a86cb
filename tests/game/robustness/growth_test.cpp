#include "core/installed.h"
#include "engine/input/event_handlers.h"
#include "engine/input/links.h"
#include "game_support/campaign_driver.h"
#include "platform/graphics/window.h"
#include "platform/scene/scene.h"
#include "season/progress/achievements.h"
#include "support/heap.h"

namespace marrowick {
namespace {

/// Every screen is drawn once it has settled, so that the renderer holds what a player has seen.
class Growth : public CampaignDriver {
 protected:
  Growth() : CampaignDriver({.drawsSettledScreens = true}) {}
};

TEST_F(Growth, NothingOfAMatchOutlastsTheNextOne) {
  achieve("win", true);
  startInRegion("Oceania");
  enter(CompetitionKind::season);
  // The first games fill the caches: pictures, laid-out texts, the renderer's textures.
  for (int game = 0; game < 2; ++game) playNextGame(Result::win);
  const std::weak_ptr<Game> earlyMatch = currentGame().weak_from_this();
  const std::weak_ptr<Card> earlySide = currentGame().player;
  const std::size_t actors = current<Scene>().actorCount();
  const std::size_t handlers = eventHandlers().onMouseIn.size();
  const std::size_t linked = links().size();
  const HeldTextures textures = current<Window>().heldTextures();
  const std::size_t heap = heapInUse();

  // The last table and the last offer differ by a few cards from one game to the next, and the
  // renderer's textures by what the last screens showed. Over these games the heap wanders by about
  // a megabyte, and grows by five when the renderer keeps every texture that it has drawn.
  constexpr double leeway = 1.1;
  constexpr double textureLeeway = 1.5;
  constexpr std::size_t heapLeeway = 4 << 20;
  for (int game = 0; game < 6; ++game) playNextGame(Result::win);
  EXPECT_TRUE(earlyMatch.expired() && earlySide.expired());
  EXPECT_LT(current<Scene>().actorCount(), actors * leeway);
  EXPECT_LT(eventHandlers().onMouseIn.size(), handlers * leeway);
  EXPECT_LT(links().size(), linked * leeway);
  const HeldTextures laterTextures = current<Window>().heldTextures();
  EXPECT_LT(laterTextures.count, textures.count * textureLeeway);
  EXPECT_LT(laterTextures.bytes, textures.bytes * textureLeeway);
  EXPECT_LT(heapInUse(), heap + heapLeeway);
}

}  // namespace
}  // namespace marrowick
