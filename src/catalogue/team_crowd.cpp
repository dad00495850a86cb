// Team cards that work on the crowd, and on the referees.

#include "catalogue/effects.h"
#include "catalogue/entries.h"

namespace marrowick {
namespace {

using namespace Param;

// Gives TNoise::addIfScored the signature that fromStack takes for a card-end hook. The card just
// played does not matter here, and there are no targets to pass on, so an empty set stands in for
// them.
void cheerIfScored(Alerting& self, Card&) {
  TNoise::addIfScored(self, {});
}

Card superfans() {
  return {
      .name = tr("Superfans", "the loudest supporters"),
      .cardType = CardTypes::Team,
      .cost = 2,
      .ai = 99,
      .params = {noise(3)},
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 1, .maxHuman = 6},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::stack(),
                             TDescriptions::noiseWhenScored(card.param(NOISE))};
          },
      .hooks = {.onCardStart = TStack::onCardStart, .onCardEnd = fromStack(cheerIfScored)},
  };
}

// Fields not assigned here stay as specialOf returned them. The superfans text reads NOISE from
// the card it is given, so it prints 9 here without a text of its own.
Card superfansSpecial() {
  Card card = specialOf("superfans");
  card.cost = 3;
  card.params = {noise(9)};
  card.drop.tier = 3;
  card.drop.maxCPU = 3;
  card.gfx.cut = ArtCut::none;
  return destroyedAtHalftime(card);
}

// The number does not change the wording, so the singular and plural forms that nf takes are the
// same.
std::string raiseNoiseLine(const Card& card) {
  return nf(card.param(ADD), "+# to {noise:Noise} effect on all your cards that have it.",
            "+# to {noise:Noise} effect on all your cards that have it.");
}

// Raises NOISE on the cards themselves, so repeated plays add up: with ADD at 5, a card with 3
// noise goes to 8, then to 13. Cards in the owner's removePile are left out.
void raiseNoiseOfCards(Alerting& self, const Targets&) {
  const Participant& owner = self.actor;
  for (const Pile* pile : {&owner.discardPile, &owner.drawPile, &owner.hand, &owner.stack}) {
    for (const CardPtr& card : *pile) {
      // Without this check, a card that makes no noise would start making some.
      if (card->param(NOISE) <= 0) continue;
      card->addToParam(NOISE, self.card.param(ADD));
      // The raise applies in all four piles, but the view is told just about cards in a visible
      // one.
      if (isVisiblePile(self.game, *pile)) matchView().descriptionChanged(*card, Showing::queued);
    }
  }
}

Card freeFood() {
  return {
      .name = tr("Free Food", "a treat for the crowd"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 100,
      .params = {boostable(ADD, 5)},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 2, .maxHuman = 2},
      .description =
          [](const Card& card, bool) {
            return TextLines{raiseNoiseLine(card), TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = raiseNoiseOfCards},
  };
}

// Raises noise through the same onCardPlay effect as freeFood. That effect and raiseNoiseLine both
// read ADD, so the 8 set here changes the result and the text together.
Card freeFoodSpecial() {
  Card special = specialOf("freeFood");
  special.cost = 1;
  special.params = {boostable(ADD, 8)};
  special.description = [](const Card& card, bool) {
    return TextLines{raiseNoiseLine(card), TDescriptions::destroy()};
  };
  // Has to agree with the destroy line in the description above. Assigning this one hook leaves
  // the others in place.
  special.hooks.onCardStart = destroyedWhenPlayed();
  return special;
}

// The noise is made before boostItself runs, so the first play counts 7 and a boost shows from the
// next play on. The turn-end hook goes with the last line of the text.
Card mascot() {
  return {
      .name = tr("Mascot", "a team's mascot"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 99,
      .params = {instant(), noise(7)},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::noise(card.param(NOISE)), tr("{boost:Boost}"),
                             TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardPlay = inOrder(TNoise::onCardPlay, boostItself),
                .onTurnEnd = TActions::removeIfHeld},
      .computeAI = guarded([](Card& card, Game& game, Participant& side) {
        TNoise::computeAI(card, game, side, 2, 99);
      }),
  };
}

Card highlightReel() {
  return {
      .name = tr("Highlight Reel", "a video of the best plays"),
      .cardType = CardTypes::Team,
      .cost = 2,
      .ai = 99,
      .params = {noise(25)},
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 2, .maxHuman = 3},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::noise(card.param(NOISE)), TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = TNoise::onCardPlay},
  };
}

// The text is replaced along with onCardStart because the base card speaks of removal and this one
// is destroyed. The noise effect itself is kept and reads the new value of 50.
Card highlightReelSpecial() {
  Card special = specialOf("highlightReel");
  special.cost = 3;
  special.params = {noise(50)};
  special.drop.maxCPU = 3;
  special.description = [](const Card& card, bool) {
    return TextLines{TDescriptions::noise(card.param(NOISE)), TDescriptions::destroy()};
  };
  special.hooks.onCardStart = destroyedWhenPlayed();
  return special;
}

// Shared by taunt and complainToRefs. The position is picked anew at each call, so two plays can
// hit different positions.
void forceTechnicalFreeThrow(Alerting& self, const Targets&) {
  TActions::force(self, cardEntry("technicalFreeThrow"), randomPlayerPosition());
}

// Noise comes first and the forced free throw second, the same order as in the text.
Card taunt() {
  return {
      .name = tr("Taunt", "mocking the opponent"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 85,
      .params = {noise(14)},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 2, .maxHuman = 3, .minlevel = 3},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::noise(card.param(NOISE)),
                             tr("{force:Force} a [card:technicalFreeThrow]."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(TNoise::onCardPlay, forceTechnicalFreeThrow)},
  };
}

void forceRandomHindrance(Alerting& self, const Targets&) {
  // With no Hindrance to pick, the pointer is null and this step does nothing. In complainToRefs
  // the free throw that follows is still forced.
  if (Card* hindrance = randomCardOfType(self.game, CardTypes::Hindrance)) {
    TActions::force(self, *hindrance);
  }
}

// Has no params, since neither of its effects takes a number from the card. A change in what is
// forced therefore has to be made in the two functions and in the text.
Card complainToRefs() {
  return {
      .name = tr("Complain to the Refs", "arguing with the referees"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 85,
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1, .minlevel = 5},
      .gfx = {.file = "cards/complain", .shotIsRight = true, .cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{
                tr("{force:Force} a random {Hindrance:Hindrance} and a [card:technicalFreeThrow]."),
                TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardPlay = inOrder(forceRandomHindrance, forceTechnicalFreeThrow),
                .onTurnEnd = TActions::removeIfHeld},
  };
}

}  // namespace

// The one function here with a name visible outside, as the rest sits in an unnamed namespace.
// Base keys such as "superfans" are the same strings that specialOf is called with above, so
// rename both together.
void addCrowdTeamCards() {
  addEntries({
      {"superfans", superfans},
      {"superfansSpecial", superfansSpecial},
      {"freeFood", freeFood},
      {"freeFoodSpecial", freeFoodSpecial},
      {"mascot", mascot},
      {"highlightReel", highlightReel},
      {"highlightReelSpecial", highlightReelSpecial},
      {"taunt", taunt},
      {"complainToRefs", complainToRefs},
  });
}

}  // namespace marrowick
