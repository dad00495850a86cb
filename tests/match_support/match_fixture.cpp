/*
 * Runs the rules on a table built from card ids, with a view that writes down what it is told.
 * `arrange` starts a match and then lays out both sides. Playing, ending a turn and picking act on
 * that current match, and a pick answers the request that the view kept last.
 */
#include "match_support/match_fixture.h"

#include "core/text.h"
#include "rules/match/preparation.h"
#include "rules/play/dispatch.h"
#include "rules/play/play_card.h"
#include "rules/play/turns.h"

namespace marrowick {
namespace {

std::vector<std::string> words(std::string_view text) {
  // Empty text gives no words at all, so a pile left out of an arrangement gets no cards.
  return text.empty() ? std::vector<std::string>() : splitString(text, " ");
}

void deal(Participant& side, Pile& pile, std::string_view cardIds) {
  for (const std::string& id : words(cardIds)) {
    side.deck->push_back(cloneCard(cardEntry(id)));
    // Each id makes two cards: one joins the team's deck, and its clone goes to the pile.
    pile.push_back(cloneCard(*side.deck->back()));
    pile.back()->setCost(pile.back()->cost);
  }
}

void arrangeSide(Participant& side, const Arrangement& arrangement) {
  deal(side, side.hand, arrangement.hand);
  deal(side, side.stack, arrangement.stack);
  deal(side, side.drawPile, arrangement.drawPile);
  deal(side, side.discardPile, arrangement.discardPile);
  deal(side, side.removePile, arrangement.removePile);
  side.energyCurrent = arrangement.stamina;
}

}  // namespace

void RecordingView::cardsActivated(const Pile& row, double) {
  // The row is noted from its end: a row of "dunk block" is written as "activated block dunk".
  events.push_back("activated " + ids(Pile(row.rbegin(), row.rend())));
  hasSounded_ = true;
}

void RecordingView::periodEnded(bool isOver, bool) {
  events.emplace_back(isOver ? "game over" : "break");
  ++periodsEnded;
  gameIsOver = isOver;
}

void RecordingView::soundCued(CueTrack, std::string_view file, std::string_view) {
  sounds.emplace_back(file);
  hasSounded_ = true;
}

TeamPtr makeTeam(std::string name, TeamControl control, std::string_view deck) {
  const auto team = std::make_shared<Team>(
      Team{.name = std::move(name), .players = {"C", "PF", "SF", "SG", "PG"}, .selected = control});
  for (const std::string& id : words(deck)) team->deck.push_back(cloneCard(cardEntry(id)));
  return team;
}

std::string ids(const Pile& pile) {
  std::vector<std::string> all;
  for (const CardPtr& card : pile) all.push_back(card->cardID);
  return join(all, " ");
}

Card& cardIn(const Pile& pile, std::string_view id) {
  const std::optional<Index> index = pile.findFirst([&](const Card& card) { return card.is(id); });
  if (!index) throw std::out_of_range("no " + std::string(id) + " among: " + ids(pile));
  return *pile[*index];
}

void MatchFixture::arrange(const Arrangement& bottom, const Arrangement& top) {
  startMatch(*makeTeam("Home", TeamControl::human), *makeTeam("Away", opponent));
  arrangeSide(player(), bottom);
  arrangeSide(enemy(), top);
  // Only now are both sides complete, so the costs are worked out from the whole table.
  positionCards(game(), {.updateCosts = true});
}

// The recording is wiped first, so it holds the events of this start but none of an earlier match.
// The game must be made current before `game()` and `player()` can reach it.
void MatchFixture::startMatch(Team& home, Team& away) {
  *view = {};
  setCurrentGame(createNewGame(setup));
  prepareBattle(game(), home, away);
  triggerTurnStartEvent(game(), player());
  positionCards(game(), {.updateCosts = true, .oneByOne = true});
}

void MatchFixture::play(std::string_view id) {
  const Pile& hand = game().sideToPlay().hand;
  // The qualified name is needed because the method hides the free function. That function takes
  // the card's place in the hand.
  marrowick::play(game(), hand.find(cardIn(hand, id)), false);
}

bool MatchFixture::playFor(Participant& side, std::string_view id) {
  // Set for this one call, so that picks are made by the computer and not left open for the test.
  game().isAutoPlayActive = true;
  const bool played = playCard(game(), side, cardIn(side.hand, id));
  game().isAutoPlayActive = false;
  positionCards(game(), {.updateCosts = true});
  return played;
}

void MatchFixture::endTurn() {
  marrowick::play(game(), endOfTurn, false);
}

bool MatchFixture::pick(std::string_view chosenIds) {
  if (!view->pick) return false;
  // A copy, so the pick's own pile stays whole. Each chosen card leaves the copy, so "dunk dunk"
  // finds two different cards, or throws if only one was offered.
  Pile offered = *view->pick->pile;
  Pile chosen;
  for (const std::string& id : words(chosenIds)) {
    chosen.add(cardIn(offered, id));
    offered.remove(*chosen.back());
  }
  return confirmCardPick(*view->pick, chosen);
}

}  // namespace marrowick
