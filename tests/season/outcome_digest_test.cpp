// Seeded matches that the computer plays against itself, and a seeded campaign that is saved and
// loaded between its games, end the same way every time. What came of them is kept beside this
// test, one line for each match and each game of the campaign, so that a change meant to alter no
// outcome shows at once if it does. A change that alters them on purpose rewrites the file in the
// same commit, and says why.

#include "season_support/outcome_digest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "season/season_fixture.h"

namespace marrowick {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

using OutcomeDigest = SeasonFixture;

TEST_F(OutcomeDigest, SeededMatchesAndACampaignEndAsRecorded) {
  const std::string outcome = playSeededGames(world, *log);
  const std::string recorded = readFile(OUTCOME_DIGEST);
  if (outcome == recorded) return;
  if (std::getenv("MARROWICK_RECORD_DIGEST")) {
    std::ofstream(OUTCOME_DIGEST) << outcome;
    return;
  }
  ADD_FAILURE() << "The seeded games ended otherwise:\n"
                << outcome << "\nIf that is meant, run this test with MARROWICK_RECORD_DIGEST=1 "
                << "to store it in " << OUTCOME_DIGEST
                << ", and say in the commit why the outcome has changed.";
}

}  // namespace
}  // namespace marrowick
