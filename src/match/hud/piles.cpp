/*
 * Ties the six pile icons to the piles they stand for and answers the pointer over them. One
 * table, `slots`, links an icon in the HUD to a side, a pile and a place on the table, and lookups
 * in both directions walk through it: from a pile to its icon when a number changes, and from an
 * actor to its pile when the pointer meets it. `createPileIcons` has to fill the HUD's icons
 * before such a lookup can find anything.
 */
#include "match/hud/piles.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/hud.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"

namespace marrowick {
namespace {

/// One icon, the pile that it stands for, and where it lies.
struct PileSlot {
  // These are pointers to members and not addresses of objects, so the table can be a constant and
  // serves whichever game is passed in.
  PileIcon Hud::*icon;
  ParticipantPtr Game::*side;
  Pile Participant::*pile;
  Point at;
  double rotation;
  Color tint;

  // The pile can be changed although the game is const, because constness does not reach through
  // the participant pointer. That pointer must not be null.
  Pile& pileIn(const Game& game) const { return (*(game.*side)).*pile; }
};

constexpr double sideways = -90;

// `forEachPileIcon` visits the icons in this order, the player's three and then the enemy's, so
// the order decides which answer comes first.
constexpr PileSlot slots[] = {
    {&Hud::iconDrawPilePlayer, &Game::player, &Participant::drawPile, {885, 60}, 0, palette::blue},
    {&Hud::iconDiscardPilePlayer,
     &Game::player,
     &Participant::discardPile,
     {-760, 203},
     sideways,
     palette::blueDiscards},
    {&Hud::iconRemovePilePlayer,
     &Game::player,
     &Participant::removePile,
     {-890, 203},
     sideways,
     palette::removedCards},
    {&Hud::iconDrawPileEnemy, &Game::enemy, &Participant::drawPile, {885, -120}, 0, palette::red},
    {&Hud::iconDiscardPileEnemy,
     &Game::enemy,
     &Participant::discardPile,
     {-760, -270},
     sideways,
     palette::redDiscards},
    {&Hud::iconRemovePileEnemy,
     &Game::enemy,
     &Participant::removePile,
     {-890, -270},
     sideways,
     palette::removedCards},
};

const PileSlot* findSlot(ActorId actor) {
  for (const PileSlot& slot : slots) {
    // The test of the actor keeps a null id from matching an icon whose picture has not been
    // created yet.
    if (actor && (matchHud().*slot.icon).gfx == actor) return &slot;
  }
  return nullptr;
}

// Whatever is neither the draw nor the discard pile gets the text of the remove pile. A further
// kind of pile would need its own test here and in `describeOpponentPile`.
PileDescription describeOwnPile(Pile Participant::*pile) {
  if (pile == &Participant::drawPile) {
    return {
        tr("Your Draw Pile"),
        tr("Your team draws cards from this pile at the start of each turn.\nWhen there are not "
           "enough cards to draw, cards from your Discard Pile are shuffled into this Draw Pile.")};
  }
  if (pile == &Participant::discardPile) {
    return {tr("Your Discard Pile"),
            tr("Unless noted differently on the card, any card you play gets moved onto this pile "
               "afterwards.\nAny cards that stay in your hand at the end of your turn also get "
               "moved here.")};
  }
  return {tr("Your Remove Pile"),
          tr("These cards are permanently removed from the current match.\nIf the card is part of "
             "team's main deck, you will get it back for the next match.\nSome rare cards can "
             "retrieve removed cards during the match.")};
}

PileDescription describeOpponentPile(Pile Participant::*pile) {
  if (pile == &Participant::drawPile) {
    return {tr("Opponent Draw Pile"),
            tr("Opposing team draws cards from this pile at the start of each turn.\nWhen there "
               "are not enough cards to draw, cards from their Discard Pile are shuffled into this "
               "Draw Pile.")};
  }
  if (pile == &Participant::discardPile) {
    return {tr("Opponent Discard Pile"),
            tr("Unless noted differently on the card, any card the opposing team plays will be "
               "moved onto this pile.\nAny cards still in their hand at the end of their turn will "
               "also be moved here.")};
  }
  return {tr("Opponent Remove Pile"),
          tr("These cards are permanently removed from the current match.\nIf the card is part of "
             "team's main deck, they will get it back for the next match.\nSome rare cards can "
             "retrieve removed cards during the match.")};
}

}  // namespace

void createPileIcons(const Game& game, ActorId parent) {
  MODDABLE(createPileIcons, game, parent);
  for (const PileSlot& slot : slots) {
    // A reference, so that the handlers land in the HUD's own icon, which is also where `findSlot`
    // looks for the actor later.
    PileIcon& icon = matchHud().*slot.icon;
    icon.events = {onClickLeftPileIcon, onMouseInPileIcon, onMouseOutPileIcon};
    createPileIcon(parent, icon, slot.at, slot.rotation, slot.tint);
  }
}

void updateVisiblePileNumber(const Game& game, const Pile& pile, std::string_view context) {
  MODDABLE(updateVisiblePileNumber, game, pile, context);
  const PileIcon icon = getPileUI(game, pile);
  // A pile without a slot, such as a deck, yields an icon without a label, and then nothing is
  // queued. The size is read now, not when the step plays.
  if (icon.label) setPileNumberDelayed(icon, static_cast<int>(pile.size()), context);
}

void showPileNumbers(const Game& game, Flag show) {
  MODDABLE(showPileNumbers, game, show);
  for (const PileSlot& slot : slots) transitionVisible((matchHud().*slot.icon).label, show);
}

Value forEachPileIcon(const Game& game, const std::function<Value(PileIcon&)>& visit) {
  MODDABLE(forEachPileIcon, game, visit);
  if (!visit) throw ScriptError("forEachPileIcon: it is given no function to visit the icons with");
  for (const PileSlot& slot : slots) {
    if (Value answer = visit(matchHud().*slot.icon); !answer.isNil()) return answer;
  }
  return {};
}

PileIcon getPileUI(const Game& game, const Pile& pile) {
  MODDABLE(getPileUI, game, pile);
  for (const PileSlot& slot : slots) {
    // Piles are compared by address, not by their cards: two empty piles are still different
    // piles, and a copy of a pile has no icon. The caller gets a copy of the icon, so changing it
    // does not change the HUD.
    if (&slot.pileIn(game) == &pile) return matchHud().*slot.icon;
  }
  return {};
}

PileIcon getPileFromIcon(const Game& game, ActorId actor) {
  MODDABLE(getPileFromIcon, game, actor);
  const PileSlot* slot = findSlot(actor);
  return slot ? matchHud().*slot->icon : PileIcon();
}

PileDescription getPileIconDescription(const Game& game, ActorId actor) {
  MODDABLE(getPileIconDescription, game, actor);
  const PileSlot* slot = findSlot(actor);
  if (!slot) return {};
  return slot->side == &Game::player ? describeOwnPile(slot->pile)
                                     : describeOpponentPile(slot->pile);
}

std::optional<PileInfo> getPileInfoFromIcon(const Game& game, ActorId actor) {
  MODDABLE(getPileInfoFromIcon, game, actor);
  const auto infoOf = [&](const ParticipantPtr& side, Pile& pile) {
    return PileInfo{side, sharePile(game, pile), getPileTitle(*side, pile)};
  };
  if (const PileSlot* slot = findSlot(actor)) return infoOf(game.*slot->side, slot->pileIn(game));
  // The name boxes have no slot, so they are tested apart. That is how `onClickLeftPileIcon` can
  // serve the scoreboards as well.
  if (actor == matchHud().player.teamNamePanelID) return infoOf(game.player, *game.player->deck);
  if (actor == matchHud().enemy.teamNamePanelID) return infoOf(game.enemy, *game.enemy->deck);
  return std::nullopt;
}

bool onClickLeftPileIcon(const PointerEvent& click) {
  MODDABLE(onClickLeftPileIcon, click);
  const std::optional<PileInfo> info = getPileInfoFromIcon(currentGame(), click.actor);
  if (!info) return true;
  // The viewer is handed a callback that puts the court's colour back. Without it the blue
  // background would stay. True is returned only for an actor that stands for no pile, in which
  // case nothing is changed.
  rkSetBackgroundColor(palette::blueCourtBackground);
  navigator().showPile(*info->team, *info->pile, sideOfClick(click), click.isKeyboard,
                       [] { rkSetBackgroundColor(palette::courtBackground); });
  return false;
}

void onMouseInPileIcon(const PointerEvent& event) {
  MODDABLE(onMouseInPileIcon, event);
  const PileIcon icon = getPileFromIcon(currentGame(), event.actor);
  // The icon is a local copy, so the pointer to it is good for this call and must not be kept.
  mouseInPileIcon(getPileIconDescription(currentGame(), event.actor), &icon);
}

void onMouseOutPileIcon(const PointerEvent& event) {
  MODDABLE(onMouseOutPileIcon, event);
  const PileIcon icon = getPileFromIcon(currentGame(), event.actor);
  mouseOutPileIcon(&icon);
}

void describe(Fields<PileInfo>& fields) {
  fields.add("team", &PileInfo::team);
  fields.add("pile", &PileInfo::pile);
  fields.add("name", &PileInfo::name);
}

}  // namespace marrowick
