/*
 * Builds the hidden bands for turns and periods once, and later queues the steps that open, hold
 * and close them. The actors live in matchHud(), so each create function must run before its show
 * function. The turn banner opens and closes by itself, under an input lock that its last step
 * lifts. The period banner is left standing until pullupScreen() pushes it out and puts it away.
 * The queueing helpers add to whatever sequence their caller has open, and many steps act on the
 * actor that was chosen last.
 */
#include "match/hud/banners.h"

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/locks.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/hud.h"
#include "match/hud/warnings.h"
#include "rules/match/sounds.h"
#include "rules/play/timekeeping.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double turnBandHeight = 180;
constexpr double periodBandHeight = 110;
// With a height of 110 the band reaches from -85 to 25. pullupScreen() relies on that lower edge,
// so it must be worked out from these two constants.
constexpr double periodBandMiddle = -30;
constexpr double holdSeconds = 1.2;

// Stretches the white square over the backdrop's full width. A height of 0 gives the closed band
// from which the opening starts.
Scale bandScale(double height) {
  return whiteSquareScale({backdropSize.w, height});
}

ActorId createHiddenBand(ActorId holder, double middle, Color color) {
  return createPicture(holder, whiteSquare,
                       {.at = {0, middle}, .tint = color, .visible = false, .name = "box"});
}

ActorId createHiddenHeadline(ActorId holder, std::string_view text, std::string_view name) {
  const Label label = createLabel(holder, text,
                                  {.font = fonts::sixty,
                                   .at = {0, -28},
                                   .color = {235, 235, 235},
                                   .align = Align::centre,
                                   .anchor = VerticalAlign::middle,
                                   .wrapWidth = 3000,
                                   .maxWidth = 1880,
                                   .name = name});
  rkSetVisible(label.actor, false);
  return label.actor;
}

void queueBandOpening(ActorId holder, ActorId band, double height) {
  transitionVisible(holder, true);
  // Moves the holder back to the middle, because pullupScreen() leaves it pushed up beyond its
  // place.
  rkMoveTo({}, atOnce);
  rkShift(toTop);
  transitionVisible(band, true);
  rkScaleTo(bandScale(0), atOnce);
  rkScaleTo(bandScale(height), {0.2, Interpolation::easeOutBack});
}

void queuePuttingAway(ActorId holder) {
  transitionVisible(holder, false);
  rkShift(toBottom);
}

/// Once for each period, however many turns begin before its clock moves.
void soundStartOfPeriod(const Game& game, const std::string& periodText) {
  // A turn that begins with the clock already running is no start of a period, unless the clock
  // stands at the end of a quarter.
  if (game.gameClock.secondsPassed > 0 && !isEndOfQuarter(game)) return;
  // The exchange stores the new text and hands back the old one. If two turns begin before the
  // clock moves, the first finds another text and sounds the buzzer, and the second finds its own
  // and stays silent.
  if (std::exchange(matchHud().lastBuzzerPeriod, periodText) != periodText)
    crowdSfx(std::string(sounds::buzzer));
}

}  // namespace

void createTurnNotificator(const Game& game, ActorId parent) {
  MODDABLE(createTurnNotificator, game, parent);
  const ActorId holder = createLayer(parent, "turn notification");
  const auto turnLabel = [holder](const Participant& side, std::string_view name) {
    const std::string text = tr("[TEAM] turn", "Whose turn is to play. Ex: NEW YORK turn");
    return createHiddenHeadline(holder, stringReplaceAll(text, "[TEAM]", side.name, 1), name);
  };
  // The team names are written now, as they stay the same through the match. The two info lines
  // start empty and are filled by showTurnNotification() each time.
  matchHud().turnNotice = {.holder = holder,
                           .box = createHiddenBand(holder, 0, black.withAlpha(220)),
                           .labelPlayer = turnLabel(*game.player, "label player"),
                           .labelEnemy = turnLabel(*game.enemy, "label enemy"),
                           .infoPlayer = createHiddenHeadline(holder, "", "timer pl"),
                           .infoEnemy = createHiddenHeadline(holder, "", "timer op")};
}

void showTurnNotification(bool isPlayer) {
  MODDABLE(showTurnNotification, isPlayer);
  const TurnNotice& notice = matchHud().turnNotice;
  const ActorId label = isPlayer ? notice.labelPlayer : notice.labelEnemy;
  const ActorId info = isPlayer ? notice.infoPlayer : notice.infoEnemy;
  const PeriodTime time = getSecondsAndPeriod(currentGame().gameClock, Border::startsPeriod);
  setLabel(info, getRemainingTimeString(time.secondsLeft, time.timeText, time.periodText),
           {.font = fonts::teamName,
            .at = {0, 38},
            .align = Align::centre,
            .anchor = VerticalAlign::middle});
  // The lock is taken at once, before anything plays, and the last step of the sequence lifts it.
  // A step added after that one would run with input open.
  lockInput(InputLock::turnBanner);

  const Sequence banner;
  soundStartOfPeriod(currentGame(), time.periodText);
  queueBandOpening(notice.holder, notice.box, turnBandHeight);
  for (const ActorId text : {label, info}) transitionVisible(text, true);
  rkWait(holdSeconds);
  for (const ActorId text : {label, info}) transitionVisible(text, false);
  // The steps before this one chose the texts, so the band must be chosen again or the closing
  // would scale the wrong actor.
  rkSetActor(notice.box);
  rkScaleTo(bandScale(0), {0.08, Interpolation::sinOut});
  queuePuttingAway(notice.holder);
  rkExecuteCode([] { unlockInput(InputLock::turnBanner); });
}

