/*
 * Covers the way from marked-up source to text on screen: parsing marks, measuring lines and
 * fitting them into a box. The measure helper asks for a size without creating an actor, whereas
 * place sets the text on a real one and returns its drawn rectangle, so the two can be compared.
 */
#include "platform/text/markup.h"
#include "scene_fixture.h"

namespace marrowick {
namespace {

class TextTest : public SceneFixture {
 protected:
  TextSize measure(std::string_view text, const TextStyle& style = {}) {
    return scene.textSize("twentyone", text, style);
  }

  Rectangle place(std::string_view text, const TextStyle& style) {
    const ActorId label = add(root);
    scene.setText(label, "twentyone", text, style);
    return scene.drawRect(label).rectangle;
  }
};

TEST(Markup, KnownMarksAreTakenOutAndEverythingElseIsShownHarmlessly) {
  // A known picture mark leaves U+FFFC to hold its place, and ‡ turns into a narrow no-break
  // space. A newline with a carriage return after it is one break. Each stray byte becomes its own
  // U+FFFD, so the last case shows three. The final argument of parseMarkup asks for capitals,
  // which makes ß two letters.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a[color:#FFd700]b[gfx:NRG]", "AB\uFFFC"},
      {"[[gfx:NRG]] [Rookie] [", "[\uFFFC] [ROOKIE] ["},
      {"[color:#12345g][color:#123]", "[COLOR:#12345G][COLOR:#123]"},
      {"1‡:‡2\n\rß", "1\u202F:\u202F2\nSS"},
      {"é\xff\xe4\xba", "É\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [source, shown] : cases) {
    EXPECT_EQ(parseMarkup(source, {{"gfx:NRG", nullptr}}, true).text, shown);
  }
}

TEST_F(TextTest, LinesKeepTheirHeightWhateverTheyHold) {
  scene.setKeywordImage("big", "box", "");
  const double line = measure("a").h;
  EXPECT_EQ(measure("京都 [big]").h, line);
  // The square picture shrinks to the line's height, so two of them are about two line heights
  // wide.
  EXPECT_NEAR(measure("[big][big]").w, 2 * line, 5);
  // Four lines: a, b, an empty one and c.
  EXPECT_EQ(measure("a\n\rb\n\nc").h, 4 * line);
  EXPECT_LT(measure("1‡2").w, measure("1 2").w + 1);
}

TEST_F(TextTest, TextIsAlignedInItsBoxAndMadeToFitIt) {
  const Rectangle corner = place("End turn", {.wrapWidth = 300,
                                              .align = Align::right,
                                              .maxHeight = 100,
                                              .verticalAlign = VerticalAlign::bottom});
  EXPECT_DOUBLE_EQ(corner.x + corner.w, 300);
  EXPECT_DOUBLE_EQ(corner.y + corner.h, 100);

  const std::string longText = "When this card is discarded, put two copies of it on the pile.";
  const TextStyle small{.wrapWidth = 150, .maxHeight = 60};
  const Rectangle fitted = place(longText, small);
  EXPECT_LE(fitted.w, 150.01);
  EXPECT_NEAR(fitted.h, 55, 5);
  // The height drawn is the measured height times the scale.
  EXPECT_DOUBLE_EQ(measure(longText, small).h * measure(longText, small).scale, fitted.h);

  const TextSize word = measure("Unsportsmanlike");
  // A single word has no place to wrap, so it is made smaller instead, in height as well as width.
  const TextSize squeezed = measure("Unsportsmanlike", {.wrapWidth = word.w - 20});
  EXPECT_NEAR(squeezed.w, word.w - 20, 0.01);
  EXPECT_LT(squeezed.h, word.h);
  EXPECT_LE(measure(std::string(200, 'm'), {.wrapWidth = 150}).w, 150);
}

TEST_F(TextTest, NewTextReplacesTheOldAndSparesOtherChildren) {
  const ActorId label = add(root);
  const ActorId icon = add(label);
  scene.setText(label, "sign", "1", {});
  scene.setText(label, "sign", "2", {});
  EXPECT_EQ(scene.text(label), "2");
  // The icon and one child for the text: the second call replaced what the first had made.
  EXPECT_EQ(scene.childCount(label), 2);
  EXPECT_TRUE(scene.exists(icon));
}

}  // namespace
}  // namespace marrowick
