/*
 * Draws the playoffs as two mirrored halves that meet in the finals. createSeasonBracket goes
 * through the rounds with a running series number; createRound turns that into pairs of boxes, and
 * createTeamsPlayoff draws two facing boxes with their connectors. Positions come from
 * roundLayouts, teams and points from season().competition. The results are read while drawing, so
 * later ones show only once the tab is built again.
 */
#include "screens/season/bracket_tab.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "screens/season/matches_tab.h"
#include "screens/season/tabs.h"
#include "season/season.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

struct RoundLayout {
  double column = 0;  ///< The centre of its boxes on the left half.
  double connectorHeight = 0;
  std::size_t seriesPerHalf = 0;
  std::array<double, 4> anchors{};  ///< The middle of each series, from `treeMiddle`.
};

// Anchors and connector heights depend on each other. The first series of round 0 has its middle
// at 400 - 300 = 100, so its upper box starts at 55 and its connector at 73. With a height of 120
// the line ends at 193, level with the centre (192) of the upper box around 400 - 184 = 216 in the
// next round. The finals use only their column: at -173 and 173, boxes 340 wide leave a gap of 6.
constexpr std::array<RoundLayout, 4> roundLayouts{{
    {-740, 120, 4, {-300, -72, 72, 300}},
    {-490, 180, 2, {-184, 184}},
    {-295, 360, 1, {0}},
    {-173},
}};

constexpr double treeMiddle = 400;
constexpr double finalsTop = 50;
constexpr Size boxSize{340, 42};
constexpr double boxGap = 6;
constexpr double connectorWidth = 54;
constexpr double scoreSide = 36;
constexpr double scoreInset = 3;

constexpr Color boxColor{210, 210, 210};
constexpr Color scoreColor{195, 34, 34};
constexpr Color humanIconColor{153, 161, 191};

// A script may draw any round and any entry; the bracket has only these.
const RoundLayout& layoutOf(std::string_view operation, Index round) {
  if (round >= roundLayouts.size()) {
    throw ScriptError(fmt::format("{}: there is no round {}, for the bracket has {}", operation,
                                  round.ordinal(), roundLayouts.size()));
  }
  return roundLayouts[round];
}

/// A series that is not drawn yet has no entries.
const SeriesEntry* findEntry(Index series, Index entry) {
  const std::vector<SeriesPtr>& results = season().competition.results;
  if (series >= results.size()) return nullptr;
  // A missing series just means that its teams are still to come, but a wrong entry within an
  // existing one is a mistake of the caller, so it throws.
  if (entry >= results[series]->size()) {
    throw ScriptError(fmt::format("createTeamsPlayoff: there is no entry {}, for a series has {}",
                                  entry.ordinal(), results[series]->size()));
  }
  return &(*results[series])[entry];
}

/// Answers how many series the round has.
std::size_t createRound(ActorId parent, Index round, Index firstSeries) {
  if (round == finalRound) {
    // The finals are a single series: both boxes show it, entry 0 on the left and entry 1 on the
    // right.
    createTeamsPlayoff(parent, round, Connector::none, finalsTop, {firstSeries, firstSeries, 0, 1});
    return 1;
  }
  const RoundLayout& layout = roundLayouts[round];
  for (std::size_t place = 0; place < layout.seriesPerHalf; ++place) {
    // The left half is numbered before the right. With firstSeries 0 and 4 series per half, place
    // 1 pairs series 1 with series 5, and the next round starts at 8.
    const Index left = firstSeries + place;
    const Index right = left + layout.seriesPerHalf;
    // Of two neighbours the upper one's line goes down and the lower one's up, to meet in the next
    // round. A lone series per half rises to the finals, which stand near the top.
    const bool falls = place % 2 == 0 && layout.seriesPerHalf > 1;
    const double middle = treeMiddle + layout.anchors[place];
    createTeamsPlayoff(parent, round, falls ? Connector::falling : Connector::rising,
                       middle - boxGap / 2 - boxSize.h, {left, right, 0, 0});
    createTeamsPlayoff(parent, round, Connector::none, middle + boxGap / 2, {left, right, 1, 1});
  }
  return 2 * layout.seriesPerHalf;
}

void createSeriesScore(ActorId parent, Point centre, int wins) {
  createBox(parent, centredOn(centre, {scoreSide, scoreSide}), scoreColor);
  createLabel(parent, std::to_string(wins),
              {.font = fonts::twentyone,
               .at = centre,
               .align = Align::centre,
               .anchor = VerticalAlign::middle});
}

}  // namespace

void createSeasonBracket(ActorId scrollPanel, SeasonTab& tab) {
  MODDABLE(createSeasonBracket, scrollPanel, tab);
  const Competition& competition = season().competition;
  const ActorId content = createTabContent(scrollPanel, tab);
  addPlayButtonToTab(tab);
  addTitleToTab(tab, competition.hasLeague() ? tr("Playoffs") : competition.title);

  std::size_t firstSeries = 0;
  for (Index round; round <= finalRound; ++round) {
    // A round whose number is 0 draws nothing and uses up no series numbers, so the next round
    // begins with the same result.
    if (competition.rounds[round] > 0) firstSeries += createRound(content, round, firstSeries);
  }
  createPicture(content, competition.pic, {.at = {0, 570}, .scale = 0.8});
  createLabel(content, tr("The Finals", "final match or series"),
              {.font = fonts::teamName, .at = {0, -10}, .color = boxColor, .align = Align::centre});
}

