/*
 * Builds and closes the viewer's screens. Callers describe a pile in a `PileDisplay`.
 * `createDeckScreen` clones its cards, lays out header, buttons and grid, and takes over the keys,
 * while the caller slides the result in. The `DeckView` carries the state between these steps: the
 * way back is recorded before input is taken and restored on closing, and the callback is kept
 * there so that another pile can be shown without losing it. The pick view goes through the same
 * building and closing code with its own buttons.
 */
#include "screens/viewer/deck_screen.h"

#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/input/pointer.h"
#include "engine/languages.h"
#include "engine/scene/actors.h"
#include "rules/match/game.h"
#include "screens/viewer/card_grid.h"
#include "screens/viewer/team_editor.h"
#include "widgets/button.h"
#include "widgets/inspection.h"
#include "widgets/key_icons.h"
#include "widgets/scrolling.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double bandBottom = -440;
constexpr double bandMiddle = -490;
constexpr Size buttonSize{230, 80};
constexpr double buttonGap = 20;

/// The header follows the grid, but for the team editor's, which needs room for four buttons.
struct HeaderLayout {
  double textLeft = 0;
  double firstButtonX = 0;

  // Button 0 is the rightmost and each further one lies 250 to the left: from 700, the first four
  // stand at 700, 450, 200 and -50.
  double buttonX(std::size_t index) const {
    return firstButtonX - index * (buttonSize.w + buttonGap);
  }
  // Width from the text's left edge to one gap before the leftmost button. With four buttons in
  // the team editor, `buttonX(4)` is -300, so the room is -300 + 115 + 870 = 685, which ends at
  // -185, 20 short of that button's edge at -165.
  double textRoom(std::size_t buttons) const {
    return buttonX(buttons) + buttonSize.w / 2 - textLeft;
  }
};

HeaderLayout layOutHeader(CardGrid grid) {
  if (engine().isTeamEditor) return {.textLeft = -870, .firstButtonX = 700};
  return {.textLeft = grid.left() + 64, .firstButtonX = grid.right() - buttonSize.w / 2};
}

// Each clone is numbered before any reordering, so `originalPileIndex` still names its place in
// the pile afterwards. A team takes precedence over `inOrder`: its cards are sorted by position
// even when `inOrder` is false.
std::vector<ShownCardPtr> cloneForDisplay(const PileDisplay& display) {
  std::vector<ShownCardPtr> clones;
  for (const CardPtr& card : Pile(*display.pile)) {
    clones.push_back(std::make_shared<ShownCard>(ShownCard{*cloneCard(*card), clones.size()}));
  }
  if (display.team) {
    // The sort must be stable, so that the cards of one player keep the order they have in the
    // pile.
    std::ranges::stable_sort(clones, {}, &ShownCard::position);
  } else if (!display.inOrder) {
    shuffle(clones);
  }
  return clones;
}

void createHeaderBand(ActorId root, Color colour) {
  constexpr double stripHeight = 6;
  const ActorId band = createBand(root, backdropTop, bandBottom, colour);
  // The cards that have scrolled under it are out of the pointer's reach.
  rkHookEvents(band, Event::onMouseHover | Event::onClickLeft | Event::blockCursor);
  createBand(root, bandBottom, bandBottom + stripHeight,
             {colour.r / 2, colour.g / 2, colour.b / 2});
}

void createHeaderTexts(DeckView& view, const PileDisplay& display, double left, double room) {
  constexpr double unwrapped = 8000;
  // The count stands 11 to the right of the subtitle, which gives up 70 of its width so that the
  // count does not run into the buttons.
  constexpr double countGap = 11;
  constexpr double countRoom = 70;
  const ActorId root = view.actorID;
  createPicture(root, "ui/cardstack",
                {.at = {left - 40, bandMiddle}, .scale = 0.6, .tint = {170, 170, 190}});

  // The style is kept in the view because renaming a team rewrites this label in place.
  view.titleStyle = {.font = fonts::teamName,
                     .at = {left, bandMiddle - (isCJK() ? 22 : 19)},
                     .anchor = VerticalAlign::middle,
                     .wrapWidth = unwrapped,
                     .maxWidth = room};
  view.title = createLabel(root, display.title, view.titleStyle).actor;

  const Point subtitleAt{left, bandMiddle + 22};
  const Label subtitle = createLabel(root, display.subtitle,
                                     {.font = fonts::cardName,
                                      .at = subtitleAt,
                                      .color = white.withAlpha(180),
                                      .anchor = VerticalAlign::middle,
                                      .wrapWidth = unwrapped,
                                      .maxWidth = room - countRoom});
  view.countStyle = {.font = fonts::cardName,
                     .at = subtitleAt + Point{subtitle.size.w + countGap, 0},
                     .anchor = VerticalAlign::middle};
  // Starts without text. `toggleMark` writes the number of marked cards into it with `countStyle`.
  view.subtitle = rkCreateActor(root, "selection count");
}

