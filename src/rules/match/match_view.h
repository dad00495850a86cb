// The rules change a match at once and tell the installed view what happened, in the order in which
// it should be shown. This base class shows nothing, so a match runs the same without a window.
// A view reads whatever else it needs from `currentGame()`, and decides no outcome.

#pragma once

#include <functional>
#include <string_view>

#include "rules/cards/hooks.h"

namespace marrowick {

struct CardPick;

/// The ball's height above the centre of a card.
inline constexpr double BallGfxY = -120;

struct CardLayout {
  bool updateCosts = false;
  bool oneByOne = false;
};

/// Whether a change shows once what was queued before it has played, or at once.
enum class Showing { queued, atOnce };
enum class CameraShake { small, upDown };
enum class CueTrack { effects = 1, crowd = 2 };
/// When a card gave stamina: during the turn-start hooks of a new round, or at any other moment.
enum class GainMoment { roundStart, other };
/// What a human has just done, for the locks that cover it: scripts see whether the turn ended.
enum class ActionKind { play, turnEnd };
/// Scripts see whether the game is over.
enum class GameOver { no, yes };

constexpr GameOver gameOverIf(bool isOver) {
  return isOver ? GameOver::yes : GameOver::no;
}

class MatchView {
 public:
  virtual ~MatchView() = default;

  // Piles.

  /// Its count is different. `context` names the reason, for diagnostics.
  virtual void pileChanged(const Pile&, std::string_view /*context*/) {}
  /// The card owes the sound of being put down, when the next layout does that.
  virtual void cardStacked(Card&) {}
  /// It flies to the pile's icon or, for a destroy pile, is torn up; then its actor goes.
  virtual void cardLeftTable(Card&, const Pile& /*destination*/) {}
  /// `draw` draws the cards of one draw, which show one after another. The view runs it before it
  /// returns.
  virtual void cardsDrawing(const std::function<void()>& draw) { draw(); }
  /// The side's discard pile, which still holds its cards, is about to become its draw pile.
  virtual void drawPileRefilling(Participant&) {}
  /// It needs an actor, hidden at the icon of `source` until the next layout.
  virtual void cardDrawn(Card&, const Pile& /*source*/) {}
  /// It needs an actor, which takes input if it stays. It is activated next, and then raised.
  virtual void cardCreated(Card&, bool /*staysOnTable*/) {}
  virtual void cardRaised(Card&) {}
  /// Both hands and stacks go to their places. Any costs have been updated already.
  virtual void cardsLaidOut(CardLayout) {}

  // Cards.

  /// The row, from right to left, whooshes into place, each card at its `activationOffsetY`. The
  /// view records where in each card's `activationPosition`.
  virtual void cardsActivated(const Pile& /*row*/, double /*waitSeconds*/) {}
  /// Its `costToPlay` may be different.
  virtual void costChanged(Card&) {}
  /// A queued change must still find the card after it has left the table.
  virtual void descriptionChanged(Card&, Showing) {}
  /// Around a change to the played card.
  virtual void bumpBegan(Card&) {}
  virtual void bumpEnded(Card&) {}

  // A play, in this order.

  /// A human has chosen a card that the side can pay for: the selection goes.
  virtual void cardChosen() {}
  /// From now on the layout keeps this card on top. The cards in play may still refuse it.
  virtual void playAnnounced(Card&) {}
  /// Only a human's play.
  virtual void playRefused(Card&) {}
  /// The card flies to the centre. Everything up to `playEnded` belongs to its play.
  virtual void playBegan(Participant&, Card&) {}
  /// The play waits, perhaps for long, until `confirmCardPick` accepts a choice.
  virtual void cardsMustBePicked(const std::shared_ptr<CardPick>&) {}
  /// The clock counts through these seconds, both included, while the play goes on.
  virtual void clockRan(int /*firstSecond*/, int /*lastSecond*/) {}
  /// The end of the play: `finish` runs its end hooks and puts the card where it belongs, and the
  /// view runs it before it returns. Then the crowd meter catches up with the noise.
  virtual void playFinishing(const std::function<void()>& finish) { finish(); }
  /// The card is where it belongs.
  virtual void playEnded(Card&, bool /*isStacked*/) {}
  /// The human's card has left its place in the hand: focus or hover whatever is there now.
  virtual void handPlaceVacated(Participant&, Index, bool /*isKeyboard*/) {}
  /// The human's turn goes on, with less time left in the period.
  virtual void timeRunningOut() {}

  // The ball.

  /// The view makes the ball and keeps it in the action's `ballID`.
  virtual void shotTaken(Card&) {}
  /// The play may have no ball.
  virtual void shotAssisted(Card& /*pass*/, Card& /*shot*/) {}
  virtual void shotBlocked(Card& /*block*/, Card& /*shot*/) {}
  virtual void shotFouled(Card& /*foul*/, Card& /*shot*/) {}
  /// The sound of the net follows as a cue of its own, because it takes a random draw.
  virtual void shotScored(Card& /*shot*/, Participant&) {}
  virtual void cameraShaken(CameraShake) {}

  // The scoreboards and the shot clock.

  virtual void scoreChanged(Participant&) {}
  virtual void foulsChanged(Participant&) {}
  virtual void drawCountChanged(Participant&) {}
  virtual void handSizeChanged(Participant&) {}
  virtual void staminaChanged(Participant&) {}
  /// In place of `staminaChanged`, when a card has given the bottom side stamina.
  virtual void staminaGained(Card&, int /*amount*/, GainMoment) {}
  virtual void shotClockChanged(int /*plays*/, int /*secondsLeftInPeriod*/, Showing) {}

  // Turns and periods.

  /// The side's banner.
  virtual void turnAnnounced(Participant&) {}
  /// Between two humans: the End-turn button belongs to the side to play.
  virtual void sideToPlayChanged() {}
  /// Around the discards, draws and banner of a new round, during which the piles hide their
  /// counts.
  virtual void roundChangeBegan() {}
  virtual void roundChangeEnded() {}
  /// The human's turn is next, starting from this card. The hand may be empty.
  virtual void handOffered(Participant&, Index, bool /*isKeyboard*/) {}
  /// Comes before `periodEnded`, and no `actionEnded` follows.
  virtual void autoPlayEndedPeriod(bool /*gameIsOver*/) {}
  /// The banner and the rewards. Unless the game is over, it waits for `resumeAfterBreak`.
  virtual void periodEnded(bool /*gameIsOver*/, bool /*isKeyboard*/) {}
  /// All that a human's action set off has been told: input waits until it has been shown.
  virtual void actionEnded(ActionKind, GameOver) {}

  // Sounds and achievements.

  /// Skipped if, when its moment comes, the global named `blockVariable` is set.
  virtual void soundCued(CueTrack, std::string_view /*file*/, std::string_view /*blockVariable*/) {}
  /// A play during which nothing sounded gets a sound of its own.
  virtual void forgetSounds() {}
  virtual bool hasPlayedSound() const { return false; }
  /// Each time its condition holds, won already or not.
  virtual void achieved(std::string_view /*key*/) {}
};

/// The installed view, or one that shows nothing.
MatchView& matchView();

void describe(Fields<CardLayout>& fields);
void describe(Enumerators<CueTrack>& tracks);
void describe(Enumerators<ActionKind>& kinds);
void describe(Enumerators<GameOver>& states);

}  // namespace marrowick
