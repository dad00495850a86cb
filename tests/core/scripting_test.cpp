/*
 * Checks that C++ records and functions can be read, written, called and replaced by scripts. The
 * describe overloads name the fields of a small club model, and the MODDABLE line at the head of a
 * function lets a replacement among the game globals answer for it. The fixture installs one Club,
 * which scripts reach as TheClub and which the tests inspect directly. A test that wants the
 * game's own function inside its replacement must fetch it before setting the replacement, since
 * the name then leads to the new one.
 */
#include <set>

#include "core/geometry.h"
#include "core/scripting/script_form.h"
#include "support/core_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Scripts use these numbers: 5 is read as centre, and 3, which is not listed, is refused.
enum class Role { guard = 1, centre = 5 };

struct Player : Shared<Player> {
  std::string name;
  Role role = Role::guard;
  ActorId actorID;
  std::function<int(const Player&, int)> rate;
  // Holds fields that scripts add and C++ does not declare, such as luck in the first test.
  Extras extras;
};

struct Captain : Player {
  int years = 0;
};

struct Club {
  std::vector<std::shared_ptr<Player>> players;
  std::vector<Point> spots;
  Nullable<Player> star;
  // Counted from 0 here but from 1 in scripts, so a script's 1 is stored as Index(0) and -1 is
  // refused.
  std::optional<Index> injured;
  // Scripts see a table with the titles as keys, and setting a key to true adds it.
  std::set<std::string> titles;
  std::map<std::string, std::variant<int, std::string>> notes;
  int score = 0;
};

void describe(Enumerators<Role>& roles) {
  roles.add("guard", Role::guard);
  roles.add("centre", Role::centre);
}

void describe(Fields<Player>& fields) {
  fields.add("name", &Player::name);
  fields.add("role", &Player::role);
  // Saved::no keeps a field out of files in both directions: it is not listed for a file, and a
  // value found in one is ignored.
  fields.add("actorID", &Player::actorID, Saved::no);
  fields.add("rate", &Player::rate, Saved::no);
  fields.allowExtras(&Player::extras);
}

void describe(Fields<Captain>& fields) {
  fields.inherit<Player>();
  fields.add("years", &Captain::years);
}

// These names also form the path in error messages, as in "players: 1: role". No extras are
// allowed here, so a script that writes a misspelt name such as scores is refused.
void describe(Fields<Club>& fields) {
  fields.add("players", &Club::players);
  fields.add("spots", &Club::spots);
  fields.add("star", &Club::star);
  fields.add("injured", &Club::injured);
  fields.add("titles", &Club::titles);
  fields.add("notes", &Club::notes);
  fields.add("score", &Club::score);
}

EXPOSE(TheClub, current<Club>());

int addScore(Club& club, int points) {
  // Must stand before the work: when a replacement answers, the lines below do not run, and when
  // it fails without having called the previous function, they do.
  MODDABLE(addScore, club, points);
  return club.score += points;
}

// A Point is spread into two numbers for scripts. Given just 1, 2 the second point is absent and
// the default applies, which makes 2, 3.
Point moved(Point from, std::optional<Point> by) {
  MODDABLE(moved, from, by);
  return from + by.value_or(Point{1, 1});
}

namespace TCoach {
// The names are passed by reference, so what is appended here must also appear in the script's own
// table.
void callUp(const Player& player, std::vector<std::string>& names) {
  MODDABLE(TCoach::callUp, player, names);
  names.push_back(player.name);
}
}  // namespace TCoach

// Scripts name only the points: the club is the one in play, and the bonus 1.
int award(Club& club, int points, int bonus) {
  MODDABLE(award, club, points, bonus);
  return club.score += points + bonus;
}

// Scripts leave out who scored.
int grow(Club& club, int by, const Player* scorer) {
  MODDABLE(grow, club, by, scorer);
  return club.score += scorer ? 2 * by : by;
}

