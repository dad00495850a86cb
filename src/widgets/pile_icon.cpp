/*
 * Builds a pile's icon as a holder layer with a glow, the picture that takes the pointer, and a
 * label for the number. createPileIcon writes the new ids into the caller's PileIcon and hooks the
 * handlers it finds in its events, so those must be filled in beforehand. setPileNumber rewrites
 * the label afterwards. Its pulse and the hover both work on the holder, so that glow, picture and
 * number change together.
 */
#include "widgets/pile_icon.h"

#include <algorithm>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "rules/match/participant.h"
#include "widgets/button.h"
#include "widgets/glow.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

constexpr Size glowSize{70, 105};
constexpr Size countBox{300, 70};

/// Towards the middle of the screen.
Point tooltipPlace(Point icon) {
  // An icon at or left of the centre has its tooltip to the right. Others have it to the left, and
  // higher up when they lie in the upper half. For an icon at (890, -400) the height would be
  // -540, so it is held at -500 and the place is (330, -500).
  constexpr double highest = -500;
  if (icon.x <= 0) return icon + Point{90, -30};
  return {icon.x - 560, std::max(highest, icon.y - (icon.y < 0 ? 140 : 50))};
}

}  // namespace

ActorId createPileIcon(ActorId parent, PileIcon& icon, Point at, double rotation, TextColor tint) {
  MODDABLE(createPileIcon, parent, icon, at, rotation, tint);
  icon.id = createLayer(parent, "pile icon", at);
  const ActorId glow = createGlow(icon.id, {.image = roundedWhiteSquare,
                                            .scale = whiteSquareScale(glowSize),
                                            .alpha = 160,
                                            .inspectable = true});
  rkSetRotation(glow, rotation);
  icon.gfx = createPicture(
      icon.id, "ui/cardstack",
      {.rotation = rotation, .tint = {tint.r, tint.g, tint.b}, .name = "pile icon gfx"});

  // Over the top card of the stack, which a turned icon shows a little further left.
  const double middle = rotation == 0 ? 5 : -2;
  // The number is centred in a box 300 wide, so the layer starts half of that left of the middle:
  // 5 - 150 = -145 for an upright icon.
  icon.label = createLayer(icon.id, "pile icon label", {middle - countBox.w / 2, -38});
  setPileNumber(icon.id, icon.label, 0, "createPileIcon");

  hookHandlers(icon.gfx, {.onClickLeft = icon.events.onClick,
                          .onMouseIn = icon.events.onMouseIn,
                          .onMouseOut = icon.events.onMouseOut});
  rkRegisterActorInGroup(icon.gfx, fixedButtonsGroup);
  return icon.id;
}

void setPileNumber(ActorId iconId, ActorId label, int count, std::string_view context) {
  MODDABLE(setPileNumber, iconId, label, count, context);
  rkSetText(label, fonts::cardCost, std::to_string(count),
            {.wrapWidth = countBox.w, .align = Align::centre, .maxHeight = countBox.h});
  forEachChild(label, [](ActorId digits) { rkSetColor(digits, white.withAlpha(100)); });
  // createDeckPileIcon passes no icon, so that its number appears without a pulse.
  if (!iconId) return;
  actorTransitionWithClear(iconId, [] {
    rkScaleTo(hoverScale, atOnce);
    rkScaleTo(1, 0.1);
  });
}

void setPileNumberDelayed(const PileIcon& icon, int count, std::string_view context) {
  MODDABLE(setPileNumberDelayed, icon, count, context);
  // Captures the ids and a copy of the context, since neither the icon nor the text behind the
  // view need outlive this call.
  rkExecuteCode([id = icon.id, label = icon.label, count, context = std::string(context)] {
    setPileNumber(id, label, count, context);
  });
}

void mouseInPileIcon(const PileDescription& text, const PileIcon* icon) {
  MODDABLE(mouseInPileIcon, text, icon);
  // The title is also empty for the opponent's deck outside the touch interface, which then
  // neither grows nor shows a tooltip.
  if (text.title.empty() || !icon || !icon->id) return;
  onMouseInButtonScale({.actor = icon->id});
  showTooltip(tooltipPlace(rkGetPosition(icon->id)), text.title, text.description);
}

void mouseOutPileIcon(const PileIcon* icon) {
  onMouseOutButtonScale({.actor = icon ? icon->id : noActor});
}

// Piles are told apart by address, not by content, so a copy of a pile gets the empty title.
std::string getPileTitle(const Participant& side, const Pile& pile) {
  if (&pile == side.deck.get()) return tr("Main deck", "deck of cards");
  if (&pile == &side.drawPile) return tr("Draw pile", "pile of cards to be drawn");
  if (&pile == &side.discardPile) return tr("Discard pile", "discarded cards");
  if (&pile == &side.removePile) return tr("Remove pile", "removed cards");
  return {};
}

void describe(Fields<PileIconEvents>& fields) {
  fields.add("onClick", &PileIconEvents::onClick);
  fields.add("onMouseIn", &PileIconEvents::onMouseIn);
  fields.add("onMouseOut", &PileIconEvents::onMouseOut);
}

void describe(Fields<PileIcon>& fields) {
  fields.add("id", &PileIcon::id);
  fields.add("gfx", &PileIcon::gfx);
  fields.add("label", &PileIcon::label);
  fields.add("events", &PileIcon::events);
}

void describe(Fields<PileDescription>& fields) {
  fields.add("title", &PileDescription::title);
  fields.add("description", &PileDescription::description);
}

}  // namespace marrowick
