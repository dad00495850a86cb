/*
 * Lays out the offered cards, slides them in from the right and lifts the one under the pointer.
 * createRewardRow asks RewardRow::place for each slot and records the cards' places in the view's
 * restingPlaces, from which the hover handlers later put them back. The label layer is made before
 * the card layer, so captions, arrow and second copies lie under the cards.
 */
#include "screens/rewards/reward_row.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "season/rewards/events.h"
#include "season/teams/standings.h"
#include "widgets/cards/card_actor.h"
#include "widgets/cards/card_hints.h"
#include "widgets/cards/locked_card.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

constexpr double rowY = 64;
constexpr double cardGap = 60;

BonusChecklist getBonusChecklist(const Team& team) {
  BonusChecklist checklist{.topN = getBonusCardTopN(), .places = team.canHaveBonus};
  for (const StatCategory& category : getStatLabels()) checklist.labels.push_back(category.label);
  return checklist;
}

void slideToPlace(ActorId card, Point place) {
  // The card starts at its final height, so it travels in a straight horizontal line.
  rkSetPosition(card, {offscreen::right.x, place.y});
  actorTransition(card, [&] { rkMoveTo(place, {1.0, Interpolation::easeOutBack}); });
}

void createCaption(ActorId layer, std::string_view text, Point card, double wrapWidth) {
  constexpr double gap = 22;
  createLabel(layer, text,
              {.font = fonts::teamNameO,
               .at = {card.x, card.y - cardSize.h / 2 - gap},
               .align = Align::centre,
               .anchor = VerticalAlign::bottom,
               .wrapWidth = wrapWidth});
}

/// The captions, the arrow, and the second copies that picture a duplicate.
void createEventExtras(ActorId layer, const RewardEvent& event, RewardRow row) {
  constexpr Point duplicateOffset{24, 24};
  // Slots are counted along the event's drops, so these must stand in the same order as the cards
  // of the offer's pile for the captions to match.
  for (Index slot; slot < event.data.drops.size(); ++slot) {
    const EventOffer option = event.data.drops[slot];
    if (!option.title.empty()) {
      createCaption(layer, option.title, row.place(slot), row.count == 2 ? 500 : 360);
    }
    if (event.icon == "add") {
      // A local copy, so that whatever createCardActor writes to its card does not reach the
      // offered one, whose ids the click and hover lookups compare.
      Card duplicate = *option.card;
      slideToPlace(createCardActor(layer, duplicate, false), row.place(slot) + duplicateOffset);
    }
  }
  if (row.hasArrow && row.count > 1) {
    createPicture(layer, "ui/arrow-right",
                  {.at = (row.place(0) + row.place(1)) * 0.5, .tint = white.withAlpha(128)});
  }
}

}  // namespace

Point RewardRow::place(Index slot) const {
  constexpr double roomForArrow = 75;
  constexpr double roomForCaptions = 140;
  // Slots are centred on x = 0: three cards stand at -1, 0 and 1 times the pitch, two at -0.5 and
  // 0.5, hence the division by 2.0. Two event cards with an arrow end up 215 units further left
  // and 140 further right than that.
  double x = (slot - (count - 1) / 2.0) * (cardSize.w + cardGap);
  if (hasArrow && slot == 0) x -= roomForArrow;
  if (isEvent && count == 2) x += slot == 0 ? -roomForCaptions : roomForCaptions;
  return {x, rowY};
}

std::vector<ActorId> createRewardRow(RewardView& view, const EventHandler& onClick) {
  const RewardOffer& offer = view.offer;
  const RewardEvent* event = isEvent(offer.period) ? &getRewardEvent(offer.period) : nullptr;
  const RewardRow row{.count = length(offer.pile) + offer.isBonusLocked,
                      .isEvent = event != nullptr,
                      .hasArrow = event && event->hasArrow};
  view.labelLayer = createLayer(view.actorID, "label layer");
  if (event) createEventExtras(view.labelLayer, *event, row);

  const ActorId layer = createLayer(view.actorID, "card layer");
  // The view outlives a single offer, and old entries would make getRewardViewCard move the actors
  // of an earlier one.
  view.restingPlaces.clear();
  std::vector<ActorId> frames;
  for (const CardPtr& card : Pile(offer.pile)) {
    const Point place = row.place(frames.size());
    slideToPlace(createCardActor(layer, *card, false), place);
    view.restingPlaces[card->actorID] = place;
    hookHandlers(card->okvirID, {.onClickLeft = onClick,
                                 .onMouseIn = onMouseInRewardScreenCard,
                                 .onMouseOut = onMouseOutRewardScreenCard});
    frames.push_back(card->okvirID);
  }
  // The placeholder takes the last slot, which `count` has reserved for it. It gets no handlers
  // here, no resting place and no frame in the result, so it is not treated as a card to pick.
  if (offer.isBonusLocked) {
    slideToPlace(createPlaceholder(layer, *offer.team), row.place(frames.size()));
  }
  return frames;
}

ActorId createPlaceholder(ActorId parent, const TeamRef& team) {
  MODDABLE(createPlaceholder, parent, team);
  return createLockedCard(parent, getBonusChecklist(*team.team));
}

void createPlaceholderIcons(ActorId card, const TeamRef& team, double ypos) {
  MODDABLE(createPlaceholderIcons, card, team, ypos);
  createChecklist(card, getBonusChecklist(*team.team), ypos);
}

Nullable<Card> getRewardViewCard(ActorId frameId) {
  MODDABLE(getRewardViewCard, frameId);
  const RewardView& view = rewardView();
  // The reset covers all the cards and comes before the search, so a lift starts from the resting
  // place: two entries in a row raise a card by `hoverLift` once, not twice.
  for (const auto& [card, place] : view.restingPlaces) rkSetPosition(card, place);
  const auto found = std::ranges::find(view.offer.pile, frameId, &Card::okvirID);
  return found == view.offer.pile.end() ? nullptr : *found;
}

void onMouseInRewardScreenCard(const PointerEvent& event) {
  MODDABLE(onMouseInRewardScreenCard, event);
  clearTooltips();
  const Nullable<Card> card = getRewardViewCard(event.actor);
  if (!card) return;
  createCardDescriptionTooltips(*card, -hoverLift);
  rkSetPosition(card->actorID, rkGetPosition(card->actorID) - Point{0, hoverLift});
}

void onMouseOutRewardScreenCard(const PointerEvent& event) {
  MODDABLE(onMouseOutRewardScreenCard, event);
  clearTooltips();
  // Called for its reset alone; the card it finds is not needed.
  getRewardViewCard(event.actor);
}

}  // namespace marrowick
