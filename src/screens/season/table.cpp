/*
 * Measures, lays out and draws a table of text cells whose rows glow and answer the pointer.
 * `createTable` runs the whole path: it reports a row of the wrong length, takes each column's
 * width from its widest text, has `layOutTable` turn the widths into positions centred on 0, and
 * then draws the header and the rows downwards. Header and rows share that one layout, which keeps
 * their columns aligned. The caller gets back the row boxes, in order, and the lower edge, from
 * which it can work out the scrolling.
 */
#include "screens/season/table.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "core/lists.h"
#include "core/log.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double columnGap = 40;
constexpr double sideMargin = 20;
constexpr double controllerWidth = 14;  ///< With its gap: the icon reaches into the one before it.
constexpr double narrowestName = 300;
constexpr double narrowestTable = 500;
constexpr double widestTable = 1720;  ///< Keeps clear of the scroll buttons.
constexpr double rowHeight = 50;
constexpr double rowGap = 3;

constexpr Color rowColors[] = {{230, 230, 230}, {210, 210, 210}};
constexpr Color cutLineColor{225, 40, 40};

std::string textOf(const TableCell& cell) {
  const int* number = std::get_if<int>(&cell.value);
  return number ? std::to_string(*number) : std::get<std::string>(cell.value);
}

/// A row's cells that the header gives a column.
std::size_t shownCells(const TableSetup& table, const TableRow& row) {
  return std::min(row.size(), table.header.size());
}

/// The rows come from operations that a mod may replace: a row that does not fit is shown as far
/// as it goes, and the first one is named.
void reportMisfit(const TableSetup& table) {
  const auto fits = [&](const TableRow& row) { return row.size() == table.header.size(); };
  const auto misfit = std::ranges::find_if_not(table.rows, fits);
  if (misfit == table.rows.end()) return;
  reportError(fmt::format("{}: the table has {} columns, and row {} has {}", table.rowsFrom,
                          table.header.size(), misfit - table.rows.begin() + 1, misfit->size()));
}

// The header is measured along with the rows, so a heading wider than its numbers still fits. The
// font has to be the one `showCell` draws with.
std::vector<double> measureColumns(const TableSetup& table) {
  constexpr double longestText = 900;
  std::vector<double> widths(table.header.size());
  const auto widen = [&](const TableRow& row) {
    for (std::size_t column = 0; column < shownCells(table, row); ++column) {
      const double width = measureText(fonts::twentySeven, textOf(row[column]), longestText).w;
      widths.at(column) = std::max(widths.at(column), width);
    }
  };
  widen(table.header);
  std::ranges::for_each(table.rows, widen);
  return widths;
}

void showCell(ActorId parent, const TableCell& cell, TableLayout::Column column, double y,
              Color color) {
  // The cast needs `CellAlign` and `Align` to give the same alignment the same number.
  const auto align = static_cast<Align>(cell.align);
  // The label hangs from the point that suits its alignment: in a column at 100 with width 60,
  // left text starts at 100, centred text sits around 130 and right text ends at 160. `maxWidth`
  // matters where `layOutTable` has narrowed the column below its text.
  createLabel(parent, textOf(cell),
              {.font = fonts::twentySeven,
               .at = {column.left + column.width * shareBefore(align), y},
               .color = color,
               .align = align,
               .anchor = VerticalAlign::middle,
               .maxWidth = column.width});
}

void createHeader(ActorId parent, const TableSetup& table, const TableLayout& layout) {
  for (Index column; column < table.header.size(); ++column) {
    showCell(parent, table.header[column], layout.columns[column], table.top + rowHeight / 2,
             column == table.sortedBy ? white : palette::gold);
  }
}

void fillRow(ActorId holder, const TableSetup& table, const TableRow& row,
             const TableLayout& layout, double y) {
  const TableColumns special = table.columns;
  for (Index column; column < shownCells(table, row); ++column) {
    // The controller cell is never written out as text: it turns into an icon for a human team and
    // stays blank for others.
    if (column != special.controller) {
      showCell(holder, row[column], layout.columns[column], y, palette::darkText);
    } else if (textOf(row[column]) == std::to_string(static_cast<int>(TeamControl::human))) {
      createPicture(holder, "ui/human", {.at = {layout.columns[column].left - controllerWidth, y}});
    }
  }
}

