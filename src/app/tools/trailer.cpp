/*
 * Plays a filmed intro over a staged test match and ends it on a card in the player's hand. The
 * match is set up first; then the actors of the film are created, mostly hidden, and the whole
 * film is queued as transitions before any of it is seen. Steps queued while a `Parallel` or
 * `Sequence` object is alive belong to that group, so the braces and the scopes of the functions
 * shape the timing. The film's last card gives way to the real one, which carries the same
 * picture.
 */
#include "app/tools/trailer.h"

#include <fmt/core.h>

#include "app/tools/test_screens.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/game_clock.h"
#include "match/hud/scoreboard.h"
#include "match/match_screen.h"
#include "rules/cards/cards.h"
#include "rules/play/dispatch.h"
#include "season/season.h"
#include "season/teams/teams_file.h"
#include "widgets/cards/card_actor.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr std::string_view shotArt = "trailer/tri.png";
constexpr Point ballPlace{0, 120};

// Holds only the ids of the actors. Queued steps copy the ids they need, so the struct may be gone
// long before the film ends.
struct Stage {
  ActorId background;
  ActorId still;
  ActorId ball;
  ActorId dribble;
  ActorId jumpShot;
  ActorId shade;
  // The letters of both words in one run, which `tightening` relies on.
  std::vector<ActorId> letters;
  ActorId magnifiedCard;
  ActorId card;
};

/// Answers the card of the hand that the intro turns into.
CardPtr stageMatch(Game& game) {
  game.gameClock.secondsPassed = 1125;
  game.player->energyCurrent = 12;
  game.player->score = 35;
  game.enemy->score = 42;
  redrawClock();
  setStaminaTextDelayed(game, *game.player);
  setScoreDelayed(*game.player);
  setScoreDelayed(*game.enemy);

  // The third card, which exists because `trailer` has checked the size of the hand.
  const CardPtr shot = game.player->hand.at(2);
  setInputFocus(shot->okvirID, false);
  matchScreen().selectedCard = shot->actorID;
  positionCards(game, {});
  // The hand's card gets the picture of the film's card, so that the change from one to the other
  // does not show.
  rkSetImage(shot->slikaID, shotArt);
  rkSetOffset(shot->slikaID, {-134, -166});
  // Hidden for the length of the film; `trailer` queues its return as one of the last steps.
  transitionVisible(shot->actorID, false);
  return shot;
}

ActorId createAnimation(ActorId layer, const std::string& frameList) {
  const ActorId actor = createLayer(layer, "trailer animation");
  rkLoadAnimation(actor, "bounce",
                  {.frameListFile = frameList, .framesDirectory = "trailer/frames/", .fps = 24});
  rkSetAnimation(actor, "bounce");
  rkSetVisible(actor, false);
  return actor;
}

/// How much closer than the usual gap a letter of the title stands to the one before it, by its
/// place in the whole title.
constexpr double tightening(std::size_t letter) {
  switch (letter) {
    // The ten letters of the first word have the places 0 to 9, so these are the N, the second P
    // and the L of the second word.
    case 11: return 5;
    case 16: return 20;
    case 19: return 10;
    default: return 0;
  }
}

void addWord(Stage& stage, ActorId layer, std::string_view word, Point at) {
  constexpr double letterGap = 25;
  for (const char letter : word) {
    // The count of letters so far is the place of this one. For place 16, the gap shrinks from 25
    // to 5.
    at.x -= tightening(stage.letters.size());
    const Label label = createLabel(layer, {&letter, 1}, {.font = "BIG", .at = at});
    rkSetVisible(label.actor, false);
    stage.letters.push_back(label.actor);
    at.x += label.size.w + letterGap;
  }
}

ActorId createShotCard(ActorId parent, bool withArt) {
  // A copy, so that the new name and picture do not change the catalogue's card.
  const auto card = std::make_shared<Card>(cardEntry("three"));
  card->name = tr("Three", "3-point shot");
  card->gfx = {.file = std::string(shotArt), .transparent = !withArt};
  return createCardActor(parent, *card, false);
}

