/*
 * Holds the catalogue of reward events and translates between an event's place in it and its
 * `RewardPeriod` number. `getRandomEvent` picks an event by its `allow` answer and returns it as a
 * period, which `getRewardEvent` later turns back into the event. Both work on the one installed
 * list, so a change made to an event there is seen by later calls.
 */
#include "season/rewards/events.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "season/rewards/card_events.h"
#include "season/rewards/deck_events.h"

namespace marrowick {

RewardEvents createRewardEvents() {
  using namespace Events;
  // The order sets the period numbers: the first event is 11, the second 12, and the last of these
  // fourteen 24. Inserting one renumbers those behind it.
  return {{trainingDay(), trade(), cardio(), shootingPractice(), teamCulture(), trickOrTreat(),
           homecourtAdvantage(), sportsDrinkSponsor(), equipmentUpgrade(), mediaDay(),
           filmSession(), putInTheReps(), veteranCoachAdvice(), secondNature()}};
}

RewardEvents& rewardEvents() {
  return current<RewardEvents>();
}

EXPOSE(RewardEvents, rewardEvents());

RewardEvent& getRewardEvent(RewardPeriod period) {
  const std::size_t events = rewardEvents().size();
  // `isEvent` goes first because a smaller number has no place in the list. The second test
  // catches numbers past its end.
  if (!isEvent(period) || eventOfPeriod(period) >= events) {
    const int number = static_cast<int>(period);
    // An empty list needs its own message, since `events - 1` would wrap round.
    if (events == 0)
      throw ScriptError(fmt::format("{} is no kind of offer, and no event is left", number));
    throw ScriptError(fmt::format("{} is no kind of offer, and the events run from {} to {}",
                                  number, static_cast<int>(periodOfEvent(0)),
                                  static_cast<int>(periodOfEvent(events - 1))));
  }
  return rewardEvents()[eventOfPeriod(period)];
}

RewardPeriod getRandomEvent(const TeamRef& team) {
  MODDABLE(getRandomEvent, team);
  // Second choices are considered when no event answers `firstChoice`. The comparison is for
  // equality, so any other answer rules an event out.
  for (const int choice : {RewardEvent::firstChoice, RewardEvent::secondChoice}) {
    const std::optional<Index> chosen = singlePassRandomArraySelect(
        rewardEvents(), [&](const RewardEvent& event) { return event.allow(team) == choice; });
    if (chosen) return periodOfEvent(*chosen);
  }
  return RewardPeriod::noEvent;
}

void disableAllEventsExcept(std::string_view icon) {
  MODDABLE(disableAllEventsExcept, icon);
  for (RewardEvent& event : rewardEvents()) {
    // The event stays in the list, which keeps the period numbers as they are. Its old `allow` is
    // lost, so a later call with another icon does not bring it back.
    if (event.icon != icon) event.allow = [](const TeamRef&) { return 0; };
  }
}

void describe(Fields<EventOffer>& fields) {
  fields.add("title", &EventOffer::title);
  fields.add("card", &EventOffer::card);
}

void describe(Fields<EventData>& fields) {
  fields.add("team", &EventData::team);
  fields.add("drops", &EventData::drops);
  fields.add("cards", &EventData::cards);
  fields.add("other", &EventData::other);
}

void describe(Fields<RewardEvent>& fields) {
  fields.add("icon", &RewardEvent::icon);
  fields.add("name", &RewardEvent::name);
  fields.add("info", &RewardEvent::info);
  fields.add("hasArrow", &RewardEvent::hasArrow);
  fields.add("allow", &RewardEvent::allow);
  fields.add("prepare", &RewardEvent::prepare);
  fields.add("activate", &RewardEvent::activate);
  fields.add("skip", &RewardEvent::skip);
  fields.add("data", &RewardEvent::data);
  fields.allowExtras(&RewardEvent::extras);
}

}  // namespace marrowick
