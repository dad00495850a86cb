// The tour of the match screen that a new player gets once. Each step covers all but one part of
// the screen, points an arrow at that part, and explains it.

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/ids.h"

namespace marrowick {

/// Its places are measured from the top left corner of the design.
struct TutorialStep {
  // The edges of what stays uncovered.
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;

  // The arrow's corner and angle. It turns from one angle to the next, full turns included.
  double ax = 0;
  double ay = 0;
  double ar = 0;

  std::string title;
  std::string text;
};

struct Tutorial {
  int step = 0;  ///< Counted from 1; 0 while there is no tour.
  std::vector<TutorialStep> steps;

  ActorId layer;
  ActorId focusBeforeEntry;
  std::array<ActorId, 4> panels;  ///< Left, right, above and below.
  ActorId title;
  ActorId label;
  ActorId arrow;
  ActorId button;
  double buttonW = 0;
};

void tutorial();
/// After the last step it ends the tour.
void nextTutorialStep();
void createGotItButton(ActorId parent);

void describe(Fields<TutorialStep>& fields);
void describe(Fields<Tutorial>& fields);

}  // namespace marrowick
