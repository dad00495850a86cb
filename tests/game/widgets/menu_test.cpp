/*
 * Checks the menu tree: stepping values, laying out rows, linking them for the keys, opening and
 * leaving submenus, and rebuilding a node. Each test describes its items, hands them to show(),
 * which makes them the main menu, and then acts through clicks, keys or the wheel. Items are
 * shared pointers whose button, plate and height fields are filled in when the menu is built, so
 * they are read after show(). Value changes arrive in `changes` through the callback that toggle()
 * installs.
 */
#include "engine/input/links.h"
#include "game/widgets/widget_fixture.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/menu/menu_layout.h"
#include "widgets/menu/menu_rows.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

struct MenuEngine : WidgetFixture {
  /// Makes `items` the main menu.
  void show(MenuItems items) {
    // Resetting the screen first lets a test call show() repeatedly, as the loop over the value
    // cases does.
    raiseScreen(resetScreen(ScreenId::menu));
    mainMenuTree() = menuItem({.showLabel = false, .items = std::move(items)});
    createMenuUI(*mainMenuTree());
    rkSetVisible(mainMenuTree()->panelID, true);
    focusFirstButton(*mainMenuTree(), true);
    // Replaces the plain keyboard navigation that the fixture's constructor set, so that the
    // arrows, RETURN and ESC act on the menu.
    keyboard().keyDown = onKeyDownMenu;
  }

  // The range gives five values, 0% to 40%, and `value` is an index into them, so the valid ones
  // are 0 to 4. `changes` records indices as well.
  MenuItemPtr toggle(std::string label, int value, bool wrap = false) {
    return menuItem({.label = std::move(label),
                     .values = createNumericRange(0, 40, 10, "", "%"),
                     .value = value,
                     .wrap = wrap,
                     .onValueChange = [this](MenuItem& row) { changes.push_back(row.value); }});
  }

  static std::vector<std::string> texts() { return visibleTexts(screenRoot(ScreenId::menu)); }
  // A button's position is relative to its parent, so the parent is what gives the place within
  // the menu.
  static Point placeOf(ActorId button) { return rkGetPosition(rkGetParent(button)); }

  std::vector<int> changes;
};

TEST_F(MenuEngine, StepsAValueToAnEndOrRoundIt) {
  const struct {
    int value;
    bool wrap;
    int delta;
    std::vector<int> changes;
  } cases[] = {{3, false, 3, {4}}, {3, true, 3, {0}},   {4, false, 1, {}},
               {0, true, -1, {4}}, {1, false, -5, {0}}, {99, false, -1, {3}}};
  for (const auto& step : cases) {
    const MenuItemPtr row = toggle("Volume", step.value, step.wrap);
    show({row});
    changeMenuItemValue(*row, step.delta);
    // Empties the list as it is compared, so that each case sees its own changes alone.
    EXPECT_EQ(std::exchange(changes, {}), step.changes) << step.value << " by " << step.delta;
    EXPECT_TRUE(findText(row->values->at(row->value)));
  }
}

TEST_F(MenuEngine, TogglesAnswerClicksTheWheelAndKeysAtTheEndOfTheRow) {
  const MenuItemPtr row = toggle("Volume", 2);
  show({row});
  press("ARROW LEFT");
  // Moves the focus to the right button without changing the value. The four changes come from the
  // other inputs: left to 1, right to 2, the click to 3 and two wheel notches down to 1, reported
  // once.
  press("ARROW RIGHT");
  EXPECT_EQ(inputFocus(), row->button2);
  press("ARROW RIGHT");
  click(row->button2);
  turnWheel("Volume", -2);
  EXPECT_THAT(changes, ElementsAre(1, 2, 3, 1));
}

TEST_F(MenuEngine, RowsOfAGroupLineUpAndATallOneMovesTheNext) {
  const MenuItemPtr first = toggle("A", 0);
  const MenuItemPtr tall = toggle("A label of\nthree\nlines", 0);
  const MenuItemPtr back = backItem();
  show({first, tall, back});
  // The group starts at -380, and half a row of 85 leads to its middle; the 3 is an offset that
  // the back item below does not have.
  EXPECT_EQ(placeOf(first->button1).y, -380 + 85 / 2.0 + 3);
  EXPECT_GT(tall->height, 85);
  EXPECT_EQ(drawnArea(first->plate).w, drawnArea(tall->plate).w);
  // Rows are 12 apart, and the tall row counts with its real height, which pushes the back item
  // further down.
  EXPECT_NEAR(placeOf(back->button1).y, -380 + 85 + 12 + tall->height + 12 + 85 / 2.0, 0.01);
  EXPECT_EQ(links().at(first->button2).down, tall->button2);
  EXPECT_EQ(links().at(tall->button2).down, back->button1);
}

