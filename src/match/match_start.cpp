/*
 * Takes a match onto its screen, through its breaks and off again. Starting one makes a new game
 * current, wipes the screen's state, builds the table, deals, fires the first turn's event and
 * only then builds the sides and lays out the cards. What is built goes by its actor id into the
 * one `MatchScreen`, where later steps find it, so their order matters. Breaks leave that screen
 * standing and change the crowd, the music, the focus and the keys.
 */
#include "match/match_start.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/input/keyboard.h"
#include "engine/input/screen_hooks.h"
#include "engine/scene/actors.h"
#include "match/controls/auto_play.h"
#include "match/controls/navigation.h"
#include "match/controls/pacing.h"
#include "match/controls/turn_controls.h"
#include "match/hud/banners.h"
#include "match/hud/crowd.h"
#include "match/hud/game_clock.h"
#include "match/hud/piles.h"
#include "match/hud/scoreboard.h"
#include "match/hud/shot_clock.h"
#include "match/hud/stamina.h"
#include "match/hud/tutorial.h"
#include "match/hud/warnings.h"
#include "match/match_screen.h"
#include "match/table/selection.h"
#include "rules/play/dispatch.h"
#include "rules/play/turns.h"
#include "season/progress/achievements.h"
#include "season/schedule/played_match.h"
#include "widgets/inspection.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

// How the crowd's loop fades, in milliseconds.
constexpr int slowFade = 2000;
constexpr int briskFade = 1000;
// Milliseconds too, and short enough to be heard as a sudden start or stop.
constexpr int cut = 100;

ActorId resetMatchScreen() {
  const ActorId root = resetScreen(ScreenId::match, {.backdrop = "court"});
  // Replaces the whole record, keeping nothing but the new root. Ids, remembered places and the
  // auto play state of an earlier match are gone before anything new is built.
  matchScreen() = {{.actorID = root}};
  setVisibleScreen(engine(), root);
  raiseScreen(root);
  rkSetBackgroundColor(palette::courtBackground);
  return root;
}

/// The info button comes first: the indicators take taps only on a screen that has one.
void createCornerButtons(ActorId root, ActorId layer) {
  constexpr Point info{809, -490};
  constexpr Point hint{-50, -160};
  createSettingsButton(layer);
  createInfoButton(root, layer, info, hint, matchScreen());
}

/// All that dealing the opening hands draws on.
void createTable(Game& game, ActorId layer) {
  createSilhouette(layer);
  createPileIcons(game, layer);
  createHandFullNotice(layer);
  createAutoPlayButton(layer);
  // The ball and the cards are later put on this layer, so it has to exist before the first card
  // is dealt.
  matchScreen().cardLayer = createLayer(layer, "match card layer");
  matchScreen().staminaAnimationLayer = createLayer(layer, "stamina animations");
  createClock(layer);
}

/// All that shows what the two sides are.
void createSides(Game& game, ActorId layer) {
  MatchScreen& screen = matchScreen();
  createScoreboard(layer, *game.player, false);
  createScoreboard(layer, *game.enemy, true);
  screen.hud.staminaIconLayer = createStaminaIcon(game, layer);
  // A setup with a shot clock of 0 plays without one, and gets no indicator.
  if (game.setup.shotClock > 0) createShotclock(layer);
  createEndTurnButton(screen.cardLayer);
  // The scoreboards and the stamina icon were made after these layers and would cover them. Each
  // pass lifts one to the top, so the last, the notice of a full hand, ends above the other two.
  for (const ActorId above :
       {screen.cardLayer, screen.staminaAnimationLayer, screen.hud.handFull.id}) {
    rkStackInstant(above, toTop);
  }
}

void createNotices(Game& game, ActorId root) {
  createPeriodEndNotificator(game, root);
  createCrunchtimeWarning(game, root);
  createTurnNotificator(game, root);
}

