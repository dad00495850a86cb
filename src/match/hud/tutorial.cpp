/*
 * Leads the player through a fixed list of steps, each with a window left open between four dark
 * panels, an arrow and a text. All state is in matchHud().tutorial: tutorial() fills it and shows
 * the first step, and each press of the button calls nextTutorialStep until the steps run out and
 * endTour takes the layer down. Panels and arrow move on the timeline, while the words are written
 * at once.
 */
#include "match/hud/tutorial.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/match_screen.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

// Steps are measured from the design's top left corner but actors from its centre, so this is
// taken off every place of a step.
constexpr Point designCentre{designSize.w / 2, designSize.h / 2};
constexpr Point textCorner{-350, -200};
// Leads from the arrow's corner, as a step gives it, to the point by which its picture is placed:
// a corner at 464, 412 puts that point at 521, 463 before the centre is taken off.
constexpr Point arrowMiddle{57, 51};
constexpr Color panelColor{20, 20, 20};
constexpr Tween glide{0.4, Interpolation::sinOut};

// Without touch there is nothing to point out, so the window is turned inside out: its left edge
// is 0 and its right edge -10. The left panel then reaches 10 past the start of the right one, and
// no gap stays open. With touch the window and the arrow pick out the info button.
TutorialStep lastStep() {
  if (!isTouchUI()) {
    return {0,
            0,
            -10,
            -10,
            600,
            200,
            -90,
            tr("Let's GO!", "shown at the end of tutorial"),
            tr("This was just a quick introduction.\n\nYou can select any element on the screen to "
               "get more details.")};
  }
  return {1717,
          0,
          1820,
          100,
          1710,
          120,
          90,
          tr("Need more details?", "end of tutorial"),
          tr("To get more info on cards and other game elements, select the info button to toggle "
             "inspection mode.",
             "end of tutorial")};
}

// Built when a tour starts, since the texts and the last step depend on the language and the input
// in use. The angles are meant as they stand: from 360 to -90 the arrow spins through 450, where
// 270 would look the same at rest but turn it by only 90.
std::vector<TutorialStep> allSteps() {
  return {
      {16, 420, 425, 588, 464, 412, 360, tr("Welcome!", "greeting the player at start of tutorial"),
       tr("To win the game, outscore your opponent before the time runs out.")},
      {263, 687, 1640, 1079, 444, 540, -90, tr("This is your hand", "hand of cards"),
       tr("Play cards from your hand to score points or prevent the opposing team from doing the "
          "same.")},
      {25, 866, 218, 1043, 256, 900, -360, tr("This is your team's stamina"),
       tr("Use stamina to play cards.\nResets every turn.")},
      {1628, 914, 1920, 1080, 1705, 780, -90, tr("End turn"),
       tr("Use it when you have played all cards from your hand or you ran out of stamina.",
          "description for End Turn button")},
      {530, 5, 1600, 318, 1635, 120, 360, tr("Opponent hand"),
       tr("These are the cards your opponent will play next.")},
      {1676, 90, 1904, 326, 1535, 160, 540, tr("Game Clock", "basketball"),
       tr("Reduced whenever a card is played.\nThe game ends when the time runs out.",
          "time on game clock is reduced")},
      {5, 15, 440, 211, 480, 100, 0, tr("Home court advantage"),
       tr("The fans in the arena cheer for the home team, giving them extra stamina and card "
          "draw.")},
      lastStep(),
  };
}

/// The corners of the four panels that cover all but the window between these two points.
std::array<Point, 4> panelsAround(Point topLeft, Point bottomRight) {
  // Each panel is as large as the backdrop, so one edge of it can border the window while the rest
  // still reaches past the screen. For the hand, whose window runs from 263 to 1640, the left
  // panel ends at 263 and the right one starts at 1640, both less the centre. The order has to
  // match Tutorial::panels, as queueSpotlight pairs them by index.
  constexpr double left = -backdropSize.w / 2;
  return {{{topLeft.x - backdropSize.w, backdropTop},
           {bottomRight.x, backdropTop},
           {left, topLeft.y - backdropSize.h},
           {left, bottomRight.y}}};
}

void queueSpotlight(const Tutorial& tour, const TutorialStep& step) {
  const auto corners =
      panelsAround(Point{step.x1, step.y1} - designCentre, Point{step.x2, step.y2} - designCentre);
  // Lasts to the end of the function, so the panels, the arrow's move and its turn all glide
  // together.
  const Parallel together;
  for (std::size_t side = 0; side < corners.size(); ++side) {
    rkSetActor(tour.panels[side]);
    rkMoveTo(corners[side], glide);
  }
  // Matters for the first step, as the arrow is created hidden; later it is visible already.
  transitionVisible(tour.arrow, true);
  rkMoveTo(Point{step.ax, step.ay} + arrowMiddle - designCentre, glide);
  rkRotateTo(step.ar, glide);
}

