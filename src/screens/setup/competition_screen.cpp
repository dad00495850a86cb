/*
 * Offers a region's competitions as a row of cards or, for `allRegionsID`, a menu that composes a
 * custom one. `createCupScreen` fills `CupView` with the offers or the menu and with the button
 * that takes the focus, so it has to run before `showCupScreen`. The click handlers read the
 * choice back from that view, and both end in `goOnToTeams`, which stores the competition in the
 * season and opens the team selection.
 */
#include "screens/setup/competition_screen.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "screens/setup/competition_card.h"
#include "screens/setup/setup_title.h"
#include "screens/setup/team_selection.h"
#include "screens/setup/world_screen.h"
#include "season/season.h"
#include "season/setup/competition_facts.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/menu/menu_layout.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double cardGap = 60;
constexpr double cardsTop = -405;

MenuItemPtr choice(std::string label, std::vector<std::string> values, int value) {
  return menuItem(
      {.label = std::move(label), .values = std::move(values), .value = value, .wrap = true});
}

/// The league, the four rounds, and the two buttons.
MenuItemPtr createCustomMenu() {
  // Positions in the list of `getBestOfNames`, one for each round, not numbers of games.
  constexpr Rounds usualRounds{0, 2, 1, 1};
  constexpr double buttonWidth = 300;
  // The enumerator serves as the position in the list and is cast back on "Confirm", so the names
  // have to come in the order of `LeagueStage`.
  MenuItems items{choice(tr("Season"), getLeagueStageNames(), static_cast<int>(LeagueStage::once))};
  for (Index round; round <= finalRound; ++round) {
    items.push_back(choice(getRoundName(round), getBestOfNames(), usualRounds[round]));
  }
  // The buttons come after the choices, which are read back by position: the league at 0, then the
  // rounds.
  items.push_back(menuItem({.label = tr("Confirm"),
                            .onClick = onButtonSelectedCompetitionCustom,
                            .np = std::string(skins::red),
                            .group = buttonWidth}));
  items.push_back(backItem(onButtonBackFromCompetition));
  items.back()->group = buttonWidth;
  return menuItem(
      {.label = tr("Custom game", "select custom season settings. You can use: Free choice."),
       .items = items});
}

void goOnToTeams(const Competition& competition, TeamLimits limits, bool isKeyboard) {
  hideScreen(cupView().actorID);
  // An offered competition arrives here as its `Competition` base, so the id of its button does
  // not go into the season.
  season().competition = competition;
  createTeamSelectionScreen(season().region.id, limits);
  showTeamSelectionScreen(Entrance::inPlace, isKeyboard);
}

}  // namespace

CupView& cupView() {
  return engine().screens.view<CupView>(ScreenId::cup);
}

void createCupScreen(std::string_view region) {
  MODDABLE(createCupScreen, region);
  const ActorId root = resetScreen(ScreenId::cup, {.backdrop = "court"});
  const ActorId panel = createLayer(root, "cup panel");
  CupView& view = cupView();
  // `createCupScreenUI` appends to this list, so it has to start empty for each region.
  view.competitions.clear();
  view.customMenu = region == allRegionsID ? createCustomMenu() : nullptr;
  if (!view.customMenu) return createCupScreenUI(region, view, root, panel);

  createMenuUI(*view.customMenu, panel);
  rkSetVisible(panel, true);
  // Handed to a mod's menu builder, the items may come back as anything.
  const MenuItems& items = view.customMenu->items;
  view.mainButton = items.empty() ? noActor : items.front()->button1;
}

