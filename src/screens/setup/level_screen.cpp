/*
 * Lays out the levels of difficulty as a grid of cards and starts the season with the one that is
 * clicked. `createLevelScreen` builds the cards, links them for keys and controller, and keeps
 * levels and ids together in `LevelView`; it has to run before `showLevelScreen`, which slides the
 * screen in and focuses the first card. `onButtonSelectedDifficulty` finds the clicked card in
 * that same list. A `Look`, made once per card, carries the locked state through the functions
 * that draw it.
 */
#include "screens/setup/level_screen.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "screens/setup/setup_title.h"
#include "screens/setup/team_selection.h"
#include "season/schedule/shot_clock.h"
#include "season/setup/campaign_start.h"
#include "widgets/button.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr Size cardSize{500, 440};
constexpr Size cardGap{60, 40};
// The middle of the first row; the next one is 440 + 40 = 480 further down, at 285.
constexpr double firstRowMiddle = -195;
constexpr std::size_t levelsPerRow = 3;

// Within a card, from its centre.
constexpr Point pictureMiddle{-76, -96};
constexpr Size pictureSize{300, 200};
// The left edge of the picture, -76 - 300 / 2, so that the texts line up with it.
constexpr double textLeft = -226;
constexpr double limitsX = 162;

/// A locked level is grey, and keeps its numbers to itself.
struct Look {
  bool isLocked = false;

  // A suffix for image names and options; it is empty for an open level, which leaves the image as
  // it is.
  std::string variant() const { return isLocked ? "::grayscale" : ""; }
  Color textColor() const { return isLocked ? Color{200, 200, 200} : white; }
};

std::string withNumber(const std::string& text, std::string_view mark, int number) {
  // After the number the colour returns to the #eeeeee that `description` starts with, so the rest
  // of the sentence looks as before.
  return stringReplaceAll(text, mark, fmt::format("[color:#FFD700]{}[color:#eeeeee]", number), 1);
}

std::string description(const Level& level, Look look) {
  if (look.isLocked) {
    return "[color:#FFd700]" + tr("LOCKED") + "\n[color:#cccccc]" +
           tr("Win the competition on lower difficulty to unlock");
  }
  // [S] and [D] are replaced after translation, so a translated text has to keep these marks for
  // the numbers to appear.
  std::string text = "[color:#eeeeee]" + tr("Opponent stamina up to [S] and card draw up to [D].");
  text = withNumber(withNumber(text, "[S]", level.stamina), "[D]", level.draw);
  // A shot clock of 0 means that the level has no limit of cards per turn, so the second sentence
  // is left out.
  if (level.shotClock == 0) return text;
  text += " " + tr("Decreasing limit of cards played per turn: [N1] at start, [N2] in the finals.",
                   "ex. 20 and 7");
  // The limit at the start is derived from the shot clock and the level's index, whereas the one
  // in the finals is the shot clock itself.
  text = withNumber(text, "[N1]", getShotclockStart(level.shotClock, level.index));
  return withNumber(text, "[N2]", level.shotClock);
}

void createLimit(ActorId card, std::string_view icon, Point at, int value, Look look) {
  createPicture(card, icon, {.at = at, .options = {look.variant()}});
  createLabel(
      card, look.isLocked ? "?" : std::to_string(value),
      {.font = fonts::smallNum, .at = at, .align = Align::centre, .anchor = VerticalAlign::middle});
}

void createLimits(ActorId card, const Level& level, Look look) {
  constexpr double lowerRow = -42;
  constexpr double spread = 38;
  const bool hasShotClock = level.shotClock > 0;
  createLimit(card, "ui/bonus-stamina-big", {limitsX, -150}, level.stamina, look);
  // With a shot clock the lower row holds two items, at 162 - 38 = 124 and 162 + 38 = 200. Without
  // one, the card draw stands alone at 162, right below the stamina.
  createLimit(card, "ui/bonus-card-big", {limitsX - (hasShotClock ? spread : 0), lowerRow},
              level.draw, look);
  if (!hasShotClock) return;
  const Point at{limitsX + spread, lowerRow};
  createBox(card, centredOn(at, {64, 90}), {12, 12, 12});
  createPicture(card, fmt::format("digits/d{}", level.shotClock),
                {.at = at, .options = {look.variant()}});
}

void createPortrait(ActorId card, const Level& level, Look look) {
  constexpr double rim = 4;
  // Drawn before the picture and 4 larger on each side, so that it shows as a frame around it.
  createBox(card, centredOn(pictureMiddle, {pictureSize.w + 2 * rim, pictureSize.h + 2 * rim}),
            {12, 16, 26});
  createPicture(card, "levels/" + level.pic, {.at = pictureMiddle, .options = {look.variant()}});
  createLabel(card, std::to_string(level.index),
              {.font = fonts::sixty,
               .at = {textLeft + 10, pictureMiddle.y - pictureSize.h / 2 + 6},
               .color = look.textColor()});
}

