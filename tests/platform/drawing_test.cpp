// These draw with SDL's dummy driver, unless SDL_VIDEODRIVER names another.

#include <cstdlib>

#include "platform/graphics/overlays.h"
#include "platform/graphics/window.h"
#include "scene_fixture.h"

namespace marrowick {
namespace {

// Neither black nor a pure colour, so a bare pixel is not taken for a painted one, and shows
// through half-transparent paint.
constexpr Color background{40, 40, 40};

bool isClose(Color a, Color b) {
  // Per channel, to allow for rounding when colours are blended or scaled.
  constexpr int tolerance = 4;
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

/// Counts how often it is turned into pixels.
class CountingGraphic : public Graphic {
 public:
  explicit CountingGraphic(Size size) : Graphic(size, {}) {}

  Bitmap rasterise(PixelSize pixels) const override {
    // The width asked for is the only trace of the call, which is why `widths` is mutable in a
    // const method.
    widths.push_back(pixels.w);
    return Bitmap(pixels);
  }

  mutable std::vector<int> widths;
};

class DrawingTest : public SceneFixture {
 protected:
  DrawingTest() {
    // The last argument keeps a driver that the environment already names. This must come before
    // the window is made.
    setenv("SDL_VIDEODRIVER", "dummy", false);
    window.emplace(*files, WindowOptions{.size = {480, 270}});
    scene.setBackgroundColor(background);
  }

  // `shows` and `count` read this last capture, so a change to the scene is not seen until the
  // next call.
  void draw() { screen = window->capture(scene.frame()); }

  testing::AssertionResult shows(int x, int y, Color wanted) const {
    const Color found = screen.at(x, y);
    return testing::AssertionResult(isClose(found, wanted))
           << "found " << found.r << ", " << found.g << ", " << found.b;
  }

  int count(Rectangle area, Color wanted) const {
    const Bitmap part = cropped(screen, area);
    int found = 0;
    for (int y = 0; y < part.size.h; ++y) {
      for (int x = 0; x < part.size.w; ++x) found += isClose(part.at(x, y), wanted);
    }
    return found;
  }

  // The two sides differ, so a flip or a quarter turn can be told from the colours.
  void paintHalves() {
    paint("images/halves.png", {100, 100}, [](int x, int) { return x < 50 ? red : blue; });
  }

  std::optional<Window> window;
  Bitmap screen;
};

TEST_F(DrawingTest, ChildrenInheritPlaceTurnAndScaleButNotTint) {
  paintHalves();
  const ActorId parent = add(root, {100, 60}, "box");
  scene.setRotation(parent, 90);
  scene.setScale(parent, 0.5);
  scene.setColor(parent, green);
  // The parent's quarter turn and half scale take (200, 0) to (0, 100), so the picture is centred
  // on (100, 160) with its red half on top.
  const ActorId child = add(parent, {200, 0}, "halves");
  // Lands at (200, 160). Red at 128 of 255 over the grey of 40 gives about 148 in the red channel
  // and 20 in the others.
  scene.setColor(add(child, {0, -200}, "box"), red.withAlpha(128));
  // If it were drawn, it would cover the green box, being added later at the same place.
  scene.setVisible(add(root, {100, 60}, "halves"), false);
  draw();

  EXPECT_TRUE(shows(120, 80, green));
  EXPECT_TRUE(shows(130, 60, background));
  EXPECT_TRUE(shows(100, 145, red));
  EXPECT_TRUE(shows(100, 175, blue));
  EXPECT_TRUE(shows(200, 160, {148, 20, 20}));
}

TEST_F(DrawingTest, PicturesAreFlippedCutAndGrayedInPlace) {
  paintHalves();
  scene.setFlip(add(root, {}, "halves", topLeft), true, false);
  // The whole picture would span 150 to 250. The cut right half is drawn from its left edge, so
  // blue is expected at 160 and background at 210.
  scene.setImageRect(add(root, {200, 50}, "halves"), {50, 0, 50, 100});
  add(root, {350, 50}, "halves", {.region = "::grayscale"});
  draw();

  EXPECT_TRUE(shows(10, 50, blue));
  EXPECT_TRUE(shows(90, 50, red));
  EXPECT_TRUE(shows(160, 50, blue));
  EXPECT_TRUE(shows(210, 50, background));
  // Red turns into its brightness: 0.299 of 255 is about 76.
  EXPECT_TRUE(shows(310, 50, {76, 76, 76}));
}

TEST_F(DrawingTest, ANinePatchKeepsItsCornersUnderItsOwnScaleOnly) {
  paint("images/framed.png", {40, 40}, [](int x, int y) {
    return std::min({x, y, 39 - x, 39 - y}) < 10 ? red : blue;
  });
  const ActorId holder = add(root);
  scene.setScale(holder, 2);
  const ActorId panel = add(holder);
  scene.setNinePatch(panel, "framed", "", {10, 10});
  // The panel measures 40 × 5 by 40 × 2, doubled by the holder to 400 by 160. Its border grows
  // only with the holder, from 10 to 20, so (34, 28) is already inside. Stretched by the panel's
  // scale as well, it would be 100 wide and 40 high there.
  scene.setScale(panel, {5, 2});
  draw();

  EXPECT_TRUE(shows(15, 80, red));
  EXPECT_TRUE(shows(34, 28, blue));
  EXPECT_TRUE(shows(366, 132, blue));
  EXPECT_TRUE(shows(395, 155, red));
  EXPECT_TRUE(shows(405, 80, background));
}

TEST_F(DrawingTest, AMaskCutsAPieceThatOutlivesTheActor) {
  paintHalves();
  paint("images/top.png", {100, 100}, [](int, int y) { return white.withAlpha(y < 50 ? 255 : 0); });
  const ActorId card = add(root, {300, 100}, "halves");
  scene.setColor(add(card, {80, 0}, "box"), green);
  scene.maskImage(card, "top");
  // Removed before anything is drawn, so the piece must not depend on the card. It is expected in
  // the window's corner and not at (300, 100).
  scene.remove(card);
  draw();

  EXPECT_TRUE(shows(25, 25, red));
  EXPECT_TRUE(shows(65, 25, blue));
  // The child box is cut along with the card. At 110 it would go on, but the mask is only 100
  // wide.
  EXPECT_TRUE(shows(90, 25, green));
  EXPECT_TRUE(shows(25, 75, background));
  EXPECT_TRUE(shows(110, 25, background));
}

TEST_F(DrawingTest, FineDetailAveragesOutWhenShownSmall) {
  paint("images/lines@2x.png", {400, 400}, [](int x, int) { return x % 4 == 0 ? white : black; });
  scene.setScale(add(root, {}, "lines", topLeft), 0.125);
  draw();
  // One column in four is white, so the average is 255 / 4, about 64. Picking single source pixels
  // would give pure black or white instead. All 20 × 20 pixels must match.
  EXPECT_EQ(count({2, 2, 20, 20}, {64, 64, 64}), 400);
}

TEST_F(DrawingTest, TextShowsItsColoursIconsOutlineAndBorrowedLetters) {
  paint("images/dot.png", {20, 20}, blue);
  scene.setKeywordImage("gfx:DOT", "dot", "");
  scene.loadFont("big", "troika.otf", {.size = 80, .outline = 3});
  // The width of "ab" divides the line: red letters lie to its left, green ones and the icon to
  // its right.
  const double first = scene.textSize("big", "ab", {}).w;
  scene.setText(add(root), "big", "ab[color:#00ff00]cd[gfx:DOT]", {.color = red});
  scene.setText(add(root, {0, 100}), "big", "京都", {});
  draw();

  EXPECT_GT(count({0, 0, first, 100}, red), 500);
  EXPECT_GT(count({0, 0, first, 100}, black), 200);
  EXPECT_EQ(count({first + 2, 0, 400, 100}, red), 0);
  EXPECT_GT(count({first, 0, 400, 100}, green), 500);
  // The icon has 20 × 20 = 400 pixels, with some leeway for its edges.
  EXPECT_NEAR(count({first, 0, 400, 100}, blue), 400, 80);
  // The boxes that stand for unknown letters would leave far less ink.
  EXPECT_GT(count({0, 100, 200, 100}, white), 2500);
}

TEST_F(DrawingTest, OnlyAnOpaqueBackdropHidesWhatLiesBeneathIt) {
  scene.setColor(add(root, {}, "box"), red);
  const ActorId cover = add(root, {}, "box");
  scene.setScale(cover, 20);
  scene.setColor(cover, blue.withAlpha(128));
  draw();
  // Blue at 128 of 255 leaves 127 of the red beneath.
  EXPECT_TRUE(shows(10, 10, {127, 0, 128}));

  scene.setColor(cover, blue);
  // Added after the cover, so it must still be drawn although the cover hides the red box.
  scene.setColor(add(root, {200, 200}, "box"), green);
  draw();
  EXPECT_TRUE(shows(10, 10, blue));
  EXPECT_TRUE(shows(200, 200, green));
}

TEST_F(DrawingTest, TexturesAreMadeForTheSizeShownAndKeptWithinABudget) {
  const auto show = [this](const SharedGraphic& graphic, double scale) {
    window->show({.sprites = {{graphic, {0, 0, 1, 1}, Transform::placing({}, scale)}}});
  };
  const auto kept = std::make_shared<CountingGraphic>(Size{400, 400});
  // The widths wanted are 100, 104, 80, 400 and 100. The first texture also serves 104 and 80,
  // only 400 needs a new one, and the last finds the first still there.
  for (double scale : {0.25, 0.26, 0.2, 1.0, 0.25}) show(kept, scale);
  EXPECT_THAT(kept->widths, testing::ElementsAre(100, 400));

  // Showing it twice makes one texture, so even a large one is kept. It takes the room of the
  // small one, which has to be made a third time.
  const auto large = std::make_shared<CountingGraphic>(Size{3000, 3000});
  show(large, 1);
  show(large, 1);
  show(kept, 0.25);
  EXPECT_THAT(large->widths, testing::ElementsAre(3000));
  EXPECT_THAT(kept->widths, testing::ElementsAre(100, 400, 100));
}

TEST_F(DrawingTest, TheErrorLineShowsWhatItsLevelAllowsUntilItIsCleared) {
  Overlays overlays(scene);
  const auto showsErrors = [&] {
    Frame frame = scene.frame();
    // The overlays are added to the frame after the scene, so `draw` would miss them. The pixel at
    // (470, 2) stays background as long as no error line is shown.
    overlays.addTo(frame, window->size());
    screen = window->capture(frame);
    return !shows(470, 2, background);
  };
  overlays.setErrorLevel(0);
  overlays.showError(ErrorLevel::notice, "only a notice");
  EXPECT_FALSE(showsErrors());
  overlays.showError(ErrorLevel::fault, "a fault");
  EXPECT_TRUE(showsErrors());
  // An empty message clears the line, even at a level whose messages would not be shown.
  overlays.showError(ErrorLevel::notice, "");
  EXPECT_FALSE(showsErrors());
}

}  // namespace
}  // namespace marrowick
