// A match with the game's own cards, and tables of short cases to play in it:
//
//   {{.hand = "dunk"}, {.stack = "block"}, "dunk", "score: 0; their discard: block"}
//
// Both sides are human, so nothing is played but the steps. Each starts with 10 stamina and 20
// plays on the shot clock. Mine is at home, where the noise starts at 5.

#pragma once

#include <initializer_list>
#include <string>

#include "match_support/match_fixture.h"

namespace marrowick {

struct Case {
  Arrangement mine;
  Arrangement theirs;
  /// An id plays that card for the side to play, and "auto:id" with the computer's picks. "end"
  /// ends the turn, "pick:id,id" answers a pick, and "clock:705" sets the seconds passed.
  std::string steps;
  /// Facts about my side or, after "their", the other. A card is followed by what makes it differ
  /// from its entry, as in "dunk(cost 0, NOISE 6)"; "upgrades" lists the cards of the deck that do.
  std::string expected;
};

class CatalogueFixture : public MatchFixture {
 protected:
  CatalogueFixture();

  void check(std::initializer_list<Case> cases);
  void run(const std::string& steps);
  void expect(const std::string& facts);

 private:
  void runStep(const std::string& step);
};

}  // namespace marrowick
