/*
 * Holds the screens as pairs of a view and its script value, indexed by ScreenId. The constructor
 * fills in plain views, install may replace a pair, and createRoots then writes the actor ids into
 * whatever views are there. setVisibleScreen compares those ids to show one root and hide the
 * others.
 */
#include "engine/screens.h"

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"

namespace marrowick {
namespace {

struct ScreenNames {
  const char* key;
  const char* actor;
};

// Rows follow the order of ScreenId, as the index is the only link: index 8 is ScreenId::match,
// with the key "match". A missing row would leave null pointers.
constexpr std::array<ScreenNames, Screens::count> screenNames{{
    {"cup", "cup screen"},
    {"level", "level/difficulty screen"},
    {"pick", "pick screen"},
    {"deck", "deck screen"},
    {"season", "season screen"},
    {"teams", "team selection screen"},
    {"world", "world screen"},
    {"menu", "main menu"},
    {"match", "match screen"},
    {"room", "room screen"},
    {"reward", "reward screen"},
}};

}  // namespace

Screens::Screens() {
  for (Entry& plain : entries_) {
    plain.view = std::make_shared<ScreenView>();
    plain.shown = toValue(plain.view);
  }
}

// Replaces view and script value together. The new view does not take over the old actorID, so
// after createRoots the link to the root would be lost.
void Screens::install(ScreenId screen, std::shared_ptr<ScreenView> view, Value shown) {
  entries_[static_cast<std::size_t>(screen)] = {std::move(view), std::move(shown)};
}

void Screens::createRoots() {
  parent = rkCreateActor(rkGetRootID(), "game screens");
  for (std::size_t index = 0; index < count; ++index) {
    entries_[index].view->actorID = rkCreateActor(parent, screenNames[index].actor);
  }
}

// An actor that is no screen's root hides them all.
void setVisibleScreen(Engine& engine, ActorId actor) {
  MODDABLE_AS("Engine::setVisibleScreen", setVisibleScreen, engine, actor);
  for (std::size_t index = 0; index < Screens::count; ++index) {
    const ActorId root = engine.screens[static_cast<ScreenId>(index)].actorID;
    rkSetVisible(root, root == actor);
  }
}

void describe(Fields<ScreenView>& fields) {
  fields.add("actorID", &ScreenView::actorID);
  fields.add("infoButton", &ScreenView::infoButton);
  fields.add("infoButtonImg", &ScreenView::infoButtonImg);
  fields.add("infoHint", &ScreenView::infoHint);
}

void describe(Fields<Screens>& fields) {
  fields.add("parent", &Screens::parent);
  for (std::size_t index = 0; index < Screens::count; ++index) {
    // Looks the entry up on each read, so a view installed later is the one that scripts get.
    fields.addComputed(screenNames[index].key,
                       [index](const Screens& screens) { return screens.entries_[index].shown; });
  }
}

}  // namespace marrowick