// Scripts are answered 0 for nobody.
std::optional<int> injuredPlace(const Club& club) {
  MODDABLE(injuredPlace, club);
  // The ordinal counts from 1, so Index(1) gives 2, and 0 stays free to mean nobody in the script
  // form.
  return club.injured ? std::optional(club.injured->ordinal()) : std::nullopt;
}

/// The two who start, in either order.
struct Pair {
  std::shared_ptr<Player> first;
  std::shared_ptr<Player> second;
};

void describe(Fields<Pair>& fields) {
  fields.add("first", &Pair::first);
  fields.add("second", &Pair::second);
}

Pair openingPair(const Club& club) {
  MODDABLE(openingPair, club);
  // Needs at least two players, since at throws otherwise.
  return {club.players.at(0), club.players.at(1)};
}

// Judges a replacement's answer after its types have been checked: an empty text accepts it, any
// other text is logged as the reason for refusal.
SCRIPT_ANSWER(openingPair, [](const Pair& answer, const Club& club) {
  // Compares pointers, not names, so a player newly made from a script's table does not count as
  // one of the club.
  const auto plays = [&](const auto& player) { return std::ranges::count(club.players, player); };
  const bool isPair = plays(answer.first) && plays(answer.second) && answer.first != answer.second;
  return isPair ? std::string() : std::string("expected two players of the club");
});

std::function<int(int)> bonusRule(int bonus) {
  MODDABLE(bonusRule, bonus);
  // The bonus is captured by value because the returned function outlives this call.
  return [bonus](int points) { return points + bonus; };
}

class Scripting : public CoreFixture {
 protected:
  // Declared before view, as members are initialised in order and the lookup of TheClub needs an
  // installed club.
  Installed<Club> club;
  TablePtr view = global("TheClub").asTable();
};

TEST_F(Scripting, RecordsAreReadAndWrittenInPlace) {
  view->set("players", makeTable({{1, makeTable({{"name", "Ada"}, {"role", 5}, {"luck", 7}})}}));
  // Must follow the line that sets the players. It stores a reference to the same player, not a
  // copy, which the pointer comparison below confirms.
  view->set("star", global("TheClub.players.1"));
  view->set("injured", 1);
  view->get("titles").asTable()->set("cup", true);
  view->set("notes", makeTable({{"a", 1}, {"b", "two"}}));

  ASSERT_EQ(club->players.size(), 1);
  EXPECT_EQ(club->players[0]->role, Role::centre);
  EXPECT_EQ(club->star, club->players[0]);
  EXPECT_EQ(club->injured, Index(0));
  EXPECT_THAT(club->titles, ElementsAre("cup"));
  EXPECT_EQ(global("TheClub.star"), global("TheClub.players.1"));
  EXPECT_EQ(global("TheClub.star.luck"), Value(7));
  EXPECT_EQ(global("TheClub.notes.b"), Value("two"));
}

TEST_F(Scripting, WhatDoesNotFitIsRefusedByNameAndChangesNothing) {
  // Each row gives a field, a bad value and part of the expected message. The last one has a valid
  // first spot and a bad second, and spots must still end up empty, so a value is converted whole
  // before it is stored.
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"score", "ten", "score: expected an integer, got \"ten\""},
      {"score", 1.5, "expected an integer"},
      {"score", std::int64_t{1} << 40, "within range"},
      {"scores", 1, "no such field"},
      {"injured", -1, "an index from 1"},
      {"players", makeTable({{1, makeTable({{"role", 3}})}}), "players: 1: role: expected one of"},
      {"players", makeTable({{2, makeTable({})}}), "without gaps"},
      {"spots", makeTable({{1, makeTable({})}, {2, 7}}), "spots: 2: expected a table"},
  };
  for (const auto& [key, value, message] : cases) {
    EXPECT_THAT([&] { view->set(key, value); }, ThrowsMessage<ScriptError>(HasSubstr(message)));
  }
  // With no spots yet, position 2 would leave a gap at 1.
  EXPECT_THROW(view->get("spots").asTable()->set(2, makeTable({})), ScriptError);
  EXPECT_TRUE(club->players.empty() && club->spots.empty() && club->score == 0);
}

