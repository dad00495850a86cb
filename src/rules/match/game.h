// One match. It is always held by `shared_ptr`, and the one being played is `currentGame()`.
//
// A few operations, which mods call without naming a match, take it as a last argument that may be
// left out for the current one.

#pragma once

#include <set>

#include "rules/match/action_info.h"
#include "rules/match/clock.h"
#include "rules/match/participant.h"

namespace marrowick {

inline constexpr int highestLevel = 6;
/// Far beyond any level's stamina, draw or shot clock.
inline constexpr int largestLevelSetting = 1000;
/// What a script may give as a level's index, and as one of its settings.
using LevelIndex = InRange<1, highestLevel>;
using LevelSetting = InRange<0, largestLevelSetting>;
/// A campaign's game day counts on past its fixtures: the schedule of the shot clock steps it over
/// the playoffs before their fixtures exist, and a script may set a later day for the computer's
/// ramps. This is far beyond any campaign's last day, and far from overflowing where the ramps add
/// to it.
inline constexpr int latestGameDay = 1'000'000;
inline constexpr int loudestNoise = 100;
/// From this many team fouls on, a foul gives free throws.
inline constexpr int foulLimit = 5;

/// What a match needs to know of the settings and the campaign. It is copied when the match starts,
/// so a setting that changes meanwhile applies from the next one.
struct MatchSetup {
  static constexpr int tournament = 1;
  static constexpr int fullSeason = 4;

  int secondsPerMove = 15;
  int quarterMinutes = 12;
  int competitionIndex = tournament;
  int currentFixture = 1;  ///< Counted from 1. The computer grows stronger with it.

  // Of the difficulty level.
  int levelIndex = 1;
  int shotClock = 0;  ///< Plays in a human turn; 0 for no shot clock.
  int draw = 5;       ///< The most cards that the computer draws each round.
  int stamina = 5;    ///< The most stamina that it has.
};

/// What a match reads of its campaign as it stands at the moment, since a script or the console may
/// change it while the match is played. The season installs one; a match played on its own keeps to
/// its setup.
class CampaignLevel {
 public:
  virtual ~CampaignLevel() = default;
  virtual int shotClock() const = 0;
};

struct Game : Shared<Game> {
  MatchSetup setup;
  ParticipantPtr player = std::make_shared<Participant>();  ///< The bottom side, always a human's.
  ParticipantPtr enemy = std::make_shared<Participant>();
  Nullable<Participant> currentActor;  ///< Set only between two humans. See `sideToPlay`.
  bool isHomeGame = true;              ///< Whether `player` is at home.

  GameClock gameClock;
  int shotClockRemaining = 0;
  int noise = 5;  ///< Of the home crowd, from 0 to 100.
  ActionInfo action;
  Pile avoidDiscardAtEndOfRound;

  bool isAutoPlayActive = false;  ///< The computer is playing a turn, for either side.
  std::set<CardPtr> aiComputed;   ///< The cards it has rated for this decision.
  bool isValidatingCards = false;

  bool scheduleStaminaAnimationsOnMain = false;  ///< While a new round's turn starts.
  bool blockDrawSfx = false;
  int cheerSfxPeriod = 0;  ///< The last period in which the crowd chanted.
  Value screen;            ///< The record of what shows the match, for scripts alone.
  Extras extras;

  /// The human side whose turn it is, or was last.
  Participant& sideToPlay() const { return currentActor ? *currentActor : *player; }
};

using GamePtr = std::shared_ptr<Game>;

/// Between matches it holds the last one, and before the first an empty one.
struct CurrentGame {
  GamePtr game = std::make_shared<Game>();
};

Game& currentGame();
void setCurrentGame(GamePtr game);

template <class MaybeConstGame>
MaybeConstGame& gameOrCurrent(MaybeConstGame* game) {
  return game ? *game : currentGame();
}

/// With its clocks set, and no sides yet: see `prepareBattle`.
GamePtr createNewGame(const MatchSetup& setup);

Participant& getOtherActor(const Game& game, const Participant& actor);
bool isActorHome(const Game& game, const Participant& actor);
/// Whether a human decides for the side.
bool actorIsPlayer(const Game& game, const Participant& actor);

/// Whether it is a hand or a stack.
bool isVisiblePile(const Game& game, const Pile& pile);
/// For the log: "Player.hand".
std::string getPileName(const Game& game, const Pile* pile);
/// A pointer to a pile of either side that may be kept. Any other pile is copied.
PilePtr sharePile(const Game& game, Pile& pile);

void describe(Fields<MatchSetup>& fields);
void describe(Fields<Game>& fields);

}  // namespace marrowick
