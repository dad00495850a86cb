/*
 * Carries out the requests that screens make through the Navigator interface by calling the
 * functions that open, close or change screens. Most methods only forward, passing isKeyboard
 * along so that the next screen knows how it was reached. A few add a decision of their own, such
 * as whether a pile opens the deck screen or replaces what it shows.
 */
#include "app/game_navigator.h"

#include "app/match_flow.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "match/controls/turn_controls.h"
#include "match/match_start.h"
#include "menus/menu_entry.h"
#include "menus/save_slots.h"
#include "screens/endings/defeat_screen.h"
#include "screens/endings/new_cards_panel.h"
#include "screens/endings/trophy_room.h"
#include "screens/endings/victory_screen.h"
#include "screens/rewards/reward_screen.h"
#include "screens/season/missing_mods_notice.h"
#include "screens/season/season_screen.h"
#include "screens/setup/world_screen.h"
#include "screens/viewer/deck_screen.h"
#include "screens/viewer/pick_screen.h"
#include "season/schedule/played_match.h"
#include "season/season.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

void onMenuExitToMain(const PointerEvent& click) {
  MODDABLE(onMenuExitToMain, click);
  rnSetError(ErrorLevel::notice, "");
  abandonMatch();
  // The menu is reopened before the panel, which is attached to the menu's root.
  reopenMainMenu(click.isKeyboard);
  // Taking the level also empties it, so the panel appears once for an unlocked level and not at
  // the next exit.
  if (const std::optional<Index> level = std::exchange(engine().justUnlockedLevel, {})) {
    createCardsUnlockedPanel(screenRoot(ScreenId::menu), level->ordinal(), click.isKeyboard);
  }
}

}  // namespace

void GameNavigator::openWorldScreen(bool isTeamEditor, bool isKeyboard) {
  showWorldScreen(isTeamEditor, isKeyboard);
}

void GameNavigator::openTrophyRoom(bool isKeyboard) {
  createRoomScreen(isKeyboard, RoomVisit::fromMenu);
}

void GameNavigator::resumeCampaign() {
  // The qualifier selects the free function; a bare name would find the member of the same name.
  marrowick::beginSeason(false);
  // The notice comes after the season has begun, and only when the list of missing mods has
  // entries.
  if (!engine().showMissingMods.empty()) createMissingModsNotice();
}

void GameNavigator::beginSeason(bool isKeyboard) {
  // Without the qualifier this would call itself without end.
  marrowick::beginSeason(isKeyboard);
}

ActorHandlers GameNavigator::matchCardHandlers() {
  return marrowick::matchCardHandlers();
}

void GameNavigator::showPile(Participant& side, Pile& pile, double fromX, bool isKeyboard,
                             std::function<void()> afterClose) {
  showDeck(true, fromX, displayOfPile(side, pile, isKeyboard), std::move(afterClose));
}

void GameNavigator::pickCards(const std::shared_ptr<CardPick>& pick) {
  showCardPick(pick);
}

void GameNavigator::periodEnded(bool gameIsOver, bool isKeyboard) {
  victoryDefeatRewards(gameIsOver, isKeyboard);
}

void GameNavigator::showTeamDeck(Team& team, double fromX, bool isKeyboard) {
  marrowick::showTeamDeck(team, fromX, isKeyboard);
}

void GameNavigator::showPileFromIcon(const PileIconsView& opener, Participant& side, Pile& pile,
                                     double fromX, bool isKeyboard) {
  const PileDisplay display = displayOfPile(side, pile, isKeyboard);
  // When the icon was pressed on the deck screen itself, that screen changes its pile instead of
  // being opened again.
  if (opener.screen == ScreenId::deck) return switchDeckPile(display, fromX);
  showDeck(opener.duringMatch, fromX, display);
}

void GameNavigator::playMatch(Matchup& match, bool isKeyboard) {
  // The match is chosen first, because its result is what the reward screen opens with; that
  // screen then slides in from above.
  slideIn(openRewards(chooseMatch(match), isKeyboard), offscreen::above);
}

void GameNavigator::competitionWon(bool isKeyboard) {
  const std::vector<SeriesPtr>& bracket = season().competition.results;
  // Taking the last element of an empty vector is undefined, so a call without any results is
  // reported as a script error instead.
  if (bracket.empty()) throw ScriptError("competitionWon: the competition has no finals");
  createVictoryScreen(*bracket.back(), isKeyboard);
}

void GameNavigator::competitionLost(bool isKeyboard) {
  showDefeatScreenDelayed(Defeat::final, isKeyboard);
}

void GameNavigator::backToSeason(bool isKeyboard) {
  showSeasonScreen();
  changeInputFocus(seasonTab(TabMark::matches).buttonID, isKeyboard);
}

void GameNavigator::rewardScreenClosed(bool isKeyboard) {
  closeRewardScreen(isKeyboard);
}

void GameNavigator::loadCampaign(std::string_view fileName) {
  loadGameFromFile(fileName, {});
}

void GameNavigator::openSettings(bool isKeyboard) {
  // The handler expects a click, so one is made up with only the keyboard flag set.
  onClickLeftButtonSettings({.isKeyboard = isKeyboard});
}

void GameNavigator::backToMainMenu(ActorId leaving, bool isKeyboard, bool skipButtonFocus) {
  goBackToMainMenu(leaving, isKeyboard, skipButtonFocus);
}

void GameNavigator::exitToMainMenu(bool isKeyboard) {
  // Shares the menu's own exit handler, so the match is abandoned and any unlocked cards are shown
  // on this way out too.
  onMenuExitToMain({.isKeyboard = isKeyboard});
}

}  // namespace marrowick