void createTeamsPlayoff(ActorId parent, Index round, Connector connector, double y,
                        MirroredEntries entries) {
  MODDABLE(createTeamsPlayoff, parent, round, connector, y, entries);
  // Looked up before anything is drawn, so that a bad round throws without leaving half a pair
  // behind.
  const double column = layoutOf("createTeamsPlayoff", round).column;
  if (connector != Connector::none) {
    constexpr Point fromBox{167, 18};
    // The line starts 3 inside the box's edge, which is 170 from its centre. Pictures are placed
    // by their left edge, so the mirrored one also steps back by the connector's width: -573 on
    // the left becomes 573 - 54 = 519 on the right.
    const Point left = Point{column, y} + fromBox;
    const bool rises = connector == Connector::rising;
    createBracketBranch(parent, left, false, rises, round);
    createBracketBranch(parent, {-left.x - connectorWidth, left.y}, true, rises, round);
  }
  const bool withScore = season().competition.rounds[round] > 1;
  createTeamBoxPlayoff(parent, {column, y}, findEntry(entries.leftSeries, entries.leftEntry),
                       withScore);
  createTeamBoxPlayoff(parent, {-column, y}, findEntry(entries.rightSeries, entries.rightEntry),
                       withScore);
}

void createBracketBranch(ActorId parent, Point at, bool flipX, bool flipY, Index round) {
  MODDABLE(createBracketBranch, parent, at, flipX, flipY, round);
  constexpr double forkHeight = 54;
  const double height = layoutOf("createBracketBranch", round).connectorHeight;
  // The fork is the part beside the two boxes of the series. Flipped, it lies at the bottom of the
  // picture, so the picture moves up by the rest, for a height of 120 by 66, and the fork stays at
  // its boxes.
  if (flipY) at.y -= height - forkHeight;
  const ActorId branch =
      createPicture(parent, "ui/branch", {.at = at, .tint = boxColor, .options = topLeft});
  if (auto [found, source] = rkGetImageRect(branch); found) {
    source.h = height;
    rkSetImageRect(branch, source);
  }
  rkSetFlip(branch, flipX, flipY);
}

void createTeamBoxPlayoff(ActorId parent, Point at, const SeriesEntry* entry, bool withScore) {
  MODDABLE(createTeamBoxPlayoff, parent, at, entry, withScore);
  const Point centre = at + Point{0, boxSize.h / 2};
  createBox(parent, centredOn(centre, boxSize), boxColor);
  if (!entry) return;

  constexpr double nameInset = 10;
  constexpr double widestName = 300;
  constexpr double iconDistance = 195;
  const Team& team = *seasonTeamFor("createTeamBoxPlayoff", entry->team);
  const bool onTheRight = at.x > 0;
  // Points away from the middle of the tree. The icon stands 195 from the box's centre, 25 beyond
  // its edge; the score goes to the inner side, at (340 - 36) / 2 - 3 = 149.
  const Point outwards{onTheRight ? 1.0 : -1.0, 0};
  // On the right half the inner side is where the name begins, so the name moves over by 36 + 3 =
  // 39. With a score it may be 340 - 20 - 39 = 281 wide on either half, without one 300.
  const double scoreRoom = withScore ? scoreSide + scoreInset : 0;
  createLabel(parent, team.name,
              {.font = fonts::twentyone,
               .at = centre + Point{nameInset - boxSize.w / 2 + (onTheRight ? scoreRoom : 0), 0},
               .color = palette::darkText,
               .anchor = VerticalAlign::middle,
               .maxWidth = std::min(widestName, boxSize.w - 2 * nameInset - scoreRoom)});
  if (team.isHuman()) {
    createPicture(parent, "ui/human",
                  {.at = centre + outwards * iconDistance, .tint = humanIconColor});
  }
  if (withScore) {
    createSeriesScore(parent, centre - outwards * ((boxSize.w - scoreSide) / 2 - scoreInset),
                      entry->points);
  }
}

void onButtonBracket(const PointerEvent& click) {
  MODDABLE(onButtonBracket, click);
  showTabMarked(TabMark::bracket, true);
}

void describe(Enumerators<Connector>& connectors) {
  connectors.add("rising", Connector::rising);
  connectors.add("falling", Connector::falling);
  connectors.add("none", Connector::none);
}

void describe(Fields<MirroredEntries>& fields) {
  fields.spread();
  fields.add("leftSeries", &MirroredEntries::leftSeries);
  fields.add("rightSeries", &MirroredEntries::rightSeries);
  fields.add("leftEntry", &MirroredEntries::leftEntry);
  fields.add("rightEntry", &MirroredEntries::rightEntry);
}

}  // namespace marrowick
