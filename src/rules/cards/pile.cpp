#include "rules/cards/pile.h"

#include "core/scripting/moddable.h"
#include "rules/cards/card.h"

namespace marrowick {
namespace {

/// The cards that a walk has visited. A match walks piles many times for each play, so the usual
/// few are kept without allocating.
class VisitedCards {
 public:
  /// Answers false for a card that is among them already. `place` is where a scan from the start of
  /// the pile has found it.
  bool add(const Card* card, std::size_t place) {
    // Until the pile changes, it holds the visited cards at its start, in the order of their
    // visits.
    if (isInOrder_ && place < count_ && first_[place] == card) return false;
    isInOrder_ = isInOrder_ && place == count_ && count_ < first_.size();
    if (!isInOrder_ && holds(card)) return false;

    if (count_ < first_.size()) {
      first_[count_++] = card;
    } else {
      rest_.push_back(card);
    }
    return true;
  }

 private:
  bool holds(const Card* card) const {
    const auto end = first_.begin() + count_;
    return std::find(first_.begin(), end, card) != end ||
           std::ranges::find(rest_, card) != rest_.end();
  }

  bool isInOrder_ = true;
  std::array<const Card*, 64> first_;
  std::size_t count_ = 0;
  std::vector<const Card*> rest_;
};

std::vector<Pile> groupByType(const Pile& cards) {
  std::vector<Pile> groups;
  for (const CardPtr& card : cards) {
    const auto group = std::ranges::find(groups, card->cardType,
                                         [](const Pile& other) { return other.front()->cardType; });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(card);
  }
  return groups;
}

}  // namespace

EXPOSE(CardPosition::shuffle, CardPosition::shuffle);
EXPOSE(CardPosition::atEnd, CardPosition::atEnd);
EXPOSE(CardPosition::atStart, CardPosition::atStart);

std::optional<Index> Pile::find(const Card& card) const {
  return findFirst([&](const Card& other) { return &other == &card; });
}

int Pile::countCopies(std::string_view cardID) const {
  return countMatching([cardID](const Card& card) { return card.is(cardID); });
}

void Pile::add(Card& card) {
  push_back(card.shared_from_this());
}

bool Pile::remove(const Card& card) {
  const std::optional<Index> index = find(card);
  if (index) erase(begin() + *index);
  return index.has_value();
}

void processPile(const Pile& pile, const IndexFilter& filter,
                 const std::function<void(Card&)>& visit) {
  MODDABLE(processPile, pile, filter, visit);
  Pile chosen;
  chosen.reserve(pile.size());
  for (Index index; index < pile.size(); ++index) {
    CardPtr card = pile[index];
    if (!filter || filter(index, *card)) chosen.push_back(std::move(card));
  }
  for (const CardPtr& card : chosen) {
    if (pile.holds(*card)) visit(*card);
  }
}

void processCards(const Pile& pile, const std::function<void(Index, Card&)>& visit,
                  const CardFilter& wanted) {
  MODDABLE(processCards, pile, visit, wanted);
  VisitedCards visited;
  for (std::size_t index = 0; index < pile.size();) {
    if (!visited.add(pile[index].get(), index) || (wanted && !wanted(*pile[index]))) {
      ++index;
      continue;
    }
    // A script's filter may have shortened the pile.
    if (index >= pile.size()) {
      index = 0;
      continue;
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the visit may drop the pile's.
    const CardPtr card = pile[index];
    visit(index, *card);
    index = 0;  // The visit may have put a card anywhere.
  }
}

IndexFilter isNotInList(const Pile* list) {
  MODDABLE(isNotInList, list);
  return [listed = list ? *list : Pile()](std::optional<Index>, const Card& card) {
    return !listed.holds(card);
  };
}

Pile sortWithoutAdjacent(const Pile& cards) {
  MODDABLE(sortWithoutAdjacent, cards);
  std::vector<Pile> groups = groupByType(cards);
  std::ranges::stable_sort(groups, std::greater(), [](const Pile& group) { return group.size(); });

  Pile sorted;
  const auto canFollow = [&](const Pile& group) {
    return !group.empty() && (sorted.empty() || !group.front()->is(sorted.back()->cardType));
  };
  for (auto group = std::ranges::find_if(groups, canFollow); group != groups.end();
       group = std::ranges::find_if(groups, canFollow)) {
    sorted.push_back(group->front());
    group->erase(group->begin());
  }
  for (const Pile& rest : groups) sorted.insert(sorted.end(), rest.begin(), rest.end());
  return sorted;
}

Value Convert<CardPosition>::to(CardPosition position) {
  return static_cast<int>(position);
}

CardPosition Convert<CardPosition>::from(const Value& value) {
  if (value.isNil()) return CardPosition::atEnd;
  const auto position = static_cast<CardPosition>(Convert<int>::from(value));
  if (position < CardPosition::shuffle) value.refuse("one of CardPosition, or a place in the pile");
  return position;
}

}  // namespace marrowick
