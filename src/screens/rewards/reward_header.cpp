/*
 * Draws what surrounds the offered cards, with one header function for each kind of occasion:
 * before or during a game, after it, and at an event. All three build on createHeadline, which
 * gathers its lines in one layer so that the screen can hide them together. The background is made
 * separately and is returned with its colour.
 */
#include "screens/rewards/reward_header.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "season/rewards/events.h"
#include "season/schedule/played_match.h"
#include "season/season.h"
#include "widgets/decorations.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr Color smallPrint{222, 222, 222};
// Far wider than any `maxWidth` used here, so a line is bound by that limit and not by wrapping.
constexpr double unwrapped = 8000;

/// Keeps the headline clear of an event's badge and of the opponent's name.
constexpr double headlineWidth = 960;

struct Headline {
  std::string teamName;
  std::string title;
  std::string subtitle;
};

ActorId createHeadline(ActorId root, const Headline& texts, double top) {
  // The lines are placed within this layer, so `top` moves them together: at -400 the team's name
  // is centred on y = -376 and the title on -314, and the subtitle is placed at -268.
  const ActorId headline = createLayer(root, "headline", {0, top});
  LabelStyle line{.align = Align::centre,
                  .anchor = VerticalAlign::middle,
                  .wrapWidth = unwrapped,
                  .maxWidth = headlineWidth};
  // Each call changes the shared `line` style, so whatever differs between the lines must be set
  // here, or it carries over from the call before.
  const auto addLine = [&](std::string_view text, std::string_view font, double y, Color color) {
    line.font = font;
    line.at = {0, y};
    line.color = color;
    createLabel(headline, text, line);
  };
  addLine(texts.teamName, fonts::teamNameO, 24, palette::gold);
  addLine(texts.title, fonts::sixty, 86, white);
  createLabel(headline, texts.subtitle,
              {.font = fonts::twentyone,
               .at = {0, 132},
               .color = smallPrint,
               .align = Align::centre,
               .wrapWidth = headlineWidth,
               .shadow = dropShadow});
  return headline;
}

/// In the top left corner.
void createOccasion(ActorId root, std::string_view text) {
  createLabel(root, text,
              {.font = fonts::twentyone,
               .at = {-930, -516},
               .color = smallPrint,
               .wrapWidth = unwrapped,
               .maxWidth = 1300,
               .shadow = dropShadow});
}

// Meant for the breaks of a game: any period that is not a quarter break gets the overtime text.
// The second colour tag returns to the grey of `smallPrint`, as #dedede is 222 in each channel, so
// the two must change together.
std::string getBreakSubtitle(RewardPeriod period) {
  return tr("Select a card to use in this match.", "add a card") + "\n" +
         (isQuarterBreak(period)
              ? tr("Keep one of the selected cards at the end.")
              : tr("Cards added in overtime [color:#FFd700]cannot[color:#dedede] be kept."));
}

void createScoreLine(ActorId root, const Game& game, double y) {
  constexpr double dashRoom = 36;
  constexpr double sideWidth = 780;
  // The number behind the alignment sets the side: a value of 1 puts the text at x = -36, 0 in the
  // middle and -1 at 36. Renumbering Align would therefore move the names.
  const auto add = [&](std::string_view text, Align align) {
    createLabel(root, text,
                {.font = fonts::sixty,
                 .at = {-static_cast<int>(align) * dashRoom, y},
                 .align = align,
                 .anchor = VerticalAlign::middle,
                 .wrapWidth = unwrapped,
                 .maxWidth = sideWidth});
  };
  // The player's text ends with the score and the enemy's begins with it, so both scores stand
  // next to the dash.
  add(fmt::format("[color:#ffd760]{}  [color:#ffffff]{}", game.player->name, game.player->score),
      Align::right);
  add("-", Align::centre);
  add(fmt::format("{}  [color:#ffd760]{}", game.enemy->score, game.enemy->name), Align::left);
}

void createTurningBall(ActorId root, Point at, Scale scale, double stepSeconds) {
  constexpr double stepDegrees = -20;
  const ActorId ball =
      createPicture(root, "ball-lines", {.at = at, .scale = scale, .tint = white.withAlpha(10)});
  actorTransition(ball, [&] {
    // A full turn takes 18 steps of 20 degrees, so steps of 6 seconds make a turn of 108 seconds,
    // and steps of 5 one of 90.
    repeatTransition(ball, forever, [&] { rkRotateBy(stepDegrees, stepSeconds); });
  });
}

}  // namespace

void createRewardsScreenHeader(RewardView& view, ActorId root, const TeamRef& team,
                               RewardPeriod period) {
  MODDABLE(createRewardsScreenHeader, view, root, team, period);
  const bool isPreGame = period == RewardPeriod::preGame;
  const Matchup& match = currentMatch();
  createOccasion(root, fmt::format("{} @ {}\n{}", season().team(match.away).name,
                                   season().team(match.home).name,
                                   isPreGame ? tr("Pre game", "before the match")
                                             : tr("In-game adjustments", "during the match")));
  const Headline texts = isPreGame
                             ? Headline{team->name, tr("TEAM DEVELOPMENT"),
                                        tr("Select a card to permanently add to your deck")}
                             : Headline{team->name, tr("SELECT A CARD"), getBreakSubtitle(period)};
  view.headline = createHeadline(root, texts, -400);
}

void createRewardsScreenHeaderAfterGame(RewardView& view, ActorId root, const TeamRef& team) {
  MODDABLE(createRewardsScreenHeaderAfterGame, view, root, team);
  createSpotlights(root);
  createBand(root, backdropTop, -476, palette::red);
  createLabel(root, tr("Final score", "at the end of the match or series"),
              {.font = fonts::teamNameO,
               .at = {0, -508},
               .align = Align::centre,
               .anchor = VerticalAlign::middle});
  createScoreLine(root, currentGame(), -424);
  view.headline =
      createHeadline(root, {team->name, tr("SELECT A CARD TO KEEP", "to keep in deck")}, -330);
}

void createRewardsScreenHeaderEvent(RewardView& view, ActorId root, const TeamRef& team,
                                    RewardPeriod period) {
  MODDABLE(createRewardsScreenHeaderEvent, view, root, team, period);
  const RewardEvent& event = getRewardEvent(period);
  createPicture(root, "events/baller", {.at = {-800, 250}});
  createOccasion(root, tr("Event", "random team related event like training, media day"));
  // The icon's name is more than a picture: reward_row.cpp compares it with "add" and
  // reward_screen.cpp with "destroy", so renaming an icon can change how its event behaves.
  createPicture(root, "events/" + event.icon, {.at = {-610, -410}});
  view.headline = createHeadline(root, {team->name, event.name, event.info}, -510);
}

Background createBallzBackground(ActorId root) {
  MODDABLE(createBallzBackground, root);
  constexpr Color green{41, 81, 71};
  const ActorId box = createBackdrop(root, green);
  createTurningBall(root, {-620, -260}, 1, 6);
  createTurningBall(root, {620, 300}, 1.3, 5);
  return {box, green};
}

void describe(Fields<Background>& fields) {
  fields.spread();
  fields.add("actor", &Background::actor);
  fields.add("shade", &Background::shade);
}

}  // namespace marrowick
