/*
 * Registers the named fonts and the icon keywords that texts refer to. The two functions share no
 * state, but loadFonts asks isCJK, so the language has to be settled before it runs.
 */
#include "engine/scene/fonts.h"

#include "engine/languages.h"
#include "engine/scene/actors.h"

namespace marrowick {

void loadFonts() {
  const std::string digits = "0123456789";
  // Shared by teamName and teamNameO, so that the plain and the outlined form keep one size: 36
  // for CJK languages, 40 otherwise.
  const int teamNameSize = isCJK() ? 36 : 40;
  using namespace fonts;
  rkLoadFont(cardCost, textFace, {.size = 48});
  rkLoadFont(twentySeven, textFace, {.size = 27});
  rkLoadFont(twenty4, textFace, {.size = 24, .outline = 2});
  // Asks for the ten digits alone, as smallNum does; a text with other characters belongs in
  // another headline font, such as sixty.
  rkLoadFont(stamina, headlineFace, {.size = 96, .outline = 3, .glyphs = digits});
  rkLoadFont(smallNum, headlineFace, {.size = 48, .outline = 3, .glyphs = digits});
  rkLoadFont(sixty, headlineFace, {.size = 60, .outline = 3});
  rkLoadFont(cardType, headlineFace, {.size = 24});
  rkLoadFont(cardName, headlineFace, {.size = 32, .adjustLineHeight = -10});
  rkLoadFont(teamName, headlineFace, {.size = teamNameSize, .adjustLineHeight = -12});
  rkLoadFont(teamNameO, headlineFace, {.size = teamNameSize, .outline = 3});
}

void registerKeywordImages() {
  rkSetKeywordImage("gfx:DRAW", "ui/card", "");
  rkSetKeywordImage("gfx:NRG", "ui/stamina", "");
  rkSetKeywordImage("gfx:STACK", "ui/stack", "");
  rkSetKeywordImage("gfx:DECK", "ui/stackSemiTransparent", "");
  rkSetKeywordImage("gfx:INFO", "ui/icon-info-pushed", "");
}

}  // namespace marrowick
