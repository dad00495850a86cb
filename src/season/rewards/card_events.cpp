#include "season/rewards/card_events.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "rules/templates/descriptions.h"
#include "rules/templates/filters.h"
#include "season/rewards/event_options.h"

namespace marrowick {
namespace {

/// A change that the player may have made to one of up to three cards.
struct Improvement {
  CardFilter qualifies;
  std::function<void(Card&)> apply;
  /// For the card as it is before.
  std::function<std::string(const Card&, Index option)> caption;
};

/// Each option is a clone that shows what the deck card would become.
RewardEvent offering(RewardEvent event, const Improvement& improvement) {
  event.allow = [improvement](const TeamRef& team) {
    return Events::countOptions(Events::cardsMatching(team->deck, improvement.qualifies));
  };
  event.prepare = [improvement](RewardEvent& self, Team& team) {
    const Pile candidates =
        Events::drawOptions(Events::cardsMatching(team.deck, improvement.qualifies));
    self.data = {.team = team.shared_from_this(), .cards = candidates};
    for (const CardPtr& card : candidates) {
      const CardPtr preview = cloneCard(*card);
      improvement.apply(*preview);
      self.data.drops.push_back({improvement.caption(*card, self.data.drops.size()), preview});
    }
  };
  event.activate = [improvement](RewardEvent& self, Index option) {
    const CardPtr card = Events::cardBehind(self, option);
    card->name = upgradeCardName(card->name);
    improvement.apply(*card);
  };
  return event;
}

auto captioned(const std::string& text) {
  return [text](const Card&, Index) { return text; };
}

std::string describeChange(int from, int to, std::string_view unit = {}) {
  return fmt::format("{0}{2} => {1}{2}", from, to, unit);
}

/// Heat Check's text already fills the card.
bool hasRoomForText(const Card& card) {
  return !card.is("heatCheck");
}

bool canBeUnstoppable(const Card& card) {
  return TFilter::isStoppableShot({}, card) && hasRoomForText(card);
}

bool isStaminaGain(const CardParam& param) {
  return param.paramType == ParamTypes::tENERGY && param.value > 0;
}

/// Each amount once.
std::vector<int> getStaminaGains(const Card& card) {
  std::vector<int> gains;
  for (const auto& [key, param] : card.params) {
    if (isStaminaGain(param) && !holds(gains, param.value)) gains.push_back(param.value);
  }
  return gains;
}

/// The deck cards themselves are shown, at what they would cost. Dear cards go first.
void prepareCardio(RewardEvent& self, Team& team) {
  Pile cheap = Events::cardsMatching(team.deck, [](const Card& card) { return card.cost == 1; });
  Pile options = Events::cardsMatching(team.deck, [](const Card& card) { return card.cost > 1; });
  shuffle(cheap);
  shuffle(options);
  options.insert(options.end(), cheap.begin(), cheap.end());
  options.resize(Events::countOptions(options));

  self.data = {.team = team.shared_from_this()};
  for (const CardPtr& card : options) {
    card->costToPlay = card->cost - 1;
    self.data.drops.push_back({describeChange(card->cost, card->costToPlay), card});
  }
}

void endCardioPreview(RewardEvent& self) {
  for (const EventOffer& option : self.data.drops) option.card->costToPlay = option.card->cost;
}

void activateCardio(RewardEvent& self, Index option) {
  const CardPtr card = Events::offeredCard(self, option);
  card->name = upgradeCardName(card->name);
  reduceCost(*card, CostField::cost);
  endCardioPreview(self);
}

void prepareTrickOrTreat(RewardEvent& self, Team& team) {
  self.data = {.team = team.shared_from_this()};
  const std::optional<Index> example = team.deck.findFirst(trickOrTreatFilter);
  if (!example) return;
  const CardPtr shot = team.deck.at(*example);
  const CardPtr skill = cloneCard(*shot);
  const CardPtr speed = cloneCard(*shot);
  skill->setParam(Param::unstoppable(temporaryFlag));
  speed->costToPlay = 0;
  self.data.drops = {
      {tr("All 2P Shots Unstoppable\nat start of next match", "shots on basket"), skill},
      {tr("All 2P Shots cost zero\nat start of next match", "shots on basket"), speed}};
}

/// `setupDrawPile` takes either gift back.
void activateTrickOrTreat(RewardEvent& self, Index option) {
  Events::offeredCard(self, option);
  Team& team = *self.data.team;
  const bool wantsSpeed = option > 0;
  if (wantsSpeed) team.shotsCostZero = 1;
  processPile(team.deck, TFilter::is2P, [&](Card& shot) {
    if (wantsSpeed) {
      shot.costToPlay = 0;
    } else if (TFilter::isStoppableShot({}, shot)) {
      shot.setParam(Param::unstoppable(temporaryFlag));
    }
  });
}

}  // namespace

bool trickOrTreatFilter(std::optional<Index> index, const Card& card) {
  MODDABLE(trickOrTreatFilter, index, card);
  return TFilter::is2P(index, card) && canBeUnstoppable(card) && card.cost > 1;
}

RewardEvent Events::cardio() {
  return {
      .icon = "cardio",
      .name = tr("Cardio", "random event"),
      .info = tr("Put some effort now to make it easier during the game. Select a card to reduce "
                 "the cost."),
      .allow =
          [](const TeamRef& team) {
            return countOptions(
                cardsMatching(team->deck, [](const Card& card) { return card.cost > 0; }));
          },
      .prepare = prepareCardio,
      .activate = activateCardio,
      .skip = endCardioPreview,
  };
}

RewardEvent Events::shootingPractice() {
  return offering({.icon = "unstoppable",
                   .name = tr("Shooting Practice", "random event"),
                   .info = tr("Which Shot should the shooting coach make Unstoppable?")},
                  {.qualifies = canBeUnstoppable,
                   .apply = [](Card& card) { card.setParam(Param::unstoppable()); },
                   .caption = captioned("")});
}

RewardEvent Events::teamCulture() {
  return offering({.icon = "starter",
                   .name = tr("Team Culture", "random event"),
                   .info = tr("What should we focus on to build the team's identity?")},
                  {.qualifies =
                       [](const Card& card) {
                         return card.param(Param::ESSENTIAL) == 0 && hasRoomForText(card);
                       },
                   .apply = [](Card& card) { card.setParam(Param::essential()); },
                   .caption = captioned(tr("Upgrade", "imperative"))});
}

RewardEvent Events::trickOrTreat() {
  return {
      .icon = "trickOrTreat",
      .name = tr("Trick or Treat", "random event. Picking one of two options: speed or skill"),
      .info = tr("The shooting coach asks if we should focus on shooting speed or skill?"),
      .allow =
          [](const TeamRef& team) {
            return team->deck.findFirst(trickOrTreatFilter) ? RewardEvent::firstChoice : 0;
          },
      .prepare = prepareTrickOrTreat,
      .activate = activateTrickOrTreat,
  };
}

RewardEvent Events::sportsDrinkSponsor() {
  const auto raiseGains = [](Card& card) {
    for (auto& [key, param] : card.params) {
      if (isStaminaGain(param)) ++param.value;
    }
  };
  const auto listGains = [](const Card& card, Index) {
    std::vector<std::string> lines;
    for (const int gain : getStaminaGains(card)) {
      lines.push_back(describeChange(gain, gain + 1, "‡[gfx:NRG]"));
    }
    return join(lines, "\n");
  };
  return offering(
      {.icon = "double",
       .name = tr("Sports Drink Sponsor", "sports drink sponsor event"),
       .info = tr("Who will get energized by this new deal?", "sports drink sponsor event")},
      {.qualifies = [](const Card& card) { return !getStaminaGains(card).empty(); },
       .apply = raiseGains,
       .caption = listGains});
}

RewardEvent Events::equipmentUpgrade() {
  const auto caption = [](const Card& card, Index option) {
    const int draws = card.param(Param::DRAW);
    const std::string change = describeChange(draws, draws + 1, "‡[gfx:DRAW]");
    // One heading, over the middle option, serves all three.
    return option == 1 ? tr("Draw Cards", "number of cards to draw") + "\n" + change : change;
  };
  return offering(
      {.icon = "drawPlus",
       .name = tr("Equipment upgrade", "event. Equipment like tablets and wifi router."),
       .info = tr("The equipment manager got us new tablets with fast internet, allowing you to "
                  "explore more options during the game.",
                  "event")},
      {.qualifies = [](const Card& card) { return card.param(Param::DRAW) > 0; },
       .apply = [](Card& card) { card.addToParam(Param::DRAW, 1); },
       .caption = caption});
}

RewardEvent Events::mediaDay() {
  const auto isNoisyPlayer = [](const Card& card) {
    return card.param(Param::NOISE) > 0 && card.drop.scope == Drop::player;
  };
  const auto caption = [](const Card& card, Index) {
    return describeChange(card.param(Param::NOISE), card.param(Param::NOISE) + 1);
  };
  return offering({.icon = "media",
                   .name = tr("Media Day", "event"),
                   .info = tr("Let's get those fans hyped up for some of our players!", "event")},
                  {.qualifies = isNoisyPlayer,
                   .apply = [](Card& card) { card.addToParam(Param::NOISE, 1); },
                   .caption = caption});
}

RewardEvent Events::secondNature() {
  const auto canBeInstant = [](const Card& card) {
    return (card.is(CardTypes::Defense) || card.is(CardTypes::Assist)) &&
           card.param(Param::INSTANT) == 0 && isStackable(card);
  };
  return offering(
      {.icon = "clock",
       .name = tr("Second Nature", "event"),
       .info = tr("What should the players practice so they can execute it instantly on the court?",
                  "event")},
      {.qualifies = canBeInstant,
       .apply = [](Card& card) { card.setParam(Param::instant()); },
       .caption = captioned(tr("Make instant"))});
}

}  // namespace marrowick