ActorId createLevelCard(ActorId root, Index place, const Level& level) {
  const Look look{isLevelLocked(level)};
  // Place 4 gives column 1 and row 1, a card centred at (0, 285). Subtracting 1 from the column
  // centres the grid for three columns, so another `levelsPerRow` needs another offset.
  const int column = place % levelsPerRow;
  const int row = place / levelsPerRow;
  const Rectangle rect{(column - 1) * (cardSize.w + cardGap.w),
                       firstRowMiddle + row * (cardSize.h + cardGap.h), cardSize.w, cardSize.h};
  // A locked card gets an empty handler, so a click does not choose it. It is still a button with
  // an id, which keeps its place in the grid and its links.
  const ActorId card =
      createButton(root, rect, ninePatch("btn3d/blueGlass", skins::corner, look.variant()),
                   {.onClick = look.isLocked ? EventHandler() : onButtonSelectedDifficulty,
                    .glowPadding = -8})
          .id;
  createPortrait(card, level, look);
  createLimits(card, level, look);
  createLabel(card, level.name,
              {.font = fonts::teamNameO,
               .at = {textLeft, 52},
               .color = look.textColor(),
               .anchor = VerticalAlign::middle,
               .maxWidth = -2 * textLeft});
  // The text may reach down to 84 + 116 = 200, which leaves 20 to the card's lower edge.
  rkSetText(createLayer(card, "description", {textLeft, 84}), fonts::twentyone,
            description(level, look),
            {.wrapWidth = 420, .maxHeight = 116, .verticalAlign = VerticalAlign::top});
  return card;
}

void linkLevels(ActorId back, const std::vector<OfferedLevel>& levels) {
  // A script's competition may offer any number of levels, none included.
  std::vector<std::vector<ActorId>> rows;
  // Place 0 opens the first row, so `rows.back()` exists from the start. Seven levels would give
  // rows of 3, 3 and 1.
  for (std::size_t place = 0; place < levels.size(); ++place) {
    if (place % levelsPerRow == 0) rows.emplace_back();
    rows.back().push_back(levels[place].actorID);
  }
  // `rows[0]` is used from here on. Without levels the back button gets no links here.
  if (rows.empty()) return;
  linkRowsAlignedLeft({back}, rows[0]);
  for (std::size_t row = 1; row < rows.size(); ++row) linkRowsAlignedLeft(rows[row - 1], rows[row]);
  std::ranges::for_each(rows, linkLeftToRight);
  // The back button can thus be reached with left from the second row too, as it can from the
  // first through the next line.
  if (rows.size() > 1) setLink(rows[1].front(), Direction::left, back);
  linkLeftToRight({back, rows[0].front()});
}

}  // namespace

LevelView& levelView() {
  return engine().screens.view<LevelView>(ScreenId::level);
}

void createLevelScreen() {
  MODDABLE(createLevelScreen);
  const ActorId root = resetScreen(ScreenId::level, {.backdrop = "court"});
  // Building and showing are separate steps: the screen stays hidden until `showLevelScreen`.
  hideScreen(root);
  createSetupTitle(
      root, tr("SELECT CHALLENGE LEVEL", "game difficulty setting, how big is the challenge"));
  const ActorId back = createBackButton(root, onButtonBackFromLevelScreen).id;

  std::vector<OfferedLevel> offered;
  // The size is read before the card is added, so it is the new card's own place, counted from 0.
  for (const Level& level : createLevels())
    offered.push_back({level, createLevelCard(root, offered.size(), level)});
  linkLevels(back, offered);
  // The list is moved from here, so linking has to come before this.
  levelView().levels = std::move(offered);
}

void showLevelScreen(bool isKeyboard) {
  slideIn(levelView().actorID, offscreen::right, {0.3, Interpolation::sinIn});
  rkSetBackgroundColor(palette::blueCourtBackground);
  const std::vector<OfferedLevel>& levels = levelView().levels;
  // Without a level to choose, only the way back is left.
  takeInput(levels.empty() ? levelView().actorID : levels.front().actorID, onKeyDownLevelScreen,
            isKeyboard);
}

void onButtonSelectedDifficulty(const PointerEvent& click) {
  MODDABLE(onButtonSelectedDifficulty, click);
  const std::vector<OfferedLevel>& levels = levelView().levels;
  const auto chosen = std::ranges::find(levels, click.actor, &OfferedLevel::actorID);
  // A click from an actor that is not one of the cards changes nothing, and the screen stays open.
  if (chosen == levels.end()) return;
  // The level has to be settled before `beginSeason` is called.
  chooseLevel(*chosen);
  hideScreen(levelView().actorID);
  navigator().beginSeason(click.isKeyboard);
}

void onButtonBackFromLevelScreen(const PointerEvent& click) {
  MODDABLE(onButtonBackFromLevelScreen, click);
  rkPlaySound(sounds::disappear);
  hideScreen(levelView().actorID);
  // The team selection is shown again, not created anew.
  showTeamSelectionScreen(Entrance::inPlace, click.isKeyboard);
}

void onKeyDownLevelScreen(KeyAction action) {
  MODDABLE(onKeyDownLevelScreen, action);
  backOnlyKeys(onButtonBackFromLevelScreen)(action);
}

void describe(Fields<OfferedLevel>& fields) {
  // The fields of `Level` come from its own description, so a member added to `OfferedLevel` needs
  // a line here.
  fields.inherit<Level>();
  fields.add("actorID", &OfferedLevel::actorID);
}

void describe(Fields<LevelView>& fields) {
  fields.inherit<ScreenView>();
  fields.add("levels", &LevelView::levels);
}

}  // namespace marrowick
