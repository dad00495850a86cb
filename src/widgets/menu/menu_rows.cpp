/*
 * Builds the actors of one menu row and later changes the texts on them. createMenuRow bundles the
 * item, its panel and its place into a Row and passes that to the builder for the item's kind; the
 * builders share helpers for the plate, the label, the side icon and the buttons. Ids that are
 * needed later are written back into the item, and the setters find their label actors there, so a
 * row must be built before its texts can be set.
 */
#include "widgets/menu/menu_rows.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/controller_mapping.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "engine/services/desktop.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double skinCorner = 20;

/// A row that is being built.
struct Row {
  // Not const, because the builders store button, plate and label ids in it.
  MenuItem& item;
  ActorId panel;
  RowPlace place;

  // The item's x is the middle of the row: with x 0 and a width of 600, the edges are -300 and
  // 300.
  double left() const { return item.x - place.width / 2; }
  double right() const { return item.x + place.width / 2; }
  /// Where the buttons that follow the label start.
  double afterLabel() const { return left() + 2 * rowGap + place.labelColumn; }
};

// Overrides the font, shadow and bottom padding of whatever button comes in, so setting these at a
// call site has no effect.
ActorId createRowButton(const Row& row, Rectangle rect, std::string_view skin, Button button) {
  button.labelFont = row.item.font;
  button.shadow = 0;
  button.padding.bottom = skins::lip;
  return createButton(row.panel, rect, ninePatch(skin, skinCorner), button).id;
}

// Takes the left edge, while createRowButton wants the centre: a left of 100 and a side of 50 give
// a centre x of 125. A positive drop moves the button down.
ActorId createSquareButton(const Row& row, double left, double side, std::string_view skin,
                           Button button, double drop = 0) {
  return createRowButton(row, {left + side / 2, row.place.centreY + drop, side, side}, skin,
                         std::move(button));
}

void createPlate(const Row& row) {
  const Rectangle area =
      centredOn({row.item.x, row.place.centreY}, {row.place.width, row.item.height});
  // The id is kept because a toggle row hooks its wheel and hover handlers to the plate.
  row.item.plate = createBox(row.panel, area, black.withAlpha(180));
}

void createRowLabel(const Row& row, std::string_view font) {
  // The text starts one rowGap inside the row and may run as far as afterLabel(), where the first
  // button begins. With a label column of 200 that is from left + 20 to left + 240.
  createLabel(row.panel, row.item.label,
              {.font = font,
               .at = {row.left() + rowGap, row.place.centreY},
               .anchor = VerticalAlign::middle,
               .wrapWidth = row.place.labelColumn + rowGap});
}

// The caller chooses the gap for an icon on the left; on the right it is fixed.
void createSideIcon(const Row& row, double gapOnLeft) {
  constexpr double gapOnRight = 16;
  if (!row.item.addIcon) return;
  const MenuIcon& icon = *row.item.addIcon;
  // The picture is anchored at its start, so an icon on the left has to step back by its own width
  // too. With the row's left edge at -300, a gap of 16 and an image 40 wide, it starts at -356,
  // before offsetX is added.
  const double left = icon.left ? row.left() - gapOnLeft - rkGetImageSize(icon.pic, "").w
                                : row.right() + gapOnRight;
  createPicture(row.panel, icon.pic,
                {.at = {left + icon.offsetX, row.place.centreY},
                 .scale = icon.scale,
                 .options = {.horizontal = Anchor::start}});
}

// The button fills the whole row, so this kind needs no plate. Picture and pill are children of
// the button, and their positions count from its centre.
void createButtonRow(const Row& row) {
  MenuItem& item = row.item;
  item.button1 =
      createRowButton(row, {item.x, row.place.centreY, row.place.width, item.height}, item.np,
                      {.labelText = item.label,
                       .onClick = item.onClick,
                       .tooltip = item.hint,
                       .labelAlign = item.labelAlign});
  if (item.gfx) {
    createPicture(item.button1, item.gfx->file,
                  {.at = {0, -skins::lip / 2}, .options = {.region = item.gfx->path}});
  }
  // A pill that is set on the item is a request for one; it is replaced here by the actors made
  // for it. In a row 600 wide and 80 high it sits at {275, -40}, on the button's top edge and 25
  // short of its right one.
  if (item.pill) {
    const Point at{row.place.width / 2 - 25, -item.height / 2};
    const ActorId badge =
        createPanel(item.button1, softWhiteSquare, 9, {at.x, at.y}, {200, 10, 10});
    item.pill = {badge, rkCreateActor(item.button1, "pill text"), at};
    // Hides the pill until a text arrives. The panel also gets its scale in setPill, once there is
    // a text to measure.
    setPill(*item.pill, "");
  }
  createSideIcon(row, 16);
}

std::string wheelHintText() {
  const std::string platform = rkGetPlatform();
  if (platform == "Android") {
    return tr(
        "Instead of pressing the buttons, you can also swipe up and down like it's a rolling "
        "scroll wheel",
        "hint for touch screens, for example Steam Deck screen");
  }
  if (platform == "NSwitch") {
    return tr("Instead of pressing the button, you can also move left and right");
  }
  return tr(
      "Instead of clicking the button, you can also move left and right or use the mouse wheel");
}

