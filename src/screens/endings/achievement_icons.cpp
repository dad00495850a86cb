/*
 * Fills the trophy room and gives its icons their tooltips and clicks. `createAchievementIcons`
 * starts from the keys of all achievements; the shelf strikes off each one it shows as a trophy,
 * and whatever is left becomes a framed picture. The trophies must therefore be made first. Both
 * kinds end in `setupAchievementIcon`, which hooks the handlers, and the rows are linked so that
 * the keyboard focus can travel from the frames through the shelf to the buttons.
 */
#include "screens/endings/achievement_icons.h"

#include <set>

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/input/links.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "season/progress/achievements.h"
#include "season/progress/honours.h"
#include "widgets/navigator.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

using Row = std::vector<ActorId>;
using Keys = std::set<std::string>;

// The column links index every trophy row up to this number, so the list of regional titles must
// have as many entries.
constexpr int trophiesPerRow = 6;
constexpr double frameSide = 83;
constexpr double frameGap = 22;
constexpr Color questionTint{190, 190, 190};

/// Measured from the top left of the screen. The first trophy stands one `pitch` from `origin`.
struct Board {
  Point origin;
  double pitch = 0;
};

/// Puts up the trophies, and crosses them off the achievements that still need a place.
class Shelf {
 public:
  // The set is kept by reference and changed by each trophy, so it must outlive the shelf.
  Shelf(ActorId panel, Keys& unplaced) : panel_(panel), unplaced_(unplaced) {}

  Row addRegionalTitles(Board board) {
    constexpr std::pair<const char*, const char*> titles[] = {
        {"world", "region"},  {"europe", "eu"}, {"america", "a"},
        {"africa", "africa"}, {"asia", "asia"}, {"ocean", "o"}};
    Row row;
    for (const auto& [key, image] : titles) add(row, board, key, image);
    return row;
  }

  Row addLevels(Board board, CompetitionKind competition, const std::string& image) {
    Row row;
    for (int level = 1; level <= trophiesPerRow; ++level) {
      add(row, board, getAchievementKey(competition, level), image);
    }
    return row;
  }

 private:
  void add(Row& row, Board board, const std::string& key, const std::string& image) {
    // The row's length before the new trophy gives its place. With an origin at x 430 and a pitch
    // of 80, the first stands at 510 and the sixth at 910.
    const Point at = board.origin + Point{board.pitch * (length(row) + 1), 0};
    const ActorId trophy = createRoomPicture(panel_, "room/" + image, at);
    EventHandler loadCampaign;
    if (hasAchievement(key)) {
      // The file name is worked out now and stored in the handler, which runs long after `key` has
      // gone. An unwon trophy keeps an empty handler.
      loadCampaign = [file = getTrophyFileName(key)] { navigator().loadCampaign(file); };
    } else {
      rkSetColor(trophy, silhouette);
    }
    setupAchievementIcon(trophy, key, noActor, loadCampaign);
    if (!row.empty()) linkLeftToRight({row.back(), trophy});
    row.push_back(trophy);
    // Erasing a key that is not in the set does nothing, so a trophy whose achievement is missing
    // still gets its place.
    unplaced_.erase(key);
  }

  ActorId panel_;
  Keys& unplaced_;
};

/// Answers the top row.
Row createTrophies(ActorId panel, RoomButtons buttons, Keys& unplaced) {
  Shelf shelf(panel, unplaced);
  const Row regions = shelf.addRegionalTitles({{430, 853}, 80});
  const Row stars = shelf.addLevels({{1205, 670}, 88}, CompetitionKind::tournament, "star");
  const Row balls = shelf.addLevels({{1205, 845}, 88}, CompetitionKind::playoffs, "ball");
  const Row cups = shelf.addLevels({{400, 673}, 130}, CompetitionKind::season, "cup");
  const Row laurels = shelf.addLevels({{315, 469}, 230}, CompetitionKind::fullSeason, "laurels");

  linkLeftToRight({regions.back(), balls.front()});
  linkLeftToRight({cups.back(), stars.front()});
  // Each column runs down through one of the two halves of the shelf. The laurels span both
  // halves, so they head two columns each.
  for (int place = 0; place < trophiesPerRow; ++place) {
    linkTopToBottom({laurels[place], cups[place], regions[place], buttons.left});
    linkTopToBottom({laurels[place], stars[place], balls[place], buttons.right});
  }
  return laurels;
}

struct FrameGrid {
  Point topLeft;
  double side = 0;
};

/// Two rows that fill the wall, or stand in its middle when frames of full size leave room.
FrameGrid layOutFrames(int count) {
  constexpr double wallWidth = 1330;
  constexpr Point wallCorner{-510, -410};
  // Each row holds half the frames, with one gap fewer than frames. For 20 frames that is (1330 -
  // 22 * 9) / 10 = 113.2 a side. `count` must not be 0.
  const double side = 2 * (wallWidth - frameGap * (count / 2.0 - 1)) / count;
  const double spare = std::max(side - frameSide, 0.0);
  // Frames never exceed 83. With 20 of them 30.2 is spare on each, so a row of ten gives up 302,
  // and half of that, 151, moves the corner right to centre it. The two rows give up 60.4 in
  // height, so the corner moves down by 30.2.
  return {wallCorner + Point{spare * count / 4, spare}, side - spare};
}