std::vector<ActorId> createButtons(ActorId root, const DeckButtons& buttons, HeaderLayout layout) {
  constexpr Point keyIconsOffset{buttonSize.w / 2 + 24, -20};
  constexpr Color shade{140, 140, 150};  // A flat button is as blue as the band.
  std::vector<ActorId> actors;
  for (const DeckButton& button : buttons) {
    // The number of actors made so far is this button's index, so the position has to be worked
    // out before the new one is pushed.
    const Point at{layout.buttonX(actors.size()), bandMiddle};
    const Button face{.labelFont = std::string(fonts::cardName),
                      .labelText = button.label,
                      .onClick = button.code,
                      .padding = {4, 10, 8, 10},
                      .fixed = true};
    const ButtonActors made =
        createFlatButton(root, {at.x, at.y, buttonSize.w, buttonSize.h}, face);
    rkSetColor(made.back, shade);
    actors.push_back(made.id);
    setLink(actors.back(), Direction::up, noActor);
    if (!button.hotkey) continue;
    rkSetPosition(createKeyIcons(root, *button.hotkey).holder, at + keyIconsOffset);
  }
  // The list runs from right to left, so the next actor in it is the left neighbour.
  linkActors(Direction::left, Direction::right, actors);
  return actors;
}

// Answers the icons of the side that the pile belongs to, and none outside a match or for a pile
// of neither side. The shortcuts are cleared before any return, so that those of an earlier pile
// do not outlast it.
std::vector<ActorId> createIconsOfOwner(DeckView& view, const Pile& pile) {
  view.keyboardShortcuts.clear();
  if (!view.duringMatch) return {};
  for (const ParticipantPtr& side : {currentGame().player, currentGame().enemy}) {
    if (isPlayerPile(*side, pile)) return createDeckPileIcons(*side, true, view.actorID, view);
  }
  return {};
}

}  // namespace

// The view's copy of the callback is made before the parameter is moved into the close button, and
// `switchDeckPile` reads it later. Close comes first among the buttons and so stands at the far
// right. An `x` of zero slides in from the left, like a negative one.
void showDeck(bool duringMatch, double x, const PileDisplay& display,
              std::function<void()> callbackAfterClose) {
  MODDABLE(showDeck, duringMatch, x, display, callbackAfterClose);
  DeckView& view = deckView();
  view.selectMin = view.selectMax = 0;
  view.callbackAfterClose = callbackAfterClose;
  DeckButtons buttons{deckScreenCloseButton(std::move(callbackAfterClose))};
  if (engine().isTeamEditor) std::ranges::move(getTeamEditorButtons(), std::back_inserter(buttons));
  slideIn(createDeckScreen(duringMatch, view, display, buttons),
          x > 0 ? offscreen::right : offscreen::left);
}

// Focus and key handler are put back first, because `createDeckScreen` records whatever is current
// as the way back. Without this, closing would lead to the replaced deck view.
void switchDeckPile(const PileDisplay& display, double x) {
  const DeckView& view = deckView();
  changeInputFocus(view.wayBack.focusBeforeEntry, false);
  keyboard().keyDown = view.wayBack.handlerBeforeEntry;
  showDeck(view.duringMatch, x, display, view.callbackAfterClose);
}

// The pile pointer shares ownership of the team while pointing at its deck, so the deck lives as
// long as the display holds it. The team itself must already be owned by a shared pointer.
void showTeamDeck(Team& team, double x, bool isKeyboard) {
  const TeamPtr owner = team.shared_from_this();
  showDeck(false, x,
           {.title = team.name,
            .subtitle = tr("Deck", "of cards"),
            .pile = PilePtr(owner, &team.deck),
            .isKeyboard = isKeyboard,
            .team = owner});
}

// Only the side's own deck gets a team, and with it the grouping by player. Other piles are shown
// in their order or shuffled, as `isPileShownInOrder` decides.
PileDisplay displayOfPile(Participant& side, Pile& pile, bool isKeyboard) {
  return {.title = getPileTitle(side, pile),
          .subtitle = side.name,
          .pile = sharePile(currentGame(), pile),
          .colour = &side == currentGame().enemy.get() ? palette::red : palette::blue,
          .isKeyboard = isKeyboard,
          .team = &pile == side.deck.get() ? side.originalTeam : TeamPtr(),
          .inOrder = isPileShownInOrder(side, pile)};
}