void createPeriodEndNotificator(const Game& game, ActorId parent) {
  MODDABLE(createPeriodEndNotificator, game, parent);
  PeriodNote& note = matchHud().periodNote;
  note = {.holder = createLayer(parent, "quarter notification")};
  rkSetVisible(note.holder, false);

  note.icon = createPicture(note.holder, "ui/clock-frame", {.at = {0, -50}, .name = "frame"});
  // Keeps the upper half of the picture by halving the height of its source rectangle. If no
  // rectangle is found, the picture stays whole.
  if (auto [found, source] = rkGetImageRect(note.icon); found) {
    source.h /= 2;
    rkSetImageRect(note.icon, source);
  }
  note.box = createHiddenBand(note.holder, periodBandMiddle, {12, 14, 11});
  // The order is a contract with showEndOfQuarter(), which takes label n - 1 for PeriodEnd value
  // n: value 2 shows "Halftime". A new text must go where its value points.
  for (const std::string& text :
       {tr("End of 1st Quarter"), tr("Halftime"), tr("End of 3rd Quarter"),
        tr("Overtime", "extra period if the game is tied"),
        tr("Another Overtime", "additional extra period if the game is tied"),
        tr("End of Game", "end of match")}) {
    note.labels.push_back(createHiddenHeadline(note.holder, text, "label"));
  }
}

void showEndOfQuarter() {
  MODDABLE(showEndOfQuarter);
  const PeriodNote& note = matchHud().periodNote;
  const PeriodEnd period = getPeriodIndex();
  if (period == PeriodEnd::none) throw ScriptError("showEndOfQuarter: no period has ended");
  // With six labels, value 6 still passes and 7 throws. The check also catches a call made before
  // the notices exist, when the list is empty.
  if (static_cast<std::size_t>(period) > note.labels.size()) {
    throw ScriptError("showEndOfQuarter: the match's period notices have not been built");
  }
  const ActorId label = note.labels[static_cast<std::size_t>(period) - 1];
  crowdSfx(std::string(sounds::buzzer));
  engine().periodOverMusic = music::cardPick;
  // Queued, so playPeriodEndAudio() reads the music setting when the queue gets there, not now.
  // The speed is put back to 1 in the same way, ahead of the banner, which therefore plays at
  // normal speed.
  rkExecuteCode(playPeriodEndAudio);
  rkExecuteCode([] { rkSetAnimationSpeed(1); });

  const Sequence banner;
  transitionVisible(note.icon, false);
  // An earlier period may have left its label visible inside the holder, so all are hidden before
  // the right one is shown.
  for (const ActorId other : note.labels) transitionVisible(other, false);
  queueBandOpening(note.holder, note.box, periodBandHeight);
  transitionVisible(note.icon, true);
  transitionVisible(label, true);
  rkWait(holdSeconds);
}

void playPeriodEndAudio() {
  MODDABLE(playPeriodEndAudio);
  if (!engine().periodOverMusic.empty()) playMusic(musicCues::periodOver(engine().periodOverMusic));
}

void pullupScreen(ActorId root) {
  MODDABLE(pullupScreen, root);
  constexpr double legSeconds = 0.5;
  const double windowBottom = getVisibleScreenSize(engine()).h / 2;
  const double below = windowBottom + backdropSize.h / 2;
  // Puts the band's lower edge on the window's bottom. With a visible height of 1080 the bottom is
  // 540, the edge lies at 25, and the holder goes to 515.
  const double bannerAtBottom = windowBottom - (periodBandMiddle + periodBandHeight / 2);
  const ActorId banner = matchHud().periodNote.holder;
  // Done at once, so that the screen is already out of sight while earlier steps are still
  // playing.
  rkSetPosition(root, {0, below});
  rkSetVisible(root, false);

  const Sequence handOver;
  rkSetActor(banner);
  rkMoveTo({0, bannerAtBottom}, {legSeconds, Interpolation::sinOut});
  transitionVisible(root, true);
  rkShift(toTop);
  {
    // Both moves cover the same distance in the same time, so the band rides on the screen's top
    // edge. With window and backdrop both 1080 high, the screen goes from 1080 to 0 and the banner
    // from 515 to -565, where its lower edge is at -540, the window's top.
    const Parallel rise;
    rkMoveTo({}, legSeconds);
    rkSetActor(banner);
    rkMoveTo({0, bannerAtBottom - below}, legSeconds);
  }
  queuePuttingAway(banner);
}

}  // namespace marrowick