TEST_F(Scripting, AReferenceThatOutlivesItsRecordIsAnError) {
  club->spots = {{1, 2}};
  const TablePtr spot = global("TheClub.spots.1").asTable();
  club->spots.clear();
  EXPECT_THROW(spot->get("x"), ScriptError);

  // Arguments handed to a replacement are valid during the call alone: visitors still exists at
  // the last line, yet the kept reference to it must fail.
  Values kept;
  gameGlobals()->set("addScore", makeFunction([&](const Values& arguments) {
                       kept = arguments;
                       return Values{0};
                     }));
  Club visitors;
  addScore(visitors, 2);
  EXPECT_THROW(kept[0].asTable()->get("score"), ScriptError);
}

TEST_F(Scripting, FilesKeepSharingAndNeverSeeUnsavedFields) {
  // The same table is used as player and as star, and loading must turn it into one shared object.
  // The unknown field obsolete is skipped in a file, though a script could not write it.
  const Value ada = makeTable({{"name", "Ada"}, {"actorID", 9}});
  const auto loaded = fromValue<Club>(
      makeTable({{"players", makeTable({{1, ada}})}, {"star", ada}, {"obsolete", 1}}),
      Audience::file);
  EXPECT_EQ(loaded.star, loaded.players.at(0));
  EXPECT_EQ(loaded.star->actorID, noActor);
  EXPECT_THAT(toValue(loaded.star).asTable()->keys(Audience::file), ElementsAre("name", "role"));
}

TEST_F(Scripting, TheListOfGlobalsSaysWhatScriptsPassAndGet) {
  // Points appear as x, y pairs, a question mark follows an optional argument and braces enclose
  // the element type of a list.
  EXPECT_THAT(
      listGameGlobals(),
      testing::IsSupersetOf({"TheClub: Club", "TCoach.callUp(Player, {text})",
                             "addScore(Club, integer) -> integer", "moved(x, y, x, y?) -> x, y"}));
}

TEST_F(Scripting, OperationsTakeSpreadInheritedAndScriptMadeArguments) {
  EXPECT_THAT(callGlobal("moved", {1, 2, 10, 20}), ElementsAre(11.0, 22.0));
  EXPECT_THAT(callGlobal("moved", {1, 2}), ElementsAre(2.0, 3.0));
  EXPECT_THAT([] { callGlobal("addScore", {global("TheClub")}); },
              ThrowsMessage<ScriptError>(HasSubstr("addScore: argument 2")));

  // A captain is accepted where a Player is expected, and gives the same script value whether held
  // as Captain or as Player.
  const auto captain = std::make_shared<Captain>(Player{.name = "Bea"});
  const Value names = makeTable({{1, "Ada"}});
  callGlobal("TCoach.callUp", {toValue(captain), names});
  EXPECT_EQ(names.asTable()->get(2), Value("Bea"));
  EXPECT_EQ(toValue(captain), toValue<std::shared_ptr<Player>>(captain));
}

TEST_F(Scripting, AReplacementServesTheGamesOwnCallsUntilItIsReset) {
  const FunctionPtr previous = global("addScore").asFunction();
  gameGlobals()->set("addScore", makeFunction([&](const Values& arguments) {
                       return previous->call({arguments[0], arguments[1].asInteger() * 10});
                     }));
  // The replacement passes 2 * 10 to the previous function, and the body does not add its own 2.
  // After the reset the plain call adds 2 to that 20.
  EXPECT_EQ(addScore(*club, 2), 20);
  resetGameGlobals();
  EXPECT_EQ(addScore(*club, 2), 22);
}

// The first function is what scripts call; the second picks, from the arguments of a C++ call,
// those that a replacement is given. Here that is the points alone.
SCRIPT_FORM(
    award, [](int points) { return award(current<Club>(), points, 1); },
    [](Club&, int points, int) { return std::tuple{points}; });
