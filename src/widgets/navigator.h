// How a screen asks for one that lies in another folder. The application answers, so the whole road
// through the game can be read in one place, and the screens need not know each other.

#pragma once

#include <memory>
#include <string_view>

#include "engine/input/event_handlers.h"

namespace marrowick {

struct CardPick;
struct Participant;
struct Pile;

class Navigator {
 public:
  virtual ~Navigator() = default;

  // From the main menu.

  virtual void openWorldScreen(bool isTeamEditor, bool isKeyboard) = 0;
  virtual void openTrophyRoom(bool isKeyboard) = 0;
  /// A campaign has been loaded: its season screen, and the notice of missing mods if one is due.
  virtual void resumeCampaign() = 0;

  // From a match.

  /// What a card that lies on the table does under the pointer.
  virtual ActorHandlers matchCardHandlers() = 0;
  /// Opens the viewer on one of the side's piles. It comes in from the right when `fromX` is above
  /// 0, and `afterClose` may be empty.
  virtual void showPile(Participant& side, Pile& pile, double fromX, bool isKeyboard,
                        std::function<void()> afterClose) = 0;
  virtual void pickCards(const std::shared_ptr<CardPick>& pick) = 0;
  /// The period's banner is queued. Rewards follow, or the end of the competition.
  virtual void periodEnded(bool gameIsOver, bool isKeyboard) = 0;

  // From the screens of a campaign.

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
