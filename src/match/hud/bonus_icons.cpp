/*
 * Builds two pairs of icons, one for the extra card and one for the extra stamina, and shows the
 * dark or the lit one of each according to the crowd noise. The actors are kept in matchHud(), and
 * lightBonusIcons() switches between them, so the icons have to be created before the noise is
 * first written. The same NoiseLine values are printed on the icons and compared with the noise,
 * which keeps the number and the lighting in agreement.
 */
#include "match/hud/bonus_icons.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "match/hud/hud.h"
#include "rules/cards/hints.h"
#include "widgets/button.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

/// Each bonus has a dark icon and a lit one, of which one is shown.
struct Bonus {
  std::string image;  ///< Without "-dark" or "-lit".
  std::string_view glowImage;
  Size glowSize;
  Point darkAt;
  Point litAt;  ///< The lit picture has a rim, which puts its middle a little off.
  // Printed on both icons as a label. The lighting does not read this field but compares with the
  // NoiseLine constants itself.
  int threshold = 0;
  EventHandler onMouseIn;
};

std::pair<ActorId, ActorId> createIconPair(ActorId parent, const Bonus& bonus) {
  const auto create = [&](const char* state, Point at, Color numberColor) {
    const BonusIcon made = createBonusIcon(parent, bonus.image + state, at, bonus.glowImage,
                                           bonus.glowSize, bonus.onMouseIn);
    // Shifts the number and the glow back to the dark icon's middle, so that they don't jump when
    // the pictures change places. For the lit card this is 307 - 310 = -3 and 227 - 224 = 3; for a
    // dark icon it is zero.
    const Point middle = bonus.darkAt - at;
    rkSetPosition(made.glow, middle);
    createLabel(made.icon, std::to_string(bonus.threshold),
                {.font = fonts::sign,
                 .at = middle + Point{0, -2},
                 .color = numberColor,
                 .align = Align::centre,
                 .anchor = VerticalAlign::middle});
    return made;
  };
  const BonusIcon dark = create("-dark", bonus.darkAt, {222, 222, 222});
  // The dark icon's glow alone joins the group, though the lit icon has a glow of its own.
  rkRegisterActorInGroup(dark.glow, glowName);
  return {dark.icon, create("-lit", bonus.litAt, white).icon};
}

}  // namespace

void createBonusIcons(const Game& game, ActorId parent) {
  MODDABLE(createBonusIcons, game, parent);
  Hud& hud = matchHud();
  // The values fill Bonus by position, so reordering its fields means reordering both lists here.
  // The pair comes back with the dark icon first, which the order inside std::tie has to match.
  std::tie(hud.bonusCardDark, hud.bonusCardLit) = createIconPair(parent, {"ui/bonus-card",
                                                                          roundedWhiteSquare,
                                                                          {56, 76},
                                                                          {307, 227},
                                                                          {310, 224},
                                                                          NoiseLine::draw,
                                                                          onMouseInBonusCard});
  std::tie(hud.bonusStaminaDark, hud.bonusStaminaLit) =
      createIconPair(parent, {"ui/bonus-stamina",
                              "ui/heart-white",
                              {122, 128},
                              {385, 227},
                              {386, 224},
                              NoiseLine::stamina,
                              onMouseInBonusStamina});
  // Both pictures of a pair are created visible, one over the other. This call leaves one of each
  // until the real noise is known.
  lightBonusIcons(0);
}

BonusIcon createBonusIcon(ActorId parent, std::string_view image, Point at,
                          std::string_view glowImage, Size glowSize, EventHandler onMouseIn) {
  MODDABLE(createBonusIcon, parent, image, at, glowImage, glowSize, onMouseIn);
  // The holder carries the position, so the icon and the glow start at its origin. That lets
  // createIconPair() move the glow by a small offset without touching the icon.
  const ActorId holder = createLayer(parent, "bonus icon holder " + std::string(image), at);
  const ActorId glow =
      createGlow(holder, {.image = glowImage, .scale = whiteSquareScale(glowSize), .alpha = 160});
  const ActorId icon = createPicture(holder, image, {.name = "icon"});
  hookIndicator(icon, std::move(onMouseIn), onMouseOutButtonScale);
  return {icon, glow};
}

void lightBonusIcons(int noise) {
  const Hud& hud = matchHud();
  // The two tests for a bonus are exact opposites, so one picture of the pair is visible at any
  // noise. Noise that just equals the line counts as earned.
  rkSetVisible(hud.bonusCardLit, noise >= NoiseLine::draw);
  rkSetVisible(hud.bonusCardDark, noise < NoiseLine::draw);
  rkSetVisible(hud.bonusStaminaLit, noise >= NoiseLine::stamina);
  rkSetVisible(hud.bonusStaminaDark, noise < NoiseLine::stamina);
}

void onMouseInBonusCard(const PointerEvent& event) {
  MODDABLE(onMouseInBonusCard, event);
  onMouseInButtonScale(event);
  // insertNoiseLine() puts the number in place of the mark in brackets. It works on the translated
  // text, so a translation must keep the mark as it is.
  showTooltip({-590, -315}, tr("Extra Card Draw"),
              insertNoiseLine(tr("The home team draws an additional card if the crowd noise is "
                                 "[DRAW] or more at the start of round.")));
}

void onMouseInBonusStamina(const PointerEvent& event) {
  MODDABLE(onMouseInBonusStamina, event);
  onMouseInButtonScale(event);
  showTooltip({-500, -315}, tr("Extra Stamina"),
              insertNoiseLine(tr("The home team gets +1 stamina if the crowd noise is [STAMINA] or "
                                 "more at the start of round.")));
}

void describe(Fields<BonusIcon>& fields) {
  fields.spread();
  fields.add("icon", &BonusIcon::icon);
  fields.add("glow", &BonusIcon::glow);
}

}  // namespace marrowick
