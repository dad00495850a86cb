#include "catalogue/catalogue.h"

#include <fmt/core.h>

#include "catalogue/entries.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "rules/cards/validation.h"
#include "rules/play/computer.h"

namespace marrowick {
namespace {

Card participantPrototype() {
  return {
      .name = "Team name",
      .cardType = CardTypes::Franchise,
      .cost = -1,
      .drop = {.tier = 9, .scope = Drop::never, .maxCPU = 0, .maxHuman = 0},
      .computeAI = defaultComputeAI(0),
      .extras = {{"energyMax", 3},
                 {"drawCount", 5},
                 {"handSize", 10},
                 {"score", 0},
                 {"fouls", 0},
                 {"rewards", std::make_shared<PlainTable>()}},
  };
}

}  // namespace

void buildCatalogue() {
  cards().add(std::string(participantPrototypeID), participantPrototype());

  // A copy limit of the computer's excludes only cards that are in the catalogue before its own: so
  // shots come before assists, those before actions, and team cards before defences.
  addTwoPointShots();
  addThreePointShots();
  addFreeThrows();
  addHindrances();
  addAssists();
  addAttackingActions();
  addTempoActions();
  addCoachingTeamCards();
  addCrowdTeamCards();
  addDrawingTeamCards();
  addStaminaTeamCards();
  addDefenses();
}

bool prepareCatalogue() {
  copyMissingDefaults(cards(), *getDefaultCard());
  if (!validateCards(cards())) return false;
  printAIpriorityList(cards());
  return true;
}

void dumpCuts() {
  MODDABLE(dumpCuts);
  constexpr std::string_view fadeOut = "-channel A -fx 'u * min(1, (1 - j / h) / 0.38)'";
  for (const auto& [id, card] : cards()) {
    if (card->gfx.cut != ArtCut::bottom) continue;
    rkLog(fmt::format("convert {0}@2x.png {1} {0}_fade@2x.png", card->gfx.file, fadeOut));
  }
}

}  // namespace marrowick
