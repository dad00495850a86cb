/*
 * Builds a card as a tree of actors under one root and animates it afterwards. `createCardActor`
 * stacks glow, art, frame and texts from back to front, and writes the ids of the parts that
 * change later into the `Card`. The cost and the description are then filled in through those ids,
 * and `activateCardIdleAnimation` finds the art by `slikaID`, so both need the ids to be set
 * first. `tearCard` needs no `Card`: it works on masked copies of an actor's image.
 */
#include "widgets/cards/card_actor.h"

#include <array>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "rules/cards/card.h"
#include "rules/cards/positions.h"
#include "rules/match/sounds.h"
#include "widgets/cards/card_labels.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

// The fields of the frame's picture, from the card's centre.
constexpr Rectangle artWindow{-134, -166, 268, 192};
// Begins at -72 and not at the art's -134, which leaves room for the cost on its left; both end at
// x = 134.
constexpr Rectangle nameBar{-72, -220, 206, 54};
constexpr Rectangle typeBar{-134, 24, 268, 32};

std::string_view frameImage(Origin origin) {
  switch (origin) {
    case Origin::temporary: return "cards/parts/clone";
    case Origin::rewards: return "cards/parts/blue";
    case Origin::mainDeck: break;
  }
  return "cards/parts/okvir";
}

/// By its offset and not its position, so that it is scaled about the card's centre.
void showInArtWindow(ActorId actor, std::string_view image, const std::string& region = {}) {
  rkSetImage(actor, image, {.region = region});
  rkSetOffset(actor, artWindow.position());
}

// Even a transparent card gets its three actors, only without images, so `slikaID` is set for the
// idle animation. They are made in stacking order: back, overlay, picture.
void createArt(Card& card) {
  const ActorId back = rkCreateActor(card.actorID, "card back");
  const ActorId overlay = rkCreateActor(card.actorID, "card overlay");
  card.slikaID = rkCreateActor(card.actorID, "card pic");
  if (card.gfx.transparent) return;
  showInArtWindow(back, "cards/parts/back");
  showInArtWindow(overlay, "cards/parts/overlay");
  showInArtWindow(card.slikaID, card.gfx.file, card.gfx.name);
  if (card.color) rkSetColor(back, {card.color->r - 9, card.color->g - 5, card.color->b - 3});
}

void createFrame(Card& card) {
  card.okvirID = createPicture(card.actorID, frameImage(card.origin), {.name = "card frame"});
  rkSetActorString(card.okvirID, hoverSoundKey, "whoosh_swish_med_fast_04.wav");
  rkSetActorString(card.okvirID, clickSoundKey, "");
}

/// In the lower left corner of the art.
void createPositionPlate(const Card& card) {
  constexpr double height = 34;
  constexpr double inset = 8;
  const Point corner{artWindow.x, artWindow.y + artWindow.h - height};
  const bool byName = card.playerName && engine().showPlayerNamesOnCards;
  // The text comes first because the plate takes its width from the measured label: a text 100
  // wide gives a plate of 116.
  const Label label =
      createLabel(card.actorID, byName ? *card.playerName : getPositionString(card.position),
                  {.font = byName ? fonts::twentyone : fonts::cardName,
                   .at = corner + Point{inset, height / 2},
                   .anchor = VerticalAlign::middle,
                   .maxWidth = artWindow.w - 2 * inset,
                   .name = "position text"});
  const Rectangle plate{corner.x, corner.y, label.size.w + 2 * inset, height};
  // Made after the text, the plate would cover it, so it is moved behind.
  rkStackInstant(createBox(card.actorID, plate, black, "position back"), -1);
}

void writeInBar(const Card& card, std::string_view name, Rectangle bar, std::string_view font,
                std::string_view text, Align align) {
  const ActorId label = createLayer(card.actorID, name, bar.position());
  rkSetText(label, font, text, {.wrapWidth = bar.w, .align = align, .maxHeight = bar.h});
}

struct TornPiece {
  std::string_view mask;
  Point shift;
  double turn = 0;
  double seconds = 0;
  ActorId actor;
};

}  // namespace

