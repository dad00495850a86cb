/*
 * Fills a view with a column of pile icons and answers the clicks, hovers and keys that reach
 * them. The handlers keep the screen's id instead of the view, and look the view up again at each
 * event. They then compare the event's actor with the gfx of each icon, which yields the icon, its
 * description or its pile. A shortcut calls the stored click handler with a keyboard click on the
 * icon's gfx, so that keys and pointer take the same path to the navigator.
 */
#include "widgets/pile_icons.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/controllers.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "rules/match/game.h"
#include "widgets/key_icons.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"

namespace marrowick {
namespace {

// With a distance of 140, the four icons of a full column stand at heights -340, -200, -60 and 80.
constexpr Point firstIcon{-890, -340};
constexpr double iconDistance = 140;
constexpr Point keyIconsOffset{50, -20};
constexpr Color deckTint{128, 128, 128};

PileIconsView& viewOf(ScreenId screen) {
  return engine().screens.view<PileIconsView>(screen);
}

// The pointers lead into the view itself, so they hold only as long as it does. This order is also
// the one in which forEachDeckPileIcon visits.
std::array<PileIcon*, 5> iconsOf(PileIconsView& view) {
  return {&view.iconDrawPile, &view.iconDiscardPile, &view.iconRemovePile, &view.iconDeck,
          &view.iconOpponentDeck};
}

bool isIcon(const PileIcon& icon, ActorId actor) {
  // An icon that was not built has no gfx, so without the first test an event with no actor would
  // match it.
  return actor && icon.gfx == actor;
}

Participant& getIconOwner(const PileIconsView& view, Participant& team, ActorId actor) {
  // The opponent's deck belongs to the side that plays against `shownTeam`, whichever `team` the
  // handler was made for. The other icons, and a view without a shown team, keep to `team`.
  if (!isIcon(view.iconOpponentDeck, actor) || !view.shownTeam) return team;
  return getOtherActor(currentGame(), *view.shownTeam);
}

}  // namespace

std::vector<ActorId> createDeckPileIcons(Participant& team, bool showAllIcons, ActorId root,
                                         PileIconsView& view) {
  MODDABLE(createDeckPileIcons, team, showAllIcons, root, view);
  // Forgets the actors of an earlier build, so that their ids no longer match. This empties the
  // opponent's icon too, which therefore has to be made after this call.
  for (PileIcon* icon : iconsOf(view)) *icon = {};
  std::vector<ActorId> icons;
  const auto add = [&](PileIcon& icon, const Pile& pile, Color tint, KeyAction shortcut) {
    // Counts the icons added so far, so the order of the calls to `add` is the order down the
    // column. The third lands at -340 + 2 * 140 = -60.
    const Point at = firstIcon + Point{0, iconDistance} * icons.size();
    createDeckPileIcon(view, icon, team, pile, at, tint);
    // createDeckPileIcon builds under the view's own actor, so the icon is moved here to the root
    // that also holds its key icons.
    rkSetParent(icon.id, root);
    rkSetPosition(createKeyIcons(root, shortcut).holder, at + keyIconsOffset);
    // Has to follow createDeckPileIcon, which fills in both the click handler and the gfx.
    view.keyboardShortcuts[shortcut] = {icon.events.onClick, icon.gfx};
    icons.push_back(icon.gfx);
  };

  add(view.iconDeck, *team.deck, deckTint, KeyAction::deck);
  if (!showAllIcons) return icons;
  using namespace palette;
  // Compares identity, so a team that is not the current game's enemy object gets the blue tints.
  const bool isEnemy = &team == currentGame().enemy.get();
  add(view.iconDrawPile, team.drawPile, isEnemy ? red : blue, KeyAction::drawPile);
  add(view.iconDiscardPile, team.discardPile, isEnemy ? redDiscards : blueDiscards,
      KeyAction::discardPile);
  add(view.iconRemovePile, team.removePile, removedCards, KeyAction::removePile);
  linkTopToBottom(icons);
  return icons;
}

void createDeckPileIcon(PileIconsView& view, PileIcon& icon, Participant& side, const Pile& pile,
                        Point at, Color tint) {
  // The events come first, because createPileIcon hooks whatever they hold at that moment.
  icon.events = {.onClick = onClickLeftDeckPileIcon(view, side),
                 .onMouseIn = onMouseInDeckPileIcon(view),
                 .onMouseOut = onMouseOutDeckPileIcon(view)};
  createPileIcon(view.actorID, icon, at, 0, tint);
  // Replaces the 0 that createPileIcon wrote. The size is read once, so a later change to the pile
  // needs another call to setPileNumber.
  setPileNumber(noActor, icon.label, static_cast<int>(pile.size()), "deckScreen");
}

bool usePileShortcut(const PileIconsView& view, KeyAction action) {
  const auto found = view.keyboardShortcuts.find(action);
  if (found == view.keyboardShortcuts.end()) return false;
  rkClearControllerRepeat();
  // The handler's own answer is dropped: the key counts as used once it has a shortcut, even if
  // the click finds no pile.
  found->second.handler(keyboardClick(found->second.gfx));
  return true;
}

Value forEachDeckPileIcon(PileIconsView& view, const std::function<Value(PileIcon&)>& visit) {
  MODDABLE(forEachDeckPileIcon, view, visit);
  for (PileIcon* icon : iconsOf(view)) {
    // Skips icons that were not built, so after a build of the deck alone `visit` sees one icon
    // unless the opponent's was added.
    if (!icon->id) continue;
    if (Value answer = visit(*icon); !answer.isNil()) return answer;
  }
  return {};
}

PileIcon* getDeckPileFromIcon(PileIconsView& view, ActorId actor) {
  MODDABLE(getDeckPileFromIcon, view, actor);
  for (PileIcon* icon : iconsOf(view)) {
    if (isIcon(*icon, actor)) return icon;
  }
  return nullptr;
}

PileDescription getDeckPileIconDescription(const PileIconsView& view, ActorId actor) {
  MODDABLE(getDeckPileIconDescription, view, actor);
  if (isIcon(view.iconDrawPile, actor)) {
    return {tr("Draw Pile"),
            tr("Team draws cards from this pile at the start of each turn.\nWhen there are not "
               "enough cards to draw, cards from Discard Pile are shuffled into this Draw Pile.")};
  }
  if (isIcon(view.iconDiscardPile, actor)) {
    return {tr("Discard pile", "discarded cards"),
            tr("Unless noted differently on the card, any card played gets moved onto this pile "
               "afterwards.\nAny cards that stay in hand at the end of turn also get moved here.")};
  }
  if (isIcon(view.iconRemovePile, actor)) {
    return {tr("Remove pile", "removed cards"),
            tr("These cards are permanently removed from the current match.\nIf the card is part "
               "of team's main deck, it will return for the next match.\nSome rare cards can "
               "retrieve removed cards during the match.")};
  }
  if (isIcon(view.iconDeck, actor)) {
    return {tr("Main deck", "deck of cards"), tr("Start each match with these cards.")};
  }
  // Outside the touch interface this icon falls through to the empty description, which
  // mouseInPileIcon takes as a sign to do nothing.
  if (isIcon(view.iconOpponentDeck, actor) && isTouchUI()) {
    return {tr("Opposing team"), tr("Select to show cards in their main deck")};
  }
  return {};
}

NamedPile getPileInfoFromIconDeck(const PileIconsView& view, Participant& team, ActorId actor) {
  MODDABLE(getPileInfoFromIconDeck, view, team, actor);
  Participant& owner = getIconOwner(view, team, actor);
  // Both decks map to the owner's, because getIconOwner has already switched sides for the
  // opponent's icon. The pairs hold references, as getPileTitle knows a pile by its address and a
  // copy would lose its name.
  const std::pair<const PileIcon&, Pile&> piles[] = {{view.iconDrawPile, owner.drawPile},
                                                     {view.iconDiscardPile, owner.discardPile},
                                                     {view.iconRemovePile, owner.removePile},
                                                     {view.iconDeck, *owner.deck},
                                                     {view.iconOpponentDeck, *owner.deck}};
  for (const auto& [icon, pile] : piles) {
    if (isIcon(icon, actor)) return {sharePile(currentGame(), pile), getPileTitle(owner, pile)};
  }
  return {};
}

EventHandler onClickLeftDeckPileIcon(const PileIconsView& view, Participant& team) {
  MODDABLE(onClickLeftDeckPileIcon, view, team);
  // Holds a share in the participant, so that the side lives as long as the handler. The pile is
  // not stored but found from the clicked actor, which lets one handler serve whichever icon it is
  // hooked to.
  return [screen = view.screen, side = team.shared()](const PointerEvent& click) {
    const PileIconsView& opener = viewOf(screen);
    const NamedPile found = getPileInfoFromIconDeck(opener, *side, click.actor);
    // Answers true when there was nothing to open, and false once the pile has been handed to the
    // navigator.
    if (!found.pile) return true;
    navigator().showPileFromIcon(opener, *side, *found.pile, sideOfClick(click), click.isKeyboard);
    return false;
  };
}

EventHandler onMouseInDeckPileIcon(const PileIconsView& view) {
  MODDABLE(onMouseInDeckPileIcon, view);
  // Looks the view up at each event, so the handler holds no reference to the view it was made
  // from.
  return [screen = view.screen](const PointerEvent& event) {
    mouseInPileIcon(getDeckPileIconDescription(viewOf(screen), event.actor),
                    getDeckPileFromIcon(viewOf(screen), event.actor));
  };
}

EventHandler onMouseOutDeckPileIcon(const PileIconsView& view) {
  MODDABLE(onMouseOutDeckPileIcon, view);
  return [screen = view.screen](const PointerEvent& event) {
    mouseOutPileIcon(getDeckPileFromIcon(viewOf(screen), event.actor));
  };
}

void describe(Fields<PileShortcut>& fields) {
  fields.add("handler", &PileShortcut::handler);
  fields.add("gfx", &PileShortcut::gfx);
}

void describe(Fields<PileIconsView>& fields) {
  fields.inherit<ScreenView>();
  fields.add("duringMatch", &PileIconsView::duringMatch);
  fields.add("keyboardShortcuts", &PileIconsView::keyboardShortcuts);
  fields.add("iconDeck", &PileIconsView::iconDeck);
  fields.add("iconDrawPile", &PileIconsView::iconDrawPile);
  fields.add("iconDiscardPile", &PileIconsView::iconDiscardPile);
  fields.add("iconRemovePile", &PileIconsView::iconRemovePile);
  fields.add("iconOpponentDeck", &PileIconsView::iconOpponentDeck);
  fields.add("shownTeam", &PileIconsView::shownTeam);
}

void describe(Fields<NamedPile>& fields) {
  fields.add("pile", &NamedPile::pile);
  fields.add("name", &NamedPile::name);
}

}  // namespace marrowick