// Without a second function, a replacement receives the leading arguments that the form takes.
SCRIPT_FORM(grow, [](Club& club, int by) { return grow(club, by, nullptr); });
// The last function turns a script's answer back into the C++ result, so 0 becomes nullopt.
// FirstArguments() stands in the place where award picks its arguments.
SCRIPT_FORM(
    injuredPlace, [](const Club& club) { return injuredPlace(club).value_or(0); }, FirstArguments(),
    [](int place) { return place > 0 ? std::optional(place) : std::nullopt; });

TEST_F(Scripting, AScriptFormIsWhatScriptsCallAndWhatReplacementsAreGiven) {
  // 0 + 2 + 1 gives 3, and the grow below adds 4 without a scorer, which gives 7.
  EXPECT_THAT(callGlobal("award", {2}), ElementsAre(3));
  EXPECT_THAT(callGlobal("grow", {global("TheClub"), 4}), ElementsAre(7));
  EXPECT_THAT([] { callGlobal("award", {"two"}); },
              ThrowsMessage<ScriptError>(HasSubstr("award: argument 1")));

  const FunctionPtr previousAward = global("award").asFunction();
  const FunctionPtr previousGrow = global("grow").asFunction();
  std::vector<Values> given;
  gameGlobals()->set("award", makeFunction([&](const Values& arguments) {
                       given.push_back(arguments);
                       return previousAward->call({arguments.at(0).asInteger() * 10});
                     }));
  gameGlobals()->set("grow", makeFunction([&](const Values& arguments) {
                       given.push_back(arguments);
                       return previousGrow->call(arguments);
                     }));
  Club visitors;
  const Player scorer;
  // The replacement is given just the 2 and passes on 20, a changed argument. The script form
  // therefore runs in full, on the club in play and with bonus 1: 7 + 20 + 1. The visitors and the
  // bonus of 5 play no part.
  EXPECT_EQ(award(visitors, 2, 5), 7 + 21);
  // Handed on unchanged, the arguments are the caller's own, with the scorer that scripts leave
  // out.
  EXPECT_EQ(grow(visitors, 3, &scorer), 6);
  EXPECT_EQ(visitors.score, 6);
  EXPECT_EQ(club->score, 7 + 21);
  ASSERT_EQ(given.size(), 2);
  EXPECT_THAT(given[0], ElementsAre(2));
  EXPECT_THAT(given[1], ElementsAre(testing::_, 3));

  EXPECT_THAT(listGameGlobals(), testing::IsSupersetOf({"award(integer) -> integer",
                                                        "grow(Club, integer) -> integer"}));

  resetGameGlobals();
  // With the replacements gone the caller's own club and bonus count again: 6 + 2 + 5 is 13, and
  // the scorer then doubles 3 to reach 19.
  EXPECT_EQ(award(visitors, 2, 5), 13);
  EXPECT_EQ(grow(visitors, 3, &scorer), 19);
}

TEST_F(Scripting, AFormMayAnswerOtherwiseThanItsFunction) {
  EXPECT_THAT(callGlobal("injuredPlace", {global("TheClub")}), ElementsAre(0));
  club->injured = Index(1);
  EXPECT_THAT(callGlobal("injuredPlace", {global("TheClub")}), ElementsAre(2));
  EXPECT_THAT(listGameGlobals(), testing::Contains("injuredPlace(Club) -> integer"));

  const FunctionPtr previous = global("injuredPlace").asFunction();
  for (const int answer : {0, 4}) {
    gameGlobals()->set("injuredPlace",
                       makeFunction([answer](const Values&) { return Values{answer}; }));
    EXPECT_EQ(injuredPlace(*club), answer ? std::optional(answer) : std::nullopt);
  }
  // Throws after the previous function has answered, so that answer, 2 for Index(1), is kept and
  // the error is logged.
  gameGlobals()->set("injuredPlace", makeFunction([&](const Values& arguments) -> Values {
                       previous->call(arguments);
                       throw ScriptError("broken");
                     }));
  EXPECT_EQ(injuredPlace(*club), 2);
  EXPECT_THAT(log->errors, ElementsAre("broken"));
}