Stage createStage(ActorId layer) {
  rkSetBackgroundColor(palette::menuBackground);
  Stage stage{.background = createPicture(layer, "trailer/orange.png"),
              .still = createPicture(layer, "trailer/frames/fino0601.png"),
              .ball = createPicture(layer, "trailer/ball.png", {.at = ballPlace, .rotation = 90}),
              .dribble = createAnimation(layer, "gfx/trailer/list2.txt"),
              .jumpShot = createAnimation(layer, "gfx/trailer/list1.txt"),
              .shade = createPicture(layer, "trailer/shade.png", {.at = ballPlace})};
  repeatTransition(stage.ball, forever, [] { rkRotateBy(1580, 10); });

  // The font must be loaded before the words are laid out with it, since each letter's width sets
  // the place of the next.
  rkLoadFont("BIG", fonts::headlineFace, {.size = 140, .outline = 5});
  addWord(stage, layer, "ABSOLUTELY", {-900, -520});
  addWord(stage, layer, "UNSTOPPABLE", {-400, 380});

  stage.magnifiedCard = createLayer(layer, "magnified card", {0, 400});
  rkSetScale(stage.magnifiedCard, 3.5);
  // The card is scaled to a height of 1000 within its layer. The layer's own 3.5 makes that 3500
  // at first, and 1000 once the film has shrunk the layer to 1.
  rkSetScale(createShotCard(stage.magnifiedCard, false), 1000 / cardSize.h);
  stage.card = createShotCard(layer, true);
  rkSetVisible(stage.card, false);
  return stage;
}

void queueVisible(const std::vector<ActorId>& actors, bool visible) {
  for (const ActorId actor : actors) transitionVisible(actor, visible);
}

void queueMorph(ActorId actor, Point place, Scale scale, double seconds) {
  // Lasts until the function returns, so the move and the scaling run side by side and the whole
  // counts as one step for the caller.
  const Parallel together;
  rkSetActor(actor);
  rkMoveTo(place, seconds);
  rkScaleTo(scale, seconds);
}

void queueTitle(const Stage& stage) {
  const Sequence title;
  for (const ActorId letter : stage.letters) {
    // No language has this code: the title is switched on by hand, for a recording that wants it.
    transitionVisible(letter, engine().lang == "nen");
    // The wait is queued even when the letters stay hidden. The 21 letters take 2.1 seconds in
    // all.
    rkWait(0.1);
  }
}

void queueBallIntoHand(const Stage& stage) {
  {
    const Parallel together;
    for (const ActorId actor : {stage.ball, stage.shade})
      queueMorph(actor, {-75, 113}, {0.09, 0.095}, 0.8);
    // Runs beside the two morphs above, as it is opened while `together` is alive.
    const Sequence darkening;
    // From 255 down to 0 in steps of 17 makes 16 shades, which take about 0.11 seconds, so the
    // ball is black long before its move of 0.8 seconds is over.
    for (int grey = 255; grey >= 0; grey -= 17) {
      // Runs when the queue gets here, so it takes copies: the loop's variable is gone by then.
      rkExecuteCode([ball = stage.ball, grey] { rkSetColor(ball, {grey, grey, grey}); });
      rkWait(0.007);
    }
  }
  queueVisible({stage.ball, stage.shade, stage.still}, false);
  transitionVisible(stage.dribble, true);
  for (const ActorId animation : {stage.dribble, stage.jumpShot}) {
    // Both clips start over at the same moment, although the jump shot comes into view only 2.3
    // seconds later. Moving one reset would change the frame at which it appears.
    rkExecuteCode([animation] { rkAnimationReset(animation, 0); });
  }
}

