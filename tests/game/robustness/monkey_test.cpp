// A seeded monkey at the controls of the real game. MARROWICK_MONKEY_EVENTS lengthens its visit.

#include "core/installed.h"
#include "core/lists.h"
#include "core/random.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/input/locks.h"
#include "engine/lifecycle.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "game_support/input_events.h"
#include "game_support/match_driver.h"
#include "platform/scene/timeline.h"
#include "platform/services/desktop.h"
#include "screens/setup/teams_view.h"
#include "season/progress/achievements.h"
#include "season/season.h"

namespace marrowick {
namespace {

// Plays the game with random input, one event per pass of the loop, and stops at the first sign
// that it has broken or stuck. Each pass rigs the campaign, sends one input, lets time run, and
// then checks the errors, the input lock and how long the same screen has been on top. The inputs
// are drawn from dice_, seeded by the test's parameter, so a failing seed can be played again.
// Some draws depend on what the game shows, so a change in the game can alter the rest of a seed's
// run.
constexpr int usualEvents = 2500;
// Counted in events since the top screen last changed, so only a run lengthened past 4000 events
// can fail by it.
constexpr int longestStay = 4000;

// The console is left out: what is typed there may fail as it likes.
constexpr std::string_view keyNames[] = {"ARROW UP", "ARROW DOWN", "ARROW LEFT", "ARROW RIGHT",
                                         "RETURN",   "RETURN",     "RSHIFT",     "RSHIFT",
                                         "ESC",      "M",          "E",          "Q",
                                         "R",        "BACKSPACE",  "DEL"};
constexpr std::string_view typedTexts[] = {"a",         "京都",   ",()", "[color:#",
                                           "[gfx:NRG]", "‡{x:y}", "\n",  "#"};
constexpr Size windowSizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {320, 200}, {500, 900}};
/// What leads deeper into a campaign, and last, out of a side road such as the team editor.
constexpr std::string_view waysForward[] = {
    "Got it!",        "Continue",        "Confirm", "Simulate", "Play",      "Current",
    "Play next game", "Empty save slot", "Europe",  "Close",    "Auto play", "< Back"};

class Monkey : public MatchDriver, public testing::WithParamInterface<int> {
 protected:
  // The parameter is both seed and choice of controls: of the seeds 1 to 8, 4 and 8 play with a
  // pointer and the other six by touch.
  Monkey()
      : MatchDriver(
            {.seed = static_cast<std::uint64_t>(GetParam()), .touchUI = GetParam() % 4 != 0}) {}

  // One roll is held against rising bounds, so a branch's share is the gap to the bound before it:
  // 56 to 80 gives keys 25 in 100. Moving one bound changes two shares.
  void act() {
    const int choice = dice_.between(1, 100);
    if (choice <= 35) return goForward();
    if (choice <= 55) return clickSomething();
    if (choice <= 80) return sendKey(oneOf(keyNames));
    if (choice <= 86) return sendMouseMove(anywhere());
    if (choice <= 90)
      return clickAt(anywhere(), chance(2) ? MouseButton::left : MouseButton::right);
    if (choice <= 93) return sendWheel(dice_.between(-3, 3));
    if (choice <= 97) return swipeAnywhere();
    if (choice <= 99) return sendText(oneOf(typedTexts));
    // Reached by a roll of 100 alone, so a resize comes about once in 500 events. The frame is
    // drawn on a roll of its own, and often neither happens.
    if (chance(5)) resize(oneOf(windowSizes));
    if (chance(10)) drawFrame();
  }

  /// Often next to none, so that input arrives in the middle of every animation.
  void letTimePass() {
    constexpr int longestWait = 300;
    current<Timeline>().allowLongRunning(true);
    stepBy(chance(2) ? 0.001 : dice_.between(1, 60) / 100.0);
    // The lock check in the test counts only while the timeline is idle, which this wait makes
    // likelier. The bound keeps an endless animation from hanging the run.
    if (chance(3)) {
      for (int second = 0; second < longestWait && !current<Timeline>().isIdle(); ++second)
        stepBy(1);
    }
    // A click may have asked to quit; the request is dropped so that the visit goes on.
    current<Lifecycle>().quitRequested = false;
  }

  /// Short games that the human mostly wins, so that late rounds and endings come up.
  void rigTheCampaign() {
    season().competition.len = 1;
    Participant& player = *currentGame().player;
    // Only a score of 0 is raised, so points already made stay. One time in forty the 0 is left
    // for that event.
    if (player.score == 0 && !chance(40)) player.score = 25;
    if (chance(2000)) engine().scrollUsingButtons = !engine().scrollUsingButtons;
  }

  // Asks the screens in order of their number. The last is never asked: it is the answer when no
  // earlier one is on top.
  static ScreenId topScreen() {
    std::size_t index = 0;
    while (index + 1 < Screens::count && !isOnTop(static_cast<ScreenId>(index))) ++index;
    return static_cast<ScreenId>(index);
  }

 private:
  bool chance(int oneIn) { return dice_.between(1, oneIn) == 1; }

  // The list must not be empty, or the range would run from 0 to -1. An entry listed twice comes
  // up twice as often, as RETURN does with 2 of 15 keys.
  template <class List>
  auto oneOf(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
    return list[dice_.between(0, length(list) - 1)];
  }

  // The braces fix the order of the draws, x before y, which keeps a seed repeatable.
  Point anywhere() {
    return {1.0 * dice_.between(0, engine().screenW), 1.0 * dice_.between(0, engine().screenH)};
  }

