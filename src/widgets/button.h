// Buttons. `createButton` makes any of them; the builders after it make the usual kinds:
//
//   createTextButton(root, tr("Continue"), onContinue, {.at = {0, 300}, .padding = 100});

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/event_handlers.h"
#include "engine/scene/fonts.h"
#include "widgets/label.h"
#include "widgets/picture.h"

namespace marrowick {

/// The face of a button: a plain picture, or a nine-patch whose corners keep their size.
struct Image {
  std::string file;
  std::string path;  ///< A region or a variant of the file.
  bool np = false;
  double cw = 0;
  double ch = 0;
  bool extend = false;  ///< Kept for mods; the game draws no nine-patch differently for it.
};

Image ninePatch(std::string_view file, double corner, std::string_view path = {});

/// The nine-patches of buttons.
namespace skins {
inline constexpr std::string_view green = "btn3d/green";
inline constexpr std::string_view red = "btn3d/red";
inline constexpr std::string_view purple = "btn3d/purple";
inline constexpr std::string_view brown = "btn3d/brown";
inline constexpr std::string_view orange = "btn3d/orange";
inline constexpr double corner = 30;
inline constexpr double lip = 6;  ///< The dark lower edge, which a title keeps clear of.

inline constexpr std::string_view flat = "btn2d/button";
inline constexpr std::string_view flatPurple = "btn2d/button-purple";
inline constexpr double flatCorner = 10;
}  // namespace skins

struct ButtonTooltip {
  std::string heading;
  std::string text;
  double offsetY = 0;
};

struct Padding {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
};

// The hover of buttons and icons: they grow, and shrink back. Both clear the tooltips.
void onMouseInButtonScale(const PointerEvent& event);
void onMouseOutButtonScale(const PointerEvent& event);

/// Kept for mods; the game sizes no button to its title.
struct ExtendToFit {
  bool extend = false;
  double maxW = 0;
  double maxH = 0;
};

struct Button {
  std::string labelFont{fonts::main};
  std::string labelText;
  EventHandler onClick;
  EventHandler onClickRight;
  ExtendToFit extendToFit;
  EventHandler mouseInEvent = onMouseInButtonScale;  ///< Empty for a button that must not grow.
  std::optional<ButtonTooltip> tooltip;
  Align labelAlign = Align::centre;
  int shadow = dropShadow;
  Padding padding;
  std::string glowNP{softWhiteSquare};
  double glowPadding = 0;  ///< What the glow has over the button's size.
  std::optional<double> glowPaddingX;
  std::optional<double> glowPaddingY;
  bool fixed = false;  ///< It stays put on a scrollable screen, and so clicks when pressed.
};

struct ButtonActors {
  ActorId id;     ///< Takes the pointer and the focus. Its origin is the button's centre.
  ActorId title;  ///< None without a text.
  ActorId back;
  ActorId holder;  ///< Moves or hides the whole.
  ActorId glow;
  double maxH = 0;  ///< The height that the title may take.
  Size size;
};

/// The position in `rect` is the button's centre.
ButtonActors createButton(ActorId parent, Rectangle rect, const Image& img, const Button& btn);

/// Gives a button that was made with a title another one, in the style of `btn`.
void setButtonTitle(const ButtonActors& button, const Button& btn);

/// Gives a button's back another face of the same size.
void setButtonFace(ActorId back, const Image& img);

struct TextButtonStyle {
  Point at;
  Align align = Align::centre;  ///< Which side of the button lies at `at`, halfway up.
  double minWidth = 0;
  double padding = 60;  ///< What the width has over the text's.
  double height = 100;
  std::string_view skin = skins::green;
  bool fixed = false;
};

/// A raised button that is as wide as its text needs.
ButtonActors createTextButton(ActorId parent, std::string_view text, EventHandler onClick,
                              const TextButtonStyle& style);

/// The flat kind that the match and the viewer have, whose glow follows its edge.
ButtonActors createFlatButton(ActorId parent, Rectangle rect, Button btn);

/// A small square picture at the edge of a screen, such as the gear.
ButtonActors createIconButton(ActorId parent, Point at, std::string_view image, Button btn);

/// The gear that opens the settings.
ButtonActors createGearButton(ActorId parent, Point at);

inline constexpr std::string_view backLabel = "<";

/// The "<" in the top left corner of a screen.
ButtonActors createBackButton(ActorId parent, EventHandler onClick,
                              std::string_view skin = skins::purple);

void describe(Fields<Image>& fields);
void describe(Fields<ButtonTooltip>& fields);
void describe(Fields<Padding>& fields);
void describe(Fields<ExtendToFit>& fields);
void describe(Fields<Button>& fields);
void describe(Fields<ButtonActors>& fields);

}  // namespace marrowick
