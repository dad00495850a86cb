// What the season screen remembers. All of it is made anew whenever the screen is rebuilt.

#pragma once

#include <map>
#include <vector>

#include "engine/screens.h"
#include "season/schedule/fixture.h"
#include "season/teams/stat_categories.h"

namespace marrowick {

enum class TabMark { standings, bracket, stats, matches };

struct SeasonTab : Shared<SeasonTab> {
  TabMark mark = TabMark::bracket;
  ActorId buttonID;
  ActorId gfxID;      ///< The button's holder.
  ActorId frontID;    ///< What stays put while the tab is shown.
  ActorId contentID;  ///< What scrolls.
  double scrollBottom = 0;
  ActorId topElement;  ///< Where the focus goes below the row of tabs.

  // Top Players only. A category's table is built when it is first shown.
  std::map<Stat, ActorId> panels;
  std::map<Stat, ActorId> firstRowIDs;
  std::map<Stat, ActorId> buttonStatIDs;
  std::map<Stat, ActorId> buttonBackIDs;
};

/// One game on the Matches tab.
struct MatchupRow {
  MatchupPtr game = std::make_shared<Matchup>();
  ActorId teamBoxA;
  ActorId buttonID;  ///< "Play", when the game can be played now.
  ActorId teamBoxH;
};

struct FixturePanel {
  ActorId actorID;
  std::vector<MatchupRow> games;
  std::vector<ActorId> firstButtonRow;
  double scrollBottom = 0;
};

struct SeasonView : ScreenView {
  bool isSeasonOver = false;
  ActorId panel;  ///< Holds the content of all tabs, and scrolls.
  std::vector<std::shared_ptr<SeasonTab>> tabs;
  std::optional<Index> activeTab;
  ActorId tabsLine;
  ActorId statProgressID;
  ActorId settingsButtonID;

  Index visibleFixture;
  std::map<Index, FixturePanel> fixturePanels;  ///< Those that have been shown.
  ActorId btnFixturePrev;
  ActorId btnFixtureCurr;
  ActorId btnFixtureNext;
  ActorId btnFixturePrevIcon;
  ActorId btnFixtureNextIcon;

  /// Throws a `ScriptError` when a script has taken that tab away.
  SeasonTab& shownTab() const;
};

SeasonView& seasonView();
/// The same, for an operation that a script may call before the screen has been built.
SeasonView& builtSeasonView(std::string_view operation);

struct FoundTab {
  std::optional<Index> index;
  Nullable<SeasonTab> tab;
};

/// Finds nothing for the standings of a competition without a league.
FoundTab getSeasonScreenTab(TabMark mark);

/// For a tab that the screen is known to have.
SeasonTab& seasonTab(TabMark mark);

/// How far content of this height can be scrolled.
double scrollBottomFor(double contentHeight);

void describe(Enumerators<TabMark>& marks);
void describe(Fields<SeasonTab>& fields);
void describe(Fields<MatchupRow>& fields);
void describe(Fields<FixturePanel>& fields);
void describe(Fields<SeasonView>& fields);
void describe(Fields<FoundTab>& fields);

}  // namespace marrowick
