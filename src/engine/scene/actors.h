// Building and changing the scene, at once. "platform/scene/scene.h" says what each operation does;
// "transitions.h" has the changes that take time.

#pragma once

#include <functional>

#include "engine/forward.h"
#include "platform/scene/scene.h"

namespace marrowick {

FORWARD(rkGetRootID, Scene::root);
FORWARD(rkSetScene, Scene::setScene);
FORWARD(rkGetCurrentScene, Scene::currentScene);
FORWARD(rkGetSceneCount, Scene::sceneCount);
FORWARD(rkGetSceneName, Scene::sceneName);
FORWARD(rkSetBackgroundColor, Scene::setBackgroundColor);

FORWARD(rkCreateActor, Scene::createActor);
FORWARD(rkActorExists, Scene::exists);
FORWARD(rkGetName, Scene::name);
FORWARD(rkSetParent, Scene::setParent);
FORWARD(rkGetParent, Scene::parent);
FORWARD(rkGetChildrenCount, Scene::childCount);
FORWARD(rkGetChild, Scene::child);
FORWARD(rkStackInstant, Scene::stack);
FORWARD(rnRemoveChildren, Scene::removeChildren);

FORWARD(rkSetPosition, Scene::setPosition);
FORWARD(rkGetPosition, Scene::position);
FORWARD(rkSetOffset, Scene::setOffset);
FORWARD(rkSetRotation, Scene::setRotation);
FORWARD(rkGetRotationAngle, Scene::rotation);
FORWARD(rkSetScale, Scene::setScale);
FORWARD(rkGetScale, Scene::scale);
FORWARD(rkSetFlip, Scene::setFlip);
FORWARD(rkSetColor, Scene::setColor);
FORWARD(rkSetVisible, Scene::setVisible);
FORWARD(rkIsVisible, Scene::isVisible);
FORWARD(rkGetDrawRect, Scene::drawRect);

FORWARD(rkSetImage9patch, Scene::setNinePatch);
FORWARD(rkGetImageSize, Scene::imageSize);
FORWARD(rkMaskImage, Scene::maskImage);
FORWARD(rkLoadAnimation, Scene::loadAnimation);
FORWARD(rkSetAnimation, Scene::setAnimation);
FORWARD(rkAnimationReset, Scene::resetAnimation);

FORWARD(rkSetText, Scene::setText);
FORWARD(rkGetTextSize, Scene::textSize);
FORWARD(rkLoadFont, Scene::loadFont);
FORWARD(rkSetKeywordImage, Scene::setKeywordImage);

FORWARD(rkSetActorString, Scene::setString);
FORWARD(rkRegisterActorInGroup, Scene::addToGroup);
FORWARD(rnIsActorInGroup, Scene::isInGroup);
FORWARD(rkSetGroupVisible, Scene::setGroupVisible);

FORWARD(rkHookEvents, Scene::hookEvents);
FORWARD(rkSetBoundingBox, Scene::setBoundingBox);
FORWARD(rnLastDrawnInteractable, Scene::lastDrawnInteractable);

void rkSetImage(ActorId actor, std::string_view image, const ImageOptions& options = {});
void rkSetImageRect(ActorId actor, Rectangle source);
FoundRectangle rkGetImageRect(ActorId actor);

FORWARD(rnGetActorString, Scene::string);
/// A stored "" counts as present: that is how a silenced sound differs from one never set.
std::string rkGetActorString(ActorId actor, std::string_view key, std::string_view fallback);

/// Removes the children together with their handlers. The actor's own handlers stay.
void rkRemoveChildren(ActorId actor);

void forEachChild(ActorId actor, const std::function<void(ActorId)>& visit);

/// The actor's offset from the centre of the window, ignoring the scales below the root.
Point getCumulativePosition(ActorId actor);

/// An actor that shows `image` with its top left at `position`, measured from the screen's top
/// left.
ActorId addImageActor1080p(ActorId parent, std::string_view image, Point position);

}  // namespace marrowick
