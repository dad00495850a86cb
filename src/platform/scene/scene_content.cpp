// What actors show: pictures, frame animations and text.

#include <algorithm>
#include <cmath>

#include "core/lists.h"
#include "platform/graphics/cutout.h"
#include "platform/scene/scene_state.h"

namespace marrowick {
namespace {

// Centring shifts by half the size, so a picture of 100 by 40 gets an offset of -50, -20;
// otherwise the top left stays on the origin.
Point anchoredOffset(Size size, const ImageOptions& options) {
  return {options.horizontal == Anchor::centre ? -size.w / 2 : 0,
          options.vertical == Anchor::centre ? -size.h / 2 : 0};
}

// Clamps both edges and derives the size from them. In a picture 100 wide, x -10 with width 50
// gives left 0 and width 40; x 120 gives left 100 and width 0. A negative width also ends as 0,
// because the right edge cannot fall below the left.
Rectangle cutToFit(Rectangle source, Size whole) {
  const double left = std::clamp(source.x, 0.0, whole.w);
  const double top = std::clamp(source.y, 0.0, whole.h);
  return {left, top, std::clamp(source.x + source.w, left, whole.w) - left,
          std::clamp(source.y + source.h, top, whole.h) - top};
}

/// After its last loop an animation rests on its last frame.
void showFrame(Actor& actor, const Flipbook& flipbook, double frame) {
  const double count = length(flipbook.frames);
  // Four frames played twice stop at 7, and 7 modulo 4 is 3, the last frame. With loops at 0 or
  // below the count runs on without a limit.
  if (flipbook.loops > 0) frame = std::min(frame, flipbook.loops * count - 1);
  // Negative and non-finite counts show the first frame. The remainder stays below the count, so
  // the index is in range as long as there are frames, which loadAnimation() makes sure of.
  const double index = frame > 0 && std::isfinite(frame) ? std::fmod(frame, count) : 0;
  const SharedGraphic& graphic = flipbook.frames[static_cast<std::size_t>(index)];
  // Replaces the whole picture, so a part chosen with setImageRect() lasts only until the next
  // advance while an animation plays.
  actor.picture = ShownPicture{graphic, graphic->whole()};
}

}  // namespace

void Scene::State::show(Actor& actor, SharedGraphic graphic) {
  // Without this the next advanceAnimations() would put an animation frame over the new picture.
  playing.erase(actor.id);
  actor.picture.reset();
  if (graphic) actor.picture = ShownPicture{graphic, graphic->whole()};
}

void Scene::setImage(ActorId actor, std::string_view image, const ImageOptions& options) {
  Actor* found = state_->find(actor);
  if (!found) return;
  state_->show(*found, pictures().find(image, options.region));
  // When no picture was found the actor shows nothing and keeps its earlier offset.
  if (found->picture) found->offset = anchoredOffset(found->picture->source.size(), options);
}

void Scene::setNinePatch(ActorId actor, std::string_view image, std::string_view region,
                         Size corner) {
  Actor* found = state_->find(actor);
  if (!found) return;
  state_->show(*found, pictures().find(image, region));
  if (found->picture) found->picture->corner = corner;
}

void Scene::setImageRect(ActorId actor, Rectangle source) {
  Actor* found = state_->find(actor);
  if (!found || !found->picture) return;
  // Cut against the full graphic and not the current part, so repeated calls do not shrink it step
  // by step.
  found->picture->source = cutToFit(source, found->picture->graphic->size());
}

FoundRectangle Scene::imageRect(ActorId actor) const {
  const std::optional<ShownPicture> picture = state_->get(actor, &Actor::picture);
  return picture ? FoundRectangle{true, picture->source} : FoundRectangle{};
}

Size Scene::imageSize(std::string_view image, std::string_view region) {
  const SharedGraphic picture = pictures().find(image, region);
  return picture ? picture->size() : Size{};
}

ActorId Scene::maskImage(ActorId actor, std::string_view mask) {
  const Actor* found = state_->find(actor);
  if (!found || !found->parent) return noActor;
  // The sibling is made even if the mask cannot be found; its id is returned and it shows no
  // picture. The pointer to the actor stays valid because adding to the map does not move its
  // elements.
  Actor& piece = state_->create(found->parent, mask);
  if (const SharedGraphic shape = pictures().find(mask)) {
    Sprites sprites;
    // This transform takes the place of the actor's own, which frame() passes for the root. It
    // puts the actor's origin at the middle of the mask: at 32, 16 for a mask of 64 by 32.
    found->addSprites({.origin = {shape->size().w / 2, shape->size().h / 2}}, sprites);
    state_->show(piece, cutOut(std::move(sprites), shape));
  }
  return piece.id;
}

void Scene::loadAnimation(ActorId actor, std::string_view name, const FrameAnimation& animation) {
  Actor* found = state_->find(actor);
  if (!found) return;
  std::vector<SharedGraphic> frames =
      pictures().findFrames(animation.frameListFile, animation.framesDirectory);
  // An empty animation is not stored, since showFrame() divides by the number of frames; one
  // loaded earlier under this name stays.
  if (frames.empty()) return;
  found->animations[std::string(name)] = {std::move(frames), animation.fps, animation.loops};
}

void Scene::setAnimation(ActorId actor, std::string_view name) {
  Actor* found = state_->find(actor);
  if (!found || !found->animations.contains(name)) return;
  state_->playing[actor] = {std::string(name)};
  // Shows the first frame at once, which gives the actor the picture that the offset below is
  // measured from. Later frames keep that offset, whatever their size.
  resetAnimation(actor, 0);
  found->offset = anchoredOffset(found->picture->source.size(), {});
}

void Scene::resetAnimation(ActorId actor, int frame) {
  const auto playback = state_->playing.find(actor);
  if (playback == state_->playing.end()) return;
  playback->second.frame = frame;
  // Adding no time redraws every playing actor at its present count, this one at its new frame.
  advanceAnimations(0);
}

void Scene::advanceAnimations(double seconds) {
  for (auto& [id, playback] : state_->playing) {
    Actor& actor = state_->actors.at(id);
    const Flipbook& flipbook = actor.animations.at(playback.animation);
    // The count keeps its fraction, so short frames add up: 0.05 seconds at 10 frames a second
    // adds 0.5, and the picture changes every second call.
    playback.frame += seconds * flipbook.fps;
    showFrame(actor, flipbook, playback.frame);
  }
}

TextSize Scene::setText(ActorId actor, std::string_view font, std::string_view text,
                        const TextStyle& style) {
  Actor* found = state_->find(actor);
  if (!found) return {};
  // Takes the old label away first so that the actor has one text at a time. The new one becomes
  // the last child and is drawn after the others.
  if (const Actor* old = found->label()) remove(old->id);
  Actor& label = state_->create(found, "text");
  label.text = typesetter().layOut(font, text, style);
  return label.text->size;
}

TextSize Scene::textSize(std::string_view font, std::string_view text, const TextStyle& style) {
  return typesetter().layOut(font, text, style)->size;
}

std::string Scene::text(ActorId actor) const {
  const Actor* found = state_->find(actor);
  const Actor* label = found ? found->label() : nullptr;
  return label ? label->text->source : "";
}

void Scene::loadFont(std::string_view name, std::string_view file, const FontStyle& style) {
  typesetter().loadFont(name, file, style);
}

void Scene::setKeywordImage(std::string_view keyword, std::string_view image,
                            std::string_view region) {
  typesetter().setKeywordImage(keyword, pictures().find(image, region));
}

Frame Scene::frame() const {
  Frame frame{.background = state_->background};
  const Actor& top = *state_->root;
  // A hidden root leaves a frame with only the background.
  if (top.visible) top.addSprites(top.toParent(), frame.sprites);
  return frame;
}

Pictures& Scene::pictures() {
  return state_->pictures;
}

Typesetter& Scene::typesetter() {
  return state_->typesetter;
}

}  // namespace marrowick
