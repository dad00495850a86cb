#include "season/rewards/deck_events.h"

#include <set>

#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "rules/cards/cards.h"
#include "season/rewards/event_options.h"
#include "season/season.h"

namespace marrowick {
namespace {

/// Training and trading show the team's card first, and then this many to replace it.
constexpr std::size_t alternatives = 2;

std::vector<std::string_view> getUpgradeIDs(const Card& card) {
  if (card.is("deflection")) return {"steal", "fastBreak"};
  if (card.is("rebound")) return {"boxOut", "offensiveRebound", "postup"};
  if (card.is("jabStep")) return {"pumpFake", "upAndUnder"};
  if (card.is("pass")) return {"behindTheBackPass", "fullCourtPass", "lobPass", "skipPass"};
  if (card.is("three")) return {"buzzerBeater", "cornerThree", "deepThree", "openThree", "splash"};
  if (card.is("layup")) return {"circusShot", "dunk", "fadeawayJumpShot", "hookShot", "floater"};
  return {};
}

void addOptionToDeck(RewardEvent& self, Index option) {
  self.data.team->deck.push_back(Events::offeredCard(self, option));
}

void offerFromDeck(RewardEvent& event, Team& team, const Pile& candidates,
                   const std::string& caption) {
  event.data = {.team = team.shared_from_this()};
  for (const CardPtr& card : Events::drawOptions(candidates)) {
    event.data.drops.push_back({caption, card});
  }
}

EventOffer offerNewCard(std::string_view cardID, std::string caption = {}) {
  return {std::move(caption), cloneCard(cardEntry(cardID))};
}

/// An event that hands out special cards comes up less often once the deck has two of them.
int allowSpecials(int copiesHeld) {
  return copiesHeld >= 2 ? RewardEvent::secondChoice : RewardEvent::firstChoice;
}

Pile getTrainableCards(const Pile& deck) {
  return Events::cardsMatching(
      deck, [&](const Card& card) { return getCardUpgrades(card, deck).size() >= alternatives; });
}

void prepareTraining(RewardEvent& self, Team& team) {
  self.data = {.team = team.shared_from_this()};
  // Each card's upgrades are asked for once, since a replacement may answer otherwise next time.
  std::vector<std::pair<CardPtr, Pile>> trainable;
  for (const CardPtr& card : Pile(team.deck)) {
    Pile upgrades = getCardUpgrades(*card, team.deck);
    if (upgrades.size() >= alternatives) trainable.emplace_back(card, std::move(upgrades));
  }
  const std::optional<Index> chosen =
      singlePassRandomArraySelect(trainable, [](const auto&) { return true; });
  // The card that was kept after the game may have used up the last room for an upgrade.
  if (!chosen) return;

  const CardPtr own = trainable[*chosen].first;
  Pile upgrades = std::move(trainable[*chosen].second);
  shuffle(upgrades);
  self.data.drops.push_back({tr("Your card"), own});
  for (Index index; index < alternatives; ++index) {
    const CardPtr upgrade = cloneCard(*upgrades[index]);
    upgrade->position = own->position;
    self.data.drops.push_back(
        {tr("UPGRADE",
            "Verb. Card upgrades another card. If too long, you can use a word like: REPLACE"),
         upgrade});
  }
}

void replaceCard(Pile& deck, const Card& old, const CardPtr& replacement) {
  deck.push_back(replacement);
  deck.remove(old);
}

bool isTradeable(const Card& card) {
  return !card.is(CardTypes::Shot) && !card.is("block");
}

bool isTradingPartner(const TeamPtr& team) {
  return team->selected == TeamControl::computer &&
         std::cmp_greater_equal(team->deck.countMatching(isTradeable), alternatives);
}

Pile getTradeOptions(const Team& partner, const Card& wanted) {
  std::set<std::string> names{wanted.name};
  Pile options;
  for (const CardPtr& card : partner.deck) {
    if (isTradeable(*card) && names.insert(card->name).second) options.push_back(card);
  }
  if (options.size() >= alternatives) {
    shuffle(options);
  } else {
    // Any card will do then, but for the one on offer already: a card can be shown only once.
    for (const CardPtr& card : partner.deck) {
      if (!options.holds(*card)) options.push_back(card);
    }
  }
  options.resize(alternatives);
  return options;
}

std::string describeTrade(const Team& partner, const Card& wanted) {
  const std::string gold = "[color:#ffc855]";
  const std::string pattern =
      tr("[TEAM] is offering two options for your [CARD]", "random event. Trade option.");
  // The card goes in first, because a team can be given any name, "[CARD]" too.
  const std::string withCard = stringReplaceAll(pattern, "[CARD]", gold + wanted.name, 1);
  return stringReplaceAll(withCard, "[TEAM]", gold + partner.name + "[color:#eeeeee]", 1);
}

void prepareTrade(RewardEvent& self, Team& team) {
  self.data = {.team = team.shared_from_this()};
  if (team.deck.empty()) return;
  const CardPtr own = randomElement(team.deck);
  const std::optional<Index> chosen = singlePassRandomArraySelect(season().teams, isTradingPartner);
  if (!chosen) return;

  const TeamPtr partner = season().teams.at(*chosen);
  self.info = describeTrade(*partner, *own);
  self.data.other = partner;
  self.data.drops.push_back({tr("Your card"), own});
  for (const CardPtr& card : getTradeOptions(*partner, *own)) {
    self.data.drops.push_back(
        {tr("TRADE FOR:", "Verb. select the card to trade for. Make it short"), card});
  }
}

void activateTrade(RewardEvent& self, Index option) {
  if (option == 0 || !self.data.other) return;
  const CardPtr own = Events::offeredCard(self, 0);
  const CardPtr theirs = Events::offeredCard(self, option);
  replaceCard(self.data.team->deck, *own, theirs);
  replaceCard(self.data.other->deck, *theirs, own);
}

Pile getRepeatableCards(const Pile& deck) {
  return Events::cardsMatching(
      deck, [&](const Card& card) { return hasRoomFor(deck, card, card.drop.maxHuman); });
}

}  // namespace

Pile getCardUpgrades(const Card& card, const Pile& deck) {
  MODDABLE(getCardUpgrades, card, deck);
  Pile upgrades;
  for (const std::string_view id : getUpgradeIDs(card)) {
    Card& entry = cardEntry(id);
    if (entry.drop.isUnlockedAt(season().level.index) &&
        hasRoomFor(deck, entry, entry.drop.maxHuman))
      upgrades.add(entry);
  }
  return upgrades;
}

RewardEvent Events::trainingDay() {
  return {
      .icon = "training",
      .name = tr("Training day", "random event"),
      .info = tr("What should your staff focus on in the next training session?", "random event"),
      .hasArrow = true,
      .allow =
          [](const TeamRef& team) {
            return getTrainableCards(team->deck).empty() ? 0 : RewardEvent::firstChoice;
          },
      .prepare = prepareTraining,
      .activate =
          [](RewardEvent& self, Index option) {
            if (option > 0) {
              replaceCard(self.data.team->deck, *Events::offeredCard(self, 0),
                          Events::offeredCard(self, option));
            }
          },
  };
}

RewardEvent Events::trade() {
  return {
      .icon = "trade",
      .name = tr("Trade", "random event. trade cards or players with other team"),
      .hasArrow = true,
      .allow =
          [](const TeamRef& team) {
            const bool hasPartner = std::ranges::any_of(season().teams, isTradingPartner);
            return hasPartner && !team->deck.empty() ? RewardEvent::firstChoice : 0;
          },
      .prepare = prepareTrade,
      .activate = activateTrade,
  };
}

RewardEvent Events::homecourtAdvantage() {
  return {
      .icon = "home",
      .name = tr("Homecourt Advantage", "random event"),
      .info = tr("What should we do to make our fans go wild?"),
      .allow =
          [](const TeamRef& team) {
            return allowSpecials(team->deck.countCopies("superfansSpecial"));
          },
      .prepare =
          [](RewardEvent& self, Team& team) {
            self.data = {
                .team = team.shared_from_this(),
                .drops = {offerNewCard("superfansSpecial"), offerNewCard("freeFoodSpecial"),
                          offerNewCard("highlightReelSpecial")}};
          },
      .activate = addOptionToDeck,
  };
}

RewardEvent Events::filmSession() {
  return {
      .icon = "destroy",
      .name =
          tr("Film session", "event. basketball team watching recording of their previous game"),
      .info =
          tr("You notice some mistakes that need correcting. Select a card to destroy:", "event"),
      .allow = [](const TeamRef& team) { return countOptions(team->deck); },
      .prepare =
          [](RewardEvent& self, Team& team) {
            offerFromDeck(self, team, team.deck,
                          tr("Remove", "Verb. Imperative. Remove card from deck."));
          },
      .activate =
          [](RewardEvent& self, Index option) {
            self.data.team->deck.remove(*Events::offeredCard(self, option));
          },
  };
}

RewardEvent Events::putInTheReps() {
  return {
      .icon = "add",
      .name = tr("Put in the reps", "event. reps = repetitions during training"),
      .info = tr("What should we focus on?", "event"),
      .allow = [](const TeamRef& team) { return countOptions(getRepeatableCards(team->deck)); },
      .prepare =
          [](RewardEvent& self, Team& team) {
            offerFromDeck(self, team, getRepeatableCards(team.deck),
                          tr("Duplicate", "Verb. Imperative. Get a copy of a card."));
          },
      .activate =
          [](RewardEvent& self, Index option) {
            self.data.team->deck.push_back(cloneCard(*Events::offeredCard(self, option)));
          },
  };
}

RewardEvent Events::veteranCoachAdvice() {
  const auto prepare = [](RewardEvent& self, Team& team) {
    self.data = {.team = team.shared_from_this(),
                 .drops = {offerNewCard("superstarSpecial",
                                        tr("Focus on players", "in basketball team.imperative")),
                           offerNewCard("analyticsSpecial",
                                        tr("Focus on stats", "coach and statistics.imperative"))}};
  };
  return {
      .icon = "veteranCoach",
      .name = tr("Veteran Coach Advice", "event"),
      .info =
          tr("You got some tips from a legendary retired coach. What do you take away?", "event"),
      .allow =
          [](const TeamRef& team) {
            return allowSpecials(team->deck.countCopies("superstarSpecial") +
                                 team->deck.countCopies("analyticsSpecial"));
          },
      .prepare = prepare,
      .activate = addOptionToDeck,
  };
}

}  // namespace marrowick
