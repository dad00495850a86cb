/*
 * Makes image actors, from plain pictures to stretched panels and solid areas of colour. All start
 * as a named, placed layer; boxes, bands and backdrops build on one another and end in
 * createPicture with a tinted white square.
 */
#include "widgets/picture.h"

#include "core/scripting/moddable.h"
#include "engine/scene/actors.h"

namespace marrowick {

ActorId createLayer(ActorId parent, std::string_view name, Point at) {
  const ActorId layer = rkCreateActor(parent, name);
  rkSetPosition(layer, at);
  return layer;
}

ActorId createPicture(ActorId parent, std::string_view image, const PictureStyle& style) {
  // Without a name of its own, the actor is called after its image.
  const ActorId picture = createLayer(parent, style.name.empty() ? image : style.name, style.at);
  rkSetImage(picture, image, style.options);
  rkSetScale(picture, style.scale);
  rkSetRotation(picture, style.rotation);
  rkSetColor(picture, style.tint);
  rkSetVisible(picture, style.visible);
  return picture;
}

ActorId createPanel(ActorId parent, std::string_view image, double corner, Rectangle area,
                    Color tint, std::string_view name) {
  const ActorId panel = createLayer(parent, name.empty() ? image : name, area.position());
  rkSetImage9patch(panel, image, "", {corner, corner});
  rkSetOffset(panel, {});
  // The scale is relative to the image's own size, so the area is met whatever image is used.
  rkSetScale(panel, scaleToFill(rkGetImageSize(image, ""), area.size()));
  rkSetColor(panel, tint);
  return panel;
}

ActorId createBox(ActorId parent, Rectangle area, Color color, std::string_view name) {
  MODDABLE(createBox, parent, area, color, name);
  // The topLeft option makes the area's position its corner, not its centre.
  return createPicture(parent, whiteSquare,
                       {.at = area.position(),
                        .scale = whiteSquareScale(area.size()),
                        .tint = color,
                        .options = topLeft,
                        .name = name});
}

// Rows of boxes are linked for the focus, which needs each to be there. Beneath a parent that has
// gone, the game's own has none either.
SCRIPT_ANSWER(createBox, [](ActorId answer, ActorId parent, Rectangle, Color, std::string_view) {
  // An empty string accepts the script's answer; any other text says what was expected.
  return rkActorExists(answer) || !rkActorExists(parent)
             ? std::string()
             : std::string("expected the box, an actor that exists");
});

// Takes two heights on the screen, not a size: -50 and 50 give a band 100 high, centred across the
// backdrop's width.
ActorId createBand(ActorId parent, double top, double bottom, Color color) {
  return createBox(parent, {-backdropSize.w / 2, top, backdropSize.w, bottom - top}, color);
}

ActorId createBackdrop(ActorId parent, Color color) {
  return createBand(parent, backdropTop, backdropBottom, color);
}

}  // namespace marrowick
