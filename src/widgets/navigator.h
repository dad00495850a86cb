// How a screen asks for what comes next: another screen, or a panel over one. The application
// answers, so that the whole road through the game can be read in one place, and so that no screen
// knows another.

#pragma once

#include <memory>
#include <string_view>

#include "engine/input/event_handlers.h"

namespace marrowick {

struct CardPick;
struct Matchup;
struct Participant;
struct Pile;
struct PileIconsView;
struct Team;

// The viewer slides in from the right for an `x` above 0, and else from the left.
inline constexpr double fromTheRight = 100;
/// From the side of the screen on which the click fell.
double sideOfClick(const PointerEvent& click);

class Navigator {
 public:
  virtual ~Navigator() = default;

  // From the main menu.

  virtual void openWorldScreen(bool isTeamEditor, bool isKeyboard) = 0;
  virtual void openTrophyRoom(bool isKeyboard) = 0;
  /// A campaign has been loaded: its season screen, and the notice of missing mods if one is due.
  virtual void resumeCampaign() = 0;

  // From the set-up screens.

  /// The level is chosen and the campaign made: its season screen, with the focus on the first tab.
  virtual void beginSeason(bool isKeyboard) = 0;

  // From a match.

  /// What a card that lies on the table does under the pointer.
  virtual ActorHandlers matchCardHandlers() = 0;
  /// Opens the viewer on one of the side's piles. `afterClose` may be empty.
  virtual void showPile(Participant& side, Pile& pile, double fromX, bool isKeyboard,
                        std::function<void()> afterClose) = 0;
  virtual void pickCards(const std::shared_ptr<CardPick>& pick) = 0;
  /// The period's banner is queued. Rewards follow, or the end of the competition.
  virtual void periodEnded(bool gameIsOver, bool isKeyboard) = 0;

  // From the screens of a campaign and of its set-up.

  /// Opens the viewer on a team's deck, outside a match. In the team editor, `teamEditor()` names
  /// the team first.
  virtual void showTeamDeck(Team& team, double fromX, bool isKeyboard) = 0;
  /// A pile icon of the viewer or of the reward screen: the viewer shows that pile, or turns to it
  /// when it is open already.
  virtual void showPileFromIcon(const PileIconsView& opener, Participant& side, Pile& pile,
                                double fromX, bool isKeyboard) = 0;
  /// "Play" on a fixture: the match is chosen, and its pre-game rewards come in from above.
  virtual void playMatch(Matchup& match, bool isKeyboard) = 0;
  /// The campaign has advanced to its end. A human team has won the final, or none is left in.
  virtual void competitionWon(bool isKeyboard) = 0;
  virtual void competitionLost(bool isKeyboard) = 0;
  /// From a panel over the season screen, whose Matches tab then takes the focus.
  virtual void backToSeason(bool isKeyboard) = 0;

  /// The next reward follows, or the match, or the season screen.
  virtual void rewardScreenClosed(bool isKeyboard) = 0;
  /// The finished campaign behind a trophy.
  virtual void loadCampaign(std::string_view fileName) = 0;

  // To the menus.

  /// Over the match or the season screen. They close by themselves.
  virtual void openSettings(bool isKeyboard) = 0;
  /// One step back from the world screen, whose root is `leaving`: the menu is as it was left.
  virtual void backToMainMenu(ActorId leaving, bool isKeyboard, bool skipButtonFocus) = 0;
  /// Out of a match, a campaign or the trophy room: all that was going on is dropped.
  virtual void exitToMainMenu(bool isKeyboard) = 0;
};

Navigator& navigator();

}  // namespace marrowick