ActorId createCardActor(ActorId parent, Card& card, bool allowEvents) {
  MODDABLE(createCardActor, parent, card, allowEvents);
  card.actorID = rkCreateActor(parent, card.name.empty() ? "card" : card.name);
  // Made before the frame, which takes the pointer, so that the glow lies behind it.
  createCardGlow(rkCreateActor(card.actorID, glowName), card.origin == Origin::rewards);
  createArt(card);
  createFrame(card);
  if (allowEvents) hookHandlers(card.okvirID, navigator().matchCardHandlers());

  if (card.position < teamPosition && !engine().isTeamEditor) createPositionPlate(card);
  writeInBar(card, "card name", nameBar, fonts::cardName, card.name, Align::left);
  writeInBar(card, "card type", typeBar, fonts::cardType, getCardTypeName(card.cardType),
             Align::centre);

  card.opisID = rkCreateActor(card.actorID, "card descr");
  card.costID = rkCreateActor(card.actorID, "card cost");
  // Forgets what an earlier actor of this card showed. The new labels are empty, and with the old
  // values left in place the two setters below would find nothing changed and write nothing.
  card.costText = -1;
  card.descriptionText.clear();
  setVisibleCardCost(card, allowEvents);
  setVisibleCardDescription(card);
  return card.actorID;
}

void createCardGlow(ActorId glow, bool hexCorners) {
  MODDABLE(createCardGlow, glow, hexCorners);
  const std::string_view image = hexCorners ? hexWhiteSquare : roundedWhiteSquare;
  const Size inset = hexCorners ? Size{16, 38} : Size{27, 39};
  // The glow's resting size is a little less than the card's: 294 by 415 with hex corners,
  // otherwise 283 by 414. The pulse that `shapeGlow` adds makes it reach past the edge.
  const Size size{cardSize.w - inset.w, cardSize.h - inset.h};
  shapeGlow(
      glow,
      {.image = image, .scale = scaleToFill(rkGetImageSize(image, ""), size), .inspectable = true});
}

void activateCardIdleAnimation(const Card* card, bool active) {
  MODDABLE(activateCardIdleAnimation, card, active);
  if (!card || !card->slikaID) return;
  // Clearing first keeps a second activation from piling up on the first. It can also stop the art
  // in mid-breath, which is why switching off sets the scale back to 1.
  actorTransitionWithClear(card->slikaID);
  if (!active) return rkSetScale(card->slikaID, 1);
  repeatTransition(card->slikaID, forever, [] {
    rkScaleTo({1.05, 1}, 1.0);
    rkScaleTo(1, 1.0);
  });
}

void tearCard(ActorId actorID, Point topLeftCorner) {
  MODDABLE(tearCard, actorID, topLeftCorner);
  std::array<TornPiece, 3> pieces{{{"cards/parts/piece3", {-30, -12}, -5, 0.1},
                                   {"cards/parts/piece1", {20, -12}, 0, 0.12},
                                   {"cards/parts/piece2", {0, 12}, 0, 0.15}}};
  for (TornPiece& piece : pieces) {
    piece.actor = rkMaskImage(actorID, piece.mask);
    // The pieces exist from now on, but the tear is only queued. Hidden, they don't lie over the
    // whole card until their turn comes.
    rkSetVisible(piece.actor, false);
    rkSetPosition(piece.actor, topLeftCorner);
  }
  // Each call is one step of the sequence `tear`: `together` ends with the call, so the pieces act
  // at the same time and the next step waits for the slowest. It needs its name, since an unnamed
  // object would be destroyed before the loop began.
  const auto withAllPieces = [&](const auto& queueSteps) {
    const Parallel together;
    for (const TornPiece& piece : pieces) {
      rkSetActor(piece.actor);
      queueSteps(piece);
    }
  };

  sfx("FABRIC_Tear_02_Fast_mono.wav");
  const Sequence tear;
  withAllPieces([](const TornPiece& piece) {
    rkShift(toTop);
    rkTransitionVisible(true);
    rkMoveBy(piece.shift, piece.seconds);
    rkRotateBy(piece.turn, piece.seconds);
  });
  // The slowest piece moves for 0.15 seconds, so the fade starts 0.35 seconds after the first
  // movement and lasts one second more.
  rkWait(0.2);
  withAllPieces([](const TornPiece&) { rkColor(white.withAlpha(0), 1.0); });
  // A step of its own, so that no piece is removed before its fade is over.
  withAllPieces([](const TornPiece&) { rnRemove(); });
}

}  // namespace marrowick
