/*
 * Builds the bands above and below the team grid and keeps their notes in step with the selection.
 * The footer stores its icons, notes and button in the `TeamsView`, and `updateTeamSelectionIcons`
 * writes to them later, so the footer must exist before the first update. The view's limits shape
 * the title, the wording of the count and the test that shows or hides "Play". In the editor the
 * same bands carry the region's name and "Add team".
 */
#include "screens/setup/teams_view.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/languages.h"
#include "engine/scene/actors.h"
#include "season/season.h"
#include "widgets/button.h"
#include "widgets/key_icons.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/team_editing.h"

namespace marrowick {
namespace {

constexpr Color bandColor{120, 52, 160};
constexpr Color bandEdgeColor{60, 26, 80};
constexpr double bandEdge = 6;
// The header's band needs no such constant, because it ends at `teamGridTop`.
constexpr double footerTop = 436;
constexpr double headerMiddle = -490;
constexpr double footerMiddle = 488;
constexpr double leftMargin = -800;

/// It takes the pointer, so that the boxes which scroll beneath it cannot be touched.
void createCover(ActorId root, double top, double bottom) {
  // The edge is drawn first and reaches 6 further at the top and bottom, so it shows as a border
  // round the band. For the footer it begins at 430.
  createBand(root, top - bandEdge, bottom + bandEdge, bandEdgeColor);
  rkHookEvents(createBand(root, top, bottom, bandColor), Event::onMouseHover | Event::onClickLeft);
}

std::string title(TeamLimits limits) {
  if (engine().isTeamEditor) return season().region.name;
  // Limits of 8 and 8 give "SELECT 8 TEAMS". For a range the title names no number, and the note
  // in the footer gives both ends.
  return limits.min == limits.max ? nf(limits.max, "SELECT # TEAM", "SELECT # TEAMS")
                                  : tr("SELECT TEAMS");
}

void createLegend(ActorId root, double left) {
  constexpr double iconRoom = 66;
  constexpr double entryGap = 50;
  const std::pair<const char*, std::string> entries[] = {
      {"ui/hr", tr("Human", "Team control: Human player")},
      {"ui/cpu", tr("Computer", "Team control: CPU")}};
  for (const auto& [icon, name] : entries) {
    createPicture(root, icon,
                  {.at = {left, headerMiddle}, .options = {.horizontal = Anchor::start}});
    const Label label = createLabel(root, name,
                                    {.font = fonts::twentySeven,
                                     .at = {left + iconRoom, headerMiddle},
                                     .anchor = VerticalAlign::middle});
    // Translated names differ in width, so the next entry starts from the measured one. After a
    // name 100 wide it starts 66 + 100 + 50 = 216 further right.
    left += iconRoom + label.size.w + entryGap;
  }
}

std::string countNote(TeamLimits limits, int cpu, int player) {
  const bool isRange = limits.min != limits.max;
  // `nf` receives the upper limit for "#", and the marks in brackets are filled in below, so a
  // translation can put them in any order. The fixed wording has no "[2]", since its lower limit
  // equals the upper one.
  std::string note = isRange
                         ? nf(limits.max, "Selected [1] of [2]-# team ([3] computer, [4] player)",
                              "Selected [1] of [2]-# teams ([3] computer, [4] player)",
                              "Ex. selected 3 of 8-10 teams (1 computer, 2 player)")
                         : nf(limits.max, "Selected [1] of # team ([3] computer, [4] player)",
                              "Selected [1] of # teams ([3] computer, [4] player)",
                              "Ex. selected 3 of 10 teams (1 computer, 2 player)");
  // Three teams out of 8 to 10 get the reminder. A fixed number gets none, because the note
  // already names the total that is wanted.
  if (isRange && TeamLimits::isOdd(cpu + player))
    note += " " + tr("Must be an even number!", "0,2,4,6...");
  const std::pair<const char*, int> numbers[] = {
      {"[1]", cpu + player}, {"[2]", limits.min}, {"[3]", cpu}, {"[4]", player}};
  // With limits of 8 to 10, one computer and two human teams, the marks become 3, 8, 1 and 2:
  // "Selected 3 of 8-10 teams (1 computer, 2 player)".
  for (const auto& [mark, number] : numbers)
    note = stringReplaceAll(note, mark, std::to_string(number));
  return note;
}

void showNote(ActorId icon, ActorId label, bool isFine, std::string_view text) {
  constexpr Point fromIcon{32, 0};
  rkSetImage(icon, isFine ? "ui/alertInfo" : "ui/alertError");
  // Icon and label have the same parent, so the icon's position can be used as it is. An icon at
  // -780 puts its text at -748.
  setLabel(label, text,
           {.font = fonts::twentyone,
            .at = rkGetPosition(icon) + fromIcon,
            .anchor = VerticalAlign::middle});
}

}  // namespace

TeamsView& teamsView() {
  return engine().screens.view<TeamsView>(ScreenId::teams);
}

ActorId createTeamsHeader(const TeamsView& view, EventHandler onBack) {
  constexpr double legendGap = 80;
  createCover(view.actorID, backdropTop, teamGridTop);
  const Label heading = createLabel(view.actorID, title(view.limits),
                                    {.font = isCJK() ? fonts::cardCost : fonts::sixty,
                                     .at = {leftMargin, headerMiddle},
                                     .anchor = VerticalAlign::middle,
                                     .maxWidth = 1100});
  // The legend follows the measured heading: a width of 500 puts it at -800 + 500 + 80 = -220. The
  // editor assigns no controls, so it has nothing to explain.
  if (!engine().isTeamEditor) createLegend(view.actorID, leftMargin + heading.size.w + legendGap);

  const ButtonActors back = createBackButton(view.actorID, std::move(onBack), skins::green);
  // Keeps the x that the button was given and moves it to the height of the heading.
  rkSetPosition(back.holder, {rkGetPosition(back.holder).x, headerMiddle});
  return back.id;
}

void createTeamsFooter(TeamsView& view, EventHandler onPlay) {
  constexpr double noteDistance = 23;
  const ActorId root = view.actorID;
  createCover(root, footerTop, backdropBottom);
  // These layers get their pictures and texts from `showNote`. The editor does no recount when the
  // screen is created, so there they stay empty.
  view.icon1 = createLayer(root, "teams icon", {leftMargin + 20, footerMiddle - noteDistance});
  view.icon2 = createLayer(root, "humans icon", {leftMargin + 20, footerMiddle + noteDistance});
  view.teamsNote = createLayer(root, "teams note");
  view.actorNote = createLayer(root, "humans note");

  const std::string label =
      engine().isTeamEditor
          ? tr("Add team", "imperative. Create a new team and add it to the list.")
          : tr("Play");
  const ButtonActors play = createTextButton(root, label, std::move(onPlay),
                                             {.at = {-leftMargin, footerMiddle},
                                              .align = Align::right,
                                              .minWidth = 280,
                                              .height = 84,
                                              .fixed = true});
  const KeyIcons hint = createKeyIcons(play.holder, KeyAction::endTurn);
  // Leaves a gap of 30 between the hint and the button's left edge. For widths of 280 and 60 that
  // is -140 - 60 - 30 = -230. As a child of the holder, the hint disappears together with the
  // button.
  rkSetPosition(hint.holder, {-play.size.w / 2 - hint.size.w - 30, -hint.size.h / 2});
  view.playButtonHolder = play.holder;
  view.playButtonID = play.id;
}

void updateTeamSelectionIcons(const TeamsView& view, int cpu, int player) {
  MODDABLE(updateTeamSelectionIcons, view, cpu, player);
  // Scripts can call this with counts of their own. The sum is taken in 64 bits because two large
  // counts could overflow an `int`; once it is known to be no more than the number of teams, the
  // plain sum below is fine. The check comes before any change, so a refused call leaves both
  // notes as they were.
  if (cpu < 0 || player < 0 || std::int64_t{cpu} + player > length(view.teams)) {
    throw ScriptError(fmt::format(
        "updateTeamSelectionIcons: the grid holds {} teams, so {} computer and {} player teams "
        "cannot be selected",
        view.teams.size(), cpu, player));
  }
  const bool countIsFine = view.limits.allow(cpu + player);
  showNote(view.icon1, view.teamsNote, countIsFine, countNote(view.limits, cpu, player));
  showNote(
      view.icon2, view.actorNote, player > 0,
      nf(player, "Selected # player team", "Selected # player teams", "number of player teams"));
  // Eight computer teams may satisfy the limits and turn the first note to "info", yet "Play"
  // stays hidden because no human takes part.
  rkSetVisible(view.playButtonHolder, countIsFine && player > 0);
}

void describe(Fields<TeamsView>& fields) {
  fields.inherit<ScreenView>();
  fields.addComputed("minTeams", [](const TeamsView& view) { return view.limits.min; });
  fields.addComputed("maxTeams", [](const TeamsView& view) { return view.limits.max; });
  fields.addReadOnly("teams", &TeamsView::teams);
  fields.add("panel", &TeamsView::panel);
  fields.add("maxY", &TeamsView::maxY);
  fields.add("playButtonHolder", &TeamsView::playButtonHolder);
  fields.add("playButtonID", &TeamsView::playButtonID);
  fields.add("icon1", &TeamsView::icon1);
  fields.add("teamsNote", &TeamsView::teamsNote);
  fields.add("icon2", &TeamsView::icon2);
  fields.add("actorNote", &TeamsView::actorNote);
  // These two belong to `teamEditor()`. The view hands out references to them, so a script that
  // uses the view reaches the one shared state and not a copy.
  fields.addKeptElsewhere(
      "editingTeam", [](TeamsView&) -> auto& { return teamEditor().editingTeam; });
  fields.addKeptElsewhere(
      "replacingCardIndex", [](TeamsView&) -> auto& { return teamEditor().replacingCardIndex; });
}

}  // namespace marrowick
