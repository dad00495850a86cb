// A match without a window, for tests that arrange a table, play and compare:
//
//   arrange({.hand = "dunk pass"}, {.stack = "block"});
//   play("dunk");
//   EXPECT_EQ(ids(enemy().discardPile), "block");
//
// Cards are named by their ids, separated by spaces. The catalogue starts empty: fill it first.

#pragma once

#include "rules/cards/cards.h"
#include "rules/match/match_view.h"
#include "rules/play/card_pick.h"
#include "support/core_fixture.h"

namespace marrowick {

/// Keeps what the rules ask of a view, and the outline of what they tell it.
class RecordingView : public MatchView {
 public:
  std::vector<std::string> events;  ///< Such as "scored dunk" or "activated block dunk".
  std::vector<std::string> sounds;
  std::vector<std::string> achievements;
  CardPickPtr pick;  ///< The last one asked for.
  int periodsEnded = 0;
  bool gameIsOver = false;

  void cardLeftTable(Card& card, const Pile&) override { note("left", card); }
  void cardDrawn(Card& card, const Pile&) override { note("drawn", card); }
  void cardCreated(Card& card, bool) override { note("created", card); }
  void cardsActivated(const Pile& row, double) override;
  void descriptionChanged(Card& card, Showing) override { note("redescribed", card); }
  void playRefused(Card& card) override { note("refused", card); }
  void playBegan(Participant&, Card& card) override { note("began", card); }
  void cardsMustBePicked(const CardPickPtr& asked) override { pick = asked; }
  void clockRan(int, int) override { events.emplace_back("clock"); }
  void playEnded(Card& card, bool) override { note("ended", card); }
  void shotTaken(Card& shot) override { note("shot", shot); }
  void shotAssisted(Card& pass, Card&) override { note("assisted", pass); }
  void shotBlocked(Card& block, Card&) override { note("blocked", block); }
  void shotFouled(Card& foul, Card&) override { note("fouled", foul); }
  void shotScored(Card& shot, Participant&) override { note("scored", shot); }
  void cameraShaken(CameraShake) override { events.emplace_back("shake"); }
  void staminaGained(Card& card, int, GainMoment moment) override {
    note(moment == GainMoment::roundStart ? "gained at round start" : "gained", card);
  }
  void turnAnnounced(Participant& side) override { events.push_back("turn " + side.name); }
  void periodEnded(bool isOver, bool) override;
  void actionEnded(ActionKind, GameOver) override { events.emplace_back("lock"); }
  void soundCued(CueTrack, std::string_view file, std::string_view) override;
  void forgetSounds() override { hasSounded_ = false; }
  bool hasPlayedSound() const override { return hasSounded_; }
  void achieved(std::string_view key) override { achievements.emplace_back(key); }

 private:
  void note(const std::string& what, const Card& card) {
    events.push_back(what + " " + card.cardID);
  }

  bool hasSounded_ = false;
};

/// One side's piles, from the top or the left. Each card gets an ancestor in the team's deck.
struct Arrangement {
  std::string hand;
  std::string stack;
  std::string drawPile;
  std::string discardPile;
  std::string removePile;
  int stamina = 10;
};

/// A team whose deck holds these cards.
TeamPtr makeTeam(std::string name, TeamControl control, std::string_view deck = {});

std::string ids(const Pile& pile);
/// The first such card of the pile. Throws when there is none.
Card& cardIn(const Pile& pile, std::string_view id);

class MatchFixture : public CoreFixture {
 protected:
  /// Starts a match at the human's home, "Home" against "Away", with the costs up to date.
  void arrange(const Arrangement& bottom, const Arrangement& top = {});
  /// Starts one as the game does, with shuffled decks and opening hands.
  void startMatch(Team& home, Team& away);

  /// As a human does, for the side to play.
  void play(std::string_view id);
  /// For either side and out of turn, with the computer's picks. Answers false if it was refused.
  bool playFor(Participant& side, std::string_view id);
  void endTurn();
  /// Answers the pick that is open.
  bool pick(std::string_view chosenIds);

  static Game& game() { return currentGame(); }
  static Participant& player() { return *game().player; }
  static Participant& enemy() { return *game().enemy; }

  // For the next `arrange` or `startMatch`.
  MatchSetup setup;
  TeamControl opponent = TeamControl::computer;

  Installed<Cards> catalogue;
  Installed<CurrentGame> match;
  Installed<MatchView, RecordingView> view;
};

}  // namespace marrowick
