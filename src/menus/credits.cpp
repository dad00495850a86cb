/*
 * Builds the credits as one long tagged text and scrolls it in an endless loop. getCreditsMenu
 * supplies the menu item; createCredits later finds it in the finished tree, fills its panel and
 * leaves the panel and the text's height in MenuView; onMenuCredits reads both to run the scroll.
 * The panel's children, which are the logo, the text, its dark band and the closing medal, move
 * with it.
 */
#include "menus/credits.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "menus/menu_view.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/web_link.h"

namespace marrowick {
namespace {

constexpr double screenHeight = 1080;
// y is 0 in the middle of the screen, so the text begins at the bottom edge, 540.
constexpr double textTop = screenHeight / 2;
constexpr double scrollSpeed = 80;
constexpr double rewindSeconds = 15;

using Lines = std::vector<std::string>;

std::string heading(std::string_view text) {
  return fmt::format("[color:#eeeeee]{}", text);
}

std::string gold(std::string_view text) {
  // The colour tags are not closed, and a colour holds until the next tag.
  return fmt::format("[color:#FFD700]{}", text);
}

std::string grey(std::string_view text) {
  return fmt::format("[color:#cccccc]{}", text);
}

std::string by(std::string_view author) {
  return grey(tr("by")) + " " + gold(author);
}

std::string section(std::string_view title, const Lines& entries) {
  // One gold tag serves the whole list, so an entry with colours of its own should end in gold, as
  // by() does, or it tints the entry after it.
  return heading(title) + "\n" + gold(join(entries, "\n"));
}

Lines fontCredits() {
  return {"Lato " + by("Łukasz Dziedzic"), "League Spartan " + by("The League of Moveable Type"),
          "Noto Sans CJK " + by("Adobe") + " " + grey(tr("and")) + " " + gold("Google")};
}

Lines musicCredits() {
  return {"Open Gym",
          "Chalk Talk",
          "Full Court",
          "Team Bus",
          "Cut Down the Nets",
          by(makerName) + " (" + findWebLink("maker").address + ")",
          grey(tr("Using")) + " " + gold("TimGM6mb") + " " + by("Tim Brechbill"),
          grey(tr("Licensed under")) + " " + gold("GNU General Public License, version 2"),
          findWebLink("licenses").address};
}

std::string creditsText() {
  const Lines maker{std::string(makerName)};
  const Lines tools{"GCC",     "CMake",      "Ninja", "GoogleTest", "Python",
                    "librsvg", "FluidSynth", "SoX",   "LAME"};
  const std::string libraries =
      "C++, Lua, SDL2, Pango, Cairo, mpg123, zlib,\nBoost.Locale, nlohmann-json, fmt, CLI11";
  return join({section(tr("Game design"), maker), section(tr("Programming"), maker),
               section(tr("Card design"), maker), section(tr("Animations"), maker),
               section(tr("Logo design"), maker), section(tr("2D graphics"), maker),
               section(tr("3D models"), maker), section(tr("Fonts"), fontCredits()),
               section(tr("Controller Input Icons"), maker), section(tr("Music"), musicCredits()),
               section(tr("Additional Music"), {"Next Year " + by(makerName)}),
               section(tr("Sound effects"), maker), section(tr("Software"), tools),
               section(poweredBy() + " 3", {grey(tr("Using") + " " + libraries)})},
              "\n\n");
}

}  // namespace

std::string poweredBy() {
  // Callers add the version: creditsText a fixed 3, the main menu what rkGetVersion returns.
  return fmt::format("{} {} RK Engine", tr("Powered by", "Game is powered by a game engine"),
                     makerName);
}

MenuItemPtr getCreditsMenu() {
  const MenuItemPtr back = backItem();
  back->label = "<";
  back->x = -880;
  back->group = 80;
  // createCredits finds the item by isCredits, which does not depend on the translated label.
  return menuItem({.label = tr("Credits", "game authors"),
                   .onClick = onMenuCredits,
                   .showLabel = false,
                   .top = -500,
                   .items = {back},
                   .isCredits = true});
}

void createCredits() {
  MODDABLE(createCredits);
  // The item's panel must exist by now, so createMenuUI has to come first. In a tree without a
  // credits item nothing is built.
  const auto node = findMenuItem(*mainMenuTree(), &MenuItem::isCredits).item;
  if (!node) return;
  const ActorId panel = rkCreateActor(node->panelID, "credits panel");
  rkStackInstant(panel, toBottom);  // It passes behind the way back.

  createPicture(panel, "logo", {.at = {0, 340}, .name = "credits logo"});
  const Label text = createLabel(
      panel, creditsText(), {.at = {0, textTop}, .align = Align::centre, .name = "credits text"});
  const double textBottom = textTop + text.size.h;
  // The band needs the measured height, so it is made after the text and then stacked beneath it.
  rkStackInstant(createBand(panel, textTop - 20, textBottom + 30, black.withAlpha(180)), toBottom);
  // This is 460 below the end of the text. When the scroll ends, the panel is at -1080 - height,
  // which brings the medal to -80, near the middle of the screen.
  createPicture(panel, "darkmedal", {.at = {0, text.size.h + 1000}});

  MenuView& view = menuView();
  view.creditsPanel = panel;
  view.credits = text.actor;
  view.creditsH = text.size.h;
}

void onMenuCredits(const PointerEvent& click) {
  MODDABLE(onMenuCredits, click);
  onMenuDescend(click);
  const ActorId panel = menuView().creditsPanel;
  const double height = menuView().creditsH;
  // An earlier visit may have left its loop running and the panel halfway, so both are reset
  // before the new loop starts.
  actorTransitionWithClear(panel);
  rkSetPosition(panel, {});
  rnTransitionAllowLongRunning(true);
  repeatTransition(panel, forever, [&] {
    // The time depends on the text's height alone. A text 2400 high takes 30 seconds while the
    // panel travels 3480, which brings its last line from 2940 to the top edge at -540.
    rkMoveTo({0, -screenHeight - height}, height / scrollSpeed);
    rkMoveTo({}, rewindSeconds);
  });
  rnTransitionAllowLongRunning(false);
}

}  // namespace marrowick
