/*
 * Builds the panel of one fixture and handles the clicks and hovers in it. createFixturePanel
 * stacks one row per game, collects the actors that can take the focus and links them as a grid.
 * The FixturePanel it answers has to be stored in seasonView().fixturePanels, because the handlers
 * of the team boxes and of "Play" find their game by comparing the clicked actor with the stored
 * rows of the visible fixture.
 */
#include "screens/season/fixture_panel.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "screens/season/season_screen.h"
#include "screens/season/tabs.h"
#include "season/season.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

using Row = std::vector<ActorId>;

constexpr Size teamBoxSize{500, 77};
constexpr Size buttonSize{280, 90};
// With a team box on either side a row is 320 + 2 * 500 = 1320 wide, from -660 to 660. The buttons
// above the fixtures in the Matches tab reach equally far.
constexpr double centreCellWidth = 320;
constexpr double firstRowTop = 90;
constexpr double rowPitch = 90;
constexpr double simulateDrop = 100;
constexpr ScrollWindow focusWindow{.top = 40, .bottom = 680};

constexpr Color teamBoxColor{230, 230, 230};
constexpr Color venueColor{90, 90, 90};
constexpr Color centreCellColor{20, 26, 38};
constexpr Color separatorColor{150, 150, 150};

Point middleOfRow(double top) {
  return {0, top + teamBoxSize.h / 2};
}

ActorId createRowButton(ActorId parent, double top, std::string label, EventHandler onClick) {
  // Passes on the row's top, not the button's own middle. onMouseInFixtureTeam reads the same
  // value for the team boxes, so moving within a row asks followFocus for the same place.
  const auto onMouseIn = [top](const PointerEvent& hover) {
    onMouseInButtonScale(hover);
    followFocus(hover, top, focusWindow);
  };
  return createButton(parent, {0, middleOfRow(top).y, buttonSize.w, buttonSize.h},
                      ninePatch(skins::green, skins::corner),
                      {.labelText = std::move(label),
                       .onClick = std::move(onClick),
                       .mouseInEvent = onMouseIn,
                       .padding = {.bottom = skins::lip},
                       .fixed = true})
      .id;
}

void createScoreCell(ActorId parent, double top, const Matchup& game) {
  constexpr double scoreDistance = 26;
  const Point middle = middleOfRow(top);
  const auto write = [&](std::string_view text, double x, Align align, Color color) {
    createLabel(parent, text,
                {.font = fonts::cardCost,
                 .at = {x, middle.y},
                 .color = color,
                 .align = align,
                 .anchor = VerticalAlign::middle});
  };
  createBox(parent, centredOn(middle, {centreCellWidth, teamBoxSize.h}), centreCellColor);
  write(game.isPlayed() ? "-" : "@", 0, Align::centre, separatorColor);
  if (!game.isPlayed()) return;
  // The away points end 26 left of the middle and the home points begin 26 right of it, so longer
  // numbers grow away from the dash.
  write(std::to_string(game.ptsA), -scoreDistance, Align::right, white);
  write(std::to_string(game.ptsH), scoreDistance, Align::left, white);
}

MatchupRow createMatchupRow(ActorId parent, double top, const MatchupPtr& game, bool isDue) {
  const TeamBox away = createTeamBox(parent, season().team(game->away), false);
  const TeamBox home = createTeamBox(parent, season().team(game->home), true);
  rkSetPosition(away.holder, {-centreCellWidth / 2 - teamBoxSize.w, top});
  rkSetPosition(home.holder, {centreCellWidth / 2, top});

  MatchupRow row{.game = game, .teamBoxA = away.box, .teamBoxH = home.box};
  // "Play" needs an unplayed game with a human in the current or an earlier fixture. In other rows
  // buttonID keeps its default, by which createFixturePanel and onButtonPlayNextGame recognise a
  // row without a button.
  if (isDue && !game->isPlayed() && season().hasHuman(*game)) {
    row.buttonID = createRowButton(parent, top, tr("Play"), onButtonPlayNextGame);
  } else {
    createScoreCell(parent, top, *game);
  }
  return row;
}

void linkGrid(const std::vector<Row>& rows) {
  std::ranges::for_each(rows, linkLeftToRight);
  // Neighbouring rows are joined at their first, middle and last actors. Index size / 2 gives the
  // middle of three, the second of two and the only one of a single, so rows with and without
  // "Play" fit together. No row may be empty, for front() and back() need an element.
  for (std::size_t index = 1; index < rows.size(); ++index) {
    const Row& above = rows[index - 1];
    const Row& below = rows[index];
    linkTopToBottom({above.front(), below.front()});
    linkTopToBottom({above[above.size() / 2], below[below.size() / 2]});
    linkTopToBottom({above.back(), below.back()});
  }
}

void onButtonSimulate(const PointerEvent& click) {
  if (simulateAllGames(true, click.isKeyboard).empty()) return;
  changeInputFocus(seasonTab(TabMark::matches).buttonID, click.isKeyboard);
}

// Answers a copy, so that a handler can finish its loop even if the call it makes changes the
// stored panels. If the visible fixture has no panel, there are no rows.
std::vector<MatchupRow> visibleRows() {
  const auto panel = seasonView().fixturePanels.find(seasonView().visibleFixture);
  return panel == seasonView().fixturePanels.end() ? std::vector<MatchupRow>()
                                                   : panel->second.games;
}

}  // namespace

