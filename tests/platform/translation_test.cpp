/*
 * Compiles gettext catalogues with chosen headers, layouts and faults while the tests run, then
 * checks which texts the translator answers and what it logs. Most tests go one way: compile
 * writes the catalogue "pl" into the user's directory, load installs a translator for it and
 * answers the log, and tr, nf or formFor then look texts up. The order matters, because a lookup
 * asks the translator that is installed at that moment, and a changed file counts only after the
 * next load. Some faults are logged by load itself and others at the first lookup, so the tests
 * read the log at both points.
 */
#include <cstring>

#include <boost/locale/message.hpp>

#include "platform/services/translation_catalogue.h"
#include "support/files_fixture.h"
#include "support/gettext_tools.h"

namespace marrowick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The two entries for "Play" differ only in their context, and "Quit" has a context that is
// present but empty. The text ends in a line break, so that a test can append further entries to
// it.
const std::string polishTexts = R"(
msgid "Play"
msgstr "Graj"

msgctxt "a move in a match"
msgid "Play"
msgstr "Akcja"

msgctxt ""
msgid "Quit"
msgstr "Wyjdź"

msgid "# card"
msgid_plural "# cards"
msgstr[0] "# karta"
msgstr[1] "# karty"
msgstr[2] "# kart"
)";

// Picks by the last digits: 22 ends in 2 and 22%100 is at least 20, so it takes form 1, while 12
// also ends in 2 but lies from 10 to 19 and takes form 2.
const std::string polishForms =
    "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

/// "form 0", "form 1" and so on, for a count of things.
std::string formsOf(int count) {
  // The forms hold no "#", so a lookup answers the bare "form 1" without the count, and a test can
  // compare the chosen form alone.
  std::string entry = "msgid \"# thing\"\nmsgid_plural \"# things\"\n";
  for (int form = 0; form < count; ++form) {
    entry += "msgstr[" + std::to_string(form) + "] \"form " + std::to_string(form) + "\"\n";
  }
  return entry;
}

// Both English texts have to match the msgid and msgid_plural that formsOf writes, or the lookup
// would miss the entry and answer English.
std::string formFor(int count) {
  return nf(count, "# thing", "# things");
}

class Translation : public FilesFixture {
 protected:
  // Replaces the user's catalogue and answers its bytes, which the damage tests alter and write
  // back to translations/pl.mo.
  std::string compile(std::string_view pluralForms, std::string_view entries,
                      std::string_view options = "") {
    return compileCatalogue(userDirectory, "pl", poFile(pluralForms, entries), options);
  }

  /// Loads what the user's directory holds for "pl" and answers what the log says of it.
  std::vector<std::string> load() {
    // Emptied first, so that the answer covers this load alone. Lines that later lookups add are
    // not in the answer, but in log->lines.
    log->lines.clear();
    // The emplace destroys the translator of an earlier load before it builds the new one, so two
    // are never installed by this fixture at once.
    translator.emplace(*files, "pl");
    return log->lines;
  }

  // Empty until the first load. As a member of the derived class it is destroyed before the
  // members of FilesFixture.
  std::optional<Installed<Translator, TranslationCatalogue>> translator;
};

TEST_F(Translation, EveryByteOrderAndLayoutOfMsgfmtGoesByContextAndCount) {
  for (const char* options : {"", "--endianness=big", "--no-hash", "--endianness=big --no-hash"}) {
    SCOPED_TRACE(options);
    compile(polishForms, polishTexts, options);
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(tr("Play"), "Graj");
    EXPECT_EQ(tr("Play", "a move in a match"), "Akcja");
    // A context that the catalogue lacks falls back to the English text, not to the "Graj" of the
    // entry without a context.
    EXPECT_EQ(tr("Play", "a drama"), "Play");
    EXPECT_EQ(tr("Quit", ""), "Wyjdź");
    // In a gettext catalogue the empty msgid holds the header, which must not come out as a
    // translation.
    EXPECT_EQ(tr(""), "");
    EXPECT_EQ(nf(1, "# card", "# cards"), "1 karta");
    EXPECT_EQ(nf(3, "# card", "# cards"), "3 karty");
    EXPECT_EQ(nf(5, "# card", "# cards"), "5 kart");
    // The form goes by the size of the count. With the sign kept, -3%10 would be -3, which fails
    // n%10>=2 and would give "kart".
    EXPECT_EQ(nf(-3, "# card", "# cards"), "-3 karty");
    EXPECT_EQ(nf(5, "# point", "# points"), "5 points");
  }
}

