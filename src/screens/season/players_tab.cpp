/*
 * Shows the best players in one statistic at a time, with a button for each category.
 * season().trackedStatTab holds the choice, and the button faces, the visible table and its sorted
 * column are derived from it. createSeasonStats sets the tab up; onButtonSortStats changes the
 * choice, has the table built if it is new and shows it in place of the last. The buttons also
 * tell how close the human teams are to the bonus card.
 */
#include "screens/season/players_tab.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "screens/season/table.h"
#include "screens/season/tabs.h"
#include "season/season.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr double buttonY = stripMiddle + 14;
constexpr double buttonHeight = 80;
constexpr double buttonGap = 20;
// Counts the columns that headerRow puts before the statistics: rank, team, an untitled one and
// player. Add a column there and this number has to follow, as do the two in createStatPanel.
constexpr Index firstStatColumn = 4;

Image faceOf(Stat stat) {
  return ninePatch(stat == season().trackedStatTab ? skins::purple : skins::green, skins::corner);
}

double buttonWidth(const StatCategory& category) {
  constexpr double padding = 40;
  constexpr double narrowest = 150;
  return std::max(measureText(fonts::main, category.label).w + padding, narrowest);
}

std::optional<int> bestHumanPlace(Stat stat) {
  const std::vector<PlayerRanking> ranking = getPlayerRankings(stat);
  // The ranking starts with the best, so the first human found is the best one. Found at index 2,
  // the player has place 3; without any human there is no place.
  const auto best = std::ranges::find_if(
      ranking, [](const PlayerRanking& player) { return season().isHuman(player.team); });
  if (best == ranking.end()) return std::nullopt;
  return best - ranking.begin() + 1;
}

/// Above each button the best human's place, and on the tab how many of those earn the bonus.
void showBonusProgress(const SeasonTab& tab) {
  int reached = 0;
  for (const auto& [stat, button] : tab.buttonStatIDs) {
    const std::optional<int> place = bestHumanPlace(stat);
    if (!place) continue;
    // The last place that counts is getBonusCardTopN() itself: if that is 3, place 3 is gold and
    // adds to the progress, place 4 stays white.
    const bool isEnough = *place <= getBonusCardTopN();
    reached += isEnough;
    createLabel(tab.frontID, fmt::format("#{}", *place),
                {.font = fonts::sign,
                 .at = {rkGetPosition(rkGetParent(button)).x, buttonY - buttonHeight / 2 - 8},
                 .color = isEnough ? palette::gold : white,
                 .align = Align::centre,
                 .anchor = VerticalAlign::bottom});
  }
  rkSetText(seasonView().statProgressID, fonts::sign,
            fmt::format("{}/{}", reached, allStats.size()), {.wrapWidth = 100});
}

TableRow headerRow() {
  TableRow header{{"#"},
                  {tr("Team", "team name shown below"), CellAlign::left},
                  {"", CellAlign::centre},
                  {tr("Player", "basketball player name shown below"), CellAlign::left}};
  for (const StatCategory& category : getStatLabels()) header.push_back({category.label});
  return header;
}

void showTrackedTable(SeasonTab& tab) {
  const Stat tracked = season().trackedStatTab;
  // Creating the table also fills tab.firstRowIDs, which the links below read, so it has to come
  // first.
  if (!tab.panels.contains(tracked)) createStatPanel(tab);
  for (const auto& [stat, panel] : tab.panels) rkSetVisible(panel, stat == tracked);
  for (const auto& [stat, button] : tab.buttonStatIDs) {
    setLink(button, Direction::down, tab.firstRowIDs[tracked]);
  }
}

}  // namespace

void createSeasonStats(ActorId scrollPanel, SeasonTab& tab) {
  MODDABLE(createSeasonStats, scrollPanel, tab);
  // Ids from an earlier build must go, or showTrackedTable would take an old panel for the current
  // one and build none.
  tab.panels.clear();
  tab.firstRowIDs.clear();
  createTabContent(scrollPanel, tab);
  // The buttons come before the table, because createStatPanel links its first row to
  // tab.topElement, which is set there.
  addStatButtons(tab);
  showTrackedTable(tab);
}

