/*
 * Plays seeded games and boils each down to a line with its score and a hash, so that a change in
 * play shows up as a changed line. For a match, a recorder hashes the plays as they happen and the
 * final piles are added to that. For a campaign game, the hash takes in the logged plays, the
 * piles and the saved document, and the season is then loaded back from that save. What goes into
 * a hash has to be the same on each run, which is why stored addresses are renumbered first.
 */
#include "season_support/outcome_digest.h"

#include <cstdint>
#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/storage/storage.h"
#include "random_match/random_match.h"
#include "rules/match/game.h"
#include "rules/match/match_view.h"
#include "season/progress/saves.h"
#include "season_support/headless_campaign.h"

namespace marrowick {
namespace {

/// FNV-1a: the same on every compiler and standard library, unlike `std::hash`.
class Digest {
 public:
  void add(std::string_view text) {
    constexpr std::uint64_t prime = 0x100000001b3;
    for (const char letter : text) {
      // The cast keeps bytes above 127 from being sign-extended, which would tie the hash to
      // whether `char` is signed.
      state_ = (state_ ^ static_cast<unsigned char>(letter)) * prime;
    }
    // Closes each entry, so that "ab", "c" and "a", "bc" do not feed in the same bytes.
    state_ = (state_ ^ '\n') * prime;
  }

  std::string hex() const { return fmt::format("{:016x}", state_); }

 private:
  std::uint64_t state_ = 0xcbf29ce484222325;
};

// Sides and piles come in a fixed order, and the ids in the order of the pile, so a card that lies
// elsewhere changes the hash. Both sides must have a deck, as its pointer is followed unchecked.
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
    // The event hands over only the card, so the clock and the scores are taken from the current
    // game. Stacked cards count as plays too.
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
    // Goes by the object being read, so it covers that object's own entries and not those of
    // objects nested in it under other names.
    const bool holdsTokens = name == "_child" || name == "_ref";
    for (auto entry = document_.firstEntry(); entry; entry = document_.nextEntry()) {
      const std::string text = entry->value.toString();
      digest_.add(entry->key + "=" + (holdsTokens ? numberOf(text) : text));
    }
    // The keys are copied out first, so that the walk over them is finished before `pushObject`
    // and the recursion move the position in the same document.
    std::vector<std::string> keys;
    for (auto key = document_.firstObjectKey(); key; key = document_.nextObjectKey()) {
      keys.push_back(*key);
    }
    for (const std::string& key : keys) {
      digest_.add(key + " {");
      document_.pushObject(key);
      addObject(key);
      document_.pop();
      // Marks where the object ends, so that a key after it is told apart from a key inside it.
      digest_.add("}");
    }
  }

  std::string numberOf(const std::string& token) {
    // `try_emplace` leaves a known token's number alone: the first token gets 0, the next new one
    // 1, and the first again gives 0. The map lasts as long as the reader, so a shared table keeps
    // one number throughout the document.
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

std::string playMatches(const std::vector<int>& seeds) {
  std::string lines;
  for (const int seed : seeds) {
    // A new recorder for each seed, so that the hash and the count start afresh.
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

/// The lines of the log that tell of plays and of cards that move, and none of the computer's
/// ratings, whose last digits could differ between machines.
void addPlays(Digest& digest, RecordedLog& log) {
  for (const std::string& line : log.lines) {
    if (line.starts_with("* ")) digest.add(line);
  }
  // Emptied so that the next game's hash covers only its own lines.
  log.lines.clear();
}

/// Saves after every game into a fresh season, and plays on from what is loaded.
std::string playCampaign(CampaignWorld& world, RecordedLog& log, int games) {
  // Seeding and clearing the log here keep whatever was played before out of the campaign's lines.
  rkSetRandomSeed(2024);
  log.lines.clear();
  startCustomCampaign(LeagueStage::once, {0, 0, 2, 2}, {.teams = 4, .humans = {0, 3}, .level = 4});
  HeadlessCampaign campaign;
  std::string lines;
  Ending ending = Ending::none;
  for (int step = 1; ending == Ending::none; ++step) {
    // With `games` at 2, a campaign still going returns at step 3 with two lines and none for its
    // end.
    if (step > games) return lines;
    ending = campaign.playNextGame();
    Digest digest;
    addPlays(digest, log);
    addPiles(digest, currentGame());
    saveGame();
    const std::string saved = getSlotFileName(engine().saveSlot);
    DocumentReader(*world.files, digest).add(saved);
    // Replaced before loading, so that state which the save left out cannot live on in memory and
    // hide the loss.
    season() = createTestSeason();
    // A failed load answers its message alone, in place of the lines so far.
    if (const Outcome loaded = loadGame(saved); loaded.message) return *loaded.message;
    lines += fmt::format("campaign {}: fixture {}, {}-{}{}, {}\n", step,
                         season().currentFixture.ordinal(), currentGame().player->score,
                         currentGame().enemy->score, endingOf(ending), digest.hex());
  }
  Digest lastRun;
  DocumentReader(*world.files, lastRun).add(lastRunFileName);
  return lines + fmt::format("campaign end: {}\n", lastRun.hex());
}

}  // namespace

std::string playSeededGames(CampaignWorld& world, RecordedLog& log, const SeededGames& games) {
  return playMatches(games.matches) + playCampaign(world, log, games.campaignGames);
}

}  // namespace marrowick
