/*
 * Builds buttons from layers of actors: a holder, a glow, the button itself, its back and its
 * title. createButton does the work, and the text, flat, icon, gear and back buttons are presets
 * that fill in a Button and end up there. Hovering scales the button's own actor and may show a
 * tooltip, which leaving clears again. setButtonTitle and setButtonFace work on actors that exist
 * already, so they can also change a finished button.
 */
#include "widgets/button.h"

#include <algorithm>

#include "core/scripting/moddable.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "widgets/glow.h"
#include "widgets/navigator.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

constexpr double glowCorner = 5;
constexpr double alignedTitleInset = 50;
constexpr double iconButtonSide = 75;

// Scripts make their descriptions of buttons with these.

Image makeImage(std::string file, std::string_view path) {
  MODDABLE_AS("Image", makeImage, file, path);
  return {std::move(file), std::string(path)};
}

Image makeNinePatch(std::string file, std::string_view path, Size corner, bool extend) {
  MODDABLE_AS("NinePatch", makeNinePatch, file, path, corner, extend);
  // The two sides of `corner` become the `cw` and `ch` that setButtonFace hands on for a
  // nine-patch.
  return {std::move(file), std::string(path), true, corner.w, corner.h, extend};
}

Value makeRectangle(Rectangle rectangle) {
  MODDABLE_AS("Rectangle", makeRectangle, rectangle);
  return toValue(rectangle);
}

Button makeButton(std::string font, std::string_view label, EventHandler onClick) {
  MODDABLE_AS("Button", makeButton, font, label, onClick);
  return {std::move(font), std::string(label), std::move(onClick)};
}

/// Where the title may lie, from the button's centre.
Rectangle titleArea(Size size, const Button& btn) {
  // Works on a copy, since the inset is added to it. With no padding, a button of 200 by 80 whose
  // title is not centred gets an area from x = -50 that is 100 wide, and from y = -40 that is 80
  // high.
  Padding padding = btn.padding;
  if (btn.labelAlign != Align::centre) {
    padding.left += alignedTitleInset;
    padding.right += alignedTitleInset;
  }
  return {padding.left - size.w / 2, padding.top - size.h / 2,
          size.w - padding.left - padding.right, size.h - padding.top - padding.bottom};
}

/// On one line, with a pixel to spare so that laying it out in that width keeps it on one.
double titleWidth(const Button& btn) {
  return rkGetTextSize(btn.labelFont, btn.labelText, {}).w + 1;
}

/// To the right of a button that lies well in the left half, and to the left of any other.
void showButtonTooltip(ActorId button, Size size, const ButtonTooltip& tooltip) {
  const Point centre = getCumulativePosition(button);
  Point at{centre.x + size.w, centre.y + tooltip.offsetY - size.h / 2};
  // x is 0 in the middle of the screen. A button 200 wide at x = -400 puts the tooltip at -200,
  // which stays. One at x = 100 would put it at 300, so it goes left of the button's edge at 0
  // instead.
  if (at.x > 0) at.x = centre.x - size.w / 2 - tooltipWidth;
  const ShownTooltip shown = showTooltip(at, tooltip.heading, tooltip.text, "button tooltip");
  if (at.x > 0) rkSetPosition(shown.holder, {tooltipWidth - shown.size.boxW, 0});
}

// The handler runs long after this call, so it captures copies of what it needs and no reference
// to `btn`.
EventHandler hoverOf(const Button& btn, Size size) {
  // A button that does not grow still takes the focus and sounds when it is entered.
  return [grow = btn.mouseInEvent, tooltip = btn.tooltip, size](const PointerEvent& event) {
    // Has to run before the tooltip is shown: onMouseInButtonScale, for one, clears the tooltips
    // and would take away the new one. With no handler the answer is true.
    const bool wantsSound = !grow || grow(event);
    if (tooltip) showButtonTooltip(event.actor, size, *tooltip);
    return wantsSound;
  };
}

}  // namespace

Image ninePatch(std::string_view file, double corner, std::string_view path) {
  return makeNinePatch(std::string(file), path, {corner, corner}, false);
}

void onMouseInButtonScale(const PointerEvent& event) {
  MODDABLE(onMouseInButtonScale, event);
  actorTransitionWithClear(event.actor, [] { rkScaleTo(hoverScale, atOnce); });
  clearTooltips();
}

