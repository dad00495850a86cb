#include "screens/setup/team_grid.h"

#include "core/scripting/fields.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "widgets/button.h"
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

}  // namespace

Rectangle placeOfTeam(Index index) {
  const int column = index % teamsPerRow;
  const int row = index / teamsPerRow;
  return {(column - 1) * (boxSize.w + gap.w), gap.h + boxSize.h / 2 + row * (boxSize.h + gap.h),
          boxSize.w, boxSize.h};
}

TeamChoice createTeamChoice(ActorId grid, Index index, const TeamPtr& team,
                            const ActorHandlers& handlers) {
  const Rectangle place = placeOfTeam(index);
  const ActorId shade =
      createBox(grid, centredOn(place.position() + shadeOffset, boxSize), black.withAlpha(160));
  const ButtonActors button = createButton(grid, place, {std::string(whiteSquare)},
                                           {.onClick = handlers.onClickLeft,
                                            .onClickRight = handlers.onClickRight,
                                            .mouseInEvent = handlers.onMouseIn,
                                            .glowNP = std::string(whiteSquare)});
  const Point iconAt{(boxSize.w - iconRoom) / 2, 0};
  const TeamChoice choice{.team = team,
                          .actorID = button.id,
                          .back = button.back,
                          .shade = shade,
                          .labelID = createLayer(button.id, "team name"),
                          .human = createPicture(button.id, "ui/hr", {.at = iconAt}),
                          .cpu = createPicture(button.id, "ui/cpu", {.at = iconAt})};
  showTeamChoice(choice);
  return choice;
}

void showTeamChoice(const TeamChoice& choice) {
  const TeamControl control = choice.team->selected;
  rkSetColor(choice.back, control == TeamControl::none ? outColor : palette::blue);
  rkSetVisible(choice.shade, control != TeamControl::none);
  rkSetVisible(choice.human, control == TeamControl::human);
  rkSetVisible(choice.cpu, control == TeamControl::computer);
  setLabel(choice.labelID, choice.team->name,
           {.at = {nameInset - boxSize.w / 2, 0},
            .anchor = VerticalAlign::middle,
            .maxWidth = boxSize.w - nameInset - iconRoom});
}

void linkTeamGrid(std::span<const TeamChoice> choices, ActorId above, ActorId below) {
  std::vector<std::vector<ActorId>> rows{{above}};
  for (std::size_t index = 0; index < choices.size(); ++index) {
    if (index % teamsPerRow == 0) rows.emplace_back();
    rows.back().push_back(choices[index].actorID);
  }
  for (std::size_t row = 1; row < rows.size(); ++row) {
    linkLeftToRight(rows[row]);
    linkRowsAlignedLeft(rows[row - 1], rows[row]);
  }
  for (const ActorId box : rows.back()) linkTopToBottom({box, below});
  if (!choices.empty()) linkLeftToRight({above, choices.front().actorID});
}

void describe(Fields<TeamChoice>& fields) {
  fields.add("team", &TeamChoice::team);
  fields.add("actorID", &TeamChoice::actorID);
  fields.add("back", &TeamChoice::back);
  fields.add("shade", &TeamChoice::shade);
  fields.add("labelID", &TeamChoice::labelID);
  fields.add("human", &TeamChoice::human);
  fields.add("cpu", &TeamChoice::cpu);
}

}  // namespace marrowick
