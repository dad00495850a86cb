/*
 * Puts a bare stage under the running game and replaces the handlers of keys and screens by ones
 * that take notes. Buttons made here note their clicks and hovers by name, with ` by key` added
 * for the keyboard.
 */
#include "app/stage_fixture.h"

namespace marrowick {

StageFixture::StageFixture(Options options)
    : GameFixture(options), stage(rkCreateActor(rkGetRootID(), "stage")) {
  rkHookEvents(stage, Event::blockSiblings);
  changeInputFocus(noActor, false);
  // Assigning the whole struct also drops the game's other hooks. The exchange reports auto play
  // once and ends it.
  screenHooks() = {.checkStopAutoPlay = [this] { return std::exchange(autoPlaying, false); }};
  keyboard().keyDown = [this](KeyAction action) { notes.push_back(keyActionName(action)); };
  // Discards what start-up played, so tests hear only their own sounds.
  takeSounds();
}

ActorId StageFixture::addButton(const std::string& name, Point centre) {
  const ActorId holder = rkCreateActor(stage, "holder");
  rkSetPosition(holder, centre);
  // The highlight must be the holder's first child, because `glows` looks it up at index 0.
  rkSetVisible(rkCreateActor(holder, glowName), false);
  rkRegisterActorInGroup(rkGetChild(holder, 0), glowName);
  const ActorId button = rkCreateActor(holder, name);
  rkSetBoundingBox(button, {-100, -100, 200, 200});
  hookHandlers(button, {.onClickLeft = noting("click " + name),
                        .onClickRight = noting("right " + name),
                        .onMouseIn = noting("in " + name),
                        .onMouseOut = noting("out " + name)});
  return button;
}

bool StageFixture::glows(ActorId button) {
  return rkIsVisible(rkGetChild(rkGetParent(button), 0));
}

void StageFixture::showTooltip() {
  rkCreateActor(engine().tooltipLayer, "tooltip");
}

EventHandler StageFixture::noting(const std::string& what) {
  return [this, what](const PointerEvent& event) {
    notes.push_back(what + (event.isKeyboard ? " by key" : ""));
  };
}

}  // namespace marrowick
