/*
 * Builds the crowd panel and carries each change of the match's noise to the sound, the number,
 * the meter and the bonus icons. setNoise() sets the volume at once, then queues the number and
 * the meter side by side, starting from the noise that it last showed. Each number counted goes
 * through setNoiseLabel(), which also lights the bonuses, so an icon changes at the moment when
 * the count passes its line. The previous noise and the actors are shared through matchHud().
 */
#include "match/hud/crowd.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/bonus_icons.h"
#include "match/hud/hud.h"
#include "match/hud/scoreboard.h"
#include "rules/cards/card_text.h"
#include "rules/cards/hints.h"
#include "season/season.h"
#include "season/setup/competition_facts.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

constexpr Point panelPlace{-950, -520};
constexpr Size panelSize{422, 184};
constexpr double textInset = 12;
constexpr double aboveMeter = 135;
constexpr Color textColor{235, 235, 235};
constexpr Color unlitNode{70, 70, 70};
constexpr double secondsPerStep = 0.1;

/// From green, through yellow, to red. Nodes count from 1.
Color litNode(int node) {
  // Rounded up, so that red is full by the node at NoiseLine::bottom. If that were 20, the step
  // would be 275 / 20 = 13: node 10 gets red 130 and green 255, node 30 gets red 255 and green
  // 122, and from node 40 on green is 0.
  constexpr int step = (256 + NoiseLine::bottom - 1) / NoiseLine::bottom;
  return {std::min(step * node, 255), std::clamp(512 - step * node, 0, 255), 0};
}

void queueNumberCount(ActorId label, int from, int to) {
  if (from == to) return;
  const Sequence count;
  const int direction = to > from ? 1 : -1;
  // The bound lies one past the target, so the target itself is written too. From 3 to 6 it writes
  // 3, 4, 5 and 6; from 6 to 4 it writes 6, 5 and 4.
  for (int value = from; value != to + direction; value += direction) {
    // Label and value are captured by copy, because the step runs after this loop has ended.
    rkExecuteCode([label, value] { setNoiseLabel(label, value); });
    rkWait(secondsPerStep);
  }
}

void queueMeter(const std::vector<ActorId>& nodes, int from, int to) {
  const Sequence meter;
  for (int step = 0; step < length(nodes); ++step) {
    // A falling noise is walked from the last node down, so that the meter shrinks from its loud
    // end.
    const int node = to < from ? length(nodes) - step : step + 1;
    const bool isLit = to >= node;
    rkSetActor(nodes[node - 1]);
    // Every node is painted, but only those that change take time. From 3 to 5, nodes 4 and 5 take
    // a tenth of a second each and the others none.
    rkColor(isLit ? litNode(node) : unlitNode, isLit != (from >= node) ? secondsPerStep : 0);
  }
}

/// Which game this is, and the meter's title.
void createCaptions(ActorId panel) {
  createLabel(panel, currentGameDescription(),
              {.font = fonts::twentyone,
               .at = {textInset, textInset},
               .color = textColor,
               .wrapWidth = 500,
               .maxWidth = panelSize.w - 2 * textInset});
  createLabel(panel, tr("Home crowd noise:"),
              {.font = fonts::twentyone,
               .at = {textInset, aboveMeter},
               .color = textColor,
               .anchor = VerticalAlign::bottom});
}

/// A node for each step of the noise line, all unlit.
std::vector<ActorId> createMeter(ActorId panel) {
  std::vector<ActorId> nodes;
  for (int node = 1; node <= NoiseLine::top; ++node) {
    // Nodes are 9 apart and 6 wide, which leaves a gap of 3. The first starts at 10, the second at
    // 19.
    nodes.push_back(createBox(panel, {9.0 * node + 1, 140, 6, 31}, unlitNode));
  }
  return nodes;
}

}  // namespace

void createCrowdInfo(const Game& game, ActorId parent) {
  MODDABLE(createCrowdInfo, game, parent);
  Hud& hud = matchHud();
  const ActorId panel = createLayer(parent, "crowd panel", panelPlace);
  rkStackInstant(panel, toBottom);
  const ActorId back = createBox(panel, {0, 0, panelSize.w, panelSize.h}, black.withAlpha(220));
  hookIndicator(back, onMouseInCrowdInfo, onMouseOutCrowdInfo);

  hud.noiseLabel = createLayer(panel, "noise label");
  createCaptions(panel);
  hud.noiseNode = createMeter(panel);
  createBonusIcons(game, panel);

  // The label, the meter and the icons must all exist by now, since the calls below write to them.
  // Starting from 0 makes the meter climb to the match's present noise.
  hud.previousNoise = 0;
  setNoiseLabel(hud.noiseLabel, 0);
  setNoise(game);
}

std::string currentGameDescription() {
  MODDABLE(currentGameDescription);
  const Season& campaign = season();
  const std::vector<std::string> names =
      currentSeries() ? getBestOfNames() : std::vector<std::string>();
  // The names come from an operation that a mod may replace.
  const int wins = currentSeries() ? campaign.winsNeeded() : 0;
  // The wins needed serve as an index into the names. Zero, or a number beyond the list, leaves
  // the series out of the text.
  const std::string series = wins > 0 && wins < length(names) ? " " + names[wins] : "";
  // The game-day counter runs ahead of the fixtures made so far in the developers' shot-clock aid.
  const Index day = campaign.currentFixture;
  const std::string title = day < campaign.fixtures.size() ? campaign.fixtures[day].title : "";
  return fmt::format("{} [{}]{}\n{}", campaign.competition.title, campaign.level.name, series,
                     title);
}

void setNoise(const Game& game) {
  MODDABLE(setNoise, game);
  constexpr int quietest = 10;
  constexpr int loudest = 60;
  const int noise = std::clamp(game.noise, 0, loudestNoise);
  // Noise 0 gives volume 10 and noise 40 gives 30. The half is rounded down, so 41 also gives 30,
  // and the volume stops rising at 60.
  rnSetTrackVolumeAt(AudioTrack::crowd, std::min(quietest + noise / 2, loudest));

  Hud& hud = matchHud();
  // Without a panel the call still sets the volume, and there is nothing further to draw.
  if (!hud.noiseLabel) return;
  const Parallel together;
  queueNumberCount(hud.noiseLabel, hud.previousNoise, noise);
  queueMeter(hud.noiseNode, hud.previousNoise, noise);
  // Stored now, while the steps are still waiting, so that a second call queues its count from
  // where this one will end.
  hud.previousNoise = noise;
  // The draw bonus belongs to the home side, which is the enemy when the player is away.
  setDrawCardTextDelayed(game, game.isHomeGame ? *game.player : *game.enemy);
}

void setNoiseLabel(ActorId label, int value) {
  MODDABLE(setNoiseLabel, label, value);
  // Aligned to the right at 405, so that a longer number grows to the left and stays within the
  // panel.
  setLabel(label, std::to_string(value),
           {.font = fonts::cardCost,
            .at = {405, aboveMeter},
            .color = textColor,
            .align = Align::right,
            .anchor = VerticalAlign::bottom});
  lightBonusIcons(value);
}

void onMouseInCrowdInfo() {
  MODDABLE(onMouseInCrowdInfo);
  // The panel is 422 wide, so an offset of 450 leaves 28 between it and the tooltip.
  showTooltip(panelPlace + Point{450, 5}, tr("Home Crowd Noise Level"),
              renderMarkup(findHint("noise").text, tooltipTextColor));
}

void onMouseOutCrowdInfo() {
  MODDABLE(onMouseOutCrowdInfo);
  clearTooltips();
}

}  // namespace marrowick
