/*
 * Tests how keys become actions, text and movements of the focus. With `Keys` the actions end in
 * the fixture's notes. `Focus` installs the real keyboard navigation instead, so that keys move
 * between three buttons and click them. The last test needs no running game: it installs an empty
 * graph of links and checks the columns that two rows connect.
 */
#include "app/stage_fixture.h"
#include "engine/input/text_entry.h"
#include "game_support/input_events.h"

namespace marrowick {
namespace {

using Keys = StageFixture;

TEST_F(Keys, BecomeActionsOfWhichOnlyMovesRepeat) {
  // The enter key alone gives two notes, `enter` and `confirm`, and F5 gives none.
  for (const char* key : {"KPENTER", "W", "ARROW LEFT", "RSHIFT", "DEL", "BQUOTE", "F5"})
    press(key);
  // Sent as repeats of a held key: RETURN is dropped, while the move down passes.
  sendKey("RETURN", true);
  sendKey("ARROW DOWN", true);
  step();
  EXPECT_EQ(takeNotes(),
            (Notes{"enter", "confirm", "up", "left", "endTurn", "del", "console", "down"}));
}

TEST_F(Keys, FirstStopAutoPlayThenMindLocksThenCloseTooltips) {
  autoPlaying = true;
  lockInput(InputLock::autoPlay);
  // TAB does not stop auto play. The first M does and is used up by that; the second is refused by
  // the lock.
  press("TAB");
  EXPECT_TRUE(autoPlaying);
  press("M");
  EXPECT_FALSE(autoPlaying);
  press("M");
  unlockInput(InputLock::autoPlay);
  showTooltip();
  // The first ESC only closes the tooltip, so just the second one is noted.
  press("ESC");
  EXPECT_EQ(takeNotes(), Notes{});
  press("ESC");
  EXPECT_EQ(takeNotes(), Notes{"esc"});
}

TEST_F(Keys, RebindingsSurviveARestart) {
  // ESC is not taken as a binding, so deck gains only K beside its M. Neither key acts while a
  // rebinding waits.
  for (const char* key : {"ESC", "K"}) {
    keyboard().isConfiguring = {KeyAction::deck, [] { saveKeyboardSetting(KeyAction::deck); }};
    press(key);
  }
  // An empty list is stored too, and must not turn back into the default keys. Down was never
  // stored and keeps its defaults.
  keyboard().up.keys.clear();
  saveKeyboardSetting(KeyAction::up);
  EXPECT_EQ(takeNotes(), Notes{});

  restart();
  EXPECT_EQ(keyboard().deck.keys, (Notes{"M", "K"}));
  EXPECT_EQ(keyboard().up.keys, Notes{});
  EXPECT_EQ(keyboard().down.keys, (Notes{"S", "ARROW DOWN"}));
}

TEST_F(Keys, ATextEntryTakesLettersAndEditsByCharacter) {
  std::string shown;
  screenHooks().onTextEdit = [&](std::string_view text) { shown = text; };
  screenHooks().onTextEditEnd = [&](bool accepted) { notes.emplace_back(accepted ? "yes" : "no"); };
  rkStartTextEntry(true);
  rkSetEnteredText("京都");
  // M gives 京都m. The arrow steps before the m, BACKSPACE removes 都 as one character, and W gives
  // 京wm. HOME and DEL remove 京, so č ends up in front, with the cursor `_` behind it.
  for (const char* key : {"M", "ARROW LEFT", "BACKSPACE", "W", "HOME", "DEL"}) press(key);
  type("č");
  EXPECT_EQ(shown, "č_wm");

  // Down leaves the text field, so right and the first RETURN reach the screen as actions. Up goes
  // back to the field, where the second RETURN accepts the text.
  for (const char* key : {"ARROW DOWN", "ARROW RIGHT", "RETURN", "ARROW UP", "RETURN"}) press(key);
  EXPECT_EQ(rkGetEnteredText(), "čwm");
  rkStartTextEntry(true);
  press("ESC");
  press("M");
  EXPECT_EQ(takeNotes(), (Notes{"down", "right", "enter", "confirm", "up", "yes", "no", "deck"}));
}

class Focus : public StageFixture {
 protected:
  // Replaces the fixture's noting handler, so keys move the focus instead of being noted.
  Focus() { keyboard().keyDown = keyboardNavigation; }