TEST_F(Scripting, AFailingReplacementIsReportedAndTheWorkIsDoneOnce) {
  const FunctionPtr previous = global("addScore").asFunction();
  // The result must be 3 both ways. If the previous function was not called, the game does the
  // work after the failure; if it was, its answer stands, and doing the work again would give 6.
  for (const bool callsPrevious : {false, true}) {
    club->score = 0;
    gameGlobals()->set("addScore", makeFunction([&](const Values& arguments) -> Values {
                         if (callsPrevious) previous->call(arguments);
                         throw ScriptError("broken");
                       }));
    EXPECT_EQ(addScore(*club, 3), 3);
    EXPECT_EQ(club->score, 3);
  }
  EXPECT_THAT(log->errors, ElementsAre("broken", "broken"));
}

TEST_F(Scripting, AReplacementsAnswerIsCheckedAndTheGamesOwnAnswersForOneThatIsRefused) {
  view->set("players",
            makeTable({{1, makeTable({{"name", "Ada"}})}, {2, makeTable({{"name", "Bea"}})}}));
  const Value ada = global("TheClub.players.1");
  const Value bea = global("TheClub.players.2");
  const auto pair = [](const Value& first, const Value& second) {
    return makeTable({{"first", first}, {"second", second}});
  };
  // Each row holds the replacement's answer, the name expected first and the reason for refusal. A
  // refused answer falls back to the club's own order, which starts with Ada.
  const std::tuple<Value, const char*, const char*> cases[] = {
      {pair(bea, ada), "Bea", ""},
      {makeTable({}), "Ada", "openingPair: result: first: expected a Player, got nil"},
      {makeTable({{"first", ada}}), "Ada",
       "openingPair: result: second: expected a Player, got nil"},
      {pair(ada, makeTable({{"name", "Cy"}})), "Ada", "openingPair: result: expected two players"},
      {pair(ada, ada), "Ada", "openingPair: result: expected two players of the club"},
  };
  for (const auto& [answer, first, refusal] : cases) {
    gameGlobals()->set("openingPair", makeFunction([&](const Values&) { return Values{answer}; }));
    EXPECT_EQ(openingPair(*club).first->name, first);
    EXPECT_THAT(log->errors, testing::Each(HasSubstr(refusal)));
    log->errors.clear();
  }

  // The game's own work is not done twice: its answer stands for the refused one.
  const FunctionPtr previousScore = global("addScore").asFunction();
  gameGlobals()->set("addScore", makeFunction([&](const Values& arguments) {
                       previousScore->call(arguments);
                       return Values{"many"};
                     }));
  EXPECT_EQ(addScore(*club, 3), 3);
  EXPECT_EQ(club->score, 3);

  // An empty answer is no function, so the game's own rule is used and gives 1 + 2.
  gameGlobals()->set("bonusRule", makeFunction([](const Values&) { return Values{}; }));
  EXPECT_EQ(bonusRule(2)(1), 3);
  EXPECT_THAT(log->errors, ElementsAre(HasSubstr("result: expected an integer"),
                                       HasSubstr("bonusRule: result: expected a function")));
}

TEST_F(Scripting, AScriptFunctionCanBeAHook) {
  const auto player = std::make_shared<Player>();
  const Value hook = makeFunction([](const Values& arguments) {
    return Values{arguments[1].asInteger() > 0 ? arguments[1] : "no number"};
  });
  const TablePtr record = toValue(player).asTable();
  record->set("rate", hook);
  EXPECT_EQ(record->get("rate"), hook);
  // The hook runs as a plain C++ function. For -1 it answers with text, which is logged, and the
  // caller gets 0.
  EXPECT_EQ(player->rate(*player, 4), 4);
  EXPECT_EQ(player->rate(*player, -1), 0);
  EXPECT_THAT(log->errors, ElementsAre(HasSubstr("result: expected an integer")));
}

}  // namespace
}  // namespace marrowick