TEST_F(Translation, ACatalogueInAnotherCharsetIsReadInItAndOneThatTheGameCannotReadIsNamed) {
  // Writes the header entry by hand, since here the charset in it is what varies.
  const auto inCharset = [](std::string_view charset, std::string_view quit) {
    return "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=" + std::string(charset) +
           "\\n\"\n\nmsgid \"Quit\"\nmsgstr \"" + std::string(quit) + "\"\n";
  };
  // The byte bc is "ź" in ISO-8859-2, and the lookup has to answer it in UTF-8.
  compileCatalogue(userDirectory, "pl", inCharset("ISO-8859-2", "Wyjd\xbc"));
  EXPECT_THAT(load(), IsEmpty());
  EXPECT_EQ(tr("Quit"), "Wyjdź");
  compileCatalogue(userDirectory, "pl", inCharset("ASCII", "Wyjdz"));
  EXPECT_THAT(load(), IsEmpty());
  EXPECT_EQ(tr("Quit"), "Wyjdz");

  // Latin-2 letters, said to be ASCII.
  std::string mislabelled =
      compileCatalogue(userDirectory, "pl", inCharset("ISO-8859-2", "Wyjd\xbc"));
  // The spaces pad "ASCII" to the 10 characters of "ISO-8859-2". The file finds its texts by
  // offset and length, so a shorter name would shift everything behind it and damage more than the
  // label.
  mislabelled.replace(mislabelled.find("ISO-8859-2"), 10, "ASCII     ");
  userDirectory.write("translations/pl.mo", mislabelled);
  EXPECT_THAT(
      load(),
      ElementsAre(HasSubstr("Its texts are not all in the charset ASCII that its header names.")));
  // One text that does not fit the charset costs the whole catalogue, so even the lookup falls
  // back to English.
  EXPECT_EQ(tr("Quit"), "Quit");

  // "CHARSET" is the placeholder that gettext templates carry until a translator fills in the
  // header.
  compileCatalogue(userDirectory, "pl", inCharset("CHARSET", "Wyjdz"));
  EXPECT_THAT(load(),
              ElementsAre(HasSubstr("names the charset \"CHARSET\", which the game cannot read.")));
  EXPECT_EQ(tr("Quit"), "Quit");
}

TEST_F(Translation, RealLanguagesTakeTheirForms) {
  struct Language {
    const char* code;
    int forms;
    const char* rule;
    // Pairs of a count and the index of the form that it should take.
    std::vector<std::pair<int, int>> formByCount;
  };
  // The counts sit at the edges of each rule. In Russian 21 takes form 0, but 111 does not, as
  // 111%100 is 11, and it falls through to form 2. In Arabic 102%100 is 2, which is below both the
  // 3 to 10 and the 11 and over, so it takes form 5.
  const std::vector<Language> languages{
      {"ja", 1, "0", {{0, 0}, {1, 0}, {7, 0}}},
      {"fr", 2, "(n > 1)", {{0, 0}, {1, 0}, {2, 1}}},
      {"pl",
       3,
       "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
       {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {22, 1}, {0, 2}, {101, 2}}},
      {"ru",
       3,
       "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
       {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {14, 2}, {5, 2}, {0, 2}, {111, 2}}},
      {"lt",
       3,
       "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2)",
       {{1, 0}, {2, 1}, {10, 2}, {11, 2}, {21, 0}}},
      {"ro",
       3,
       "(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2)",
       {{1, 0}, {0, 1}, {19, 1}, {20, 2}, {101, 1}}},
      {"sl",
       4,
       "(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)",
       {{1, 0}, {101, 0}, {2, 1}, {102, 1}, {3, 2}, {4, 2}, {5, 3}, {0, 3}}},
      {"ga",
       5,
       "n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 :(n>6 && n<11) ? 3 : 4",
       {{1, 0}, {2, 1}, {3, 2}, {6, 2}, {7, 3}, {10, 3}, {11, 4}, {0, 4}}},
      {"ar",
       6,
       "(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)",
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}, {103, 3}}},
  };
  for (const Language& language : languages) {
    SCOPED_TRACE(language.code);
    const std::string forms =
        "nplurals=" + std::to_string(language.forms) + "; plural=" + language.rule + ";";
    // With --check-header msgfmt checks the header entry as well.
    compile(forms, formsOf(language.forms), "--check-header");
    EXPECT_THAT(load(), IsEmpty());
    for (const auto& [count, form] : language.formByCount) {
      EXPECT_EQ(formFor(count), "form " + std::to_string(form)) << count;
    }
  }
}