ActorId createFramedIcon(ActorId panel, const std::string& key, Point corner, double side) {
  constexpr double wonPictureScale = 50.0 / 256;
  // Frame and picture share this factor, so they shrink together when many frames have to fit.
  const double scale = side / frameSide;
  const ActorId frame = createLayer(panel, "achievement frame", corner);
  rkSetImage9patch(frame, "room/frame", "", {10, 15});
  rkSetScale(frame, scale);

  // The frame is placed by its corner but the picture by its centre, half a side further in.
  const Point centre = corner + Point{side, side} * 0.5;
  const ActorId picture =
      hasAchievement(key)
          ? createPicture(panel, "ach/" + key, {.at = centre, .scale = scale * wonPictureScale})
          : createPicture(panel, "room/question",
                          {.at = centre, .scale = scale, .tint = questionTint});
  setupAchievementIcon(frame, key, picture);
  return frame;
}

/// Answers the lower row.
Row createFramedIcons(ActorId panel, const Keys& keys) {
  // Also keeps a count of zero out of the division in `layOutFrames`.
  if (keys.empty()) return {};
  const FrameGrid grid = layOutFrames(length(keys));
  std::array<Row, 2> rows;
  for (const std::string& key : keys) {
    // The upper row is filled first, and an odd key goes to the lower one: of seven, three stand
    // above and four below. The lower row, which is the one returned, thus has an icon whenever
    // there are keys.
    const int line = rows[0].size() < keys.size() / 2 ? 0 : 1;
    const Point place{static_cast<double>(rows[line].size()), static_cast<double>(line)};
    rows[line].push_back(
        createFramedIcon(panel, key, grid.topLeft + place * (grid.side + frameGap), grid.side));
  }
  std::ranges::for_each(rows, linkLeftToRight);
  linkRowsAlignedLeft(rows[0], rows[1]);
  return rows[1];
}

void explain(const std::string& key, Point iconPlace) {
  constexpr Point fromIcon{80, 80};
  constexpr double panelOverhang = 10;
  // The room places the keys that it knows, and a script may take one away or name another.
  const auto found = achievements().all.find(key);
  if (found == achievements().all.end()) {
    throw ScriptError(fmt::format("setupAchievementIcon: there is no achievement {}", key));
  }
  const AchievementEntry& entry = found->second;
  const Point at = iconPlace + fromIcon;
  const ShownTooltip tooltip = showTooltip(at, entry.title, entry.text);
  // How far the tooltip would reach past the right edge, as x is 0 in the middle of the screen. An
  // excess of 60 sets the holder's x to -50, which allows the panel 10 beyond the edge.
  const double excess = at.x + tooltip.size.boxW - designSize.w / 2;
  if (excess > 0) rkSetPosition(tooltip.holder, {panelOverhang - excess, 0});
}

}  // namespace

ActorId createRoomPicture(ActorId panel, std::string_view image, Point fromTopLeft) {
  return createPicture(panel, image, {.at = fromTopLeft - Point{designSize.w, designSize.h} * 0.5});
}

void createAchievementIcons(ActorId panel, RoomButtons buttons) {
  Keys unplaced;
  for (const auto& [key, entry] : achievements().all) unplaced.insert(key);
  const Row laurels = createTrophies(panel, buttons, unplaced);
  linkRows(createFramedIcons(panel, unplaced), laurels);
}

// Place the icon and its picture before calling this. Their positions are read once and each pose
// is set from them, so repeated hovering cannot make them drift. Whether the achievement is won is
// also read only here.
void setupAchievementIcon(ActorId id, std::string_view key, ActorId pic, EventHandler onClick) {
  MODDABLE(setupAchievementIcon, id, key, pic, onClick);
  const bool won = hasAchievement(key);
  const Point place = rkGetPosition(id);
  const auto pose = [=, picturePlace = rkGetPosition(pic)](double lift, Color tint) {
    clearTooltips();
    rkSetPosition(id, place - Point{0, lift});
    rkSetPosition(pic, picturePlace - Point{0, lift});
    rkSetColor(id, tint);
  };
  // The key is copied into a string, because the view may point at text that is gone when the
  // handler runs.
  const auto pickUp = [=, key = std::string(key)] {
    pose(5, won ? Color{230, 230, 230} : Color{200, 200, 200});
    explain(key, place);
  };
  // Only an unwon icon without a picture returns to the silhouette; a frame goes back to white,
  // since its picture already shows a question mark.
  const auto putBack = [=] { pose(0, won || pic ? white : silhouette); };
  // On a touch screen a click lifts the icon and explains it, and `onClick` is not used, as there
  // is no hovering to do so.
  hookHandlers(
      id,
      {.onClickLeft = isTouchUI() ? pickUp : onClick, .onMouseIn = pickUp, .onMouseOut = putBack});
}

void describe(Fields<RoomButtons>& fields) {
  fields.spread();
  fields.add("left", &RoomButtons::left);
  fields.add("right", &RoomButtons::right);
}

}  // namespace marrowick