// The glow is made before the box and is 10 to 20 larger, so that only its rim shows around the
// row. The holder keeps both together when the row is raised.
ActorId createRowBox(ActorId holder, Rectangle area, Color color, const ActorHandlers& handlers) {
  const auto larger = [&](double by) { return whiteSquareScale({area.w + by, area.h + by}); };
  createGlow(holder, {.at = {0, area.y + area.h / 2},
                      .scale = larger(10),
                      .alpha = 200,
                      .pulse = Pulse{larger(10), larger(20)}});
  const ActorId box = createBox(holder, area, color);
  rkSetActorString(box, "sfxIN", sounds::tick);

  ActorHandlers raising = handlers;
  // Wraps the caller's handler, capturing by value because it runs long after this function has
  // returned. The caller's `onMouseIn` is called without a check, so a table has to supply one.
  raising.onMouseIn = [holder, onMouseIn = handlers.onMouseIn](const PointerEvent& hover) {
    rkStackInstant(holder, toTop);  // Or the next row would cover the glow's lower edge.
    return onMouseIn(hover);
  };
  hookHandlers(box, raising);
  return box;
}

}  // namespace

// The order of the steps counts: the minimum for the name and the fixed controller width are set
// after the breathing room, and narrowing comes last, so in a crowded table even the name may fall
// below 300.
TableLayout layOutTable(std::vector<double> widths, TableColumns special) {
  constexpr double breathingRoom = 2;
  for (double& width : widths) width += breathingRoom;
  widths.at(special.name) = std::max(widths.at(special.name), narrowestName);
  // Negative on purpose: 14 - 40 is -26, so after the gap of 40 the next column starts just 14
  // further on. The icon, drawn 14 before its column's left, thus falls into the gap on that side.
  widths.at(special.controller) = controllerWidth - columnGap;

  const auto total = [&] {
    return std::reduce(widths.begin(), widths.end()) + columnGap * (length(widths) - 1) +
           2 * sideMargin;
  };
  while (total() > widestTable) --*std::ranges::max_element(widths);

  // Widths of 50, -26 and 300 total 324 + 2 * 40 + 2 * 20 = 444. The rows are still drawn 500
  // wide, but the columns are centred by their own total: they start at -202, -112 and -98, and
  // the last ends at 202.
  TableLayout layout{.width = std::max(total(), narrowestTable)};
  double left = -total() / 2 + sideMargin;
  for (const double width : widths) {
    layout.columns.push_back({left, width});
    left += width + columnGap;
  }
  return layout;
}

ShownTable createTable(ActorId parent, const TableSetup& table) {
  reportMisfit(table);
  const TableLayout layout = layOutTable(measureColumns(table), table.columns);
  createHeader(parent, table, layout);

  // The rows get a layer of their own, so that raising one under the pointer reorders it among the
  // rows only and leaves it below the cut line.
  const ActorId rows = createLayer(parent, "table rows");
  // `bottom` is the lower edge of what has been drawn so far. With the top at 100 the header ends
  // at 150, the first row spans 153 to 203 and the second 206 to 256; without rows it stays at the
  // header's edge.
  ShownTable shown{.bottom = table.top + rowHeight};
  for (const TableRow& row : table.rows) {
    const Rectangle area{-layout.width / 2, shown.bottom + rowGap, layout.width, rowHeight};
    const ActorId holder = createLayer(rows, "table row");
    shown.rows.push_back(
        createRowBox(holder, area, rowColors[shown.rows.size() % 2], table.rowHandlers));
    // Filled after the box is made, so that the text lies over it.
    fillRow(holder, table, row, layout, area.y + rowHeight / 2);
    shown.bottom = area.y + rowHeight;
    // Counted after the row was added, so a `cutAfter` of 0, or one beyond the last row, draws no
    // line. The line is 5 high: it fills the gap of 3 and laps 1 over the row on either side.
    if (length(shown.rows) == table.cutAfter) {
      createBox(parent, {area.x, shown.bottom - 1, area.w, rowGap + 2}, cutLineColor);
    }
  }
  linkTopToBottom(shown.rows);
  return shown;
}

}  // namespace marrowick