  void clickAt(Point pixel, MouseButton button = MouseButton::left) {
    sendMouseMove(pixel);
    for (const bool down : {true, false}) sendMouseButton(button, down, pixel);
  }

  // The hit test at the actor's centre must find the actor itself, so a button covered there by
  // another clickable actor gives nothing.
  static std::optional<Point> clickablePixel(ActorId actor) {
    const Scene& scene = current<Scene>();
    if (!scene.events(actor).has(Event::onClickLeft)) return std::nullopt;
    const std::optional<Point> pixel = scene.hitCentre(actor);
    return pixel && scene.hitTest(*pixel, Event::onClickLeft) == actor ? pixel : std::nullopt;
  }

  // A hidden actor ends the descent, so its children are not looked at even if they are marked
  // visible themselves.
  static void collectTargets(ActorId actor, std::vector<Point>& pixels) {
    if (!rkIsVisible(actor)) return;
    if (const std::optional<Point> pixel = clickablePixel(actor)) pixels.push_back(*pixel);
    forEachChild(actor, [&](ActorId child) { collectTargets(child, pixels); });
  }

  void clickSomething() {
    std::vector<Point> pixels;
    collectTargets(rkGetRootID(), pixels);
    if (!pixels.empty()) clickAt(oneOf(pixels));
  }

  /// A selection that random clicks have spoilt is hardly ever made valid again by more of them.
  void mendTeamSelection() {
    const std::vector<TeamChoicePtr>& teams = teamsView().teams;
    const auto takesPart = [](const TeamChoicePtr& choice) {
      return choice->selected != TeamControl::none;
    };
    // Too many or too few teams: leave the screen. With an allowed number and still no play
    // button, the first team taking part is clicked instead.
    if (!teamsView().limits.allow(std::ranges::count_if(teams, takesPart))) return sendKey("ESC");
    const auto first = std::ranges::find_if(teams, takesPart);
    if (const std::optional<Point> pixel = clickablePixel((*first)->actorID)) clickAt(*pixel);
  }

  void goForward() {
    if (isOnTop(ScreenId::teams) && !rkIsVisible(teamsView().playButtonHolder))
      return mendTeamSelection();
    std::map<std::string, ActorId, std::less<>> titles;
    collectTitles(rkGetRootID(), titles);
    // The order is the priority. A title that is shown but cannot be clicked is passed over for
    // the next, so a covered "Play" still lets "Close" be found.
    for (const std::string_view title : waysForward) {
      const auto found = titles.find(title);
      if (found == titles.end()) continue;
      if (const std::optional<Point> pixel = clickablePixel(found->second)) return clickAt(*pixel);
    }
    clickSomething();
  }

  // The click belongs to the title's parent, so that is what is stored. Where two buttons share a
  // text, the one visited later replaces the earlier.
  static void collectTitles(ActorId actor, std::map<std::string, ActorId, std::less<>>& buttons) {
    if (!rkIsVisible(actor)) return;
    if (rkGetName(actor) == "button title")
      buttons[current<Scene>().text(actor)] = rkGetParent(actor);
    forEachChild(actor, [&](ActorId child) { collectTitles(child, buttons); });
  }

  // With no moves, the finger goes down in one place and up in another without a step between.
  void swipeAnywhere() {
    sendTouch(Touch::down, anywhere());
    for (int moves = dice_.between(0, 3); moves > 0; --moves) {
      sendTouch(Touch::move, anywhere());
      step();
    }
    sendTouch(Touch::up, anywhere());
  }

  Random dice_{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Monkey, NeverBreaksTheGameOrGetsStuckInIt) {
  const int events =
      parseInt(environmentVariable("MARROWICK_MONKEY_EVENTS").value_or("")).value_or(usualEvents);
  achieve("win", true);
  // With a pointer, a click on a trophy loads the campaign that won it, which these have none of.
  if (isTouchUI()) {
    for (const char* unlocking : {"win1-3", "win3-6"}) achieve(unlocking, true);
  }

  ScreenId screen = ScreenId::menu;
  int arrival = 0;
  int matchesBegun = 0;
  std::weak_ptr<Game> lastMatch = currentGame().weak_from_this();
  for (int event = 0; event < events; ++event) {
    SCOPED_TRACE(testing::Message()
                 << "event " << event << " on screen " << static_cast<int>(screen));
    rigTheCampaign();
    act();
    letTimePass();
    // An arrow key that finds the focused actor gone says so, and takes the focus elsewhere.
    ASSERT_THAT(takeErrors(), testing::Each(testing::HasSubstr("Keyboard navigation, no links")));
    // While the timeline is busy, a lock may still be lifted by what is running, so only an idle
    // one counts.
    ASSERT_FALSE(current<Timeline>().isIdle() && isInputLocked())
        << "nothing will unlock the input";

    // The exchange stores the new screen and hands back the old one, so a change restarts the
    // count of the stay.
    if (std::exchange(screen, topScreen()) != topScreen()) arrival = event;
    ASSERT_LT(event - arrival, longestStay) << join(visibleTexts(), " | ");
    // Once the old game is gone, lock() gives null, so a new game counts even if it was built at
    // the same address.
    if (lastMatch.lock() != currentGame().shared_from_this()) ++matchesBegun;
    lastMatch = currentGame().weak_from_this();
    takeSounds();
  }
  // Without this, a monkey that never left the menus would pass.
  EXPECT_GT(matchesBegun, 0);
  RecordProperty("matches", matchesBegun);
  RecordProperty("trophies",
                 hasAchievement("win1-1") + hasAchievement("win2-1") + hasAchievement("win3-1"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 9));

}  // namespace
}  // namespace marrowick
