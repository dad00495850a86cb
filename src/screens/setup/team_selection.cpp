/*
 * Builds and runs the screen on which teams join a campaign, or, with `isTeamEditor` set, are
 * listed for editing. Creating the screen stores the limits and fills `teamsView()` with the
 * boxes, the panel and the buttons, and the handlers then read that shared view. A click changes
 * the team's `selected`, redraws its box and recounts, and the recount decides whether "Play" is
 * visible. Creation has to come before showing, since showing gives the focus to the view's first
 * box.
 */
#include "screens/setup/team_selection.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/level_screen.h"
#include "season/season.h"
#include "season/setup/campaign_start.h"
#include "season/teams/decks.h"
#include "season/teams/teams_file.h"
#include "widgets/navigator.h"
#include "widgets/overlays/notices.h"
#include "widgets/overlays/text_input.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"
#include "widgets/scrolling.h"
#include "widgets/sounds.h"
#include "widgets/team_editing.h"

namespace marrowick {
namespace {

using TeamList = std::vector<TeamPtr>;

/// Nothing, unless every team of it is still there.
TeamSelection rememberedSelection(const TeamList& teams) {
  TeamSelection selection = loadPreviouslySelectedTeams(getTeamSelectionKey());
  for (const auto& [name, control] : selection) {
    if (std::ranges::count(teams, name, &Team::name) > 0) continue;
    rkLog("NOTE: Using defaults because selected teams mismatch. Cannot find " + name);
    // One missing name discards the whole selection, so that a campaign does not start from a
    // partial list.
    return {};
  }
  return selection;
}

/// Those that took part last time, or else the strongest.
void preselect(const TeamList& teams, TeamLimits limits) {
  // In the editor both limits are 0, so the empty selection counts as fitting and no team is
  // preselected.
  const TeamSelection remembered =
      engine().isTeamEditor ? TeamSelection() : rememberedSelection(teams);
  // With limits of 8 to 10, nine remembered teams still fit. Seven do not, nor does an empty
  // selection, and then the first eight of the list take part, so the fallback depends on the
  // order of `teams`.
  const bool stillFits = length(remembered) >= limits.min && length(remembered) <= limits.max;
  for (int place = 0; place < length(teams); ++place) {
    const bool takesPart = stillFits ? remembered.contains(teams[place]->name) : place < limits.min;
    // Just the name is looked up, not the remembered control. A team that a human played last time
    // comes back as a computer team, and "Play" stays hidden until a human is chosen again.
    teams[place]->selected = takesPart ? TeamControl::computer : TeamControl::none;
  }
}

void createGrid(TeamsView& view, const TeamList& teams) {
  const auto showDeck = [](const PointerEvent& click) {
    showTeamDeckOnTeamSelectionScreen(click.actor);
  };
  ActorHandlers handlers{.onClickLeft = onButtonSelectTeam,
                         .onClickRight = showDeck,
                         .onMouseIn = onMouseInTeamScreenOption};
  // In the editor the left click opens the deck, and the right click is left without a handler.
  if (engine().isTeamEditor) handlers.onClickLeft = std::exchange(handlers.onClickRight, {});

  // The holder carries the offset of `teamGridTop`, so the panel inside it can scroll by itself.
  view.panel = createLayer(createLayer(view.actorID, "grid holder", {0, teamGridTop}), "team grid");
  view.teams.clear();
  view.maxY = teamGridTop;
  for (Index index; index < teams.size(); ++index) {
    view.teams.push_back(createTeamChoice(view.panel, index, teams[index], handlers));
    // The last box decides. If its centre is at 700 and its height is 100, the grid ends at -440 +
    // 700 + 50 = 310. Without teams the value stays at `teamGridTop`.
    view.maxY = teamGridTop + placeOfTeam(index).y + placeOfTeam(index).h / 2;
  }
}

// Null if the actor is not a box, as when the deck key is pressed while a button has the focus.
const TeamChoice* findChoice(ActorId actor) {
  const std::vector<TeamChoice>& teams = teamsView().teams;
  const auto found = std::ranges::find(teams, actor, &TeamChoice::actorID);
  return found == teams.end() ? nullptr : &*found;
}

void recount(const TeamsView& view) {
  const auto count = [&](TeamControl control) {
    return std::ranges::count(view.teams, control,
                              [](const TeamChoice& choice) { return choice.team->selected; });
  };
  updateTeamSelectionIcons(view, count(TeamControl::computer), count(TeamControl::human));
}

/// The wheel stops where the grid's end has risen just above the footer.
double extraContent() {
  // A grid that ends at 1000 has 600 of extra content.
  constexpr double lowestRest = 400;
  return teamsView().maxY - lowestRest;
}

/// A row that the focus reaches is held high enough to show the next ones below it, and the last
/// row a little lower. The focus may take the grid further than the wheel does.
void scrollTo(Index index) {
  constexpr ScrollWindow window{.top = 72, .bottom = 660};
  constexpr double lastRowBottom = 680;
  constexpr double focusRest = 300;
  const TeamsView& view = teamsView();
  // Whole division gives the row. Of 8 teams, the indices 6 and 7 are in row 2, as is (8 - 1) / 3.
  // The grid must not be empty here, or the subtraction would wrap around.
  const bool isLastRow = index / teamsPerRow == (view.teams.size() - 1) / teamsPerRow;
  scrollIntoView(placeOfTeam(index).y,
                 {.top = window.top, .bottom = isLastRow ? lastRowBottom : window.bottom},
                 view.maxY - focusRest, view.panel);
}

void addTeamNamed(const std::string& typed) {
  const std::string region = season().region.id;
  allTeams().push_back(array2team({region, std::to_string(lowestRank), cleanTeamName(typed)}));
  // The screen is built again rather than extended, so that the places, the focus links and `maxY`
  // take in the new team.
  createTeamSelectionScreen(region, {});
  showTeamSelectionScreen(Entrance::inPlace, true);
  // Replaces a focus that belonged to the screen as it was before the rebuilding. This line and
  // the next take the last box for the new team's, so they rely on `getEligibleTeams` listing it
  // last.
  textInput().inputFocusPrevious = teamsView().teams.back().actorID;
  scrollTo(teamsView().teams.size() - 1);
}

}  // namespace

void createTeamSelectionScreen(std::string_view region, TeamLimits limits) {
  MODDABLE(createTeamSelectionScreen, region, limits);
  const ActorId root = resetScreen(
      ScreenId::teams, {.backdrop = "court-blue", .onMouseWheel = onMouseWheelTeamSelectionScreen});
  rkSetBackgroundColor(palette::courtBackground);
  TeamsView& view = teamsView();
  view.limits = limits;

  const TeamList teams = getEligibleTeams(region);
  preselect(teams, limits);
  // The limits must be stored by now, because the title reads them. The grid comes before the
  // header and footer, whose covers have to lie over it, and the links come last because they need
  // the buttons of both.
  createGrid(view, teams);
  const ActorId back = createTeamsHeader(view, onButtonBackFromTeamSelection);
  createTeamsFooter(view, onButtonSelectedTeams);
  linkTeamGrid(view.teams, back, view.playButtonID);
  createScrollButtons(root, root, -180);
  // In the editor a recount would hide "Add team", which is the same button as "Play", as no human
  // team is selected.
  if (!engine().isTeamEditor) recount(view);
}

void showTeamSelectionScreen(Entrance entrance, bool isKeyboard) {
  MODDABLE(showTeamSelectionScreen, entrance, isKeyboard);
  const TeamsView& view = teamsView();
  const Point from = entrance == Entrance::slidingIn ? offscreen::below : Point();
  slideIn(view.actorID, from, {0.3, Interpolation::easeOutBack});
  if (!view.teams.empty()) setInputFocus(view.teams.front().actorID, isKeyboard);
  keyboard().keyDown = KeyHandler::ofScrollableScreen(onKeyDownTeamSelection);
}

void showTeamDeckOnTeamSelectionScreen(ActorId actor) {
  MODDABLE(showTeamDeckOnTeamSelectionScreen, actor);
  const TeamChoice* found = findChoice(actor);
  if (!found) return;
  const TeamChoice choice = *found;
  // A team without a deck gets one when it is first looked at, and keeps it.
  if (choice.team->deck.empty()) createDeck(*choice.team);
  // The whole editing state is replaced, so fields not named here, such as `replacingCardIndex`,
  // go back to their defaults. The handler holds its own copy of the choice, because it runs after
  // this function has returned.
  teamEditor() = {.editingTeam = choice.team,
                  .onRenamed = [choice](const Team&) { showTeamChoice(choice); }};
  navigator().showTeamDeck(*choice.team, fromTheRight, true);
}

void addNewTeam(bool isKeyboard) {
  MODDABLE(addNewTeam, isKeyboard);
  createTextInput(isKeyboard, tr("Team name"), "",
                  tr("Add team", "imperative. Create a new team and add it to the list."),
                  tr("Cancel", "give up on some action"), addTeamNamed);
}

void onButtonSelectTeam(const PointerEvent& click) {
  MODDABLE(onButtonSelectTeam, click);
  if (const TeamChoice* choice = findChoice(click.actor)) {
    // Relies on `human` being the last control. With `human` as 2 there are three controls, and (2
    // + 1) % 3 leads back to 0.
    constexpr int controls = static_cast<int>(TeamControl::human) + 1;
    Team& team = *choice->team;
    const int next = (static_cast<int>(team.selected) + 1) % controls;
    team.selected = static_cast<TeamControl>(next);
    rkLog(fmt::format("Team #{} {} selected = {}", team.originalFileIndex.value_or(0).ordinal(),
                      team.name, next));
    showTeamChoice(*choice);
  }
  recount(teamsView());
}

void onButtonSelectedTeams(const PointerEvent& click) {
  MODDABLE(onButtonSelectedTeams, click);
  if (engine().isTeamEditor) return addNewTeam(click.isKeyboard);
  showLoadingMessage();
  hideScreenOnceCovered(teamsView().actorID);
  TeamList candidates;
  // Teams that are out go along as well. What was chosen for them is in their `selected`.
  for (const TeamChoice& choice : teamsView().teams) candidates.push_back(choice.team);
  startCampaign(candidates);
  createLevelScreen();
  showLevelScreen(click.isKeyboard);
}

void onButtonBackFromTeamSelection(const PointerEvent& click) {
  MODDABLE(onButtonBackFromTeamSelection, click);
  rkPlaySound(sounds::disappear);
  hideScreen(teamsView().actorID);
  if (!engine().isTeamEditor) return showCupScreen(Entrance::inPlace, click.isKeyboard);
  // `addTeamNamed` puts a new team into `allTeams` without saving, so the teams are written on the
  // way out.
  saveTeams();
  onButtonBackFromCompetition(click);
}

void onMouseInTeamScreenOption(const PointerEvent& hover) {
  MODDABLE(onMouseInTeamScreenOption, hover);
  constexpr std::size_t fewestToScroll = 22;
  onMouseInButtonScale(hover);
  const std::vector<TeamChoice>& teams = teamsView().teams;
  const TeamChoice* choice = findChoice(hover.actor);
  // 21 teams fill seven rows and do not scroll here; the 22nd opens an eighth. The distance from
  // the start of the list is the index of the box.
  if (choice && hover.other && teams.size() >= fewestToScroll) scrollTo(choice - teams.data());
}

void onMouseWheelTeamSelectionScreen(const PointerEvent& wheel) {
  MODDABLE(onMouseWheelTeamSelectionScreen, wheel);
  scrollByWheel(wheel, extraContent(), teamsView().panel);
}

void onKeyDownTeamSelection(KeyAction action) {
  MODDABLE(onKeyDownTeamSelection, action);
  if (action == KeyAction::deck) return showTeamDeckOnTeamSelectionScreen(inputFocus());
  // `onButtonSelectedTeams` does not check the counts itself. Without this test the key could
  // start a campaign with a selection for which "Play" is hidden.
  if (action == KeyAction::endTurn && rkIsVisible(teamsView().playButtonHolder)) {
    return onButtonSelectedTeams(keyboardClick());
  }
  backOnlyKeys(onButtonBackFromTeamSelection)(action);
}

}  // namespace marrowick
