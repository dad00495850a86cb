// What happens to a campaign after a match, or when the player has a fixture simulated.

#pragma once

#include "season/schedule/fixture.h"

namespace marrowick {

enum class Ending {
  none,
  victory,  ///< A human team has won the finals, which are the last series of the bracket.
  defeat,   ///< A computer team has, or no human team is left.
};

struct CampaignProgress {
  /// The one to show. Once it is complete, the campaign's current fixture is the next.
  Index fixture;
  /// Empty exactly when the campaign has ended.
  std::vector<Index> activeHumans;
  Ending ending = Ending::none;
};

/// Simulates the fixture's computer games, and moves on if no human game is left. A campaign that
/// ends gets its trophies, is saved as the last run, and leaves its slot empty.
///
/// `roundDone` is what `recordMatchResult` answered, or true when no match was played.
CampaignProgress advanceCampaign(bool roundDone);

struct NextFixture {
  std::vector<Index> activeHumans;
  bool finalsDone = false;
};

/// Prepares what follows a complete fixture, without making it current.
NextFixture createNextFixture(bool roundDone);

/// The human teams that are still in the competition.
std::vector<Index> getActiveHumans();

void describe(Enumerators<Ending>& endings);
void describe(Fields<CampaignProgress>& fields);
void describe(Fields<NextFixture>& fields);

}  // namespace marrowick
