// Turns what the rules report into animations and sounds on the match screen. It only directs: the
// table, the indicators and the controls do the work.

#pragma once

#include <optional>

#include "rules/match/match_view.h"

namespace marrowick {

// Receives what the rules report during a match, through the `MatchView` interface: cards changing
// piles, the course of a play, shots and the cards that answer them, numbers that change, turns,
// periods and sounds. News flows one way, from the rules to the screen; `hasPlayedSound` is the
// one call that gives an answer back. Cards, piles and sides arrive as references to the rules'
// own objects. The presenter itself holds nothing but a clock count that may be waiting.
class MatchPresenter final : public MatchView {
 public:
  void pileChanged(const Pile& pile, std::string_view context) override;
  void cardStacked(Card& card) override;
  void cardLeftTable(Card& card, const Pile& destination) override;
  // Gets the drawing itself as a function, not news that it is done, so steps can be put around
  // it. The draw depends on that function being called.
  void cardsDrawing(const std::function<void()>& draw) override;
  void drawPileRefilling(Participant& side) override;
  void cardDrawn(Card& card, const Pile& source) override;
  void cardCreated(Card& card, bool staysOnTable) override;
  void cardRaised(Card& card) override;
  void cardsLaidOut(CardLayout layout) override;

  void cardsActivated(const Pile& row, double waitSeconds) override;
  void costChanged(Card& card) override;
  void descriptionChanged(Card& card, Showing showing) override;
  void bumpBegan(Card& card) override;
  void bumpEnded(Card& card) override;

  void cardChosen() override;
  void playAnnounced(Card& card) override;
  void playRefused(Card& card) override;
  void playBegan(Participant& side, Card& card) override;
  // The pick comes as a shared pointer, so it can be kept alive after this call has returned.
  void cardsMustBePicked(const std::shared_ptr<CardPick>& pick) override;
  void clockRan(int firstSecond, int lastSecond) override;
  void playFinishing(const std::function<void()>& finish) override;
  void playEnded(Card& card, bool isStacked) override;
  void handPlaceVacated(Participant& side, Index place, bool isKeyboard) override;
  void timeRunningOut() override;

  void shotTaken(Card& shot) override;
  // In this call and the next two the answering card comes first and the shot second. Both have
  // the same type, so swapped arguments would still compile.
  void shotAssisted(Card& pass, Card& shot) override;
  void shotBlocked(Card& block, Card& shot) override;
  void shotFouled(Card& foul, Card& shot) override;
  void shotScored(Card& shot, Participant& side) override;
  void cameraShaken(CameraShake shake) override;

  void scoreChanged(Participant& side) override;
  void foulsChanged(Participant& side) override;
  void drawCountChanged(Participant& side) override;
  void handSizeChanged(Participant& side) override;
  void staminaChanged(Participant& side) override;
  void staminaGained(Card& card, int amount, GainMoment moment) override;
  void shotClockChanged(int plays, int secondsLeftInPeriod, Showing showing) override;

  void turnAnnounced(Participant& side) override;
  void sideToPlayChanged() override;
  void roundChangeBegan() override;
  void roundChangeEnded() override;
  void handOffered(Participant& side, Index place, bool isKeyboard) override;
  void autoPlayEndedPeriod(bool gameIsOver) override;
  void periodEnded(bool gameIsOver, bool isKeyboard) override;
  void actionEnded(ActionKind action, GameOver gameOver) override;

  void soundCued(CueTrack track, std::string_view file, std::string_view blockVariable) override;
  void forgetSounds() override;
  bool hasPlayedSound() const override;
  void achieved(std::string_view key) override;

 private:
  // The same pair that `clockRan` is given. Zero is an ordinary value here: whether a count is
  // waiting is told by the optional around it.
  struct ClockCount {
    int firstSecond = 0;
    int lastSecond = 0;
  };

  /// Told of since the last end of a play, and counted beside the next.
  std::optional<ClockCount> clockCount_;
};

/// Redraws the text of the card in `cardTracker` that has this actor, if there is one.
void setCardDescriptionDelayed(ActorId id);

}  // namespace marrowick
