/*
 * Checks the actor tree, pointer hits, picture lookup and frame animation through the scene's
 * public calls, without drawing to a window. Actors are built with add or addButton, changed, and
 * then queried by hit test, rectangle or child order. Siblings are ordered from back to front,
 * which decides both stacking and who gets the pointer.
 */
#include "scene_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public SceneFixture {
 protected:
  ActorId addButton(ActorId parent, Point position = {}) {
    const ActorId button = add(parent, position, "box");
    scene.hookEvents(button, Event::onClickLeft);
    return button;
  }

  ActorId clicked(Point pixel) const { return scene.hitTest(pixel, Event::onClickLeft); }

  // Asks for child 0, 1, 2 and so on until the scene returns an id that counts as false. The
  // number found so far serves as the next index.
  std::vector<ActorId> children(ActorId parent) const {
    std::vector<ActorId> found;
    while (const ActorId child = scene.child(parent, std::ssize(found))) found.push_back(child);
    return found;
  }
};

TEST_F(SceneTest, RemovalTakesTheSubtreeAndLeavesItsIdsHarmless) {
  const ActorId holder = add(root);
  const ActorId gone = addButton(holder);
  scene.addToGroup(gone, "glow");
  scene.remove(holder);
  // The root cannot be removed, which is why one actor is still counted below.
  scene.remove(root);

  scene.setPosition(gone, {1, 2});
  scene.setImage(gone, "box", {});
  scene.setText(gone, "sign", "text", {});
  scene.setParent(gone, root);
  scene.stack(gone, toTop);
  scene.setGroupVisible("glow", true);
  EXPECT_EQ(scene.createActor(gone, "orphan"), noActor);
  EXPECT_EQ(scene.maskImage(gone, "box"), noActor);
  EXPECT_FALSE(scene.isVisible(gone));
  EXPECT_EQ(scene.actorCount(), 1);
  // Ids are not reused: a new actor gets a higher one, so a stale id cannot come to mean another
  // actor.
  EXPECT_GT(add(root), gone);
}

TEST_F(SceneTest, ActorsMoveAmongSiblingsAndParentsButNeverIntoThemselves) {
  const ActorId a = add(root);
  const ActorId b = add(root);
  const ActorId c = add(root);
  scene.stack(a, 1);
  EXPECT_THAT(children(root), ElementsAre(b, a, c));
  scene.stack(c, toBottom);
  // A position past the end means the front. From c, b, a this gives c, a, b.
  scene.stack(b, std::numeric_limits<int>::max());
  EXPECT_THAT(children(root), ElementsAre(c, a, b));

  scene.setParent(a, b);
  // Ignored, because a is already inside b and the move would close a loop.
  scene.setParent(b, a);
  EXPECT_THAT(children(root), ElementsAre(c, b));
  EXPECT_EQ(scene.parent(a), b);
}

TEST_F(SceneTest, ThePointerFollowsTransformsAndAnOffsetMovesOnlyTheActorsOwnArea) {
  const ActorId holder = add(root, {500, 300});
  scene.setRotation(holder, 90);
  scene.setScale(holder, 2);
  scene.setOffset(holder, {999, 999});
  const ActorId button = addButton(holder, {100, 0});
  scene.setBoundingBox(button, {0, 0, 80, 20});
  scene.setOffset(button, {-40, -10});

  // The button's origin lands at (500, 500): 100 along x, turned by 90 degrees and doubled, is 200
  // down from (500, 300). Its shifted area of -40 to 40 by -10 to 10 becomes x 480 to 520 and y
  // 420 to 580. So (515, 575) hits and (525, 500) misses. The holder's own offset does not reach
  // the child.
  EXPECT_EQ(clicked({515, 575}), button);
  EXPECT_EQ(clicked({525, 500}), noActor);
  EXPECT_EQ(scene.hitTest({500, 500}, Event::onClickRight), noActor);
  const Rectangle drawn = scene.drawRect(button).rectangle;
  EXPECT_NEAR(drawn.x, 480, 1e-6);
  EXPECT_NEAR(drawn.h, 160, 1e-6);

  scene.setScale(holder, 0);
  EXPECT_EQ(clicked({500, 300}), noActor);
}

TEST_F(SceneTest, TheFrontmostActorThatIsNotBlockedTakesThePointer) {
  const ActorId beneath = addButton(add(root));
  const ActorId dialog = add(root);
  const ActorId above = addButton(dialog, {60, 0});
  // Pictures are centred on their actor, so the boxes span x -50 to 50 and 10 to 110. Both cover
  // 30, but 0 lies in the lower one alone.
  EXPECT_EQ(clicked({30, 0}), above);
  EXPECT_EQ(clicked({0, 0}), beneath);

  scene.hookEvents(dialog, Event::blockSiblings);
  EXPECT_EQ(clicked({30, 0}), above);
  // The dialog has no picture at this point, yet it still shuts off the siblings behind it.
  EXPECT_EQ(clicked({0, 0}), noActor);

  scene.hookEvents(dialog, Event::blockSiblings | Event::blockEvents);
  EXPECT_EQ(scene.lastDrawnInteractable(), noActor);

  scene.setVisible(dialog, false);
  EXPECT_EQ(clicked({30, 0}), beneath);
  EXPECT_FALSE(scene.isVisible(above));
}

TEST_F(SceneTest, PicturesAreFoundByNameRegionAndModAndMissingOnesAreLoggedOnce) {
  paint("images/cards/dunk.png", {30, 20}, red);
  paint("mod/own.png", {7, 5}, red);
  files->addModFolder(dataDirectory.path() / "mod");
  dataDirectory.write("images/garbled.png", "not a picture, though long enough for a header");

  EXPECT_EQ(scene.imageSize("box.png", ""), (Size{100, 100}));
  // The region may name a picture inside a folder, and what follows "::" does not change the size.
  EXPECT_EQ(scene.imageSize("cards", "dunk::grayscale"), (Size{30, 20}));
  EXPECT_EQ(scene.imageSize("[MOD]own.png", "dunk"), (Size{7, 5}));
  EXPECT_EQ(scene.imageSize("garbled", ""), Size{});
  EXPECT_FALSE(scene.imageRect(add(root, {}, "garbled")).found);
  EXPECT_THAT(log->lines, ElementsAre(HasSubstr("ERROR: Missing picture: garbled")));
}

TEST_F(SceneTest, FrameAnimationsLoopOrRestOnTheirLastFrame) {
  // Each frame is as wide as its number, so a width tells which frame is showing.
  for (int width : {1, 2, 3}) paint("images/f/" + std::to_string(width) + ".png", {width, 1}, red);
  dataDirectory.write("images/list.txt", "1.png\r\n2.png\n3.png\n");
  const ActorId endless = add(root);
  const ActorId once = add(root);
  scene.loadAnimation(endless, "run", {"gfx/list.txt", "f/", 10, 0});
  scene.loadAnimation(once, "run", {"gfx/list.txt", "f/", 10, 1});
  scene.setAnimation(endless, "run");
  scene.setAnimation(once, "run");
  const auto frameOf = [this](ActorId actor) { return scene.imageRect(actor).rectangle.w; };

  // At 10 frames a second this reaches index 4. The endless run wraps to index 1, which is 2 wide;
  // the single run stays on its last frame, 3 wide.
  scene.advanceAnimations(0.45);
  EXPECT_EQ(frameOf(endless), 2);
  EXPECT_EQ(frameOf(once), 3);

  scene.remove(endless);
  scene.resetAnimation(once, 0);
  EXPECT_EQ(frameOf(once), 1);
}

}  // namespace
}  // namespace marrowick