void createCupScreenUI(std::string_view region, CupView& view, ActorId root, ActorId panel) {
  MODDABLE(createCupScreenUI, region, view, root, panel);
  createSetupTitle(panel, tr("SELECT COMPETITION"));
  const ActorId back = createBackButton(root, onButtonBackFromCompetition).id;

  const std::vector<Competition> competitions = createCompetitions(region);
  constexpr double pitch = competitionCardSize.w + cardGap;
  // Centres the row, as each x is the middle of a card: four cards with a pitch of 460 stand at
  // -690, -230, 230 and 690.
  double x = -(length(competitions) - 1) * pitch / 2;
  std::vector<ActorId> row{back};
  for (const Competition& competition : competitions) {
    const ActorId play =
        createCompetitionCard(panel, {x, cardsTop}, competition, onButtonSelectedCompetition);
    // Locked competitions are recorded too, but without a button. They stay out of the focus row
    // below, so left and right skip them.
    view.competitions.push_back({competition, play});
    x += pitch;
    if (!play) continue;
    setLink(play, Direction::up, back);
    row.push_back(play);
  }
  linkLeftToRight(row);
  // Has to follow `linkLeftToRight`, which sets the right-hand link of `back` to the first "Play".
  // Down leads there as well, and it takes the first focus.
  view.mainButton = links()[back].down = links()[back].right;
}

void showCupScreen(Entrance entrance, bool isKeyboard) {
  MODDABLE(showCupScreen, entrance, isKeyboard);
  rkSetBackgroundColor(palette::courtBackground);
  // Any other entrance starts from the resting place itself, so nothing is seen to move.
  slideIn(cupView().actorID, entrance == Entrance::slidingIn ? offscreen::above : Point(),
          {0.3, Interpolation::easeOutBack});
  takeInput(cupView().mainButton, onKeyDownCupScreen, isKeyboard);
}

void onButtonSelectedCompetition(const PointerEvent& click) {
  MODDABLE(onButtonSelectedCompetition, click);
  const auto& offered = cupView().competitions;
  // The button's id is the key to the offer. A click from an actor that is not in the list is
  // ignored.
  const auto chosen = std::ranges::find(offered, click.actor, &OfferedCompetition::actorID);
  if (chosen != offered.end()) goOnToTeams(*chosen, getTeamLimits(*chosen), click.isKeyboard);
}

void onButtonSelectedCompetitionCustom(const PointerEvent& click) {
  MODDABLE(onButtonSelectedCompetitionCustom, click);
  const Nullable<MenuItem> menu = cupView().customMenu;
  if (!menu) return;
  // The ordinal counts from one, so the last of four rounds gives 4, and the league makes 5.
  constexpr std::size_t choices = finalRound.ordinal() + 1;  // The league and each round.
  // Guards the reads by position below, since a mod may have changed the items. Further items,
  // such as the buttons, do no harm.
  if (menu->items.size() < choices) {
    throw ScriptError(fmt::format(
        "onButtonSelectedCompetitionCustom: the custom game's menu has {} items, and needs the "
        "league and the four rounds",
        menu->items.size()));
  }
  Rounds rounds{};
  // The league is item 0, so round 0 is read from item 1 and the final from item 4.
  for (Index round; round <= finalRound; ++round) rounds[round] = menu->items.at(round + 1)->value;
  const auto league = static_cast<LeagueStage>(menu->items.front()->value);
  const auto [competition, limits] = createCustomCompetition(league, rounds);
  goOnToTeams(competition, limits, click.isKeyboard);
}

void onButtonBackFromCompetition(const PointerEvent& click) {
  MODDABLE(onButtonBackFromCompetition, click);
  rkPlaySound(sounds::disappear);
  hideScreen(cupView().actorID);
  returnToWorldScreen(click.isKeyboard);
}

void onKeyDownCupScreen(KeyAction action) {
  MODDABLE(onKeyDownCupScreen, action);
  backOnlyKeys(onButtonBackFromCompetition)(action);
}

void describe(Fields<OfferedCompetition>& fields) {
  // Takes over the fields of the base, so just the members added by the derived type are listed
  // here.
  fields.inherit<Competition>();
  fields.add("actorID", &OfferedCompetition::actorID);
}

void describe(Fields<CupView>& fields) {
  fields.inherit<ScreenView>();
  fields.add("competitions", &CupView::competitions);
  fields.add("customMenu", &CupView::customMenu);
  fields.add("mainButton", &CupView::mainButton);
}

}  // namespace marrowick