void onMouseOutButtonScale(const PointerEvent& event) {
  MODDABLE(onMouseOutButtonScale, event);
  // The button may be gone when the pointer leaves it, for instance after a click that closed its
  // screen. The tooltips are cleared in either case.
  if (rkActorExists(event.actor)) actorTransitionWithClear(event.actor, [] { rkScaleTo(1, 0.1); });
  clearTooltips();
}

ButtonActors createButton(ActorId parent, Rectangle rect, const Image& img, const Button& btn) {
  MODDABLE(createButton, parent, rect, img, btn);
  // `rect` gives the button's centre and its size, not a corner.
  ButtonActors button{.holder = createLayer(parent, "button holder", rect.position()),
                      .size = rect.size()};
  // The padding is the whole addition to a side, not that of each edge. With glowPadding 20 and
  // only glowPaddingX set, to 40, a button of 200 by 80 gets a glow of 240 by 100.
  const Size glowSize{rect.w + btn.glowPaddingX.value_or(btn.glowPadding),
                      rect.h + btn.glowPaddingY.value_or(btn.glowPadding)};
  // The glow hangs from the holder and not from the button, so the scale that hovering sets on the
  // button is not set on it.
  button.glow =
      createGlow(button.holder,
                 {.image = btn.glowNP, .corner = glowCorner, .scale = whiteSquareScale(glowSize)});

  button.id = rkCreateActor(button.holder, "button");
  // Puts the origin in the middle of the button, so that it grows evenly to all sides and the
  // title can be placed from its centre.
  rkSetOffset(button.id, centredOn({}, button.size).position());
  rkSetBoundingBox(button.id, {0, 0, rect.w, rect.h});

  button.back = rkCreateActor(button.id, "button back");
  setButtonFace(button.back, img);
  // setButtonFace sets no scale of its own. Whoever later gives the back an image of another size
  // has to work out this scale again.
  rkSetScale(button.back, scaleToFill(rkGetImageSize(img.file, img.path), button.size));

  // Without a label there is no title actor and `maxH` keeps its default, so setButtonTitle must
  // not be called for such a button.
  if (!btn.labelText.empty()) {
    button.title = rkCreateActor(button.id, "button title");
    button.maxH = titleArea(button.size, btn).h;
    setButtonTitle(button, btn);
  }

  // It takes both clicks even without a handler, so that they do not reach what lies beneath.
  hookHandlers(button.id, {.onClickLeft = btn.onClick,
                           .onClickRight = btn.onClickRight,
                           .onMouseIn = hoverOf(btn, button.size),
                           .onMouseOut = onMouseOutButtonScale,
                           .also = Event::onClickLeft | Event::onClickRight});
  if (btn.fixed) rkRegisterActorInGroup(button.id, fixedButtonsGroup);
  return button;
}

void setButtonTitle(const ButtonActors& button, const Button& btn) {
  const Rectangle area = titleArea(button.size, btn);
  // A title keeps to one line. One that is too wide for its button is made smaller instead, and is
  // laid out as if the button were as much larger.
  const double scale = area.w > 0 ? std::min(1.0, area.w / titleWidth(btn)) : 1;
  rkSetText(button.title, btn.labelFont, btn.labelText,
            {.wrapWidth = area.w / scale,
             .align = btn.labelAlign,
             .shadow = btn.shadow,
             .maxHeight = area.h / scale});
  rkSetScale(button.title, scale);
  rkSetPosition(button.title, area.position());
}

void setButtonFace(ActorId back, const Image& img) {
  if (img.np) {
    rkSetImage9patch(back, img.file, img.path, {img.cw, img.ch});
  } else {
    rkSetImage(back, img.file, {.region = img.path});
  }
  // Centres the image by its own size, before any scale; createButton stretches it afterwards.
  rkSetOffset(back, centredOn({}, rkGetImageSize(img.file, img.path)).position());
}

ButtonActors createTextButton(ActorId parent, std::string_view text, EventHandler onClick,
                              const TextButtonStyle& style) {
  // The text decides once it outgrows the minimum: 150 of text and 60 of padding make 210 where
  // minWidth is 180.
  const double width = std::max(style.minWidth, measureText(fonts::main, text).w + style.padding);
  // Turns the aligned point into the centre that createButton expects. For an alignment of -1, a
  // width of 200 and x = 0, the centre is 100, and the left edge stays at 0.
  const double centreX = style.at.x - static_cast<int>(style.align) * width / 2;
  // The bottom padding shortens the title's area from below only, which moves its middle up by
  // half of skins::lip.
  return createButton(parent, {centreX, style.at.y, width, style.height},
                      ninePatch(style.skin, skins::corner),
                      {.labelText = std::string(text),
                       .onClick = std::move(onClick),
                       .padding = {.bottom = skins::lip},
                       .fixed = style.fixed});
}

