// A small catalogue made of the rule templates, so that the rules are tested apart from the game's
// real cards.

#pragma once

#include "match_support/match_fixture.h"

namespace marrowick {

/// Has the cards "two", "three", "block", "pass", "filler", "timeout" and "search".
class RulesFixture : public MatchFixture {
 protected:
  RulesFixture();

  /// Fills in what the test does not care about: an Action of tier 1, at priority 50.
  static Card& define(const std::string& id, Card card);

  static int& secondsPassed() { return game().gameClock.secondsPassed; }
};

}  // namespace marrowick
