// The game's fonts, and the icons that its texts can hold.

#pragma once

#include <string_view>

namespace marrowick {

namespace fonts {

// The engine's own, which need no loading.
inline constexpr std::string_view main = "main.ttf";
inline constexpr std::string_view twentyone = "twentyone";
inline constexpr std::string_view sign = "sign";

// In the face of the running text.
inline constexpr std::string_view cardCost = "cardCost";
inline constexpr std::string_view twentySeven = "27";
inline constexpr std::string_view twenty4 = "twenty4";

// In the capitals of the headlines.
inline constexpr std::string_view stamina = "stamina";
inline constexpr std::string_view smallNum = "smallNum";
inline constexpr std::string_view sixty = "sixty";
inline constexpr std::string_view cardType = "cardType";
inline constexpr std::string_view cardName = "cardName";
inline constexpr std::string_view teamName = "teamName";
inline constexpr std::string_view teamNameO = "teamNameO";

// The two faces, for `rkLoadFont`.
inline constexpr std::string_view textFace = "main.ttf";
inline constexpr std::string_view headlineFace = "troika.otf";

}  // namespace fonts

/// Once the language is known, since some sizes depend on it.
void loadFonts();

/// Lets texts show "[gfx:NRG]" and the like as icons.
void registerKeywordImages();

}  // namespace marrowick
