// Seeded matches that the computer plays against itself, and a seeded campaign that is saved and
// loaded between its games, end the same way every time. What came of them is kept beside this
// test, one line for each match and each game of the campaign, so that a change meant to alter no
// outcome shows at once if it does. A change that alters them on purpose rewrites the file in the
// same commit, and says why.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "platform/storage/storage.h"
#include "random_match/random_match.h"
#include "rules/match/game.h"
#include "rules/match/match_view.h"
#include "season/progress/saves.h"
#include "season/season_fixture.h"

namespace marrowick {
namespace {

/// FNV-1a: the same on every compiler and standard library, unlike `std::hash`.
class Digest {
 public:
  void add(std::string_view text) {
    constexpr std::uint64_t prime = 0x100000001b3;
    for (const char letter : text) {
      state_ = (state_ ^ static_cast<unsigned char>(letter)) * prime;
    }
    state_ = (state_ ^ '\n') * prime;
  }

  std::string hex() const { return fmt::format("{:016x}", state_); }

 private:
  std::uint64_t state_ = 0xcbf29ce484222325;
};

void addPiles(Digest& digest, const Game& game) {
  for (const Participant* side : {game.player.get(), game.enemy.get()}) {
    digest.add(fmt::format("{} {}", side->name, side->score));
    for (const Pile* pile : std::initializer_list<const Pile*>{
             &side->hand, &side->stack, &side->drawPile, &side->discardPile, &side->removePile,
             &side->destroyPile, side->deck.get()}) {
      digest.add(idsOf(*pile));
    }
  }
}

std::string periodOf(const Game& game) {
  return getSecondsAndPeriod(game.gameClock, Border::endsPeriod).periodText;
}

/// Writes down every play, with the score after it.
class PlayRecorder : public MatchView {
 public:
  Digest plays;
  int count = 0;

  void playBegan(Participant& side, Card& card) override {
    plays.add(fmt::format("{} plays {}", side.name, card.cardID));
  }

  void playEnded(Card& card, bool isStacked) override {
    const Game& game = currentGame();
    plays.add(fmt::format("{} {} at {}s, {}-{}", card.cardID, isStacked ? "stacked" : "done",
                          game.gameClock.secondsPassed, game.player->score, game.enemy->score));
    ++count;
  }
};

/// Adds a stored document, entry by entry. The tokens that tie a shared table to its other places
/// are its address, which differs from run to run, so they are numbered in the order in which they
/// come.
class DocumentReader {
 public:
  DocumentReader(const Files& files, Digest& digest)
      : files_(files), document_(files), digest_(digest) {}

  void add(std::string_view fileName) {
    digest_.add(readStoredHeader(files_, fileName).text);
    if (document_.load(fileName) != StorageError::none) {
      ADD_FAILURE() << fileName << " cannot be read";
      return;
    }
    addObject("");
  }

 private:
  void addObject(std::string_view name) {
    const bool holdsTokens = name == "_child" || name == "_ref";
    for (auto entry = document_.firstEntry(); entry; entry = document_.nextEntry()) {
      const std::string text = entry->value.toString();
      digest_.add(entry->key + "=" + (holdsTokens ? numberOf(text) : text));
    }
    std::vector<std::string> keys;
    for (auto key = document_.firstObjectKey(); key; key = document_.nextObjectKey()) {
      keys.push_back(*key);
    }
    for (const std::string& key : keys) {
      digest_.add(key + " {");
      document_.pushObject(key);
      addObject(key);
      document_.pop();
      digest_.add("}");
    }
  }

  std::string numberOf(const std::string& token) {
    return std::to_string(tokens_.try_emplace(token, tokens_.size()).first->second);
  }

  const Files& files_;
  Storage document_;
  Digest& digest_;
  std::map<std::string, std::size_t> tokens_;
};

std::string_view endingOf(Ending ending) {
  if (ending == Ending::none) return "";
  return ending == Ending::victory ? ", won" : ", lost";
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class OutcomeDigest : public SeasonFixture {
 protected:
  std::string playMatches() {
    // Seed 219 is the first to need overtime. Every fifth has two humans, both on auto play.
    constexpr std::array seeds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 219};
    std::string lines;
    for (const int seed : seeds) {
      Installed<MatchView, PlayRecorder> recorder;
      startRandomMatch(seed);
      const bool isDecided = playMatchOut();
      const Game& game = currentGame();
      Digest digest = recorder->plays;
      addPiles(digest, game);
      lines += fmt::format("match {}: {}-{} {}{}, {} plays, {}\n", seed, game.player->score,
                           game.enemy->score, periodOf(game), isDecided ? "" : " given up",
                           recorder->count, digest.hex());
    }
    return lines;
  }

  /// Saves after every game into a fresh season, and plays on from what is loaded.
  std::string playCampaign() {
    rkSetRandomSeed(2024);
    log->lines.clear();
    startCustomCampaign(LeagueStage::once, {0, 0, 2, 2},
                        {.teams = 4, .humans = {0, 3}, .level = 4});
    HeadlessCampaign campaign;
    std::string lines;
    Ending ending = Ending::none;
    for (int step = 1; ending == Ending::none; ++step) {
      ending = campaign.playNextGame();
      Digest digest;
      addPlays(digest);
      addPiles(digest, currentGame());
      saveGame();
      const std::string saved = getSlotFileName(engine().saveSlot);
      DocumentReader(*world.files, digest).add(saved);
      season() = createTestSeason();
      if (const Outcome loaded = loadGame(saved); loaded.message) return *loaded.message;
      lines += fmt::format("campaign {}: fixture {}, {}-{}{}, {}\n", step,
                           season().currentFixture.ordinal(), currentGame().player->score,
                           currentGame().enemy->score, endingOf(ending), digest.hex());
    }
    Digest lastRun;
    DocumentReader(*world.files, lastRun).add(lastRunFileName);
    return lines + fmt::format("campaign end: {}\n", lastRun.hex());
  }

  /// The lines of the log that tell of plays and of cards that move, and none of the computer's
  /// ratings, whose last digits could differ between machines.
  void addPlays(Digest& digest) {
    for (const std::string& line : log->lines) {
      if (line.starts_with("* ")) digest.add(line);
    }
    log->lines.clear();
  }
};

TEST_F(OutcomeDigest, SeededMatchesAndACampaignEndAsRecorded) {
  const std::string outcome = playMatches() + playCampaign();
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