void offerTutorial() {
  // Two conditions guard the tutorial: the beginners' match, and a saved flag that it has not been
  // seen. The file is loaded before the flag is read, and saved once the flag is set, so that the
  // next start skips it.
  if (!isBeginnersMatch()) return;
  ensureAchievementFileLoaded();
  if (achievements().hasSeenTutorial) return;
  tutorial();
  achievements().hasSeenTutorial = true;
  saveAchievementsFile();
}

/// Scripts find the clock's and the scoreboards' actors on the records that they show.
void showActorsToScripts(Game& game) {
  const Table& screen = *game.screen.asTable();
  game.gameClock.screen = screen.get("gameClock");
  game.player->screen = screen.get("player");
  game.enemy->screen = screen.get("enemy");
}

}  // namespace

void hookMatchScreen() {
  screenHooks().checkStopAutoPlay = checkStopAutoPlay;
  // Looks the id up when it is asked, not when it is hooked, so it gives the heart of whichever
  // match is on by then.
  screenHooks().fallbackFocus = [] { return matchScreen().hud.staminaID; };
}

void startNewMatch(bool isKeyboard) {
  MODDABLE(startNewMatch, isKeyboard);
  rkLog("********************  Start new match  ***************************");
  playMusic(musicCues::tipOff);
  fadeInCrowd("03-base-loop-clean.wav", slowFade, cut);
  // Comes before the screen is built, since the builders below are handed this game or ask for the
  // current one.
  setCurrentGame(createNewGame(getMatchSetup()));
  Game& game = currentGame();
  game.screen = engine().screens.shown(ScreenId::match);

  const ActorId root = resetMatchScreen();
  const ActorId layer = createLayer(root, "match main layer");
  createCornerButtons(root, layer);
  createTable(game, layer);
  prepareCurrentMatch(game);
  // Done ahead of the turn's start event, so that the records already lead to their actors when it
  // fires.
  showActorsToScripts(game);
  triggerTurnStartEvent(game, *game.player);
  createSides(game, layer);
  // Unlike the later parallel layouts, this one queues the piles one after another, and it sends
  // the enemy's cards to their places even if they rest there.
  positionCards(game, {.updateCosts = true, .oneByOne = true});
  createCrowdInfo(game, layer);
  createNotices(game, root);

  showTurnNotification(true);
  setupCardNavigation(game);
  const Pile& hand = game.player->hand;
  // An opening hand may be empty. Then there is no front card to ask for its `okvirID`, and the
  // End-turn button takes the focus.
  changeInputFocus(hand.empty() ? matchScreen().endTurnButton.id : hand.front()->okvirID,
                   isKeyboard);
  keyboard().keyDown = onKeyDownMatch;
  offerTutorial();
  // Comes last, when the opening steps have been queued.
  lockUntilPlayed(InputLock::play);
}

void suspendMatch(bool gameIsOver) {
  constexpr double murmur = 10;
  // A break leaves the crowd at 10 and the end of the game takes it to 0, either way over two
  // seconds.
  setLoopVolume(LoopSlot::crowd, slowFade, gameIsOver ? 0 : murmur);
}

void resumeMatch(bool isKeyboard) {
  constexpr double fullVoice = 100;
  Game& game = currentGame();
  redrawClock();
  setLoopVolume(LoopSlot::crowd, briskFade, fullVoice);
  playMusic(musicCues::afterBreak);
  // The navigation and the focus are set after this, so they go by the hands and the side to play
  // that it leaves behind.
  resumeAfterBreak(game);
  setupCardNavigation(game);
  focusActorCard(game, game.sideToPlay(), game.sideToPlay().hand.middle(), isKeyboard);
  keyboard().keyDown = onKeyDownMatch;
}

void abandonMatch() {
  setLoopVolume(LoopSlot::crowd, cut, 0);
  resetScreen(ScreenId::match);
  // Steps still waiting name actors of the dropped screen by id, so they are thrown away with it.
  clearAllTransitions();
}

}  // namespace marrowick
