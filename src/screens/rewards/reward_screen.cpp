/*
 * Runs a reward from offer to answer. createRewardsScreen stores a new offer in the shared
 * RewardView and builds the header, cards, icons and links around it; the handlers then work on
 * that same view. Picking a card and skipping both pass through beginAnswer, which accepts only
 * the first of them. A taken card is animated before the navigator hears of it, while a skip
 * reports at once.
 */
#include "screens/rewards/reward_screen.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "rules/play/moves.h"
#include "screens/rewards/reward_header.h"
#include "screens/rewards/reward_row.h"
#include "season/rewards/events.h"
#include "season/schedule/played_match.h"
#include "season/season.h"
#include "widgets/button.h"
#include "widgets/cards/card_actor.h"
#include "widgets/inspection.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

/// Two skips that come closer together than this are one double click, whose second half must not
/// throw away the reward that the first has just opened.
constexpr int doubleClickMs = 400;

constexpr double leaveSeconds = 0.2;

void createSetting(RewardView& view) {
  const ActorId root = view.actorID;
  const RewardPeriod period = view.offer.period;
  const bool isForTheDeck = period == RewardPeriod::preGame || period == RewardPeriod::gameOver;
  // At breaks and events there is no green backdrop, so the root itself serves as the background,
  // with a default shade.
  const Background background = isForTheDeck ? createBallzBackground(root) : Background{root};
  if (isEvent(period)) {
    createRewardsScreenHeaderEvent(view, root, *view.offer.team, period);
  } else if (period == RewardPeriod::gameOver) {
    createRewardsScreenHeaderAfterGame(view, root, *view.offer.team);
  } else {
    createRewardsScreenHeader(view, root, *view.offer.team, period);
  }
  createInfoButton(background.actor, root, {892, -300}, {-940, 300}, view, background.shade);
}

ActorId createSkipButton(ActorId root) {
  return createTextButton(root, tr("Skip", "avoid doing the action or taking the card"),
                          onButtonRewardSkip,
                          {.at = {0, 420}, .minWidth = 400, .height = 110, .fixed = true})
      .id;
}

/// A side that has nothing but a deck, for the icons and the viewer to show.
ParticipantPtr createStandIn(Team& team) {
  const auto side = std::make_shared<Participant>();
  side->name = team.name;
  side->originalTeam = team.shared_from_this();
  for (const CardPtr& card : Pile(team.deck)) side->deck->push_back(cloneCard(*card));
  return side;
}

ParticipantPtr getShownSide(const RewardOffer& offer) {
  Game& game = currentGame();
  if (offer.period == RewardPeriod::preGame) {
    Team& home = season().team(currentMatch().home);
    Team& away = season().team(currentMatch().away);
    game.player = createStandIn(*offer.team);
    game.enemy = createStandIn(offer.team.get() == &home ? away : home);
  }
  return game.enemy->originalTeam == offer.team ? game.enemy : game.player;
}

ActorId createOpponentDeck(RewardView& view) {
  constexpr Point at{890, -425};
  constexpr Color preGameTint{130, 83, 24};
  const Game& game = currentGame();
  Participant& opponent = getOtherActor(game, *view.shownTeam);
  const Color sideTint = &opponent == game.enemy.get() ? palette::red : palette::blue;
  createDeckPileIcon(view, view.iconOpponentDeck, opponent, *opponent.deck, at,
                     view.duringMatch ? sideTint : preGameTint);
  createLabel(view.actorID, opponent.name,
              {.font = fonts::cardName,
               .at = at - Point{60, 0},
               .align = Align::right,
               .anchor = VerticalAlign::middle,
               .maxWidth = 330,
               .shadow = dropShadow});
  return view.iconOpponentDeck.gfx;
}

// Cards A, B and C form a row, each linked with the skip button below; left from skip leads to A,
// right to C. The icons join before A and the opponent's deck after C. With no cards, skip takes
// their part, so icons and deck stay linked.
void linkRewardScreen(const std::vector<ActorId>& cards, ActorId skip,
                      const std::vector<ActorId>& icons, ActorId opponentDeck) {
  linkLeftToRight(cards);
  for (const ActorId card : cards) linkTopToBottom({card, skip});
  if (!cards.empty()) {
    setLink(skip, Direction::left, cards.front());
    setLink(skip, Direction::right, cards.back());
  }
  for (const ActorId icon : icons) linkLeftToRight({icon, cards.empty() ? skip : cards.front()});
  if (opponentDeck) linkLeftToRight({cards.empty() ? skip : cards.back(), opponentDeck});
}

/// Answers false when the offer has been answered before.
bool beginAnswer(RewardView& view) {
  // The exchange sets the flag and reads its old value in one step, so a second answer ends here
  // before it can take or report anything.
  if (std::exchange(view.isAnswered, true)) return false;
  endInspection();
  rkHookEvents(view.actorID, Event::blockSiblings | Event::blockEvents);
  return true;
}

