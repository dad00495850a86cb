/*
 * Drives a timeline by hand, with advance in place of a clock, and checks where the ball is and
 * which marks were noted. Steps join the main sequence or an actor's own list, inside whatever
 * group is open, and run as time is advanced. The note helper queues code that records a number,
 * so marks shows the order in which steps really ran.
 */
#include "platform/scene/timeline.h"

#include "platform/scene/scene.h"
#include "support/files_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimelineTest : public FilesFixture {
 protected:
  TimelineTest() {
    timeline.allowLongRunning(true);
    timeline.setActor(ball);
  }

  void note(int mark) {
    timeline.execute([this, mark] { marks.push_back(mark); });
  }

  // A repeat count of 0 means without end. The spin goes on the ball's own list, and targetMain
  // then sends later steps back to the main sequence, where they still move the ball.
  void spinForEver(double secondsPerTurn) {
    timeline.targetActor(ball);
    timeline.openRepeat(0);
    timeline.rotateBy(360, secondsPerTurn);
    timeline.targetMain(noActor);
  }

  Scene scene{*files};
  Timeline timeline{scene};
  ActorId ball = scene.createActor(scene.root(), "ball");
  std::vector<int> marks;
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int id = 0; id <= static_cast<int>(Interpolation::easeInOutBack); ++id) {
    const auto curve = static_cast<Interpolation>(id);
    EXPECT_NEAR(ease(curve, 0), 0, 1e-9) << id;
    EXPECT_NEAR(ease(curve, 1), 1, 1e-9) << id;
    for (int step = 1; step <= 1000; ++step) {
      ASSERT_NEAR(ease(curve, step / 1000.0), ease(curve, (step - 1) / 1000.0), 0.01) << id;
    }
  }
}

TEST_F(TimelineTest, AParallelGroupLastsAsLongAsItsLongestStep) {
  timeline.openParallel();
  timeline.moveTo({100, 50}, 1, Axis::x);
  timeline.moveTo({0, 40}, 2, Axis::y);
  timeline.end();
  timeline.end();  // One too many is harmless.
  note(1);
  timeline.scaleTo(3, 1);

  // After 1.5 seconds x has arrived and y is at 40 × 1.5 / 2 = 30. The next second ends the group
  // at 2 and leaves 0.5 for the scaling, halfway from 1 to 3.
  timeline.advance(1.5);
  EXPECT_EQ(scene.position(ball), (Point{100, 30}));
  EXPECT_THAT(marks, IsEmpty());
  timeline.advance(1);
  EXPECT_THAT(marks, ElementsAre(1));
  EXPECT_EQ(scene.scale(ball), Scale(2));
}

TEST_F(TimelineTest, AChainOfShortWaitsTakesItsTrueTime) {
  for (int second = 0; second < 400; ++second) {
    timeline.wait(0.01);
    note(second);
  }
  timeline.setSpeed(8);
  int frames = 0;
  // 400 waits of 0.01 are 4 seconds, or 0.5 at speed 8, which is 30 frames. A frame spans about 13
  // waits, so time left over from one step must pass to the next.
  for (; !timeline.isIdle(); ++frames) timeline.advance(1.0 / 60);
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_EQ(marks.size(), 400);
}

TEST_F(TimelineTest, TimeSpentIdleIsNotOwedToLaterSteps) {
  timeline.wait(1);
  // The 9 seconds beyond the wait are dropped, or the move would be over at once.
  timeline.advance(10);
  timeline.moveBy({10, 0}, 1);
  timeline.advance(0.5);
  EXPECT_EQ(scene.position(ball).x, 5);
}

TEST_F(TimelineTest, StepsQueuedByCodeGoToTheEndAndAGroupLeftOpenTakesNoLaterOnes) {
  timeline.execute([this] {
    timeline.openParallel();
    timeline.wait(1);
    note(3);
  });
  timeline.execute([this] { note(4); });
  note(2);
  timeline.advance(0.5);
  // The group queued by the first callback comes after mark 2 and ends with that callback. Mark 4
  // therefore stays outside it and waits the full second.
  EXPECT_THAT(marks, ElementsAre(2, 3));
  timeline.advance(0.6);
  EXPECT_THAT(marks, ElementsAre(2, 3, 4));
}

TEST_F(TimelineTest, ClearingFromInsideAStepDropsOnlyWhatWasQueuedBefore) {
  timeline.openParallel();
  timeline.execute([this] {
    timeline.openSequence();
    // Drops the group being run, marks 1 and 2, and the sequence just opened, so that mark 3
    // starts afresh.
    timeline.clear();
    note(3);
  });
  note(1);
  timeline.end();
  note(2);
  timeline.advance(0.1);
  EXPECT_THAT(marks, ElementsAre(3));
  EXPECT_TRUE(timeline.isIdle());
}

TEST_F(TimelineTest, AStepThatThrowsDoesNotCostTheStepsBehindIt) {
  timeline.execute([] { throw std::runtime_error("broken"); });
  note(1);
  // The step that threw is gone afterwards, so the next advance goes on with mark 1.
  EXPECT_THROW(timeline.advance(0.1), std::runtime_error);
  timeline.advance(0.1);
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(TimelineTest, AnActorsListRunsBesideTheMainSequenceAndGoesWithTheActor) {
  timeline.wait(10);
  timeline.targetActor(ball);
  timeline.openRepeat(3);
  timeline.moveBy({10, 0}, 1);
  note(1);
  timeline.advance(2.5);
  // Two and a half rounds of 10. Removing the ball ends its list before the third mark.
  EXPECT_EQ(scene.position(ball).x, 25);
  scene.remove(ball);
  timeline.advance(1);
  EXPECT_THAT(marks, ElementsAre(1, 1));
}

TEST_F(TimelineTest, FinishingAtOnceKeepsCodeForTheNextFrameAndLeavesEndlessRepeatsAlone) {
  spinForEver(4);
  timeline.moveTo({80, 0}, 5, Axis::both);
  note(1);
  timeline.advance(1);

  // Left open on purpose: finishAll must close it, or the steps below would land in it.
  timeline.openParallel();
  timeline.finishAll();
  EXPECT_EQ(scene.position(ball).x, 80);
  EXPECT_THAT(marks, IsEmpty());

  note(2);
  timeline.moveBy({20, 0}, 2);
  timeline.advance(1);
  EXPECT_THAT(marks, ElementsAre(1, 2));
  EXPECT_EQ(scene.position(ball).x, 90);
  // Two seconds at 4 per turn: finishing at once added no rotation.
  EXPECT_EQ(scene.rotation(ball), 180);
}

TEST_F(TimelineTest, LoopsThatTakeNoTimeDoNotHangAFrame) {
  spinForEver(0);
  // Queues itself again whenever it runs, so advance has to stop by itself with work still
  // waiting.
  std::function<void()> again = [&] { timeline.execute(again); };
  again();
  timeline.advance(0.1);
  EXPECT_FALSE(timeline.isIdle());
}

}  // namespace
}  // namespace marrowick