// Stacks title, text and button by measured height, so a longer translation pushes down what is
// below it.
void writeStep(const Tutorial& tour, const TutorialStep& step) {
  constexpr Point buttonOffset{-10, 80};
  const Size title = setLabel(
      tour.title, step.title,
      {.font = fonts::cardCost, .at = textCorner, .wrapWidth = 1100, .shadow = dropShadow});
  const Size text = setLabel(tour.label, step.text,
                             {.font = fonts::twentySeven,
                              .at = textCorner + Point{0, title.h},
                              .color = {240, 240, 240},
                              .wrapWidth = 670,
                              .shadow = dropShadow});
  // The holder is placed by its middle, hence half the width. With a button 200 wide, a title 60
  // high and a text 90 high it goes to -260, 30, which puts its left edge at -360.
  rkSetPosition(tour.button, textCorner + buttonOffset + Point{tour.buttonW / 2, title.h + text.h});
}

void endTour(Tutorial& tour) {
  tour.step = 0;
  clearLinks(tour.layer);
  changeInputFocus(tour.focusBeforeEntry, false);
  // Hidden at once, because the removal on the next line waits for its turn on the timeline.
  rkSetVisible(tour.layer, false);
  transitionRemoveActor(tour.layer);
}

}  // namespace

EXPOSE(Tutorial, matchHud().tutorial);

void tutorial() {
  MODDABLE(tutorial);
  Tutorial& tour = matchHud().tutorial;
  // Replaces the whole record, which also sets `step` back to 0. It has to come before
  // createGotItButton, which writes the button into the same record and takes the focus that is
  // saved here.
  tour = {.steps = allSteps(),
          .layer = createModalLayer(matchScreen().actorID, "tutorial layer"),
          .focusBeforeEntry = inputFocus()};
  // A window as large as the backdrop puts the panels just beyond its edges: the left one spans
  // -1.5 to -0.5 of the width. The first step then draws them in from outside.
  const auto outOfSight = panelsAround(Point{backdropSize.w, backdropSize.h} * -0.5,
                                       Point{backdropSize.w, backdropSize.h} * 0.5);
  for (std::size_t side = 0; side < outOfSight.size(); ++side) {
    tour.panels[side] = createBox(
        tour.layer, {outOfSight[side].x, outOfSight[side].y, backdropSize.w, backdropSize.h},
        panelColor);
  }
  tour.title = createLayer(tour.layer, "text");
  tour.label = createLayer(tour.layer, "label");
  tour.arrow = createPicture(tour.layer, "ui/arrowRed",
                             {.at = offscreen::right, .visible = false, .name = "arrow"});
  createGotItButton(tour.layer);

  // The words wait, like the panels, for the opening of the match to play.
  rkSetVisible(tour.layer, false);
  transitionVisible(tour.layer, true);
  nextTutorialStep();
}

void nextTutorialStep() {
  MODDABLE(nextTutorialStep);
  Tutorial& tour = matchHud().tutorial;
  if (tour.step >= length(tour.steps)) return endTour(tour);
  // `step` is the index of the next step and, once raised, the number of the one on show. With 8
  // steps the last press that shows something takes index 7 and leaves 8, and the press after it
  // ends the tour.
  const TutorialStep step = tour.steps.at(tour.step++);
  queueSpotlight(tour, step);
  writeStep(tour, step);
}

void createGotItButton(ActorId parent) {
  MODDABLE(createGotItButton, parent);
  const ButtonActors button = createTextButton(
      parent, tr("Got it!", "Confirmation during tutorial"), nextTutorialStep, {.height = 84});
  // Gives the button an empty entry unless it has one; endTour clears the layer's links again.
  links().try_emplace(button.id);
  setInputFocus(button.id, true);
  // writeStep moves the holder, not the button itself, and needs the width to line up its left
  // edge.
  matchHud().tutorial.button = button.holder;
  matchHud().tutorial.buttonW = button.size.w;
}

void describe(Fields<TutorialStep>& fields) {
  fields.add("x1", &TutorialStep::x1);
  fields.add("y1", &TutorialStep::y1);
  fields.add("x2", &TutorialStep::x2);
  fields.add("y2", &TutorialStep::y2);
  fields.add("ax", &TutorialStep::ax);
  fields.add("ay", &TutorialStep::ay);
  fields.add("ar", &TutorialStep::ar);
  fields.add("title", &TutorialStep::title);
  fields.add("text", &TutorialStep::text);
}

void describe(Fields<Tutorial>& fields) {
  // Checked against the steps held at that moment. The upper bound is reached in play, while the
  // last step is on show.
  fields.add("step", &Tutorial::step, [](const Tutorial& tour, const Value& value) {
    requireInRange(value, {0, length(tour.steps)});
  });
  fields.add("steps", &Tutorial::steps);
  fields.add("layer", &Tutorial::layer);
  fields.add("panels", &Tutorial::panels);
  fields.add("title", &Tutorial::title);
  fields.add("label", &Tutorial::label);
  fields.add("arrow", &Tutorial::arrow);
  fields.add("button", &Tutorial::button);
  fields.add("buttonW", &Tutorial::buttonW);
}

}  // namespace marrowick
