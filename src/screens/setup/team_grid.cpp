/*
 * Builds the grid of team boxes, paints each one by who controls its team, and links them for keys
 * and controller. `createTeamChoice` copies a team into a shared `TeamChoice` along with the ids
 * of its actors. `showTeamChoice` paints from that object alone, so it has to be called again
 * whenever `selected` or the name changes. `linkTeamGrid` needs the finished boxes, in the order
 * of their places.
 */
#include "screens/setup/team_grid.h"

#include "core/scripting/fields.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "widgets/button.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr Size boxSize{500, 80};
constexpr Size gap{50, 30};
constexpr Point shadeOffset{6, 6};
constexpr double nameInset = 20;
constexpr double iconRoom = 84;
constexpr Color outColor{0, 15, 25};

/// A focused box has grown by `hoverScale`. Its glow pulses out from exactly that edge, so that the
/// highlight is the box itself with a thin pulsing rim.
constexpr double glowPadding = -pulseAround(0).low.x * whiteSquareSide / hoverScale;

}  // namespace

Rectangle placeOfTeam(Index index) {
  // The rectangle is given by its middle: the first row is at 30 + 40 = 70, the second at 180. The
  // middle column stands at 0, which centres a grid of three columns.
  const int column = index % teamsPerRow;
  const int row = index / teamsPerRow;
  return {(column - 1) * (boxSize.w + gap.w), gap.h + boxSize.h / 2 + row * (boxSize.h + gap.h),
          boxSize.w, boxSize.h};
}

TeamChoicePtr createTeamChoice(ActorId grid, Index index, const Team& team,
                               const ActorHandlers& handlers) {
  const Rectangle place = placeOfTeam(index);
  // Made before the button, so that the box covers it except for a rim of 6 to the right and
  // below.
  const ActorId shade =
      createBox(grid, centredOn(place.position() + shadeOffset, boxSize), black.withAlpha(160));
  const ButtonActors button = createButton(grid, place, {std::string(whiteSquare)},
                                           {.onClick = handlers.onClickLeft,
                                            .onClickRight = handlers.onClickRight,
                                            .mouseInEvent = handlers.onMouseIn,
                                            .glowNP = std::string(whiteSquare),
                                            .glowPadding = glowPadding});
  // The middle of the 84 kept free at the right end: (500 - 84) / 2 = 208, counted from the box's
  // centre.
  const Point iconAt{(boxSize.w - iconRoom) / 2, 0};
  auto choice = std::make_shared<TeamChoice>();
  // Assigns just the `Team` part; the members that `TeamChoice` adds are filled in below.
  static_cast<Team&>(*choice) = team;
  choice->actorID = button.id;
  choice->back = button.back;
  choice->shade = shade;
  choice->labelID = createLayer(button.id, "team name");
  choice->human = createPicture(button.id, "ui/hr", {.at = iconAt});
  choice->cpu = createPicture(button.id, "ui/cpu", {.at = iconAt});
  // Comes last, as it uses the ids set above.
  showTeamChoice(*choice);
  return choice;
}

void showTeamChoice(const TeamChoice& choice) {
  const TeamControl control = choice.selected;
  rkSetColor(choice.back, control == TeamControl::none ? outColor : palette::blue);
  // A team that nobody controls has neither shade nor icon, and at most one of the two icons
  // shows.
  rkSetVisible(choice.shade, control != TeamControl::none);
  rkSetVisible(choice.human, control == TeamControl::human);
  rkSetVisible(choice.cpu, control == TeamControl::computer);
  // The name may be 500 - 20 - 84 = 396 wide, from -230 to 166, where the icon's room begins.
  setLabel(choice.labelID, choice.name,
           {.at = {nameInset - boxSize.w / 2, 0},
            .anchor = VerticalAlign::middle,
            .maxWidth = boxSize.w - nameInset - iconRoom});
}

void linkTeamGrid(std::span<const TeamChoicePtr> choices, ActorId above, ActorId below) {
  // `above` forms a row of its own, so the first row of teams is linked to it like any row to the
  // one before.
  std::vector<std::vector<ActorId>> rows{{above}};
  for (std::size_t index = 0; index < choices.size(); ++index) {
    if (index % teamsPerRow == 0) rows.emplace_back();
    rows.back().push_back(choices[index]->actorID);
  }
  for (std::size_t row = 1; row < rows.size(); ++row) {
    linkLeftToRight(rows[row]);
    linkRowsAlignedLeft(rows[row - 1], rows[row]);
  }
  // Up from `below` leads to the last box linked here. Without any teams, `rows.back()` is the row
  // of `above`, which is then linked straight to `below`.
  for (const ActorId box : rows.back()) linkTopToBottom({box, below});
  if (!choices.empty()) linkLeftToRight({above, choices.front()->actorID});
}

void describe(Fields<TeamChoice>& fields) {
  fields.inherit<Team>();
  fields.add("back", &TeamChoice::back);
  fields.add("shade", &TeamChoice::shade);
  fields.add("labelID", &TeamChoice::labelID);
  fields.add("human", &TeamChoice::human);
  fields.add("cpu", &TeamChoice::cpu);
}

}  // namespace marrowick
