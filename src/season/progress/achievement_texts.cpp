/*
 * Builds the titles and descriptions of the achievements, keyed by the identifiers under which
 * wins are recorded. getAchievementInfo merges three fixed groups and then adds one entry for each
 * pairing of competition kind and level. Sentences with a number come from the small functions at
 * the end, which the fixed groups call. Texts are translated during the call, so a change of
 * language needs a fresh call. The entries come out with `won` false, so a caller must copy the
 * texts from them and not replace its own entries whole.
 */
#include "season/progress/achievement_texts.h"

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "rules/match/game.h"
#include "season/progress/honours.h"
#include "season/setup/levels.h"

namespace marrowick {
namespace {

// The numbers passed here go into the wording alone; nothing in this function tests a score, a
// margin or a cost.
AchievementEntries getMatchFeats() {
  return {
      {"win", {tr("Victory"), tr("Win a match")}},
      {"score100", {tr("Offense"), pointsAchievement(100)}},
      {"score200",
       {tr("Demolition", "Win over another team by a huge margin"), pointsAchievement(200)}},
      {"fire20", {tr("Heat Check"), shotCostAchievement(20)}},
      {"cardio", {tr("Cardio"), staminaAchievement(50)}},
      {"stamina", {tr("Resilient"), staminaAchievement(100)}},
      {"noise", {tr("Loud", "noise"), noiseAchievement(100)}},
      {"dominate", {tr("Domination"), winMarginAchievement(100)}},
      {"turnover", {tr("Pressure"), turnoverAchievement(9)}},
      {"drill", {tr("Shooting drill", "practice"), pointsTurnAchievement(20)}},
      {"mark", {tr("Spectacular"), pointsTurnAchievement(50)}},
  };
}

// These keys are the ones the season checks hand to achieve. A key renamed here alone would be
// logged there as invalid and never be won. The "mvp" text takes its number from mvpCategories,
// the constant the check itself counts up to, so wording and rule change together.
AchievementEntries getCampaignFeats() {
  return {
      {"gm",
       {tr("General Manager"), tr("Win a competition only using auto-play",
                                  "only with auto play button without playing cards manually")}},
      {"sweep",
       {tr("Sweep", "win a series without losing a game"),
        tr("Win a series 4-0 in Playoffs game mode on Coach difficulty",
           "win a series without losing a game on Coach level")}},
      {"pass",
       {tr("Assist Artist", "passer"), tr("Have a Top Passer at the end of season", "assists")}},
      {"dpoy",
       {tr("DPOY", "defensive player of the year"),
        tr("Have a Top Blocker at the end of season", "block shots at the basket")}},
      {"rebound",
       {tr("Rebound Ruler", "basketball"), tr("Have a Top Rebounder at the end of season")}},
      {"steal",
       {tr("The Interceptor", "steals balls"),
        tr("Have a Top Stealer at the end of season", "steal the ball and go to fastbreak")}},
      {"shot", {tr("Sharpshooter"), tr("Have a Top Scorer at the end of the season")}},
      {"mvp", {tr("MVP", "most valuable player"), mvpAchievement(mvpCategories)}},
      {"coach", {tr("Coach"), tr("Win all games in a Season at Coach difficulty")}},
  };
}

// The keys must match what findRegionalTitle returns. "america" serves two region codes, and
// "world" stands for national teams' competitions.
AchievementEntries getRegionalTitles() {
  return {
      {"europe", {tr("Champion of Europe"), tr("Win a competition in Europe at Coach difficulty")}},
      {"america",
       {tr("Champion of America"),
        tr("Win a competition somewhere in America at Coach difficulty")}},
      {"asia",
       {tr("Champion of Asia"), tr("Win a competition somewhere in Asia at Coach difficulty")}},
      {"ocean",
       {tr("Champion of Oceania"), tr("Win a competition in Oceania at Coach difficulty")}},
      {"africa", {tr("Champion of Africa"), tr("Win a competition in Africa at Coach difficulty")}},
      {"world", {tr("Champion of World"), tr("Win a national competition at Coach difficulty")}},
  };
}

AchievementEntry getCompetitionTitle(CompetitionKind kind, int level) {
  // A kind or level without a name gives an empty string, so the entry is still made, with a gap
  // in its texts.
  const std::string competitionName = getCompetitionName(static_cast<int>(kind)).value_or("");
  const std::string levelName = getLevelName(level).value_or("");
  // The placeholders sit inside the translated sentence, so a translation may put them in either
  // order but must keep both spelled exactly like this.
  std::string text =
      tr("Win [SEASON] as a [COACH]", "You can use: Win a competition X on difficulty level Y");
  text = stringReplaceAll(text, "[SEASON]", competitionName, 1);
  return {levelName + " " + competitionName, stringReplaceAll(text, "[COACH]", levelName, 1)};
}

}  // namespace

AchievementEntries getAchievementInfo() {
  MODDABLE(getAchievementInfo);
  AchievementEntries all = getMatchFeats();
  // std::map::merge leaves behind an entry whose key is already present, so on a duplicate the
  // earlier group would keep its text.
  all.merge(getCampaignFeats());
  all.merge(getRegionalTitles());
  for (const CompetitionKind kind : allCompetitionKinds) {
    for (int level = 1; level <= highestLevel; ++level) {
      // Keys of this form, such as "win3-6", stay clear of the plain "win" among the match feats.
      // Assignment would replace an entry of the same key, unlike the merges above.
      all[getAchievementKey(kind, level)] = getCompetitionTitle(kind, level);
    }
  }
  return all;
}

// Hands over a singular and a plural wording for n to choose between: 200 gives "Score 200 points
// in a match".
std::string pointsAchievement(int n) {
  MODDABLE(pointsAchievement, n);
  return nf(n, "Score # point in a match", "Score # points in a match",
            "example: Score 200 points");
}

// Serves two feats, with 20 and with 50, so a change of wording shows in both.
std::string pointsTurnAchievement(int n) {
  MODDABLE(pointsTurnAchievement, n);
  return nf(n, "Score # point in one turn", "Score # points in one turn",
            "example: Score 20 points");
}

// Both wordings are the same because "stamina" is not counted in English; a translation may still
// need to tell them apart.
std::string shotCostAchievement(int n) {
  MODDABLE(shotCostAchievement, n);
  return nf(n, "Draw a Shot card that costs # stamina", "Draw a Shot card that costs # stamina",
            "example: costs 50 stamina");
}

std::string turnoverAchievement(int n) {
  MODDABLE(turnoverAchievement, n);
  return nf(n, "Play a Turnover card that costs # stamina",
            "Play a Turnover card that costs # stamina", "example: costs 20 stamina");
}

std::string staminaAchievement(int n) {
  MODDABLE(staminaAchievement, n);
  return nf(n, "Have # stamina", "Have # stamina", "example: Have 50 stamina");
}

std::string winMarginAchievement(int n) {
  MODDABLE(winMarginAchievement, n);
  return nf(n, "Win a game by a margin of # point", "Win a game by a margin of # points");
}

std::string mvpAchievement(int n) {
  MODDABLE(mvpAchievement, n);
  return nf(n, "Your player is top 10 in # category at the end of regular season.",
            "Your player is top 10 in # categories at the end of regular season");
}

// The sentence has one form whatever the number, so it is translated plainly and the # filled in
// here: 100 gives "Build up crowd noise to 100".
std::string noiseAchievement(int n) {
  MODDABLE(noiseAchievement, n);
  return stringReplaceAll(tr("Build up crowd noise to #", "number, ex. to 100"), "#",
                          std::to_string(n));
}

}  // namespace marrowick
