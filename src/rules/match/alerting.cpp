/*
 * Builds an Alerting that can outlive the call that made it, and names its fields for scripts. The
 * object itself holds bare references, so its owner has to keep their targets alive.
 */
#include "rules/match/alerting.h"

#include "core/scripting/moddable.h"

namespace marrowick {

AlertingPtr createAlerting(Game& game, Participant& actor, Card* card,
                           std::optional<Index> handIndex, std::optional<Index> stackIndex) {
  MODDABLE(createAlerting, game, actor, card, handIndex, stackIndex);
  // A side is itself a card, so it can stand in when there is none.
  Card& notified = card ? *card : actor;
  auto kept = std::tuple(game.shared_from_this(), actor.shared(), notified.shared_from_this());
  // The deleter carries the owning pointers, so the match, side and card last at least until the
  // Alerting is deleted.
  return {new Alerting(game, actor, notified, handIndex, stackIndex),
          [kept = std::move(kept)](const Alerting* alerting) { delete alerting; }};
}

void describe(Fields<Alerting>& fields) {
  fields.addComputed("game", [](const Alerting& self) { return self.game.shared_from_this(); });
  fields.addComputed("actor", [](const Alerting& self) { return self.actor.shared(); });
  fields.addComputed("card", [](const Alerting& self) { return self.card.shared_from_this(); });
  fields.add("handIndex", &Alerting::handIndex);
  fields.add("stackIndex", &Alerting::stackIndex);
  fields.add("isKeyboard", &Alerting::isKeyboard);
  fields.add("delayedCallback", &Alerting::delayedCallback);
  fields.add("callback", &Alerting::callback);
  fields.addReadOnly("pullOrigin", &Alerting::pullOrigin);
}

}  // namespace marrowick
