// What a card's text needs explained: a column of tooltips for its glossary words, and the cards
// that it names.

#pragma once

#include "core/geometry.h"

namespace marrowick {

struct Card;

/// For a card that is shown; `offsetY` is how far its layer has scrolled. The touch interface has
/// them only in inspection mode.
void createCardDescriptionTooltips(const Card& card, double offsetY);

/// Where the explanations go so as to leave the card in sight.
struct HintPlaces {
  Point firstTooltip;
  Point firstPreview;
};

HintPlaces placeCardHints(Point card);

/// A column of panels that is kept above the bottom of the screen.
struct FittedColumn {
  double top = 0;
  double scale = 1;
};

FittedColumn fitHintColumn(double top, double height);

}  // namespace marrowick
