// A played card asks its side to choose cards from a pile. The computer chooses at once; for a
// human the play is suspended, and the view holds the question until it is answered.

#pragma once

#include "rules/match/alerting.h"

namespace marrowick {

/// How much the computer wants to pick a card; higher is better.
using PickScorer = std::function<double(Game&, Card&, Participant& choosingSide)>;
using PickCallback = std::function<void(const Pile& chosen)>;

struct PickCounts {
  int min = 1;
  int max = 1;
  int computer = 1;
};

struct CardPick {
  std::string title;     ///< Who chooses.
  std::string subtitle;  ///< The card that asks, and how many it asks for.
  PilePtr pile;
  bool shownInOrder = true;
  int selectMin = 0;
  int selectMax = 0;
  bool isKeyboard = false;
  PickCallback resume;  ///< For `confirmCardPick`. Empty once it has been answered.
};

using CardPickPtr = std::shared_ptr<CardPick>;

/// For a card's `onCardPlay`. With nothing to choose from, `callbackSelected` is not called.
void selectCards(Alerting& alerting, Participant& pileOwner, Pile& sourcePile, PickCounts counts,
                 const PickScorer& scoreFunctionAI, const PickCallback& callbackSelected);

/// Answers a pick with cards of its pile, and finishes the play. Does nothing and answers false for
/// too few or too many cards, and for a pick that has been answered already.
bool confirmCardPick(CardPick& pick, const Pile& chosen);

std::string getCardSelectText(int countMin, int countMax);

void describe(Fields<PickCounts>& fields);

}  // namespace marrowick
