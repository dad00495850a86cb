/*
 * Sets up a match and answers questions about its two sides and their piles. Sides and piles are
 * told apart by address, so a copy of a pile is not recognised as the original. getPileName and
 * sharePile both rely on findPileName and try player before enemy. createNewGame does not make its
 * match the current one; that takes a call to setCurrentGame.
 */
#include "rules/match/game.h"

#include "core/installed.h"
#include "core/scripting/script_form.h"

namespace marrowick {
namespace {

struct NamedPile {
  std::string_view name;
  Pile Participant::*pile;
};

// A side's pile that is missing from this table would be unknown to getPileName and copied by
// sharePile. The deck is not listed because a side holds it by pointer.
constexpr std::array<NamedPile, 7> ownPiles{{
    {"hand", &Participant::hand},
    {"stack", &Participant::stack},
    {"drawPile", &Participant::drawPile},
    {"discardPile", &Participant::discardPile},
    {"removePile", &Participant::removePile},
    {"destroyPile", &Participant::destroyPile},
    {"rewards", &Participant::rewards},
}};

/// Empty for a pile that is not the side's.
std::string_view findPileName(const Participant& side, const Pile& pile) {
  for (const NamedPile& own : ownPiles) {
    if (&(side.*own.pile) == &pile) return own.name;
  }
  return &pile == side.deck.get() ? "deck" : "";
}

}  // namespace

EXPOSE(Game, current<CurrentGame>().game);

// The pointer must not be null here; setCurrentGame is what replaces it.
Game& currentGame() {
  return *current<CurrentGame>().game;
}

void setCurrentGame(GamePtr game) {
  current<CurrentGame>().game = std::move(game);
}

GamePtr createNewGame(const MatchSetup& setup) {
  MODDABLE(createNewGame, setup);
  const auto game = std::make_shared<Game>();
  game->setup = setup;
  // The clock holds regulation as a whole: quarters of 12 minutes give 4 * 12 = 48.
  game->gameClock.minutesToPlay = quartersInGame * setup.quarterMinutes;
  game->shotClockRemaining = setup.shotClock;
  return game;
}

Participant& getOtherActor(const Game& game, const Participant& actor) {
  MODDABLE(getOtherActor, game, actor);
  return &actor == game.player.get() ? *game.enemy : *game.player;
}

// Scripts may ask about nil, and get `player` for it as for any side but `player`.
SCRIPT_FORM(
    getOtherActor,
    [](const Game& game, const Participant* actor) -> Participant& {
      return actor ? getOtherActor(game, *actor) : *game.player;
    },
    [](const Game& game, const Participant& actor) {
      return std::tuple<const Game&, const Participant*>(game, &actor);
    });

bool isActorHome(const Game& game, const Participant& actor) {
  MODDABLE(isActorHome, game, actor);
  return &actor == (game.isHomeGame ? game.player : game.enemy).get();
}

bool actorIsPlayer(const Game& game, const Participant& actor) {
  MODDABLE(actorIsPlayer, game, actor);
  // True for the player's side even when no human plays it, and for a human enemy too, so both
  // sides of one match can answer true.
  return &actor == game.player.get() || actor.isHuman();
}

bool isVisiblePile(const Game& game, const Pile& pile) {
  MODDABLE(isVisiblePile, game, pile);
  return &pile == &game.player->hand || &pile == &game.player->stack ||
         &pile == &game.enemy->hand || &pile == &game.enemy->stack;
}

std::string getPileName(const Game& game, const Pile* pile) {
  MODDABLE(getPileName, game, pile);
  if (!pile) return "InvalidPile";
  for (const ParticipantPtr& side : {game.player, game.enemy}) {
    if (const std::string_view name = findPileName(*side, *pile); !name.empty()) {
      // Gives names such as Player.hand or Enemy.deck.
      return std::string(side == game.player ? "Player." : "Enemy.").append(name);
    }
  }
  return "unknown";
}

PilePtr sharePile(const Game& game, Pile& pile) {
  for (const ParticipantPtr& side : {game.player, game.enemy}) {
    // The deck has a shared owner of its own, which is handed out. This must come before the next
    // test, which would match the deck too but keep only the side alive, not a deck that the side
    // has since replaced.
    if (&pile == side->deck.get()) return side->deck;
    // Shares ownership of the side while pointing at its member, so the pile lives as long as the
    // result does.
    if (!findPileName(*side, pile).empty()) return {side, &pile};
  }
  // A pile of neither side is copied, so changes made through the result do not reach the
  // original.
  return std::make_shared<Pile>(pile);
}

// As the campaign's own fields take them, which the setup is copied from.
void describe(Fields<MatchSetup>& fields) {
  const Range setting{0, largestLevelSetting};
  fields.add("secondsPerMove", &MatchSetup::secondsPerMove, Range{0, longestMove});
  // Over four quarters, 1 to 60 minutes make 4 to 240 in all, the range that minutesToPlay takes.
  fields.add("quarterMinutes", &MatchSetup::quarterMinutes, Range{1, longestQuarterMinutes});
  fields.add("competitionIndex", &MatchSetup::competitionIndex);
  fields.add("currentFixture", &MatchSetup::currentFixture, Range{1, latestGameDay});
  fields.add("levelIndex", &MatchSetup::levelIndex, Range{1, highestLevel});
  fields.add("shotClock", &MatchSetup::shotClock, setting);
  fields.add("draw", &MatchSetup::draw, setting);
  fields.add("stamina", &MatchSetup::stamina, setting);
}

void describe(Fields<Game>& fields) {
  fields.addFieldsOf(&Game::setup);
  // The rules hold references to the sides while a mod's hooks run.
  fields.addReadOnly("player", &Game::player);
  fields.addReadOnly("enemy", &Game::enemy);
  fields.add("currentActor", &Game::currentActor);
  fields.add("isHomeGame", &Game::isHomeGame);
  fields.add("gameClock", &Game::gameClock);
  fields.add("shotClockRemaining", &Game::shotClockRemaining);
  fields.add("noise", &Game::noise);
  fields.add("action", &Game::action);
  fields.add("avoidDiscardAtEndOfRound", &Game::avoidDiscardAtEndOfRound);
  fields.add("isAutoPlayActive", &Game::isAutoPlayActive);
  fields.add("aiComputed", &Game::aiComputed);
  fields.add("isValidatingCards", &Game::isValidatingCards);
  fields.add("scheduleStaminaAnimationsOnMain", &Game::scheduleStaminaAnimationsOnMain);
  fields.add("blockDrawSfx", &Game::blockDrawSfx);
  fields.add("cheerSfxPeriod", &Game::cheerSfxPeriod);
  fields.allowAnnex(&Game::screen);
  fields.allowExtras(&Game::extras);
}

}  // namespace marrowick