/// Moves a long panel so that one of its actors comes to the middle of the screen.
void scrollToMiddle(ActorId panel, double y, double seconds) {
  // A row at y 500 in the panel needs the panel at -500 to stand at 0, the middle. The x of the
  // panel is left alone.
  actorTransitionWithClear(panel, [&] { rkMoveTo({0, -y}, seconds, Axis::y); });
}

EventHandler scrollingPlateHover(ActorId panel, double rowY) {
  // Captures plain values, since the Row is gone by the time the pointer arrives. The panel's
  // position is read at that moment: with the panel at -200, a row at 600 shows at 400 and is
  // scrolled, while one at 500 shows at 300 and stays.
  return [panel, rowY] {
    const double shownAt = rowY + rkGetPosition(panel).y;
    if (shownAt < -320 || shownAt > 370) scrollToMiddle(panel, rowY, 0.4);
  };
}

EventHandler scrollingArrowHover(ActorId panel, double rowY) {
  return [panel, rowY](const PointerEvent& event) {
    onMouseInButtonScale(event);
    // Unlike the plate's handler, this one scrolls wherever the row is shown, but not when the
    // event has no other actor.
    if (event.other) scrollToMiddle(panel, rowY, 0.2);
  };
}

ActorId createArrow(const Row& row, std::string_view text, double left, double side) {
  MenuItem& item = row.item;
  Button arrow{.labelText = std::string(text), .onClick = onMenuToggle(item), .tooltip = item.hint};
  // An item's own hint goes first; the general hint about the wheel fills in where there is none.
  if (!item.hint && item.wheelHint) arrow.tooltip = {tr("Hint"), wheelHintText(), -140};
  if (item.scrollParentWhenFocused) {
    arrow.mouseInEvent = scrollingArrowHover(row.panel, row.place.centreY);
  }
  // The skin's lip lifts a button's face; a little lower, the arrows' faces are level with the
  // value.
  constexpr double drop = 3;
  const ActorId button = createSquareButton(row, left, side, item.np, arrow, drop);
  rkSetActorString(button, clickSoundKey, sounds::tick);
  return button;
}

// From left to right: label, "<", value, ">". The plate takes the mouse wheel, so the value can be
// turned without aiming at an arrow.
void createToggleRow(const Row& row) {
  MenuItem& item = row.item;
  createPlate(row);
  ActorHandlers plate{.onMouseWheel = onMenuMouseWheel, .also = Event::onMouseHover};
  if (item.scrollParentWhenFocused) {
    plate.onMouseIn = scrollingPlateHover(row.panel, row.place.centreY);
  }
  hookHandlers(item.plate, plate);
  createRowLabel(row, item.font);

  const double side = item.buttonSize.value_or(item.height - arrowInset);
  // Half the distance between the arrows, measured from the value's centre. With afterLabel() at
  // -60, a side of 50, a value column of 100 and no extra offset, halfGap is 70: "<" spans -60 to
  // -10, the value is centred on 60, and ">" starts at 130.
  const double halfGap = rowGap + item.rightButtonOffX + row.place.valueColumn / 2;
  const double valueX = row.afterLabel() + side + halfGap;
  item.button1 = createArrow(row, "<", row.afterLabel(), side);
  item.button2 = createArrow(row, ">", valueX + halfGap, side);

  // With three values, 5 becomes 2. The lower bound is applied last, so that an empty list, whose
  // last index would be -1, gives 0. The list itself must be set.
  item.value = std::max(0, std::min(item.value, length(*item.values) - 1));
  // Has to be in place before the setter is called, which reads the actor, the position and the
  // wrap width from it.
  item.valueLabel = {rkCreateActor(row.panel, "value"),
                     {valueX, row.place.centreY},
                     row.place.valueColumn + rowGap};
  setMenuItemValueLabel(item);
  createSideIcon(row, 8);
}

// A keyboard binding takes precedence. Otherwise configureJoystick must be set, and a controller
// that is unknown, or has no codes of its own, gets the placeholder text.
std::string boundInputs(const MenuItem& item, const std::string& guid) {
  if (item.configureKeyboard) return join(keyboard()[*item.configureKeyboard].keys, ", ");
  const auto controller = controllers().find(guid);
  if (controller == controllers().end() || !controller->second.codes) {
    return "- " + tr("no custom settings", "for controller input") + " -";
  }
  return getHumanCodes(*controller->second.codes, *item.configureJoystick);
}