FixturePanel createFixturePanel(ActorId parent, Index fixture) {
  const Fixture shown = season().fixture(fixture);
  FixturePanel panel{.actorID = createLayer(parent, "fixture")};
  createLabel(panel.actorID, shown.title,
              {.font = fonts::sixty, .align = Align::centre, .maxWidth = 1700});

  std::vector<Row> rows;
  // Starts one row too high, as the loop steps down before it draws: the games lie at 90, 180, 270
  // and so on. Afterwards top belongs to the last row, or is 0 without games, and both the
  // "Simulate" button and the end of scrolling are measured from it.
  double top = firstRowTop - rowPitch;
  bool hasHumanGame = false;
  for (const MatchupPtr& game : shown.games) {
    top += rowPitch;
    const MatchupRow row =
        createMatchupRow(panel.actorID, top, game, fixture <= season().currentFixture);
    panel.games.push_back(row);
    // In the order on the screen, from left to right, as linkGrid expects. Without "Play" the
    // missing button is erased and the two boxes remain.
    Row focusable{row.teamBoxA, row.buttonID, row.teamBoxH};
    std::erase(focusable, noActor);
    // Boxes that a mod's operations did not make leave nothing to focus.
    if (!focusable.empty()) rows.push_back(std::move(focusable));
    if (row.buttonID) hasHumanGame = true;
  }
  // Only "Play" buttons set hasHumanGame, so a human game that is already played does not hold
  // back "Simulate".
  if (fixture == season().currentFixture && !shown.isComplete() && !hasHumanGame) {
    top += simulateDrop;
    const std::string label = tr("Simulate", "compute results of matches for non-human teams");
    rows.push_back({createRowButton(panel.actorID, top, label, onButtonSimulate)});
  }

  linkGrid(rows);
  // A single noActor stands for a panel with nothing to focus. The Matches tab checks for it
  // before it links its buttons to this row.
  panel.firstButtonRow = rows.empty() ? Row{noActor} : rows.front();
  panel.scrollBottom = scrollBottomFor(top + 80);
  return panel;
}

TeamBox createTeamBox(ActorId parent, const Team& team, bool isHome) {
  MODDABLE(createTeamBox, parent, team, isHome);
  const ActorId holder = createLayer(parent, "team holder");
  createGlow(holder,
             {.at = {teamBoxSize.w / 2, teamBoxSize.h / 2},
              .scale = whiteSquareScale({teamBoxSize.w / hoverScale, teamBoxSize.h / hoverScale})});
  const ActorId box = createBox(holder, {0, 0, teamBoxSize.w, teamBoxSize.h}, teamBoxColor);
  // The handlers sit on the box, so the box is the actor that a click reports and that the rows
  // must remember, not the holder.
  hookHandlers(box, {.onClickLeft = onClickLeftFixtureTeam, .onMouseIn = onMouseInFixtureTeam});

  // The names face each other across the score.
  constexpr double inset = 14;
  const double x = isHome ? inset : teamBoxSize.w - inset;
  const Align align = isHome ? Align::left : Align::right;
  createLabel(holder, team.name,
              {.font = fonts::twentySeven,
               .at = {x, 5},
               .color = palette::darkText,
               .align = align,
               .wrapWidth = 3000,
               .maxWidth = 480});
  createLabel(holder, isHome ? tr("HOME") : tr("AWAY"),
              {.font = fonts::twentyone, .at = {x, 40}, .color = venueColor, .align = align});
  return {holder, box};
}

// The rows of the fixture link their boxes for the focus.
SCRIPT_ANSWER(createTeamBox, [](const TeamBox& answer) {
  return rkActorExists(answer.holder) && rkActorExists(answer.box)
             ? std::string()
             : std::string("expected the holder and the box, two actors that exist");
});

void onButtonPlayNextGame(const PointerEvent& click) {
  MODDABLE(onButtonPlayNextGame, click);
  for (const MatchupRow& row : visibleRows()) {
    // Rows without a button are passed over first, or a click that carries noActor would match
    // them.
    if (!row.buttonID || row.buttonID != click.actor) continue;
    navigator().playMatch(*row.game, click.isKeyboard);
  }
}

bool onClickLeftFixtureTeam(const PointerEvent& click) {
  MODDABLE(onClickLeftFixtureTeam, click);
  for (const MatchupRow& row : visibleRows()) {
    // The first matching box ends the search and answers false. A click on an actor from no
    // visible row answers true.
    if (click.actor != row.teamBoxH && click.actor != row.teamBoxA) continue;
    const Index team = click.actor == row.teamBoxH ? row.game->home : row.game->away;
    navigator().showTeamDeck(season().team(team), sideOfClick(click), click.isKeyboard);
    return false;
  }
  return true;
}

void onMouseInFixtureTeam(const PointerEvent& hover) {
  MODDABLE(onMouseInFixtureTeam, hover);
  builtSeasonView("onMouseInFixtureTeam");
  // The box lies at 0 within its holder, so the top of the row has to be read from the holder, its
  // parent.
  followFocus(hover, rkGetPosition(rkGetParent(hover.actor)).y, focusWindow);
}

void describe(Fields<TeamBox>& fields) {
  fields.spread();
  fields.add("holder", &TeamBox::holder);
  fields.add("box", &TeamBox::box);
}

}  // namespace marrowick