TEST_F(MenuEngine, EscapePressesTheItemThatBelongsToWhereTheSettingsWereOpened) {
  int timesClosed = 0;
  const MenuItemPtr back = backItem();
  back->showDuringGame = ShowDuringGame::no;
  const MenuItemPtr exit = menuItem({.label = "Exit", .showDuringGame = ShowDuringGame::instead});
  const MenuItemPtr close = menuItem({.label = "Close",
                                      .onClick = [&] { ++timesClosed; },
                                      .hotkey = KeyAction::esc,
                                      .showDuringGame = ShowDuringGame::also});
  show({menuItem({.label = "Options", .items = {menuItem({.label = "One"}), back, exit, close}})});
  // The two items share one place because they are never shown together: one is for outside a
  // game, the other replaces it during one.
  EXPECT_EQ(placeOf(exit->button1), placeOf(back->button1));

  press("RETURN");
  EXPECT_THAT(texts(), ElementsAre("Options", "One", "< Back"));
  press("ESC");
  EXPECT_THAT(texts(), ElementsAre("Options"));

  mainMenuTree()->inGame = true;
  press("RETURN");
  // One step leads from "One" to "Exit", past the back item that is hidden during a game.
  press("ARROW DOWN");
  EXPECT_EQ(inputFocus(), exit->button1);
  press("ESC");
  // The submenu stays open because this ESC ran the callback of "Close", which just counts, and
  // not the back item.
  EXPECT_THAT(texts(), ElementsAre("Options", "One", "Exit", "Close"));
  EXPECT_EQ(timesClosed, 1);
}

TEST_F(MenuEngine, APageBrowserLeadsToTheNextPageAndBack) {
  const MenuItemPtr last = menuItem({.label = "Page 2", .pageBrowser = true, .hasLeft = true});
  show({menuItem({.label = "Page 1",
                  .pageBrowser = true,
                  .hasRight = true,
                  .showLabel = false,
                  .items = {last}})});
  click(">");
  EXPECT_THAT(texts(), ElementsAre("Page 2", "<"));
  // Square arrows, the left one a gap inside a plate of the group's least width.
  EXPECT_EQ(placeOf(last->button1).x, 3 - 380 / 2.0 + 20 + 85 / 2.0);
  click("<");
  EXPECT_THAT(texts(), ElementsAre("Page 1", ">"));
}

TEST_F(MenuEngine, BindingRowsAndPillsShowTheirTexts) {
  const MenuItemPtr badged = menuItem({.label = "Pads", .pill = Pill()});
  show({badged, menuItem({.label = "Up", .configureKeyboard = KeyAction::up}),
        menuItem({.label = "Jump", .configureJoystick = "A"})});
  EXPECT_TRUE(findText("W, ARROW UP"));
  EXPECT_TRUE(findText("- no custom settings -"));
  setPill(*badged->pill, "3");
  EXPECT_THAT(visibleTexts(badged->button1), ElementsAre("Pads", "3"));
  // A count of "0" hides the pill, so its text disappears from the button.
  setPill(*badged->pill, "0");
  EXPECT_THAT(visibleTexts(badged->button1), ElementsAre("Pads"));
}

TEST_F(MenuEngine, RebuildingANodeLeavesNothingOfItsOldRows) {
  // Builds new items on each call, so the rebuilt node shares none with the old one.
  const auto slots = [] { return MenuItems{menuItem({.label = "Delete", .items = {backItem()}})}; };
  const MenuItemPtr play = menuItem({.label = "Play", .items = slots()});
  show({play});
  click("Play");
  // Counted with the submenu open. The new rows have the same shape as the old ones, so a leftover
  // actor or link would raise these numbers.
  const std::size_t actors = current<Scene>().actorCount();
  const std::size_t linked = links().size();

  rebuildMenu(*play, slots());
  step();
  EXPECT_THAT(texts(), ElementsAre("Play", "Delete"));
  EXPECT_EQ(current<Scene>().actorCount(), actors);
  EXPECT_EQ(links().size(), linked);
}

}  // namespace
}  // namespace marrowick
