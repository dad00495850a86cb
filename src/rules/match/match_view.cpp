/*
 * Hands the rules the view they report to, falling back on a plain one whose handlers show
 * nothing, and names for scripts the small types that the view's calls carry.
 */
#include "rules/match/match_view.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"

namespace marrowick {

EXPOSE(BallGfxY, BallGfxY);

MatchView& matchView() {
  static MatchView blank;  // It has no state.
  // Looked up on each call, so a view installed later receives the calls from then on.
  MatchView* view = currentIfAny<MatchView>();
  return view ? *view : blank;
}

void describe(Fields<CardLayout>& fields) {
  fields.spread();
  fields.add("updateCosts", &CardLayout::updateCosts);
  fields.add("oneByOne", &CardLayout::oneByOne);
}

void describe(Enumerators<CueTrack>& tracks) {
  tracks.add("effects", CueTrack::effects);
  tracks.add("crowd", CueTrack::crowd);
}

void describe(Enumerators<ActionKind>& kinds) {
  kinds.asFlag();
  kinds.add("play", ActionKind::play);
  kinds.add("turnEnd", ActionKind::turnEnd);
}

void describe(Enumerators<GameOver>& states) {
  states.asFlag();
  states.add("no", GameOver::no);
  states.add("yes", GameOver::yes);
}

}  // namespace marrowick
