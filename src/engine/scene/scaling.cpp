/*
 * Keeps scenes fitted to the window. The size held in engine() is the one source for the scale and
 * the centre, so a resize stores it first and then refits the scenes one by one.
 */
#include "engine/scene/scaling.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"

namespace marrowick {

double getDefaultScale() {
  MODDABLE(getDefaultScale);
  return scaleToFitDesign(windowSize());
}

Size windowSize() {
  return {static_cast<double>(engine().screenW), static_cast<double>(engine().screenH)};
}

Point windowCentre() {
  return {windowSize().w / 2, windowSize().h / 2};
}

// The scene is made current before its root is looked up. The edge anchors run last, when
// engine().scale already holds the new value.
void scaleScene(std::string_view sceneName) {
  MODDABLE(scaleScene, sceneName);
  rkSetScene(sceneName);
  engine().scale = getDefaultScale();
  rkSetScale(rkGetRootID(), engine().scale);
  rkSetPosition(rkGetRootID(), windowCentre());

  const Size visible = getVisibleScreenSize(engine());
  rkLog("Scene ", sceneName, " logical size=", visible.w, "x", visible.h);
  if (const EdgeAnchors* anchors = currentIfAny<EdgeAnchors>()) {
    for (const auto& [screen, reanchor] : anchors->reanchor) reanchor(visible);
  }
}

void onWindowSizeChange(ActorId actor, int w, int h) {
  MODDABLE(onWindowSizeChange, actor, w, h);
  rkLog(fmt::format("INFO: new window size: {}x{}", w, h));
  engine().screenW = w;
  engine().screenH = h;

  // scaleScene changes the current scene, so the name is kept here and the scene is put back after
  // the loop.
  const std::string shown = rkGetCurrentScene();
  // Scenes that are not on view are refitted too, so they need no resize when they are shown
  // later.
  for (int index = 0; index < rkGetSceneCount(); ++index) {
    const std::string name = rkGetSceneName(index);
    scaleScene(name);
    // A shake that is under way would carry the root back to its old place.
    actorTransitionWithClear(rkGetRootID());
    rkLog("Setting scale for scene:", name);
  }
  rkSetScene(shown);
}

}  // namespace marrowick
