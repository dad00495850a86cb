/*
 * Checks how the window's size, shakes and screenshots act on the scene's root. The fixture opens
 * at 1920 by 1080, where the root rests at scale 1 in the middle, (960, 540). Tests then resize
 * the window or advance the timeline by hand and compare the root with its place of rest.
 */
#include "engine/scene/display.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/scaling.h"
#include "engine/scene/shake.h"
#include "engine/scene/transitions.h"
#include "support/files_fixture.h"

namespace marrowick {
namespace {

class DisplayTest : public FilesFixture {
 protected:
  DisplayTest() {
    timeline->allowLongRunning(true);
    onWindowSizeChange(noActor, 1920, 1080);
  }

  // Declaration order matters: the timeline is built from the scene, and the root can be asked for
  // only once a scene is there.
  Installed<Scene> scene{*files};
  Installed<Timeline> timeline{*scene};
  Installed<Engine> state;
  const ActorId root = rkGetRootID();
};

TEST_F(DisplayTest, EverySceneIsFittedToTheWindowAndTheEdgesFollow) {
  Size edges;
  const Installed<EdgeAnchors> anchors(
      EdgeAnchors{{{ScreenId::menu, [&edges](Size visible) { edges = visible; }}}});
  const std::string first = rkGetCurrentScene();
  rkSetScene("other");
  const ActorId other = rkGetRootID();
  rkSetScene(first);

  onWindowSizeChange(noActor, 960, 720);
  // The smaller ratio sets the scale: 960 / 1920 = 0.5 against 720 / 1080 = 0.67. So 960 / 0.5 by
  // 720 / 0.5 of the design is visible.
  EXPECT_EQ(edges, (Size{1920, 1440}));
  EXPECT_EQ(rkGetRootID(), root);
  EXPECT_EQ(rkGetScale(other), 0.5);
  EXPECT_EQ(rkGetPosition(other), (Point{480, 360}));
}

TEST_F(DisplayTest, AShakeDrawsOnceForEachMoveAndOnlyWhenItIsOn) {
  constexpr int movesOfSmallShake = 83;
  Random twin = *random;
  shakeSmall();
  engine().screenshake = false;
  shakeSmall();
  // The copy replays the draws of the first shake alone, so equal next numbers show that the
  // second drew none.
  for (int move = 0; move < movesOfSmallShake; ++move) twin.between(0, 60);
  EXPECT_EQ(rkGetRandomInt(0, 1'000'000), twin.between(0, 1'000'000));
}

TEST_F(DisplayTest, TheRootComesToRestEvenWhenAShakeIsInterrupted) {
  shakeSmall();
  timeline->advance(0.1);
  EXPECT_GT(rkGetScale(root).x, 1);
  shakeLeftRight();
  timeline->advance(0.01);
  EXPECT_NEAR(rkGetPosition(root).x, 960 - 27, 1e-6);
  timeline->advance(1);
  EXPECT_EQ(rkGetScale(root), 1);
  EXPECT_EQ(rkGetPosition(root), (Point{960, 540}));

  shakeSmall();
  timeline->advance(0.1);
  onWindowSizeChange(noActor, 960, 540);
  timeline->advance(2);
  EXPECT_EQ(rkGetScale(root), 0.5);
  EXPECT_EQ(rkGetPosition(root), (Point{480, 270}));
}

TEST_F(DisplayTest, AScreenshotTakesAPartOfTheDesignWhateverTheWindowsSize) {
  setenv("SDL_VIDEODRIVER", "dummy", false);
  const Installed<Window> window(*files, WindowOptions{.size = {960, 720}});
  rkSetBackgroundColor({10, 20, 30});
  rkScreenshot({1800, 1000, 200, 100}, "shots/corner.png");

  const Bitmap shot = loadPng(userDirectory.path() / "shots/corner.png").value();
  // At scale 0.5 around (480, 360) the part starts at x = 480 + (1800 - 960) * 0.5 = 900. Its 100
  // pixels of width are cut to 60 by the window's edge at 960, and its height is 100 * 0.5 = 50.
  EXPECT_EQ(shot.size, (PixelSize{60, 50}));
  EXPECT_EQ(shot.at(59, 49), (Color{10, 20, 30}));

  rkScreenshot({0, 0, 10, 10}, "../outside.png");
  EXPECT_THAT(log->lines.back(), testing::StartsWith("ERROR:"));
}

}  // namespace
}  // namespace marrowick
