// A translation that a player made or was given can never stop the game, although the language is
// stored and comes back at every start: whatever is wrong with its catalogue, the game starts in
// English with its main menu whole, the log names the file, and the language menu can be reached.

#include <cstring>
#include <fstream>
#include <sstream>

#include "core/text.h"
#include "engine/storage/storage.h"
#include "game/menus/menu_fixture.h"
#include "support/gettext_tools.h"

namespace marrowick {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Gives three forms: 1 takes form 0, 22 takes form 1 (its last digit is 2 and 22 is at least 20),
// and 12 takes form 2, since 12 % 100 lies between 10 and 19.
const std::string polishForms =
    "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

// The contexts count as much as the words: gettext finds an entry by msgctxt and msgid together,
// so a changed context in the game leaves that label in English here.
const std::string menuTexts = R"(
msgctxt "imperative. Play a game."
msgid "Play"
msgstr "Graj"

msgctxt "game settings"
msgid "Settings"
msgstr "Ustawienia"

msgctxt "exit game completely"
msgid "Quit"
msgstr "Wyjdź"
)";

struct BrokenTranslations : MenuFixture {
  BrokenTranslations() {
    storageSettings([] {
      rkStoreString("lang", "pl");
      rkStorageSaveSettings();
    });
  }

  std::string compile(std::string_view pluralForms, std::string_view options = "") const {
    return compileCatalogue(userDirectory(), "pl", poFile(pluralForms, menuTexts), options);
  }

  /// Starts again with this as the player's Polish, and answers the errors that the log tells of.
  std::vector<std::string> startWith(std::string_view catalogue) {
    userDirectory().write("translations/pl.mo", catalogue);
    // Taken before the restart, so that only what this start appends is answered. It relies on the
    // log growing across restarts: were it cut shorter than this, substr would throw.
    const std::size_t before = readLog().size();
    restart();
    std::vector<std::string> errors = splitString(readLog().substr(before), "\n");
    // Other log lines go too, and so does an empty piece after a last line break.
    std::erase_if(errors, [](const std::string& line) { return !line.starts_with("ERROR:"); });
    return errors;
  }

  // Opens the file anew at each call, and answers an empty text when there is no log yet.
  std::string readLog() const {
    std::ostringstream text;
    text << std::ifstream(userDirectory().path() / "log.txt").rdbuf();
    return std::move(text).str();
  }

  std::string cataloguePath() const { return userDirectory().path() / "translations/pl.mo"; }

  // Read from the menu's tree, so that order and number can be compared exactly, which the visible
  // texts do not allow.
  static std::vector<std::string> mainMenuLabels() {
    std::vector<std::string> labels;
    for (const MenuItemPtr& item : mainMenuTree()->items) labels.push_back(item->label);
    return labels;
  }
};

// The header of a .mo file holds the hash table's offset at byte 24, read here in the machine's
// own byte order. The flipped bit is in the table's second 32-bit slot, and the file keeps its
// length, so that only a look into the table can tell.
std::string flippedInHashTable(std::string catalogue) {
  std::uint32_t table = 0;
  std::memcpy(&table, &catalogue.at(24), sizeof table);
  catalogue.at(table + 4) ^= 0x10;
  return catalogue;
}

TEST_F(BrokenTranslations, ADamagedCatalogueLeavesTheGameInEnglishWithTheFileNamed) {
  const std::string good = compile(polishForms);
  // 20,004 characters, so the limit on length stops it.
  const std::string deep = std::string(10'000, '(') + "n!=1" + std::string(10'000, ')');
  // 404 characters, well within the limit of length, so that only the limit on nesting can refuse
  // it.
  const std::string shallowButDeep = std::string(200, '(') + "n!=1" + std::string(200, ')');
  const std::vector<std::pair<std::string, std::string>> damages{
      {flippedInHashTable(good), "Its hash table is damaged."},
      {good.substr(0, good.size() / 2), "It is not a whole catalogue."},
      {"damaged", "It is not a gettext catalogue."},
      {compile("nplurals=2; plural=" + deep + ";"), "is longer than 1000 characters."},
      {compile("nplurals=2; plural=" + shallowButDeep + ";"), "is nested more than 100 deep."},
  };
  // The undamaged catalogue goes first: it shows that Polish does load here, without which the
  // English below would prove nothing.
  EXPECT_THAT(startWith(good), IsEmpty());
  EXPECT_TRUE(shows("Graj"));
  const std::vector<std::string> english{"Play",        "Settings", "Achievements",
                                         "Team Editor", "Credits",  "Quit"};
  for (const auto& [damaged, why] : damages) {
    SCOPED_TRACE(why);
    // Exactly one error for each start; a second one would fail this too.
    EXPECT_THAT(startWith(damaged),
                ElementsAre(AllOf(HasSubstr("ERROR: Cannot load " + cataloguePath() + ": "),
                                  HasSubstr(why))));
    EXPECT_EQ(mainMenuLabels(), english);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Play", "Settings", "Quit"}));
    EXPECT_THAT(takeErrors(), IsEmpty());
  }

  // Goes on from the start with the last damaged catalogue, and finds its way by the English
  // labels.
  click("Settings");
  click("Language");
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"English", "Polish"}));
  click("English");
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"Play", "Settings", "Quit"}));
}

TEST_F(BrokenTranslations, WhatMsgfmtWritesTranslatesTheGameAndAFaultyRuleIsToldOfOnce) {
  // Numbers in the other byte order must be swapped, and without a hash table the texts must be
  // found some other way.
  for (const char* options : {"", "--endianness=big", "--no-hash", "--endianness=big --no-hash"}) {
    SCOPED_TRACE(options);
    EXPECT_THAT(startWith(compile(polishForms, options)), IsEmpty());
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Graj", "Ustawienia", "Wyjdź"}));
  }
  // With this rule 0 and 1 answer forms 0 and 1, but 2 answers form 2, where only 0 and 1 exist.
  EXPECT_THAT(startWith(compile("nplurals=2; plural=n;")),
              ElementsAre(AllOf(HasSubstr("ERROR: " + cataloguePath() + ": The plural rule \"n\""),
                                HasSubstr("answers form 2 for 2 where there are 2 forms"))));
  // The faulty rule does not cost the catalogue its texts.
  EXPECT_THAT(visibleTexts(), Contains("Graj"));
}

TEST_F(BrokenTranslations, ACardTextWhoseReferenceIsChangedStaysEnglishAndTheGameStarts) {
  // The translation changes the name inside the brackets, which is the reference itself and not
  // wording.
  const std::string cardText = R"(
msgid "[card:freeThrow] cards in your hand cost +1 this turn."
msgstr "Karty [card:rzutWolny] kosztują +1 w tej turze."
)";
  EXPECT_THAT(
      startWith(compileCatalogue(userDirectory(), "pl", poFile(polishForms, menuTexts + cardText))),
      ElementsAre(AllOf(HasSubstr("ERROR: " + cataloguePath() + ": The translation of"),
                        HasSubstr("[card:freeThrow] cards in your hand"))));
  // Unlike a catalogue that cannot be loaded, a refused text is also among the errors taken here.
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("[card:freeThrow] cards in your hand")));
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"Graj", "Ustawienia", "Wyjdź"}));
}

}  // namespace
}  // namespace marrowick
