/*
 * Shows the log as one block of text on an actor of its own. `Log` keeps that actor, its offset
 * and whether it is shown, so the view survives being hidden. Showing it again rebuilds the text
 * and returns to the newest lines.
 */
#include "engine/log_view.h"

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"

namespace marrowick {
namespace {

constexpr double scrollStep = 30;

void placeLogView(double offsetY) {
  Log& log = current<Log>();
  log.offsetY = offsetY;
  rkSetPosition(log.actorID, {-designSize.w / 2, offsetY});
}

}  // namespace

void showLogView() {
  Log& log = current<Log>();
  // The actor is kept between showings, and made anew if it no longer exists.
  if (!rkActorExists(log.actorID)) log.actorID = rkCreateActor(rkGetRootID(), "log screen");
  rkSetVisible(log.actorID, true);
  log.visible = true;

  std::vector<std::string> lines = log.oldestFirst();
  lines.emplace_back("Use %logoff to hide");
  const TextSize size = rkSetText(
      log.actorID, "sign", join(lines, "\n"),
      {.wrapWidth = static_cast<double>(engine().screenW), .lineAlign = VerticalAlign::top});
  // Puts the bottom of the text at the bottom of the screen. At a design height of 1080, a text
  // 1500 high starts at 540 - 1500 = -960, and its oldest lines lie above the edge.
  placeLogView(designSize.h / 2 - size.h);
}

void hideLogView() {
  Log& log = current<Log>();
  rkSetVisible(log.actorID, false);
  log.visible = false;
}

void moveLog(KeyAction action) {
  MODDABLE(moveLog, action);
  // Down moves the text itself down by 30, which brings older lines into view.
  if (action == KeyAction::down) placeLogView(current<Log>().offsetY + scrollStep);
  if (action == KeyAction::up) placeLogView(current<Log>().offsetY - scrollStep);
}

}  // namespace marrowick