void createBindingRow(const Row& row, const MenuItem& node) {
  constexpr double tooltipOffset = -80;
  constexpr double buttonGap = 5;
  MenuItem& item = row.item;
  createPlate(row);
  if (item.configureJoystick) {
    // The icon style belongs to the node, as does the guid used for the bound inputs, so all rows
    // of one node show the same controller.
    item.iconID = createPicture(row.panel, controllerGlyph(node.iconStyle, *item.configureJoystick),
                                {.at = {row.left() - 32, row.place.centreY + 1}});
  }
  createRowLabel(row, keyboardConfigFont());

  const ButtonTooltip add{tr("Add", "imperative"),
                          tr("You can bind multiple inputs to the same action"), tooltipOffset};
  const ButtonTooltip clear{tr("Remove all", "remove settings"),
                            tr("Clear all inputs for this action"), tooltipOffset};
  const double side = item.height;
  const double clearLeft = row.afterLabel() + side + buttonGap;
  // Both buttons run the item's onClick, so that handler has to tell adding from clearing by
  // itself.
  item.button1 = createSquareButton(row, row.afterLabel(), side, item.np,
                                    {.labelText = "+", .onClick = item.onClick, .tooltip = add});
  item.button2 = createSquareButton(row, clearLeft, side, skins::red,
                                    {.labelText = "x", .onClick = item.onClick, .tooltip = clear});

  // The inputs follow the second button: with afterLabel() at -60 and a side of 60, "x" starts at
  // 5 and the text at 85.
  item.valueLabel = {rkCreateActor(row.panel, "bound inputs"),
                     {clearLeft + side + rowGap, row.place.centreY}};
  setMenuKeyLabel(item, boundInputs(item, node.guid));
}

void createPageBrowserRow(const Row& row) {
  MenuItem& item = row.item;
  createPlate(row);
  createLabel(row.panel, item.label,
              {.font = modListFont(),
               .at = {0, row.place.centreY},
               .align = Align::centre,
               .anchor = VerticalAlign::middle});

  const double side = item.height;
  // Clears ids from an earlier build, as either button may be left out below.
  item.button1 = item.button2 = noActor;
  if (item.hasLeft) {
    item.button1 = createSquareButton(row, row.left() + rowGap, side, item.np,
                                      {.labelText = "<", .onClick = onMenuGoToParent});
  }
  // A lone ">" goes into button1, so button1 is set whenever the row has a button at all.
  if (item.hasRight) {
    (item.hasLeft ? item.button2 : item.button1) = createSquareButton(
        row, row.right() - side, side, item.np, {.labelText = ">", .onClick = onMenuDescend});
  }
}

}  // namespace

// The node's panel must exist already. The Row refers to the item and lives no longer than this
// call.
void createMenuRow(MenuItem& item, const MenuItem& node, const RowPlace& place) {
  const Row row{item, node.panelID, place};
  switch (item.kind()) {
    case RowKind::pageBrowser: return createPageBrowserRow(row);
    case RowKind::binding: return createBindingRow(row, node);
    case RowKind::button: return createButtonRow(row);
    case RowKind::toggle: return createToggleRow(row);
  }
}

void setMenuItemValueLabel(const MenuItem& item) {
  MODDABLE(setMenuItemValueLabel, item);
  // An empty list has no valid index, so this has to come before the range check.
  if (!item.values || item.values->empty()) return;
  // The game keeps a row's value among its values; a script may not have.
  if (item.value < 0 || item.value >= length(*item.values)) {
    throw ScriptError(
        fmt::format("setMenuItemValueLabel: the row \"{}\" has the value {}, and {} values",
                    item.label, item.value, item.values->size()));
  }
  // Style and position are passed again with each change, as the item keeps just the actor, the
  // place and the width.
  setLabel(item.valueLabel.id, (*item.values)[item.value],
           {.font = item.font,
            .at = item.valueLabel.at,
            .color = {180, 180, 180},
            .align = Align::centre,
            .anchor = VerticalAlign::middle,
            .wrapWidth = item.valueLabel.w});
}

void setMenuKeyLabel(const MenuItem& item, std::string_view text) {
  MODDABLE(setMenuKeyLabel, item, text);
  setLabel(item.valueLabel.id, text,
           {.font = keyboardConfigFont(),
            .at = item.valueLabel.at,
            .color = {200, 200, 200},
            .anchor = VerticalAlign::middle,
            .wrapWidth = 1000});
}

void setPill(const Pill& pill, std::string_view text) {
  MODDABLE(setPill, pill, text);
  constexpr double inset = 10;
  constexpr double height = 32;
  const bool shown = !text.empty() && text != "0";
  // Panel and text are siblings on the button, so hiding one does not hide the other.
  rkSetVisible(pill.id, shown);
  rkSetVisible(pill.txtID, shown);
  if (!shown) return;
  const Size size = setLabel(pill.txtID, text,
                             {.font = fonts::sign,
                              .at = pill.at + Point{inset, height / 2},
                              .anchor = VerticalAlign::middle});
  // The panel follows the measured text: a text 40 wide gives a panel of 60 by 32, with the text
  // 10 from its left edge.
  rkSetScale(pill.id, whiteSquareScale({size.w + 2 * inset, height}));
}

// Used for the label of a binding row and for its inputs, so a change here affects both.
std::string keyboardConfigFont() {
  MODDABLE(keyboardConfigFont);
  return std::string(fonts::twentyone);
}

std::string modListFont() {
  MODDABLE(modListFont);
  return std::string(fonts::twentyone);
}

}  // namespace marrowick