  const ActorId a = addButton("a", {-300, 0});
  const ActorId b = addButton("b", {0, 0});
  const ActorId c = addButton("c", {300, 0});
};

TEST_F(Focus, PassesOverHiddenActorsAndStaysBeforeARingOfThem) {
  linkLeftToRight({a, b, c});
  rkSetVisible(b, false);
  changeInputFocus(a, true);
  // The first D skips the hidden b and lands on c. The second finds nothing further right, so
  // there is one move and one move sound.
  press("D");
  press("D");
  press("RETURN");
  EXPECT_EQ(takeNotes(), (Notes{"out a", "in c", "click c by key"}));
  EXPECT_EQ(takeSounds(), (Notes{"UI_Click_Tap_Hybrid_Muffled_mono.wav", "ballE3.wav"}));
  EXPECT_TRUE(glows(c) && !glows(a));

  rkSetVisible(a, false);
  // With a and b hidden and linked to each other, going left from c would circle for ever. The
  // search has to give up and leave the focus on c.
  setLink(a, Direction::left, b);
  press("A");
  EXPECT_EQ(inputFocus(), c);
}

TEST_F(Focus, IsRescuedWhenItHasNoLinks) {
  press("S");
  EXPECT_EQ(inputFocus(), c);

  // With no button left that takes events, the rescue has to fall back on the screen's own choice.
  for (const ActorId button : {a, b, c}) rkHookEvents(button, Event::none);
  screenHooks().fallbackFocus = [this] { return a; };
  press("S");
  EXPECT_EQ(inputFocus(), a);
  EXPECT_THAT(takeErrors(), testing::SizeIs(2));
}

TEST(Links, RowsOfDifferentLengths) {
  struct Case {
    void (*link)(const std::vector<ActorId>&, const std::vector<ActorId>&);
    std::vector<int> downFromAbove;  ///< Columns from 1.
    std::vector<int> upFromBelow;
  };
  // `linkRows` joins the ends of both rows: from two actors above four, the second goes down to
  // the fourth. `linkRowsAlignedLeft` keeps the column and sends those beyond the shorter row to
  // its last actor.
  const Case cases[] = {
      {linkRows, {1, 1, 2}, {1, 3}},
      {linkRows, {1, 3}, {1, 1, 2}},
      {linkRows, {1, 4}, {1, 1, 2, 2}},
      {linkRowsAlignedLeft, {1, 2, 2}, {1, 2}},
      {linkRowsAlignedLeft, {1, 2}, {1, 2, 2, 2}},
  };
  for (const auto& [link, down, up] : cases) {
    // Keeps the ids of the rows apart: the first actor above is 1 and the first below is 101.
    constexpr int belowIds = 100;
    const Installed<Links> graph;
    std::vector<ActorId> above(down.size());
    std::vector<ActorId> below(up.size());
    for (int id = 0; ActorId & actor : above) actor = {++id};
    for (int id = belowIds; ActorId & actor : below) actor = {++id};
    link(above, {});
    EXPECT_TRUE(links().empty());

    link(above, below);
    for (std::size_t i = 0; i < down.size(); ++i)
      EXPECT_EQ(links()[above[i]].down.value, belowIds + down[i]);
    for (std::size_t i = 0; i < up.size(); ++i) EXPECT_EQ(links()[below[i]].up.value, up[i]);
    // Joined sideways as well, every actor can be reached from the first, so clearing what is
    // linked to that one must empty the graph.
    linkLeftToRight(above);
    linkLeftToRight(below);
    clearAllLinked(above[0]);
    EXPECT_TRUE(links().empty());
  }
}

}  // namespace
}  // namespace marrowick