void addStatButtons(SeasonTab& tab) {
  MODDABLE(addStatButtons, tab);
  addScrollButtonsToTab(tab);
  const std::vector<StatCategory> categories = getStatLabels();
  // Starts at minus one gap, since the loop adds a gap after every button, even the last. Three
  // buttons of 150 give -20 + 3 * 170 = 490, so the row begins at -245 and the centres lie at
  // -170, 0 and 170.
  double rowWidth = -buttonGap;
  for (const StatCategory& category : categories) rowWidth += buttonWidth(category) + buttonGap;

  std::vector<ActorId> row;
  double left = -rowWidth / 2;
  for (const StatCategory& category : categories) {
    const double width = buttonWidth(category);
    const ButtonActors button = createButton(
        tab.frontID, {left + width / 2, buttonY, width, buttonHeight}, faceOf(category.id),
        {.labelText = category.label,
         .onClick = onButtonSortStats,
         .padding = {.bottom = skins::lip},
         .fixed = true});
    tab.buttonStatIDs[category.id] = button.id;
    tab.buttonBackIDs[category.id] = button.back;
    setLink(button.id, Direction::up, tab.buttonID);
    row.push_back(button.id);
    left += width + buttonGap;
  }
  linkLeftToRight(row);
  tab.topElement = tab.buttonStatIDs[Stat::rebounds];
  setLink(tab.buttonID, Direction::down, tab.topElement);

  // Needs the finished buttons, for it places its labels by their positions.
  showBonusProgress(tab);
  addKeyHint(tab.frontID, KeyAction::discardPile, {-rowWidth / 2, buttonY}, Align::left);
  addKeyHint(tab.frontID, KeyAction::drawPile, {rowWidth / 2, buttonY}, Align::right);
}

void createStatPanel(SeasonTab& tab) {
  MODDABLE(createStatPanel, tab);
  const Stat tracked = season().trackedStatTab;
  const ActorId panel = tab.panels[tracked] = createLayer(tab.contentID, "stat panel");
  const std::string note =
      tr("Get an extra card option at halftime if you have a top # player in all categories before "
         "the match starts");
  createLabel(
      panel, stringReplaceAll(note, "#", std::to_string(getBonusCardTopN())),
      {.font = fonts::twentySeven, .at = {0, -4}, .align = Align::centre, .maxWidth = 1700});

  // The line after the bonus places is drawn from the same getBonusCardTopN() as the note above
  // and the gold numbers, so the three agree. The sorted column relies on getStatLabels() having
  // the order of allStats.
  TableSetup table{.top = 40,
                   .header = headerRow(),
                   .rowsFrom = "getTopPlayers",
                   .columns = {.controller = 2, .name = 3},
                   .sortedBy = firstStatColumn + indexOf(allStats, tracked).value(),
                   .cutAfter = getBonusCardTopN(),
                   .rowHandlers = {.onMouseIn = onMouseInStatsPlayer}};
  getTopPlayers(table.rows, tracked);
  const ShownTable shown = createTable(panel, table);
  tab.scrollBottom = scrollBottomFor(shown.bottom);
  // An empty table has no first row to link, and front() would be undefined on it.
  if (shown.rows.empty()) return;
  tab.firstRowIDs[tracked] = shown.rows.front();
  // Gives the first row its way up. The way down is set again by showTrackedTable, for every
  // statistics button.
  linkTopToBottom({tab.topElement, shown.rows.front()});
}

void stepTrackedStat(int direction) {
  // Counted from 1, so the first statistic with direction -1 gives 0 and nothing happens; stepping
  // past the last one ends the same way, without wrapping round.
  const int place = indexOf(allStats, season().trackedStatTab).value().ordinal() + direction;
  if (place < 1 || place > length(allStats)) return;
  const ActorId button = seasonTab(TabMark::stats).buttonStatIDs[allStats[place - 1]];
  setInputFocus(button, true);
  onButtonSortStats(keyboardClick(button));
}

void onButtonStats(const PointerEvent& click) {
  MODDABLE(onButtonStats, click);
  showTabMarked(TabMark::stats, true);
}

void onButtonSortStats(const PointerEvent& click) {
  MODDABLE(onButtonSortStats, click);
  SeasonTab& tab = seasonTab(TabMark::stats);
  const auto pressed = std::ranges::find_if(
      allStats, [&](Stat stat) { return tab.buttonStatIDs[stat] == click.actor; });
  // Pressing the button of the statistic already shown changes nothing, not even the scroll
  // position.
  if (pressed == allStats.end() || *pressed == season().trackedStatTab) return;

  // Must come before the faces and the table, as faceOf and showTrackedTable both read it.
  season().trackedStatTab = *pressed;
  for (const auto& [stat, back] : tab.buttonBackIDs) setButtonFace(back, faceOf(stat));
  showTrackedTable(tab);
  scrollToTop(seasonView().panel);
}

void onMouseInStatsPlayer(const PointerEvent& hover) {
  MODDABLE(onMouseInStatsPlayer, hover);
  builtSeasonView("onMouseInStatsPlayer");
  followFocus(hover, rkGetPosition(hover.actor).y, {.top = 90, .bottom = 660});
}

}  // namespace marrowick
