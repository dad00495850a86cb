// The operations of a match as mods call them, where they need what the match screen shows.

#include "core/scripting/script_form.h"
#include "match/match_screen.h"
#include "season/schedule/played_match.h"

namespace marrowick {
namespace {

/// One label for each way that a period can end.
constexpr std::size_t periodEndKinds = 6;

}  // namespace

// For the campaign's next match, with the fields of its screen as they are before it is built.
SCRIPT_FORM(createNewGame, [] {
  GamePtr game = createNewGame(getMatchSetup());
  auto screen = std::make_shared<MatchScreen>();
  screen->hud.periodNote.labels.resize(periodEndKinds);
  game->screen = toValue(std::move(screen));
  return game;
});

}  // namespace marrowick