void queueShotIntoCard(const Stage& stage) {
  // Takes effect while the film is still being queued, which goes unseen because the actor is
  // hidden. The later move by -1150 brings it from 1150 to 0.
  rkSetPosition(stage.jumpShot, {1150, 0});
  {
    const Parallel handOver;
    rkSetActor(stage.dribble);
    rkMoveBy({-1200, 0}, 1);
    // Also makes the jump shot the current actor, so the move that follows is its own. As both
    // moves are in one group, one clip slides out while the other slides in.
    transitionVisible(stage.jumpShot, true);
    rkMoveBy({-1150, 0}, 1);
  }
  transitionVisible(stage.dribble, false);
  {
    const Parallel zoomOut;
    // The background, the clip and the card shrink together for 0.7 seconds, so that the film
    // seems to become the picture on the card. The card used here has no art of its own, as the
    // clip stands in its place.
    queueMorph(stage.background, {0, -180}, {0.33, 0.55}, 0.7);
    queueMorph(stage.jumpShot, {0, -180}, 0.42, 0.7);
    queueMorph(stage.magnifiedCard, {0, -30}, 1, 0.7);
  }
  queueVisible({stage.background, stage.jumpShot, stage.magnifiedCard}, false);
  transitionVisible(stage.card, true);
  // The complete card replaces the three actors, drops to 0.8 of its size at once and springs back
  // within 0.1 seconds.
  rkScaleTo(0.8, atOnce);
  rkScaleTo(1, 0.1);
}

void queueIntro(const Stage& stage) {
  rkWait(5);
  // From here on, the title and the film run side by side until the function returns. The film's
  // waits and moves add up to 2 + 0.8 + 2.3 + 1.8 + 0.6 + 0.8, or 8.3 seconds. The letters are
  // hidden after 6.9 of them, long after the last has appeared at about 2.
  const Parallel together;
  queueTitle(stage);
  const Sequence film;
  rkWait(2);
  queueBallIntoHand(stage);
  rkWait(2.3);
  queueShotIntoCard(stage);
  queueVisible(stage.letters, false);
  rkWait(0.6);
  rkSetActor(stage.card);
  // Carries the card down towards the hand and hides it there, where the real card takes over.
  rkMoveTo({0, 309}, 0.8);
  rkTransitionVisible(false);
}

}  // namespace

void playTrailer(Index team1, Index team2) {
  MODDABLE(playTrailer, team1, team2);
  constexpr int shotClock = 7;
  constexpr int veryFast = 4;
  // Testing the larger of the two covers both teams before anything is changed.
  if (std::max(team1, team2) >= allTeams().size()) {
    return reportError(fmt::format("There are {} teams, not {}", allTeams().size(),
                                   std::max(team1, team2).ordinal()));
  }
  const std::pair names(allTeams()[team1]->name, allTeams()[team2]->name);
  setLoopVolume(LoopSlot::music, 0, 0);
  prepareTrailer();
  season().cardsPlayed = 0;
  // `testMatch` plays the season's first two teams, so the chosen names are put on these. Only the
  // names come from the chosen teams, not their cards.
  std::tie(season().team(0).name, season().team(1).name) = names;
  testMatch(shotClock);
  trailer();
  // Set after the film has been queued, for the play that follows it.
  engine().animationSpeed04 = engine().autoplaySpeed04 = veryFast;
  rnPressKey(escapeKeyCode);
}

void prepareTrailer() {
  MODDABLE(prepareTrailer);
  Pile pile;
  for (const char* id : {"splash", "pass", "three", "clutch", "buzzerBeater"}) {
    Card& entry = cardEntry(id);
    // Set on the catalogue's entry before the clone is taken, since the clone copies it from
    // there.
    entry.drop.scope = Drop::team;  // So that no clone is given a player.
    pile.push_back(cloneCard(entry));
  }
  // Replaces the whole pile, so a second call does not add the cards twice.
  cards().trailerCards = pile;
}

void trailer() {
  MODDABLE(trailer);
  // Must be above the place of the card that `stageMatch` takes, which is 2.
  constexpr int cardsShown = 3;
  const Game& game = currentGame();
  if (!game.player || !game.enemy || length(game.player->hand) < cardsShown) {
    throw ScriptError(
        fmt::format("it stages a match whose bottom side holds {} cards, and {}", cardsShown,
                    game.player ? fmt::format("it holds {}", length(game.player->hand))
                                : std::string("there is no match")));
  }
  const CardPtr shot = stageMatch(currentGame());
  // The film lasts over 13 seconds, with its opening wait of 5. The permission is therefore
  // withdrawn by a queued step at the very end, and not as soon as the queue is built.
  rnTransitionAllowLongRunning(true);
  queueIntro(createStage(engine().achievementLayer));
  transitionVisible(shot->actorID, true);
  rkExecuteCode([] { rnTransitionAllowLongRunning(false); });
}

}  // namespace marrowick
