/*
 * Draws, pulls, clones and removes cards, and rates them for the computer's picks. A pick has two
 * halves: a scorer, and a callback that later receives the chosen cards. The callbacks hold shared
 * pointers to the match, the side and the source pile, because they outlive the call that made
 * them. Those that take cards out of a pile test again that each card is still there, since
 * earlier moves may have changed it. Limits on copies are likewise handed back as rules, to be
 * asked about a deck later.
 */
#include "rules/templates/card_draw.h"

#include "core/random.h"
#include "core/scripting/script_form.h"
#include "rules/cards/cards.h"
#include "rules/play/computer.h"
#include "rules/play/dispatch.h"
#include "rules/play/moves.h"
#include "rules/templates/filters.h"

namespace marrowick::TCardDraw {
namespace {

struct Pullable {
  CardPtr card;
  Pile* pile = nullptr;
};

// Each card is noted with its pile, not its index, so the entry stays usable while other cards are
// drawn.
std::vector<Pullable> findPullable(Participant& owner, const CardFilter& filter) {
  std::vector<Pullable> found;
  for (Pile* pile : {&owner.discardPile, &owner.drawPile}) {
    processCards(
        *pile,
        [&](Index, Card& card) {
          found.push_back({card.shared_from_this(), pile});
        },
        filter);
  }
  return found;
}

/// Answers false for a card that has left the pile meanwhile.
bool drawOutOf(Game& game, Participant& side, Pile& pile, Card& card, DrawSound& sound,
               const DrawCallback& perCard = {}) {
  if (!pile.remove(card)) return false;
  // Comes after the removal, so a card that has gone makes no sound. A batch passes the same
  // `sound` for all its cards, which is how the sound is kept to one.
  playCardDrawnSfxOnce(sound, &game);
  cardIsDrawn(game, side, pile, card, perCard);
  return true;
}

void showNewHand(Game& game, const Participant& receiver) {
  if (actorIsPlayer(game, receiver)) positionCards(game, {.oneByOne = true});
}

// An id without an entry is skipped. If none is found the pile is empty, and `mutex` then excludes
// nothing.
Pile entriesPresent(std::initializer_list<std::string_view> ids) {
  Pile entries;
  for (const std::string_view id : ids) {
    if (Card* entry = findCardEntry(id)) entries.add(*entry);
  }
  return entries;
}

}  // namespace

void onCardPlay(Alerting& alerting, const Targets& targets) {
  MODDABLE(TCardDraw::onCardPlay, alerting, targets);
  drawCardByCard(alerting.game, alerting.actor, alerting.card.param(Param::DRAW));
}

int pullIntoHand(Alerting& alerting, int count, const CardFilter& filter,
                 const DrawCallback& perCard) {
  MODDABLE(TCardDraw::pullIntoHand, alerting, count, filter, perCard);
  Game& game = alerting.game;
  std::vector<Pullable> candidates = findPullable(alerting.actor, filter);
  DrawSound sound;
  int pulled = 0;
  // Counts attempts, not cards. A candidate that left its pile while an earlier one was drawn uses
  // up an attempt, so a `count` of 3 may answer 2 with candidates to spare.
  for (int attempt = 0; attempt < count; ++attempt) {
    // Tested before each card, because every pull fills the hand further and a random index needs
    // at least one candidate.
    if (candidates.empty() || handIsFull(game, alerting.actor)) break;
    const auto chosen = candidates.begin() + randomIndex(candidates.size());
    if (drawOutOf(game, alerting.actor, *chosen->pile, *chosen->card, sound, perCard)) {
      // `leverage` reads this to choose the side on which a card shows. It is written after the
      // draw, so `perCard` runs before the origin is known.
      alerting.pullOrigin[chosen->card] = sharePile(game, *chosen->pile);
      ++pulled;
    }
    // Erased even when the draw failed, so that no card is tried twice. `chosen` is invalid from
    // here on.
    candidates.erase(chosen);
  }
  return pulled;
}

Card* randomCard(const CardFilter& filter, const Game* game) {
  MODDABLE(TCardDraw::randomCard, filter, game);
  const int level = gameOrCurrent(game).setup.levelIndex;
  const Pile entries = getSortedCards();
  const std::optional<Index> chosen =
      singlePassRandomArraySelect(entries, [&](const CardPtr& entry) {
        // An empty filter passes every entry, which leaves the level as the only test.
        return (!filter || filter(*entry)) && entry->drop.isUnlockedAt(level);
      });
  return chosen ? findCardEntry(entries[*chosen]->cardID) : nullptr;
}

// Scripts are answered 0 when no entry passes, and a mod that replaces it may answer that too.
SCRIPT_FORM(
    randomCard,
    [](const CardFilter& filter) -> Value {
      Card* entry = randomCard(filter);
      return entry ? toValue(entry->shared_from_this()) : Value(0);
    },
    FirstArguments(),
    [](const Value& entry) {
      return entry == Value(0) ? Nullable<Card>() : fromValue<Nullable<Card>>(entry);
    });

PickScorer aiScoreToDrawBestCard(const Card* entryToAvoid) {
  MODDABLE(TCardDraw::aiScoreToDrawBestCard, entryToAvoid);
  // The id is copied into the scorer, which may run after `entryToAvoid` has gone.
  const std::string avoided = entryToAvoid ? entryToAvoid->cardID : "";
  return [avoided](Game& game, Card& card, Participant& side) {
    constexpr double penaltyPerStamina = 200;
    if (card.is(CardTypes::Hindrance) || card.is(avoided)) return 0.0;
    const double priority = rateCard(card, game, side);
    // Each point of missing stamina costs 200. A card rated 60 that costs 3, with 1 stamina left,
    // scores 60 - 2 * 200 = -340. Stamina to spare adds nothing, because the shortfall stops at 0.
    return priority - penaltyPerStamina * std::max(0, card.costToPlay - side.energyCurrent);
  };
}

double aiScoreToRemoveCard(Game& game, Card& card, Participant& side) {
  MODDABLE(TCardDraw::aiScoreToRemoveCard, game, card, side);
  // Negated so that the least useful card wins: a rating of 30 gives -30, which beats the -80 of a
  // card rated 80.
  return -rateCard(card, game, side);
}

double aiScoreToCloneCard(Game& game, Card& card, Participant& side) {
  MODDABLE(TCardDraw::aiScoreToCloneCard, game, card, side);
  constexpr int aboveEveryTier = 20;
  // Lower tiers score higher, tier 1 giving 19 and tier 3 giving 17. A card for which the deck has
  // no room scores 0.
  return hasRoomFor(*side.deck, card, card.drop.maxCPU) ? aboveEveryTier - card.drop.tier : 0;
}

PickCallback removeFromInvisiblePile(Alerting& alerting, Participant& receiver, Pile& source) {
  MODDABLE(TCardDraw::removeFromInvisiblePile, alerting, receiver, source);
  return [game = alerting.game.shared_from_this(), cause = alerting.cause(),
          side = receiver.shared(), from = sharePile(alerting.game, source)](const Pile& chosen) {
    // All are set aside first, or a card that draws when one is removed might draw the next.
    Pile aside;
    for (const CardPtr& card : chosen) {
      if (from->holds(*card)) moveCard(*game, cause, *side, *card, from.get(), aside);
    }
    for (const CardPtr& card : chosen) {
      // Tested again, since removing one card may have taken another out of `aside`.
      if (aside.holds(*card)) moveCard(*game, cause, *side, *card, &aside, side->removePile);
    }
  };
}

PickCallback cloneIntoHand(Game& game, const Cause& cause, Participant& receiver) {
  MODDABLE(TCardDraw::cloneIntoHand, game, cause, receiver);
  return [match = game.shared_from_this(), cause, side = receiver.shared()](const Pile& chosen) {
    for (const CardPtr& card : chosen) {
      // The copy takes over the original's position, and the original stays where it was.
      createNewCard(*match, cause, *side, *card, side->hand, CardPosition::atEnd, true,
                    card->position, card);
    }
    if (!chosen.empty()) showNewHand(*match, *side);
  };
}

PickCallback drawFromInvisiblePileIntoHand(Game& game, Pile& source, Participant& receiver) {
  MODDABLE(TCardDraw::drawFromInvisiblePileIntoHand, game, source, receiver);
  return [match = game.shared_from_this(), from = sharePile(game, source),
          side = receiver.shared()](const Pile& chosen) {
    DrawSound sound;
    bool hasDrawn = false;
    for (const CardPtr& card : chosen) {
      // Cards picked beyond a full hand stay in their pile.
      if (handIsFull(*match, *side)) break;
      // `|=` evaluates its right side each time. With `||` the drawing would stop after the first
      // success.
      hasDrawn |= drawOutOf(*match, *side, *from, *card, sound);
    }
    if (hasDrawn) showNewHand(*match, *side);
  };
}

CopyLimitRule mutex(int count, const Pile& entries) {
  MODDABLE(TCardDraw::mutex, count, entries);
  // The filter keeps its own copy of `entries`, so a temporary pile will do, as in the two rules
  // below. The deck is searched when the rule is asked, so the limit follows the deck as it
  // changes.
  return [count, isExcluding = TFilter::isCards(entries)](const Pile& deck) {
    return deck.findFirst(isExcluding) ? 0 : count;
  };
}

CopyLimitRule mutexClearingStack() {
  MODDABLE(TCardDraw::mutexClearingStack);
  return mutex(1, entriesPresent({"zoneDefense", "perimeterDefense", "emptyTheBench", "tactics"}));
}

CopyLimitRule mutexStickyShots(int count) {
  MODDABLE(TCardDraw::mutexStickyShots, count);
  return mutex(count, entriesPresent({"crossover", "cornerThree", "skipPass"}));
}

Params createParam(int amount) {
  MODDABLE(TCardDraw::createParam, amount);
  return {Param::draw(amount)};
}

}  // namespace marrowick::TCardDraw