// The caller must have selected the card's actor and opened a sequence. A card picked in a break
// goes to moveCardOffscreen with the draw pile and skips the removal at the end; a destroyed one
// is shown for 0.3 seconds and then torn.
void queueTakenCard(const RewardOffer& offer, Card& card) {
  constexpr Point showcase{0, -200};
  rkMoveTo(showcase, leaveSeconds);
  if (isBreak(offer.period) && offer.side) {
    rkWait(0.2);
    return moveCardOffscreen(currentGame(), card, offer.side->drawPile);
  }
  if (isEvent(offer.period) && getRewardEvent(offer.period).icon == "destroy") {
    rkWait(0.3);
    rkTransitionVisible(false);
    // The corner comes from the constant, because the move is only queued and the card has yet to
    // arrive.
    tearCard(card.actorID, cardCorner(showcase));
  } else {
    rkWait(0.1);
  }
  transitionRemoveActor(card.actorID);
}

void queueCardsLeaving(const RewardOffer& offer, Index taken) {
  const Parallel together;
  for (Index index; index < offer.pile.size(); ++index) {
    Card& card = *offer.pile[index];
    actorTransitionWithClear(card.actorID);
    clearLinks(card.okvirID);
    rkSetActor(card.actorID);
    // This sequence ends with each turn of the loop, so the steps of one card follow each other
    // while the cards run side by side under `together`.
    const Sequence leaving;
    if (index == taken) {
      queueTakenCard(offer, card);
    } else {
      rkScaleTo(0, leaveSeconds);
      transitionRemoveActor(card.actorID);
    }
  }
}

}  // namespace

ActorId createRewardsScreen(const TeamRef& team, RewardPeriod period, bool isKeyboard) {
  MODDABLE(createRewardsScreen, team, period, isKeyboard);
  rkLog("createRewardsScreen");
  RewardView& view = rewardView();
  if (period == RewardPeriod::preGame) playMusic(musicCues::preGame);
  view.offer = createRewardOffer(team, period, currentGame());
  // The view is reused, so the last answer must be cleared before this screen can accept one.
  view.isAnswered = false;
  view.duringMatch = isBreak(period);

  const ActorId root =
      resetScreen(ScreenId::reward, {.backdrop = isEvent(period) ? "court-pink" : "court-blue"});
  raiseScreen(root);
  createSetting(view);
  view.skipButton = createSkipButton(root);
  takeInput(view.skipButton, onKeyDownRewards, isKeyboard);
  const std::vector<ActorId> cards = createRewardRow(view, onClickLeftRewardCard);

  view.shownTeam = getShownSide(view.offer);
  view.keyboardShortcuts.clear();
  const std::vector<ActorId> icons =
      createDeckPileIcons(*view.shownTeam, view.duringMatch, root, view);
  const bool hasOpponent = view.duringMatch || period == RewardPeriod::preGame;
  linkRewardScreen(cards, view.skipButton, icons, hasOpponent ? createOpponentDeck(view) : noActor);
  return root;
}

ActorId openRewards(ScheduledRewards rewards, bool isKeyboard) {
  if (rewards.empty()) return noActor;
  // Of rewards 1, 2 and 3, the first opens while 2 and 3 are stored. An empty list has returned by
  // now and leaves the stored schedule as it was.
  rewardView().scheduleNextReward.assign(rewards.begin() + 1, rewards.end());
  return createRewardsScreen(rewards.front().team, rewards.front().period, isKeyboard);
}

void onClickLeftRewardCard(const PointerEvent& click) {
  MODDABLE(onClickLeftRewardCard, click);
  RewardView& view = rewardView();
  const RewardOffer offer = view.offer;
  const std::optional<Index> taken =
      offer.pile.findFirst([&](const Card& card) { return card.okvirID == click.actor; });
  // The order of the tests matters: a click that matches no offered card must not use up the one
  // answer.
  if (!taken || !beginAnswer(view)) return;

  rkPlaySound("pop41.wav");
  rkSetVisible(view.headline, false);
  rkSetVisible(view.labelLayer, false);
  const Sequence pick;
  queueCardsLeaving(offer, *taken);
  // The reward is taken right away, but the navigator is told at the end of the sequence, after
  // the cards have left.
  takeReward(offer, *taken, currentGame());
  rkExecuteCode([isKeyboard = click.isKeyboard] { navigator().rewardScreenClosed(isKeyboard); });
}

void onButtonRewardSkip(const PointerEvent& click) {
  MODDABLE(onButtonRewardSkip, click);
  RewardView& view = rewardView();
  const std::int64_t now = rnGetTicks();
  // After a skip at 1000 ms, one at 1399 is ignored and one at 1400 counts. `isAnswered` cannot do
  // this, as the next reward resets it, whereas the time stays in the view. Ignored clicks do not
  // renew it.
  if (view.lastSkipTicks && now - *view.lastSkipTicks < doubleClickMs) return;
  if (!beginAnswer(view)) return;
  view.lastSkipTicks = now;
  skipReward(view.offer);
  navigator().rewardScreenClosed(click.isKeyboard);
}

// Escape goes through the same handler as the button, double-click guard included. Navigation gets
// just the keys that the pile shortcuts refuse.
void onKeyDownRewards(KeyAction action) {
  MODDABLE(onKeyDownRewards, action);
  if (rewardView().isAnswered) return;
  if (action == KeyAction::esc) {
    onButtonRewardSkip(keyboardClick());
  } else if (!usePileShortcut(rewardView(), action)) {
    keyboardNavigation(action);
  }
}

}  // namespace marrowick