ActorId createDeckScreen(bool duringMatch, DeckView& view, const PileDisplay& display,
                         const DeckButtons& buttons) {
  MODDABLE(createDeckScreen, duringMatch, view, display, buttons);
  rkPlaySound(sounds::appear);
  // Must be recorded before `takeInput` below replaces the focus and the key handler.
  view.wayBack = WayBack::fromHere();
  view.duringMatch = duringMatch;
  view.defaultButtonCode = buttons.empty() ? EventHandler() : buttons.back().code;
  const ActorId root = resetScreen(
      view.screen, {.backdrop = "court-blue", .onMouseWheel = getMouseWheelDeckScreen(view)});
  // Made before the header band, so that cards scroll beneath the band although they are added to
  // the layer later.
  view.cardLayer = createLayer(root, "card layer");
  view.pile = cloneForDisplay(display);

  const HeaderLayout header = layOutHeader({.isGrouped = display.team != nullptr});
  createHeaderBand(root, display.colour);
  createHeaderTexts(view, display, header.textLeft, header.textRoom(buttons.size()));
  createInfoButton(root, root, {892, -360}, {-940, 300}, view, {}, true);
  const std::vector<ActorId> buttonActors = createButtons(root, buttons, header);
  takeInput(buttonActors.empty() ? noActor : buttonActors.front(), onKeyDownDeck(view, buttons),
            display.isKeyboard);

  // Asks about the given pile and not the clones, since ownership is a matter of the pile itself.
  const std::vector<ActorId> icons = createIconsOfOwner(view, *display.pile);
  linkCardGrid(createCardGrid(view, display.team.get()), buttonActors, icons);
  if (view.pile.empty()) {
    createLabel(root, "No cards",
                {.font = fonts::teamName, .align = Align::centre, .anchor = VerticalAlign::middle});
  }
  createScrollButtons(root, root, -100);
  raiseScreen(root);
  return root;
}

// Restores whatever way back the view holds at this moment, so a caller can replace it beforehand,
// as `answerPick` does.
void closeDeckScreen(DeckView& view, bool isKeyboard) {
  MODDABLE(closeDeckScreen, view, isKeyboard);
  // On its way out it must not be answered a second time.
  rkHookEvents(view.actorID, Event::blockSiblings | Event::blockEvents);
  slideOut(view.actorID, offscreen::right);
  view.wayBack.restore(isKeyboard);
  clearTooltips();
}

DeckButton deckScreenCloseButton(std::function<void()> callbackAfterClose) {
  MODDABLE(deckScreenCloseButton, callbackAfterClose);
  const auto close = [callbackAfterClose](const PointerEvent& click) {
    rkPlaySound(sounds::disappear);
    closeDeckScreen(deckView(), click.isKeyboard);
    // Runs after the close, when focus and keys are already back with the screen below, so that
    // whatever the callback opens starts from there.
    if (callbackAfterClose) callbackAfterClose();
    return false;
  };
  return {tr("Close", "close a screen or popup"), close, KeyAction::esc};
}

KeyHandler onKeyDownDeck(const DeckView& view, const DeckButtons& buttons) {
  MODDABLE(onKeyDownDeck, view, buttons);
  // Holds the screen's id and its own copy of the buttons, and looks the view up at each key
  // press. A key is tried as a button's hotkey, then as a pile shortcut, and last as navigation.
  // Cancel keys count as `esc`; in a card pick, whose one button has `endTurn`, they match no
  // button and fall through.
  return KeyHandler::ofScrollableScreen([screen = view.screen, buttons](KeyAction pressed) {
    const KeyAction action = isCancel(pressed) ? KeyAction::esc : pressed;
    const auto button = std::ranges::find(buttons, action, &DeckButton::hotkey);
    if (button != buttons.end()) {
      button->code(keyboardClick());
    } else if (!usePileShortcut(deckView(screen), action)) {
      keyboardNavigation(action);
    }
  });
}

void describe(Fields<PileDisplay>& fields) {
  fields.spread();
  fields.add("title", &PileDisplay::title);
  fields.add("subtitle", &PileDisplay::subtitle);
  fields.add("pile", &PileDisplay::pile);
  fields.add("colour", &PileDisplay::colour);
  fields.add("isKeyboard", &PileDisplay::isKeyboard);
  fields.add("team", &PileDisplay::team);
  fields.add("inOrder", &PileDisplay::inOrder);
}

}  // namespace marrowick
