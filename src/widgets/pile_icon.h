// The small stack of cards that stands for a pile, with the number of cards in it.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/event_handlers.h"

namespace marrowick {

struct Participant;
struct Pile;

struct PileIconEvents {
  EventHandler onClick;
  EventHandler onMouseIn;
  EventHandler onMouseOut;
};

struct PileIcon {
  ActorId id;   ///< The holder, whose position is the pile's place on the screen.
  ActorId gfx;  ///< Takes the pointer and the focus.
  ActorId label;
  PileIconEvents events;
};

/// Builds the icon with the `events` that it has been given, and answers its `id`.
ActorId createPileIcon(ActorId parent, PileIcon& icon, Point at, double rotation, TextColor tint);

/// The icon pulses, unless `iconId` is none. `context` names the reason, for diagnostics.
void setPileNumber(ActorId iconId, ActorId label, int count, std::string_view context);
void setPileNumberDelayed(const PileIcon& icon, int count, std::string_view context);

struct PileDescription {
  std::string title;  ///< Empty for an actor that is no pile's icon.
  std::string description;
};

// An icon's hover. `icon` is null for an actor that is none.
void mouseInPileIcon(const PileDescription& text, const PileIcon* icon);
void mouseOutPileIcon(const PileIcon* icon);

/// "Main deck", "Draw pile", "Discard pile" or "Remove pile"; empty for the side's other piles.
std::string getPileTitle(const Participant& side, const Pile& pile);

void describe(Fields<PileIconEvents>& fields);
void describe(Fields<PileIcon>& fields);
void describe(Fields<PileDescription>& fields);

}  // namespace marrowick
