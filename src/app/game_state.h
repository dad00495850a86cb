#pragma once

#include "app/game_navigator.h"
#include "core/installed.h"
#include "engine/scene/scaling.h"
#include "match/match_presenter.h"
#include "rules/cards/cards.h"
#include "rules/match/game.h"
#include "season/rewards/events.h"
#include "season/season.h"
#include "season/teams/teams_file.h"
#include "widgets/team_editing.h"
#include "widgets/widget_state.h"

namespace marrowick {

/// Owns the long-lived state of the rules, the season and the screens. The platform and the engine
/// are there when it is built, and start-up fills it afterwards.
struct GameState {
  Installed<EdgeAnchors> edgeAnchors;
  Installed<Cards> cards;
  Installed<CurrentGame> game;
  Installed<Teams> teams;
  Installed<Season> season;
  Installed<CampaignLevel, SeasonLevel> campaignLevel;
  Installed<RewardEvents> rewardEvents;
  Installed<MatchView, MatchPresenter> matchView;
  Installed<WidgetState> widgets;
  Installed<TeamEditor> teamEditor;
  Installed<Navigator, GameNavigator> navigator;
};

}  // namespace marrowick
