// A menu is data: a tree of items, of which `createMenuUI` makes panels and rows.
//
//   menuItem({.label = tr("Sound"),
//             .items = {menuItem({.label = tr("Music volume"),
//                                 .values = createNumericRange(0, 100, 1, "", "%"),
//                                 .value = 70,
//                                 .onValueChange = onMenuAudioTrackVolume(AudioTrack::music)}),
//                       backItem()}})

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scripting/value.h"
#include "engine/input/controller_database.h"
#include "engine/input/key_action.h"
#include "widgets/button.h"

namespace marrowick {

struct MenuItem;
using MenuItemPtr = std::shared_ptr<MenuItem>;
using MenuItems = std::vector<MenuItemPtr>;

/// For the items that differ between the main menu and the settings over a game.
enum class ShowDuringGame {
  no,
  instead,  ///< In the place of the last item that says `no`.
  also,
};

/// A picture beside a row.
struct MenuIcon {
  std::string pic;
  bool left = false;
  double scale = 1;
  double offsetX = 0;
};

/// A red badge with a count.
struct Pill {
  ActorId id;
  ActorId txtID;
  Point at;
};

struct ValueLabel {
  ActorId id;
  Point at;
  double w = 0;
};

enum class RowKind { pageBrowser, binding, button, toggle };

struct MenuItem : Shared<MenuItem> {
  // Every item.
  std::string label;
  /// Of a button row, which by default descends into its `items`; and of a binding row's buttons.
  EventHandler onClick;
  std::string np{skins::green};
  double height = 85;  ///< Grows when a text needs more.
  double x = 3;
  double group = 380;  ///< Rows of one group are equally wide, and at least this wide.
  std::string font{fonts::main};
  Align labelAlign = Align::centre;
  std::optional<ButtonTooltip> hint;
  std::optional<KeyAction> hotkey;
  std::optional<Image> gfx;
  std::optional<Pill> pill;  ///< `Pill{}` asks for one.
  std::optional<MenuIcon> addIcon;
  std::optional<ShowDuringGame> showDuringGame;
  std::string key;

  // A toggle row.
  std::optional<std::vector<std::string>> values;
  int value = 0;  ///< Counts from 0, for scripts too.
  bool wrap = false;
  std::function<void(MenuItem& item)> onValueChange;
  bool wheelHint = false;
  std::optional<double> buttonSize;
  double rightButtonOffX = 0;
  bool scrollParentWhenFocused = false;

  // A binding row.
  std::optional<KeyAction> configureKeyboard;
  std::optional<std::string> configureJoystick;

  // A page browser row. The next page is its `items`.
  bool pageBrowser = false;
  bool hasLeft = false;
  bool hasRight = false;

  // A node.
  bool showLabel = true;
  double top = -380;
  double spacing = 12;
  /// Runs before anything is laid out in the panel. It may add actors and change `top`.
  std::function<void(MenuItem& node, ActorId panel)> prepare;
  MenuItems items;

  // What the menus find their items by, and keep on them.
  bool inGame = false;  ///< Of the root: the tree serves as the settings over a game.
  bool isSettings = false;
  bool isCredits = false;
  bool isControllerMainMenu = false;
  bool isActivateModsMenu = false;
  bool removeOnSteamDeck = false;
  int slot = 0;
  bool isEmpty = false;
  std::string guid;  ///< Of a node of binding rows: their controller.
  IconStyle iconStyle = IconStyle::xbox;

  // Filled in by the layout.
  ActorId panelID;
  ActorId button1;  ///< The row's only button, or its left one.
  ActorId button2;
  ActorId plate;
  ActorId iconID;
  ValueLabel valueLabel;

  Extras extras;

  RowKind kind() const;
};

MenuItemPtr menuItem(MenuItem item);

/// The root of the tree that is both the main menu and the settings over a game.
MenuItemPtr& mainMenuTree();

struct FoundMenuItem {
  Nullable<MenuItem> item;
  Nullable<MenuItem> node;  ///< The one that holds it.

  explicit operator bool() const { return item != nullptr; }
};

/// The first item below `node` that meets the condition, each item coming before its own children.
FoundMenuItem findMenuItem(MenuItem& node, const std::function<bool(MenuItem&)>& condition);
/// The item whose button or plate is the actor.
FoundMenuItem actor2menu(ActorId actor, MenuItem& node);
/// The node of the main menu that holds `item`; null for the root.
Nullable<MenuItem> parentMenu(const MenuItem& item);
Nullable<MenuItem> getSubitem4key(const MenuItem& node, std::string_view key);

/// Both ends are included.
std::vector<std::string> createNumericRange(int first, int last, int step, std::string_view prefix,
                                            std::string_view suffix);

void describe(Enumerators<ShowDuringGame>& choices);
void describe(Fields<MenuIcon>& fields);
void describe(Fields<Pill>& fields);
void describe(Fields<ValueLabel>& fields);
void describe(Fields<MenuItem>& fields);
void describe(Fields<FoundMenuItem>& fields);

}  // namespace marrowick
