/*
 * Completes catalogue entries from a default card, checks them and logs summaries.
 * copyMissingDefaults has to run before validateCards, because it writes the id that validation
 * requires; registerNewCard keeps that order for a single card. Validation stops at the first
 * fault, which is reported where it is found while false is passed up.
 */
#include "rules/cards/validation.h"

#include <fmt/core.h>

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "rules/cards/card_text.h"
#include "rules/match/game.h"

namespace marrowick {
namespace {

/// Always answers false, for the check that has failed to answer with.
bool reportFault(std::string_view card, std::string_view fault) {
  reportError(fmt::format("**** ERROR: Card {} {}", card, fault));
  return false;
}

// Only logs, so an unusual field does not keep a card out. The extra called lang counts as usual.
void noteUnusualFields(const Card& entry) {
  const auto note = [&](const std::string& field, const Value& value) {
    rkLog("NOTICE: Card", entry.name, "has non-standard attribute:", field,
          "[type:", value.kindName(), "]");
  };
  const Lent lent(entry.state);
  const Table& state = *lent.value().asTable();
  for (const Value& field : state.keys()) note(field.asString(), state.get(field));
  for (const auto& [field, value] : entry.extras) {
    if (field != "lang") note(field, value);
  }
}

// A limit is either a number or a rule. A number is set unless it equals DropInfo::unset, a rule
// unless it is null.
bool isSet(const CopyLimit& limit) {
  const auto* rule = std::get_if<CopyLimitRule>(&limit);
  return rule ? *rule != nullptr : std::get<int>(limit) != DropInfo::unset;
}

/// While cards are validated the guard stops every rule at once, and leaves its mark.
bool beginsWithGuard(const CardPtr& entry) {
  // A fresh match for each card carries no earlier marks, so finding the entry in aiComputed
  // afterwards shows that this call put it there.
  const auto scratch = std::make_shared<Game>();
  scratch->isValidatingCards = true;
  entry->computeAI(*entry, *scratch, *scratch->player);
  return scratch->aiComputed.contains(entry);
}

// A null computeAI is turned away first, because the last check calls it.
bool validateCard(std::string_view key, const CardPtr& entry) {
  const DropInfo& drop = entry->drop;
  if (!entry->computeAI) return reportFault(key, "has no computeAI");
  if (entry->is(CardTypes::none)) return reportFault(key, "has invalid or missing cardType");
  if (drop.tier == DropInfo::unset || !isSet(drop.maxCPU) || !isSet(drop.maxHuman)) {
    return reportFault(key, "has invalid drop info");
  }
  if (drop.scope == Drop::unset) return reportFault(key, "has invalid drop scope");
  if (entry->cardID.empty()) return reportFault(key, "is missing cardID");
  for (const std::string& line : getCardDescription(*entry)) {
    if (!validateDescription(*entry, line)) return false;
  }
  return beginsWithGuard(entry) ||
         reportFault(key, "is missing aiAlreadyComputed safeguard in computeAI function");
}

void logByPriority(Pile playable) {
  std::ranges::stable_sort(playable, std::greater(), &Card::ai);
  for (const CardPtr& card : playable) {
    rkLog(fmt::format("{}   {} [{}]", card->ai, card->name, getCardTypeName(card->cardType)));
  }
  rkLog("Number of playable cards:", playable.size());
}

void logByTier(Pile playable) {
  std::ranges::stable_sort(playable, {}, [](const CardPtr& card) { return card->drop.tier; });
  for (const CardPtr& card : playable) {
    rkLog(fmt::format("{}   {}", card->drop.tier, card->name), getCopyLimit(card->drop.maxCPU, {}));
  }
}

// Each card must have a minlevel, since it is dereferenced here; printAIpriorityList picks only
// those that do.
void logUnlocks(Pile locked) {
  std::ranges::stable_sort(locked, std::greater(),
                           [](const CardPtr& card) { return card->drop.minlevel; });
  rkLog("Unlocks");
  for (const CardPtr& card : locked) rkLog(*card->drop.minlevel, card->name);
}

}  // namespace

void copyMissingDefaults(CardMap& entries, const Card& defaultCard) {
  MODDABLE(copyMissingDefaults, entries, defaultCard);
  for (const auto& [key, entry] : entries) {
    // Runs before the defaults go in, so it reports what the entry itself brought.
    if (!entry->is(CardTypes::Franchise)) noteUnusualFields(*entry);
    entry->cardID = key;
    copyMissingHooks(entry->hooks, defaultCard.hooks);

    const Lent defaults(defaultCard);
    const Lent own(*entry);
    const Table& from = *defaults.value().asTable();
    Table& to = *own.value().asTable();
    for (const Value& field : from.keys()) {
      // Only nil counts as lacking: a field set to 0, false or an empty text keeps its value.
      if (to.get(field).isNil()) to.set(field, from.get(field));
    }
  }
}

bool validateCards(CardMap& entries) {
  MODDABLE(validateCards, entries);
  std::map<CardTypes, int> counts;
  // Walks a copy, because validation runs card hooks and moddable functions, and a change to the
  // map from there would upset the loop.
  for (const auto& [key, entry] : CardMap(entries)) {
    entry->setCost(entry->cost);
    if (!validateCard(key, entry)) return false;
    ++counts[entry->cardType];
  }
  for (const auto& [type, count] : counts) rkLog(count, getCardTypeName(type));
  rkLog("----------------");
  return true;
}

bool validateDescription(const Card& card, std::string_view line) {
  MODDABLE(validateDescription, card, line);
  for (const std::string& segment : findGlossarySegments(line)) {
    // A glossary segment needs exactly two parts: a:b passes, while a and a:b:c fail.
    if (splitString(segment, ":").size() != 2) {
      return reportFault(card.name, "invalid description: " + segment);
    }
  }
  for (const std::string& segment : findCardSegments(line)) {
    const std::vector<std::string> parts = splitString(segment, ":");
    // Here the part after the colon is optional, and the first part must name a known card: a and
    // a:b both look up a.
    if (parts.size() > 2) return reportFault(card.name, "invalid description: " + segment);
    if (!findCardEntry(parts.front())) {
      return reportFault(card.name, "description references unknown card: " + parts.front());
    }
  }
  return true;
}

void registerNewCard(const CardPtr& card) {
  MODDABLE(registerNewCard, card);
  if (card->cardID.empty()) return reportError("**** ERROR: Card has no cardID field (mod error?)");
  // A map of one takes the new card through the same steps as a whole catalogue. If it passes, it
  // replaces any entry that has the same id.
  CardMap alone{{card->cardID, card}};
  copyMissingDefaults(alone, *getDefaultCard());
  if (validateCards(alone)) cards()[card->cardID] = card;
}

void printAIpriorityList(const CardMap& entries) {
  MODDABLE(printAIpriorityList, entries);
  Pile playable;
  Pile locked;
  std::map<int, int> cardsPerTier;
  for (const auto& [id, entry] : entries) {
    // Relies on the order of CardTypes: types up to and including Franchise are left out here but
    // still count in the tier totals.
    if (entry->cardType > CardTypes::Franchise) playable.push_back(entry);
    if (entry->drop.minlevel) locked.push_back(entry);
    ++cardsPerTier[entry->drop.tier];
  }
  logByPriority(playable);
  for (const auto& [tier, count] : cardsPerTier) rkLog(tier, "=", count);
  logByTier(playable);
  logUnlocks(locked);
}

}  // namespace marrowick
