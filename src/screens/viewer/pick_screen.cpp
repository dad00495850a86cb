/*
 * Asks the player to choose cards during a match. `showCardPick` sets the bounds and opens the
 * viewer with a single confirm button. Clicks reach `toggleMark`, which flips the mark on a clone,
 * and confirming gathers the originals behind the marked clones, checks their number and hands
 * them to the play.
 */
#include "screens/viewer/pick_screen.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "screens/viewer/deck_screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr std::string_view markSound = "UI_Click_Cut_mono.wav";
constexpr std::string_view unmarkSound = "UI_Click_Subtle_mono.wav";
constexpr std::string_view confirmSound = "ballE3.wav";

/// The pile's own cards, in the order in which they are shown.
Pile getMarkedCards(const DeckView& view) {
  Pile marked;
  for (const ShownCardPtr& card : view.pile) {
    if (card->selected && card->source) marked.push_back(card->source);
  }
  return marked;
}

// A count outside the bounds answers `ok = false` and changes nothing, so the view stays open.
// With bounds 1 and 2, no cards or three are refused. With a minimum of 0, confirming without a
// mark is accepted.
PickAnswer answerPick(CardPick& pick, bool isKeyboard) {
  DeckView& view = pickView();
  const Pile marked = getMarkedCards(view);
  const int count = length(marked);
  if (count < view.selectMin || count > view.selectMax) return {};

  // The rest of the play may move the focus, or end the period and give the keys to the next
  // screen. So it runs with the match's input, and closing the view keeps what it leaves.
  view.wayBack.restore(isKeyboard);
  confirmCardPick(pick, marked);
  view.wayBack = WayBack::fromHere();
  return {true, count};
}

}  // namespace

void showCardPick(const CardPickPtr& pick) {
  DeckView& view = pickView();
  view.selectMin = pick->selectMin;
  view.selectMax = pick->selectMax;
  const PileDisplay display{.title = pick->title,
                            .subtitle = pick->subtitle,
                            .pile = pick->pile,
                            .isKeyboard = pick->isKeyboard,
                            .inOrder = pick->shownInOrder};
  // The lambda holds the shared pointer, so the pick lives as long as the button's handler does.
  const DeckButton confirm =
      pickScreenSelectButton([pick](bool isKeyboard) { return answerPick(*pick, isKeyboard); });
  slideIn(createDeckScreen(true, view, display, {confirm}), offscreen::right);
}

DeckButton pickScreenSelectButton(std::function<PickAnswer(bool isKeyboard)> onClick) {
  MODDABLE(pickScreenSelectButton, onClick);
  const auto confirm = [onClick](const PointerEvent& click) {
    if (const PickAnswer answer = onClick(click.isKeyboard); answer.ok) {
      // An accepted answer without cards sounds like a plain closing.
      rkPlaySound(answer.count > 0 ? confirmSound : sounds::disappear);
      closeDeckScreen(pickView(), click.isKeyboard);
    } else {
      rkPlaySound(sounds::refused);
    }
    return false;
  };
  return {tr("Confirm", "confirm some action"), confirm, KeyAction::endTurn};
}

void toggleMark(DeckView& view, ShownCard& card, bool isKeyboard) {
  card.selected = !card.selected;
  rkSetVisible(card.marker, card.selected);
  setLabel(view.subtitle, fmt::format("({})", getMarkedCards(view).size()), view.countStyle);
  // The default button here is the confirm button, which plays its own sound, so the mark's sound
  // is left out. Taking a mark away does not confirm.
  if (card.selected && view.selectMax == 1 && engine().autoConfirmOneCard) {
    view.defaultButtonCode({.isKeyboard = isKeyboard});
  } else {
    rkPlaySound(card.selected ? markSound : unmarkSound);
  }
}

void describe(Fields<PickAnswer>& fields) {
  fields.spread();
  fields.add("ok", &PickAnswer::ok);
  fields.add("count", &PickAnswer::count);
}

}  // namespace marrowick