ButtonActors createFlatButton(ActorId parent, Rectangle rect, Button btn) {
  // `btn` is this function's own copy, so the caller's is untouched, but a glow image that the
  // caller chose is replaced.
  btn.glowNP = whiteSquare;
  return createButton(parent, rect, ninePatch(skins::flat, skins::flatCorner), btn);
}

ButtonActors createIconButton(ActorId parent, Point at, std::string_view image, Button btn) {
  btn.glowNP = whiteSquare;
  // Set here for every icon button, whatever the caller asked for.
  btn.fixed = true;
  return createButton(parent, {at.x, at.y, iconButtonSide, iconButtonSide},
                      {.file = std::string(image)}, btn);
}

ButtonActors createGearButton(ActorId parent, Point at) {
  // Passes on whether the click came from the keyboard, for the settings to act on.
  const auto open = [](const PointerEvent& click) { navigator().openSettings(click.isKeyboard); };
  return createIconButton(parent, at, "ui/icon-gear", {.onClick = open});
}

ButtonActors createBackButton(ActorId parent, EventHandler onClick, std::string_view skin) {
  constexpr double side = 90;
  // With no padding and equal minimum width and height, the button is square as long as its label
  // is no wider than `side`.
  return createTextButton(parent, backLabel, std::move(onClick),
                          {.at = {-900, -480},
                           .minWidth = side,
                           .padding = 0,
                           .height = side,
                           .skin = skin,
                           .fixed = true});
}

void describe(Fields<Image>& fields) {
  fields.add("file", &Image::file);
  fields.add("path", &Image::path);
  fields.add("np", &Image::np);
  fields.add("cw", &Image::cw);
  fields.add("ch", &Image::ch);
  fields.add("extend", &Image::extend);
}

void describe(Fields<ExtendToFit>& fields) {
  fields.add("extend", &ExtendToFit::extend);
  fields.add("maxW", &ExtendToFit::maxW);
  fields.add("maxH", &ExtendToFit::maxH);
}

void describe(Fields<ButtonTooltip>& fields) {
  fields.add("heading", &ButtonTooltip::heading);
  fields.add("text", &ButtonTooltip::text);
  fields.add("offsetY", &ButtonTooltip::offsetY);
}

void describe(Fields<Padding>& fields) {
  fields.add("top", &Padding::top);
  fields.add("left", &Padding::left);
  fields.add("bottom", &Padding::bottom);
  fields.add("right", &Padding::right);
}

void describe(Fields<Button>& fields) {
  fields.add("labelFont", &Button::labelFont);
  fields.add("labelText", &Button::labelText);
  fields.add("onClick", &Button::onClick);
  fields.add("onClickRight", &Button::onClickRight);
  fields.add("extendToFit", &Button::extendToFit);
  // When this is empty the button does not grow, though hoverOf still gives it the sound and the
  // tooltip.
  fields.add("mouseInEvent", &Button::mouseInEvent);
  fields.add("tooltip", &Button::tooltip);
  fields.add("labelAlign", &Button::labelAlign);
  fields.add("shadow", &Button::shadow);
  fields.add("padding", &Button::padding);
  fields.add("glowNP", &Button::glowNP);
  fields.add("glowPadding", &Button::glowPadding);
  // Each of these two replaces glowPadding on its own axis, and falls back to it when unset.
  fields.add("glowPaddingX", &Button::glowPaddingX);
  fields.add("glowPaddingY", &Button::glowPaddingY);
  fields.add("fixed", &Button::fixed);
}

void describe(Fields<ButtonActors>& fields) {
  fields.spread();
  fields.add("id", &ButtonActors::id);
  fields.add("title", &ButtonActors::title);
  fields.add("back", &ButtonActors::back);
  fields.add("holder", &ButtonActors::holder);
  fields.add("glow", &ButtonActors::glow);
  fields.add("maxH", &ButtonActors::maxH);
}

}  // namespace marrowick