// Reads four bytes in the byte order of the machine, so the catalogue has to be written in the
// same one. Asking at() for the last byte makes a number that runs past the end throw instead of
// being read, and memcpy copes with an offset that is not aligned.
std::uint32_t numberAt(const std::string& mo, std::size_t offset) {
  std::uint32_t number = 0;
  std::memcpy(&number, &mo.at(offset + 3) - 3, sizeof number);
  return number;
}

TEST_F(Translation, ADamagedHashTableIsRefusedWhicheverBitIsFlipped) {
  const std::string whole = compile(polishForms, polishTexts);
  const std::string path = userDirectory.path() / "translations/pl.mo";
  // In the MO format the header holds the number of hash table entries at byte 20 and the table's
  // offset at byte 24.
  const std::size_t size = numberAt(whole, 20), table = numberAt(whole, 24);
  // Without entries the loop below would run over no bits and prove nothing.
  ASSERT_GT(size, 0);
  // Starts from the whole file each time, so exactly one bit is wrong. Bit 19, for example, is in
  // byte 2 under the mask 1 << 3.
  const auto flipped = [&](std::size_t bit) {
    std::string damaged = whole;
    damaged.at(bit / 8) ^= static_cast<char>(1 << (bit % 8));
    userDirectory.write("translations/pl.mo", damaged);
    return load();
  };
  // An entry takes 4 bytes, so a table of 7 entries would give 7 * 4 * 8 = 224 flips.
  for (std::size_t bit = table * 8; bit < (table + size * 4) * 8; ++bit) {
    EXPECT_THAT(flipped(bit), ElementsAre(AllOf(HasSubstr("ERROR: Cannot load " + path + ":"),
                                                HasSubstr("Its hash table is damaged."))))
        << bit;
    EXPECT_EQ(tr("Play"), "Play");
  }
  // The table's size and place: whatever is still taken translates as before.
  for (std::size_t bit = 20 * 8; bit < 28 * 8; ++bit) {
    const std::vector<std::string> said = flipped(bit);
    // A silent load has to translate fully and a load that logs has to leave English; nothing
    // between the two passes.
    EXPECT_EQ(tr("Play"), said.empty() ? "Graj" : "Play") << bit;
  }
}

TEST_F(Translation, TheUsersCatalogueComesFirstAndADamagedOneGivesWayToTheGames) {
  compileCatalogue(dataDirectory, "pl", poFile(polishForms, polishTexts));
  // "Back" is in the user's catalogue only and "Play" in both, so the pair of lookups shows which
  // catalogue answers.
  const std::string whole =
      compile(polishForms, polishTexts + "msgid \"Back\"\nmsgstr \"Wstecz\"\n");
  EXPECT_EQ(findTranslation(*files, "pl"), TranslationSource::user);
  EXPECT_THAT(load(), IsEmpty());
  EXPECT_EQ(tr("Back"), "Wstecz");

  // Cuts the file at 0, 7, 14 bytes and so on, from the empty file up to just short of the whole
  // one.
  for (std::size_t size = 0; size < whole.size(); size += 7) {
    userDirectory.write("translations/pl.mo", whole.substr(0, size));
    // Exactly one line is expected: falling back to the game's catalogue adds none of its own.
    ASSERT_THAT(load(),
                ElementsAre(HasSubstr("ERROR: Cannot load " +
                                      (userDirectory.path() / "translations/pl.mo").string())))
        << size;
    EXPECT_EQ(tr("Back"), "Back");
    EXPECT_EQ(tr("Play"), "Graj");
  }
}

TEST_F(Translation, APluralRuleThatCannotBeReadOrIsTooDeepOrTooLongIsRefusedWhole) {
  // The innermost expression counts as one level, so nested(100) has 99 pairs of brackets.
  const auto nested = [](int depth) {
    return std::string(depth - 1, '(') + "n!=1" + std::string(depth - 1, ')');
  };
  // Each "0+" adds two characters and no depth, and the end adds six: sum(497) is 994 + 6 = 1000
  // characters long, sum(498) 1002.
  const auto sum = [](int noughts) {
    std::string rule;
    for (int nought = 0; nought < noughts; ++nought) rule += "0+";
    return rule + "(n!=1)";
  };
  // Pairs of a header and a part of the reason logged. nested(101) has only 204 characters, so it
  // meets the depth limit alone, whereas nested(10'000) is already refused for its length.
  const std::vector<std::pair<std::string, std::string>> refused{
      {"nplurals=2; plural=" + nested(10'000) + ";", "is longer than 1000 characters."},
      {"nplurals=2; plural=" + sum(498) + ";", "is longer than 1000 characters."},
      {"nplurals=2; plural=" + nested(101) + ";", "is nested more than 100 deep."},
      {"nplurals=2; plural=" + std::string(100, '!') + "n;", "is nested more than 100 deep."},
      {"nplurals=2; plural=n?1:" + std::string(""), "expects n, a number or \"(\" at \"its end\""},
      {"nplurals=2; plural=(n!=1;", "lacks a \")\" before \"its end\""},
      {"nplurals=2; plural=n?1;", "lacks the \":\" of a \"?\""},
      {"nplurals=2; plural=n 1;", "cannot be read from \"1\" on."},
      {"nplurals=2; plural=99999999999999999999;", "has a number too large"},
      {"nplurals=INTEGER; plural=EXPRESSION;", "needs nplurals from 1 to 100."},
      {"nplurals=2;", "has no plural rule."},
  };
  for (const auto& [forms, why] : refused) {
    SCOPED_TRACE(forms.substr(0, 40));
    compile(forms, formsOf(2) + polishTexts);
    EXPECT_THAT(load(), ElementsAre(AllOf(HasSubstr("ERROR: Cannot load "), HasSubstr(why))));
    // "Play" has no plural and needs no rule, yet it stays English too, because the catalogue is
    // refused as a whole.
    EXPECT_EQ(tr("Play"), "Play");
  }

  // The longest and deepest rules that are still taken. The 98 signs, the bracket and the
  // expression in it make 100 levels, and an even number of "!" leaves the value of n!=1 as it
  // was.
  for (const std::string& rule : {nested(100), std::string(98, '!') + "(n!=1)", sum(497)}) {
    SCOPED_TRACE(rule.substr(0, 40));
    compile("nplurals=2; plural=" + rule + ";", formsOf(2));
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(formFor(1), "form 0");
    EXPECT_EQ(formFor(2), "form 1");
  }
}

TEST_F(Translation, AFormOutsideTheFormsIsToldOnceAndTakesTheFirst) {
  struct Case {
    const char* forms;
    std::string told;
    std::vector<std::pair<int, int>> formByCount;
    // False where the fault shows only at a count that load does not try, so that the first lookup
    // has to tell it.
    bool toldAtOnce = true;
  };
  // For 2/(n-1) the count 3 gives 2/2 = 1 and 2 gives 2/1 = 2, but 1 divides by zero and takes
  // form 0. In the last case 7000 is as wrong as 6000 but adds no second line.
  const std::vector<Case> cases{
      {"nplurals=3; plural=n;",
       "answers form 3 for 3 where there are 3 forms",
       {{1, 1}, {2, 2}, {3, 0}, {9, 0}}},
      {"nplurals=2; plural=n-2;", "answers form -2 for 0", {{2, 0}, {3, 1}, {1, 0}}},
      {"nplurals=3; plural=2/(n-1);", "divides by zero for 1", {{1, 0}, {2, 2}, {3, 1}}},
      {"nplurals=2; plural=n>5000 ? 2 : n!=1;",
       "answers form 2 for 6000",
       {{1, 0}, {2, 1}, {6000, 0}, {7000, 0}},
       false},
  };
  for (const Case& faulty : cases) {
    SCOPED_TRACE(faulty.forms);
    // Three forms are written even where nplurals is 2, so a rule that answers 2 would find a text
    // if the limit were not kept.
    compile(faulty.forms, formsOf(3));
    const std::vector<std::string> said = load();
    for (const auto& [count, form] : faulty.formByCount) {
      EXPECT_EQ(formFor(count), "form " + std::to_string(form)) << count;
    }
    // The search passes over "nplurals=", where an "s" stands before the equals sign. The
    // semicolon at the end is dropped below.
    const std::string rule =
        std::string(faulty.forms).substr(std::string(faulty.forms).find("plural=") + 7);
    // Counts the lines from before the lookups; the check after it covers the log with those of
    // the lookups added.
    EXPECT_EQ(said.size(), faulty.toldAtOnce ? 1 : 0);
    EXPECT_THAT(
        log->lines,
        ElementsAre(AllOf(
            HasSubstr("ERROR: " + (userDirectory.path() / "translations/pl.mo").string()),
            HasSubstr("\"" + rule.substr(0, rule.size() - 1) + "\""), HasSubstr(faulty.told))));
  }
}

TEST_F(Translation, ATextWhoseCardReferencesOrGlossaryWordsAreChangedStaysEnglishAndIsToldOnce) {
  const std::string english = "{pull:Pull} 2 [card:freeThrow] and {Shot:Shots}.";
  // The flag tells whether the translation is kept. Order and label may change, as in the first
  // one; a different card, a different glossary key, an extra part, a missing word or an added one
  // may not.
  const std::vector<std::pair<std::string, bool>> translations{
      {"{Shot:Rzuty} i 2 [card:freeThrow]: {pull:Dobierz}.", true},
      {"{pull:Dobierz} 2 [card:rzutWolny] i {Shot:Rzuty}.", false},
      {"{dobierz:Dobierz} 2 [card:freeThrow] i {Shot:Rzuty}.", false},
      {"{pull:Dobierz:teraz} 2 [card:freeThrow] i {Shot:Rzuty}.", false},
      {"Dobierz 2 [card:freeThrow] i {Shot:Rzuty}.", false},
      {"{pull:Dobierz} 2 [card:freeThrow] i {Shot:Rzuty} {uwaga}.", false},
  };
  for (const auto& [translated, kept] : translations) {
    SCOPED_TRACE(translated);
    compile("", "msgid \"" + english + "\"\nmsgstr \"" + translated + "\"\n");
    // The fault is not told by load but at the first lookup of the text.
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(tr(english), kept ? translated : english);
    // Asked again to show that the second lookup answers the same and logs nothing more.
    EXPECT_EQ(tr(english), kept ? translated : english);
    if (kept) continue;
    EXPECT_THAT(log->lines,
                ElementsAre(AllOf(
                    HasSubstr("ERROR: " + (userDirectory.path() / "translations/pl.mo").string()),
                    HasSubstr("\"" + english + "\" changes its card references"))));
  }
}

/// Fails as a damaged catalogue did, whose reader followed its hash table beyond its end.
class FailingTexts final : public boost::locale::message_format<char> {
 public:
  // Both lookups throw, the singular and the plural one, so either can be the first to fail.
  const char* get(int, const char*, const char*) const override { fail(); }
  const char* get(int, const char*, const char*, int) const override { fail(); }
  int domain(const std::string&) const override { return 0; }
  const char* convert(const char* text, std::string&) const override { return text; }

 private:
  // Marked noreturn, so that the get methods may end without returning a value.
  [[noreturn]] static void fail() { throw std::runtime_error("Bad mo-file format"); }
};

TEST_F(Translation, ACatalogueThatFailsAtALookupIsLeftAndTheTextsStayEnglish) {
  // Installs the catalogue directly, without a file. The locale takes over the facet made with new
  // and deletes it with its last copy.
  translator.emplace(
      LoadedCatalogue{.file = "/games/pl.mo", .texts = {std::locale::classic(), new FailingTexts}});
  EXPECT_EQ(tr("Play"), "Play");
  EXPECT_EQ(nf(3, "# card", "# cards"), "3 cards");
  EXPECT_EQ(tr("Quit"), "Quit");
  // One line for three lookups: the first failure ends the use of the catalogue. The text of the
  // exception itself is kept out of the log.
  EXPECT_THAT(log->lines,
              ElementsAre(AllOf(HasSubstr("ERROR: Stopped translating with /games/pl.mo"),
                                testing::Not(HasSubstr("Bad mo-file")))));
}

}  // namespace
}  // namespace marrowick
